#!/usr/bin/env bash
# Installs what building, running and testing Dorvalen needs on Debian 12. Safe to run again: when
# everything is there it ends without touching apt (no sudo prompt, works offline).
set -euo pipefail

# Real package names only: dpkg knows a package by its own name, never by a name another provides.
packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-translations-l10n libgl1-mesa-dev
  # The interface translations: lupdate and lrelease, and their CMake functions.
  qt6-l10n-tools qt6-tools-dev
  libgtest-dev
  libcanberra-dev
  # libical reads back the exported calendars; Radicale and Xandikos are the CalDAV servers of the publish tests,
  # whose stored collection python3 reads back.
  libical-dev radicale xandikos python3
  clang libclang-rt-14-dev
  xvfb xauth
  # The notification tests: a private session bus and a real notification server on it.
  dbus-daemon dbus-bin dunst
  # The calendar password in the desktop's secret store; the store's test runs a real one on a private bus.
  libsecret-1-dev gnome-keyring
  # The cost test counts instructions with callgrind.
  valgrind
  # The address-book sync tests put and delete contacts on the CardDAV servers with plain HTTP requests.
  curl
  # Arial, the default font of the display and of printing, with its widths: Liberation Sans; and
  # DejaVu Sans for the menus and dialogs, which fontconfig would otherwise give a monospaced font.
  fonts-liberation2 fonts-dejavu-core
  # The package and its checks: the icon sizes, dpkg-shlibdeps, lintian, the metadata, desktop-entry and mime-type
  # validators, and the man page and completion tried the way a user would.
  librsvg2-bin dpkg-dev lintian appstream desktop-file-utils shared-mime-info xdg-utils libfile-mimeinfo-perl man-db bash-completion
)

installed="$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true)"
missing=()
for p in "${packages[@]}"; do
  grep -qx "$p install ok installed" <<<"$installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

# sudo does not pass the environment on: the front end goes with the command.
if [ "$(id -u)" -eq 0 ]; then
  as_root=(env DEBIAN_FRONTEND=noninteractive)
elif [ -n "$(command -v sudo)" ]; then
  as_root=(sudo DEBIAN_FRONTEND=noninteractive)
else
  echo "These Debian packages are missing: ${missing[*]}" >&2
  echo "Without sudo, ask someone with root to install them:" >&2
  echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
  exit 1
fi
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
