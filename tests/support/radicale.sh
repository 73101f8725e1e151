# Sourced: start_radicale FOLDER starts Radicale on a free port of 127.0.0.1, storing in FOLDER, with
# the user anna (password "geheim") and her empty calendar collection "cal". It sets radicale_pid,
# radicale_port, radicale_url (the collection), radicale_collection (its folder) and radicale_log
# (the server's log, one line a request); it fails when the server does not come up.
start_radicale() {
  local folder="$1"
  radicale_collection="$folder/store/collection-root/anna/cal"
  radicale_log="$folder/server.log"
  mkdir -p "$radicale_collection"
  echo '{"tag": "VCALENDAR"}' >"$radicale_collection/.Radicale.props"
  echo 'anna:geheim' >"$folder/users"
  radicale_port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
  cat >"$folder/radicale.conf" <<CONF
[server]
hosts = 127.0.0.1:$radicale_port
[auth]
type = htpasswd
htpasswd_filename = $folder/users
htpasswd_encryption = plain
[rights]
type = owner_only
[storage]
filesystem_folder = $folder/store
[logging]
level = info
CONF
  radicale --config "$folder/radicale.conf" >"$radicale_log" 2>&1 &
  radicale_pid=$!
  radicale_url="http://127.0.0.1:$radicale_port/anna/cal/"
  python3 - "$radicale_port" <<'PY' || { echo "Radicale did not start"; cat "$radicale_log"; return 1; }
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
