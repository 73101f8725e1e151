# What every package test script shares; sourced with BUILD SOURCE CLI VERSION as $1..$4.
set -u
build="$1" source="$2" cli="$3" version="$4"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
skipped=""

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# needs TOOL...: skips the whole script, saying why, when a tool is missing.
needs() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is missing"; exit 77; }
  done
}
# skip WHY: a part of the script that could not run; the script then ends as skipped (77) when
# nothing failed, so that a partial run is never reported as passed.
skip() {
  echo "SKIPPED: $*"
  skipped="$skipped${skipped:+; }$*"
}
# finish WHAT: the summary line and the exit status of the script.
finish() {
  [ "$failures" = 0 ] || exit 1
  if [ -n "$skipped" ]; then
    echo "the other $1 checks passed; skipped: $skipped"
    exit 77
  fi
  echo "all $1 checks passed"
  exit 0
}
