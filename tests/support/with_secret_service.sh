#!/usr/bin/env bash
# Runs a command on a private session bus with a real Secret Service (gnome-keyring-daemon, its
# login keyring created and unlocked with a password on stdin) in a temporary HOME and XDG folders.
# With --no-service the bus has no secret store. Exits with the command's status.
set -u
with_service=1
if [ "${1:-}" = "--no-service" ]; then
  with_service=0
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
export HOME="$dir/home" XDG_CONFIG_HOME="$dir/home/config" XDG_DATA_HOME="$dir/home/data"
export XDG_CACHE_HOME="$dir/home/cache" XDG_RUNTIME_DIR="$dir/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

has_service() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q "boolean true"
}

if [ "$with_service" = 1 ]; then
  printf 'keyring-test' | gnome-keyring-daemon --unlock --components=secrets --daemonize >"$dir/keyring.out" 2>&1
  for _ in $(seq 100); do has_service && break; sleep 0.1; done
  has_service || { echo "the secret service did not start:"; cat "$dir/keyring.out"; }
fi

"$@"
status=$?

if [ "$with_service" = 1 ]; then
  # The daemon forked away; it is found through the bus.
  keyring_pid="$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.GetConnectionUnixProcessID string:org.freedesktop.secrets 2>/dev/null |
    awk '/uint32/ {print $2}')"
  [ -n "$keyring_pid" ] && kill "$keyring_pid"
fi
kill "$bus_pid"
wait "$bus_pid"
rm -rf "$dir"
exit "$status"
