#!/usr/bin/env bash
# The core's folders are layers: a file includes only its own folder and the layers below it.
# Usage: core_layers_test.sh SOURCE_ROOT
set -euo pipefail
core="$1/src/core"
declare -A rank=([base]=0 [strings]=1 [astro]=2 [settings]=3 [engine]=4
                 [records]=5 [calendar]=5 [display]=6 [ics]=6 [notify]=7)
status=0
for dir in "$core"/*/; do
  layer="$(basename "$dir")"
  [ -n "${rank[$layer]:-}" ] || { echo "core/$layer has no place among the layers" >&2; status=1; continue; }
  while IFS=: read -r file used; do
    [ "$used" = "$layer" ] && continue
    if [ -z "${rank[$used]:-}" ] || [ "${rank[$used]}" -ge "${rank[$layer]}" ]; then
      echo "${file#"$1"/} includes core/$used, which is not below core/$layer" >&2
      status=1
    fi
  done < <(grep -oH '#include "core/[a-z_]*/' "$dir"* | sed 's|:#include "core/|:|; s|/$||')
done
exit "$status"
