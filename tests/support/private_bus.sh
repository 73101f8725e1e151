# A private session bus for tests that need a real desktop service; sourced.

# Starts a bus listening in DIR and exports its address.
start_private_bus() {
  local dir="$1"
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
}

stop_private_bus() {
  kill "$bus_pid"
  wait "$bus_pid"
}

# True when a program owns NAME on the bus.
bus_name_owned() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q "boolean true"
}

# Waits up to 10 s for NAME to be owned.
wait_for_bus_name() {
  for _ in $(seq 100); do bus_name_owned "$1" && return 0; sleep 0.1; done
  return 1
}

# The process that owns NAME: services that fork away are found through the bus.
bus_name_pid() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.GetConnectionUnixProcessID "string:$1" 2>/dev/null | awk '/uint32/ {print $2}'
}
