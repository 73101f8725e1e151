#!/usr/bin/env bash
# Runs a command on a private session bus with a real notification server (dunst, on its own X
# server from xvfb-run) whose script rule logs every notification it receives to $NOTIFICATION_LOG
# ("summary=", "body=", "urgency=", then "--"). Its context menu ("dunstctl context") chooses the
# first entry that holds the text of the file $NOTIFICATION_MENU_PICK, as a person would pick it.
# With --no-server the bus has no notification server.
# Exits with the command's status.
set -u
with_server=1
if [ "${1:-}" = "--no-server" ]; then
  with_server=0
  shift
fi
dir="$(mktemp -d)"
source "$(dirname "$0")/private_bus.sh"
start_private_bus "$dir"
export NOTIFICATION_LOG="$dir/notifications.log"
: >"$NOTIFICATION_LOG"


server_pid=
if [ "$with_server" = 1 ]; then
  cat >"$dir/log.sh" <<'LOG'
#!/bin/sh
printf 'summary=%s\nbody=%s\nurgency=%s\n--\n' "$DUNST_SUMMARY" "$DUNST_BODY" "$DUNST_URGENCY" >>"$NOTIFICATION_LOG"
LOG
  chmod +x "$dir/log.sh"
  export NOTIFICATION_MENU_PICK="$dir/menu_pick"
  : >"$NOTIFICATION_MENU_PICK"
  cat >"$dir/menu.sh" <<'MENU'
#!/bin/sh
grep -F -m1 -- "$(cat "$NOTIFICATION_MENU_PICK")"
MENU
  chmod +x "$dir/menu.sh"
  # With markup the server announces "body-markup", so a body's "&" and "<" must come escaped.
  # Every notification is shown and logged on its own: stacked duplicates would hide a repeat.
  printf '[global]\n    markup = full\n    stack_duplicates = false\n    notification_limit = 0\n    dmenu = %s\n[log]\n    summary = "*"\n    script = %s\n' \
    "$dir/menu.sh" "$dir/log.sh" >"$dir/dunstrc"
  xvfb-run -a dunst -config "$dir/dunstrc" >"$dir/dunst.out" 2>&1 &
  server_pid=$!
  wait_for_bus_name org.freedesktop.Notifications || { echo "the notification server did not start:"; cat "$dir/dunst.out"; }
fi

"$@"
status=$?

if [ -n "$server_pid" ]; then
  # dunst itself, found through the bus; xvfb-run then ends and takes its X server down.
  dunst_pid="$(bus_name_pid org.freedesktop.Notifications)"
  [ -n "$dunst_pid" ] && kill "$dunst_pid"
  wait "$server_pid"
fi
stop_private_bus
rm -rf "$dir"
exit "$status"
