#!/usr/bin/env bash
# dorvalen-cli notify: the dry run's forms, and sending to the real notification server that
# tests/support/with_notification_daemon.sh runs this script with: what reached it, no repeat on the
# same day, a new one the next day, and exit 1 without a server.
source "$(dirname "$0")/cli_support.sh"
with_daemon="$(dirname "$0")/../support/with_notification_daemon.sh"

# The shipped example data on Anna Lindner's birthday.
"$cli" notify --dry-run --home "$work/example" --today 2027-01-03 --locale de >"$work/out" 2>&1 ||
  fail "example dry run: exit $? ($(cat "$work/out"))"
[ "$(head -n1 "$work/out")" = "Dorvalen – heute" ] || fail "example dry run title: $(cat "$work/out")"
grep -q "^Geburtstage:$" "$work/out" || fail "example dry run: no group heading in $(cat "$work/out")"
grep -q "Anna Lindner" "$work/out" || fail "example dry run: no Anna in $(cat "$work/out")"

home="$work/home"
mkdir -p "$home"
crlf "<record>" "<date=02.05.1983>" "<active_before=14>" "<group=Geburtstage>" "Anna wird heute 40" "</record>" \
  "<record>" "<date=03.05.1980>" "<active_before=14>" "Bernd & Co. morgen" "</record>" >"$home/main.dvx"
common=(--home "$home" --file "$home/main.dvx" --locale de)

expect_output dry-text 0 "$(printf 'Dorvalen – heute\nBernd & Co. morgen\nGeburtstage:\nAnna wird heute 40')" \
  -- notify --dry-run "${common[@]}" --today 2023-05-02
expect_output dry-json 0 "$(printf '{\n  "title": "Dorvalen – heute",\n  "body": "Bernd & Co. morgen\\nGeburtstage:\\nAnna wird heute 40",\n  "urgency": "normal",\n  "sound_file": "",\n  "entries": 2\n}')" \
  -- notify --dry-run --format json "${common[@]}" --today 2023-05-02
expect_output dry-json-nothing 0 "null" -- notify --dry-run --format json "${common[@]}" --today 2023-06-01
expect_output dry-nothing 0 "" -- notify --dry-run "${common[@]}" --today 2023-06-01
expect_contains bad-format 2 "--format takes text or json" -- notify --format ansi "${common[@]}"
[ -e "$home/benachrichtigt.txt" ] && fail "a dry run wrote the log"

# No server on the bus, and no bus at all.
"$with_daemon" --no-server "$cli" notify "${common[@]}" --today 2023-05-02 >/dev/null 2>"$work/stderr"
[ $? = 1 ] || fail "no server: exit not 1 ($(cat "$work/stderr"))"
grep -q "no desktop notification service" "$work/stderr" || fail "no server: message $(cat "$work/stderr")"
DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" DISPLAY= "$cli" notify "${common[@]}" --today 2023-05-02 \
  >/dev/null 2>&1
[ $? = 1 ] || fail "no bus: exit not 1"
[ -e "$home/benachrichtigt.txt" ] && fail "an unsent notification was logged"

# The notifications the server received, once it has logged as many as expected.
received() {
  for _ in $(seq 50); do
    [ "$(grep -c '^--$' "$NOTIFICATION_LOG")" -ge "$1" ] && break
    sleep 0.1
  done
  cat "$NOTIFICATION_LOG"
}
"$cli" notify "${common[@]}" --today 2023-05-02 || fail "first send: exit $?"
[ "$(received 1)" = "$(printf 'summary=Dorvalen – heute\nbody=Bernd &amp; Co. morgen\nGeburtstage:\nAnna wird heute 40\nurgency=NORMAL\n--')" ] ||
  fail "first send received: $(cat "$NOTIFICATION_LOG")"
# Nothing new: nothing sent, so the next one the server logs is the next day's.
"$cli" notify "${common[@]}" --today 2023-05-02 || fail "second send: exit $?"
"$cli" notify "${common[@]}" --today 2023-05-03 || fail "next day: exit $?"
[ "$(received 2 | tail -n 4)" = "$(printf 'summary=Dorvalen – heute\nbody=Bernd &amp; Co. morgen\nurgency=NORMAL\n--')" ] ||
  fail "next day received: $(cat "$NOTIFICATION_LOG")"
