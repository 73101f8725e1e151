#!/usr/bin/env bash
# Runs dorvalen-cli import-vcard: a dry run as text and JSON, the import, doubles on a second run,
# unreadable cards on stderr.
# usage: vcard_test.sh PATH/TO/dorvalen-cli PATH/TO/resources
source "$(dirname "$0")/cli_support.sh"

home="$work/home"
mkdir -p "$home"
crlf "*" "Erster" "B" "A" "*" "Zweiter" "B2" "A2" >"$home/geb_text.dat"
common=(--home "$home" --today 2026-03-10 --file "$work/ziel.dvx")
crlf "BEGIN:VCARD" "VERSION:3.0" "FN:Nora Berg" "BDAY:1970-12-24" "END:VCARD" \
  "BEGIN:VCARD" "VERSION:4.0" "FN:Otto" "BDAY:--0315" "END:VCARD" \
  "BEGIN:VCARD" "VERSION:2.1" "N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:M=C3=BCller;J=C3=BCrgen" \
  "BDAY:1604-02-29" "END:VCARD" \
  "BEGIN:VCARD" "FN:Kaputt" "BDAY:bald" "END:VCARD" \
  "BEGIN:VCARD" "FN:Ohne" "END:VCARD" >"$work/karten.vcf"

lines=("" "<record>" "<date=25926>" "<active_before=5>" "<group=geburtstage>" "B2 Nora Berg A2" "</record>"
  "" "<record>" "<date=15.03.>" "<active_before=5>" "<group=geburtstage>"
  "Otto hat <days_before_event_text> Geburtstag" "</record>"
  "" "<record>" "<date=29.02.1604>" "<active_before=5>" "<group=geburtstage>"
  "Jürgen Müller hat <days_before_event_text> Geburtstag" "</record>")
records="$(printf '%s\n' "${lines[@]}")"
summary="3 Geburtstage importiert, 0 schon vorhanden, 1 Karte ohne Datum, 1 Karte unlesbar"

out="$("$cli" import-vcard "$work/karten.vcf" --format 2 --lead 5 --dry-run "${common[@]}" 2>"$work/stderr")" ||
  fail "dry-run: exit $?"
[ "$out" = "$records"$'\n'"$summary" ] || fail "dry-run: got [$out]"
[ "$(cat "$work/stderr")" = "Kaputt: Datum nicht lesbar: bald" ] || fail "dry-run stderr: [$(cat "$work/stderr")]"
[ ! -e "$work/ziel.dvx" ] || fail "dry-run wrote the file"

crlf "BEGIN:VCARD" "FN:Otto" "BDAY:--0315" "END:VCARD" "BEGIN:VCARD" "FN:Kaputt" "BDAY:bald" "END:VCARD" \
  >"$work/zwei.vcf"
expect_output dry-run-json 0 '{
  "records": [
    {"name": "Otto", "date": "--03-15", "label": "", "lines": ["<record>", "<date=15.03.>", "<active_before=5>", "<group=geburtstage>", "Otto hat <days_before_event_text> Geburtstag", "</record>"]}
  ],
  "present": 0,
  "without_date": 0,
  "unreadable": [{"name": "Kaputt", "reason": "Datum nicht lesbar: bald"}]
}' -- import-vcard "$work/zwei.vcf" --format json --lead 5 --dry-run "${common[@]}"

expect_output import 0 "$summary" -- import-vcard "$work/karten.vcf" --format 2 --lead 5 "${common[@]}"
crlf "${lines[@]}" >"$work/expected.dvx"
cmp -s "$work/ziel.dvx" "$work/expected.dvx" || fail "import: file [$(cat "$work/ziel.dvx")]"
expect_output again 0 "0 Geburtstage importiert, 3 schon vorhanden, 1 Karte ohne Datum, 1 Karte unlesbar" \
  -- import-vcard "$work/karten.vcf" "${common[@]}"
expect_contains missing 1 "Fehler beim Import" -- import-vcard "$work/fehlt.vcf" "${common[@]}"
expect_contains bad-format 2 "--format" -- import-vcard "$work/karten.vcf" --format 9 "${common[@]}"

finish "import-vcard"
