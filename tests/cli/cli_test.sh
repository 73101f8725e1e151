#!/usr/bin/env bash
# Runs dorvalen-cli on fixture folders and checks its output and exit codes.
# usage: cli_test.sh PATH/TO/dorvalen-cli PATH/TO/resources
source "$(dirname "$0")/cli_support.sh"

fixtures="$(cd "$(dirname "$0")/fixtures" && pwd)"

# A fresh data folder is seeded with the example file and shows it.
expect_contains fresh-show 0 "Mittwoch, 16.12.2026" -- show --home "$work/fresh" --today 2026-12-16 --locale de
[ -f "$work/fresh/beispiel.dvx" ] && [ -f "$work/fresh/gruppen.dat" ] && [ -f "$work/fresh/orte.dat" ] ||
  fail "fresh data folder not seeded"
expect_contains fresh-groups 0 "Geburtstage:" -- show --home "$work/fresh" --today 2026-12-16 --locale de
# A data folder created in English gets the English examples under the same names.
expect_contains fresh-show-en 0 "Birthdays:" -- show --home "$work/fresh-en" --today 2026-12-16 --locale en
grep -q '"Birthdays"' "$work/fresh-en/gruppen.dat" && [ -f "$work/fresh-en/beispiel.dvx" ] ||
  fail "English data folder not seeded in English"

# Fixture: groups, two birthdays out of file order, an entry without group, a missed record.
home="$work/home"
mkdir -p "$home"
crlf " 2 " '"Geburtstage"' '"Termine"' >"$home/gruppen.dat"
crlf "<record>" "<date=12.05.1970>" "<active_before=14>" "<group=geburtstage>" "Bert <years_after_date>" "</record>" \
  "<record>" "<date=03.05.1980>" "<group=Geburtstage>" "<color=255>" "Anna <days_before_event_text>" "</record>" \
  "<record>" "<active=always>" "Immer" "</record>" \
  "<record>" "<date=20.04.1990>" "<active_before=0>" "Vorbei am <d.m.>" "</record>" >"$home/main.dvx"
common=(--home "$home" --file "$home/main.dvx" --today 2001-05-01 --locale de)
expected="$(printf 'Dienstag, 1.5.2001, Maifeiertag\n\nImmer\n\nGeburtstage:\n\nAnna in 2 Tagen\n\nBert 31\n')"
expect_output show-text 0 "$expected" -- show "${common[@]}" --last-start 2001-04-01
expect_contains show-json-entry 0 '{"group": "Geburtstage", "text": "Anna in 2 Tagen\n", "color": 255, "sort_date": "2001-05-03"}' \
  -- show "${common[@]}" --format json --last-start 2001-04-01
expect_contains show-json-missed 0 '"missed": [
    {"date": "1990-04-20", "template": "Vorbei am <d.m.>\n"}' -- show "${common[@]}" --format json --last-start 2001-04-01
expect_contains show-ansi 0 $'\e[0;1;4mDienstag' -- show "${common[@]}" --format ansi
expect_contains show-ansi-colour 0 $'\e[0;38;2;255;0;0mAnna' -- show "${common[@]}" --format ansi
# Foreground colours only: a background would paint white stripes on a dark terminal.
"$cli" show "${common[@]}" --format ansi | grep -q $'\e\\[[0-9;]*48;' && fail "show-ansi paints a background"
expect_output days-zero 0 "$(printf 'Dienstag, 1.5.2001, Maifeiertag\n\nImmer\n')" -- show "${common[@]}" --days 0
expect_output groups-off 0 "$(printf 'Dienstag, 1.5.2001, Maifeiertag\n\nImmer\n\nAnna in 2 Tagen\n\nBert 31\n')" \
  -- show "${common[@]}" --set Groups=false
# Values in the same argument, up to the first "=": the setting's own "=" stays in its value.
expect_output groups-off-inline 0 "$(printf 'Dienstag, 1.5.2001, Maifeiertag\n\nImmer\n\nAnna in 2 Tagen\n\nBert 31\n')" \
  -- show --home="$home" --file="$home/main.dvx" --today=2001-05-01 --locale=de --set=Groups=false
