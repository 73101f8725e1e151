# Sourced: start_xandikos FOLDER starts Xandikos on a free port of 127.0.0.1, storing in FOLDER, with
# its default address book. It sets xandikos_pid, xandikos_url (the address book) and xandikos_log
# (the server's log, one line a request); it fails when the server does not come up. Xandikos has
# no login of its own.
start_xandikos() {
  local folder="$1"
  xandikos_log="$folder/server.log"
  mkdir -p "$folder"
  local port
  port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
  xandikos --defaults -d "$folder/store" -l 127.0.0.1 -p "$port" >"$xandikos_log" 2>&1 &
  xandikos_pid=$!
  xandikos_url="http://127.0.0.1:$port/user/contacts/addressbook/"
  python3 - "$xandikos_url" <<'PY' || { echo "Xandikos did not start"; cat "$xandikos_log"; return 1; }
import sys, time, urllib.request
for _ in range(100):
    try:
        urllib.request.urlopen(urllib.request.Request(sys.argv[1], method="PROPFIND", headers={"Depth": "0"}), timeout=1)
        sys.exit(0)
    except urllib.error.HTTPError:
        sys.exit(0)
    except OSError:
        time.sleep(0.1)
sys.exit(1)
PY
}
