#!/usr/bin/env bash
# Tests of the layer check (cmake/LayerCheck.cmake) over a small stand-in project whose layer
# `low` may use `mid`: the argument names the case. A refused include stops the configuration
# with the file named, also after a clean first configuration.
# Arguments: the case, the cmake program and the layer check file.
set -euo pipefail
# shellcheck source=tests/support/ScriptTest.sh
source "$(dirname "$0")/../support/ScriptTest.sh"
case_name="$1"
cmake="$2"
check="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/src/low/qt" "$work/src/mid" "$work/src/view" "$work/src/app"
cat >"$work/CMakeLists.txt" <<EOT
cmake_minimum_required(VERSION 3.25)
project(LayerCheckStandIn LANGUAGES NONE)
include("$check")
add_subdirectory(src/low)
EOT
echo 'quintrix_layer_uses(mid)' >"$work/src/low/CMakeLists.txt"
printf '#include <vector>\n#include "low/Other.h"\n// #include "app/Main.h" in a comment\n' \
    >"$work/src/low/Low.h"
printf '#include "low/Low.h"\n#include "mid/Mid.h"\n#include "application/Main.h"\n' \
    >"$work/src/low/qt/Window.cpp"

configure() {
    "$cmake" -S "$work" -B "$work/build" >"$work/out" 2>&1
}

# Adds the include to a file below the layer's own folder, expects the configuration to stop with
# the message, then takes the include out and expects it to pass again.
expect_refused() {
    local include="$1" message="$2"
    printf '%s\n' "$include" >>"$work/src/low/qt/Window.cpp"
    if configure; then
        fail "the include '$include' was let through"
    fi
    grep -qF "src/low/qt/Window.cpp includes $message" "$work/out" ||
        fail "the refusal of '$include' does not name the file and the cause: $(cat "$work/out")"
    printf '#include "low/Low.h"\n' >"$work/src/low/qt/Window.cpp"
    configure || fail "the layer was refused after '$include' was taken out: $(cat "$work/out")"
}

configure || fail "a layer that includes only what it may use was refused: $(cat "$work/out")"

case "$case_name" in
UnnamedLayerIncludeStops)
    # Indented, spaced and angle-bracketed includes count too.
    expect_refused '#include "app/Main.h"' 'from app/, a layer low may not use'
    expect_refused '  #  include <view/Geometry.h>' 'from view/, a layer low may not use'
    ;;
NewLayerStopsUntilNamed)
    # A layer nobody has named yet is refused without editing any list.
    mkdir -p "$work/src/newer"
    expect_refused '#include "newer/Thing.h"' 'from newer/, a layer low may not use'
    echo 'quintrix_layer_uses(mid newer)' >"$work/src/low/CMakeLists.txt"
    printf '#include "newer/Thing.h"\n' >>"$work/src/low/qt/Window.cpp"
    configure || fail "a layer named in the list was refused: $(cat "$work/out")"
    ;;
DotDotIncludeStops)
    for include in '#include "../../view/Geometry.h"' '#include "../Low.h"' \
        '# include <qt/../../mid/Mid.h>' '#include "low/qt/../../app/Main.h"'; do
        expect_refused "$include" 'by a path with ".."'
    done
    ;;
AbsolutePathIncludeStops)
    expect_refused "#include \"$work/src/view/Geometry.h\"" 'by an absolute path'
    expect_refused '#include </usr/include/stdio.h>' 'by an absolute path'
    ;;
RoomIncludesOnlyNamedRooms)
    # The rooms of low/qt: top may use base, not side, and not the shell in low/qt itself.
    mkdir -p "$work/src/low/qt/base" "$work/src/low/qt/side" "$work/src/low/qt/top"
    echo 'add_subdirectory(qt/top)' >>"$work/src/low/CMakeLists.txt"
    echo 'quintrix_room_uses(base)' >"$work/src/low/qt/top/CMakeLists.txt"
    top="$work/src/low/qt/top/Top.cpp"
    printf '#include "low/qt/base/Base.h"\n#include "mid/Mid.h"\n' >"$top"
    configure || fail "a room that includes only the rooms it names was refused: $(cat "$work/out")"
    printf '#include "low/qt/side/Side.h"\n' >>"$top"
    if configure; then fail "an include from a room not named was let through"; fi
    grep -qF "src/low/qt/top/Top.cpp includes from low/qt/side/, a room top may not use" \
        "$work/out" || fail "the refusal does not name the file and the room: $(cat "$work/out")"
    printf '#include "low/qt/base/Base.h"\n#include "low/qt/Window.h"\n' >"$top"
    if configure; then fail "an include from the shell above the rooms was let through"; fi
    grep -qF "src/low/qt/top/Top.cpp includes from low/qt/ itself, above the room top" \
        "$work/out" || fail "the refusal does not name the shell: $(cat "$work/out")"
    ;;
UnknownLayerInListStops)
    echo 'quintrix_layer_uses(mid nowhere)' >"$work/src/low/CMakeLists.txt"
    if configure; then fail "a list naming no folder of src/ was let through"; fi
    grep -q "low names nowhere, which is no folder of src/" "$work/out" ||
        fail "the refusal does not name the layer: $(cat "$work/out")"
    ;;
*)
    fail "no case $case_name"
    ;;
esac
echo "$case_name: as expected"
