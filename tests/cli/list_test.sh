#!/usr/bin/env bash
# Runs the record-list commands of dorvalen-cli (list, delete, undo, auto-delete, links, link,
# unlink) on fixture files and checks output, files and exit codes.
# usage: list_test.sh PATH/TO/dorvalen-cli PATH/TO/resources
source "$(dirname "$0")/cli_support.sh"

same() { cmp -s "$1" "$2" || fail "$3: $1 differs from $2"; }

home="$work/home"
mkdir -p "$home"
crlf " 2 " '"Geburtstage"' '"Termine"' >"$home/gruppen.dat"
crlf "<add_file=b.dvx>" "<add_file=fehlt.dvx>" \
  "<record>" "<date=25700>" "<active_before=14>" "<group=geburtstage>" "<color=255>" "Anna <years_after_date>" "</record>" \
  "<record>" "<date=01.03.2001>" "<active=once>" "<active_before=3>" "Termin" "zweite Zeile" "</record>" \
  "<record>" "<date=31.02.2001>" "Falsch" "</record>" \
  "<record>" "<active=always>" "Immer" "</record>" >"$home/main.dvx"
cp "$home/main.dvx" "$work/original.dvx"
crlf "<record>" "Aus B" "</record>" >"$home/b.dvx"
cd "$home"
common=(--home "$home" --file main.dvx --today 2001-03-10 --locale de)

# list: file order, sorted, JSON with date and lead as written.
tab=$'\t'
expect_output_and_stderr list 0 "1${tab}12.05.1970${tab}255${tab}14${tab}jährlich${tab}Geburtstage${tab}Anna 31
2${tab}01.03.2001${tab}0${tab}3${tab}einmal${tab}${tab}Termin | zweite Zeile
3${tab}31.02.2001${tab}0${tab}${tab}jährlich${tab}${tab}*** Datensatz hat falsches Datum ***
4${tab}${tab}0${tab}${tab}immer${tab}${tab}Immer" "" -- list "${common[@]}"
[ "$("$cli" list "${common[@]}" --sort lead | cut -f1 | tr '\n' ' ')" = "3 4 1 2 " ] || fail "list --sort lead"
[ "$("$cli" list "${common[@]}" --sort date-month | cut -f1 | tr '\n' ' ')" = "2 1 3 4 " ] || fail "list --sort date-month"
expect_output_and_stderr list-json 0 '{
  "file": "main.dvx",
  "rows": [
    {"record": 1, "preview": "Anna 31", "date": "25700", "color": 255, "lead": "14", "freq": "jährlich", "group": "Geburtstage", "height": 240},
    {"record": 2, "preview": "Termin\nzweite Zeile", "date": "01.03.2001", "color": 0, "lead": "3", "freq": "einmal", "group": "", "height": 480},
    {"record": 3, "preview": "*** Datensatz hat falsches Datum ***", "date": "31.02.2001", "color": 0, "lead": "", "freq": "jährlich", "group": "", "height": 240},
    {"record": 4, "preview": "Immer", "date": "", "color": 0, "lead": "", "freq": "immer", "group": "", "height": 240}
  ],
  "messages": []
}' "" -- list "${common[@]}" --format json
expect_output_and_stderr list-missing 1 "" "$(printf 'Datei nicht gefunden\nnone.dvx')" -- list --home "$home" --file none.dvx
"$cli" list "${common[@]}" --sort size 2>"$work/stderr"; rc=$?
[ "$rc" = 2 ] && grep -qF -- "--sort takes nr, text, date-year" "$work/stderr" || fail "list --sort size: exit $rc"

