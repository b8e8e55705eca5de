#!/usr/bin/env bash
# Options > Register QTX extension... from the copy the Debian package installs, as a player does
# it in a real X server, and what the desktop sees then: the packaged menu entry (with its
# GenericName and Keywords) stays the one it shows, it is the default for saved games, and
# `gio open` and `xdg-open` (in a named desktop and outside one) start the installed game with the
# file. Then the package goes, and the player's folders hold nothing that still names the game
# but the default, which the desktop skips.
# Usage: RegisterInstalledCopy.sh package BUILD_DIR
#            the package built from BUILD_DIR, its files unpacked into a temporary folder that
#            stands for the system's (no root needed); removing it is taking them away again
#        RegisterInstalledCopy.sh installed
#            the package as apt-get installed it on this machine (a check by hand; the package
#            stays installed)
# Exit status 77 means skipped: a tool is missing.
set -euo pipefail
# shellcheck source=tests/support/ScriptTest.sh
source "$(dirname "$0")/../support/ScriptTest.sh"
here="$(cd "$(dirname "$0")" && pwd)"
id=org.quintrix.Quintrix
type=application/x-quintrix-game

need Xvfb:xvfb xdotool:xdotool gio:libglib2.0-bin xdg-open:xdg-utils \
    mimetype:libfile-mimeinfo-perl update-mime-database:shared-mime-info \
    update-desktop-database:desktop-file-utils /usr/bin/python3:python3-gi

mode="${1:-}"
work="$(mktemp -d)"
case "$mode" in
package)
    need cpack:cmake dpkg-deb:dpkg
    build="$(cd "$2" && pwd)"
    cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >"$work/cpack.txt" 2>&1 ||
        fail "cpack: $(cat "$work/cpack.txt")"
    root="$work/root"
    dpkg-deb -x "$work"/package/quintrix_*.deb "$root"
    # The package's files in a folder of their own stand for the installed package: its menu
    # entry starts the program where it lies there, as it starts /usr/games/quintrix when
    # installed, and the triggers of the desktop's packages are run over its folders.
    games="$root/usr/games" share="$root/usr/share"
    sed -i "s|^Exec=/usr/games/quintrix |Exec=$games/quintrix |" "$share/applications/$id.desktop"
    grep -q "^Exec=$games/quintrix %f$" "$share/applications/$id.desktop" ||
        fail "the packaged entry does not start /usr/games/quintrix: $(cat "$share/applications/$id.desktop")"
    update-mime-database "$share/mime" >/dev/null 2>&1
    update-desktop-database "$share/applications" >/dev/null 2>&1
    ;;
installed)
    if [ ! -x /usr/games/quintrix ] || [ ! -f "/usr/share/applications/$id.desktop" ]; then
        fail "the package is not installed (apt-get install ./build/package/quintrix_*.deb)"
    fi
    games=/usr/games share=/usr/share
    ;;
*)
    fail "usage: $0 package BUILD_DIR | installed"
    ;;
esac

