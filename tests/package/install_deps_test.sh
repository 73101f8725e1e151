#!/usr/bin/env bash
# scripts/install-deps.sh on a system that lacks packages, as a user without root: with sudo it hands
# the front end to apt-get through sudo (sudo does not pass the environment on); without sudo it
# names the packages to install and fails, instead of "sudo: command not found".
# usage: install_deps_test.sh BUILD SOURCE PATH/TO/dorvalen-cli VERSION
source "$(dirname "$0")/package_support.sh"
needs dpkg-query setpriv

# An empty package database: every package counts as missing, and nothing is installed.
mkdir -p "$work/dpkg/updates" "$work/bin" "$work/sudo-bin"
touch "$work/dpkg/status"
for tool in bash env id dpkg-query grep cat; do ln -s "$(command -v "$tool")" "$work/bin/$tool"; done
# sudo as the script meets it: what it is asked to run is kept, and nothing runs.
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >>"%s/sudo-calls"\nexit 1\n' "$work" >"$work/sudo-bin/sudo"
chmod -R a+rX "$work"
chmod +x "$work/sudo-bin/sudo"
chmod a+w "$work"

# The script runs as an ordinary user; as root the test takes one.
as_user=()
if [ "$(id -u)" = 0 ]; then
  as_user=("$(command -v setpriv)" --reuid=65534 --regid=65534 --clear-groups)
fi
run() {
  "${as_user[@]}" "$work/bin/env" -i PATH="$1" DPKG_ADMINDIR="$work/dpkg" HOME="$work" \
    "$work/bin/bash" "$source/scripts/install-deps.sh" >"$work/out" 2>&1
}

run "$work/bin" && fail "without sudo the script succeeded: $(cat "$work/out")"
grep -q "sudo: command not found" "$work/out" && fail "without sudo: $(cat "$work/out")"
for package in fonts-dejavu-core qt6-base-dev cmake; do
  grep -qF "$package" "$work/out" || fail "without sudo the message does not name $package: $(cat "$work/out")"
done

run "$work/sudo-bin:$work/bin"
[ "$(head -n 1 "$work/sudo-calls" 2>/dev/null)" = "DEBIAN_FRONTEND=noninteractive apt-get update -q" ] ||
  fail "sudo was asked to run [$(cat "$work/sudo-calls" 2>/dev/null)]"


finish "set-up"
