#!/usr/bin/env bash
# The Windows installer under wine, in a fresh prefix, silently as an
# administrator would script it: it installs for the user alone (no
# administrator rights), with a Start-menu entry, "Open with" for .srm and
# .sav that leaves their default program alone, and an entry in the
# installed apps; an update while the installed editor runs changes
# nothing and fails, and replaces every file once it is closed; the
# uninstaller removes all of it, and a folder the user chose keeps the
# user's own files.
#   installer_wine.sh SETUP.exe BUILD_DIR TITLE
set -euo pipefail
setup=$1 build=$2
title=$3  # the program's title, as the build declares it
work=$(mktemp -d)
editor_pid="" XVFB_PID=""
cleanup() {
  wineserver -k 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)
source "$scripts/wine-env.sh"
source "$scripts/xvfb.sh"
source "$(dirname "$0")/x11_helpers.sh"
# A display from the start: the prefix's desktop process is made by wineboot,
# and the editor run below needs one to show its window.
start_xvfb || fail "the X server did not start"
wine_environment "$work/prefix"
wineboot --init >/dev/null 2>&1 || true
wineserver -w || true
user_dir=$(ls -d "$WINEPREFIX"/drive_c/users/* | grep -v Public | head -n 1)
install_dir="$user_dir/AppData/Local/Programs/CrimsonVaultSaveEditor"
shortcut="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/$title.lnk"
classes='HKCU\Software\Classes'
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\CrimsonVaultSaveEditor'

query() { wine reg query "$@" 2>/dev/null | tr -d '\r'; }
exists() { wine reg query "$@" >/dev/null 2>&1; }
# The uninstaller copies itself away and finishes on its own: wait for it.
wait_gone() { for _ in $(seq 1 100); do [ -e "$1" ] || return 0; sleep 0.2; done; return 1; }

# Before Windows 10 (wine's prefixes start as Windows 7) it refuses, with
# nothing installed.
if wine "$setup" /S; then fail "the installer ran on Windows 7"; fi
wineserver -w
[ -e "$install_dir" ] && fail "the refused installer left $install_dir"
wine reg add 'HKCU\Software\Wine' /v Version /d win10 /f >/dev/null 2>&1

# .srm already belongs to another program, as an emulator's would.
wine reg add "$classes\\.srm" /ve /d "Emulator.Save" /f >/dev/null 2>&1

wine "$setup" /S
wineserver -w
[ -f "$install_dir/cvsaveeditor.exe" ] || fail "cvsaveeditor.exe was not installed in $install_dir"
for file in Qt6Core.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll fonts/LiberationSans-Regular.ttf \
  THIRD-PARTY.txt licenses/LGPL-3.txt uninstall.exe; do
  [ -f "$install_dir/$file" ] || fail "$file was not installed"
done
[ -f "$shortcut" ] || fail "no Start-menu entry"
# Explorer shows the setup and the uninstaller with the program's picture.
"$(dirname "$0")/../helpers/shows_icon.py" "$(dirname "$0")/../../data/windows/cvsaveeditor.ico" "$setup" \
  "$install_dir/uninstall.exe" || fail "the setup or the uninstaller has another picture than the program's"
query "$classes\\.srm\\OpenWithProgids" | grep -q "VX8.CrimsonVaultSave" || fail ".srm has no Open with entry"
query "$classes\\.sav\\OpenWithProgids" | grep -q "VX8.CrimsonVaultSave" || fail ".sav has no Open with entry"
query "$classes\\.srm" /ve | grep -q "Emulator.Save" || fail "the installer took over .srm's default program"
query "$classes\\VX8.CrimsonVaultSave\\shell\\open\\command" /ve | grep -q 'cvsaveeditor.exe" "%1"' \
  || fail "the file type does not open files with the editor"
query "$uninstall_key" /v DisplayName | grep -qF "$title" || fail "no entry in the installed apps"
query "$uninstall_key" /v UninstallString | grep -q "uninstall.exe" || fail "the installed apps cannot uninstall it"
size=$(query "$uninstall_key" /v EstimatedSize | sed -n 's/.*REG_DWORD *0x\([0-9a-fA-F]*\).*/\1/p')
[ -n "$size" ] && [ $((16#$size)) -gt 1000 ] || fail "the installed apps show no size for it (EstimatedSize: $size)"
# Nothing outside the user's own profile and registry.
exists 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\CrimsonVaultSaveEditor' \
  && fail "the installer wrote to the machine's registry"

# An update while the installed editor runs: the silent install fails and
# copies nothing (a marker appended to a library it would replace stays);
# closed, a second install replaces every file.
wine "$install_dir/cvsaveeditor.exe" >"$work/editor.log" 2>&1 &
editor_pid=$!
wait_window "$title" 30 >/dev/null || fail "the installed editor did not start: $(tr -d "\r" <"$work/editor.log" | tail -n 5)"
printf 'MARKER' >>"$install_dir/Qt6Core.dll"
cp "$install_dir/cvsaveeditor.exe" "$work/running.exe"
if wine "$setup" /S; then fail "the installer succeeded while the editor was running"; fi
[ "$(tail -c 6 "$install_dir/Qt6Core.dll")" = MARKER ] || fail "the installer replaced a library of the running editor"
cmp -s "$install_dir/cvsaveeditor.exe" "$work/running.exe" || fail "the installer changed the running program"
kill "$editor_pid"
wait "$editor_pid" 2>/dev/null || true
editor_pid=""
wineserver -w
wine "$setup" /S || fail "the installer failed once the editor was closed"
wineserver -w
[ "$(tail -c 6 "$install_dir/Qt6Core.dll")" = MARKER ] && fail "the second install did not replace the library"

wine "$install_dir/uninstall.exe" /S
wineserver -w
wait_gone "$install_dir" || fail "the uninstaller left $(cd "$install_dir" && find . | tr '\n' ' ')"
wait_gone "$(dirname "$install_dir")" || fail "the uninstaller left the empty Programs folder it made"
[ -e "$shortcut" ] && fail "the Start-menu entry is still there"
exists "$classes\\VX8.CrimsonVaultSave" && fail "the file type is still registered"
query "$classes\\.srm\\OpenWithProgids" | grep -q "VX8.CrimsonVaultSave" && fail ".srm still offers the editor"
exists "$classes\\Applications\\cvsaveeditor.exe" && fail "the application entry is still there"
exists "$uninstall_key" && fail "the installed apps still list it"
query "$classes\\.srm" /ve | grep -q "Emulator.Save" || fail "the uninstaller touched .srm's default program"

# A folder of the user's choice that holds the user's own files keeps them.
mine="$WINEPREFIX/drive_c/Games/Mine"
mkdir -p "$mine"
echo "my notes" >"$mine/notes.txt"
wine "$setup" /S '/D=C:\Games\Mine'
wineserver -w
[ -f "$mine/cvsaveeditor.exe" ] || fail "/D did not choose the folder"
wine "$mine/uninstall.exe" /S
wineserver -w
wait_gone "$mine/cvsaveeditor.exe" || fail "the uninstaller left the program in the chosen folder"
wait_gone "$mine/uninstall.exe" || fail "the uninstaller left itself"
[ "$(cat "$mine/notes.txt" 2>/dev/null)" = "my notes" ] || fail "the uninstaller removed the user's own file"
[ -z "$(cd "$mine" && find . -mindepth 1 ! -name notes.txt)" ] || fail "left in the chosen folder: $(cd "$mine" && find .)"
echo "PASS: the installer installs for the user and uninstalls without a trace"
