#!/usr/bin/env bash
# The game as a screen reader gets it over the real accessibility bus: a private X server, a
# private session bus with the accessibility bus and registry on it, the game, and a reader
# that plays a whole game with real keys from what the bus reports. Skips (exit 77) when a tool
# is missing. Everything it starts runs in its own session and is ended, by process id, when it
# exits, also on failure.
set -euo pipefail
program="${1:?usage: ScreenReaderBusTest.sh path/to/quintrix}"
here="$(cd "$(dirname "$0")" && pwd)"

missing=()
for tool in Xvfb dbus-daemon xdotool ps setsid /usr/libexec/at-spi-bus-launcher \
    /usr/libexec/at-spi2-registryd; do
    command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
    missing+=("python3-gi with gir1.2-atspi-2.0")
if [ ${#missing[@]} -gt 0 ]; then
    echo "SKIPPED: the accessibility bus test needs ${missing[*]} (scripts/install-deps.sh)"
    exit 77
fi

# A session of our own, so that the daemons the buses start on demand can be found again.
if [ "$(ps -o sid= -p $$ | tr -d ' ')" != "$$" ]; then
    setsid bash "$0" "$@" &
    session=$!
    # A stop asked of this shell (CTest's time limit, Ctrl+C) reaches the session, which then
    # ends what it started; its own end is awaited.
    trap 'kill -TERM "$session" 2>/dev/null || true' INT TERM
    status=0
    wait "$session" || status=$?
    while kill -0 "$session" 2>/dev/null; do wait "$session" || status=$?; done
    exit "$status"
fi

tmp="$(mktemp -d)"
chmod 700 "$tmp"
# Every process of this session but this shell, by id.
# shellcheck disable=SC2317 # called from the exit trap
end_session() {
    local signal="$1" pid
    for pid in $(ps -o pid= -s $$); do
        [ "$pid" = "$$" ] || kill "-$signal" "$pid" 2>/dev/null || true
    done
}
# shellcheck disable=SC2317 # the exit trap
cleanup() {
    end_session TERM
    sleep 0.3
    end_session KILL
    rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

export XDG_RUNTIME_DIR="$tmp/runtime" HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" \
    XDG_DATA_HOME="$tmp/data" XDG_CACHE_HOME="$tmp/cache"
mkdir -p "$XDG_RUNTIME_DIR" "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
chmod 700 "$XDG_RUNTIME_DIR"

# An X server on a display number it picks itself, so runs side by side never meet.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$tmp/display" \
    >"$tmp/xvfb.log" 2>&1 &
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.05; done
[ -s "$tmp/display" ] || { echo "no X server could be started"; cat "$tmp/xvfb.log"; exit 1; }
DISPLAY=":$(head -n 1 "$tmp/display")"
export DISPLAY

dbus-daemon --session --nofork --print-address=3 3>"$tmp/bus" >"$tmp/dbus.log" 2>&1 &
for _ in $(seq 100); do [ -s "$tmp/bus" ] && break; sleep 0.05; done
DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$tmp/bus")"
export DBUS_SESSION_BUS_ADDRESS
[ -n "$DBUS_SESSION_BUS_ADDRESS" ] || { echo "the session bus did not start"; exit 1; }
/usr/libexec/at-spi-bus-launcher >"$tmp/launcher.log" 2>&1 &

# The game speaks to the bus as it does when a screen reader has switched accessibility on.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$program" >"$tmp/game.log" 2>&1 &

status=0
/usr/bin/python3 "$here/ScreenReaderBusReader.py" || status=$?
if [ "$status" -ne 0 ]; then
    echo "--- game log"; cat "$tmp/game.log"
    echo "--- accessibility bus log"; cat "$tmp/launcher.log"
fi
exit "$status"
