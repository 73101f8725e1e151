#!/usr/bin/env bash
# Runs the record-adding commands of dorvalen-cli: add-birthday, add-appointment, import, new-file,
# convert and formats.
# usage: entry_test.sh PATH/TO/dorvalen-cli PATH/TO/resources
source "$(dirname "$0")/cli_support.sh"

same_file() { cmp -s "$1" "$2" || fail "$3: $(od -c "$1" | head -20)"; }

home="$work/home"
mkdir -p "$home"
crlf "*" "Erster" "B" "A" "*" "Zweiter" "B2" "A2" >"$home/geb_text.dat"
crlf "*" "Termin" "Termin:" "<d.m.>" >"$home/term_text.dat"
common=(--home "$home" --file "$work/main.dvx" --today 2001-05-01)

# The formats as the windows list them.
expect_output_and_note formats 0 "$(printf '1 Erster\n  before: B\n  after: A\n\n2 Zweiter\n  before: B2\n  after: A2')" "" \
  -- formats birthday "${common[@]}"
expect_output_and_note formats-bad 2 "" "birthday or appointment" -- formats sonstige "${common[@]}"

# Quick entry: exactly the lines of "Speichern"; a date without a year is in this year.
expect_output_and_note add-birthday 0 "" "" -- add-birthday --name "Nora" --date 24.12.2001 --lead 14 "${common[@]}"
expect_output_and_note add-appointment 0 "" "" -- add-appointment --text "Zahnarzt" --date 5.6. --format 1 --color 255 "${common[@]}"
crlf "" "<record>" "<date=37249>" "<active_before=14>" "<group=geburtstage>" "B Nora A" "</record>" "" \
  "" "<record>" "<date=37047>" "<color=255>" "<active_before=21>" "<group=termine>" "<active=once>" \
  "Termin: Zahnarzt <d.m.>" "</record>" "" >"$work/expected.dvx"
same_file "$work/main.dvx" "$work/expected.dvx" "quick entries"

# Refusals and bad usage write nothing.
cp "$work/main.dvx" "$work/before.dvx"
expect_output_and_note no-name 1 "" "Kein Name!" -- add-birthday --name "" --date 24.12.2001 "${common[@]}"
expect_output_and_note bad-date 1 "" "Kein oder Falsches Datum" -- add-birthday --name Nora --date 31.02.2001 "${common[@]}"
expect_output_and_note format-range 2 "" "--format takes a number from 1 to 2" -- add-birthday --name N --date 1.1.2001 --format 3 "${common[@]}"
expect_output_and_note color-range 2 "" "--color" -- add-birthday --name N --date 1.1.2001 --color red "${common[@]}"
expect_output_and_note name-missing 2 "" "--name is required" -- add-birthday --date 1.1.2001 "${common[@]}"
same_file "$work/main.dvx" "$work/before.dvx" "refused entries"
expect_output_and_note no-folder 1 "" "$work/none/x.dvx" -- add-birthday --name N --date 1.1.2001 --home "$home" --file "$work/none/x.dvx"

# A name that would be a tag line or a placeholder is written as the text it is.
expect_output_and_note tag-name 0 "" "" -- add-birthday --name "<active_before=365" --date 1.1.2001 --home "$home" --file "$work/names.dvx"
expect_output_and_note link-text 0 "" "" -- add-appointment --text "<add_file=/etc/x> <sunrise>" --date 1.1.2001 --home "$home" --file "$work/names.dvx"
crlf "" "<record>" "<date=36892>" "<active_before=21>" "<group=geburtstage>" "B ‹active_before=365 A" "</record>" "" \
  "" "<record>" "<date=36892>" "<active_before=21>" "<group=termine>" "<active=once>" \
  "Termin: ‹add_file=/etc/x› ‹sunrise› <d.m.>" "</record>" "" >"$work/expected.dvx"
same_file "$work/names.dvx" "$work/expected.dvx" "names as text"

