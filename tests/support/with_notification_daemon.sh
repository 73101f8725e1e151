#!/usr/bin/env bash
# Runs a command on a private session bus with a real notification server (dunst, on its own X
# server from xvfb-run) whose script rule logs every notification it receives to $NOTIFICATION_LOG
# ("summary=", "body=", "urgency=", then "--"). With --no-server the bus has no notification server.
# Exits with the command's status.
set -u
with_server=1
if [ "${1:-}" = "--no-server" ]; then
  with_server=0
  shift
fi
dir="$(mktemp -d)"
cat >"$dir/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$dir</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
dbus-daemon --config-file="$dir/bus.conf" --nofork --print-address=3 3>"$dir/address" 2>/dev/null &
bus_pid=$!
for _ in $(seq 100); do [ -s "$dir/address" ] && break; sleep 0.1; done
export DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$dir/address")"
export NOTIFICATION_LOG="$dir/notifications.log"
: >"$NOTIFICATION_LOG"

has_server() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.Notifications 2>/dev/null | grep -q "boolean true"
}

server_pid=
if [ "$with_server" = 1 ]; then
  cat >"$dir/log.sh" <<'LOG'
#!/bin/sh
printf 'summary=%s\nbody=%s\nurgency=%s\n--\n' "$DUNST_SUMMARY" "$DUNST_BODY" "$DUNST_URGENCY" >>"$NOTIFICATION_LOG"
LOG
  chmod +x "$dir/log.sh"
  # With markup the server announces "body-markup", so a body's "&" and "<" must come escaped.
  printf '[global]\n    markup = full\n[log]\n    summary = "*"\n    script = %s\n' "$dir/log.sh" >"$dir/dunstrc"
  xvfb-run -a dunst -config "$dir/dunstrc" >"$dir/dunst.out" 2>&1 &
  server_pid=$!
  for _ in $(seq 100); do has_server && break; sleep 0.1; done
  has_server || { echo "the notification server did not start:"; cat "$dir/dunst.out"; }
fi

"$@"
status=$?

if [ -n "$server_pid" ]; then
  # dunst itself, found through the bus; xvfb-run then ends and takes its X server down.
  dunst_pid="$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.GetConnectionUnixProcessID string:org.freedesktop.Notifications 2>/dev/null |
    awk '/uint32/ {print $2}')"
  [ -n "$dunst_pid" ] && kill "$dunst_pid"
  wait "$server_pid"
fi
kill "$bus_pid"
wait "$bus_pid"
rm -rf "$dir"
exit "$status"
