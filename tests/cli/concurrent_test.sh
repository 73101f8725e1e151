#!/usr/bin/env bash
# Many dorvalen-cli writers on one file at once, as cron jobs and scripts run them: every change
# that exits 0 is in the file, every other one exits with an error and is not.
# usage: concurrent_test.sh PATH/TO/dorvalen-cli PATH/TO/resources
source "$(dirname "$0")/cli_support.sh"

home="$work/home"
mkdir -p "$home"
crlf " 1 " '"Termine"' >"$home/gruppen.dat"
cd "$home"
common=(--home "$home" --file main.dvx --today 2001-03-10 --locale de)

# link and unlink: 24 new links and 12 of 12 old ones removed, all at once.
{
  for i in $(seq 1 12); do crlf "<add_file=alt$i.dvx>"; done
  crlf "<record>" "<active=always>" "Immer" "</record>"
} >main.dvx
for i in $(seq 1 24); do crlf "<record>" "Neu $i" "</record>" >"neu$i.dvx"; done
for i in $(seq 1 12); do crlf "<record>" "Alt $i" "</record>" >"alt$i.dvx"; done
for i in $(seq 1 24); do ("$cli" link "neu$i.dvx" "${common[@]}" >/dev/null 2>&1; echo $? >"rc_link$i") & done
for i in $(seq 1 12); do ("$cli" unlink "alt$i.dvx" "${common[@]}" >/dev/null 2>&1; echo $? >"rc_unlink$i") & done
wait
links="$("$cli" links "${common[@]}")"
for i in $(seq 1 24); do
  has=0; grep -qx "neu$i.dvx" <<<"$links" && has=1
  rc="$(cat "rc_link$i")"
  [ "$rc" = 0 ] && [ "$has" = 0 ] && fail "link neu$i.dvx exited 0 but the link is lost"
  [ "$rc" != 0 ] && [ "$has" = 1 ] && fail "link neu$i.dvx exited $rc but the link is there"
done
for i in $(seq 1 12); do
  has=0; grep -qx "alt$i.dvx" <<<"$links" && has=1
  rc="$(cat "rc_unlink$i")"
  [ "$rc" = 0 ] && [ "$has" = 1 ] && fail "unlink alt$i.dvx exited 0 but the link is back"
  [ "$rc" != 0 ] && [ "$has" = 0 ] && fail "unlink alt$i.dvx exited $rc but the link is gone"
done
grep -q "Immer" main.dvx || fail "the record beside the links is lost"
kept="$(grep -c . <<<"$links")"
[ "$kept" = 24 ] || echo "note: $kept links after the storm (24 when every writer got through)"

# replace: 16 records, each replaced by its own writer at once; another writer appends meanwhile.
: >main.dvx
for i in $(seq 1 16); do crlf "<record>" "<active=always>" "Vorher $i" "</record>" >>main.dvx; done
for i in $(seq 1 16); do
  ("$cli" replace "$i" --text "Nachher $i" "${common[@]}" >/dev/null 2>"err_replace$i"; echo $? >"rc_replace$i") &
done
for i in $(seq 1 4); do "$cli" add --kind always --text "Dazu $i" "${common[@]}" >/dev/null 2>&1 & done
wait
through=0
for i in $(seq 1 16); do
  rc="$(cat "rc_replace$i")"
  if [ "$rc" = 0 ]; then
    through=$((through + 1))
    grep -q "^Nachher $i"$'\r'"$" main.dvx || fail "replace $i exited 0 but its text is not in the file"
  else
    grep -q "^Vorher $i"$'\r'"$" main.dvx || fail "replace $i exited $rc but record $i changed"
  fi
done
[ "$through" -ge 12 ] || fail "only $through of 16 concurrent replace got through"
[ "$(grep -c '^Dazu' main.dvx)" = 4 ] || fail "an add beside the replace was lost"

finish "concurrent writer"