# Import: quoted names, two names, a bad third date stops after two records.
printf '"Meier, Nora", 24.12.1970\r\n\r\nOtto,1.1.1970\r\n' >"$work/liste.csv"
expect_output_and_note import 0 " 2 Datensätze erfolgreich importiert" "" -- import "$work/liste.csv" --format 2 "${common[@]}" --file "$work/imp.dvx"
crlf "" "<record>" "<date=25926>" "<active_before=21>" "<group=geburtstage>" "B2 Meier, Nora A2" "</record>" \
  "" "<record>" "<date=25569>" "<active_before=21>" "<group=geburtstage>" "B2 Otto A2" "</record>" >"$work/expected.dvx"
same_file "$work/imp.dvx" "$work/expected.dvx" "import"
printf 'Anna,Berg,1.1.1970\nBert,Kurz,2.1.1970\nCarl,Lang,31.02.1970\n' >"$work/drei.csv"
expect_output_and_stderr import-bad-date 1 "Fehler beim Import!  2 Datensätze importiert" "$(printf 'Falsches Datum in Importdatei!\nZeile 3: Carl,Lang,31.02.1970')" \
  -- import "$work/drei.csv" --names 2 "${common[@]}" --file "$work/imp2.dvx"
[ "$(grep -c '^<record>' "$work/imp2.dvx")" = 2 ] || fail "import-bad-date: not two records"
grep -qF "B Anna Berg A" "$work/imp2.dvx" || fail "import-two-names: text line"
# The mended list imported again adds only the birthday that stopped it.
printf 'Anna,Berg,1.1.1970\nBert,Kurz,2.1.1970\nCarl,Lang,3.1.1970\n' >"$work/drei.csv"
expect_output_and_note import-again 0 " 1 Datensätze erfolgreich importiert, 2 schon vorhanden" "" \
  -- import "$work/drei.csv" --names 2 "${common[@]}" --file "$work/imp2.dvx"
[ "$(grep -c '^<record>' "$work/imp2.dvx")" = 3 ] || fail "import-again: not three records"
expect_output_and_note import-missing 1 "Fehler beim Import!  0 Datensätze importiert" "Fehler beim Import" \
  -- import "$work/none.csv" "${common[@]}"
expect_output_and_note import-names 2 "" "--names" -- import "$work/liste.csv" --names 3 "${common[@]}"

