#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Window tests run on Qt's offscreen
# platform, so no display is needed. QUINTRIX_SANITIZE=1 runs the suite under AddressSanitizer
# and UndefinedBehaviorSanitizer in build-asan/ instead, QUINTRIX_COMPILER=clang builds it with
# clang in build-clang/ (see build-folder.sh). Extra arguments go to CMake's configure step.
set -euo pipefail
scripts="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=scripts/build-folder.sh
source "$scripts/build-folder.sh"
"$scripts/install-deps.sh" build run test clang checks
# On, whatever an earlier run.sh or package.sh left the folder configured with.
"$scripts/build.sh" -DQUINTRIX_BUILD_TESTS=ON -DQUINTRIX_BUILD_BENCH=ON "$@"

runtime="$(mktemp -d)"
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
# The tests, and the tools they run, make their temporary files in this run's folder, so what a
# tool leaves behind (lintian does) goes with it.
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" XDG_CONFIG_HOME="$runtime/config" \
    HOME="$runtime/home" TMPDIR="$runtime/tmp"
mkdir -p "$XDG_CONFIG_HOME" "$HOME" "$TMPDIR"
ctest --test-dir "$build" --output-on-failure -j"$jobs" --timeout 300

# The readers of user files under libFuzzer for a short fixed time, when clang is there. The
# fuzz programs have a build of their own, so the sanitizer and clang variants of the suite leave
# them to the plain test command.
if [ "$suffix" != "" ]; then
    echo "Fuzzing left to the plain test command (scripts/test.sh)."
elif command -v clang++ >/dev/null; then
    "$scripts/fuzz.sh"
else
    echo "Fuzzing skipped: clang++ is not installed (apt-get install clang to run it)."
fi
