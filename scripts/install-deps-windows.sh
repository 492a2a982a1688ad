#!/usr/bin/env bash
# Installs the Debian packages the Windows build and its tests under wine
# need (beside scripts/install-deps.sh). Does nothing when all are there.
set -euo pipefail

packages=(
  g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 qt6-base-dev-tools
  wine wine64 xz-utils zip libxxhash-dev libz-mingw-w64-dev fonts-liberation nsis xclip
)

exec "$(dirname "$0")/install-packages.sh" "${packages[@]}"
