# Sourced: start_xandikos FOLDER starts Xandikos on a free port of 127.0.0.1, storing in FOLDER, with
# its default principal /user/, an empty calendar and an address book. Xandikos leaves logins to a
# proxy in front of it and takes any. It sets xandikos_pid, xandikos_port, xandikos_url (the
# calendar), xandikos_home (the principal), xandikos_addressbook and xandikos_log (one line a
# request); it fails when the server does not come up.
start_xandikos() {
  local folder="$1"
  xandikos_log="$folder/server.log"
  mkdir -p "$folder/store"
  xandikos_port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
  xandikos --defaults -d "$folder/store" -l 127.0.0.1 -p "$xandikos_port" >"$xandikos_log" 2>&1 &
  xandikos_pid=$!
  xandikos_home="http://127.0.0.1:$xandikos_port/user/"
  xandikos_url="${xandikos_home}calendars/calendar/"
  xandikos_addressbook="${xandikos_home}contacts/addressbook/"
  python3 - "$xandikos_port" <<'PY' || { echo "Xandikos did not start"; cat "$xandikos_log"; return 1; }
import socket, sys, time
for _ in range(100):
    try:
        socket.create_connection(("127.0.0.1", int(sys.argv[1])), 1).close()
        sys.exit(0)
    except OSError:
        time.sleep(0.1)
sys.exit(1)
PY
}
