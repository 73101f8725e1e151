#!/usr/bin/env bash
# Publishing against a real Radicale and a real Xandikos on 127.0.0.1: what is no calendar for
# events is refused with nothing written; two data folders publishing into one calendar keep each
# other's events; an event edited by another client is rewritten; an edited record changes its
# events in place; a control character in a text publishes, and publishes again. What the servers
# hold is read back over CalDAV (tests/support/dav_client.py). An event of the version before
# publisher identities is taken over by the publish that writes it, another one stays.
# usage: publish_servers_test.sh PATH/TO/dorvalen-cli PATH/TO/resources
source "$(dirname "$0")/cli_support.sh"
support="$(cd "$(dirname "$0")/../support" && pwd)"
fixtures="$(cd "$(dirname "$0")/fixtures" && pwd)"
source "$support/radicale.sh"
source "$support/xandikos.sh"
dav() { python3 "$support/dav_client.py" "$@"; }
echo 'geheim' >"$work/password"
chmod 600 "$work/password"
server=""
trap '[ -n "$server" ] && kill "$server" && wait "$server" 2>/dev/null; rm -rf "$work"' EXIT

# run_on NAME CALENDAR-URL LOG NO-CALENDAR-URLS...
run_on() {
  local name="$1" url="$2" log="$3"
  shift 3
  local anna="$work/$name/anna" ben="$work/$name/ben"
  mkdir -p "$anna" "$ben"
  puts() { grep -c 'PUT' "$log"; }
  publish() { "$cli" --home "$1" --today 2026-03-10 publish --from 2026-03-10 --days 400 --file "$1/main.dvx" \
    --url "${3:-$url}" --user anna --password-file "$work/password" 2>"$work/stderr"; echo "exit $?: $(cat "$work/stderr")"; }
  expect() { [ "$2" = "$3" ] || fail "$name, $1: got [$2] expected [$3]"; }
  crlf "<record>" "<date=15.05.1986>" "Anna wird <years_after_date>" "</record>" \
    "<record>" "<date=20.03.2026>" "<active=once>" "Zahnarzt" "</record>" >"$anna/main.dvx"
  crlf "<record>" "<date=01.06.2019>" "Ben wird <years_after_date>" "</record>" \
    "<record>" "<date=02.04.2026>" "<active=once>" "Elternabend" "</record>" >"$ben/main.dvx"

  local before target
  before="$(puts)"
  for target in "$@"; do
    expect "into $target" "$(publish "$anna" "" "$target")" \
      "exit 1: $target ist kein Kalender für Termine"
  done
  expect "nothing written into what is no calendar" "$(puts)" "$before"

  expect "anna" "$(publish "$anna")" "2 neu, 0 geändert, 0 entfernt
exit 0: "
  expect "ben beside anna" "$(publish "$ben")" "2 neu, 0 geändert, 0 entfernt
exit 0: "
  expect "anna keeps ben's" "$(publish "$anna")" "0 neu, 0 geändert, 0 entfernt
exit 0: "
  expect "both there" "$(dav summaries "$url")" $'Anna wird 40\nBen wird 7\nElternabend\nZahnarzt'

  local uid
  uid="$(dav uids "$url" | head -1)"
  dav replace "$url" "$uid" "SUMMARY:" "SUMMARY:Bearbeitet: " || fail "$name: no edit"
  [[ "$(dav summaries "$url")" == *Bearbeitet* ]] || fail "$name: the edit did not arrive"
  local owner="$anna"
  grep -q "$uid" <<<"$("$cli" --home "$anna" --today 2026-03-10 export-ics --from 2026-03-10 --days 400 \
    --file "$anna/main.dvx")" || owner="$ben"
  expect "edited elsewhere, rewritten" "$(publish "$owner")" "0 neu, 1 geändert, 0 entfernt
exit 0: "
  expect "the record files win" "$(dav summaries "$url")" $'Anna wird 40\nBen wird 7\nElternabend\nZahnarzt'

  crlf "<record>" "<date=15.05.1986>" "<active_before=3>" "Anna Maria wird <years_after_date>" "</record>" \
    "<record>" "<date=20.03.2026>" "<active=once>" "Zahnarzt um 9" "</record>" >"$anna/main.dvx"
  local uids_before
  uids_before="$(dav uids "$url")"
  expect "an edited record in place" "$(publish "$anna")" "0 neu, 2 geändert, 0 entfernt
exit 0: "
  expect "the same UIDs" "$(dav uids "$url")" "$uids_before"

  crlf "<record>" "<date=15.05.1986>" $'Anna\x0bwird <years_after_date>' "</record>" >"$anna/main.dvx"
  expect "a control character" "$(publish "$anna")" "0 neu, 1 geändert, 1 entfernt
exit 0: "
  expect "a control character, again" "$(publish "$anna")" "0 neu, 0 geändert, 0 entfernt
exit 0: "
  expect "and ben still" "$(publish "$ben")" "0 neu, 0 geändert, 0 entfernt
exit 0: "
  expect "what is left" "$(dav summaries "$url")" $'Annawird 40\nBen wird 7\nElternabend'

  # Events of the version before publisher identities: taken over only when this publish writes it.
  local carl="$work/$name/carl"
  mkdir -p "$carl"
  crlf "<record>" "<date=15.05.1986>" "Anna wird <years_after_date>" "</record>" >"$carl/main.dvx"
  dav put "$url" earlier.ics "$fixtures/earlier_event.ics"
  dav put "$url" other-earlier.ics "$fixtures/other_earlier_event.ics"
  expect "an earlier version's event taken over" "$(publish "$carl")" "1 neu, 0 geändert, 1 entfernt
exit 0: "
  local left
  left="$(dav uids "$url")"
  [[ "$left" == *00000000000000aa-20260515@dorvalen* ]] || fail "$name: another earlier event went"
  [[ "$left" == *7a74edbb577545dd-20260515@dorvalen* ]] && fail "$name: the earlier event stayed"
  expect "what is left at last" "$(dav summaries "$url")" \
    $'Anna wird 40\nAnna wird 40 (anderer Datenordner)\nAnnawird 40\nBen wird 7\nElternabend'
}

start_radicale "$work/radicale" || exit 1
server=$radicale_pid
mkdir -p "$work/radicale/store/collection-root/anna/book"
echo '{"tag": "VADDRESSBOOK"}' >"$work/radicale/store/collection-root/anna/book/.Radicale.props"
home="http://127.0.0.1:$radicale_port/anna/"
dav mkcalendar "${home}tasks/" VTODO || fail "radicale: no tasks calendar made"
# The user's home, an address book, a calendar for tasks only.
run_on radicale "$radicale_url" "$radicale_log" "$home" "${home}book/" "${home}tasks/"
kill "$server"; wait "$server" 2>/dev/null

start_xandikos "$work/xandikos" || exit 1
server=$xandikos_pid
# The principal, the calendar home, an address book (Xandikos makes every calendar take every
# component).
run_on xandikos "$xandikos_url" "$xandikos_log" "$xandikos_home" "${xandikos_home}calendars/" "$xandikos_addressbook"
kill "$server"; wait "$server" 2>/dev/null
server=""

finish "publish to real servers"
