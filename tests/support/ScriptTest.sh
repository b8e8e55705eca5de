# Sourced by the tests that are shell scripts: how they fail, skip for a missing tool, and wait.
# shellcheck shell=bash

# Ends the test as failed, with the reason.
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# Ends the test as skipped (exit status 77) unless every TOOL of the TOOL:PACKAGE arguments is
# installed; the message names the Debian package that brings the first one missing.
need() {
    local tool
    for tool in "$@"; do
        command -v "${tool%%:*}" >/dev/null ||
            { echo "SKIPPED: ${tool%%:*} is not installed (Debian package ${tool#*:})"; exit 77; }
    done
}

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
    local seconds="$1"
    shift
    for _ in $(seq $((seconds * 10))); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# Starts an X server on a display number it picks itself, so runs side by side never meet, of
# screen size $2 (WIDTHxHEIGHT), with its log and display number in folder $1; sets xvfb_pid and
# exports DISPLAY. Fails the test when no server is ready within 10 seconds.
start_xvfb() {
    local folder="$1" size="$2"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$folder/display" \
        >"$folder/xvfb.log" 2>&1 &
    # shellcheck disable=SC2034 # read by the script that sources this file
    xvfb_pid=$!
    wait_for 10 test -s "$folder/display" ||
        fail "no X server could be started: $(cat "$folder/xvfb.log")"
    DISPLAY=":$(head -n 1 "$folder/display")"
    export DISPLAY
}

# Starts a private session bus with the accessibility bus launcher on it, their logs in folder
# $1, and exports DBUS_SESSION_BUS_ADDRESS. Fails the test when the bus is not up within 5 seconds.
start_session_bus() {
    local folder="$1"
    dbus-daemon --session --nofork --print-address=3 3>"$folder/bus" >"$folder/dbus.log" 2>&1 &
    wait_for 5 test -s "$folder/bus" || fail "the session bus did not start"
    DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$folder/bus")"
    export DBUS_SESSION_BUS_ADDRESS
    /usr/libexec/at-spi-bus-launcher >"$folder/launcher.log" 2>&1 &
}

# Gives the programs the test starts a player's folders of their own, empty, under folder $1, and
# the X11 platform (no Wayland session is looked for).
use_own_folders() {
    local folder="$1"
    mkdir -p "$folder/home" "$folder/runtime" "$folder/tmp"
    chmod 700 "$folder/runtime"
    export HOME="$folder/home" XDG_CONFIG_HOME="$folder/home/.config" \
        XDG_DATA_HOME="$folder/home/.local/share" XDG_CACHE_HOME="$folder/home/.cache" \
        XDG_RUNTIME_DIR="$folder/runtime" TMPDIR="$folder/tmp" QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY XDG_SESSION_TYPE
}

# Ends each process of the given ids (empty ones are passed over) and waits for it.
end_processes() {
    local pid
    for pid in "$@"; do
        [ -n "$pid" ] || continue
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}