expect_contains inline-flag-value 2 "option --dst takes no value" -- moon --at="2001-05-01 12:00" --gmt=1 --dst=1
expect_output missed 0 "20.04.2001: Vorbei am 20. 4." -- missed "${common[@]}" --last-start 2001-04-01
# In English the display's own words follow; the records' texts and groups stay as written.
english=(--home "$home" --file "$home/main.dvx" --today 2001-05-01 --locale en)
expect_output show-text-en 0 "$(printf 'Tuesday, 1.5.2001, May Day\n\nImmer\n\nGeburtstage:\n\nAnna in 2 days\n\nBert 31\n')" \
  -- show "${english[@]}" --last-start 2001-04-01
expect_output month-en 0 "$(printf '01.: \nImmer\n03.: Anna today\n12.: Bert 31\n')" \
  -- month 2001 5 "${english[@]}" --set CalendarRepeats=0
# The month view keeps "<active=always>" in the template, where it expands to an empty line.
expect_output month 0 "$(printf '01.: \nImmer\n03.: Anna heute\n12.: Bert 31\n')" \
  -- month 2001 5 "${common[@]}" --set CalendarRepeats=0

# A missing main file: the reading error naming the file on stderr, no display, exit 1.
"$cli" show --home "$home" --file "$work/none.dvx" --today 2001-05-01 >/dev/null 2>"$work/stderr" &&
  fail "missing-file: exit 0"
[ "$(cat "$work/stderr")" = "$(printf 'Datei nicht gefunden\n%s' "$work/none.dvx")" ] ||
  fail "missing-file: [$(cat "$work/stderr")]"
# A FIFO or a device is no record file: the same message, and no waiting for a writer.
mkfifo "$work/fifo"
expect_contains fifo-main 1 "Datei nicht gefunden" -- show --home "$home" --file "$work/fifo" --today 2001-05-01
expect_contains fifo-main-en 1 "File not found" -- show --home "$home" --file "$work/fifo" --today 2001-05-01 --locale en
expect_contains zero-main 1 "Datei nicht gefunden" -- show --home "$home" --file /dev/zero --today 2001-05-01

# The locale of cron (C) gives the program's default language, German, as the desktop has it.
expect_contains c-locale-names 0 "Mittwoch, 16.12.2026" -- show --home "$work/fresh" --today 2026-12-16

# A linked file named in two ways is read once, for the display and for the month list.
links="$work/links"
mkdir -p "$links"
crlf "<add_file=b.dvx>" "<add_file=./b.dvx>" >"$links/main.dvx"
crlf "<record>" "Hallo" "</record>" >"$links/b.dvx"
expect_output linked-once 0 "$(printf 'Donnerstag, 2.5.2024\n\nHallo\n')" -- \
  show --home "$links" --file "$links/main.dvx" --today 2024-05-02 --locale de --set Groups=false
[ "$(cd "$links" && "$cli" month 2024 5 --home . --file main.dvx --today 2024-05-02 --locale de | grep -c Hallo)" = 1 ] ||
  fail "linked-once-month: Hallo not listed once"

# --set wins over the settings as read, also over the default place of an empty location.
crlf "<record>" "<active=always>" "<sunrise> <sunset>" "</record>" >"$work/sun.dvx"
expect_output set-location 0 "$(printf 'Mittwoch, 21.3.2001\n\n06.20 Uhr 18.33 Uhr\n')" -- \
  show --home "$home" --file "$work/sun.dvx" --today 2001-03-21 --locale de --set longitude-degree=10 \
  --set longitude-minute=0 --set longitude-direction=O --set latitude-degree=50 --set latitude-minute=0 \
  --set latitude-direction=N --set 'Diff to GMT=1'

# A NUL byte in a template costs nothing after it, in every format.
for format in text ansi json; do
  expect_contains "nul-$format" 0 "ZWEITER" -- show --home "$home" --file "$fixtures/nul.dvx" --today 2001-05-01 --format "$format"
done
[ "$("$cli" show --home "$home" --file "$fixtures/nul.dvx" --today 2001-05-01 | tr -d -c '\000' | wc -c)" = 1 ] ||
  fail "nul-kept: the NUL byte itself is not written"

