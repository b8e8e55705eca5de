#!/usr/bin/env bash
# The game as a blind player hears it: the real screen reader (Orca) on a private X server and a
# private session bus with the accessibility bus, its speech through speech-dispatcher and
# espeak-ng to libao's null driver, and a player who uses the keys alone. What Orca spoke is read
# from its debug log (ScreenReaderOrcaPlayer.py). Skips (exit 77) when a tool is missing.
# Everything it starts runs in its own session and is ended, by process id, when it exits, also
# on failure; speech-dispatcher, which leaves the session, is found by its socket in the test's
# folder and ended by its id.
set -euo pipefail
program="${1:?usage: ScreenReaderOrcaTest.sh path/to/quintrix [player script [path/to/pbrain-quintrix path/to/standin]]}"
here="$(cd "$(dirname "$0")" && pwd)"
# The player: a whole game by default, or another script beside this one; with the two
# programs, games against opponent programs follow.
player="$here/${2:-ScreenReaderOrcaPlayer.py}"
pbrain="${3:-}"
standin="${4:-}"

# shellcheck source=tests/support/ScriptTest.sh
source "$here/../../support/ScriptTest.sh"
need orca:orca speech-dispatcher:speech-dispatcher espeak-ng:espeak-ng Xvfb:xvfb \
    dbus-daemon:dbus xdotool:xdotool ps:procps setsid:util-linux
[ -x /usr/lib/speech-dispatcher-modules/sd_espeak-ng ] ||
    { echo "SKIPPED: sd_espeak-ng is not installed (Debian package speech-dispatcher-espeak-ng)"; exit 77; }
[ -x /usr/libexec/at-spi-bus-launcher ] ||
    { echo "SKIPPED: at-spi-bus-launcher is not installed (Debian package at-spi2-core)"; exit 77; }

# A session of our own, so that the daemons the buses start on demand can be found again.
run_in_own_session "$@"

tmp="$(mktemp -d)"
chmod 700 "$tmp"
# The speech server, once Orca, which would start it again, is gone. It leaves the session, but
# its socket lies in this test's folder: its id is the one whose command line names that socket.
# shellcheck disable=SC2317 # called from the exit trap
end_speech_server() {
    local pid args
    while read -r pid args; do
        case "$args" in
            *speech-dispatcher*"--socket-path $tmp/"*)
                kill -TERM "$pid" 2>/dev/null || continue
                for _ in $(seq 20); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
                kill -KILL "$pid" 2>/dev/null || true
                ;;
        esac
    done < <(ps -eo pid=,args=)
}
# shellcheck disable=SC2317 # the exit trap
cleanup() {
    local status=$?
    end_session TERM
    sleep 0.3
    end_session KILL
    end_speech_server
    if [ "$status" != 0 ] && [ "$status" != 77 ]; then
        echo "--- what Orca spoke"
        grep -a "SPEECH OUTPUT" "$tmp/orca.log" 2>/dev/null | tail -n 60 || true
        echo "--- game log"; cat "$tmp/game.log" "$tmp/game2.log" 2>/dev/null || true
        echo "--- Orca's output"; tail -n 20 "$tmp/orca.out" 2>/dev/null || true
    fi
    rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

export XDG_RUNTIME_DIR="$tmp/runtime" HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" \
    XDG_DATA_HOME="$tmp/data" XDG_CACHE_HOME="$tmp/cache"
mkdir -p "$XDG_RUNTIME_DIR" "$HOME" "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME" \
    "$XDG_CACHE_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
# Speech is made for real and played to no device.
echo "default_driver=null" >"$HOME/.libao"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
CONF

start_xvfb "$tmp" 1280x1024
start_session_bus "$tmp"

# Orca with its default settings, its log written line by line so that it can be read meanwhile.
/usr/bin/python3 "$here/OrcaLaunch.py" "$tmp/orca.log" >"$tmp/orca.out" 2>&1 &
wait_for 30 grep -qs "SPEECH OUTPUT: 'Screen reader on.'" "$tmp/orca.log" ||
    fail "Orca did not start: $(tail -n 5 "$tmp/orca.out")"

# The game finds the accessibility bus on its own, as under a desktop where a reader runs.
QT_QPA_PLATFORM=xcb "$program" >"$tmp/game.log" 2>&1 &
game=$!

status=0
/usr/bin/python3 "$player" "$tmp/orca.log" || status=1
[ -n "$pbrain" ] || exit "$status"

# Against opponent programs: pbrain-quintrix, then a stand-in that thinks 3.1 s over each move.
# The first game closes first, as only one runs at a time.
kill -TERM "$game" 2>/dev/null || true
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
ln -s "$standin" "$tmp/standin-late"
# The folders the opponent programs run in are made under the test's own folder.
TMPDIR="$tmp" QT_QPA_PLATFORM=xcb "$program" --opponent "$pbrain" >"$tmp/game2.log" 2>&1 &
game=$!
/usr/bin/python3 "$here/ScreenReaderOrcaOpponent.py" "$tmp/orca.log" "$tmp/standin-late" ||
    status=1
# Closed as the window closes, so that it ends its program and removes its folder.
kill -TERM "$game" 2>/dev/null || true
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
exit "$status"
