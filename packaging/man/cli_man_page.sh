#!/usr/bin/env bash
# Writes dorvalen-cli(1): the template with each command's --help text and the common options
# of the overview put in for its two marked comment lines.
# usage: cli_man_page.sh PATH/TO/dorvalen-cli TEMPLATE OUTPUT
set -euo pipefail
cli="$1"
source "$(dirname "$0")/cli_help.sh"

# Roff takes a backslash as escape and a leading dot or quote as a request; "\-" is a real minus.
roff() { sed 's/\\/\\e/g; s/-/\\-/g; s/^[.'"'"']/\\\&&/'; }

commands() {
  local name
  for name in $(cli_commands); do
    printf '.SS %s\n.nf\n' "$name"
    cli_help "$name" | roff
    printf '.fi\n'
  done
}

options() {
  printf '.nf\n'
  cli_help | sed -n '/^gemeinsame Optionen:/,$p' | sed '1d' | roff
  printf '.fi\n'
}

while IFS= read -r line; do
  case "$line" in
    '.\" commands: dorvalen-cli --help') commands ;;
    '.\" options: dorvalen-cli --help') options ;;
    *) printf '%s\n' "$line" ;;
  esac
done <"$2" >"$3.tmp"
mv "$3.tmp" "$3"
