#!/usr/bin/env bash
# Starts the editor on a private X server and saves a screenshot of the screen.
#   scripts/screenshot.sh out.png [build-dir] [xdotool commands...]
set -euo pipefail
out=${1:-shot.png}
build=${2:-build}
shift $(( $# > 2 ? 2 : $# ))
display=:$(( 90 + RANDOM % 9 ))
Xvfb "$display" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $app $xvfb 2>/dev/null || true' EXIT
sleep 1
DISPLAY=$display QT_QPA_PLATFORM=xcb "./$build/app/cvsaveeditor" >/dev/null 2>&1 &
app=$!
sleep 2
for cmd in "$@"; do DISPLAY=$display bash -c "$cmd"; sleep 0.5; done
DISPLAY=$display import -window root -crop 800x600+0+0 "$out"
