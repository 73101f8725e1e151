#!/usr/bin/env bash
# The metadata, the desktop entry and the mime type, checked by the validators a desktop uses, and
# the mime type as xdg-mime sees it once installed into a scratch XDG_DATA_HOME.
# usage: desktop_files_test.sh BUILD SOURCE PATH/TO/dorvalen-cli VERSION
source "$(dirname "$0")/package_support.sh"
needs appstreamcli desktop-file-validate update-mime-database xdg-mime mimetype

appstreamcli validate --no-net "$build/packaging/invalid.dorvalen.Dorvalen.metainfo.xml" >"$work/out" 2>&1 ||
  fail "appstreamcli validate: $(cat "$work/out")"
grep -qF "<release version=\"$version\"" "$build/packaging/invalid.dorvalen.Dorvalen.metainfo.xml" ||
  fail "the metadata's release is not $version"
desktop-file-validate "$source/resources/dorvalen.desktop" >"$work/out" 2>&1 || fail "desktop-file-validate: $(cat "$work/out")"
grep -q "error" "$work/out" && fail "desktop-file-validate: $(cat "$work/out")"

export XDG_DATA_HOME="$work/data"
mkdir -p "$XDG_DATA_HOME/mime/packages"
cp "$source/packaging/dorvalen-mime.xml" "$XDG_DATA_HOME/mime/packages/dorvalen.xml"
update-mime-database "$XDG_DATA_HOME/mime" || fail "update-mime-database failed"
# xdg-mime's own answer, not that of a desktop it might guess from the environment.
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
cp "$source/resources/beispiel.dvx" "$source/tests/package/fixtures/termine" \
  "$source/tests/package/fixtures/notiz.txt" "$work/"
# Each row: a file and the type it has; by name, by content without the name, and neither.
while IFS='|' read -r file type; do
  got="$(xdg-mime query filetype "$work/$file")"
  [ "$got" = "$type" ] || fail "$file: [$got], expected [$type]"
done <<'ROWS'
beispiel.dvx|application/x-dorvalen-records
termine|application/x-dorvalen-records
notiz.txt|text/plain
ROWS

# A double-click through xdg-open outside a desktop environment: the entry's Exec must hand the
# program the path alone, blanks and all. What the program does with it, the window tests show.
mkdir -p "$XDG_DATA_HOME/applications" "$work/bin" "$work/home/Meine Daten"
cp "$source/resources/dorvalen.desktop" "$XDG_DATA_HOME/applications/"
printf '#!/bin/sh\nfor a in "$@"; do printf "[%%s]\\n" "$a"; done >"%s/args.part" && mv "%s/args.part" "%s/args"\n' \
  "$work" "$work" "$work" >"$work/bin/dorvalen"
chmod +x "$work/bin/dorvalen"
cp "$source/resources/beispiel.dvx" "$work/home/Meine Daten/Meine Termine.dvx"
(
  export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" PATH="$work/bin:$PATH" DISPLAY=:dorvalen-test
  xdg-mime default dorvalen.desktop application/x-dorvalen-records
  xdg-open "$work/home/Meine Daten/Meine Termine.dvx"
) >"$work/out" 2>&1 || fail "xdg-open: $(cat "$work/out")"
for _ in $(seq 50); do [ -e "$work/args" ] && break; sleep 0.1; done
[ -e "$work/args" ] || fail "xdg-open did not start the entry's program within 5 s"
[ "$(cat "$work/args")" = "[$work/home/Meine Daten/Meine Termine.dvx]" ] ||
  fail "xdg-open ran the program with $(cat "$work/args")"

# An install into a prefix registers the type there; a staged install (DESTDIR, as for the package)
# leaves the database to the package's trigger.
cmake --install "$build" --prefix "$work/prefix" >"$work/out" 2>&1 || fail "cmake --install: $(cat "$work/out")"
[ -f "$work/prefix/share/mime/mime.cache" ] || fail "the install did not update the prefix's MIME database"
got="$(XDG_DATA_HOME="$work/none" XDG_DATA_DIRS="$work/prefix/share" xdg-mime query filetype "$work/beispiel.dvx")"
[ "$got" = application/x-dorvalen-records ] || fail "after the install beispiel.dvx is [$got]"
DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >"$work/out" 2>&1 || fail "staged install: $(cat "$work/out")"
[ -e "$work/stage/usr/share/mime/mime.cache" ] && fail "a staged install wrote a MIME database"

finish "desktop file"
