#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the editor need.
# Does nothing when every package is already there, so `make` stays quick.
set -euo pipefail

packages=(
  g++ cmake ninja-build make pkg-config
  qt6-base-dev qt6-svg-dev qt6-qpa-plugins libfontconfig-dev qt6-l10n-tools qt6-translations-l10n
  fonts-liberation
  xvfb xauth xdotool x11-utils x11-xkb-utils xkb-data imagemagick
  clang libclang-rt-14-dev clang-format
  desktop-file-utils appstream dpkg-dev file lintian
  shared-mime-info xdg-utils libfile-mimeinfo-perl
  dbus-daemon dbus-bin at-spi2-core python3-pyatspi orca openbox speech-dispatcher
  e2fsprogs dosfstools btrfs-progs xfsprogs ntfs-3g libxxhash-dev zlib1g-dev acl
  retroarch libretro-bsnes-mercury-balanced libretro-core-info
)

exec "$(dirname "$0")/install-packages.sh" "${packages[@]}"
