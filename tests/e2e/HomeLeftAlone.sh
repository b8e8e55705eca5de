#!/usr/bin/env bash
# The tests that run the desktop's tools and the programs themselves, run straight from ctest
# with nothing of the test script's environment (no private config, cache or runtime folder
# given): they must write nothing into the home. A stand-in home is listed with stat before and
# after, names, sizes, modes and times.
# Usage: HomeLeftAlone.sh BUILD_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
# shellcheck source=tests/support/ScriptTest.sh
source "$(dirname "$0")/../support/ScriptTest.sh"
need ctest:cmake

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
home="$work/home"
mkdir -p "$home/.config" "$home/Documents"
echo "the player's own" >"$home/Documents/notes.txt"

listing() { (cd "$home" && find . -exec stat -c '%n %s %a %Y' {} + | sort); }
listing >"$work/before"
status=0
env -i PATH="$PATH" HOME="$home" USER="${USER:-player}" LSAN_OPTIONS="${LSAN_OPTIONS:-}" \
    ctest --test-dir "$build" --timeout 120 -j2 \
    -R 'Association|Desktop|Register|HandOver|EndSignals|CommandLine|SecondInstance|Startup' \
    -E 'HomeLeftAlone' >"$work/ctest.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "the tests failed without the script's environment: $(tail -n 30 "$work/ctest.log")"
grep -q "tests passed" "$work/ctest.log" || fail "no tests ran: $(cat "$work/ctest.log")"
listing >"$work/after"
diff "$work/before" "$work/after" >"$work/changes" ||
    fail "the tests wrote into the home: $(cat "$work/changes")"
echo "$(grep -c . "$work/before") entries of the home unchanged after $(grep -o '[0-9]* tests passed' "$work/ctest.log" | head -n1)"
