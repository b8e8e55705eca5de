#!/usr/bin/env bash
# The game started where it cannot open a window: it must say what is missing in words a player
# can act on, not Qt's advice to reinstall it. The argument names the case; the game runs with a
# clean environment, so the session the suite runs in does not count.
# Usage: NoDisplay.sh BUILD_DIR CASE
set -euo pipefail
game="$(cd "$1" && pwd)/bin/quintrix"
# shellcheck source=tests/support/ScriptTest.sh
source "$(dirname "$0")/../support/ScriptTest.sh"
make_clean_work
use_leak_suppressions

# Starts the game with only the variables given and what every session has; its exit status goes
# to $status, all it said to $work/said.
start_game() {
    status=0
    (
        ulimit -c 0
        exec env -i PATH="$PATH" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
            LSAN_OPTIONS="$LSAN_OPTIONS" "$@" timeout 20 "$game"
    ) >"$work/said" 2>&1 || status=$?
}

# The game ended without a window, said `$1`, and gave no advice to reinstall it.
expect_advice() {
    [ "$status" -ne 0 ] || fail "exit status 0 without a display: $(cat "$work/said")"
    [ "$status" -ne 124 ] || fail "the game kept running without a display"
    grep -qF "$1" "$work/said" || fail "no '$1' in what the game said: $(cat "$work/said")"
    if grep -q "Reinstalling" "$work/said"; then fail "advice to reinstall: $(cat "$work/said")"; fi
}

wayland_plugin_installed() {
    compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland*" >/dev/null
}

case "$2" in
NoDisplayAtAll)
    start_game
    expect_advice "no display was found (neither DISPLAY nor WAYLAND_DISPLAY names one)"
    expect_advice "Start Quintrix in a desktop session, or set DISPLAY"
    ;;
WaylandDisplayWithoutItsSocket)
    start_game WAYLAND_DISPLAY=quintrix-no-such-socket XDG_SESSION_TYPE=wayland
    expect_advice "WAYLAND_DISPLAY=quintrix-no-such-socket names no Wayland display that is running"
    ;;
WaylandDisplayWithoutQtsPlugin)
    if wayland_plugin_installed; then
        echo "SKIPPED: Qt's Wayland plugin is installed (package qt6-wayland)"
        exit 77
    fi
    # The program tells by the socket that the display is there; nothing needs to answer on it.
    touch "$work/runtime/wayland-7"
    start_game WAYLAND_DISPLAY=wayland-7 XDG_SESSION_TYPE=wayland
    expect_advice "Qt's Wayland plugin is not installed"
    expect_advice "Install the package qt6-wayland"
    ;;
XDisplayThatIsNotRunning)
    # A display number that no X server has taken on this machine.
    number=907
    while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
    start_game DISPLAY=":$number"
    expect_advice "the X display DISPLAY=:$number could not be opened"
    ;;
*)
    fail "no case '$2'"
    ;;
esac
