#!/usr/bin/env bash
# The .deb that CPack makes from this build: control fields, contents against the install
# manifest, lintian, and an install and removal with dpkg in a scratch root.
# usage: deb_test.sh BUILD SOURCE PATH/TO/dorvalen-cli VERSION
source "$(dirname "$0")/package_support.sh"
needs dpkg-deb dpkg-shlibdeps cpack

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log"
  fail "cpack failed"
  finish "package"
}
deb="$work/out/dorvalen_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { fail "no $deb"; finish "package"; }

# Control fields: each row is FIELD and a pattern its whole value matches (over its lines).
while IFS='|' read -r field pattern; do
  value="$(dpkg-deb --field "$deb" "$field")"
  printf '%s' "$value" | grep -qzxE -- "$pattern" || fail "$field is [$value], expected /$pattern/"
done <<EOF_FIELDS
Package|dorvalen
Version|${version//./\\.}
Architecture|$(dpkg --print-architecture)
Maintainer|Dorvalen developers <dev@dorvalen\.invalid>
Section|utils
Depends|fonts-dejavu-core, .*libc6 .*libqt6widgets6 .*
Description|reminder of birthdays, name days and appointments.+ Dorvalen keeps .+
EOF_FIELDS

# What a user needs from the package, by path.
dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./|/|' | sort >"$work/deb"
for path in /usr/bin/dorvalen /usr/bin/dorvalen-cli /usr/share/dorvalen/beispiel.dvx \
  /usr/share/dorvalen/help/index.html /usr/share/applications/dorvalen.desktop \
  /usr/share/metainfo/invalid.dorvalen.Dorvalen.metainfo.xml /usr/share/mime/packages/dorvalen.xml \
  /usr/share/icons/hicolor/scalable/apps/dorvalen.svg /usr/share/icons/hicolor/48x48/apps/dorvalen.png \
  /usr/share/icons/hicolor/256x256/apps/dorvalen.png /usr/share/man/man1/dorvalen.1.gz \
  /usr/share/man/man1/dorvalen-cli.1.gz /usr/share/bash-completion/completions/dorvalen-cli \
  /usr/share/doc/dorvalen/copyright /usr/share/doc/dorvalen/changelog.gz; do
  grep -qxF "$path" "$work/deb" || fail "$path is not in the package"
done

# Exactly what the build installs, nothing lost or added on the way.
DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >/dev/null || fail "cmake --install failed"
(cd "$work/stage" && find . ! -type d | sed 's|^\.||' | sort) >"$work/manifest"
diff "$work/manifest" "$work/deb" >"$work/diff" || fail "package and install manifest differ: $(cat "$work/diff")"

# lintian: no error; the accepted warnings are listed in the README.
if command -v lintian >/dev/null; then
  lintian --fail-on error "$deb" >"$work/lintian" 2>&1 || fail "lintian: $(cat "$work/lintian")"
  cat "$work/lintian"
else
  skip "lintian is missing"
fi

# Installed into an empty root and removed again, leaving nothing behind. dpkg must own the files
# it writes, which needs root.
if [ "$(id -u)" = 0 ]; then
  root="$work/root"
  mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
  touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
  dpkg --root="$root" --force-depends -i "$deb" >"$work/dpkg" 2>&1 || fail "dpkg -i: $(cat "$work/dpkg")"
  [ "$("$root/usr/bin/dorvalen-cli" --version)" = "dorvalen-cli $version" ] || fail "installed dorvalen-cli --version"
  [ "$("$root/usr/bin/dorvalen" --version)" = "dorvalen $version" ] || fail "installed dorvalen --version"
  dpkg --root="$root" --purge dorvalen >"$work/dpkg" 2>&1 || fail "dpkg --purge: $(cat "$work/dpkg")"
  left="$(cd "$root" && find . ! -type d ! -path './var/lib/dpkg/*')"
  [ -z "$left" ] || fail "left after removal: $left"
else
  skip "not root: the install into a scratch root needs root"
fi

finish "package"
