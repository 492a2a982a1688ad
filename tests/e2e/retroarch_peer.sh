#!/usr/bin/env bash
# The editor against RetroArch itself, the emulator front end most players
# use, with its SNES core and a cartridge image of our own: RetroArch writes
# a save (compressed or plain, 16 or 32 KiB of SRAM), the editor opens it,
# a field is changed and saved through the real window, RetroArch loads the
# editor's file and writes it back: the file it writes is the editor's, byte
# for byte. Then RetroArch autosaving while the editor has the save open:
# the notice appears. Exits 77 (skipped) where RetroArch is missing; in CI
# (CI=true), where it is installed, that fails instead.
#   retroarch_peer.sh EDITOR HELPER TITLE
set -uo pipefail
editor=$1
helper=$2
title=$3  # the program's title, as the build declares it
here=$(cd "$(dirname "$0")" && pwd)
core=/usr/lib/x86_64-linux-gnu/libretro/bsnes_mercury_balanced_libretro.so
info=/usr/share/libretro/info

source "$here/skip.sh"
command -v retroarch >/dev/null || skip "retroarch is not installed"
[ -f "$core" ] || skip "the SNES core (libretro-bsnes-mercury-balanced) is not installed"
[ -d "$info" ] || skip "libretro-core-info is not installed"
for tool in Xvfb xdotool python3; do command -v "$tool" >/dev/null || skip "$tool is not installed"; done

work=$(mktemp -d)
app_pid="" ra_pid="" xvfb_pid=""
cleanup() {
  for pid in $app_pid $ra_pid $xvfb_pid; do kill "$pid" 2>/dev/null; done
  for pid in $app_pid $ra_pid; do wait "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  [ -f "$work/ra.log" ] && tail -n 5 "$work/ra.log"
  exit 1
}

source "$here/x11_helpers.sh"
source "$here/../../scripts/xvfb.sh"
start_xvfb || fail "the X server did not start"
xvfb_pid=$XVFB_PID
rzip="$here/../helpers/rzip.py"

# A private RetroArch: null drivers, no network, folders of its own.
config() {  # compressed autosave-seconds
  mkdir -p "$work/saves" "$work/states" "$work/system" "$work/home"
  cat >"$work/ra.cfg" <<CFG
video_driver = "null"
audio_driver = "null"
input_driver = "null"
joypad_driver = "null"
menu_driver = "null"
camera_driver = "null"
location_driver = "null"
midi_driver = "null"
record_driver = "null"
wifi_driver = "null"
audio_enable = "false"
stdin_cmd_enable = "false"
network_cmd_enable = "false"
config_save_on_exit = "false"
savefile_directory = "$work/saves"
savestate_directory = "$work/states"
system_directory = "$work/system"
sort_savefiles_enable = "false"
sort_savefiles_by_content_enable = "false"
savefiles_in_content_dir = "false"
save_file_compression = "$1"
autosave_interval = "$2"
libretro_info_path = "$info"
libretro_directory = "$(dirname "$core")"
fastforward_ratio = "0.0"
video_vsync = "false"
CFG
}

start_retroarch() {
  HOME="$work/home" XDG_CONFIG_HOME="$work/home" retroarch -v -c "$work/ra.cfg" -L "$core" "$work/cvse.sfc" \
    >"$work/ra.log" 2>&1 &
  ra_pid=$!
  # Running once the core has loaded the SRAM (or found none).
  for _ in $(seq 1 100); do grep -q "SRAM memory size" "$work/ra.log" 2>/dev/null && break; sleep 0.1; done
  grep -q "SRAM memory size" "$work/ra.log" || fail "RetroArch did not load the cartridge"
}

# Ends RetroArch as a player closing it does: it writes the SRAM on exit.
stop_retroarch() {
  kill -TERM "$ra_pid"
  wait "$ra_pid"
  ra_pid=""
  grep -q "Saved successfully" "$work/ra.log" || fail "RetroArch did not write the SRAM on exit"
}

# The memory a save file holds, in either form, into $2.
data_of() {
  if [ "$(head -c 6 "$1")" = "#RZIPv" ]; then python3 "$rzip" decode "$1" "$2"; else cp "$1" "$2"; fi
}

