# What every CLI test script shares; sourced with the path of dorvalen-cli as $1.
# A scratch folder, settings and data folder kept out of the user's, and the C locale.
set -u
cli="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" LANG=C LC_ALL=C
unset DORVALEN_HOME
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# expect_output NAME EXPECTED-EXIT EXPECTED-STDOUT -- ARGS...  (stderr stays in $work/stderr)
expect_output() {
  local name="$1" code="$2" expected="$3"; shift 4
  local out rc
  out="$("$cli" "$@" 2>"$work/stderr")"; rc=$?
  [ "$rc" = "$code" ] || fail "$name: exit $rc, expected $code ($(cat "$work/stderr"))"
  [ "$out" = "$expected" ] || fail "$name: got [$out] expected [$expected]"
}
# expect_output_and_stderr NAME EXPECTED-EXIT EXPECTED-STDOUT EXPECTED-STDERR -- ARGS...
expect_output_and_stderr() {
  expect_output "$1" "$2" "$3" "${@:5}"
  [ "$(cat "$work/stderr")" = "$4" ] || fail "$1: stderr [$(cat "$work/stderr")] expected [$4]"
}
# expect_output_and_note NAME EXPECTED-EXIT EXPECTED-STDOUT NEEDLE-IN-STDERR -- ARGS...  (no needle:
# stderr is not looked at)
expect_output_and_note() {
  expect_output "$1" "$2" "$3" "${@:5}"
  [ -z "$4" ] || grep -qF -- "$4" "$work/stderr" || fail "$1: [$4] not in stderr [$(cat "$work/stderr")]"
}
# expect_contains NAME EXPECTED-EXIT NEEDLE -- ARGS...  (stdout and stderr together)
expect_contains() {
  local name="$1" code="$2" needle="$3"; shift 4
  local out rc
  out="$("$cli" "$@" 2>&1)"; rc=$?
  [ "$rc" = "$code" ] || fail "$name: exit $rc, expected $code ($out)"
  grep -qF -- "$needle" <<<"$out" || fail "$name: [$needle] not in [$out]"
}
crlf() { printf '%s\r\n' "$@"; }
# finish WHAT: the summary line and the exit status of the script.
finish() {
  [ "$failures" = 0 ] && echo "all $1 checks passed"
  exit $((failures > 0))
}
