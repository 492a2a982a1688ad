#!/usr/bin/env bash
# Listens to Orca, the screen reader, while the editor is driven by keys
# only: on a private desktop (its own session bus, X server, window manager
# and accessibility bus), Orca logs every sentence it speaks, and each step
# checks what was said after its keys. Speech goes nowhere: speech-dispatcher
# writes to ALSA's file plugin, into /dev/null. Exits 77 (skipped) where Orca
# cannot be started; in CI (CI=true), where every program it needs is
# installed, that fails instead.
#   orca_listens.sh EDITOR HELPER TITLE
set -uo pipefail
source "$(dirname "$0")/skip.sh"
if [ -z "${CVSE_ORCA_OWN_BUS:-}" ]; then
  command -v dbus-run-session >/dev/null || skip "dbus-run-session is missing"
  CVSE_ORCA_OWN_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
editor=$1
helper=$2
title=$3  # the program's title, as the build declares it
here=$(cd "$(dirname "$0")" && pwd)
for tool in orca openbox speech-dispatcher Xvfb xdotool; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  # Orca started speech-dispatcher on a socket in this run's folder.
  pkill -f "speech-dispatcher.*$work" 2>/dev/null
  wait 2>/dev/null
  [ -n "${CVSE_ORCA_KEEP:-}" ] && cp -r "$work" /tmp/orca-kept; rm -rf "$work"
}
trap cleanup EXIT
trap "exit 1" INT TERM HUP

log=$work/orca.log
# What Orca said since line $1 of its log, one sentence a line.
spoken_since() { tail -n +"$1" "$log" 2>/dev/null | sed -n "s/.*SPEECH OUTPUT: '\(.*\)' *{.*/\1/p"; }
transcript=$work/transcript.txt
fail() {
  echo "FAIL: $*" >&2
  echo "--- what Orca said in this run:" >&2
  cat "$transcript" >&2
  exit 1
}

# A private home: Orca's settings, speech-dispatcher's and ALSA's.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_RUNTIME_DIR" "$work/orca-settings"
chmod 700 "$XDG_RUNTIME_DIR"
if [ -f /etc/speech-dispatcher/speechd.conf ]; then
  cp /etc/speech-dispatcher/speechd.conf "$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
fi
# Without a sound card speech-dispatcher blocks Orca after its first sentence
# unless its audio goes somewhere that never waits.
echo 'AudioOutputMethod "alsa"' >>"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
cat >"$HOME/.asoundrc" <<'EOF'
pcm.!default { type file; slave.pcm "null"; file "/dev/null"; format "raw" }
EOF