save=$work/saves/cvse.srm
round() {  # compressed sram-kib
  local compressed=$1 kib=$2 form=""
  [ "$compressed" = true ] && form=" \\(compressed\\)"  # a regular expression
  echo "-- RetroArch ${kib} KiB SRAM, compression $compressed"
  rm -rf "$work/saves"
  config "$compressed" 0
  python3 "$here/../helpers/snes_cartridge.py" "$work/cvse.sfc" "$kib" || fail "could not make the cartridge"
  "$helper" make "$save" || fail "could not generate the save"
  cp "$save" "$work/start.srm"

  start_retroarch
  stop_retroarch
  cp "$save" "$work/theirs.srm"
  if [ "$compressed" = true ]; then
    [ "$(head -c 6 "$save")" = "#RZIPv" ] || fail "RetroArch did not write its compressed form"
  else
    [ "$(head -c 6 "$save")" != "#RZIPv" ] || fail "RetroArch wrote the compressed form"
  fi
  data_of "$save" "$work/theirs.bin"
  [ "$(stat -c %s "$work/theirs.bin")" = $((kib * 1024)) ] || fail "RetroArch's save is not ${kib} KiB"
  cmp -n 16384 "$work/theirs.bin" "$work/start.srm" || fail "RetroArch did not keep the save it loaded"

  QT_QPA_PLATFORM=xcb "$editor" "$save" >"$work/editor.log" 2>&1 &
  app_pid=$!
  main=$(wait_window "^cvse.srm$form - $title\$" 20) || fail "the editor did not open RetroArch's save as cvse.srm$form: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr "\n" "|") $(cat "$work/editor.log")"
  xdotool windowfocus --sync "$main" 2>/dev/null || xdotool windowfocus "$main"
  sleep 0.5
  # Slot 1's money, typed into its field through the real window.
  xdotool mousemove --window "$main" 122 221 click 1
  sleep 0.2
  xdotool key --delay 30 End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
  xdotool type --delay 40 "4242"
  xdotool key ctrl+s
  box=$(wait_window "^$title\$") || fail "the backup question did not appear"
  xdotool windowfocus "$box"
  sleep 0.3
  xdotool key alt+n
  for _ in $(seq 1 100); do [ -z "$(xdotool search --onlyvisible --name "^$title\$")" ] && break; sleep 0.1; done
  for _ in $(seq 1 200); do cmp -s "$save" "$work/theirs.srm" || break; sleep 0.1; done
  cmp -s "$save" "$work/theirs.srm" && fail "the editor did not save"
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null
  app_pid=""
  cp "$save" "$work/edited.srm"
  data_of "$save" "$work/edited.bin"
  # Only slot 1's money changed (4242 = 0x1092, little-endian at 1504).
  python3 - "$work/theirs.bin" "$work/edited.bin" <<'PY' || fail "the editor's save changed more than the money"
import sys
theirs, edited = (open(p, "rb").read() for p in sys.argv[1:3])
assert len(theirs) == len(edited), (len(theirs), len(edited))
differ = [i for i in range(len(theirs)) if theirs[i] != edited[i]]
assert edited[1504:1506] == bytes([0x92, 0x10]), edited[1504:1506]
assert set(differ) <= {1504, 1505}, differ
PY
  if [ "$compressed" = true ]; then
    [ "$(head -c 12 "$save" | tail -c 4 | od -An -tu4 | tr -d ' ')" = \
      "$(head -c 12 "$work/theirs.srm" | tail -c 4 | od -An -tu4 | tr -d ' ')" ] || fail "Save changed the chunk size"
  fi

  # RetroArch loads the editor's file and writes back the very same bytes.
  start_retroarch
  grep -q "Skipping SRAM load" "$work/ra.log" && fail "RetroArch did not load the editor's save"
  stop_retroarch
  cmp "$save" "$work/edited.srm" || fail "RetroArch wrote back another file than the editor's"
  echo "   the same ${kib} KiB, byte for byte, in both directions"
}

round true 16
round false 16
round true 32

# RetroArch autosaving (every second) a game that keeps changing its SRAM,
# with the save open in the editor: the notice appears inside the window.
echo "-- RetroArch autosaving while the editor has the save open"
rm -rf "$work/saves"
config true 1
python3 "$here/../helpers/snes_cartridge.py" "$work/cvse.sfc" 16 --writes 0x3F00 || fail "could not make the cartridge"
"$helper" make "$save" || fail "could not generate the save"
cp "$save" "$work/start.srm"
QT_QPA_PLATFORM=xcb "$editor" "$save" >"$work/editor.log" 2>&1 &
app_pid=$!
main=$(wait_window "^cvse.srm - $title\$" 20) || fail "the editor did not open the save"
height() { xdotool getwindowgeometry "$main" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p'; }
before=$(height)
start_retroarch
grown=""
for _ in $(seq 1 150); do
  [ "$(height)" -gt "$before" ] && { grown=yes; break; }
  sleep 0.1
done
[ -n "$grown" ] || fail "no notice appeared while RetroArch autosaved the open save"
cmp -s "$save" "$work/start.srm" && fail "the notice appeared, but RetroArch wrote nothing"
echo "   the notice appeared ($before px high, then $(height) px)"
stop_retroarch
echo "PASS"
