#!/usr/bin/env bash
# The game in a real X server, driven as a player would drive it: pick a board size from the
# menu, play a game to its end with pointer clicks, check the end question and the winner's red
# crosses on the screen, save the game with Save As through the file dialog, as a saved game and
# as a Gomocup record, quit from the menu, start again with each file on the command line and see
# the same stones, then start once more without a file and see the board size kept. Every process it starts is ended on exit,
# whatever way the script ends.
# Usage: PlaySaveReopen.sh BUILD_DIR
# Exit status 77 means skipped: a tool is not installed.
set -euo pipefail
game="$(cd "$1" && pwd)/bin/quintrix"
artifacts="$(cd "$1" && pwd)/Testing/e2e"

# shellcheck source=tests/support/ScriptTest.sh
source "$(dirname "$0")/../support/ScriptTest.sh"
need Xvfb:xvfb xdotool:xdotool xwininfo:x11-utils import:imagemagick convert:imagemagick \
    compare:imagemagick

work="$(mktemp -d)"
xvfb_pid="" game_pid=""
cleanup() { end_game_run $? "$artifacts"; }
trap cleanup EXIT
trap 'exit 1' INT TERM

start_xvfb "$work" 1024x768

# The player's own folders, empty at the first start.
use_own_folders "$work"
use_leak_suppressions

# The colour of pixel $2, $3 of picture $1.
pixel() { convert "$work/$1.png" -crop "1x1+$2+$3" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n1; }

# Answers the end question No, which leaves the finished game on the board.
answer_end_question_no() {
    wait_for 15 has_window Confirm || fail "no end question appeared"
    local box
    box="$(visible Confirm)"
    xdotool windowfocus --sync "$box"
    xdotool key n
    wait_for 10 sh -c '! xdotool search --onlyvisible --name "^Confirm\$" >/dev/null 2>&1' ||
        fail "the end question did not close"
}

# ---- First start: choose the 13 x 13 board, play to the end. ----
start_game
grid=13
xdotool windowfocus --sync "$W"
xdotool key --delay 200 alt+o g g m
sleep 0.5
shot empty
read -r line_x line_y < <(crossing $grid 1 7)
[ "$(pixel empty "$line_x" "$line_y")" = "#000000" ] ||
    fail "Options > Game > Grid size > Medium did not draw the 13 x 13 grid"

# The first move from the keyboard: H moves the X server's pointer to the computer's choice for
# the human, which must be a crossing, and Enter places a stone there.
xdotool key h
sleep 0.3
eval "$(xdotool getmouselocation --shell)"
hint_x=$((X - WINDOW_X)) hint_y=$((Y - WINDOW_Y))
on_crossing=""
for cx in $(seq $grid); do
    for cy in $(seq $grid); do
        read -r px py < <(crossing $grid "$cx" "$cy")
        if [ $((px - hint_x)) -ge -1 ] && [ $((px - hint_x)) -le 1 ] &&
            [ $((py - hint_y)) -ge -1 ] && [ $((py - hint_y)) -le 1 ]; then on_crossing=yes; fi
    done
done
[ -n "$on_crossing" ] || fail "H left the pointer at $hint_x,$hint_y of the window, on no crossing"
xdotool key Return
sleep 0.3
shot first-move
# Beside the crossing, off its grid lines, lies the inside of the black stone.
[ "$(pixel first-move $((hint_x + 4)) $((hint_y + 4)))" = "#000000" ] ||
    fail "Enter placed no black stone under the pointer at $hint_x,$hint_y"
echo "H moved the pointer to a crossing and Enter placed a stone there"

# The other stones go row by row from the top-left corner, which the computer soon punishes;
# clicks on taken points are ignored by the game. The computer's replies are random, so the
# end comes after a different number of clicks from run to run.
ended=""
for y in $(seq $grid); do
    for x in $(seq $grid); do
        read -r px py < <(crossing $grid "$x" "$y")
        xdotool mousemove --window "$W" "$px" "$py" click 1
        sleep 0.05
        if has_window Confirm; then ended=yes; break 2; fi
    done
