#!/usr/bin/env bash
# Runs dorvalen-cli publish against a Radicale CalDAV server on 127.0.0.1: the first publish
# creates the events, a second sends nothing, a changed and a deleted record replace and remove
# theirs, a foreign event stays, a wrong password changes nothing, another user's calendar is
# refused, a password file others can read is not used. The stored collection is read
# back with Python's standard library.
# usage: publish_test.sh PATH/TO/dorvalen-cli PATH/TO/resources
source "$(dirname "$0")/cli_support.sh"
source "$(dirname "$0")/../support/radicale.sh"
mkdir -p "$work/home"
echo 'geheim' >"$work/password"
echo 'falsch' >"$work/wrong"
chmod 600 "$work/password" "$work/wrong"
start_radicale "$work/server"
started=$?
server=$radicale_pid
trap 'kill "$server"; wait "$server" 2>/dev/null; rm -rf "$work"' EXIT
[ "$started" = 0 ] || exit 1
collection="$radicale_collection"
port="$radicale_port"
url="$radicale_url"
cat >"$collection/party.ics" <<'ICS'
BEGIN:VCALENDAR
VERSION:2.0
PRODID:-//Someone else//EN
BEGIN:VEVENT
UID:party@example.org
DTSTAMP:20260101T000000Z
DTSTART;VALUE=DATE:20260401
SUMMARY:Party
END:VEVENT
END:VCALENDAR
ICS
cp "$collection/party.ics" "$work/party.ics"
anna=("<record>" "<date=15.05.1986>" "Anna wird <years_after_date>" "</record>")
ben=("<record>" "<date=01.06.2019>" "Ben wird <years_after_date>" "</record>")
dentist=("<record>" "<active=once>" "<date=20.03.2026>" "Zahnarzt" "</record>")
crlf "${anna[@]}" "${ben[@]}" "${dentist[@]}" >"$work/main.dvx"
common=(--home "$work/home" --today 2026-03-10 --from 2026-03-10 --days 400 --file "$work/main.dvx"
  --url "$url" --user anna)
puts() { grep -c 'PUT request' "$radicale_log"; }
# The summaries of the stored collection, sorted, one a line.
summaries() {
  python3 - "$collection" <<'PY'
import pathlib, sys
found = []
for f in pathlib.Path(sys.argv[1]).glob("*.ics"):
    text = f.read_text(encoding="utf-8").replace("\r\n", "\n").replace("\n ", "")
    found += [l[len("SUMMARY:"):] for l in text.split("\n") if l.startswith("SUMMARY:")]
print("\n".join(sorted(found)))
PY
}

expect_output first 0 "3 neu, 0 geändert, 0 entfernt" -- publish --password-file "$work/password" "${common[@]}"
[ "$(summaries)" = $'Anna wird 40\nBen wird 7\nParty\nZahnarzt' ] || fail "first: stored [$(summaries)]"
before="$(puts)"
[ "$before" -ge 3 ] || fail "first: the server's log counts $before PUTs"
expect_output again 0 "0 neu, 0 geändert, 0 entfernt" -- publish --password-file "$work/password" "${common[@]}"
[ "$(puts)" = "$before" ] || fail "again: $((before)) PUTs before, $(puts) after"

ben=("<record>" "<date=01.06.2019>" "Ben wird <years_after_date> Jahre alt" "</record>")
crlf "${anna[@]}" "${ben[@]}" >"$work/main.dvx"
expect_output changed 0 "0 neu, 1 geändert, 1 entfernt" -- publish --password-file "$work/password" "${common[@]}"
[ "$(summaries)" = $'Anna wird 40\nBen wird 7 Jahre alt\nParty' ] || fail "changed: stored [$(summaries)]"

crlf "${ben[@]}" >"$work/main.dvx"
stored="$(ls "$collection")"
expect_output_and_stderr wrong-password 1 "" "Anmeldung abgelehnt" -- publish --password-file "$work/wrong" "${common[@]}"
[ "$(ls "$collection")" = "$stored" ] || fail "wrong password changed the collection"
grep -q 'falsch' "$radicale_log" && fail "the password is in the server's log"
expect_output_and_stderr plain-http 1 "" "Nur https://-Adressen oder http:// zu diesem Rechner" \
  -- publish --password-file "$work/password" "${common[@]}" --url "http://example.org/cal/"
expect_output_and_stderr forbidden 1 "" "Der Server verweigert den Zugriff auf diesen Kalender" \
  -- publish --password-file "$work/password" "${common[@]}" --url "http://127.0.0.1:$port/bob/cal/"
expect_output_and_stderr forbidden-english 1 "" "The server refused access to this calendar" \
  -- publish --password-file "$work/password" "${common[@]}" --url "http://127.0.0.1:$port/bob/cal/" --locale en
cp "$work/password" "$work/shared"
chmod 644 "$work/shared"
requests="$(grep -c 'request for' "$radicale_log")"
expect_output_and_stderr readable-password-file 1 "" \
  "dorvalen-cli publish: Die Passwortdatei $work/shared ist für andere lesbar (chmod 600)" \
  -- publish --password-file "$work/shared" "${common[@]}"
chmod 640 "$work/shared"
expect_output_and_stderr group-readable-password-file 1 "" \
  "dorvalen-cli publish: the password file $work/shared can be read by others (chmod 600)" \
  -- publish --password-file "$work/shared" "${common[@]}" --locale en
[ "$(grep -c 'request for' "$radicale_log")" = "$requests" ] || fail "a refused password file was used"
expect_output_and_stderr missing 1 "" "Kalender nicht gefunden" \
  -- publish --password-file "$work/password" "${common[@]}" --url "http://127.0.0.1:$port/anna/nix/"
# A server that takes the connection and never answers: the run ends with a message.
python3 -c 'import socket, sys, time
s = socket.socket(); s.bind(("127.0.0.1", 0)); s.listen()
print(s.getsockname()[1], flush=True)
conns = []
while True: conns.append(s.accept())' >"$work/silent.port" &
silent=$!
while [ ! -s "$work/silent.port" ]; do sleep 0.1; done
expect_output_and_stderr silent 1 "" "Der Kalenderserver antwortet nicht" \
  -- publish --password-file "$work/password" "${common[@]}" --url "http://127.0.0.1:$(cat "$work/silent.port")/cal/"
kill "$silent"
expect_output deleted 0 "0 neu, 0 geändert, 1 entfernt" -- publish --password-file "$work/password" "${common[@]}"
[ "$(summaries)" = $'Ben wird 7 Jahre alt\nParty' ] || fail "deleted: stored [$(summaries)]"
cmp -s "$collection/party.ics" "$work/party.ics" || fail "the foreign event changed"

finish "publish"
