#!/usr/bin/env bash
# Installs what is missing, builds the two programs (not the tests and benchmarks), and starts
# Dorvalen with the given switches.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$root/build"
"$root/scripts/install-deps.sh"
# Configured once; afterwards ninja runs cmake again by itself when a CMake file changed.
[ -f "$dir/build.ninja" ] || cmake -S "$root" -B "$dir" -G Ninja >/dev/null
cmake --build "$dir" --target dorvalen dorvalen-cli
exec "$dir/src/app/dorvalen" "$@"
