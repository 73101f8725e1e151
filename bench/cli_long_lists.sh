#!/usr/bin/env bash
# Times `dorvalen-cli show` where lists grow long: 1,000,000 yearly records with 900 and with
# 72,000 of them due (every due record is shown), and one record holding 10,000 and 20,000 wrong
# dates (one message and one marker each). Best of RUNS (default 5) of the process's CPU time
# (user + system, by the shell's timer), which a busy machine disturbs less than the wall time.
# usage: bench/cli_long_lists.sh [path/to/dorvalen-cli]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cli="${1:-$root/build/src/cli/dorvalen-cli}"
runs="${RUNS:-5}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"
today=2026-06-15

python3 - "$work" <<'PY'
import datetime, sys
work = sys.argv[1]
today = datetime.date(2026, 6, 15)
for due in (900, 72_000):
    out = []
    for i in range(1_000_000):
        # due ones spread over the lead time of 7 days, the rest a month and more away
        is_due = i * due // 1_000_000 != (i + 1) * due // 1_000_000
        day = today + datetime.timedelta(days=i % 7 if is_due else 30 + i % 300)
        born = day.replace(year=1940 + i % 70)
        serial = (born - datetime.date(1899, 12, 30)).days
        out.append(f"\r\n<record>\r\n<date={serial}>\r\n<active_before=7>\r\n<group=Geburtstage>\r\n"
                   f"Person {i} hat <days_before_event_text> Geburtstag und wird <years_after_date>.\r\n</record>")
    open(f"{work}/due{due}.dvx", "w").write("".join(out) + "\r\n")
for n in (10_000, 20_000):
    open(f"{work}/wrong{n}.dvx", "w").write("<record>\r\n" + "<date=xx>\r\n" * n + "Text\r\n</record>\r\n")
PY

best_of() {
  local best="" s TIMEFORMAT="%U + %S"
  for _ in $(seq "$runs"); do
    s=$( { time "$@" >/dev/null 2>&1; } 2>&1 | bc ) || true
    if [ -z "$best" ] || [ "$(echo "$s < $best" | bc)" = 1 ]; then best=$s; fi
  done
  echo "$best"
}

show() { "$cli" show --home "$work/home" --today $today --locale de --file "$@"; }
for due in 900 72000; do
  shown=$(show "$work/due$due.dvx" | grep -c '^Person' || true)
  echo "1,000,000 records, $due due: $(best_of show "$work/due$due.dvx") s, $shown entries shown"
done
for n in 10000 20000; do
  messages=$(show "$work/wrong$n.dvx" 2>&1 >/dev/null | grep -c '^Falsches Datum' || true)
  echo "one record with $n wrong dates: $(best_of show "$work/wrong$n.dvx") s, $messages messages"
done
