#!/usr/bin/env bash
# Configures and builds Quintrix (programs in build/bin/; see build-folder.sh for the variables that
# pick another folder or compiler). `--target NAME` builds that target only; other arguments go to
# CMake's configure step.
set -euo pipefail
# shellcheck source=scripts/build-folder.sh
source "$(dirname "$0")/build-folder.sh"
# shellcheck source=scripts/quietly.sh
source "$(dirname "$0")/quietly.sh"

targets=()
cmake_args=()
while [ $# -gt 0 ]; do
    case "$1" in
        --target)
            [ $# -ge 2 ] || { echo "build.sh: --target needs a target name" >&2; exit 2; }
            targets+=(--target "$2")
            shift 2
            ;;
        *)
            cmake_args+=("$1")
            shift
            ;;
    esac
done

if [ "$compiler" = clang ] && ! command -v clang++ >/dev/null; then
    echo "build.sh: QUINTRIX_COMPILER=clang, but clang++ is not installed." >&2
    echo "Install the Debian packages clang and libclang-rt-14-dev (scripts/install-deps.sh clang)." >&2
    exit 1
fi

cache="$build/CMakeCache.txt"
generator=""
if [ -f "$cache" ]; then
    source_dir="$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache")"
    if [ -n "$source_dir" ] && [ "$source_dir" -ef "$root" ]; then
        :
    elif [ -n "$source_dir" ]; then
        echo "build.sh: $build was configured for the sources in $source_dir, not $root." >&2
        echo "Remove it (rm -rf '$build') or pick another folder with QUINTRIX_BUILD_DIR." >&2
        exit 1
    fi
    cached_compiler="$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$cache")"
    if [ "$compiler" = clang ] && [ -n "$cached_compiler" ] && [[ "$(basename "$(readlink -f "$cached_compiler")")" != clang* ]]; then
        echo "build.sh: $build was configured with $cached_compiler, not clang." >&2
        echo "Remove it (rm -rf '$build') or pick another folder with QUINTRIX_BUILD_DIR." >&2
        exit 1
    fi
    # A folder keeps the generator it was made with (CMake refuses another), so reuse it.
    generator="$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$cache")"
    if [ "$generator" = Ninja ] && ! command -v ninja >/dev/null; then
        echo "build.sh: $build was made with Ninja, which is not installed." >&2
        echo "Install it (scripts/install-deps.sh) or remove the folder (rm -rf '$build')." >&2
        exit 1
    fi
fi
if [ -z "$generator" ]; then
    if command -v ninja >/dev/null; then generator=Ninja; else generator="Unix Makefiles"; fi
fi

quietly "Configuring $build" cmake -S "$root" -B "$build" -G "$generator" "${configure_args[@]}" \
    ${cmake_args[@]+"${cmake_args[@]}"}
cmake --build "$build" -j"$jobs" ${targets[@]+"${targets[@]}"}