done
[ -n "$ended" ] || wait_for 5 has_window Confirm || fail "the game never ended"
import -window root "$work/question.png"
answer_end_question_no
shot finished
board_of finished board-before
red="$(count_colour board-before '#FF0000')"
[ "$red" -ge 40 ] || fail "only $red red pixels on the board: the winner's five is not crossed out"
# The face button, at the left end of the status line, no longer shows the normal face.
face() { convert "$work/$1.png" -crop "27x27+0+$((HEIGHT - 27))" +repage "$work/face-$1.png"; }
face empty
face finished
[ "$(compare -metric AE "$work/face-empty.png" "$work/face-finished.png" null: 2>&1 || true)" != 0 ] ||
    fail "the face button shows the same face after the game as before it"
echo "the game ended; $red red pixels of the winner's crosses on the screen, the face changed"

# ---- Save As through the file dialog. ----
saved="$work/saved games/first game.qtx"
mkdir -p "$(dirname "$saved")"
xdotool windowfocus --sync "$W"
xdotool key --delay 150 alt+g a
wait_for 10 has_window "Save As" || fail "Game > Save As opened no dialog"
dialog="$(visible "Save As")"
xdotool windowfocus --sync "$dialog"
sleep 0.3
xdotool key ctrl+a
xdotool type --delay 10 "$saved"
xdotool key Return
wait_for 10 test -s "$saved" || fail "Save As wrote no file at $saved"
[ "$(head -c 4 "$saved")" = "QTX " ] || fail "the saved file does not begin with \"QTX \""
wait_for 5 sh -c '! xdotool search --onlyvisible --name "^Save As\$" >/dev/null 2>&1' ||
    fail "the Save As dialog did not close"
echo "saved the game with Save As"

# Once more as a Gomocup record, told by the name alone.
record="$work/saved games/first game.psq"
xdotool windowfocus --sync "$W"
xdotool key --delay 150 alt+g a
wait_for 10 has_window "Save As" || fail "Game > Save As opened no dialog the second time"
dialog="$(visible "Save As")"
xdotool windowfocus --sync "$dialog"
sleep 0.3
xdotool key ctrl+a
xdotool type --delay 10 "$record"
xdotool key Return
wait_for 10 test -s "$record" || fail "Save As wrote no record at $record"
[ "$(head -n1 "$record")" = $'Piskvorky 13x13, 0:11, 0\r' ] ||
    fail "the record begins with '$(head -n1 "$record")'"
[ "$(tail -n1 "$record")" = $'-1\r' ] || fail "the record does not end in -1 and CR LF"
wait_for 5 sh -c '! xdotool search --onlyvisible --name "^Save As\$" >/dev/null 2>&1' ||
    fail "the Save As dialog did not close the second time"
echo "saved the game as a Gomocup record with Save As"
quit_by_menu
settings="$XDG_CONFIG_HOME/Quintrix/qtx.ini"
[ -s "$settings" ] || fail "closing wrote no settings file at $settings"

# ---- Second start, with the saved game on the command line: the same stones. ----
start_game "$saved"
# The loaded game is over, so the end question comes again.
answer_end_question_no
shot reopened
board_of reopened board-after
differ="$(compare -metric AE "$work/board-before.png" "$work/board-after.png" null: 2>&1 || true)"
[ "$differ" = 0 ] || fail "the reopened board differs from the saved one in $differ pixels"
quit_by_menu
echo "the saved game reopened from the command line with the same stones"

# ---- Again with the record on the command line: the same stones. ----
start_game "$record"
answer_end_question_no
shot record-reopened
board_of record-reopened board-from-record
differ="$(compare -metric AE "$work/board-before.png" "$work/board-from-record.png" null: 2>&1 || true)"
[ "$differ" = 0 ] || fail "the board opened from the record differs from the saved one in $differ pixels"
quit_by_menu
echo "the Gomocup record reopened from the command line with the same stones"

# ---- Third start, no file: the board size chosen at the first start is kept. ----
start_game
sleep 0.5
shot restarted
read -r line_x line_y < <(crossing $grid 1 7)
read -r old_x _ < <(crossing 19 1 7)
if [ "$(pixel restarted "$line_x" "$line_y")" != "#000000" ] ||
    [ "$(pixel restarted "$old_x" "$line_y")" = "#000000" ]; then
    fail "a new start did not keep the 13 x 13 board"
fi
quit_by_menu
echo "a new start kept the 13 x 13 board"
echo "passed: played, saved, reopened and restarted with the settings kept"
