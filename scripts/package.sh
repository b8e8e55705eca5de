#!/usr/bin/env bash
# Builds the Debian package build/package/quintrix_VERSION_ARCH.deb from a fresh Release build.
# Install it with: sudo apt-get install ./build/package/quintrix_*.deb
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
QUINTRIX_WITH_CHECKS=1 "$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
build="${QUINTRIX_BUILD_DIR:-$root/build}"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$build/package"
