#!/usr/bin/env bash
# Runs dorvalen-cli export-ics: the events of a window with their ages, to stdout and into a file,
# stable UIDs, records left out.
# usage: ics_test.sh PATH/TO/dorvalen-cli PATH/TO/resources
source "$(dirname "$0")/cli_support.sh"

home="$work/home"
mkdir -p "$home"
crlf "<record>" "<date=15.05.1986>" "<active_before=3>" "Anna wird <years_after_date>" "</record>" \
  "<record>" "<date=31.02.2026>" "Falsch" "</record>" >"$work/main.dvx"
common=(--home "$home" --today 2026-03-10 --file "$work/main.dvx")
# Lines of the export without the stamp, which is the time of the export.
events() { "$cli" export-ics "$@" "${common[@]}" 2>"$work/stderr" | grep -v '^DTSTAMP:' | tr -d '\r'; }

out="$(events --from 2026-05-01 --days 300)"
[ "$(grep -c '^BEGIN:VEVENT' <<<"$out")" = 1 ] || fail "one event: [$out]"
grep -qx 'SUMMARY:Anna wird 40' <<<"$out" || fail "age: [$out]"
grep -qx 'DTSTART;VALUE=DATE:20260515' <<<"$out" || fail "date: [$out]"
grep -qx 'TRIGGER:-P3D' <<<"$out" || fail "alarm: [$out]"
grep -qx "1 Datensatz ohne gültiges Datum ausgelassen" "$work/stderr" || fail "left out: [$(cat "$work/stderr")]"
[ "$(events --from 2026-05-01 --days 300)" = "$out" ] || fail "a second export differs"

out="$(events)"
[ "$(grep -c '^BEGIN:VEVENT' <<<"$out")" = 2 ] || fail "default window 2026-02-08..2028-03-09: [$out]"
grep -qx 'SUMMARY:Anna wird 41' <<<"$out" || fail "age a year later: [$out]"

"$cli" export-ics --output "$work/out.ics" --from 2026-05-01 --days 30 "${common[@]}" 2>/dev/null ||
  fail "--output: exit $?"
# The stamp is the moment of the program's clock, which --today fixes at noon.
grep -q $'^DTSTAMP:20260310T120000Z\r$' "$work/out.ics" || fail "stamp: [$(grep DTSTAMP "$work/out.ics")]"
grep -q $'^SUMMARY:Anna wird 40\r$' "$work/out.ics" || fail "--output: [$(cat "$work/out.ics")]"
expect_contains bad-days 2 "--days" -- export-ics --days 0 "${common[@]}"
expect_contains unwritable 1 "der Ordner $work/none ist nicht vorhanden" -- export-ics --output "$work/none/out.ics" "${common[@]}"

# A linked file's records, a monthly one among them, are in the calendar too.
crlf "<add_file=linked.dvx>" "<record>" "<date=20.03.1990>" "Ben" "</record>" >"$work/with_link.dvx"
crlf "<record>" "<active=monthly>" "<active_day=tuesday>" "<active_week=2>" "Stammtisch <event_d.m.>" \
  "</record>" >"$work/linked.dvx"
linked="$("$cli" export-ics --home "$home" --today 2026-03-10 --file "$work/with_link.dvx" --from 2026-03-10 --days 40 2>&1 | tr -d '\r')"
grep -qx 'SUMMARY:Ben' <<<"$linked" || fail "main file's record: [$linked]"
grep -qx 'SUMMARY:Stammtisch 14. 4.' <<<"$linked" || fail "linked monthly record: [$linked]"
grep -q 'ausgelassen' <<<"$linked" && fail "nothing left out: [$linked]"

finish "export-ics"
