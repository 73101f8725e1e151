#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: all tests with warnings as errors, then
# the core tests again under the address and undefined-behaviour sanitizers, then the fuzz
# corpora and a short fuzzing run of every reader of outside input.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"

"$root/scripts/build.sh" "$root/build" -DDORVALEN_WERROR=ON
QT_QPA_PLATFORM=offscreen ctest --test-dir "$root/build" --output-on-failure -j "$(nproc)"

"$root/scripts/build.sh" "$root/build-sanitize" -DDORVALEN_WERROR=ON -DDORVALEN_SANITIZE=ON \
  -DDORVALEN_CORE_ONLY=ON -DCMAKE_BUILD_TYPE=Debug
ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$(nproc)"

# The seed comes from the commit, so that a run of the same commit fuzzes the same inputs.
FUZZ_SEED="$((16#$(git -C "$root" rev-parse --short=7 HEAD 2>/dev/null || echo 1)))" "$root/scripts/fuzz.sh" 20
