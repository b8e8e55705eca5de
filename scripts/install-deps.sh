#!/usr/bin/env bash
# Installs the Debian packages Quintrix needs to build, test and run, skipping what is there.
set -euo pipefail

packages=(
    cmake ninja-build g++ make pkg-config
    qt6-base-dev libgl-dev
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    fonts-dejavu-core
    libglib2.0-bin shared-mime-info desktop-file-utils xdg-utils
)
if [ "${QUINTRIX_WITH_XVFB:-0}" = 1 ]; then
    packages+=(xvfb xauth xdotool imagemagick x11-utils)
fi
# The checks of the installed game and the Debian package (the test command asks for them).
if [ "${QUINTRIX_WITH_CHECKS:-0}" = 1 ]; then
    packages+=(desktop-file-utils appstream libxml2-utils shared-mime-info groff-base dpkg-dev lintian)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