source "$here/../../scripts/xvfb.sh"
start_xvfb || fail "the X server did not start"
pids+=("$XVFB_PID")
openbox >/dev/null 2>&1 &
pids+=($!)
# Windows are given the focus once the window manager runs.
for _ in $(seq 1 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break; sleep 0.1; done
setxkbmap us 2>/dev/null
dbus-update-activation-environment DISPLAY HOME XDG_CONFIG_HOME XDG_RUNTIME_DIR 2>/dev/null
# Starts the accessibility bus, which Orca and the editor then share.
/usr/bin/python3 -c 'import pyatspi; pyatspi.Registry.getDesktop(0).childCount' >/dev/null 2>&1

# Orca writes its log through a buffer; each line is wanted as it is said.
cat >"$work/orca-settings/orca-customizations.py" <<'PY'
import orca.debug
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
PY
orca --debug --debug-file="$log" -u "$work/orca-settings" >"$work/orca.out" 2>&1 &
pids+=($!)
for _ in $(seq 1 150); do grep -q "SPEECH OUTPUT" "$log" 2>/dev/null && break; sleep 0.1; done
grep -q "SPEECH OUTPUT" "$log" 2>/dev/null || skip "Orca did not start: $(tail -n 3 "$work/orca.out")"

"$helper" make "$work/game.srm" || fail "could not generate the save file"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
mark=$(($(wc -l <"$log") + 1))
QT_QPA_PLATFORM=xcb "$editor" "$work/game.srm" >"$work/editor.log" 2>&1 &
pids+=($!)
source "$here/x11_helpers.sh"
main=$(wait_window "$title\$") || fail "the editor's window did not appear"

step=0
# Keys as a person types them, a chord as key down, key, key up with pauses
# (Orca grabs keys of its own and misses chords sent at once).
press() {
  local chord
  for chord in "$@"; do
    if [[ $chord == *+* ]]; then
      local modifiers=${chord%+*} key=${chord##*+}
      local list=(${modifiers//+/ })
      for m in "${list[@]}"; do xdotool keydown "$m"; sleep 0.05; done
      xdotool key "$key"
      sleep 0.05
      for m in "${list[@]}"; do xdotool keyup "$m"; done
    else
      xdotool key "$chord"
    fi
    sleep 0.4
  done
}
# expect DESCRIPTION PATTERN [KEYS...]: sends the keys, then waits up to 10 s
# ($wait_seconds)
# for Orca to say something matching PATTERN (an extended regular
# expression, over the sentences said since the keys, joined by " | ";
# without keys, since the previous step).
expect() {
  local what=$1 pattern=$2
  shift 2
  step=$((step + 1))
  if [ $# -gt 0 ]; then
    mark=$(($(wc -l <"$log") + 1))
    press "$@"
  fi
  local said=""
  for _ in $(seq 1 $((${wait_seconds:-10} * 10))); do
    said=$(spoken_since "$mark" | paste -sd'|' | sed 's/|/ | /g')
    if grep -Eq -- "$pattern" <<<"$said"; then
      printf '%2d. %-44s %s\n' "$step" "$what [$*]" "$said" >>"$transcript"
      sleep 0.3
      return 0
    fi
    sleep 0.1
  done
  printf '%2d. %-44s %s\n' "$step" "$what [$*]" "$said" >>"$transcript"
  fail "step $step ($what): Orca did not say /$pattern/"
}

# Fails when the step just heard said text.
not_said() {
  if tail -n 1 "$transcript" | grep -Fq -- "$1"; then fail "step $step: Orca said \"$1\""; fi
}

: >"$transcript"
# The window takes the focus on the slot strip: which slot is current.
# Orca first works through the events of the window's start.
wait_seconds=30 expect "window opens on the slot strip" "1 - SLOT1 page tab"
expect "where am I on the slot strip" "1 of 5" KP_Enter
expect "page strip" "General page tab" Tab
expect "title field" "Title: text" Tab
expect "Saved" "Saved check box" Tab
# The value whole (Qt 6.4 then has Orca echo the selection one character
# short: see the README's Accessibility section).
expect "money" "2582 \\| selected \\| Galdors: text" Tab
expect "Active characters" "Active characters slider 4" Tab
expect "one traveller fewer" "3 characters: VELA, KIRI, BRAM" Left
expect "back to the slot strip" "1 - SLOT1 page tab" shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
expect "another slot" "2 - SLOT2 page tab" Right
expect "a page changed from the slot strip" "Items page" ctrl+Tab
expect "into the Items page" "Owned items" Tab Tab
expect "catalogue" "Available items" Tab
expect "an item of the catalogue" "[A-Z][a-z]+" Down
expect "Add" "[A-Z][a-z]+.* added" Tab space
# The undo is heard: showing the slot again sends only what changed, so
# Orca's queue is not pruned; the focus goes to the owned items.
expect "undo on the Items page" "Add items undone" ctrl+z
expect "Vela's page from the slot strip" "VELA page" shift+Tab shift+Tab ctrl+Tab
expect "Vela's Live check box" "Live check box" Tab Tab
expect "weapon list with its entry" "Weapon: combo box\\. \\| [A-Z][a-z]" Tab Tab Tab Tab Tab Tab Tab Tab Tab
# An entry chosen by key is spoken as the list's entry, not as an
# announcement ("notification ...").
expect "the next weapon" "[A-Z][a-z]+ [A-Z][a-z]+" Down
not_said "notification"
expect "no weapon" "No item" Home
not_said "notification"
expect "the open weapon list" "List with [0-9]+ items" alt+Down
expect "the list closed again" "Weapon: combo box" Escape
expect "where am I on the weapon list" "Weapon: combo box.*No item" KP_Enter
# One key at a time, each once Orca has spoken: a key sent before the
# list has opened would change the closed list instead.
expect "the weapon list opened again" "List with [0-9]+ items" alt+Down
expect "an entry of the open list" "[A-Z][a-z]+ [A-Z][a-z]+" Down
not_said "notification"
expect "the entry chosen" "return" Return
not_said "notification"
expect "battle magic" "Battle magic slider" Tab Tab Tab
expect "one spell more" "[A-Z]{3,}" Right
# The list of changes says how many fields differ and its current row.
expect "the Changes window" "[0-9]+ fields? differ.*(Active characters|Battle magic)" alt+e h
# A row is read cell by cell, each part once, the values with their
# meaning; Enter shows the field, and the window stays open.
press Down
expect "a row" "1 - SLOT1\\. \\| .*Active characters\\. \\| was 4 characters\\. \\| now 3 characters" Up
expect "Enter on the row" "Active characters slider" Return
# Another program writes the save: the notice is spoken when it shows.
mark=$(($(wc -l <"$log") + 1))
"$helper" rewrite "$work/game.srm" || fail "could not rewrite the save"
expect "the outside-change notice" "Another program changed .game\.srm."
expect "Open dialog" "Open" ctrl+o
expect "the dialog's file type list" "Crimson Vault SRAM .* combo box" Tab
press Escape
# Revert loads the other program's version: no edits are left to drop.
expect "Revert's question" "Yes push button" ctrl+r
expect "reverted" "Loaded the file on disk again" alt+y
# Another file opened through the dialog: afterwards Orca still follows the
# window and hears the keys.
"$helper" make "$work/second.srm" || fail "could not generate the second save"
expect "Open dialog again" "Open" ctrl+o
mark=$(($(wc -l <"$log") + 1))
xdotool type --delay 30 "$work/second.srm"
sleep 0.4
expect "the second file open" "second\.srm - " Return
wait_seconds=5 expect "keys heard after Open" "page tab|text|check box|slider" Tab

echo "--- what Orca said:"
cat "$transcript"
echo "PASS"
