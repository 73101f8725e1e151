#!/usr/bin/env bash
# Runs dorvalen-cli's record, add and replace commands on a fixture folder.
# usage: editor_test.sh PATH/TO/dorvalen-cli PATH/TO/resources
source "$(dirname "$0")/cli_support.sh"

# expect_file NAME LINE...: the file holds the lines with CR LF, after what $work/before holds.
expect_file() {
  local name="$1"; shift
  { cat "$work/before"; crlf "$@"; } >"$work/expected"
  cmp -s "$work/expected" "$main" || fail "$name: file is [$(cat -A "$main")]"
}

home="$work/home"
mkdir -p "$home"
crlf " 2 " '"Geburtstage"' '"Termine"' >"$home/gruppen.dat"
main="$home/main.dvx"
crlf "<record>" "<date=25926>" "<active_before=14>" "<group=geburtstage>" "<name=Meier>" "Bert <years_after_date>" \
  "</record>" "<record>" "<active=monthly>" "<active_day=tuesday>" "<active_week=2>" "<color=255>" "Treffen" \
  "</record>" >"$main"

: >"$work/before"
common=(--home "$home" --file "$main" --today 2001-03-10 --locale de)

# record: the editor's values.
expect_output record-json 0 '{"kind": "jährlich", "date": "24.12.1970", "lead": "14", "period": "", "day": "", "weekday": 0, "color": 0, "group": "Geburtstage", "text": "Bert <years_after_date>", "new": false, "messages": []}' \
  -- record 1 "${common[@]}" --format json
expect_output record-monthly 0 "$(printf 'Art: monatlich\nDatum: \nVorlauf: 21\nPeriode: \nTag: 2\nWochentag: Dienstag\nFarbe: 255\nGruppe: keine\nneu: nein\nText:\nTreffen')" \
  -- record 2 "${common[@]}"
expect_output record-monthly-en 0 "$(printf 'kind: monthly\ndate: \nlead: 21\nperiod: \nday: 2\nweekday: tuesday\ncolor: 255\ngroup: keine\nnew: no\ntext:\nTreffen')" \
  -- record 2 "${common[@]}" --locale en
expect_contains record-new 0 '"kind": "jährlich", "date": "", "lead": "21", "period": "", "day": "", "weekday": 0, "color": 0, "group": "keine", "text": "", "new": true' \
  -- record 3 "${common[@]}" --format json
expect_contains record-missing 0 "\"new\": true, \"messages\": [\"Datei nicht gefunden\\n$work/none.dvx\"]" \
  -- record 1 "${common[@]}" --file "$work/none.dvx" --format json
crlf "<record>" "<date=kein Datum>" "x" "</record>" >"$work/bad.dvx"
expect_contains record-bad-date 0 '"date": "kein Datum", "lead": "21", "period": "", "day": "", "weekday": 0, "color": 0, "group": "keine", "text": "x", "new": false, "messages": ["Falsches Datum in einem Datensatz, bitte korrigieren"]' \
  -- record 1 "${common[@]}" --file "$work/bad.dvx" --format json

# replace: Speichern of the loaded record; name lines go, the text stays without --text.
expect_output replace-periodic 0 "Datensatz 1 in $main geschrieben" -- replace 1 "${common[@]}" --kind periodic --period 0 --day 9
expect_file replace-periodic "<record>" "<date=25926>" "<active=periodic>" "<periodic_repeat=7>" \
  "<active_before=14>" "<group=Geburtstage>" "Bert <years_after_date>" "</record>" "<record>" "<active=monthly>" \
  "<active_day=tuesday>" "<active_week=2>" "<color=255>" "Treffen" "</record>"
expect_output replace-monthly 0 "Datensatz 2 in $main geschrieben" -- replace 2 "${common[@]}" --day 15 --weekday friday --color 0 --group Termine
expect_file replace-monthly "<record>" "<date=25926>" "<active=periodic>" "<periodic_repeat=7>" \
  "<active_before=14>" "<group=Geburtstage>" "Bert <years_after_date>" "</record>" "<record>" "<active=monthly>" \
  "<active_day=friday>" "<active_week=15>" "<group=Termine>" "Treffen" "</record>"
[ -f "$home/main.bak" ] || fail "replace made no backup copy"
# --day without --weekday is the day of the month, also on a record with a weekday.
expect_output replace-day-of-month-en 0 "record 2 written to $main" -- replace 2 "${common[@]}" --day 20 --locale en
expect_file replace-day-of-month-en "<record>" "<date=25926>" "<active=periodic>" "<periodic_repeat=7>" \
  "<active_before=14>" "<group=Geburtstage>" "Bert <years_after_date>" "</record>" "<record>" "<active=monthly>" \
  "<active_day=20>" "<group=Termine>" "Treffen" "</record>"

# Refusals: the editor's message on stderr, exit 1, the file unchanged.
cp "$main" "$work/before"
expect_contains once-without-date 1 "Kein oder Falsches Datum bei einmaligem Termin" -- replace 1 "${common[@]}" --kind once --date 31.02.2001
expect_contains structure-line 1 "</record>" -- add "${common[@]}" --text "$(printf 'erste\n</record>')"
expect_contains add-file-line 1 "<add_file=x.dvx>" -- replace 2 "${common[@]}" --text "<add_file=x.dvx>"
expect_contains no-such-record 1 "$main hat keinen Datensatz 7" -- replace 7 "${common[@]}"
expect_contains no-such-record-en 1 "$main has no record 7" -- replace 7 "${common[@]}" --locale en
cmp -s "$main" "$work/before" || fail "a refusal changed the file"

# add: Anfügen of a new record, no date check; --text - reads standard input.
expect_output add-once 0 "Datensatz 3 in $main geschrieben" -- add "${common[@]}" --kind once --date 31.02.2001 --lead 3 --text "Ohne Datum"
printf 'Zeile 1\r\n<d.m.>\r\n' | "$cli" add "${common[@]}" --kind always --lead 9 --date 1.4.2001 --text - >/dev/null ||
  fail "add from standard input"
expect_file add "" "<record>" "<active=once>" "<active_before=3>" "Ohne Datum" "</record>" \
  "" "<record>" "<date=36982>" "<active=always>" "Zeile 1" "<d.m.>" "</record>"

# Adding to a missing file creates it.
main="$work/neu.dvx"
: >"$work/before"
expect_output add-new-file 0 "Datensatz 1 in $main geschrieben" -- add "${common[@]}" --file "$main" --date 24.12.1970 --text Neu
expect_file add-new-file "" "<record>" "<date=25926>" "<active_before=21>" "Neu" "</record>"

# Bad usage.
expect_contains bad-kind 2 "--kind" -- add "${common[@]}" --kind weekly
expect_contains bad-weekday 2 "--weekday" -- add "${common[@]}" --weekday funday
expect_contains bad-color 2 "--color" -- add "${common[@]}" --color red
expect_contains day-and-week 2 "--day and --week" -- add "${common[@]}" --kind monthly --day 1 --week 2
expect_contains two-lines 2 "--group takes one line" -- add "${common[@]}" --group "$(printf 'a\nb')"
expect_contains bad-number 2 "record number" -- replace 0 "${common[@]}"
expect_contains record-format 2 "--format" -- record 1 "${common[@]}" --format xml

# The command line writes no settings.
[ ! -e "$XDG_CONFIG_HOME/dorvalen/dorvalen.conf" ] || fail "the CLI wrote the settings file"

finish "editor CLI"
