#!/usr/bin/env bash
# Runs dorvalen-cli sync-contacts against a Radicale and a Xandikos CardDAV address book on
# 127.0.0.1 (Radicale also behind a proxy that hides its sync-collection, so the cards' ETags are
# compared) and against a folder of .vcf files: a card put there appears after the next sync, a
# changed BDAY changes its record, a deleted card's record goes, a second sync with nothing changed
# writes nothing and fetches no card, a hand-made birthday of the same person stays single, a
# source that is gone changes nothing, and a wrong password (Radicale) ends with exit 1.
# usage: contacts_test.sh PATH/TO/dorvalen-cli PATH/TO/resources
source "$(dirname "$0")/cli_support.sh"
source "$(dirname "$0")/../support/radicale.sh"
source "$(dirname "$0")/../support/xandikos.sh"
echo 'geheim' >"$work/password"
echo 'falsch' >"$work/wrong"
chmod 600 "$work/password" "$work/wrong"
radicale_pid="" xandikos_pid="" proxy_pid=""
trap 'for p in "$radicale_pid" "$xandikos_pid" "$proxy_pid"; do [ -z "$p" ] || { kill "$p"; wait "$p" 2>/dev/null; }; done; rm -rf "$work"' EXIT
start_radicale "$work/radicale" || exit 1
radicale_book="${radicale_url%cal/}kontakte/"
mkdir -p "$radicale_collection/../kontakte"
echo '{"tag": "VADDRESSBOOK"}' >"$radicale_collection/../kontakte/.Radicale.props"
start_xandikos "$work/xandikos" || exit 1
# Radicale as a server without sync-collection: the cards' ETags from a PROPFIND instead.
python3 "$(dirname "$0")/../support/no_sync_collection_proxy.py" "$radicale_port" "$work/proxy.log" >"$work/proxy.port" &
proxy_pid=$!
for _ in $(seq 50); do [ -s "$work/proxy.port" ] && break; sleep 0.1; done
proxy_book="http://127.0.0.1:$(cat "$work/proxy.port")/anna/etags/"
mkdir -p "$radicale_collection/../etags"
echo '{"tag": "VADDRESSBOOK"}' >"$radicale_collection/../etags/.Radicale.props"

vcard() { printf 'BEGIN:VCARD\r\nVERSION:3.0\r\nUID:%s\r\nFN:%s\r\nBDAY:%s\r\nEND:VCARD\r\n' "$1" "$2" "$3"; }
# put SOURCE NAME UID FN BDAY and delete SOURCE NAME: a plain HTTP PUT and DELETE, or a file.
put() {
  if [ "$1" = folder ]; then
    vcard "$3" "$4" "$5" >"$work/karten/$2"
  else
    vcard "$3" "$4" "$5" | curl -sf -X PUT -u anna:geheim -H 'Content-Type: text/vcard' --data-binary @- \
      "$1$2" >/dev/null || fail "PUT $1$2"
  fi
}
delete() {
  if [ "$1" = folder ]; then rm "$work/karten/$2"; else curl -sf -X DELETE -u anna:geheim "$1$2" >/dev/null || fail "DELETE $1$2"; fi
}
# The number of REPORT requests a server's log shows (Radicale's words, Xandikos's access log).
reports() { [ -z "$1" ] && echo 0 || grep -c -e 'REPORT request' -e '"REPORT ' "$1"; }
stamp() { stat -c '%i %Y %s' "$1"; }
file_has() { grep -qF -- "$3" "$2" || fail "$1: [$3] not in $2"; }

