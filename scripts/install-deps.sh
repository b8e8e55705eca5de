#!/usr/bin/env bash
# Installs the Debian packages Quintrix needs, skipping what is there. Arguments name the groups to
# install (all of them when none is given); add a package to the group of the step that needs it.
# apt-get's own output, thousands of lines on a first run, goes to build/install-deps.log beside
# the sources; the terminal gets a line before and a line after, or the log's end when it fails.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

declare -A group
# Configuring and building the programs (run.sh and package.sh configure without the tests).
group[build]="cmake ninja-build g++ make pkg-config qt6-base-dev libgl-dev libarchive-dev"
# Running the game: Qt brings no font of its own; the desktop's tools register the saved-game type;
# engine packages are unpacked with libarchive.
group[run]="fonts-dejavu-core libarchive13
    libglib2.0-bin shared-mime-info desktop-file-utils xdg-utils"
# Building and running the suite: the test and benchmark libraries; the end-to-end tests drive the
# program on their own X server; the screen reader tests add the session and accessibility buses,
# a reader's library, ps to find what they started, and the screen reader Orca with its speech
# server and voice, heard through libao; xdg-open outside a named desktop tells a file's type with
# File::MimeInfo; engine packages are made with zip as players make them; the Windows opponent
# programs are cross-compiled with mingw-w64 and played through Wine (on amd64 the wine package
# brings the 64-bit Wine, wine64, which is all they need).
group[test]="libgtest-dev libgmock-dev googletest libbenchmark-dev
    xvfb xauth xdotool x11-utils imagemagick zip unzip
    dbus at-spi2-core python3-gi gir1.2-atspi-2.0 procps
    orca speech-dispatcher speech-dispatcher-espeak-ng speech-dispatcher-audio-plugins espeak-ng
    libao4 libfile-mimeinfo-perl
    wine g++-mingw-w64-x86-64-posix"
# The clang build of the suite and the fuzz programs, which the test command runs. The
# sanitizer and fuzzer runtimes are only recommended by clang, so a minimal install lacks them.
group[clang]="libclang-rt-14-dev clang"
# The checks of the installed game and the Debian package, which the test command runs; an
# install refreshes an icon cache it finds with gtk-update-icon-cache.
group[checks]="desktop-file-utils appstream libxml2-utils shared-mime-info groff-base dpkg-dev
    lintian gtk-update-icon-cache"
# The formatting check and the shell scripts' check.
group[format]="clang-format shellcheck"
order=(build run test clang checks format)

[ $# -gt 0 ] || set -- "${order[@]}"
packages=()
for g in "$@"; do
    if [ -z "${group[$g]+set}" ]; then
        echo "install-deps.sh: no package group '$g' (groups: ${order[*]})" >&2
        exit 2
    fi
    # shellcheck disable=SC2086 # a group is a list of words
    for name in ${group[$g]}; do packages+=("$name"); done
done

if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "install-deps.sh: this installs Debian packages with apt-get, which is not here." >&2
    echo "Install these (or your system's equivalents) yourself: ${packages[*]}" >&2
    exit 1
fi

missing=()
for p in "${packages[@]}"; do
    [[ " ${missing[*]-} " == *" $p "* ]] && continue
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

command_text="apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
tell_root_command() {
    echo "Run this as root, then try again:" >&2
    echo "    $command_text" >&2
    echo "(for example: su -c '$command_text')" >&2
}

# sudo resets the environment, so the variable goes through env on the far side of it.
as_root=(env DEBIAN_FRONTEND=noninteractive)
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "install-deps.sh: these packages are missing: ${missing[*]}" >&2
        echo "Installing them needs root, and sudo is not installed." >&2
        tell_root_command
        exit 1
    fi
    as_root=(sudo "${as_root[@]}")
fi

log="$root/build/install-deps.log"
mkdir -p "$(dirname "$log")"
echo "Installing ${missing[*]} (apt-get's output: $log)"
start=$SECONDS
if ! { "${as_root[@]}" apt-get update && "${as_root[@]}" apt-get install -y \
    --no-install-recommends "${missing[@]}"; } </dev/null >"$log" 2>&1; then
    echo "install-deps.sh: installing ${missing[*]} failed; the end of $log:" >&2
    tail -n 25 "$log" | sed 's/^/    /' >&2
    if [ "$(id -u)" -ne 0 ]; then tell_root_command; fi
    exit 1
fi
# apt-get's count of what it installed: the packages asked for and those they depend on.
newly="$(sed -n 's/^.*, \([0-9][0-9]*\) newly installed,.*$/\1/p' "$log" | tail -n 1)"
echo "Installed ${#missing[@]} packages${newly:+ ($newly with what they need)} in $((SECONDS - start)) s."
