#!/usr/bin/env bash
# Builds the Debian package dorvalen_VERSION_ARCH.deb from this clone in build-package/ (or $1):
# installs what is missing, builds the two programs and the desktop files (no tests), runs cpack
# and prints the package's path.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${1:-$root/build-package}"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$dir" --target dorvalen dorvalen-cli dorvalen_desktop_files
(cd "$dir" && cpack >/dev/null)
ls "$dir"/dorvalen_*.deb
