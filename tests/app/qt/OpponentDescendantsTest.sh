#!/usr/bin/env bash
# The guard around an opponent program when the game itself dies without a chance to clean up
# (killed with SIGKILL, as in a crash): the processes the program left in sessions of their own,
# deaf to SIGTERM, die too, and the guard removes the program's private folder. When the guard
# dies with the game, the folder left behind in the temporary folder goes at the next start.
# Usage: OpponentDescendantsTest.sh QUINTRIX
set -euo pipefail
game="$1"
# shellcheck source=tests/support/ScriptTest.sh
source "$(dirname "$0")/../../support/ScriptTest.sh"

work="$(mktemp -d)"
game_pid=""
cleanup() {
    for pid in $game_pid $(cat "$work/pids" 2>/dev/null || true); do
        kill -KILL "$pid" 2>/dev/null || true
    done
    [ -z "$game_pid" ] || wait "$game_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

use_own_folders "$work"
export QT_QPA_PLATFORM=offscreen PIDS="$work/pids"
unset DISPLAY

# The engine: files in its folder, one process in a session of its own that is still its child,
# one whose parent is gone at once; it writes their ids and its own, answers START and ignores
# END.
cat >"$work/escaping" <<'ENGINE'
#!/bin/sh
trap '' TERM INT HUP
# What an engine keeps in its folder: files, and folders of files.
mkdir -p book/openings && echo moves >book/openings/main && echo log >engine.log
setsid sh -c 'trap "" TERM INT HUP; echo $$ >>"$PIDS.part"; exec sleep 600' &
setsid sh -c 'trap "" TERM INT HUP; sleep 600 & echo $! >>"$PIDS.part"' &
until [ "$(grep -c . "$PIDS.part" 2>/dev/null)" = 2 ]; do sleep 0.05; done
echo $$ >>"$PIDS.part"
mv "$PIDS.part" "$PIDS"
while read -r line; do
    case "$line" in START*) printf 'OK\r\n' ;; esac
done
while :; do sleep 1; done
ENGINE
chmod +x "$work/escaping"

"$game" --opponent "$work/escaping" >"$work/game.log" 2>&1 &
game_pid=$!
wait_for 20 test -s "$work/pids" || fail "the opponent program did not start: $(cat "$work/game.log")"
mapfile -t pids <"$work/pids"
for pid in "${pids[@]}"; do
    kill -0 "$pid" || fail "the opponent program's process $pid is not running"
done
folders=("$work/tmp"/Quintrix-program-*)
[ -d "${folders[0]}" ] || fail "the opponent program has no private folder in TMPDIR"

kill -KILL "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=""
gone() { ! kill -0 "$1" 2>/dev/null || [ "$(ps -o stat= -p "$1" | cut -c1)" = Z ]; }
for pid in "${pids[@]}"; do
    wait_for 5 gone "$pid" || fail "process $pid of the opponent program outlived the game: $(ps -o pid,sid,args -p "$pid")"
done
wait_for 5 bash -c "[ ! -e '${folders[0]}' ]" || fail "the guard left ${folders[0]} behind"
echo "the opponent program's descendants ended with the game, and its folder with them"

# The game and its guard killed at once: the folder stays until the next start.
cat >"$work/quiet" <<'ENGINE'
#!/bin/sh
echo $$ >"$PIDS"
while read -r line; do :; done
ENGINE
chmod +x "$work/quiet"
rm -f "$work/pids"
"$game" --opponent "$work/quiet" >"$work/game2.log" 2>&1 &
game_pid=$!
wait_for 20 test -s "$work/pids" || fail "the quiet program did not start: $(cat "$work/game2.log")"
folders=("$work/tmp"/Quintrix-program-*)
[ -d "${folders[0]}" ] || fail "the quiet program has no private folder in TMPDIR"
mapfile -t guards < <(pgrep -P "$game_pid")
[ "${#guards[@]}" -gt 0 ] || fail "the quiet program has no guard"
kill -KILL "$game_pid" "${guards[@]}"
wait "$game_pid" 2>/dev/null || true
game_pid=""
wait_for 5 gone "$(cat "$work/pids")" || fail "the quiet program outlived its guard"
[ -d "${folders[0]}" ] || fail "the folder went with the guard; nothing left to test"

"$game" >"$work/game3.log" 2>&1 &
game_pid=$!
wait_for 20 bash -c "[ ! -e '${folders[0]}' ]" ||
    fail "the next start left ${folders[0]} behind: $(cat "$work/game3.log")"
echo "a folder that no guard removed went at the next start"