# UTF-8 for its first 64 KiB, Windows-1252 later: the file is read again, each message shown once.
{
  crlf "<record>" "<active=always>" "Grüße" "</record>" "<record>" "<date=31.02.2001>" "<active=always>" "BAD" \
    "</record>" "<record>" "<active=always>" "Syntax <kaputt" "</record>"
  printf '; filler line\r\n%.0s' $(seq 6000)
  crlf "<record>" "<active=always>" "Late $(printf '\xe4')" "</record>"
} >"$work/restart.dvx"
"$cli" show --home "$home" --file "$work/restart.dvx" --today 2001-05-01 2>"$work/stderr" >/dev/null
[ "$(grep -c '^Falsches Datum' "$work/stderr")" = 1 ] && [ "$(grep -c '^Syntaxfehler' "$work/stderr")" = 1 ] ||
  fail "restart: messages not shown once each: [$(cat "$work/stderr")]"

# Expansion, sun, moon, holidays.
expect_output expand 0 "40 39 in 4 Tagen 5. März" -- expand --home "$home" --today 2001-03-01 --locale de \
  --date 1961-03-05 "<years_after_date> <full_years_after_date> <days_before_event_text> <event_d.mmmm>"
expect_contains expand-syntax 1 "Syntaxfehler in Datei: " -- expand --home "$home" --date 1961-03-05 "Kosten <2 Euro"
expect_output sun 0 "$(printf 'sunrise 06:20\nsunset 18:33\ndawn1 05:47\ndusk1 19:06\ndawn2 05:09\ndusk2 19:44\ndawn3 04:30\ndusk3 20:23\nlength 12:13')" \
  -- sun --date 2001-03-21 --longitude 10O --latitude 50N --gmt 1
expect_contains sun-dst 0 "sunrise 07:20" -- sun --date 21.03.2001 --longitude 10:0:0O --latitude 50N --gmt 1 --dst
expect_contains sun-polar 1 "does not rise or set" -- sun --date 2001-12-21 --longitude 10O --latitude 80N --gmt 1
expect_contains sun-range 1 "0..180" -- sun --date 2001-12-21 --longitude 190O --latitude 50N --gmt 1
expect_output moon 0 "$(printf 'age 26.24\nphase 4. Viertel\npicture 37')" -- moon --at "2001-03-21 12:00" --gmt 1
[ "$("$cli" holidays 2001 --locale de | wc -l)" = 28 ] || fail "holidays 2001 is not 28 lines"
expect_output holidays-1900 1 "" -- holidays 1900
expect_contains holidays-1900-says 1 "nur für die Jahre 1901 bis 2098" -- holidays 1900
expect_output church-2099 1 "" -- church 2099
expect_contains church-2099-says 1 "years 1901 to 2098" -- church 2099 --locale en
expect_contains church 0 "1. Sonntag nach Epiphanias: Sonntag, 7. Januar" -- church 2001 --locale de
expect_output holiday 0 "1. Weihnachtsfeiertag" -- holiday 2001-12-25
expect_output holiday-en 0 "Christmas Day" -- holiday 2001-12-25 --locale en
expect_contains church-en 0 "Sunday 1 after Epiphany: Sunday, 7. January" -- church 2001 --locale en
expect_contains holidays-1900-en 1 "years 1901 to 2098 only" -- holidays 1900 --locale en
expect_output no-holiday 0 "" -- holiday 2001-12-27

# Bad usage gives exit 2 and a usage text.
expect_contains no-command 2 "Aufruf:" --
expect_contains unknown-command 2 "unknown command" -- frobnicate
expect_contains unknown-option 2 "unknown option --bogus" -- show --bogus
expect_contains bad-date 2 "not a date" -- expand --date 31.02.2001 "x"
expect_contains bad-days 2 "--days" -- show --home "$home" --days -1
expect_contains bad-format 2 "--format" -- show --format html
expect_contains bad-longitude 2 "--longitude" -- sun --date 2001-03-21 --longitude 10X --latitude 50N --gmt 1
expect_contains help 0 "Aufruf: dorvalen-cli show" -- show --help
expect_contains help-en 0 "usage: dorvalen-cli show" -- show --help --locale en
expect_contains usage-en 0 "common options:" -- help --locale en

# The CLI reads the desktop program's settings but never writes them.
[ ! -e "$XDG_CONFIG_HOME/dorvalen/dorvalen.conf" ] || fail "the CLI wrote the settings file"

finish "CLI"
