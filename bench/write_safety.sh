#!/usr/bin/env bash
# What the lock and the unchanged-file check cost: a single `add` and a `delete` on a file of
# 100,000 records, with one dorvalen-cli against another (e.g. one built from the commit before
# the lock). The two take turns on a fresh copy of the same file; medians of RUNS runs each.
# Figures go into docs/bench.md by hand.
#   bench/write_safety.sh CLI-BEFORE CLI-AFTER [RUNS]   (records_bench from build/ generates the file)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
before="$1"
after="$2"
runs="${3:-9}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"
TIMEFORMAT='%3R %3U %3S'
"$root/build/bench/records_bench" generate 100000 "$work/master.dvx"

# One timed run of a command on a fresh copy: "wall cpu".
one_run() {
  cp "$work/master.dvx" "$work/file.dvx"
  rm -f "$work/file.bak" "$work/.file.bak.sum"
  { time "$@" >/dev/null 2>&1; } 2>"$work/time"
  read -r wall user sys <"$work/time"
  echo "$wall $(echo "$user + $sys" | bc)"
}

median() { sort -n | sed -n "$(((runs + 1) / 2))p"; }

for command in add delete; do
  case "$command" in
  add) args=(add --date 24.12.1970 --lead 14 --text "Anna wird <years_after_date>") ;;
  delete) args=(delete 50000) ;;
  esac
  : >"$work/before" && : >"$work/after"
  for _ in $(seq "$runs"); do
    one_run "$before" "${args[@]}" --home "$work/home" --file "$work/file.dvx" >>"$work/before"
    one_run "$after" "${args[@]}" --home "$work/home" --file "$work/file.dvx" >>"$work/after"
  done
  for side in before after; do
    echo "$command $side: wall $(cut -d' ' -f1 "$work/$side" | median) s, cpu $(cut -d' ' -f2 "$work/$side" | median) s"
  done
done
