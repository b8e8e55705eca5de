#!/usr/bin/env bash
# Builds the game (build.sh, Release unless told) and makes the Debian package
# build/package/quintrix_VERSION_ARCH.deb from it.
# Install it with: sudo apt-get install ./build/package/quintrix_*.deb
set -euo pipefail
scripts="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=scripts/build-folder.sh
source "$scripts/build-folder.sh"
"$scripts/install-deps.sh" build run checks ${compiler_groups[@]+"${compiler_groups[@]}"}
# The package holds the programs only, so the tests and benchmarks are not built for it.
"$scripts/build.sh" -DQUINTRIX_BUILD_TESTS=OFF -DQUINTRIX_BUILD_BENCH=OFF
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$build/package"
