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
