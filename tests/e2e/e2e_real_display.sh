#!/usr/bin/env bash
# Drives the editor on a real (virtual) X display as a person would: opens a
# generated save through the file dialog, types a title, money and hit points,
# switches slots, saves with a backup, quits through the close question, then
# checks the saved file and the backup byte for byte.
#   e2e_real_display.sh EDITOR HELPER TITLE
set -uo pipefail
# A private session bus of its own, for the accessibility bus (AT-SPI).
if [ -z "${CVSE_E2E_OWN_BUS:-}" ]; then
  CVSE_E2E_OWN_BUS=1 exec dbus-run-session -- "$0" "$@" 2> >(grep -v -e 'fd limit' -e 'dbus-daemon\[' >&2)
fi
editor=$1
helper=$2
title=$3  # the program's title, as the build declares it
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
xvfb_pid=""
app_pid=""

cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap "exit 1" INT TERM HUP

fail() {
  echo "FAIL: $*" >&2
  [ -n "${DISPLAY:-}" ] && import -window root "$work/failure.png" 2>/dev/null && cp "$work/failure.png" "${TMPDIR:-/tmp}/e2e-failure.png" \
    && echo "screenshot: ${TMPDIR:-/tmp}/e2e-failure.png" >&2
  exit 1
}

source "$here/x11_helpers.sh"

# Clicks at a point of the main window, in its own coordinates.
click() { xdotool mousemove --window "$main" "$1" "$2" click 1; sleep 0.2; }
keys() { xdotool key --delay 30 "$@"; sleep 0.2; }
type_text() { xdotool type --delay 40 "$1"; sleep 0.2; }

# The newest message box of the editor (a window titled as the main window).
focus_box() {
  box=$(xdotool search --onlyvisible --name "^$title\$" | grep -v "^$main\$" | tail -n 1)
  xdotool windowfocus "$box"
  sleep 0.3
}

