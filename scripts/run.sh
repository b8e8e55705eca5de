#!/usr/bin/env bash
# Installs what is missing, builds the game and its engine, and starts the game. Arguments go to the
# game (a saved game). It starts from the folder build.sh built (QUINTRIX_BUILD_DIR and the rest are
# honoured). The folder is configured without the tests and benchmarks, so no test library is
# needed, and everything `cmake --install` installs is built; scripts/test.sh turns them on again.
set -euo pipefail
scripts="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=scripts/build-folder.sh
source "$scripts/build-folder.sh"
"$scripts/install-deps.sh" build run ${compiler_groups[@]+"${compiler_groups[@]}"}
"$scripts/build.sh" -DQUINTRIX_BUILD_TESTS=OFF -DQUINTRIX_BUILD_BENCH=OFF
exec "$build/bin/quintrix" "$@"
