#!/usr/bin/env bash
# A file opened from the desktop while the game runs: the second start hands it to the running
# game, which raises its window and opens it as Game > Open would (its own refusals included, and
# only once a box it shows has been answered), and the second start ends quietly with status 0.
# The game runs in an X server of its own; the desktop's tools (gio, xdg-open) start the second
# copy through a desktop entry registered in private folders. The game's board size, which it
# writes when it closes, tells which game it had open last. The argument names the case.
# Usage: HandOver.sh BUILD_DIR CASE
set -euo pipefail
game="$(cd "$1" && pwd)/bin/quintrix"
data="$(cd "$(dirname "$0")/../../data" && pwd)"
# shellcheck source=tests/support/ScriptTest.sh
source "$(dirname "$0")/../support/ScriptTest.sh"
need Xvfb:xvfb xdotool:xdotool gio:libglib2.0-bin xdg-open:xdg-utils \
    update-mime-database:shared-mime-info update-desktop-database:desktop-file-utils

work="$(mktemp -d)"
xvfb_pid="" game_pid=""
cleanup() {
    end_processes "$game_pid" "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

start_xvfb "$work" 1024x768
use_own_folders "$work"
use_leak_suppressions
export XDG_DATA_DIRS=/usr/share XDG_CONFIG_DIRS=/etc/xdg XDG_CURRENT_DESKTOP=""
settings="$XDG_CONFIG_HOME/Quintrix/qtx.ini"

# The desktop entry starts the game through a wrapper that records how the second start went.
cat >"$work/second-start" <<SCRIPT
#!/bin/sh
status=0
"$game" "\$@" >"$work/second.log" 2>&1 || status=\$?
echo "\$status" >"$work/second.status"
SCRIPT
chmod +x "$work/second-start"
mkdir -p "$XDG_DATA_HOME/applications" "$XDG_DATA_HOME/mime/packages"
sed "s|^Exec=.*|Exec=$work/second-start %f|" "$data/org.quintrix.Quintrix.desktop" \
    >"$XDG_DATA_HOME/applications/org.quintrix.Quintrix.desktop"
cp "$data/org.quintrix.Quintrix.xml" "$XDG_DATA_HOME/mime/packages/"
update-mime-database "$XDG_DATA_HOME/mime"
update-desktop-database "$XDG_DATA_HOME/applications"

record="$work/tournament game.psq"
printf 'Piskvorky 15x15, 11:11, 0\r\n8,8,0\r\n9,8,1500\r\n-1\r\n' >"$record"

start_game() {
    "$game" "$@" >"$work/game.log" 2>&1 &
    game_pid=$!
    wait_for 15 has_window Quintrix || fail "no main window appeared: $(cat "$work/game.log")"
}

# The second start through command $@ ended with status 0 and said nothing.
second_start() {
    rm -f "$work/second.status"
    "$@" >"$work/tool.log" 2>&1 || fail "$1 failed: $(cat "$work/tool.log")"
    wait_for 15 test -s "$work/second.status" || fail "the second start did not end"
    [ "$(cat "$work/second.status")" = 0 ] ||
        fail "the second start ended with $(cat "$work/second.status"): $(cat "$work/second.log")"
    [ ! -s "$work/second.log" ] || fail "the second start said: $(cat "$work/second.log")"
    ! has_window Information || fail "the second start said the game is already running"
}

# Ends the running game as a logout does and checks the board size it had last.
expect_last_size() {
    kill -TERM "$game_pid"
    wait "$game_pid" || fail "the game ended with status $?"
    game_pid=""
    grep -qx "GridSize=$1" "$settings" || fail "not the size $1 at the end: $(cat "$settings")"
}

# Presses Enter on the refusal box, as its player would.
answer_refusal() {
    xdotool windowfocus --sync "$(visible Error)"
    xdotool key Return
}

case "$2" in
GioOpen)
    start_game
    second_start gio open "$record"
    sleep 0.5
    expect_last_size 15
    ;;
XdgOpen)
    start_game
    second_start xdg-open "$record"
    sleep 0.5
    expect_last_size 15
    ;;
RelativeNameFromAnotherFolder)
    start_game
    mkdir "$work/elsewhere"
    second_start sh -c "cd '$work/elsewhere' && exec '$work/second-start' '../tournament game.psq'"
    sleep 0.5
    expect_last_size 15
    ;;
RefusedByTheRunningGame)
    start_game
    printf 'Piskvorky of no size\r\n' >"$work/broken.psq"
    second_start gio open "$work/broken.psq"
    wait_for 10 has_window Error || fail "the running game showed no refusal"
    answer_refusal
    wait_for 10 sh -c "! xdotool search --onlyvisible --name '^Error\$' >/dev/null 2>&1" ||
        fail "the refusal did not close"
    expect_last_size 19
    ;;
WaitsForAnOpenBox)
    # The running game's refusal of a missing file stays open while the record is handed over;
    # the record opens once the refusal is answered.
    start_game "$work/no such game.qtx"
    wait_for 10 has_window Error || fail "no refusal of the missing file"
    second_start gio open "$record"
    sleep 0.5
    has_window Error || fail "the refusal closed by itself"
    answer_refusal
    sleep 0.5
    expect_last_size 15
    ;;
*)
    fail "no case '$2'"
    ;;
esac
