#!/usr/bin/env bash
# dorvalen-cli calendar and places on fixture folders.
# usage: calendar_test.sh PATH/TO/dorvalen-cli PATH/TO/resources
source "$(dirname "$0")/cli_support.sh"

# February 2001 (a common year, starting on Thursday): a leap-day birthday shows on the blank
# button after the 28th, dated 1 March.
home="$work/home"
mkdir -p "$home"
crlf "<record>" "<date=29.02.1960>" "Schalttag <full_years_after_date>" "</record>" \
  "<record>" "<date=14.02.1990>" "Erste" "</record>" \
  "<record>" "<date=14.02.1991>" "Zweite" "Zeile zwei" "</record>" \
  "<record>" "<date=02.02.2001>" "<active=once>" "Termin" "</record>" \
  "<record>" "<date=02.02.2002>" "<active=once>" "Nicht 2001" "</record>" >"$home/main.dvx"
common=(--home "$home" --file "$home/main.dvx" --today 2001-02-10 --locale de --set CalendarRepeats=0)
expected="$(printf '%s\n' "Februar 2001" "Mo  Di  Mi  Do  Fr  Sa  So" "             1   2*  3   4" \
  " 5   6   7   8   9  10  11" "12  13  14* 15  16  17  18" "19  20  21  22  23  24  25" "26  27  28    *")"
expect_output calendar-text 0 "$expected" -- calendar 2001 2 "${common[@]}"
json="$("$cli" calendar 2001 2 "${common[@]}" --format json)"
for needle in '"year": 2001,' '"month": 2,' '"first_button": 3,' \
  '{"date": "2001-02-01", "marked": false, "holiday": "", "texts": []}' \
  '{"date": "2001-02-14", "marked": true, "holiday": "Valentinstag", "texts": ["Erste", "Zweite\nZeile zwei"]}' \
  '{"date": "2001-03-01", "marked": true, "holiday": "", "texts": ["Schalttag 41"]}' \
  '"messages": []'; do
  grep -qF -- "$needle" <<<"$json" || fail "calendar-json: [$needle] not in [$json]"
done
[ "$(grep -c '"date"' <<<"$json")" = 29 ] || fail "calendar-json: not 28 days and the leap-day button"
[ "$(grep -c '"date"' <<<"$("$cli" calendar 2004 2 "${common[@]}" --format json)")" = 29 ] ||
  fail "calendar-json 2004: not 29 days"

# A broken record ends the month run: the message on stderr and in the JSON, exit 1.
crlf "<record>" "<date=02.02.1990>" "Vorher" "</record>" "<record>" "<date=kein Datum>" "</record>" >"$home/broken.dvx"
expect_contains calendar-error 1 "Fehler in der Kalenderansicht" -- calendar 2001 2 --home "$home" --file "$home/broken.dvx" --set CalendarRepeats=0
json="$("$cli" calendar 2001 2 --home "$home" --file "$home/broken.dvx" --set CalendarRepeats=0 --format json 2>/dev/null)"
grep -qF '"messages": ["Fehler in der Kalenderansicht' <<<"$json" || fail "calendar-error-json: [$json]"
grep -qF '"texts": ["Vorher"]' <<<"$json" || fail "calendar-error-json keeps what was placed: [$json]"

# With repetitions (the default) a periodic record falls on each of its days, the month list too.
crlf "<record>" "<date=02.02.2001>" "<active=periodic>" "<periodic_repeat=14>" "Müll <event_d.m.>" "</record>" \
  "<record>" "<date=14.02.1990>" "Erste" "</record>" >"$home/repeats.dvx"
repeats=(--home "$home" --file "$home/repeats.dvx" --today 2001-02-10 --locale de)
expect_output month-repeats 0 "$(printf '02.: Müll 2. 2.\n14.: Erste\n16.: Müll 16. 2.\n')" -- month 2001 2 "${repeats[@]}"
expect_output month-repeats-off 0 "$(printf '02.: Müll 2. 2.\n14.: Erste\n')" \
  -- month 2001 2 "${repeats[@]}" --set CalendarRepeats=0
json="$("$cli" calendar 2001 3 "${repeats[@]}" --format json)"
for needle in '{"date": "2001-03-02", "marked": true, "holiday": "", "texts": ["Müll 2. 3."]}' \
  '{"date": "2001-03-16", "marked": true, "holiday": "", "texts": ["Müll 16. 3."]}' \
  '{"date": "2001-03-30", "marked": true, "holiday": "", "texts": ["Müll 30. 3."]}'; do
  grep -qF -- "$needle" <<<"$json" || fail "calendar-repeats-json: [$needle] not in [$json]"
done

expect_contains calendar-usage 2 "calendar takes YEAR MONTH" -- calendar 2001 feb
expect_contains calendar-month 2 "no such month" -- calendar 2001 13
expect_contains calendar-format 2 "--format" -- calendar 2001 2 --format ansi

# Places: the shipped list, and a list announcing more places than it holds.
places="$("$cli" places --home "$work/fresh")"
[ "$(head -1 <<<"$places")" = "$(printf 'Aachen\t6:5:0O\t50:47:0N\t1\t173')" ] || fail "places: [$(head -1 <<<"$places")]"
[ "$(wc -l <<<"$places")" = 99 ] || fail "places: not 99 lines"
crlf 3 '"Quito", 78,30,0,"W", 0,13,0,"S", -5, 2850' '"Punkt", 1.5,0,0,"o", 2,0,0,"x", 5.5, hoch' >"$home/orte.dat"
expect_output places-short 1 "$(printf 'Quito\t78:30:0W\t0:13:0S\t-5\t2850\nPunkt\t1.5:0:0O\t2:0:0N\t5.5\thoch')" \
  -- places --home "$home"
expect_contains places-message 1 "Datei orte.dat nicht vorhanden oder Fehlerhaft" -- places --home "$home"

finish "calendar CLI"