xvfb_pid="" game_pid="" opener_pid=""
cleanup() {
    end_processes "$game_pid" "$opener_pid" "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

start_xvfb "$work" 1024x768
use_own_folders "$work"
export XDG_DATA_DIRS="$share:/usr/share" XDG_CONFIG_DIRS=/etc/xdg
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION
use_leak_suppressions

gone() { ! kill -0 "$1" 2>/dev/null; }

# The desktop's own view, through GLib: which entry the ID stands for, its keys, the default.
desktop_view() {
    # The system's own Python, which has the GLib bindings.
    /usr/bin/python3 - "$id.desktop" "$type" application/x-gomocup-record <<'EOT'
import sys
import gi
gi.require_version("Gio", "2.0")
from gi.repository import Gio
try:
    entry = Gio.DesktopAppInfo.new(sys.argv[1])
except TypeError:  # no entry under that ID
    entry = None
default = Gio.AppInfo.get_default_for_type(sys.argv[2], False)
if entry is None:
    print("entry: none")
else:
    print("entry:", entry.get_filename())
    print("generic name:", entry.get_generic_name())
    print("keywords:", ";".join(entry.get_keywords()))
print("default:", default.get_id() if default else "none")
record = Gio.AppInfo.get_default_for_type(sys.argv[3], False)
print("record default:", record.get_id() if record else "none")
EOT
}

# ---- Register from the installed game. ----
"$games/quintrix" >"$work/game.log" 2>&1 &
game_pid=$!
wait_for 15 has_window Quintrix || fail "no main window appeared: $(cat "$work/game.log")"
window="$(visible Quintrix)"
xdotool windowfocus --sync "$window"
xdotool key --delay 200 alt+o e
wait_for 10 has_window Confirm || fail "Options > Register QTX extension... asked nothing"
xdotool windowfocus --sync "$(visible Confirm)"
xdotool key y
mimeapps="$XDG_CONFIG_HOME/mimeapps.list"
wait_for 10 grep -qx "$type=$id.desktop" "$mimeapps" 2>/dev/null ||
    fail "no default for saved games in mimeapps.list: $(cat "$mimeapps" 2>&1)"
if has_window Error; then fail "Register showed an error box"; fi
[ ! -e "$XDG_DATA_HOME/applications/$id.desktop" ] ||
    fail "Register wrote an entry of its own that hides the packaged one: $(cat "$XDG_DATA_HOME/applications/$id.desktop")"

desktop_view >"$work/view.txt"
grep -qx "entry: $share/applications/$id.desktop" "$work/view.txt" ||
    fail "the desktop does not show the packaged entry: $(cat "$work/view.txt")"
grep -qx "generic name: Five in a Row" "$work/view.txt" ||
    fail "the menu entry lost its GenericName: $(cat "$work/view.txt")"
grep -q "^keywords: .*gomoku" "$work/view.txt" ||
    fail "a menu search for gomoku no longer finds the game: $(cat "$work/view.txt")"
grep -qx "default: $id.desktop" "$work/view.txt" ||
    fail "the game is not the default for saved games: $(cat "$work/view.txt")"
grep -qx "record default: $id.desktop" "$work/view.txt" ||
    fail "the game is not the default for Gomocup records: $(cat "$work/view.txt")"

xdotool windowfocus --sync "$window"
xdotool key --delay 150 alt+g x
wait_for 10 gone "$game_pid" || fail "Game > Exit did not end the game"
game_pid=""

# ---- Open a saved game the ways the desktop does. ----
game_file="$work/saved game.qtx"
cp "$here/../../fuzz/corpus/savedgame/three-moves-15.qtx" "$game_file"
# Runs the opener given and checks that the installed game came up with the file; then ends it.
# xdg-open's own way outside a named desktop waits for the program it started, so every opener
# runs in the background and ends with the game.
opens_the_game() {
    local how="$1"
    shift
    "$@" "$game_file" >"$work/open.log" 2>&1 &
    opener_pid=$!
    wait_for 15 has_window Quintrix || fail "$how started no game: $(cat "$work/open.log")"
    local pid
    pid="$(xdotool getwindowpid "$(visible Quintrix)")"
    game_pid="$pid"
    tr '\0' '\n' <"/proc/$pid/cmdline" >"$work/cmdline"
    [ "$(head -n1 "$work/cmdline")" = "$games/quintrix" ] ||
        fail "$how started another program: $(cat "$work/cmdline")"
    grep -qxF "$game_file" "$work/cmdline" || fail "$how did not pass the file: $(cat "$work/cmdline")"
    kill "$pid"
    wait_for 10 gone "$pid" || fail "the game that $how started did not end"
    game_pid=""
    wait_for 10 gone "$opener_pid" || fail "$how did not end with the game"
    wait "$opener_pid" || true
    opener_pid=""
}
opens_the_game "gio open" gio open
opens_the_game "xdg-open outside a named desktop" xdg-open
opens_the_game "xdg-open in GNOME" env XDG_CURRENT_DESKTOP=GNOME xdg-open

[ "$mode" = installed ] && { echo "passed: the installed copy (the package stays installed)"; exit 0; }

# ---- The package goes. ----
rm -rf "$root"
leftovers="$(find "$XDG_DATA_HOME" -iname '*quintrix*' 2>/dev/null || true)"
[ -z "$leftovers" ] || fail "left in the player's data folder after the package went: $leftovers"
desktop_view >"$work/view.txt"
grep -qx "entry: none" "$work/view.txt" ||
    fail "the desktop still sees an entry after the package went: $(cat "$work/view.txt")"
status=0
gio open "$game_file" >"$work/open.log" 2>&1 || status=$?
[ "$status" -ne 0 ] || fail "gio open said it opened the game with no game installed"
echo "passed: registered from the package's copy, opened three ways, nothing left but the default"
