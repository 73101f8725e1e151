#!/usr/bin/env bash
# A window test whose window is never closed fails within 30 s and names the window, instead of
# hanging until QtTest's five-minute watchdog. Usage: bounded_waits_test.sh CHECK_BINARY
set -u
start=$(date +%s)
out="$(QT_QPA_PLATFORM=offscreen timeout 120 "$1" 2>&1)"
rc=$?
took=$(($(date +%s) - start))
status=0
[ "$rc" != 0 ] || { echo "the broken window test passed"; status=1; }
[ "$rc" != 124 ] || { echo "the broken window test hung"; status=1; }
[ "$took" -lt 30 ] || { echo "the broken window test took $took s"; status=1; }
grep -qF 'the window "Unclosed" (Nie geschlossen) stayed open' <<<"$out" || { echo "no message naming the window: $out"; status=1; }
[ "$status" = 0 ] && echo "failed after $took s, naming the window"
exit "$status"
