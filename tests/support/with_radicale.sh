#!/usr/bin/env bash
# Runs a command with a Radicale CalDAV server on 127.0.0.1 (radicale.sh): $CALDAV_URL is the
# collection of the user anna, password "geheim", $CALDAV_COLLECTION the folder the server keeps it
# in. Exits with the command's status.
set -u
source "$(dirname "$0")/radicale.sh"
dir="$(mktemp -d)"
if start_radicale "$dir"; then
  CALDAV_URL="$radicale_url" CALDAV_COLLECTION="$radicale_collection" "$@"
  status=$?
else
  status=1
fi
kill "$radicale_pid"
wait "$radicale_pid" 2>/dev/null
rm -rf "$dir"
exit "$status"
