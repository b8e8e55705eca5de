#!/usr/bin/env bash
# Installs what is missing, builds the game alone, and starts it. Arguments go to the game (a saved
# game). It starts from the folder build.sh built (QUINTRIX_BUILD_DIR and the rest are honoured).
set -euo pipefail
scripts="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=scripts/build-folder.sh
source "$scripts/build-folder.sh"
"$scripts/install-deps.sh" build run
"$scripts/build.sh" --target quintrix
exec "$build/bin/quintrix" "$@"
