#!/usr/bin/env bash
# Tests of cmake/NameCheck.cmake over small folders made here: the argument names the case.
set -euo pipefail
# shellcheck source=tests/support/ScriptTest.sh
source "$(dirname "$0")/../support/ScriptTest.sh"
check="$(cd "$(dirname "$0")/../../cmake" && pwd)/NameCheck.cmake"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
need cmake:cmake

# Runs the check over src and tests of $work; its output goes to $work/out.
run_check() {
    cmake -DROOT="$work" -DFOLDERS="src;tests" -P "$check" >"$work/out" 2>&1
}

mkdir -p "$work/src/app" "$work/tests/app"
touch "$work/src/app/Main.cpp" "$work/src/app/Main.h" "$work/tests/app/MainTest.cpp"

case "$1" in
FilesDifferingInCaseStopTheCheck)
    touch "$work/src/app/main.cpp"
    if run_check; then fail "two files differing only in case passed: $(cat "$work/out")"; fi
    grep -q "src/app/Main.cpp and src/app/main.cpp" "$work/out" ||
        fail "the message does not name both files: $(cat "$work/out")"
    ;;
FoldersDifferingInCaseStopTheCheck)
    mkdir -p "$work/tests/App"
    touch "$work/tests/App/Other.cpp"
    if run_check; then fail "two folders differing only in case passed: $(cat "$work/out")"; fi
    grep -q "tests/App and tests/app" "$work/out" ||
        fail "the message does not name both folders: $(cat "$work/out")"
    ;;
SameNameInTwoFoldersPasses)
    # One name in two folders, and names that differ in more than case, are fine.
    touch "$work/tests/app/Main.cpp" "$work/src/app/Main_.cpp" "$work/src/app/Main-.cpp"
    run_check || fail "distinct paths were refused: $(cat "$work/out")"
    ;;
*)
    fail "no case $1"
    ;;
esac
