#!/usr/bin/env bash
# Prints the folder of Qt for Windows (mingw-w64) the Windows build uses:
#   1. $CVSE_QT_WINDOWS, when set;
#   2. the project's cache, where scripts/build-qt-windows.sh installs it;
#   3. the prebuilt copy in ../shared/qt6-mingw/, unpacked into that cache.
# With --cache it prints only the cache's folder (build-qt-windows.sh
# installs there).
set -euo pipefail
cache="${XDG_CACHE_HOME:-$HOME/.cache}/cvsaveeditor/qt6-mingw"
if [ "${1:-}" = "--cache" ]; then
  echo "$cache"
  exit 0
fi
if [ -n "${CVSE_QT_WINDOWS:-}" ]; then
  echo "$CVSE_QT_WINDOWS"
  exit 0
fi
if [ -f "$cache/lib/cmake/Qt6/Qt6Config.cmake" ]; then
  echo "$cache"
  exit 0
fi
here=$(cd "$(dirname "$0")/.." && pwd)
archive="$here/../shared/qt6-mingw/qt6-mingw-6.4.2.tar.xz"
if [ -f "$archive" ]; then
  mkdir -p "$(dirname "$cache")"
  tar -xJf "$archive" -C "$(dirname "$cache")"
  echo "$cache"
  exit 0
fi
echo "No Qt for Windows: set CVSE_QT_WINDOWS or run scripts/build-qt-windows.sh" >&2
exit 1
