#!/usr/bin/env bash
# dorvalen-cli strings: the string table in both languages.
# usage: strings_test.sh PATH/TO/dorvalen-cli PATH/TO/resources
source "$(dirname "$0")/cli_support.sh"

"$cli" strings >"$work/de" || fail "strings exited $?"
"$cli" strings --lang en >"$work/en" || fail "strings --lang en exited $?"
cmp -s "$work/de" <("$cli" strings --lang de) || fail "--lang de differs from the default"

# One line per number, every text non-empty, the English numbers 1000 above the German ones.
[ "$(wc -l <"$work/de")" = 83 ] || fail "German table is not 83 lines"
[ "$(cut -f1 "$work/de" | paste -sd' ')" = "$(seq -s' ' 1 83)" ] || fail "German numbers are not 1..83"
[ "$(cut -f1 "$work/en" | paste -sd' ')" = "$(seq -s' ' 1001 1083)" ] || fail "English numbers are not 1001..1083"
grep -qvP '^\d+\t.+$' "$work/de" "$work/en" && fail "a line is not NUMBER TAB TEXT"

for line in $'1\t&Datei' $'17\t&Optionen...' $'45\tEnde' $'54\tStand By' $'34\tEnde der Dämmernung:' \
  $'65\tAlle Dateien (*.*)|*.*|Dorvalen Dateien (*.dvx)|*.dvx|Text Dateien (*.txt)|*.txt'; do
  grep -qxF -- "$line" "$work/de" || fail "German line missing: $line"
done
for line in $'1001\t&File' $'1045\tEnd' $'1052\tdec. Halfmonn' $'1075\tNo Filename!' $'1068\tCreate new Data-File'; do
  grep -qxF -- "$line" "$work/en" || fail "English line missing: $line"
done

"$cli" strings --lang fr >/dev/null 2>"$work/err"
[ $? = 2 ] && grep -q -- "--lang" "$work/err" || fail "--lang fr is not refused as bad usage"
"$cli" strings extra >/dev/null 2>&1
[ $? = 2 ] || fail "a positional argument is not refused"

finish "strings"
