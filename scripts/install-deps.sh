#!/usr/bin/env bash
# Installs what building, running and testing Dorvalen needs on Debian 12. Safe to run again: when
# everything is there it ends without touching apt (no sudo prompt, works offline).
set -euo pipefail

# Real package names only: dpkg knows a package by its own name, never by a name another provides.
packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-translations-l10n libgl1-mesa-dev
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
  # Arial, the default font of the display and of printing, with its widths: Liberation Sans.
  fonts-liberation2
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

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
