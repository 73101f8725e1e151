#!/usr/bin/env bash
# Both programs print the project version, the desktop program also its switches, without any
# display; an option it does not know ends it with a message.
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

# The desktop program's help names its switches and ends at once, without a window or a display.
for option in --help -h "/no_logo --help"; do
  # shellcheck disable=SC2086 # the row's arguments are meant to split
  got="$(timeout 10 "$build/src/app/dorvalen" $option 2>&1)" || fail "dorvalen $option exited $?"
  for name in /no_logo /once /file= /no_events /unload= --version; do
    printf '%s' "$got" | grep -qF -- "$name" || fail "dorvalen $option does not name $name: [$got]"
  done
done
got="$(QT_QPA_PLATFORM=offscreen timeout 10 "$build/src/app/dorvalen" --frobnicate 2>&1)"
status=$?
[ "$status" = 2 ] || fail "dorvalen --frobnicate exited $status, expected 2"
printf '%s' "$got" | grep -qF -- '"--frobnicate"' || fail "dorvalen --frobnicate says [$got]"
# Both in the desktop's language.
for row in "de_DE.UTF-8|Aufruf: dorvalen|unbekannte Option" "en_GB.UTF-8|usage: dorvalen|unknown option"; do
  IFS='|' read -r lang usage refusal <<<"$row"
  got="$(LANGUAGE='' LC_ALL='' LC_MESSAGES='' LANG="$lang" timeout 10 "$build/src/app/dorvalen" --help 2>&1)"
  printf '%s' "$got" | grep -qF -- "$usage" || fail "dorvalen --help under $lang says [$got]"
  got="$(LANGUAGE='' LC_ALL='' LC_MESSAGES='' LANG="$lang" QT_QPA_PLATFORM=offscreen timeout 10 \
    "$build/src/app/dorvalen" --frobnicate 2>&1)"
  printf '%s' "$got" | grep -qF -- "$refusal" || fail "dorvalen --frobnicate under $lang says [$got]"
done

finish "version"
