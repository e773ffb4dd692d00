#!/usr/bin/env bash
# Runs every benchmark against its anchor and prints the table of ratios.
#   bench/run-all.sh [build-dir]     (default: build; needs a build with NIVARA_BENCH=ON)
# The window benchmarks run under their own virtual X screen (xvfb-run). Takes about three minutes.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
rounds="${ROUNDS:-10}"

if [ -z "${NIVARA_BENCH_SCREEN:-}" ]; then
  NIVARA_BENCH_SCREEN=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build"
fi

program="$build/mainwindow/nivara"
[ -x "$program" ] || { echo "no program $program" >&2; exit 1; }
bare="$build/bench/bare_window"
labels="$build/bench/label_window"
probe="$build/bench/libfirst_paint_probe.so"
work="$(mktemp -d)"
export XDG_CONFIG_HOME="$work/config"
# No session bus: each copy runs on its own, instead of handing over to one that runs already (the
# shown and the hidden copy below run side by side).
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

# A notification area, so that the program hides there as on a desktop.
trayer --edge top --align right --widthtype pixel --width 64 --height 24 >/dev/null 2>&1 &
sleep 1

# Preferences of a first start in Stockholm, shown (shown/) and hidden in the tray (hidden/).
mkdir -p "$work/shown" "$work/hidden"
prefs() { printf '30\r\n199\r\n2\r\n13\r\n1\r\n1\r\n0\r\n33\r\n07\r\n1\r\n%s\r\n0\r\n' "$1"; }
prefs 0 >"$work/shown/mfpref.ini"
prefs 1 >"$work/hidden/mfpref.ini"

# Milliseconds from the start of a program to its first finished paint.
first_paint() {
  local out="$work/paint"
  rm -f "$out"
  (cd "$work/shown" && NIVARA_PROBE_OUT="$out" NIVARA_PROBE_EXIT=1 LD_PRELOAD="$probe" \
    NIVARA_PROBE_START="$(date +%s%N)" timeout 30 "$@" >/dev/null 2>&1) || true
  cat "$out"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# Thread ids and the nanoseconds of CPU each has used so far.
cpu_sample() {
  for task in /proc/"$1"/task/*; do
    [ -r "$task/schedstat" ] && echo "${task##*/} $(cut -d' ' -f1 "$task/schedstat" 2>/dev/null)"
  done
}
# Kilobytes of a process's memory from smaps_rollup: "uss" its private pages (the program's own),
# "anon" the part of them it allocated (the rest are clean pages of files that only it maps, which
# the page cache keeps whether they are mapped or not), "pss" with each shared page divided among
# the processes that map it, "rss" all it maps.
memory_kb() {
  awk -v what="$2" '
    /^Rss:/ { rss = $2 } /^Pss:/ { pss = $2 } /^Private_(Clean|Dirty):/ { uss += $2 } /^Anonymous:/ { anon = $2 }
    END { print (what == "uss") ? uss : (what == "anon") ? anon : (what == "pss") ? pss : rss }' /proc/"$1"/smaps_rollup
}
mb() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }

echo "== day" >&2
day_line="$("$build/bench/day_bench")"
echo "$day_line" >&2
day_ratio="$(sed -n 's/^day: ratio \([0-9.]*\).*/\1/p' <<<"$day_line")"
next_day_ratio="$(sed -n 's/^next day: ratio \([0-9.]*\).*/\1/p' <<<"$day_line")"

echo "== events of a day" >&2
events_lines="$("$build/bench/events_bench")"
echo "$events_lines" >&2
events_ratio() { sed -n "s/^events of the next day at $1: ratio \([0-9.]*\).*/\1/p" <<<"$events_lines"; }

echo "== clicks" >&2
click_lines="$("$build/bench/click_bench" 2>/dev/null)"
echo "$click_lines" >&2

echo "== start to first paint, $rounds rounds in turns" >&2
# Each line: milliseconds to the first paint, and of CPU on the main thread until then.
: >"$work/program.ms"
: >"$work/bare.ms"
: >"$work/labels.ms"
for ((i = 0; i < rounds; ++i)); do
  first_paint "$program" >>"$work/program.ms"
  first_paint "$bare" >>"$work/bare.ms"
  first_paint "$labels" >>"$work/labels.ms"
done
column() { awk -v c="$1" '{ print $c }' "$2" | median; }
start_program="$(column 1 "$work/program.ms")"
start_bare="$(column 1 "$work/bare.ms")"
start_labels="$(column 1 "$work/labels.ms")"
cpu_start_program="$(column 2 "$work/program.ms")"
cpu_start_bare="$(column 2 "$work/bare.ms")"
cpu_start_labels="$(column 2 "$work/labels.ms")"
echo "program $start_program ms ($cpu_start_program ms CPU), bare window $start_bare ms ($cpu_start_bare)," \
  "label window $start_labels ms ($cpu_start_labels) (medians)" >&2

