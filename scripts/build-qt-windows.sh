#!/usr/bin/env bash
# Builds Qt for Windows (mingw-w64) from Debian's own qt6-base source with
# Debian's cross compiler and Debian's host Qt tools, and installs QtCore,
# QtGui, QtWidgets, QtTest and the windows, offscreen and minimal platform
# plugins and the Windows style plugin into the project's cache
# (${XDG_CACHE_HOME:-~/.cache}/cvsaveeditor/qt6-mingw), where
# scripts/qt-windows.sh finds it. About 40 to 80 minutes on two cores.
#   scripts/build-qt-windows.sh [WORK_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
work=${1:-"$here/build-qt-windows"}
prefix=$("$here/scripts/qt-windows.sh" --cache)
version=6.4.2

"$here/scripts/install-deps-windows.sh"
"$here/scripts/install-packages.sh" dpkg-dev patch cmake ninja-build perl python3
# The source comes from the same mirror as the binary packages.
"$here/scripts/install-packages.sh" --sources

mkdir -p "$work"
cd "$work"
ls -d qt6-base-"$version"*/ >/dev/null 2>&1 || apt-get source -qq qt6-base
source_dir=$(ls -d qt6-base-*/ | head -n 1)
source_dir=$(cd "$source_dir" && pwd)

# The Windows platform plugin is changed to build without the Wintab header
# and Direct2D, which Debian's source and this build leave out; the patch
# says why and ships in the zip (THIRD-PARTY.txt).
patch_file="$here/data/windows/qt6-base-windows-plugin.patch"
if ! (cd "$source_dir" && patch -p1 -R --dry-run -s -f <"$patch_file" >/dev/null); then
  (cd "$source_dir" && patch -p1 -s <"$patch_file")
fi

mkdir -p build
cd build
cp "$here/cmake/mingw-w64.cmake" "$work/mingw-w64.cmake"
"$source_dir/configure" -prefix "$prefix" -release -shared \
  -xplatform win32-g++ -qt-host-path /usr \
  -nomake examples -nomake tests \
  -no-opengl -no-dbus -no-icu -no-zstd -no-glib \
  -qt-zlib -qt-pcre -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-doubleconversion \
  -no-feature-sql -no-feature-network -no-feature-concurrent -no-feature-printsupport \
  -no-feature-xml -no-feature-direct2d \
  -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$work/mingw-w64.cmake" \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
cmake --build . --parallel
cmake --install .

# The tree loads its toolchain file from inside itself, wherever it lies.
cp "$work/mingw-w64.cmake" "$prefix/mingw-w64.cmake"
sed -i 's|^set(__qt_initially_configured_toolchain_file .*|set(__qt_initially_configured_toolchain_file "${CMAKE_CURRENT_LIST_DIR}/../../../mingw-w64.cmake")|' \
  "$prefix/lib/cmake/Qt6/qt.toolchain.cmake"
echo "Qt for Windows installed in $prefix"
