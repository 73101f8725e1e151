#!/usr/bin/env bash
# The address-book sync with 10,000 contacts: the first sync and an unchanged second one, from a
# folder of .vcf files and from a Radicale address book on 127.0.0.1 (its cards written into its
# storage folder, then listed once so that Radicale has read them). Also prints the CPU time of
# dorvalen-cli. Best of RUNS runs each; figures go into docs/bench.md by hand.
#   bench/contacts_sync.sh [CONTACTS] [RUNS]
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cli="$root/build/src/cli/dorvalen-cli"
contacts="${1:-10000}"
runs="${2:-3}"
work="$(mktemp -d)"
server=""
trap '[ -z "$server" ] || { kill "$server"; wait "$server" 2>/dev/null || true; }; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"
TIMEFORMAT='%3R s wall, %3U+%3S s CPU'
source "$root/tests/support/radicale.sh"
start_radicale "$work/radicale"
server="$radicale_pid"
book="$radicale_collection/../kontakte"
mkdir -p "$book" "$work/karten"
echo '{"tag": "VADDRESSBOOK"}' >"$book/.Radicale.props"
python3 - "$contacts" "$work/karten" "$book" <<'PY'
import sys
n, folders = int(sys.argv[1]), sys.argv[2:]
for i in range(n):
    card = ("BEGIN:VCARD\r\nVERSION:3.0\r\nUID:person-%d\r\nFN:Person %d Muster\r\nN:Muster;Person %d;;;\r\n"
            "BDAY:%04d-%02d-%02d\r\nTEL:+49 421 %07d\r\nEND:VCARD\r\n") % (i, i, i, 1940 + i % 70, i % 12 + 1, i % 28 + 1, i)
    for folder in folders:
        with open("%s/person-%d.vcf" % (folder, i), "w") as f:
            f.write(card)
PY
echo '{"tag": "VADDRESSBOOK"}' >"$book/.Radicale.props"
echo geheim >"$work/password"
chmod 600 "$work/password"

best() { sort -n | head -1; }
measure() {
  local name="$1"
  shift
  local first=() second=()
  for _ in $(seq "$runs"); do
    rm -rf "$work/home"
    mkdir -p "$work/home"
    printf '<record>\r\n<date=01.01.2000>\r\nNeujahr\r\n</record>\r\n' >"$work/home/main.dvx"
    local common=(--home "$work/home" --file "$work/home/main.dvx" "$@")
    first+=("$({ time "$cli" sync-contacts "${common[@]}" >"$work/out1" 2>"$work/err1" || cat "$work/err1" >&2; } 2>&1)")
    second+=("$({ time "$cli" sync-contacts "${common[@]}" >"$work/out2" 2>"$work/err2" || cat "$work/err2" >&2; } 2>&1)")
  done
  echo "$name: first $(printf '%s\n' "${first[@]}" | best) ($(cat "$work/out1"))"
  echo "$name: unchanged second $(printf '%s\n' "${second[@]}" | best) ($(cat "$work/out2"))"
}
measure folder --folder "$work/karten"
# Radicale reads and caches the 10,000 new files on their first listing (over 20 s); that is the
# server's own start, not the sync's.
curl -s -o /dev/null -u anna:geheim -X PROPFIND -H 'Depth: 1' "${radicale_url%cal/}kontakte/"
measure radicale --url "${radicale_url%cal/}kontakte/" --user anna --password-file "$work/password"
