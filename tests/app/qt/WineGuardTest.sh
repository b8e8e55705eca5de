#!/usr/bin/env bash
# A Windows opponent program under Wine when the game itself dies without a chance to clean up
# (killed with SIGKILL, as in a crash): the program, Wine's helpers and Wine's server of the
# prefix all end within Wine's own few seconds. Wine runs in a prefix of the test's own.
# Usage: WineGuardTest.sh QUINTRIX WINDOWS_PBRAIN
set -euo pipefail
game="$1"
engine="$2"
# shellcheck source=tests/support/ScriptTest.sh
source "$(dirname "$0")/../../support/ScriptTest.sh"
need wine:wine
[ -f "$engine" ] || { echo "SKIPPED: no Windows build (Debian package g++-mingw-w64-x86-64-posix)"; exit 77; }

work="$(mktemp -d)"
game_pid=""
# Only the game gets the prefix: this script's own processes must not count as Wine's.
prefix="$work/prefix"
# The processes whose environment names the test's prefix: Wine's, and only those of this test.
prefix_processes() {
    grep -lxzF "WINEPREFIX=$prefix" /proc/[0-9]*/environ 2>/dev/null |
        sed 's|^/proc/\([0-9]*\)/environ$|\1|' || true
}
# The command lines of those processes, one a line.
prefix_commands() {
    local pid
    for pid in $(prefix_processes); do
        { tr '\0' ' ' <"/proc/$pid/cmdline"; } 2>/dev/null || true
        echo
    done
}
cleanup() {
    [ -z "$game_pid" ] || kill -KILL "$game_pid" 2>/dev/null || true
    [ -z "$game_pid" ] || wait "$game_pid" 2>/dev/null || true
    # Whatever a failed run left of Wine ends with the test's own prefix, and only that one.
    [ -z "$(prefix_processes)" ] || WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

use_own_folders "$work"
export QT_QPA_PLATFORM=offscreen WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
unset DISPLAY

WINEPREFIX="$prefix" "$game" --opponent "$engine" >"$work/game.log" 2>&1 &
game_pid=$!
# Processes of the prefix whose program (the first word) matches $1; the game's own command line
# names the program only as an argument.
count_programs() { prefix_commands | grep -cE "^[^ ]*$1( |\$)" || true; }
engine_running() { [ "$(count_programs 'pbrain-quintrix\.exe')" -gt 0 ]; }
wait_for 120 engine_running || fail "the Windows program did not start: $(cat "$work/game.log")"
server_running() { [ "$(count_programs 'wineserver[0-9]*')" -gt 0 ]; }
wait_for 20 server_running || fail "no Wine server for the prefix: $(prefix_commands | tr '\n' ';')"

kill -KILL "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=""
start=$SECONDS
wine_gone() { [ -z "$(prefix_processes)" ]; }
wait_for 10 wine_gone ||
    fail "Wine's processes outlived the game by 10 s: $(prefix_commands | tr '\n' ';')"
echo "Wine's processes of the prefix ended $((SECONDS - start)) s after the game was killed"
