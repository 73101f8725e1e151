#!/usr/bin/env bash
# The man pages: dorvalen-cli(1) names the commands that dorvalen-cli --help lists, each a real
# command, and both pages format without a warning.
# usage: man_page_test.sh BUILD SOURCE PATH/TO/dorvalen-cli VERSION
source "$(dirname "$0")/package_support.sh"
source "$source/packaging/man/cli_help.sh"
page="$build/packaging/man/dorvalen-cli.1"

cli_commands >"$work/help"
[ "$(wc -l <"$work/help")" -gt 20 ] || fail "--help lists only $(wc -l <"$work/help") commands"
sed -n '/^\.SH BEFEHLE/,/^\.SH /p' "$page" | sed -n 's/^\.SS //p' | sed 's/\\-/-/g' >"$work/man"
diff "$work/help" "$work/man" >"$work/diff" || fail "man page and --help list other commands: $(cat "$work/diff")"
while read -r name; do
  cli_help "$name" >/dev/null 2>&1 || fail "$name, listed by --help, is no command"
done <"$work/help"
grep -qF -- "\\-\\-version" "$page" || fail "the common options lack --version"
grep -qF "dorvalen $version" "$page" || fail "the page is not of version $version"

if command -v man >/dev/null; then
  for p in "$page" "$build/packaging/man/dorvalen.1"; do
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$p" >"$work/text" 2>"$work/warnings" ||
      fail "man $p failed"
    [ -s "$work/warnings" ] && fail "man $p: $(cat "$work/warnings")"
    [ -s "$work/text" ] || fail "man $p shows nothing"
  done
else
  echo "man is missing: the pages are not formatted"
fi

finish "man page"