[ "$(grep -c '^--$' "$NOTIFICATION_LOG")" = 2 ] || fail "more than two sent: $(cat "$NOTIFICATION_LOG")"

# A state that cannot be written is an error, not a success: here a link planted at its name.
mv "$home/benachrichtigt.txt" "$work/state"
ln -s "$work/state" "$home/benachrichtigt.txt"
cp "$work/state" "$work/state.before"
"$cli" notify "${common[@]}" --today 2024-05-02 >/dev/null 2>"$work/stderr"
[ $? = 1 ] || fail "state behind a link: exit not 1 ($(cat "$work/stderr"))"
grep -qF "$home/benachrichtigt.txt" "$work/stderr" || fail "state behind a link: message $(cat "$work/stderr")"
cmp -s "$work/state" "$work/state.before" || fail "the link's target was written"

# Stages: a birthday on 20 March with stages 14, 7, 1 and 0, the notify command run every day from
# 1 to 22 March, reaches the server on exactly those days with that day's text.
stages="$work/stages"
mkdir -p "$stages"
crlf "<record>" "<date=20.03.1987>" "<group=Geburtstage>" "Anna hat <days_before_event_text> Geburtstag" "</record>" \
  >"$stages/main.dvx"
staged=(--home "$stages" --file "$stages/main.dvx" --locale de --set "ReminderStages=Geburtstage:14,7,1,0")
expect_contains bad-stages 2 "ReminderStages" -- notify --dry-run "${common[@]}" --set "ReminderStages=geburtstage=14"
before="$(grep -c '^--$' "$NOTIFICATION_LOG")"
told=""
for day in $(seq -w 1 22); do
  "$cli" notify "${staged[@]}" --today "2027-03-$day" || fail "stages on $day: exit $?"
  # Twice a day: each stage once.
  "$cli" notify "${staged[@]}" --today "2027-03-$day" || fail "stages again on $day: exit $?"
  now="$(grep -c '^--$' "$NOTIFICATION_LOG")"
  [ "$now" -gt "$before" ] && told="$told $day"
  before="$now"
done
[ "$told" = " 06 13 19 20" ] || fail "stages told on:$told ($(cat "$NOTIFICATION_LOG"))"
for text in "in 14 Tagen" "in 7 Tagen" "morgen" "heute"; do
  grep -q "^Anna hat $text Geburtstag$" "$NOTIFICATION_LOG" || fail "stage text $text: $(cat "$NOTIFICATION_LOG")"
done

# The catch-up: after a run on 1 March and none until the 6th, the Stammtisch of the 3rd, once, as a
# dry run in both languages and then sent.
catch="$work/catch"
mkdir -p "$catch"
crlf "<record>" "<date=03.03.2027>" "<active=once>" "<active_before=0>" "Stammtisch" "</record>" >"$catch/main.dvx"
caught=(--home "$catch" --file "$catch/main.dvx")
"$cli" notify "${caught[@]}" --locale de --today 2027-03-01 || fail "catch-up first run: exit $?"
grep -q "^01.03.2027 " "$catch/benachrichtigt.txt" || fail "the run day is not recorded: $(cat "$catch/benachrichtigt.txt")"
expect_output catch-up-de 0 "$(printf 'Seit dem 02.03. verpasst: 1 Ereignis\nam Mittwoch: Stammtisch')" \
  -- notify --dry-run "${caught[@]}" --locale de --today 2027-03-06
expect_output catch-up-en 0 "$(printf 'Missed since Mar 2: 1 event\non Wednesday: Stammtisch')" \
  -- notify --dry-run "${caught[@]}" --locale en --today 2027-03-06
before="$(grep -c '^--$' "$NOTIFICATION_LOG")"
"$cli" notify "${caught[@]}" --locale de --today 2027-03-06 || fail "catch-up send: exit $?"
[ "$(received $((before + 1)) | tail -n 4)" = "$(printf 'summary=Seit dem 02.03. verpasst: 1 Ereignis\nbody=am Mittwoch: Stammtisch\nurgency=LOW\n--')" ] ||
  fail "catch-up received: $(cat "$NOTIFICATION_LOG")"
# Told once: the next day has nothing to catch up.
expect_output catch-up-told 0 "" -- notify --dry-run "${caught[@]}" --locale de --today 2027-03-07

finish notify
