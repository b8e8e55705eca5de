#!/usr/bin/env bash
# The guard around an opponent program: when the game itself dies without a chance to clean up
# (killed with SIGKILL, as in a crash), the program it started and that program's own child die
# too, although the program ignores END and SIGTERM.
# Usage: OpponentGuardTest.sh QUINTRIX STANDIN_ENGINE
set -euo pipefail
game="$1"
standin="$2"
# shellcheck source=tests/support/ScriptTest.sh
source "$(dirname "$0")/../../support/ScriptTest.sh"

work="$(mktemp -d)"
game_pid="" engine_pid="" engine_child=""
cleanup() {
    for pid in $game_pid $engine_pid $engine_child; do
        kill -KILL "$pid" 2>/dev/null || true
    done
    [ -z "$game_pid" ] || wait "$game_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# The killed game leaves its program's folder behind in TMPDIR: inside $work, removed below.
use_own_folders "$work"
export QT_QPA_PLATFORM=offscreen QUINTRIX_STANDIN_PIDS="$work/pids"
unset DISPLAY
ln -s "$standin" "$work/standin-ignore-end"

"$game" --opponent "$work/standin-ignore-end" >"$work/game.log" 2>&1 &
game_pid=$!
wait_for 20 test -s "$work/pids" || fail "the opponent program did not start: $(cat "$work/game.log")"
wait_for 5 bash -c "[ \$(wc -l <'$work/pids') -ge 3 ]" || fail "no process ids written"
engine_pid="$(sed -n 1p "$work/pids")"
engine_child="$(sed -n 2p "$work/pids")"
if ! kill -0 "$engine_pid" || ! kill -0 "$engine_child"; then
    fail "the stand-in is not running"
fi

kill -KILL "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=""
gone() { ! kill -0 "$1" 2>/dev/null || [ "$(ps -o stat= -p "$1" | cut -c1)" = Z ]; }
wait_for 5 gone "$engine_pid" || fail "the opponent program $engine_pid outlived the game"
wait_for 5 gone "$engine_child" || fail "the opponent program's child $engine_child outlived the game"
echo "the opponent program and its child ended with the game"
