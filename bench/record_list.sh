#!/usr/bin/env bash
# Record list benchmark: generates files of 10,000 and 100,000 records and measures
# `dorvalen-cli list`, opening and sorting the list window, deleting one record (against `cp` of
# the file) and auto-deleting the expired 10 % of the records. Figures go into docs/bench.md by hand.
#   bench/record_list.sh [BUILD-FOLDER]      (default: build; needs dorvalen-cli, records_bench,
#                                             record_list_bench built there)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
runs=5

# The median of the wall times (seconds) of `runs` runs of a command.
median_seconds() {
  local times=()
  for _ in $(seq "$runs"); do
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null
    end=$(date +%s.%N)
    times+=("$(echo "$end - $start" | bc)")
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p"
}

for records in 10000 100000; do
  file="$work/list_$records.dvx"
  "$build/bench/records_bench" generate "$records" "$file"
  echo "== $records records, $(du -h "$file" | cut -f1)"
  echo "cli list (median of $runs): $(median_seconds "$build/src/cli/dorvalen-cli" list --home "$work/home" \
    --file "$file" --today 2024-06-15 --locale de) s"
  echo "cli list --sort group: $(median_seconds "$build/src/cli/dorvalen-cli" list --home "$work/home" \
    --file "$file" --today 2024-06-15 --locale de --sort group) s"
  echo "cp (median of $runs): $(median_seconds cp "$file" "$work/copy.dvx") s"
  echo "-- window"
  "$build/bench/record_list_bench" "$file"
  echo "-- core (best of five, ms)"
  "$build/bench/records_bench" ops "$file"
done
