#!/usr/bin/env bash
# Tests of the layer check (cmake/LayerCheck.cmake) over a small stand-in project: a layer that
# includes only from below configures, and an include from a forbidden layer stops the
# configuration with the file and the include named, also after a clean first configuration.
# Arguments: the cmake program and the layer check file.
set -euo pipefail
# shellcheck source=tests/support/ScriptTest.sh
source "$(dirname "$0")/../support/ScriptTest.sh"
cmake="$1"
check="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/src/low/qt" "$work/src/app"
cat >"$work/CMakeLists.txt" <<EOT
cmake_minimum_required(VERSION 3.25)
project(LayerCheckStandIn LANGUAGES NONE)
include("$check")
add_subdirectory(src/low)
EOT
echo 'quintrix_forbid_includes(view app)' >"$work/src/low/CMakeLists.txt"
printf '#include <vector>\n#include "low/Other.h"\n// #include "app/Main.h" in a comment\n' \
    >"$work/src/low/Low.h"
printf '#include "low/Low.h"\n#include "application/Main.h"\n' >"$work/src/low/qt/Window.cpp"

configure() {
    "$cmake" -S "$work" -B "$work/build" >"$work/out" 2>&1
}

configure || fail "a layer that includes only from below was refused: $(cat "$work/out")"

# Indented, spaced and angle-bracketed includes count too, in a folder below the layer's own.
for case in 'app|#include "app/Main.h"' 'view|  #  include <view/Geometry.h>'; do
    layer="${case%%|*}"
    include="${case#*|}"
    printf '%s\n' "$include" >>"$work/src/low/qt/Window.cpp"
    if configure; then
        fail "the include '$include' from a layer above was let through"
    fi
    grep -q "src/low/qt/Window.cpp includes from $layer/" "$work/out" ||
        fail "the refusal does not name the file and the layer: $(cat "$work/out")"
    printf '#include "low/Low.h"\n' >"$work/src/low/qt/Window.cpp"
    configure || fail "the layer was refused after the include was taken out: $(cat "$work/out")"
done
echo "the layer check refuses includes from above and lets the rest through"
