#!/usr/bin/env bash
# Times the birthday import of 10,000 and 100,000 CSV lines and of 10,000 vCards into an empty record
# file and one quick entry into a file of 100,000 records, each a whole `dorvalen-cli` run (process
# start included).
# usage: bench/entry_bench.sh [path/to/dorvalen-cli]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cli="${1:-$root/build/src/cli/dorvalen-cli}"
runs="${RUNS:-7}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"
home="$work/home"
common=(--home "$home" --today 2026-06-15)

python3 - "$work" <<'PY'
import datetime, sys
work = sys.argv[1]
for n in (10_000, 100_000):
    with open(f"{work}/l{n}.csv", "w", newline="") as f:
        for i in range(n):
            born = datetime.date(1940 + i % 70, 1 + i % 12, 1 + i % 28)
            name = f'"Meier, Person {i}"' if i % 3 == 0 else f"Person {i}"
            f.write(f"{name}, {born.day}.{born.month}.{born.year}\r\n")
with open(f"{work}/c10000.vcf", "w", newline="") as f:
    for i in range(10_000):
        born = datetime.date(1940 + i % 70, 1 + i % 12, 1 + i % 28)
        bday = born.isoformat() if i % 4 else f"--{born.month:02}{born.day:02}"
        f.write(f"BEGIN:VCARD\r\nVERSION:3.0\r\nN:Meier;Person {i};;;\r\nFN:Person {i} Meier\r\n"
                f"TEL;TYPE=CELL:+49 170 {i:07}\r\nBDAY:{bday}\r\nEND:VCARD\r\n")
with open(f"{work}/r100000.dvx", "w", newline="") as f:
    for i in range(100_000):
        serial = 15000 + i % 20000
        f.write(f"\r\n<record>\r\n<date={serial}>\r\n<active_before=7>\r\n<group=geburtstage>\r\n"
                f"Person {i} wird <years_after_date>\r\n</record>\r\n")
PY

# Best-of-N wall seconds and best-of-N CPU seconds (user + system) of a command, after a
# preparation command before each run; the CPU time shows the work when the machine is busy.
best_of() {
  local prepare="$1" wall="" cpu="" w c
  shift
  for _ in $(seq "$runs"); do
    eval "$prepare"
    # the shell's own timer, in milliseconds: no helper process inside the measured span
    read -r w c < <({ TIMEFORMAT='%3R %3U %3S'; time "$@" >/dev/null 2>&1; } 2>&1 | awk '{print $1, $2 + $3}')
    if [ -z "$wall" ] || [ "$(echo "$w < $wall" | bc)" = 1 ]; then wall=$w; fi
    if [ -z "$cpu" ] || [ "$(echo "$c < $cpu" | bc)" = 1 ]; then cpu=$c; fi
  done
  printf '%s s | %s s' "$wall" "$cpu"
}

"$cli" formats birthday "${common[@]}" >/dev/null # seeds the data folder
printf '| operation | wall, best of %s | CPU, best of %s |\n|---|---|---|\n' "$runs" "$runs"
for n in 10000 100000; do
  t=$(best_of "rm -f '$work/t.dvx'" "$cli" import "$work/l$n.csv" --file "$work/t.dvx" "${common[@]}")
  [ "$(grep -c '^<record>' "$work/t.dvx")" = "$n" ] || { echo "import of $n lines incomplete" >&2; exit 1; }
  printf '| import of %s CSV lines into an empty file | %s |\n' "$n" "$t"
done
t=$(best_of "rm -f '$work/t.dvx'" "$cli" import-vcard "$work/c10000.vcf" --file "$work/t.dvx" "${common[@]}")
[ "$(grep -c '^<record>' "$work/t.dvx")" = 10000 ] || { echo "import of 10000 cards incomplete" >&2; exit 1; }
printf '| import of 10,000 vCards into an empty file | %s |\n' "$t"
t=$(best_of ":" "$cli" add-birthday --name Nora --date 24.12.2001 --file "$work/r100000.dvx" "${common[@]}")
printf '| one quick entry into a file of 100,000 records | %s |\n' "$t"
t=$(best_of ":" "$cli" --help)
printf '| dorvalen-cli --help (process start alone) | %s |\n' "$t"
