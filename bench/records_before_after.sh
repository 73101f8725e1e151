#!/usr/bin/env bash
# Compares two builds of dorvalen-cli on the same files: `show` of 100,000 and 1,000,000 mixed
# records and `export-ics` of about 200,000 events. Best of RUNS (default 7) of the process's CPU
# time (user + system), the two programs taking turns, so that a busy machine disturbs both alike.
# usage: bench/records_before_after.sh BEFORE_CLI AFTER_CLI
set -euo pipefail
before="$1"
after="$2"
runs="${RUNS:-7}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"
today=2026-06-15

python3 - "$work" <<'PY'
import datetime, random, sys
work = sys.argv[1]

def birth_serial():
    # No 29 February: its age on 1 March is what the two builds are meant to differ in.
    while True:
        serial = 20000 + rng.randrange(25000)
        d = datetime.date(1899, 12, 30) + datetime.timedelta(days=serial)
        if (d.month, d.day) != (2, 29):
            return serial

rng = random.Random(7)
days = "sunday monday tuesday wednesday thursday friday saturday".split()

def record(i, kinds):
    k = rng.choice(kinds)
    lead = rng.randrange(15)
    if k == "birthday":
        return (f"<record>\r\n<date={birth_serial()}>\r\n<active_before={lead}>\r\n"
                f"<group=Geburtstage>\r\nPerson {i} wird am <event_dddd>, <event_d.mmmm> "
                f"<years_after_date> Jahre alt\r\n</record>\r\n")
    if k == "once":
        return (f"<record>\r\n<date={45800 + rng.randrange(800)}>\r\n<active=once>\r\n<active_before={lead}>\r\n"
                f"<group=Termine>\r\nTermin {i}: <days_before_event_text>\r\n\tRaum {rng.randrange(400)}\r\n</record>\r\n")
    if k == "periodic":
        return (f"<record>\r\n<date=01.01.2020>\r\n<active=periodic>\r\n<periodic_repeat={7 + rng.randrange(60)}>\r\n"
                f"<active_before={lead}>\r\nAlle paar Tage {i}\r\n</record>\r\n")
    if k == "monthly":
        return (f"<record>\r\n<active=monthly>\r\n<active_day={1 + rng.randrange(28)}>\r\n<active_before={lead}>\r\n"
                f"Monatlich {i}, <event_d.m.yyyy>\r\n</record>\r\n")
    if k == "weekday":
        return (f"<record>\r\n<active=monthly>\r\n<active_day={rng.choice(days)}>\r\n"
                f"<active_week={1 + rng.randrange(4)}>\r\n<active_before={lead}>\r\nTreffen {i}\r\n</record>\r\n")
    if k == "nameday":
        return (f"<record>\r\n<date={1 + rng.randrange(28):02d}.{1 + rng.randrange(12):02d}.2000>\r\n"
                f"<priority=2>\r\n<color=32768>\r\nNamenstag {i}\r\n</record>\r\n")
    return f"<record>\r\n<active=always>\r\nNotiz {i}\r\n</record>\r\n"

show_kinds = ["birthday"] * 50 + ["once"] * 15 + ["periodic"] * 5 + ["monthly"] * 5 + ["weekday"] * 5 + \
             ["nameday"] * 19 + ["always"]
for n in (100_000, 1_000_000):
    with open(f"{work}/show{n}.dvx", "w") as f:
        f.write("".join(record(i, show_kinds) for i in range(n)))
# Kinds both builds export alike: about two events a birthday over the two years of the window.
with open(f"{work}/ics.dvx", "w") as f:
    f.write("".join(record(i, ["birthday"] * 9 + ["once"]) for i in range(105_000)))
PY

cpu() {
  local s TIMEFORMAT="%U + %S"
  s=$( { time "$@" >/dev/null 2>&1; } 2>&1 | bc ) || true
  echo "$s"
}

compare() {
  local label="$1"
  shift
  local b="" a="" s
  for _ in $(seq "$runs"); do
    s=$(cpu "$before" "$@")
    if [ -z "$b" ] || [ "$(echo "$s < $b" | bc)" = 1 ]; then b=$s; fi
    s=$(cpu "$after" "$@")
    if [ -z "$a" ] || [ "$(echo "$s < $a" | bc)" = 1 ]; then a=$s; fi
  done
  printf '| %s | %.3f s | %.3f s | %+.1f %% |\n' "$label" "$b" "$a" "$(echo "($a - $b) * 100 / $b" | bc -l)"
}

common=(--home "$work/home" --today "$today" --locale de)
events=$("$after" export-ics "${common[@]}" --file "$work/ics.dvx" | grep -c '^BEGIN:VEVENT' || true)
echo "export-ics: $events events"
for n in 100000 1000000; do
  cmp <("$before" show "${common[@]}" --file "$work/show$n.dvx") <("$after" show "${common[@]}" --file "$work/show$n.dvx") ||
    echo "show $n: the two builds differ"
done
cmp <("$before" export-ics "${common[@]}" --file "$work/ics.dvx" | grep -v '^DTSTAMP:') \
  <("$after" export-ics "${common[@]}" --file "$work/ics.dvx" | grep -v '^DTSTAMP:') ||
  echo "export-ics: the two builds differ"
printf '| case | before | after | change |\n|---|---|---|---|\n'
compare "show, 100,000 records" show "${common[@]}" --file "$work/show100000.dvx"
compare "show, 1,000,000 records" show "${common[@]}" --file "$work/show1000000.dvx"
compare "export-ics, $events events" export-ics "${common[@]}" --file "$work/ics.dvx"
