#!/usr/bin/env bash
# Start-up of the editor against a minimal Qt Widgets window (bench/
# minimal_window.cpp), on a private Xvfb display: time from starting the
# process to its window being painted, and peak memory. The two programs run
# alternately (which one goes first alternates too), ROUNDS times; the
# medians, minimum and maximum of each and the ratios of the medians are
# printed.
#   scripts/startup.sh [ROUNDS] [build-dir]
set -euo pipefail
rounds=${1:-15}
build=${2:-build}
editor=$build/app/cvsaveeditor
floor=$build/app/minimal_window
[ -x "$editor" ] && [ -x "$floor" ] || { echo "build first: make build" >&2; exit 2; }

for n in $(seq 150 170); do [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break; done
export DISPLAY=:$n
Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 1 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
export QT_QPA_PLATFORM=xcb CVSE_STARTUP_PROBE=1

# Prints "microseconds kilobytes" for one start of program.
measure() {
  local start line
  start=$(date +%s%6N)
  line=$("$1" 2>/dev/null | grep '^painted ') || { echo "no paint reported by $1" >&2; exit 1; }
  set -- $line
  echo "$(( $2 - start )) $3"
}

results=$(mktemp)
trap 'kill $xvfb 2>/dev/null || true; rm -f "$results"' EXIT
measure "$floor" >/dev/null; measure "$editor" >/dev/null  # warm the caches for both
for round in $(seq 1 "$rounds"); do
  if (( round % 2 )); then order=("$floor" "$editor"); else order=("$editor" "$floor"); fi
  for program in "${order[@]}"; do
    echo "$(basename "$program") $(measure "$program")" >>"$results"
  done
done

/usr/bin/python3 - "$results" "$rounds" <<'PY'
import statistics, sys
rows = [line.split() for line in open(sys.argv[1])]
def column(name, i):
    return [float(r[i]) for r in rows if r[0] == name]
def line(label, values, unit, scale):
    v = [x / scale for x in values]
    return f"{label:<16} median {statistics.median(v):8.1f} {unit}   min {min(v):8.1f}   max {max(v):8.1f}"
t_floor, t_editor = column("minimal_window", 1), column("cvsaveeditor", 1)
m_floor, m_editor = column("minimal_window", 2), column("cvsaveeditor", 2)
print(f"start-up to the first painted window, {sys.argv[2]} alternated rounds")
print(line("minimal window", t_floor, "ms", 1000))
print(line("editor", t_editor, "ms", 1000))
ratios = sorted(e / f for e, f in zip(t_editor, t_floor))
print(f"ratio of medians {statistics.median(t_editor) / statistics.median(t_floor):.2f}x"
      f"   (per round: min {ratios[0]:.2f}x, max {ratios[-1]:.2f}x)")
print(line("memory, floor", m_floor, "MiB", 1024))
print(line("memory, editor", m_editor, "MiB", 1024))
print(f"memory ratio of medians {statistics.median(m_editor) / statistics.median(m_floor):.2f}x")
PY
