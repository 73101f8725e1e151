#!/usr/bin/env bash
# What the lock and the unchanged-file check cost: a single `add`, `delete` and `link` on a file of
# 100,000 records and a `link` on a main file of 5,000 links, with one dorvalen-cli against another
# (e.g. one built from the commit before the lock). The two take turns on a fresh copy of the same
# file; medians of RUNS runs each.
# Figures go into docs/bench.md by hand.
#   bench/write_safety.sh CLI-BEFORE CLI-AFTER [RUNS [COMMANDS]]   (records_bench from build/
#   generates the file; COMMANDS: some of "add delete link link-5000", default all)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
before="$1"
after="$2"
runs="${3:-9}"
commands="${4:-add delete link link-5000}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"
TIMEFORMAT='%3R %3U %3S'
"$root/build/bench/records_bench" generate 100000 "$work/records.dvx"
printf '<record>\r\nVerbunden\r\n</record>\r\n' >"$work/new.dvx"
for i in $(seq 1 5000); do
  printf '<add_file=l%d.dvx>\r\n' "$i"
  printf '<record>\r\nL %d\r\n</record>\r\n' "$i" >"$work/l$i.dvx"
done >"$work/links.dvx"

# One timed run of a command on a fresh copy: "wall cpu".
one_run() {
  cp "$work/$master" "$work/file.dvx"
  rm -f "$work/file.bak" "$work/.file.bak.sum"
  { time "$@" >/dev/null 2>&1; } 2>"$work/time"
  read -r wall user sys <"$work/time"
  echo "$wall $(echo "$user + $sys" | bc)"
}

median() { sort -n | sed -n "$(((runs + 1) / 2))p"; }

for command in $commands; do
  master=records.dvx
  case "$command" in
  add) args=(add --date 24.12.1970 --lead 14 --text "Anna wird <years_after_date>") ;;
  delete) args=(delete 50000) ;;
  link) args=(link "$work/new.dvx") ;;
  link-5000) args=(link "$work/new.dvx") master=links.dvx ;;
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
