#!/usr/bin/env bash
# The game ended by a signal, as at a logout, by kill or by Ctrl+C: it must end as closing its
# window does, with the settings written, the opponent program ended and its private folder
# removed, and exit 0. The game runs on the offscreen platform with a stand-in opponent. The
# argument names the case.
# Usage: EndSignals.sh BUILD_DIR CASE
set -euo pipefail
bin="$(cd "$1" && pwd)/bin"
# shellcheck source=tests/support/ScriptTest.sh
source "$(dirname "$0")/../support/ScriptTest.sh"

work="$(mktemp -d)"
game_pid="" engine_pid="" xvfb_pid=""
cleanup() {
    for pid in $game_pid $engine_pid $xvfb_pid; do
        kill -KILL "$pid" 2>/dev/null || true
    done
    [ -z "$game_pid" ] || wait "$game_pid" 2>/dev/null || true
    [ -z "$xvfb_pid" ] || wait "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime" \
    QT_QPA_PLATFORM=offscreen QUINTRIX_STANDIN_PIDS="$work/pids"
unset WAYLAND_DISPLAY XDG_SESSION_TYPE DISPLAY
ln -s "$bin/quintrix_standin_engine" "$work/standin-good"
settings="$XDG_CONFIG_HOME/Quintrix/qtx.ini"

# Starts the game with the arguments given, with the three signals at their defaults (a
# background job of a script starts with SIGINT ignored, which the game keeps) or, with
# ignore=SIGNAL, that one ignored as nohup does.
start_game() {
    env --default-signal=TERM,HUP,INT ${ignore:+--ignore-signal="$ignore"} "$bin/quintrix" "$@" \
        >"$work/game.log" 2>&1 &
    game_pid=$!
}

# Sends signal $1 to the game and checks that it ended as closing its window does.
end_with() {
    [ ! -e "$settings" ] || fail "the settings were written before the end"
    kill "-$1" "$game_pid"
    wait_for 10 bash -c "! kill -0 $game_pid 2>/dev/null || [ \"\$(ps -o stat= -p $game_pid | cut -c1)\" = Z ]" ||
        fail "the game still runs 10 s after SIG$1"
    status=0
    wait "$game_pid" || status=$?
    game_pid=""
    [ "$status" -eq 0 ] || fail "exit status $status after SIG$1: $(cat "$work/game.log")"
    [ -s "$settings" ] || fail "the settings were not written: $(cat "$work/game.log")"
    grep -q '^GridSize=' "$settings" || fail "no settings in $settings: $(cat "$settings")"
}

# The stand-in opponent is running: $engine_pid and its private folder $engine_folder.
wait_for_engine() {
    wait_for 20 bash -c "[ -s '$work/pids' ] && [ \$(wc -l <'$work/pids') -ge 3 ]" ||
        fail "the opponent program did not start: $(cat "$work/game.log")"
    engine_pid="$(sed -n 1p "$work/pids")"
    engine_folder="$(sed -n 3p "$work/pids")"
    kill -0 "$engine_pid" || fail "the stand-in is not running"
    [ -d "$engine_folder" ] || fail "the opponent's folder $engine_folder is not there"
}

expect_engine_gone() {
    wait_for 5 bash -c "! kill -0 $engine_pid 2>/dev/null" ||
        fail "the opponent program $engine_pid outlived the game"
    engine_pid=""
    [ ! -e "$engine_folder" ] || fail "the opponent's private folder $engine_folder was left behind"
}

case "$2" in
Terminate | Hangup | Interrupt)
    declare -A signal=([Terminate]=TERM [Hangup]=HUP [Interrupt]=INT)
    start_game --opponent "$work/standin-good"
    wait_for_engine
    end_with "${signal[$2]}"
    expect_engine_gone
    ;;
HangupIgnoredAtStartStaysIgnored)
    # Started as nohup starts a program: the end of the terminal must not end the game.
    ignore=HUP start_game --opponent "$work/standin-good"
    wait_for_engine
    kill -HUP "$game_pid"
    sleep 1
    kill -0 "$game_pid" 2>/dev/null || fail "SIGHUP ended the game although it was ignored"
    [ ! -e "$settings" ] || fail "SIGHUP closed the game although it was ignored"
    end_with TERM
    expect_engine_gone
    ;;
TerminateWithAMessageBoxOpen)
    # A game file that is not there: its refusal stays open in a modal loop of its own, seen on
    # a real X server.
    need Xvfb:xvfb xwininfo:x11-utils
    start_xvfb "$work" 1024x768
    export QT_QPA_PLATFORM=xcb
    use_leak_suppressions
    start_game "$work/no such game.qtx"
    wait_for 10 bash -c "xwininfo -root -tree | grep -q '\"Error\": (\"quintrix\"'" ||
        fail "no refusal box was shown: $(cat "$work/game.log")"
    end_with TERM
    ;;
*)
    fail "no case '$2'"
    ;;
esac