# Closes the main window and answers Yes to the close question.
quit_editor() {
  xdotool windowfocus "$main"
  sleep 0.3
  # With a file open the main window is named after it: only boxes carry the bare title.
  local boxes
  boxes=$(xdotool search --onlyvisible --name "^$title\$" | wc -l)
  keys alt+F4
  wait_count "^$title\$" "$boxes" || fail "the close question did not appear"
  focus_box
  keys alt+y
  for _ in $(seq 1 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app_pid" 2>/dev/null && fail "the editor did not quit after Yes to the close question"
  app_pid=""
}

source "$here/../../scripts/xvfb.sh"
start_xvfb || fail "the X server did not start"
xvfb_pid=$XVFB_PID

"$helper" make "$work/game.srm" || fail "could not generate the save file"
cp "$work/game.srm" "$work/original.srm"

# A German keyboard: AltGr and dead keys as many players type.
setxkbmap de 2>/dev/null || fail "setxkbmap could not set a German layout"
# Starts the accessibility bus before the editor, which then registers on it.
/usr/bin/python3 -c 'import pyatspi; pyatspi.Registry.getDesktop(0).childCount' >/dev/null 2>&1
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

QT_QPA_PLATFORM=xcb "$editor" >"$work/editor.log" 2>&1 &
app_pid=$!
main=$(wait_window "^$title\$") || fail "the main window did not appear"
xdotool windowfocus --sync "$main" 2>/dev/null || xdotool windowfocus "$main"
sleep 0.5

# Open, through the file dialog.
keys ctrl+o
dialog=$(wait_window "^Open") || fail "the open dialog did not appear"
xdotool windowfocus "$dialog"
sleep 0.3
type_text "$work/game.srm"
keys Return
wait_count "^Open" 1 || fail "the open dialog did not close"
xdotool windowfocus "$main"
sleep 0.5
[ "$(xdotool getwindowname "$main")" = "game.srm - $title" ] || fail "the title does not name the open file: $(xdotool getwindowname "$main")"

# What a screen reader reads of the window, over AT-SPI.
/usr/bin/python3 "$here/atspi_names.py" "$title" || fail "the controls' names do not reach the accessibility bus"
# The focus events a reader receives as the slot and the page change from the keyboard.
xdotool windowfocus "$main"
sleep 0.3
/usr/bin/python3 "$here/atspi_focus.py" "$title" Down Up ctrl+Tab ctrl+shift+Tab \
  || fail "a reader is told of focus it cannot trust"

# General page of slot 1: title and money (positions from the window's layout).
click 134 171
keys End BackSpace BackSpace BackSpace BackSpace BackSpace
type_text "e2e"
# AltGr (@), a dead key (é), Alt and Meta with letters: nothing reaches the title.
type_text "@é"
keys alt+k super+j
# Ctrl+A in the field is About, not select-all; Enter closes it again.
keys ctrl+a
about=$(wait_window "^About") || fail "Ctrl+A in the title field did not open About"
xdotool windowfocus "$about"
sleep 0.3
keys Return
wait_count "^About" 1 || fail "About did not close on Enter"
xdotool windowfocus "$main"
sleep 0.3
# Leaving the title stores it: the slot's tab tells a screen reader its new name.
/usr/bin/python3 "$here/atspi_name_change.py" "1 - E2E" 5 >"$work/listener.out" 2>"$work/listener.err" &
listener=$!
for _ in $(seq 1 50); do grep -q listening "$work/listener.out" 2>/dev/null && break; sleep 0.1; done
click 122 221
wait "$listener" || fail "the new title was not announced: $(cat "$work/listener.err")"
keys End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
type_text "4242"
# Vela's page: hit points.
click 147 80
click 130 153
keys End BackSpace BackSpace BackSpace
type_text "99"
# Another slot and back: the edits are stored into slot 1.
click 14 190
click 14 130

# Save, answering Yes to the backup question.
boxes=$(xdotool search --onlyvisible --name "^$title\$" | wc -l)
keys ctrl+s
wait_count "^$title\$" "$boxes" || fail "the backup question did not appear"
focus_box
keys alt+y
sleep 1
[ -f "$work/game.srm.bak" ] || fail "no backup file was written"

# Quit through the close question.
quit_editor

"$helper" check "$work/original.srm" "$work/game.srm" "$work/game.srm.bak" || fail "the saved files are not as expected"

# Once more, the file named on the command line, as the file manager starts it.
cp "$work/original.srm" "$work/from command line.srm"
touch -d "2001-01-01" "$work/from command line.srm"
QT_QPA_PLATFORM=xcb "$editor" "$work/from command line.srm" >"$work/editor2.log" 2>&1 &
app_pid=$!
main=$(wait_window "$title\$") || fail "the main window did not appear for a file on the command line"
# Docks tie the window to its launcher through this class.
xprop -id "$main" WM_CLASS | grep -q "\"$title\"" || fail "WM_CLASS does not match StartupWMClass: $(xprop -id "$main" WM_CLASS)"
xdotool windowfocus --sync "$main" 2>/dev/null || xdotool windowfocus "$main"
sleep 0.5
# Undo and redo by keys: the title's mark of unsaved changes follows.
named() { [ "$(xdotool getwindowname "$main")" = "$1 - $title" ]; }
click 122 221
keys End
type_text "1"
keys Tab
named "from command line.srm*" || fail "an edit did not mark the title: $(xdotool getwindowname "$main")"
keys ctrl+z
named "from command line.srm" || fail "Ctrl+Z did not undo the edit: $(xdotool getwindowname "$main")"
keys ctrl+y
named "from command line.srm*" || fail "Ctrl+Y did not redo the edit: $(xdotool getwindowname "$main")"
keys ctrl+z
named "from command line.srm" || fail "the second Ctrl+Z did not undo the edit: $(xdotool getwindowname "$main")"
# Save is enabled only with a file open: its question shows the file was opened.
boxes=$(xdotool search --onlyvisible --name "^$title\$" | wc -l)
keys ctrl+s
wait_count "^$title\$" "$boxes" || fail "the file named on the command line was not opened"
focus_box
keys alt+n
sleep 1
[ "$(stat -c %Y "$work/from command line.srm")" -gt "$(date -d 2002-01-01 +%s)" ] || fail "the file from the command line was not saved"
[ -f "$work/from command line.srm.bak" ] && fail "a backup was written after No"
quit_editor

# A compressed save, as emulator front ends write it, on the command line; the
# emulator writes its memory back while the window is open.
"$helper" make-compressed "$work/emu.srm" || fail "could not make the compressed save"
cp "$work/emu.srm" "$work/emu-original.srm"
QT_QPA_PLATFORM=xcb "$editor" "$work/emu.srm" >"$work/editor3.log" 2>&1 &
app_pid=$!
main=$(wait_window "^emu.srm \\(compressed\\) - $title\$") || fail "the compressed save did not open with its form in the title"
xdotool windowfocus --sync "$main" 2>/dev/null || xdotool windowfocus "$main"
sleep 0.5
height=$(xdotool getwindowgeometry "$main" | sed -n 's/.*Geometry: [0-9]*x//p')
"$helper" rewrite "$work/emu.srm" || fail "could not rewrite the save as the emulator would"
for _ in $(seq 1 50); do
  [ "$(xdotool getwindowgeometry "$main" | sed -n 's/.*Geometry: [0-9]*x//p')" -gt "$height" ] && break
  sleep 0.1
done
[ "$(xdotool getwindowgeometry "$main" | sed -n 's/.*Geometry: [0-9]*x//p')" -gt "$height" ] \
  || fail "no notice showed after another program wrote the file"
[ -n "${CVSE_E2E_SHOTS:-}" ] && import -window "$main" "$CVSE_E2E_SHOTS/notice.png"
click 122 221
keys End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
type_text "4242"
boxes=$(xdotool search --onlyvisible --name "^$title\$" | wc -l)
keys ctrl+s
wait_count "^$title\$" "$boxes" || fail "Save did not ask about the other program's version"
focus_box
keys alt+y
sleep 0.5
focus_box
keys alt+n
sleep 1
quit_editor
"$helper" check-compressed "$work/emu-original.srm" "$work/emu.srm" || fail "the compressed save is not as expected"
echo "PASS: real-display session"
