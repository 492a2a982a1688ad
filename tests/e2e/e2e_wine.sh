#!/usr/bin/env bash
# The Windows editor as players get it, on a real (X) display under wine,
# driven with xdotool: the zip unpacked into a fresh wine prefix (nothing of
# the build on the program's path), a save named on the command line, a
# title typed, Ctrl+S answered No to the backup, Save As to a name outside
# the ANSI code page; the two files must be the same bytes, and the window's
# title must follow. Then a compressed save, rewritten from outside while
# open, edited and saved back compressed.
#   e2e_wine.sh ZIP BUILD_DIR HELPER TITLE
set -euo pipefail
zip=$1 build=$2 helper=$3
title=$4  # the program's title, as the build declares it
work=$(mktemp -d)
xvfb="" app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  import -window root "$build/e2e-wine-failure.png" 2>/dev/null && echo "screenshot: $build/e2e-wine-failure.png" >&2
  exit 1
}

scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)
source "$scripts/xvfb.sh"
source "$scripts/wine-env.sh"
start_xvfb || fail "the X server did not start"
xvfb=$XVFB_PID
setxkbmap us 2>/dev/null || true

# A prefix made for this run: only what the zip brings is there.
wine_environment "$work/prefix"
wineboot --init >/dev/null 2>&1 || true
wine reg add 'HKCU\Software\Wine' /v Version /d win10 /f >/dev/null 2>&1 || true
wineserver -w || true
python3 -m zipfile -e "$zip" "$WINEPREFIX/drive_c/Games/" || fail "the zip does not unpack"
editor=$(ls "$WINEPREFIX"/drive_c/Games/*/cvsaveeditor.exe) || fail "the zip holds no cvsaveeditor.exe"

# The tests' own save image, written by their helper (a Windows program
# too, run in the build's prefix).
"$scripts/wine-run.sh" "$build" "$("$scripts/qt-windows.sh")" "$helper" make "$(winepath -w "$work/game.srm")" \
  || fail "the helper did not write the save"
cp "$work/game.srm" "$work/original.srm"

source "$(dirname "$0")/x11_helpers.sh"
# Nothing here sleeps for a fixed time to let the program catch up: X keeps
# the order of the events sent to one window, and each step that opens or
# closes a window waits until it has.
keys() { xdotool key --delay 40 "$@"; }
# Polls a command up to $1 seconds.
within() {
  local tenths=$(( $1 * 10 ))
  shift
  for _ in $(seq 1 "$tenths"); do "$@" && return 0; sleep 0.1; done
  return 1
}
visible() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
shown() { xdotool getwindowname "$1" >/dev/null 2>&1 && xdotool search --onlyvisible --name '.*' 2>/dev/null | grep -qx "$1"; }
gone() { ! shown "$1"; }
no_box() { ! visible "^$title\$"; }
# Gives the main window the keyboard once no box of the editor is open.
focus_main() {
  within 15 no_box || return 1
  xdotool windowfocus --sync "$main"
}
# Quits through the close question (Yes) and waits until the editor is gone.
quit_editor() {
  focus_main || fail "a box of the editor stayed open"
  keys alt+F4
  answer_box alt+y || fail "the close question did not appear or did not close"
  within 20 sh -c "! kill -0 $app 2>/dev/null" || fail "the editor did not quit"
  app=""
}
# Clicks the title field of slot 1 (window coordinates) and types a new title.
type_title() {
  xdotool mousemove --window "$main" 133 168 click 1
  keys End BackSpace BackSpace BackSpace BackSpace BackSpace
  xdotool type --delay 60 "$1"
}
# Answers the newest box of the editor (a window titled as the program) with
# a key and waits until it has closed; the key is sent again (up to three
# times) only while that same box is still open, as when it came before the
# box took the keyboard.
answer_box() {
  local box
  box=$(wait_window "^$title\$") || return 1
  for _ in 1 2 3; do
    xdotool windowfocus "$box" 2>/dev/null || true
    keys "$1"
    within 5 gone "$box" && return 0
  done
  return 1
}

wine "$editor" "$(winepath -w "$work/game.srm")" >"$work/editor.log" 2>&1 &
app=$!
main=$(wait_window "^game.srm - $title\$" 20) || fail "the window did not open the file named on the command line"
focus_main
type_title "wine"
keys ctrl+s
answer_box alt+n || fail "the backup question did not appear or did not close"
for _ in $(seq 1 50); do cmp -s "$work/game.srm" "$work/original.srm" || break; sleep 0.1; done
cmp -s "$work/game.srm" "$work/original.srm" && fail "Save did not write the file"
[ -e "$work/game.srm.bak" ] && fail "a backup was written after No"

# Save As, to a name outside the ANSI code page.
focus_main || fail "a box of the editor stayed open"
before=$(xdotool search --onlyvisible --name '.*' 2>/dev/null | sort)
keys ctrl+shift+s
# Wine's own dialog opens with its name field focused.
dialog=""
for _ in $(seq 1 100); do
  dialog=$(comm -13 <(echo "$before") <(xdotool search --onlyvisible --name '.*' 2>/dev/null | sort) | head -n 1)
  [ -n "$dialog" ] && break
  sleep 0.1
done
[ -n "$dialog" ] || fail "the Save As dialog did not appear"
# The name reaches the dialog through the clipboard, whole: typed key by key,
# letters outside the keyboard's layout were lost under load.
# (xclip serves it until another program takes the clipboard, or the X
# server goes.)
printf '%s' "Grüße ж.srm" | xclip -selection clipboard
within 5 sh -c '[ "$(xclip -selection clipboard -o 2>/dev/null)" = "Grüße ж.srm" ]' || fail "the clipboard did not take the name"
# Wine's dialog opens with its name field focused, but shows before it takes
# keys: while it is open and the file is not there, the name is put in again
# (at most three times).
copy="$work/Grüße ж.srm"
written() { [ -f "$copy" ]; }
for _ in 1 2 3; do
  keys End $(printf 'BackSpace %.0s' $(seq 1 20)) ctrl+v Return
  within 5 written && break
  shown "$dialog" || break
done
written || fail "Save As did not write \"Grüße ж.srm\": $(ls "$work")"
cmp "$work/game.srm" "$copy" || fail "the file saved as \"Grüße ж.srm\" differs from the save"
wait_window "^Grüße ж.srm - $title\$" >/dev/null || fail "the title does not name the new file"
import -window root "$build/e2e-wine.png" 2>/dev/null || true

# Quit through the close question.
quit_editor

# A compressed save, as emulator front ends write it (made by the tests'
# independent writer); the emulator writes its memory back while the window
# is open: a notice shows, Save asks, the same title typed is saved back
# compressed.
rzip="$(dirname "$0")/../helpers/rzip.py"
python3 "$rzip" encode "$work/original.srm" "$work/emu.srm"
wine "$editor" "$(winepath -w "$work/emu.srm")" >"$work/editor2.log" 2>&1 &
app=$!
main=$(wait_window "^emu.srm \\(compressed\\) - $title\$" 20) || fail "the compressed save did not open with its form in the title"
focus_main
height=$(xdotool getwindowgeometry "$main" | sed -n 's/.*Geometry: [0-9]*x//p')
python3 "$rzip" encode "$work/game.srm" "$work/emu.srm"
grown=""
for _ in $(seq 1 50); do
  [ "$(xdotool getwindowgeometry "$main" | sed -n 's/.*Geometry: [0-9]*x//p')" -gt "$height" ] && { grown=1; break; }
  sleep 0.1
done
[ -n "$grown" ] || fail "no notice showed after another program wrote the file"
import -window root "$build/e2e-wine-notice.png" 2>/dev/null || true
type_title "wine"
keys ctrl+s
answer_box alt+y || fail "Save did not ask about the other program's version"
answer_box alt+n || fail "the backup question did not appear"
holds_the_edit() {
  python3 "$rzip" decode "$work/emu.srm" "$work/emu-decoded.srm" 2>/dev/null && cmp -s "$work/emu-decoded.srm" "$work/game.srm"
}
within 10 holds_the_edit || {
  python3 "$rzip" decode "$work/emu.srm" "$work/emu-decoded.srm" || fail "the save was not written back compressed"
  fail "the compressed save does not hold the edit alone"
}
quit_editor
echo "PASS: the Windows editor under wine"
