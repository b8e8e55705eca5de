#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Window tests run on Qt's offscreen
# platform, so no display is needed. QUINTRIX_SANITIZE=1 runs the suite under AddressSanitizer
# and UndefinedBehaviorSanitizer in build-asan/ instead.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
QUINTRIX_WITH_XVFB=1 QUINTRIX_WITH_CHECKS=1 "$root/scripts/install-deps.sh"

if [ "${QUINTRIX_SANITIZE:-0}" = 1 ]; then
    export QUINTRIX_BUILD_DIR="$root/build-asan" QUINTRIX_BUILD_TYPE=Debug
    "$root/scripts/build.sh" -DQUINTRIX_SANITIZE=ON
else
    "$root/scripts/build.sh"
fi
build="${QUINTRIX_BUILD_DIR:-$root/build}"

runtime="$(mktemp -d)"
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" XDG_CONFIG_HOME="$runtime/config" \
    HOME="$runtime/home"
mkdir -p "$XDG_CONFIG_HOME" "$HOME"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" --timeout 300

# The readers of user files under libFuzzer for a short fixed time, when clang is there.
if command -v clang++ >/dev/null; then
    "$root/scripts/fuzz.sh"
else
    echo "Fuzzing skipped: clang++ is not installed (apt-get install clang to run it)."
fi
