#!/usr/bin/env bash
# Publishing against a server of our own on 127.0.0.1 (tests/support/hostile_dav.py) that lists
# the publisher's events at addresses outside the collection, sends a listing that does not parse
# and one of 300 MiB: no request leaves the collection, the foreign addresses are counted, nothing
# is removed after a broken or too large listing, and the memory stays bounded.
# usage: publish_hostile_test.sh PATH/TO/dorvalen-cli PATH/TO/resources
source "$(dirname "$0")/cli_support.sh"
support="$(cd "$(dirname "$0")/../support" && pwd)"
mkdir -p "$work/home"
publisher=0123456789abcdef0123
echo "$publisher" >"$work/home/kalender-kennung"
python3 "$support/hostile_dav.py" "$work/ports" "$work/requests" "$publisher" &
server=$!
trap 'kill "$server"; wait "$server" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/ports" ] && break; sleep 0.1; done
read -r port other <"$work/ports"
crlf "<record>" "<date=15.05.1986>" "Anna wird <years_after_date>" "</record>" >"$work/main.dvx"
common=(--home "$work/home" --today 2026-03-10 --from 2026-03-10 --days 400 --file "$work/main.dvx" --user anna)

expect_output foreign 0 "1 neu, 0 geändert, 1 entfernt, 9 fremde Adressen übergangen" \
  -- publish "${common[@]}" --url "http://127.0.0.1:$port/cal/"
expect_output foreign-english 0 "1 new, 0 changed, 1 removed, 9 foreign addresses skipped" \
  -- publish "${common[@]}" --url "http://127.0.0.1:$port/cal/" --locale en
grep -v "^$port [A-Z]* /cal/" "$work/requests" && fail "requests outside the collection"
grep -q "^$port DELETE /cal/inside.ics$" "$work/requests" || fail "the event inside was not removed"
grep -q "^$port PUT /cal/[0-9a-f]*-20260515.ics$" "$work/requests" || fail "the event was not written"

: >"$work/requests"
expect_output_and_stderr broken 1 "" "Die Liste des Kalenders ist nicht lesbar" \
  -- publish "${common[@]}" --url "http://127.0.0.1:$port/broken/"
grep -E "DELETE|PUT" "$work/requests" && fail "broken: written after a listing that does not parse"

# The most memory the program took, in KiB, while the server sent 300 MiB.
peak="$(python3 - "$cli" "${common[@]}" publish --url "http://127.0.0.1:$port/huge/" 2>"$work/stderr" <<'PY'
import resource, subprocess, sys
run = subprocess.run(sys.argv[1:], stderr=subprocess.PIPE, text=True)
sys.stderr.write(run.stderr)
print(run.returncode, resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)
PY
)"
[ "${peak% *}" = 1 ] || fail "huge: exit ${peak% *}"
[ "$(cat "$work/stderr")" = "Die Antwort des Servers ist zu groß" ] || fail "huge: stderr [$(cat "$work/stderr")]"
[ "${peak#* }" -lt 120000 ] || fail "huge: the program took ${peak#* } KiB"
grep -E "DELETE|PUT" "$work/requests" && fail "huge: written after a listing too large"

finish "hostile server"
