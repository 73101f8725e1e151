#!/usr/bin/env bash
# Both programs print the project version, the desktop program without any display.
# usage: version_test.sh BUILD SOURCE PATH/TO/dorvalen-cli VERSION
source "$(dirname "$0")/package_support.sh"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

# Each row: a program and the line it prints for --version.
while IFS='|' read -r program line; do
  got="$("$program" --version 2>&1)" || fail "$program --version exited $?"
  [ "$got" = "$line" ] || fail "$program --version: [$got], expected [$line]"
done <<ROWS
$cli|dorvalen-cli $version
$build/src/app/dorvalen|dorvalen $version
ROWS
"$cli" --version show >/dev/null 2>&1
[ $? = 0 ] && fail "--version after a command is taken for the program's version"

finish "version"
