#!/usr/bin/env bash
# The requests of dorvalen-cli publish, seen by a recording proxy in front of a real Radicale: a new
# event is created only where none is (If-None-Match: *), and an event is changed or removed only
# while it is still the one the listing showed (If-Match with its ETag), so a change another client
# made meanwhile is never overwritten or deleted unseen.
# usage: publish_requests_test.sh PATH/TO/dorvalen-cli PATH/TO/resources
source "$(dirname "$0")/cli_support.sh"
source "$(dirname "$0")/../support/radicale.sh"
mkdir -p "$work/home"
echo 'geheim' >"$work/password"
chmod 600 "$work/password"
start_radicale "$work/server"
started=$?
server=$radicale_pid
log="$work/requests.log"
python3 "$(dirname "$0")/../support/recording_proxy.py" "$radicale_port" "$log" >"$work/proxy.port" &
proxy=$!
trap 'kill "$server" "$proxy"; wait "$server" "$proxy" 2>/dev/null; rm -rf "$work"' EXIT
[ "$started" = 0 ] || exit 1
for _ in $(seq 50); do [ -s "$work/proxy.port" ] && break; sleep 0.1; done
url="http://127.0.0.1:$(cat "$work/proxy.port")/anna/cal/"

anna=("<record>" "<date=15.05.1986>" "Anna wird <years_after_date>" "</record>")
ben=("<record>" "<date=01.06.2019>" "Ben wird <years_after_date>" "</record>")
common=(--home "$work/home" --today 2026-03-10 --from 2026-03-10 --days 400 --file "$work/main.dvx"
  --url "$url" --user anna --password-file "$work/password")
crlf "${anna[@]}" "${ben[@]}" >"$work/main.dvx"
"$cli" publish "${common[@]}" >/dev/null 2>"$work/stderr" || fail "first publish: $(cat "$work/stderr")"
crlf "${anna[@]}" >"$work/main.dvx"
: >"$log"
"$cli" publish "${common[@]}" >/dev/null 2>"$work/stderr" || fail "second publish: $(cat "$work/stderr")"

grep -q '^DELETE ' "$log" || fail "Ben's event was not removed: $(cat "$log")"
# planted: a DELETE without If-Match passed every other test.
grep '^DELETE ' "$log" | grep -v ' if-match="[^"]*" ' && fail "a DELETE without If-Match"
grep '^PUT ' "$log" | grep -v -e ' if-match="[^"]*" ' -e ' if-none-match=\* ' && fail "a PUT without a condition"
finish "publish requests"
