#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (address and undefined-behaviour sanitizers) into
# build-fuzz/, replays every corpus of tests/fuzz/corpus, then fuzzes each target for SECONDS
# (default 20). A crash, a broken property, a hang or a memory blow-up fails the run and leaves the
# input in build-fuzz/findings/. With --merge, inputs that add coverage join the corpora.
# Usage: scripts/fuzz.sh [--merge] [SECONDS [TARGET...]]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
merge=0
if [ "${1:-}" = "--merge" ]; then
  merge=1
  shift
fi
seconds="${1:-20}"
shift || true
build="$root/build-fuzz"
fuzz="$root/tests/fuzz"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDORVALEN_FUZZ=ON -DDORVALEN_CORE_ONLY=ON -DDORVALEN_WERROR=ON >/dev/null
cmake --build "$build" --target fuzz_targets -j "$(nproc)"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for binary in "$build"/tests/fuzz/fuzz_*; do targets+=("${binary##*/fuzz_}"); done
fi
findings="$build/findings"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$findings"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
# FUZZ_SEED makes the mutations repeatable (the CI run takes it from the commit); otherwise random.
seed=()
[ -z "${FUZZ_SEED:-}" ] || seed=(-seed="$FUZZ_SEED")
limits=(-timeout=10 -malloc_limit_mb=1024 -rss_limit_mb=2048 -dict="$fuzz/dorvalen.dict")

# The targets' scratch files go to a folder of their own, which must be empty after each run.
export TMPDIR="$work/tmp"
mkdir -p "$TMPDIR"

# Runs one libFuzzer command with its output in a log; prints the log's tail when it fails.
run() {
  local log="$1"
  shift
  if ! "$@" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "FAILED: $*" >&2
    return 1
  fi
  # A target's clean-up process removes its folder just after the target ends.
  for _ in $(seq 50); do
    [ -z "$(ls -A "$TMPDIR")" ] && break
    sleep 0.1
  done
  if [ -n "$(ls -A "$TMPDIR")" ]; then
    echo "FAILED: $* left in the temporary folder: $(ls -A "$TMPDIR")" >&2
    rm -rf "${TMPDIR:?}"/*
    return 1
  fi
}

for t in "${targets[@]}"; do
  corpus="$fuzz/corpus/$t"
  [ -d "$corpus" ] || { echo "fuzz_$t has no corpus in $corpus" >&2; exit 1; }
  run "$work/$t.replay" "$build/tests/fuzz/fuzz_$t" -runs=0 "${limits[@]}" \
    -artifact_prefix="$findings/$t-" "$corpus"
  echo "replayed $t: $(ls "$corpus" | wc -l) inputs"
done

[ "$seconds" -gt 0 ] || exit 0
for t in "${targets[@]}"; do
  mkdir -p "$work/new/$t"
  run "$work/$t.log" "$build/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 "${seed[@]}" \
    "${limits[@]}" -artifact_prefix="$findings/$t-" "$work/new/$t" "$fuzz/corpus/$t"
  echo "fuzzed $t: $(grep -E '^stat::number_of_executed_units' "$work/$t.log" | awk '{print $2}') runs," \
    "$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$work/$t.log" | tail -n 1)"
  if [ "$merge" -eq 1 ]; then
    run "$work/$t.merge" "$build/tests/fuzz/fuzz_$t" -merge=1 "${limits[@]}" "$fuzz/corpus/$t" "$work/new/$t"
  fi
done
