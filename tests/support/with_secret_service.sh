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
source "$(dirname "$0")/private_bus.sh"
start_private_bus "$dir"
export HOME="$dir/home" XDG_CONFIG_HOME="$dir/home/config" XDG_DATA_HOME="$dir/home/data"
export XDG_CACHE_HOME="$dir/home/cache" XDG_RUNTIME_DIR="$dir/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

if [ "$with_service" = 1 ]; then
  printf 'keyring-test' | gnome-keyring-daemon --unlock --components=secrets --daemonize >"$dir/keyring.out" 2>&1
  wait_for_bus_name org.freedesktop.secrets || { echo "the secret service did not start:"; cat "$dir/keyring.out"; }
fi

"$@"
status=$?

if [ "$with_service" = 1 ]; then
  # The daemon forked away; it is found through the bus.
  keyring_pid="$(bus_name_pid org.freedesktop.secrets)"
  [ -n "$keyring_pid" ] && kill "$keyring_pid"
fi
stop_private_bus
rm -rf "$dir"
exit "$status"
