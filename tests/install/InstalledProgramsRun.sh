#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks that exactly the expected files land there,
# and runs both installed programs with the build and source folders out of sight, so that
# nothing they need at run time can come from those folders.
# Usage: InstalledProgramsRun.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
# shellcheck source=tests/support/ScriptTest.sh
source "$(dirname "$0")/../support/ScriptTest.sh"
source="$(cd "$1" && pwd)" build="$(cd "$2" && pwd)"
work="$(mktemp -d)"
game_pid=""
cleanup() {
    if [ -n "$game_pid" ]; then
        kill "$game_pid" 2>/dev/null || true
        wait "$game_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
# Less the desktop's caches that registering an install of the user's own writes beside the files
# (the compiled file types and the menu entries' index), which DesktopRegistration.sh checks.
(cd "$prefix" && find . -type f | sed 's|^\./||' | sort) |
    awk '!(/^share\/mime\// && !/^share\/mime\/packages\//) && $0 != "share/applications/mimeinfo.cache"' \
        > "$work/installed.txt"
diff -u "$source/tests/install/InstalledFiles.txt" "$work/installed.txt" ||
    fail "the installed files differ from tests/install/InstalledFiles.txt (- expected, + installed)"

for program in quintrix pbrain-quintrix; do
    if readelf -d "$prefix/bin/$program" | grep -E 'R(UN)?PATH' | grep -qF "$build"; then
        fail "$program still looks for libraries in the build folder"
    fi
done

# Runs a command in place of the calling (sub)shell, with the build and source folders hidden
# under empty file systems where this user may make a private mount namespace (root, as in CI);
# elsewhere with them in place. The command keeps the shell's process id.
hidden() {
    if unshare --mount true 2>/dev/null; then
        # shellcheck disable=SC2016 # the inner shell expands its own arguments
        exec unshare --mount -- sh -c 'mount -t tmpfs none "$1" && mount -t tmpfs none "$2" &&
            shift 2 && exec "$@"' hide "$build" "$source" "$@"
    fi
    exec "$@"
}
if ! unshare --mount true 2>/dev/null; then
    echo "note: cannot make a mount namespace here; the build folder stays visible"
fi

# The engine: a short session.
printf 'START 15\nTURN 7,7\nABOUT\nEND\n' | hidden "$prefix/bin/pbrain-quintrix" --seed 1 \
    > "$work/brain.txt"
mapfile -t reply < "$work/brain.txt"
[ "${reply[0]:-}" = "OK" ] || fail "START answered '${reply[0]:-}'"
[[ "${reply[1]:-}" =~ ^[0-9]+,[0-9]+$ ]] || fail "TURN answered '${reply[1]:-}'"
[[ "${reply[2]:-}" == 'name="Quintrix"'* ]] || fail "ABOUT answered '${reply[2]:-}'"

# The game, on the offscreen platform with its own user folders: it must come up and stay up.
home="$work/home"
mkdir -p "$home" "$work/runtime"
chmod 700 "$work/runtime"
HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen \
    hidden "$prefix/bin/quintrix" > "$work/game.txt" 2>&1 &
game_pid=$!
for _ in $(seq 50); do
    [ -e "$work/runtime/Quintrix.lock" ] && break
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
sleep 1
kill -0 "$game_pid" 2>/dev/null || fail "the installed game ended at once: $(cat "$work/game.txt")"
[ -e "$work/runtime/Quintrix.lock" ] || fail "the installed game never took its instance lock"
# The offscreen platform's own notes (it cannot raise a window) are no fault of the program.
if grep -v "This plugin does not support" "$work/game.txt" | grep -q .; then
    fail "the installed game complained: $(cat "$work/game.txt")"
fi
echo "passed: installed programs run without the build folder"
