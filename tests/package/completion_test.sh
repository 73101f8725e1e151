#!/usr/bin/env bash
# The bash completion of dorvalen-cli, asked the way bash asks it on Tab.
# usage: completion_test.sh BUILD SOURCE PATH/TO/dorvalen-cli VERSION
source "$(dirname "$0")/package_support.sh"
source "$source/packaging/dorvalen-cli.bash-completion"

# Each row: the words after dorvalen-cli (the last one is being completed) and the offers, sorted;
# no offer leaves bash to complete file names.
while IFS='|' read -r words expected; do
  read -ra typed <<<"$words"
  [[ "$words" == *" " ]] && typed+=("")
  COMP_WORDS=("$cli" "${typed[@]}")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  _dorvalen_cli
  got="$(printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd' ')"
  [ "$got" = "$expected" ] || fail "[$words]: got [$got], expected [$expected]"
done <<'ROWS'
li|link links list
import|import import-vcard
list --sort date-|date-day date-month date-year
show --format |ansi json text
--locale |de en system
add --kind m|monthly
import-vcard adressen.vcf --dry|--dry-run
--vers|--version
show --days |
--file |
ROWS

finish "completion"
