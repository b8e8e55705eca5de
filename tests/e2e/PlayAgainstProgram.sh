#!/usr/bin/env bash
# The game in a real X server against a real opponent program, pbrain-quintrix, started with
# --opponent as a player would start it: the program's replies appear on the board while the
# window goes on, Undo takes a pair back, F2 starts a new game with the same program, the
# opponent dialog opens from the menu, and closing the window leaves no program behind.
# Usage: PlayAgainstProgram.sh BUILD_DIR
# Exit status 77 means skipped: a tool is not installed.
set -euo pipefail
game="$(cd "$1" && pwd)/bin/quintrix"
engine="$(cd "$1" && pwd)/bin/pbrain-quintrix"
artifacts="$(cd "$1" && pwd)/Testing/e2e-opponent"

# shellcheck source=tests/support/ScriptTest.sh
source "$(dirname "$0")/../support/ScriptTest.sh"
need Xvfb:xvfb xdotool:xdotool import:imagemagick convert:imagemagick compare:imagemagick

work="$(mktemp -d)"
xvfb_pid="" game_pid="" engine_pid=""
cleanup() {
    local status=$?
    end_game_run "$status" "$artifacts"
    [ -z "$engine_pid" ] || kill -KILL "$engine_pid" 2>/dev/null || true
}
trap cleanup EXIT
trap 'exit 1' INT TERM

start_xvfb "$work" 1024x768
use_own_folders "$work"
use_leak_suppressions

start_game --opponent "$engine" --turn-time 2000
wait_for 10 engine_of_game >/dev/null ||
    fail "the opponent program was not started: $(cat "$work/game.log")"
engine_pid="$(engine_of_game)"
engine_folder="$(readlink "/proc/$engine_pid/cwd")"
case "$engine_folder" in
    "$TMPDIR"/Quintrix-program-*) ;;
    *) fail "the program runs in $engine_folder, not a private temporary folder" ;;
esac
shot empty
board_of empty board-empty

# A move of ours; the program's white stone follows.
click_crossing 10 10
wait_for 10 replied 40 || fail "the program's reply never appeared"
shot first-reply
one_stone="$(white_on_board)"
echo "the program replied ($one_stone white pixels)"

# Undo takes both stones back: the board is empty again.
xdotool windowfocus --sync "$W"
xdotool key BackSpace
sleep 0.5
shot undone
board_of undone board-undone
differ="$(compare -metric AE "$work/board-empty.png" "$work/board-undone.png" null: 2>&1 || true)"
[ "$differ" = 0 ] || fail "after Undo $differ pixels of the board differ from the empty board"

# Play on after the undo; the program answers in the game as it now stands.
click_crossing 4 4
wait_for 10 replied 40 || fail "no reply after the undo"
# Far from the first stones, so that the point is free whatever the program chose.
click_crossing 16 16
wait_for 10 replied $((one_stone + 100)) || fail "no second reply after the undo"
shot after-undo
echo "Undo took the pair back and the program played on"

# A new game with F2: the board empties and the same program answers again.
xdotool key F2
sleep 0.5
shot new-game
board_of new-game board-new
differ="$(compare -metric AE "$work/board-empty.png" "$work/board-new.png" null: 2>&1 || true)"
[ "$differ" = 0 ] || fail "F2 left $differ pixels of the last game on the board"
click_crossing 12 7
wait_for 10 replied 40 || fail "no reply in the new game"
[ "$(engine_of_game)" = "$engine_pid" ] ||
    fail "the new game started another program instead of telling the same one"
echo "F2 started a new game with the same program"

# The opponent dialog, from Options > Game > Opponent program...
xdotool key --delay 200 alt+o g o
wait_for 10 has_window "Opponent program" || fail "the opponent dialog did not open"
import -window "$(visible "Opponent program")" "$work/opponent-dialog.png"
xdotool key Escape
wait_for 5 sh -c '! xdotool search --onlyvisible --name "^Opponent program\$" >/dev/null 2>&1' ||
    fail "Esc did not close the opponent dialog"

# Closing the window ends the program.
quit_by_menu
wait_for 5 sh -c "! kill -0 $engine_pid 2>/dev/null" || fail "pbrain-quintrix outlived the game"
engine_pid=""
[ ! -e "$engine_folder" ] || fail "the program's folder $engine_folder was left behind"
if [ -n "${QUINTRIX_E2E_KEEP:-}" ]; then cp "$work"/*.png "$QUINTRIX_E2E_KEEP"/; fi
echo "closing the window ended the program and removed its folder"
