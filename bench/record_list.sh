#!/usr/bin/env bash
# Record list benchmark: generates files of 10,000 and 100,000 records and measures
# `dorvalen-cli list`, opening and sorting the list window, deleting one record (against `cp` of
# the file) and auto-deleting the expired 10 % of the records. Figures go into docs/bench.md by hand.
# Wall time is given with processor time (user + system) beside it.
#   bench/record_list.sh [BUILD-FOLDER]      (default: build; needs dorvalen-cli, records_bench,
#                                             record_list_bench built there)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
runs=5
TIMEFORMAT='%3R %3U %3S'

# "WALL s (cpu CPU s)": the medians of the wall times and of the processor times (user + system)
# of `runs` runs of a command.
median_seconds() {
  local walls=() cpus=()
  for _ in $(seq "$runs"); do
    { time "$@" >/dev/null 2>&1; } 2>"$work/time"
    read -r wall user sys <"$work/time"
    walls+=("$wall")
    cpus+=("$(echo "$user + $sys" | bc)")
  done
  local middle=$(((runs + 1) / 2))
  echo "$(printf '%s\n' "${walls[@]}" | sort -n | sed -n "${middle}p") s" \
    "(cpu $(printf '%s\n' "${cpus[@]}" | sort -n | sed -n "${middle}p") s)"
}

for records in 10000 100000; do
  file="$work/list_$records.dvx"
  "$build/bench/records_bench" generate "$records" "$file"
  echo "== $records records, $(du -h "$file" | cut -f1)"
  echo "cli list (median of $runs): $(median_seconds "$build/src/cli/dorvalen-cli" list --home "$work/home" \
    --file "$file" --today 2024-06-15 --locale de)"
  echo "cli list --sort group: $(median_seconds "$build/src/cli/dorvalen-cli" list --home "$work/home" \
    --file "$file" --today 2024-06-15 --locale de --sort group)"
  echo "cp (median of $runs): $(median_seconds cp "$file" "$work/copy.dvx")"
  # A rewrite flushes the new file to disk before it replaces the old one; cp does not.
  echo "cp + sync of the copy: $(median_seconds sh -c 'cp "$1" "$2" && sync "$2"' sh "$file" "$work/copy.dvx")"
  echo "cp, then cli delete of the middle record: $(median_seconds sh -c 'cp "$1" "$2" && "$3" delete "$4" --home "$5" \
    --file "$2"' sh "$file" "$work/delete.dvx" "$build/src/cli/dorvalen-cli" $((records / 2)) "$work/home")"
  echo "-- window"
  "$build/bench/record_list_bench" "$file"
  echo "-- core (best of five, ms)"
  "$build/bench/records_bench" ops "$file"
done