# scenario NAME SOURCE LOG SYNC-OPTIONS...
scenario() {
  local name="$1" source="$2" log="$3"
  shift 3
  local home="$work/home-$name"
  mkdir -p "$home"
  crlf "<record>" "<date=01.01.1980>" "<group=geburtstage>" "Ben Kurz hat Geburtstag" "</record>" >"$home/main.dvx"
  local common=(--home "$home" --file "$home/main.dvx" --today 2027-01-04 --lead 14 "$@")
  local book="$home/adressbuch.dvx"
  put "$source" anna.vcf anna-1 "Anna Berg" 1970-12-24
  put "$source" ben.vcf ben-1 "Ben Kurz" 1980-01-01
  expect_output "$name: first" 0 "Adressbuch: 2 neu, 0 geändert, 0 entfernt" -- sync-contacts "${common[@]}"
  file_has "$name: Anna's record" "$book" "Anna Berg"
  grep -q "Ben Kurz" "$book" && fail "$name: the hand-made birthday is doubled"
  [ "$(grep -c 'add_file=adressbuch.dvx' "$home/main.dvx")" = 1 ] || fail "$name: main file not linked once"
  local before reports_before
  before="$(stamp "$book")"
  reports_before="$(reports "$log")"
  sleep 1
  expect_output "$name: unchanged" 0 "Adressbuch: 0 neu, 0 geändert, 0 entfernt" -- sync-contacts "${common[@]}"
  [ "$(stamp "$book")" = "$before" ] || fail "$name: an unchanged address book rewrote the file"
  # One REPORT asks what changed; a fetch of cards would be a second.
  [ -z "$log" ] || [ "$(reports "$log")" = $((reports_before + 1)) ] || fail "$name: cards fetched without a change"
  [ "$(grep -c 'add_file=adressbuch.dvx' "$home/main.dvx")" = 1 ] || fail "$name: main file linked again"
  sleep 1
  put "$source" anna.vcf anna-1 "Anna Berg" 1971-01-02
  put "$source" otto.vcf otto-1 "Otto Lang" --0315
  expect_output "$name: changed" 0 "Adressbuch: 1 neu, 1 geändert, 0 entfernt" -- sync-contacts "${common[@]}"
  file_has "$name: the new birthday" "$book" "<date=$(($(date -u -d 1971-01-02 +%s) / 86400 + 25569))>"
  file_has "$name: the new card" "$book" "Otto Lang"
  delete "$source" anna.vcf
  expect_output "$name: deleted" 0 "Adressbuch: 0 neu, 0 geändert, 1 entfernt" -- sync-contacts "${common[@]}"
  grep -q "Anna Berg" "$book" && fail "$name: the deleted card's record stays"
  cp "$book" "$work/kept.dvx"
}

mkdir -p "$work/karten"
scenario folder folder "" --folder "$work/karten"
expect_output_and_note folder-gone 1 "" "Ordner nicht lesbar" -- sync-contacts --home "$work/home-folder" \
  --file "$work/home-folder/main.dvx" --folder "$work/keine"
cmp -s "$work/home-folder/adressbuch.dvx" "$work/kept.dvx" || fail "folder-gone: the file changed"

scenario radicale "$radicale_book" "$radicale_log" --url "$radicale_book" --user anna --password-file "$work/password"
radicale_home=(--home "$work/home-radicale" --file "$work/home-radicale/main.dvx")
expect_output_and_note wrong-password 1 "" "Adressbuch: Anmeldung abgelehnt" -- sync-contacts "${radicale_home[@]}" \
  --url "$radicale_book" --user anna --password-file "$work/wrong"
cmp -s "$work/home-radicale/adressbuch.dvx" "$work/kept.dvx" || fail "wrong-password: the file changed"
expect_output_and_note not-a-book 1 "" "ist kein Adressbuch" -- sync-contacts "${radicale_home[@]}" \
  --url "$radicale_url" --user anna --password-file "$work/password"
chmod 644 "$work/wrong"
expect_output_and_note open-password 1 "" "für andere lesbar" -- sync-contacts "${radicale_home[@]}" \
  --url "$radicale_book" --user anna --password-file "$work/wrong"

scenario etags "$proxy_book" "$work/proxy.log" --url "$proxy_book" --user anna --password-file "$work/password"
grep -q '"PROPFIND /anna/etags/" depth=1 207' "$work/proxy.log" || fail "etags: no listing by PROPFIND"
grep -q '"REPORT /anna/etags/" depth=0 501' "$work/proxy.log" || fail "etags: sync-collection was not tried"

scenario xandikos "$xandikos_addressbook" "$xandikos_log" --url "$xandikos_addressbook"
kill "$xandikos_pid"
wait "$xandikos_pid" 2>/dev/null
xandikos_pid=""
expect_output_and_note server-down 1 "" "Adressbuch: " -- sync-contacts --home "$work/home-xandikos" \
  --file "$work/home-xandikos/main.dvx" --url "$xandikos_addressbook"
cmp -s "$work/home-xandikos/adressbuch.dvx" "$work/kept.dvx" || fail "server-down: the file changed"
finish sync-contacts