# delete and undo.
expect_output_and_stderr delete 0 "" "" -- delete 3 "${common[@]}"
[ "$("$cli" list "${common[@]}" | cut -f7 | tr '\n' '|')" = "Anna 31|Termin | zweite Zeile|Immer|" ] || fail "delete 3 removed another record"
same main.bak "$work/original.dvx" "backup after delete"
expect_output_and_stderr undo 0 "" "" -- undo "${common[@]}"
same main.dvx "$work/original.dvx" "undo"
expect_output_and_stderr delete-none 1 "" "Datensatz 9 gibt es nicht in main.dvx" -- delete 9 "${common[@]}"
same main.dvx "$work/original.dvx" "refused delete"
"$cli" delete x "${common[@]}" 2>/dev/null; [ $? = 2 ] || fail "delete x is bad usage"
cp b.dvx c.dvx
expect_output_and_stderr undo-no-backup 1 "" "Keine Sicherungskopie c.bak vorhanden, c.dvx bleibt unverändert" -- undo --home "$home" --file c.dvx
same c.dvx b.dvx "refused undo"

# auto-delete: the expired one-time record moves to deleted.dvx in the data folder.
expect_output_and_stderr auto-delete 0 "" " 1 gelöschter Datensatz in Datei deleted.dvx bewegt" -- auto-delete "${common[@]}"
[ "$(cat "$home/deleted.dvx")" = "$(crlf "gelöscht am: 10.03.2001" "<record>" "<date=01.03.2001>" "<active=once>" \
  "<active_before=3>" "Termin" "zweite Zeile" "</record>" "")" ] || fail "deleted.dvx block"
expect_output_and_stderr auto-delete-none 0 "" "" -- auto-delete "${common[@]}"
expect_output_and_stderr auto-delete-missing 1 "" "$(printf 'Falscher Dateiname!\nDatei nicht gefunden\nnone.dvx')" -- auto-delete --home "$home" --file none.dvx
cp "$work/original.dvx" main.dvx

# Links: every add_file line as written, whether or not its file exists.
expect_output_and_stderr links 0 "$(printf 'b.dvx\nfehlt.dvx')" "" -- links "${common[@]}"
expect_output_and_stderr link 0 "" "" -- link c.dvx "${common[@]}"
expect_output_and_stderr links-after-link 0 "$(printf 'b.dvx\nfehlt.dvx\nc.dvx')" "" -- links "${common[@]}"
[ "$(head -3 main.dvx)" = "$(crlf "<add_file=b.dvx>" "<add_file=fehlt.dvx>" "<add_file=c.dvx>" | head -3)" ] ||
  fail "link lines on top"
expect_output_and_stderr unlink 0 "" "" -- unlink b.dvx "${common[@]}"
expect_output_and_stderr links-after-unlink 0 "$(printf 'fehlt.dvx\nc.dvx')" "" -- links "${common[@]}"
# A file in the main file's folder or below is written relative to it; any other as given.
mkdir -p sub && crlf "<record>" "Unten" "</record>" >sub/d.dvx && cp sub/d.dvx "$work/aussen.dvx"
expect_output_and_stderr link-below 0 "" "" -- link "$home/./sub/d.dvx" "${common[@]}"
expect_output_and_stderr link-outside 0 "" "" -- link "$work/aussen.dvx" "${common[@]}"
expect_output_and_stderr links-relative 0 "$(printf 'fehlt.dvx\nc.dvx\nsub/d.dvx\n%s' "$work/aussen.dvx")" "" -- links "${common[@]}"
expect_output_and_stderr unlink-below 0 "" "" -- unlink sub/d.dvx "${common[@]}"
expect_output_and_stderr unlink-outside 0 "" "" -- unlink "$work/aussen.dvx" "${common[@]}"
cp main.dvx "$work/linked.dvx"
expect_output_and_stderr link-self 1 "" "Datei kann nicht mit sich selbst verbunden werden!" -- link ./main.dvx "${common[@]}"
expect_output_and_stderr link-missing 1 "" "Datei nicht gefunden: nirgends.dvx" -- link nirgends.dvx "${common[@]}"
expect_output_and_stderr unlink-unknown 1 "" "b.dvx ist nicht mit main.dvx verbunden" -- unlink b.dvx "${common[@]}"
same main.dvx "$work/linked.dvx" "refused link changes"

# The CLI reads the desktop program's settings but never writes them.
[ ! -e "$XDG_CONFIG_HOME/dorvalen/dorvalen.conf" ] || fail "the CLI wrote the settings file"

finish "list CLI"