# After a run that ended with status $1, neither success nor a skip, copies the screenshots and
# logs in folder $2 to folder $3, emptied first, where the developer finds them. A run that failed
# early has no screenshot yet; what there is is kept.
keep_failed_run() {
    local status="$1" work="$2" artifacts="$3"
    if [ "$status" != 0 ] && [ "$status" != 77 ]; then
        rm -rf "$artifacts"
        mkdir -p "$artifacts"
        cp "$work"/*.png "$work"/*.log "$artifacts"/ 2>/dev/null || true
        echo "screenshots and logs of the failed run: $artifacts" >&2
    fi
}

# Makes $work, a new folder with a home and a private runtime folder in it for programs run with
# a clean environment, removed when the script exits.
make_clean_work() {
    work="$(mktemp -d)"
    trap 'rm -rf "$work"' EXIT
    mkdir -p "$work/home" "$work/runtime"
    chmod 700 "$work/runtime"
}

# The end of a game run on a private X server, for the exit trap, after a run that ended with
# status $1: ends the game and the server ($game_pid, $xvfb_pid), keeps what a failed run left in
# $work in folder $2, and removes $work.
end_game_run() {
    local status="$1" artifacts="$2"
    # shellcheck disable=SC2154 # the pids and $work are the sourcing script's
    end_processes "$game_pid" "$xvfb_pid"
    keep_failed_run "$status" "$work" "$artifacts"
    rm -rf "$work"
}

# Runs this script again in a session of its own, when it is not yet one, so that the daemons the
# buses start on demand can be found again by session; the arguments are the script's. A stop
# asked of this shell (CTest's time limit, Ctrl+C) reaches the session, which then ends what it
# started; its own end is awaited and its status is this script's. Inside the session it returns.
run_in_own_session() {
    [ "$(ps -o sid= -p $$ | tr -d ' ')" != "$$" ] || return 0
    setsid bash "$0" "$@" &
    session=$!
    trap 'kill -TERM "$session" 2>/dev/null || true' INT TERM
    local status=0
    wait "$session" || status=$?
    while kill -0 "$session" 2>/dev/null; do wait "$session" || status=$?; done
    exit "$status"
}

# Ends every process of this shell's session but the shell itself, by id, with signal $1.
end_session() {
    local signal="$1" pid
    for pid in $(ps -o pid= -s $$); do
        [ "$pid" = "$$" ] || kill "-$signal" "$pid" 2>/dev/null || true
    done
}

# Makes a sanitizer build's leak check at exit pass over what the system's libraries keep.
use_leak_suppressions() {
    LSAN_OPTIONS="suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")/../e2e" && pwd)/LeakSuppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
    export LSAN_OPTIONS
}

# The first visible window titled exactly $1, by id, or nothing.
visible() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1; }
# Whether a window titled exactly $1 is visible.
has_window() { [ -n "$(visible "$1")" ]; }

# ---- The game's main window on a private X server ----
# For the scripts that play through the window: they set $game (the program), $work (the run's
# folder, where the pictures go) and, once the game runs, the helpers below set $game_pid, $W and
# $BOARD_TOP. The board is drawn 393 x 392 pixels at the window's left edge, above the 27-pixel
# status line.

# Starts the game with the given arguments, its output added to $work/game.log, and sets
# $game_pid, W to its main window, WINDOW_X and WINDOW_Y to the window's place on the screen and
# BOARD_TOP to the board's top row in the window.
start_game() {
    # shellcheck disable=SC2154 # $game and $work are the sourcing script's
    "$game" "$@" >>"$work/game.log" 2>&1 &
    game_pid=$!
    wait_for 15 has_window Quintrix || fail "no main window appeared: $(cat "$work/game.log")"
    W="$(visible Quintrix)"
    eval "$(xdotool getwindowgeometry --shell "$W")"
    # shellcheck disable=SC2034 # read by the script that sources this file
    WINDOW_X=$X WINDOW_Y=$Y
    BOARD_TOP=$((HEIGHT - 392 - 27))
    [ "$BOARD_TOP" -gt 0 ] || fail "window of ${WIDTH}x$HEIGHT has no room for the board"
}

# Ends the game from Game > Exit and checks that the process ends with status 0.
quit_by_menu() {
    xdotool windowfocus --sync "$W"
    xdotool key --delay 150 alt+g x
    wait_for 10 sh -c "! kill -0 $game_pid 2>/dev/null" || fail "Game > Exit did not end the program"
    local status=0
    wait "$game_pid" || status=$?
    game_pid=""
    [ "$status" = 0 ] || fail "the program ended with status $status"
}

# The screen position (relative to the window) of the crossing X, Y on a board of $1 points.
crossing() {
    local size="$1" x="$2" y="$3"
    echo "$(((x * 393 * 2 + size + 1) / (2 * (size + 1)))) $((BOARD_TOP + (y * 392 * 2 + size + 1) / (2 * (size + 1))))"
}

# Clicks the crossing $1, $2 of the 19 x 19 board.
click_crossing() {
    local px py
    read -r px py < <(crossing 19 "$1" "$2")
    xdotool mousemove --window "$W" "$px" "$py" click 1
}

# Takes a picture of the main window as $work/$1.png.
shot() { import -window "$W" "$work/$1.png"; }
# Cuts the board out of picture $1 as picture $2.
board_of() { convert "$work/$1.png" -crop "393x392+0+$BOARD_TOP" +repage "$work/$2.png"; }
# How many pixels of picture $1 have exactly colour $2.
count_colour() {
    convert "$work/$1.png" -fill black +opaque "$2" -fill white -opaque "$2" -colorspace gray \
        -format '%[fx:round(mean*w*h)]' info:
}

# The white stones' pixels on the board now: the program plays white when the human opens.
white_on_board() {
    shot now
    board_of now board-now
    count_colour board-now '#FFFFFF'
}
# Whether at least $1 white pixels are on the board: the opponent has replied.
replied() { [ "$(white_on_board)" -ge "$1" ]; }

# The id of the opponent program the game runs, pbrain-quintrix under its guard, a child of the
# game; fails when there is none.
engine_of_game() {
    local guards
    guards="$(pgrep -P "$game_pid" | paste -sd, -)"
    [ -n "$guards" ] && pgrep -P "$guards" -x pbrain-quintrix | head -n1
}
