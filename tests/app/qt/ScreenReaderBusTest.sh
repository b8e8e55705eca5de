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

# shellcheck source=tests/support/ScriptTest.sh
source "$here/../../support/ScriptTest.sh"

# A session of our own, so that the daemons the buses start on demand can be found again.
run_in_own_session "$@"

tmp="$(mktemp -d)"
chmod 700 "$tmp"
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

start_xvfb "$tmp" 1280x1024
start_session_bus "$tmp"

# The game speaks to the bus as it does when a screen reader has switched accessibility on.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$program" >"$tmp/game.log" 2>&1 &

status=0
/usr/bin/python3 "$here/ScreenReaderBusReader.py" || status=$?
if [ "$status" -ne 0 ]; then
    echo "--- game log"; cat "$tmp/game.log"
    echo "--- accessibility bus log"; cat "$tmp/launcher.log"
fi
exit "$status"
