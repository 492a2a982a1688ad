#!/usr/bin/env bash
# Starts the editor on a private X server with a generated save open and
# saves a screenshot of its window (the one in the README comes from here).
#   scripts/screenshot.sh [out.png] [build-dir] [xdotool commands...]
set -euo pipefail
out=${1:-docs/screenshot.png}
build=${2:-build}
shift $(( $# > 2 ? 2 : $# ))
work=$(mktemp -d)
source "$(dirname "$0")/xvfb.sh"
app="" XVFB_PID=""
trap 'kill $app $XVFB_PID 2>/dev/null || true; rm -rf "$work"' EXIT
start_xvfb 1024x1024x24 || { echo "the X server did not start" >&2; exit 1; }
display=$DISPLAY
"./$build/tests/e2e_helper" make "$work/game.srm"
DISPLAY=$display QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=${SCALE:-1} "./$build/app/cvsaveeditor" "$work/game.srm" >/dev/null 2>&1 &
app=$!
window=""
for _ in $(seq 1 100); do
  window=$(DISPLAY=$display xdotool search --onlyvisible --name "Crimson Vault Save Editor\$" 2>/dev/null | head -n 1) && [ -n "$window" ] && break
  sleep 0.1
done
sleep 1
for cmd in "$@"; do DISPLAY=$display bash -c "$cmd"; sleep 0.5; done
mkdir -p "$(dirname "$out")"
DISPLAY=$display import -window "$window" "$out"
echo "$out"
