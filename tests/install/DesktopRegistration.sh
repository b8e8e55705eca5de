#!/usr/bin/env bash
# What `cmake --install` leaves for the desktop. Into a prefix of the user's own, the desktop's
# tools are run over it and the menu entry starts the installed game by its full path, so the
# file manager opens a saved game with the installed game even though the prefix's bin/ is not on
# PATH; `gio open` (and in a plain prefix `xdg-open`) is the judge. A staged install (DESTDIR)
# and a system prefix keep the packaged files byte for byte and write no cache.
# Usage: DesktopRegistration.sh CASE SOURCE_DIR BUILD_DIR
# Exit status 77 means skipped: a tool is missing, or no private mount namespace can be made.
set -euo pipefail
# shellcheck source=tests/support/ScriptTest.sh
source "$(dirname "$0")/../support/ScriptTest.sh"
case_name="$1" source="$(cd "$2" && pwd)" build="$(cd "$3" && pwd)"
id=org.quintrix.Quintrix
type=application/x-quintrix-game

need gio:libglib2.0-bin xdg-mime:xdg-utils mimetype:libfile-mimeinfo-perl \
    update-mime-database:shared-mime-info update-desktop-database:desktop-file-utils \
    desktop-file-validate:desktop-file-utils
work="$(mktemp -d)"
game_pid=""
cleanup() {
    if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

# A player's folders of their own, with no desktop named, no session bus and no system data
# folder that might know the game already: only what the install wrote can be found.
mkdir -p "$work/home" "$work/runtime" "$work/system"
chmod 700 "$work/runtime"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache" \
    XDG_DATA_HOME="$work/home/.local/share" XDG_DATA_DIRS="$work/system" XDG_CONFIG_DIRS="$work/system" \
    XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen GIO_USE_VFS=local
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY DISPLAY
game_file="$work/saved game.qtx"
cp "$source/fuzz/corpus/savedgame/three-moves-15.qtx" "$game_file"

# Installs into prefix $1 (staged under DESTDIR when $2 is given) from the folder $install_from,
# its output in $work/install.log.
install_from="$work"
install_into() {
    local prefix="$1" staged=()
    [ -z "${2:-}" ] || staged=(DESTDIR="$2")
    if ! (cd "$install_from" && env ${staged[@]+"${staged[@]}"} cmake --install "$build" \
        --prefix "$prefix" >"$work/install.log" 2>&1); then
        fail "cmake --install into $prefix failed: $(cat "$work/install.log")"
    fi
    if grep -q "CMake Warning" "$work/install.log"; then
        fail "cmake --install into $prefix warned: $(cat "$work/install.log")"
    fi
}

gone() { ! kill -0 "$1" 2>/dev/null; }

# Runs the opener given on the saved game and checks that the game installed in prefix $2 came
# up with the file, started by its full path; then ends it.
opens_the_game() {
    local how="$1" prefix="$2"
    shift 2
    rm -f "$work/runtime/Quintrix.lock"
    "$@" "$game_file" >"$work/open.log" 2>&1 &
    local opener=$!
    wait_for 15 test -s "$work/runtime/Quintrix.lock" ||
        fail "$how started no game: $(cat "$work/open.log")"
    # The instance lock's first line is the process id of the game holding it.
    game_pid="$(head -n 1 "$work/runtime/Quintrix.lock")"
    tr '\0' '\n' <"/proc/$game_pid/cmdline" >"$work/cmdline"
    [ "$(head -n 1 "$work/cmdline")" = "$prefix/bin/quintrix" ] ||
        fail "$how started another program: $(cat "$work/cmdline")"
    grep -qxF "$game_file" "$work/cmdline" || fail "$how did not pass the file: $(cat "$work/cmdline")"
    kill "$game_pid"
    wait_for 10 gone "$game_pid" || fail "the game that $how started did not end"
    game_pid=""
    wait_for 10 gone "$opener" || fail "$how did not end with the game"
    wait "$opener" || true
}

# Installs into prefix $1 (or $2 when given, as the install is told it), of the user's own, and
# checks what the desktop sees of it.
registered_install() {
    local prefix="$1"
    install_into "${2:-$prefix}"
    local entry="$prefix/share/applications/$id.desktop"
    desktop-file-validate "$entry" || fail "the installed entry is not valid (above): $(cat "$entry")"
    [ -f "$prefix/share/mime/mime.cache" ] || fail "update-mime-database was not run on $prefix"
    grep -q "^$type=$id.desktop;" "$prefix/share/applications/mimeinfo.cache" 2>/dev/null ||
        fail "update-desktop-database was not run on $prefix"
    [ ! -e "$prefix/share/icons/hicolor/icon-theme.cache" ] ||
        fail "an icon cache was made where there was none, which hides icons installed later"
    # The first line names the default program (in the session's language).
    gio mime "$type" >"$work/programs.txt" 2>&1 || true
    head -n 1 "$work/programs.txt" | grep -q ": $id.desktop$" ||
        fail "the desktop has no program for saved games: $(cat "$work/programs.txt")"
    opens_the_game "gio open" "$prefix" gio open
}

case "$case_name" in
UserPrefixOpensSavedGames)
    # The README's own install, ~/.local, whose share/ is the desktop's XDG_DATA_HOME.
    prefix="$HOME/.local"
    registered_install "$prefix"
    grep -qx "Exec=$prefix/bin/quintrix %f" "$prefix/share/applications/$id.desktop" ||
        fail "Exec is not the installed path: $(grep Exec= "$prefix/share/applications/$id.desktop")"
    [ "$(xdg-mime query filetype "$game_file")" = "$type" ] ||
        fail "xdg-mime does not know saved games: $(xdg-mime query filetype "$game_file")"
    [ "$(xdg-mime query default "$type")" = "$id.desktop" ] ||
        fail "xdg-mime has no default for saved games: $(xdg-mime query default "$type")"
    # xdg-open looks for a desktop program only in a graphical session; the game draws offscreen.
    opens_the_game "xdg-open" "$prefix" env DISPLAY=:99999 xdg-open
    ;;