echo "== memory after 10 s, idle CPU over the next 60 s" >&2
(cd "$work/shown" && exec "$program" >/dev/null 2>&1) &
program_shown=$!
(cd "$work/hidden" && exec "$program" >/dev/null 2>&1) &
program_hidden=$!
"$bare" >/dev/null 2>&1 &
bare_shown=$!
"$bare" --hidden >/dev/null 2>&1 &
bare_hidden=$!
"$labels" >/dev/null 2>&1 &
labels_shown=$!
sleep 10
for what in uss anon pss rss; do
  declare "${what}_program=$(memory_kb $program_shown $what)"
  declare "${what}_bare=$(memory_kb $bare_shown $what)"
  declare "${what}_labels=$(memory_kb $labels_shown $what)"
done
kill $labels_shown 2>/dev/null || true
for pid in $program_shown $program_hidden $bare_shown $bare_hidden; do cpu_sample "$pid" >"$work/cpu.$pid"; done
sleep 60
# Per thread, so that a thread ending in between takes nothing away; a new one counts whole.
percent() {
  cpu_sample "$1" | awk -v before="$work/cpu.$1" '
    BEGIN { while ((getline line < before) > 0) { split(line, f, " "); start[f[1]] = f[2] } }
    { used += $2 - (($1 in start) ? start[$1] : 0) }
    END { printf "%.3f", used / 60e9 * 100 }'
}
cpu_program_shown="$(percent $program_shown)"
cpu_program_hidden="$(percent $program_hidden)"
cpu_bare_shown="$(percent $bare_shown)"
cpu_bare_hidden="$(percent $bare_hidden)"
kill $program_shown $program_hidden $bare_shown $bare_hidden 2>/dev/null || true

click_summary() { sed -n "s/^click $1: median \([0-9.]*\) ms, worst \([0-9.]*\) ms/median \1 ms, worst \2 ms/p" <<<"$click_lines"; }
spread() { awk -v c="$1" '{ print $c }' "$2" | sort -g | awk '{ v[NR] = $1 } END { printf "%s-%s", v[1], v[NR] }'; }
echo
echo "| what | measured | hold line |"
echo "|---|---|---|"
echo "| one calendar day against libnova | ${day_ratio}x | <= 0.2x |"
echo "| one calendar day after the day before it (trend cache warm) | ${next_day_ratio}x | <= 0.2x |"
echo "| events of the day after the one shown against the search they replaced, Stockholm and 82.5° N | $(events_ratio Stockholm)x, $(events_ratio '82.5 N 62.3 W')x faster | >= 1.5x |"
for kind in day month year map zone; do
  echo "| click: $kind | $(click_summary $kind) | median <= 4 ms, worst <= 8 ms |"
done
echo "| start to first paint against the bare window (medians of $rounds) | $(ratio "$start_program" "$start_bare")x ($start_program / $start_bare ms; range $(spread 1 "$work/program.ms") / $(spread 1 "$work/bare.ms")) | <= 2.0x |"
echo "| main thread's CPU to the first paint against the bare window's | $(ratio "$cpu_start_program" "$cpu_start_bare")x ($cpu_start_program / $cpu_start_bare ms; range $(spread 2 "$work/program.ms") / $(spread 2 "$work/bare.ms")) | |"
echo "| for comparison, label_window: start, its CPU | $(ratio "$start_labels" "$start_bare")x, $(ratio "$cpu_start_labels" "$cpu_start_bare")x ($start_labels ms, $cpu_start_labels ms CPU) | |"
echo "| memory after 10 s, USS (private pages) | $(mb $uss_program) MB (bare window $(mb $uss_bare) MB, label_window $(mb $uss_labels) MB) | <= 8.0 MB (10 % above 7.3 MB) |"
echo "| of it allocated by the program (anonymous) | $(mb $anon_program) MB (bare window $(mb $anon_bare) MB, label_window $(mb $anon_labels) MB) | <= 7.9 MB (10 % above 7.2 MB) |"
echo "| memory after 10 s, PSS | $(mb $pss_program) MB (bare window $(mb $pss_bare) MB, label_window $(mb $pss_labels) MB) | |"
echo "| for comparison, resident (RSS) | $(mb $rss_program) MB (bare window $(mb $rss_bare) MB, label_window $(mb $rss_labels) MB) | |"
echo "| idle CPU over 60 s, shown | ${cpu_program_shown} % (bare window ${cpu_bare_shown} %) | <= the bare window's |"
echo "| idle CPU over 60 s, hidden in the tray | ${cpu_program_hidden} % (bare window ${cpu_bare_hidden} %) | <= 0.02 % |"
