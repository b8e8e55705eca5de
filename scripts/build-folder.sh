# Sourced by build.sh, test.sh and run.sh: picks the build folder and the compiler, so that every
# script builds, tests and starts the same folder.
#   QUINTRIX_BUILD_DIR=DIR   build there (default: build/, build-asan/, build-clang/, build-asan-clang/)
#   QUINTRIX_SANITIZE=1      AddressSanitizer and UndefinedBehaviorSanitizer, Debug build
#   QUINTRIX_COMPILER=clang  clang++ instead of the system's g++ (gcc, the default, also accepted)
#   QUINTRIX_BUILD_TYPE=T    CMake build type (Release; Debug under the sanitizers)
#   QUINTRIX_WERROR=1        compiler warnings fail the build
#   QUINTRIX_JOBS=N          build and test with N jobs at once (one for each processor unless told)
# shellcheck shell=bash disable=SC2034 # the variables are for the scripts that source this
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

suffix=""
compiler=gcc
# The install-deps.sh groups the chosen compiler needs beyond the build group.
compiler_groups=()
configure_args=()
build_type="${QUINTRIX_BUILD_TYPE:-Release}"
if [ "${QUINTRIX_SANITIZE:-0}" = 1 ]; then
    suffix+="-asan"
    build_type="${QUINTRIX_BUILD_TYPE:-Debug}"
    configure_args+=(-DQUINTRIX_SANITIZE=ON)
fi
case "${QUINTRIX_COMPILER:-}" in
    "" | gcc | g++) ;;
    clang | clang++)
        suffix+="-clang"
        compiler=clang
        compiler_groups=(clang)
        # Read by CMake when it first configures a folder; the folder remembers the compiler.
        export CC=clang CXX=clang++
        ;;
    *)
        echo "QUINTRIX_COMPILER=$QUINTRIX_COMPILER: use clang or gcc" >&2
        exit 2
        ;;
esac
if [ "${QUINTRIX_WERROR:-0}" = 1 ]; then
    configure_args+=(-DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
else
    configure_args+=(-DCMAKE_COMPILE_WARNING_AS_ERROR=OFF)
fi
configure_args+=(-DCMAKE_BUILD_TYPE="$build_type")
build="${QUINTRIX_BUILD_DIR:-$root/build$suffix}"
jobs="${QUINTRIX_JOBS:-$(nproc)}"
