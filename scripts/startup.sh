#!/usr/bin/env bash
# Start-up of the editor against a minimal Qt Widgets window (bench/
# minimal_window.cpp: one QMainWindow with a title), on a private Xvfb
# display: time from starting the process to its window being painted, and
# peak memory then. A second floor, the same window at the editor's size
# showing one line of text (bench/minimal_text_window.cpp), shows what any
# window with text pays first. The programs run alternately, in an order that
# rotates every round, ROUNDS times; the medians, minimum and maximum of each
# and the ratios of the medians are printed, and the editor's peak memory once
# the work it queued behind its first frame is done.
#   scripts/startup.sh [ROUNDS] [build-dir]
set -euo pipefail
rounds=${1:-15}
build=${2:-build}
editor=$build/app/cvsaveeditor
floor=$build/bench/minimal_window
text=$build/bench/minimal_text_window
for program in "$editor" "$floor" "$text"; do
  [ -x "$program" ] || { echo "build first: make build" >&2; exit 2; }
done

source "$(dirname "$0")/xvfb.sh"
XVFB_PID=""
trap 'kill $XVFB_PID 2>/dev/null || true' EXIT
start_xvfb || { echo "the X server did not start" >&2; exit 1; }
xvfb=$XVFB_PID
export QT_QPA_PLATFORM=xcb CVSE_STARTUP_PROBE=1

# Prints "microseconds kilobytes settled-kilobytes" for one start of program.
measure() {
  local start output painted settled
  start=$(date +%s%6N)
  output=$("$1" 2>/dev/null)
  painted=$(grep '^painted ' <<<"$output") || { echo "no paint reported by $1" >&2; exit 1; }
  settled=$(grep '^settled ' <<<"$output") || { echo "no settled memory reported by $1" >&2; exit 1; }
  set -- $painted $settled
  echo "$(( $2 - start )) $3 $5"
}

results=$(mktemp)
trap 'kill $xvfb 2>/dev/null || true; rm -f "$results"' EXIT
for program in "$floor" "$text" "$editor"; do measure "$program" >/dev/null; done  # warm the caches
programs=("$floor" "$text" "$editor")
for round in $(seq 1 "$rounds"); do
  for i in 0 1 2; do
    program=${programs[$(( (round + i) % 3 ))]}
    echo "$(basename "$program") $round $(measure "$program")" >>"$results"
  done
done

/usr/bin/python3 - "$results" "$rounds" <<'PY'
import statistics, sys
rows = [line.split() for line in open(sys.argv[1])]
def column(name, i):
    return [float(r[i]) for r in sorted(rows, key=lambda r: int(r[1])) if r[0] == name]
def line(label, values, unit, scale):
    v = [x / scale for x in values]
    return f"{label:<26} median {statistics.median(v):8.1f} {unit}   min {min(v):8.1f}   max {max(v):8.1f}"
def ratio(label, editor, floor):
    per_round = sorted(e / f for e, f in zip(editor, floor))
    return (f"{label:<26} {statistics.median(editor) / statistics.median(floor):.2f}x"
            f"   (per round: min {per_round[0]:.2f}x, max {per_round[-1]:.2f}x)")
t_floor, t_text, t_editor = (column(n, 2) for n in ("minimal_window", "minimal_text_window", "cvsaveeditor"))
m_floor, m_text, m_editor = (column(n, 3) for n in ("minimal_window", "minimal_text_window", "cvsaveeditor"))
print(f"start-up to the first painted window, {sys.argv[2]} rounds, alternated")
print(line("minimal window", t_floor, "ms", 1000))
print(line("minimal window with text", t_text, "ms", 1000))
print(line("editor", t_editor, "ms", 1000))
print(ratio("editor / minimal window", t_editor, t_floor))
print(ratio("editor / window with text", t_editor, t_text))
print("peak memory at the first painted frame")
print(line("minimal window", m_floor, "MiB", 1024))
print(line("minimal window with text", m_text, "MiB", 1024))
print(line("editor", m_editor, "MiB", 1024))
print(ratio("editor / minimal window", m_editor, m_floor))
print(ratio("editor / window with text", m_editor, m_text))
print(line("editor, pages built", column("cvsaveeditor", 4), "MiB", 1024))
PY
