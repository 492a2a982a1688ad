#!/usr/bin/env bash
# Runs a Windows program of the build under wine, as CTest's emulator: a
# private wine prefix in the build folder, quiet, with the Qt and mingw DLLs
# and Qt's plugins on the paths.
#   wine-run.sh BUILD_DIR QT_DIR PROGRAM [ARGUMENTS...]
set -euo pipefail
build=$1 qt=$2
shift 2
source "$(dirname "$0")/wine-env.sh"
wine_environment "$build/wineprefix"
# Made once, also when CTest starts several programs at a time.
mkdir -p "$WINEPREFIX"
(
  flock 9
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot --init >/dev/null 2>&1 || true
    # Wine does not hand QT_* variables to Windows programs; the prefix's own
    # environment makes the tests headless (a program shown on a display
    # says -platform windows).
    wine reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /d offscreen /f >/dev/null 2>&1 || true
    wineserver -w || true
  fi
) 9>"$build/wineprefix.lock"
# Drive Q: is a folder of the build, for the tests of saves at a drive's root.
mkdir -p "$build/drive-q"
[ -e "$WINEPREFIX/dosdevices/q:" ] || ln -sfn "$build/drive-q" "$WINEPREFIX/dosdevices/q:"
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
dlls="$(winepath -w "$qt/bin");$(winepath -w "$runtime");$(winepath -w /usr/x86_64-w64-mingw32/lib)"
export WINEPATH="$dlls"
exec wine "$@"