RelativePrefixOpensSavedGames)
    # `--prefix .local` from the home folder: the entry still needs the full path.
    install_from="$HOME"
    registered_install "$HOME/.local" .local
    grep -qx "Exec=$HOME/.local/bin/quintrix %f" "$HOME/.local/share/applications/$id.desktop" ||
        fail "Exec is not the installed path: $(grep Exec= "$HOME/.local/share/applications/$id.desktop")"
    ;;
PrefixWithSpacesOpensSavedGames | PrefixWithQuotesAndDollarOpensSavedGames)
    # The desktop reads the prefix from its own data folders; the Exec quoting is GLib's to undo.
    if [ "$case_name" = PrefixWithSpacesOpensSavedGames ]; then
        prefix="$work/my games/local"
    else
        prefix="$work/it's \"ours\" \$HOME"
    fi
    export XDG_DATA_DIRS="$prefix/share:$XDG_DATA_DIRS"
    registered_install "$prefix"
    ;;
StagedInstallKeepsThePackagedFiles)
    stage="$work/stage" prefix="$HOME/.local"
    install_into "$prefix" "$stage"
    cmp "$source/data/$id.desktop" "$stage$prefix/share/applications/$id.desktop" ||
        fail "the staged menu entry differs from data/$id.desktop"
    leftovers="$(cd "$stage$prefix/share" && find mime applications -type f ! -path 'mime/packages/*' \
        ! -name "$id.desktop")"
    [ -z "$leftovers" ] || fail "the staged install wrote caches: $leftovers"
    ;;
SystemPrefixKeepsThePackagedFiles)
    # /usr/local of a private mount namespace stands for the system's: the install writes there
    # as it would as root, and the real one stays untouched.
    need unshare:util-linux
    unshare --mount true 2>/dev/null || { echo "SKIPPED: no private mount namespace here"; exit 77; }
    # shellcheck disable=SC2016 # the inner shell expands its own arguments
    unshare --mount -- sh -c 'mount -t tmpfs none /usr/local &&
        cmake --install "$1" --prefix /usr/local >"$2/install.log" 2>&1 && cp -a /usr/local "$2/system-prefix"' \
        install "$build" "$work" || fail "cmake --install into /usr/local failed: $(cat "$work/install.log")"
    copy="$work/system-prefix"
    cmp "$source/data/$id.desktop" "$copy/share/applications/$id.desktop" ||
        fail "the menu entry installed in /usr/local differs from data/$id.desktop"
    leftovers="$(cd "$copy/share" && find mime applications -type f ! -path 'mime/packages/*' \
        ! -name "$id.desktop")"
    [ -z "$leftovers" ] || fail "the install into /usr/local wrote caches: $leftovers"
    ;;
IconCacheOfThePrefixIsRefreshed)
    need gtk-update-icon-cache:gtk-update-icon-cache
    # A cache made before the game was installed would hide the game's icons until refreshed.
    prefix="$HOME/.local" icons="$HOME/.local/share/icons/hicolor"
    mkdir -p "$icons/scalable/apps"
    cp "$source/data/icons/$id.svg" "$icons/scalable/apps/another-program.svg"
    gtk-update-icon-cache -q -t -f "$icons" || fail "gtk-update-icon-cache could not make a cache"
    grep -q another-program "$icons/icon-theme.cache" || fail "the cache made first lists nothing"
    ! grep -q "$id" "$icons/icon-theme.cache" || fail "the empty theme's cache lists the game"
    install_into "$prefix"
    grep -q "$id" "$icons/icon-theme.cache" || fail "the icon cache was not refreshed: no $id"
    grep -q application-x-quintrix-game "$icons/icon-theme.cache" ||
        fail "the icon cache was not refreshed: no application-x-quintrix-game"
    ;;
*)
    fail "no case '$case_name'"
    ;;
esac
echo "passed: $case_name"
