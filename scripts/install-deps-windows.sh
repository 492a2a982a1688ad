#!/usr/bin/env bash
# Installs the Debian packages the Windows build and its tests under wine
# need (beside scripts/install-deps.sh). Does nothing when all are there.
set -euo pipefail

packages=(
  g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 qt6-base-dev-tools
  wine wine64 xz-utils zip libxxhash-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