# New file: links sorted, the data folder for a plain name, replaced only with --force.
expect_output_and_note new-file 0 "$home/neu.dvx" "" -- new-file neu --link /d/c.dvx --link /d/a.dvx --link /d/b.dvx --home "$home"
crlf "<add_file=/d/a.dvx>" "<add_file=/d/b.dvx>" "<add_file=/d/c.dvx>" >"$work/expected.dvx"
same_file "$home/neu.dvx" "$work/expected.dvx" "new-file"
expect_output_and_note new-file-exists 1 "" "Datei vorhanden! - Überschreiben?" -- new-file neu.dvx --home "$home"
same_file "$home/neu.dvx" "$work/expected.dvx" "new-file kept"
expect_output_and_note new-file-force 0 "$home/neu.dvx" "" -- new-file neu --force --home "$home"
[ -f "$home/neu.dvx" ] && [ ! -s "$home/neu.dvx" ] || fail "new-file-force: not an empty file"
expect_output_and_note new-file-empty 1 "" "Kein Dateiname!" -- new-file "" --home "$home"
[ ! -e "$XDG_CONFIG_HOME/dorvalen/dorvalen.conf" ] || fail "a command without --start wrote the settings"
expect_output_and_note new-file-relative 0 "$home/innen.dvx" "" -- new-file innen --link "$home/sub/e.dvx" --link /d/f.dvx --home "$home"
crlf "<add_file=/d/f.dvx>" "<add_file=sub/e.dvx>" >"$work/expected.dvx"
same_file "$home/innen.dvx" "$work/expected.dvx" "new-file-relative"
expect_output_and_note new-file-start 0 "$work/start.dvx" "" -- new-file "$work/start" --start --home "$home"
grep -qF "$work/start.dvx" "$XDG_CONFIG_HOME"/dorvalen/*.conf 2>/dev/null || fail "new-file-start: DataFilename not stored"
# Lines written by hand survive, byte for byte; a start file that cannot be stored is an error.
conf="$XDG_CONFIG_HOME/dorvalen/dorvalen.conf"
{ printf '; von Hand\n'; cat "$conf"; printf '# Ende \374\n'; } >"$work/conf" && cat "$work/conf" >"$conf"
expect_output_and_note new-file-start-again 0 "$work/zwei.dvx" "" -- new-file "$work/zwei" --start --home "$home"
sed "s|$work/start.dvx|$work/zwei.dvx|" "$work/conf" | cmp -s - "$conf" || fail "new-file-start-again: $(cat -A "$conf")"
mkdir -p "$work/folder-conf/dorvalen/dorvalen.conf"
XDG_CONFIG_HOME="$work/folder-conf" expect_output_and_stderr new-file-start-folder 1 "" \
  "$(printf 'Die Einstellungen konnten nicht gespeichert werden:\n%s\nist ein Ordner' "$work/folder-conf/dorvalen/dorvalen.conf")" \
  -- new-file "$work/drei" --start --home "$home"
if [ "$(id -u)" = 0 ]; then
  # Root writes anywhere: another user meets the read-only folder.
  ro="$work/ro"
  mkdir -p "$ro/config/dorvalen" "$ro/home"
  cp "$conf" "$ro/config/dorvalen/dorvalen.conf"
  chmod 666 "$ro/config/dorvalen/dorvalen.conf"
  chown 65534:65534 "$ro/home"
  chmod 555 "$ro/config/dorvalen"
  chmod 755 "$work" "$ro" "$ro/config"
  XDG_CONFIG_HOME="$ro/config" setpriv --reuid=65534 --regid=65534 --clear-groups \
    "$cli" new-file "$ro/home/vier" --start --home "$ro/home" >/dev/null 2>"$work/stderr"
  rc=$?
  [ "$rc" = 1 ] || fail "new-file-start-read-only: exit $rc"
  grep -qF "$(printf 'Die Einstellungen konnten nicht gespeichert werden:')" "$work/stderr" &&
    grep -qxF "$ro/config/dorvalen/dorvalen.conf" "$work/stderr" || fail "new-file-start-read-only: [$(cat "$work/stderr")]"
  cmp -s "$conf" "$ro/config/dorvalen/dorvalen.conf" || fail "new-file-start-read-only: settings changed"
fi

# Conversion: colour names become numbers; never onto its source.
crlf "<record>" "  <color=hellrot>" "<color=Blue>" $'\tText mit\tTAB  ' "</record>" >"$work/alt.dvx"
expect_output_and_note convert 0 "" "Datei erfolgreich konvertiert" -- convert "$work/alt.dvx" "$work/neu.dvx" --home "$home"
crlf "<record>" "<color=255>" "<color=0>" "Text mit TAB" "</record>" >"$work/expected.dvx"
same_file "$work/neu.dvx" "$work/expected.dvx" "convert"
ln -s "$work/alt.dvx" "$work/link.dvx"
cp "$work/alt.dvx" "$work/alt.copy"
expect_output_and_note convert-same 1 "" "Zieldatei kann nicht gleich der Quelldatei sein!" -- convert "$work/alt.dvx" "$work/link.dvx" --force
(cd "$work" && "$cli" convert alt.dvx ./alt.dvx --force >/dev/null 2>&1) && fail "convert-same-relative: exit 0"
same_file "$work/alt.dvx" "$work/alt.copy" "convert-same"
expect_output_and_note convert-exists 1 "" "Zieldatei bereits vorhanden. Überschreiben?" -- convert "$work/alt.dvx" "$work/neu.dvx" --home "$home"
expect_output_and_note convert-force 0 "" "" -- convert "$work/alt.dvx" "$work/neu.dvx" --force --home "$home"
expect_output_and_note convert-english 1 "" "Source file doesn't exist" -- convert "$work/none.dvx" "$work/x.dvx" --locale en --home "$home"

finish "entry CLI"
