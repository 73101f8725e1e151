#!/usr/bin/env bash
# Runs dorvalen-cli on a birthday dated 29 February, with and without the setting that moves it to
# 28 February in common years: the display, the missed list and the month view.
# usage: leap_day_test.sh PATH/TO/dorvalen-cli PATH/TO/resources
source "$(dirname "$0")/cli_support.sh"

home="$work/home"
mkdir -p "$home"
crlf "<record>" "<date=29.02.1960>" "<active_before=3>" "Lea <days_before_event_text>" "</record>" \
  "<record>" "<date=29.02.1604>" "<active_before=3>" "Ohne Jahr <days_before_event_text>" "</record>" >"$home/main.dvx"
common=(--home "$home" --file "$home/main.dvx" --locale de)
feb28=(--set Feb29InCommonYears=1)

expect_contains show-march 0 "Lea morgen" -- show "${common[@]}" --today 2001-02-28
expect_contains show-feb28 0 "Lea heute" -- show "${common[@]}" "${feb28[@]}" --today 2001-02-28
expect_contains show-feb28-no-year 0 "Ohne Jahr heute" -- show "${common[@]}" "${feb28[@]}" --today 2001-02-28
expect_contains show-leap-year 0 "Lea heute" -- show "${common[@]}" "${feb28[@]}" --today 2004-02-29
expect_output missed-march 0 "" -- missed "${common[@]}" --today 2001-03-01 --last-start 2001-02-27
expect_output missed-feb28 0 "$(printf '28.02.2001: Lea heute\n28.02.2001: Ohne Jahr heute')" \
  -- missed "${common[@]}" "${feb28[@]}" --today 2001-03-01 --last-start 2001-02-27
# The month view with repetitions places the birthday on the day it falls on in the year shown.
expect_output month-repeats-feb 0 "" -- month 2001 2 "${common[@]}" --today 2001-01-10
expect_output month-repeats-march 0 "$(printf '01.: Lea heute\n01.: Ohne Jahr heute\n')" \
  -- month 2001 3 "${common[@]}" --today 2001-01-10
expect_output month-repeats-feb28 0 "$(printf '28.: Lea heute\n28.: Ohne Jahr heute\n')" \
  -- month 2001 2 "${common[@]}" "${feb28[@]}" --today 2001-01-10
common+=(--set CalendarRepeats=0)
expect_output month-march 0 "$(printf '01.: Lea heute\n01.: Ohne Jahr heute\n')" -- month 2001 2 "${common[@]}" --today 2001-01-10
expect_output month-feb28 0 "$(printf '28.: Lea heute\n28.: Ohne Jahr heute\n')" \
  -- month 2001 2 "${common[@]}" "${feb28[@]}" --today 2001-01-10

finish "leap-day CLI"
