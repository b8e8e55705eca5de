#!/usr/bin/env bash
# The game in a real X server against an engine package of the tournament's shape, made with the
# zip tool as a Windows player's archive would be: pbrain-quintrix with no mode that lets it run,
# beside a 32- and a 64-bit Windows build and data files. Started with --opponent PACKAGE.zip, the
# game unpacks it into the data folder, plays the Linux build, keeps the folder for a new game and
# leaves nothing running when its window closes; a hostile package is refused with nothing
# written outside the engines' folder.
# Usage: PlayPackagedEngine.sh BUILD_DIR
# Exit status 77 means skipped: a tool is not installed.
set -euo pipefail
game="$(cd "$1" && pwd)/bin/quintrix"
engine="$(cd "$1" && pwd)/bin/pbrain-quintrix"
artifacts="$(cd "$1" && pwd)/Testing/e2e-package"

# shellcheck source=tests/support/ScriptTest.sh
source "$(dirname "$0")/../support/ScriptTest.sh"
need Xvfb:xvfb xdotool:xdotool import:imagemagick convert:imagemagick zip:zip

work="$(mktemp -d)"
xvfb_pid="" game_pid="" engine_pid=""
cleanup() {
    local status=$?
    # Before the folder goes: the package's engine runs from it.
    [ -z "$engine_pid" ] || kill -KILL "$engine_pid" 2>/dev/null || true
    end_game_run "$status" "$artifacts"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

start_xvfb "$work" 1024x768
use_own_folders "$work"
use_leak_suppressions

# The first bytes of a Windows program for the machine MACHINE (two bytes, as printf escapes).
windows_program() {
    {
        printf 'MZ'
        head -c 58 /dev/zero
        printf '\200\000\000\000'
        head -c 64 /dev/zero
        printf 'PE\000\000%b' "$1"
        head -c 2000 /dev/zero
    } >"$2"
}
package_source="$work/source"
mkdir -p "$package_source/data"
cp "$engine" "$package_source/pbrain-quintrix"
chmod 644 "$package_source/pbrain-quintrix"
windows_program '\144\206' "$package_source/pbrain-quintrix64.exe"
windows_program '\114\001' "$package_source/pbrain-quintrix.exe"
head -c 100000 /dev/urandom >"$package_source/data/book.dat"
echo "Quintrix's engine, as the tournament packs it." >"$package_source/readme.txt"
(cd "$package_source" && zip -q -r "$work/quintrix.zip" .)

engines="$XDG_DATA_HOME/Quintrix/engines"
start_game --opponent "$work/quintrix.zip" --turn-time 2000
wait_for 10 engine_of_game >/dev/null ||
    fail "the packaged engine was not started: $(cat "$work/game.log")"
engine_pid="$(engine_of_game)"
[ "$(readlink "/proc/$engine_pid/exe")" = "$engines/quintrix/pbrain-quintrix" ] ||
    fail "the game started $(readlink "/proc/$engine_pid/exe"), not the package's Linux build"
cmp -s "$package_source/data/book.dat" "$engines/quintrix/data/book.dat" ||
    fail "the package's data file was not unpacked whole"
echo "the package was unpacked and its Linux build started"

click_crossing 10 10
wait_for 10 replied 40 || fail "the packaged engine's reply never appeared"
one_stone="$(white_on_board)"
xdotool key F2
sleep 0.5
click_crossing 12 7
wait_for 10 replied 40 || fail "no reply in the new game"
[ "$(engine_of_game)" = "$engine_pid" ] ||
    fail "the new game started the package's engine anew instead of telling the same one"
echo "the packaged engine replied ($one_stone white pixels) and played on after F2"

quit_by_menu
wait_for 5 sh -c "! kill -0 $engine_pid 2>/dev/null" || fail "the packaged engine outlived the game"
engine_pid=""
echo "closing the window ended the packaged engine"

# A package with an entry that climbs out of its folder: made with the same tool under a name of
# the same length, which is then rewritten in its headers. Refused with one message, nothing
# written outside the engines' folder, the built-in player playing.
mkdir -p "$work/evil/aa"
echo "pwned" >"$work/evil/aa/escaped"
cp "$engine" "$work/evil/pbrain-evil"
(cd "$work/evil" && zip -q "$work/evil.zip" pbrain-evil aa/escaped)
perl -0777 -pi -e 's{aa/escaped}{../escaped}g' "$work/evil.zip"
# Listed whole first: grep -q leaves at its match, and unzip, writing on, would die of the closed
# pipe and fail the pipeline now and then.
names="$(unzip -l "$work/evil.zip")"
grep -q ' \.\./escaped$' <<<"$names" || fail "the climbing name is not in the package"
listing() {
    (cd "$work" && find . \( -path ./tmp -o -path ./runtime -o -path ./home/.cache -o \
        -path ./home/.config \) -prune -o -print | grep -v '^\./game-evil\.log$' | sort)
}
before="$(listing)"
"$game" --opponent "$work/evil.zip" >"$work/game-evil.log" 2>&1 &
game_pid=$!
wait_for 15 has_window Error ||
    fail "no message box for the hostile package: $(cat "$work/game-evil.log")"
after="$(listing)"
end_processes "$game_pid"
game_pid=""
[ "$before" = "$after" ] ||
    fail "the hostile package wrote: $(comm -13 <(echo "$before") <(echo "$after") | paste -sd' ')"
[ ! -e "$work/escaped" ] || fail "the climbing entry was written beside the work folder"
echo "the hostile package was refused with nothing written"
