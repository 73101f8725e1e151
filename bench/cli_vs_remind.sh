#!/usr/bin/env bash
# Compares `dorvalen-cli show` with remind on equivalent reminder files of 10,000, 100,000 and
# 1,000,000 yearly records (900 of them due), and with `wc -l` on the same file.
# usage: bench/cli_vs_remind.sh [path/to/dorvalen-cli]   (installs remind and time when missing)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cli="${1:-$root/build/src/cli/dorvalen-cli}"
runs="${RUNS:-5}"

need=()
command -v remind >/dev/null || need+=(remind)
[ -x /usr/bin/time ] || need+=(time)
command -v python3 >/dev/null || need+=(python3)
if [ ${#need[@]} -gt 0 ]; then
  sudo_cmd=(); [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get install -y -q "${need[@]}" >/dev/null
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"
today=2026-06-15

python3 - "$work" <<'PY'
import datetime, sys
work = sys.argv[1]
today = datetime.date(2026, 6, 15)
months = "Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec".split()
for n in (10_000, 100_000, 1_000_000):
    dvx, rem = [], []
    for i in range(n):
        if i < 900:
            day = today + datetime.timedelta(days=i % 7)           # due within the lead time
        else:
            day = today + datetime.timedelta(days=30 + i % 300)    # not due
        born = day.replace(year=1940 + i % 70)
        serial = (born - datetime.date(1899, 12, 30)).days
        dvx.append(f"\r\n<record>\r\n<date={serial}>\r\n<active_before=7>\r\n<group=Geburtstage>\r\n"
                   f"Person {i} hat <days_before_event_text> Geburtstag und wird <years_after_date>.\r\n</record>")
        rem.append(f"REM {born.day} {months[born.month-1]} +7 MSG Person {i} hat %b Geburtstag "
                   f"und wird [year(trigdate())-{born.year}].%")
    open(f"{work}/r{n}.dvx", "w").write("".join(dvx) + "\r\n")
    open(f"{work}/r{n}.rem", "w").write("\n".join(rem) + "\n")
PY

# best-of-N wall seconds and the peak RSS (MB) of one run
measure() {
  local best="" rss
  for _ in $(seq "$runs"); do
    local s TIMEFORMAT=%R
    # the shell's own timer: no helper process inside the measured span
    s=$( { time "$@" >/dev/null 2>&1; } 2>&1 ) || true
    if [ -z "$best" ] || [ "$(echo "$s < $best" | bc)" = 1 ]; then best=$s; fi
  done
  rss=$(/usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1)
  printf '%.3f %.1f' "$best" "$(echo "$rss / 1024" | bc -l)"
}

printf '| records | dorvalen-cli show | peak RSS | remind | peak RSS | wc -l | dorvalen vs remind | dorvalen vs wc |\n'
printf '|---|---|---|---|---|---|---|---|\n'
for n in 10000 100000 1000000; do
  read -r dt dm <<<"$(measure "$cli" show --home "$work/home" --file "$work/r$n.dvx" --today $today --locale de)"
  read -r rt rm <<<"$(measure remind -q "$work/r$n.rem" 15 Jun 2026)"
  read -r wt _ <<<"$(measure wc -l "$work/r$n.dvx")"
  printf '| %d | %.3f s | %.1f MB | %.3f s | %.1f MB | %.3f s | %.1f× faster | %.1f× wc |\n' \
    "$n" "$dt" "$dm" "$rt" "$rm" "$wt" "$(echo "$rt / $dt" | bc -l)" "$(echo "$dt / $wt" | bc -l)"
done
due=$("$cli" show --home "$work/home" --file "$work/r100000.dvx" --today $today --format json | grep -c '"group": "Geburtstage"' || true)
rdue=$(remind -q "$work/r100000.rem" 15 Jun 2026 | grep -c '^Person' || true)
echo
echo "due entries at 100,000 records: dorvalen $due, remind $rdue"
