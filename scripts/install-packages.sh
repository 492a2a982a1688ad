#!/usr/bin/env bash
# The one place that changes the system's packages, as root or through sudo.
#   install-packages.sh PACKAGE...   installs those that are missing; does
#                                    nothing when all are there, so `make`
#                                    stays quick
#   install-packages.sh --sources    adds source entries beside the configured
#                                    ones when there are none (for apt-get
#                                    source), from the same mirror
set -euo pipefail
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive

if [ "${1:-}" = "--sources" ]; then
  grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/ && exit 0
  for list in /etc/apt/sources.list.d/*.sources; do
    [ -f "$list" ] || continue
    sed 's/^Types: deb$/Types: deb-src/' "$list" | $sudo tee "${list%.sources}-src.sources" >/dev/null
  done
  $sudo apt-get update -qq
  exit 0
fi

missing=()
for p in "$@"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
# --no-install-recommends keeps a GTK platform theme from replacing Qt's own file dialogs.
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
