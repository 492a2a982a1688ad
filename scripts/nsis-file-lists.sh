#!/usr/bin/env bash
# Writes the installer's two lists of files from the unpacked zip: what to
# install (install.nsh) and what the uninstaller removes (uninstall.nsh),
# files first, then their folders, deepest first, each only when empty.
#   nsis-file-lists.sh ZIP_FOLDER OUT_FOLDER
set -euo pipefail
source=$(cd "$1" && pwd)
out=$2
mkdir -p "$out"
cd "$source"
{
  find . -type f | sed 's|^\./||' | sort | while read -r file; do
    dir=$(dirname "$file")
    win=${file//\//\\}
    if [ "$dir" = "." ]; then echo "SetOutPath \"\$INSTDIR\""; else echo "SetOutPath \"\$INSTDIR\\${dir//\//\\}\""; fi
    echo "File \"$source/$file\""
  done
} >"$out/install.nsh"
{
  find . -type f | sed 's|^\./||' | sort | while read -r file; do
    echo "Delete \"\$INSTDIR\\${file//\//\\}\""
  done
  find . -mindepth 1 -type d | sed 's|^\./||' | sort -r | while read -r dir; do
    echo "RMDir \"\$INSTDIR\\${dir//\//\\}\""
  done
} >"$out/uninstall.nsh"
