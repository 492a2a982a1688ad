#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the editor need.
# Does nothing when every package is already there, so `make` stays quick.
set -euo pipefail

packages=(
  g++ cmake ninja-build make pkg-config
  qt6-base-dev qt6-svg-dev qt6-qpa-plugins libfontconfig-dev
  fonts-liberation
  xvfb xauth xdotool x11-utils x11-xkb-utils xkb-data imagemagick
  clang libclang-rt-14-dev clang-format
  desktop-file-utils appstream dpkg-dev file lintian
  shared-mime-info xdg-utils libfile-mimeinfo-perl
  dbus-daemon dbus-bin at-spi2-core python3-pyatspi
  e2fsprogs dosfstools libxxhash-dev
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
# --no-install-recommends keeps a GTK platform theme from replacing Qt's own file dialogs.
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
