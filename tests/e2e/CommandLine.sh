#!/usr/bin/env bash
# The programs' command lines answered in a terminal with no display at all: --help and
# --version print to standard output and exit 0, a bad option prints the usage to standard error
# and exits 2. The programs run with a clean environment (no DISPLAY, no QT_QPA_PLATFORM), so a
# window would fail to open. The argument names the case.
# Usage: CommandLine.sh BUILD_DIR CASE
set -euo pipefail
bin="$(cd "$1" && pwd)/bin"
# shellcheck source=tests/support/ScriptTest.sh
source "$(dirname "$0")/../support/ScriptTest.sh"
make_clean_work
use_leak_suppressions

# Runs program $1 with the rest as its arguments; sets $status, $work/out and $work/err.
run() {
    local program="$1"
    shift
    status=0
    (
        ulimit -c 0
        exec env -i PATH="$PATH" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
            LSAN_OPTIONS="$LSAN_OPTIONS" timeout 20 "$bin/$program" "$@"
    ) >"$work/out" 2>"$work/err" </dev/null || status=$?
}

# The run ended with status $1, printed the usage that begins "usage: $2" to stream $3 (out or
# err) and nothing to the other.
expect_usage() {
    local other=err
    [ "$3" = out ] || other=out
    [ "$status" -eq "$1" ] || fail "exit status $status, not $1; said: $(cat "$work/out" "$work/err")"
    grep -q "^usage: $2" "$work/$3" || fail "no usage on std$3: $(cat "$work/$3")"
    if [ "$3" = out ] && [ -s "$work/$other" ]; then fail "std$other: $(cat "$work/$other")"; fi
    if [ "$3" = err ] && [ -s "$work/$other" ]; then fail "std$other: $(cat "$work/$other")"; fi
}

case "$2" in
GameHelp) run quintrix --help && expect_usage 0 "quintrix \[--opponent" out ;;
GameShortHelp) run quintrix -h && expect_usage 0 "quintrix \[--opponent" out ;;
GameVersion)
    run quintrix --version
    [ "$status" -eq 0 ] || fail "exit status $status: $(cat "$work/err")"
    grep -qx "quintrix [0-9][0-9.]*" "$work/out" || fail "no version: $(cat "$work/out")"
    [ ! -s "$work/err" ] || fail "stderr: $(cat "$work/err")"
    ;;
GameUnknownOption)
    run quintrix --bogus game.qtx
    expect_usage 2 "quintrix \[--opponent" err
    grep -qF "unknown option --bogus" "$work/err" || fail "the option is not named: $(cat "$work/err")"
    ;;
BrainHelp) run pbrain-quintrix --help && expect_usage 0 "pbrain-quintrix \[--seed" out ;;
BrainVersion)
    run pbrain-quintrix --version
    [ "$status" -eq 0 ] || fail "exit status $status: $(cat "$work/err")"
    grep -qx "pbrain-quintrix [0-9][0-9.]*" "$work/out" || fail "no version: $(cat "$work/out")"
    ;;
BrainBadSeed)
    run pbrain-quintrix --seed 18446744073709551616
    expect_usage 2 "pbrain-quintrix \[--seed" err
    ;;
BrainTwentyDigitSeed)
    printf 'START 9\nBEGIN\nEND\n' >"$work/in"
    status=0
    env -i PATH="$PATH" timeout 20 "$bin/pbrain-quintrix" --seed 18446744073709551615 \
        <"$work/in" >"$work/out" 2>"$work/err" || status=$?
    [ "$status" -eq 0 ] || fail "exit status $status: $(cat "$work/err")"
    grep -qx "OK" "$work/out" || fail "START not answered: $(cat "$work/out" "$work/err")"
    grep -qE '^[0-9]+,[0-9]+$' "$work/out" || fail "no move: $(cat "$work/out" "$work/err")"
    ;;
*)
    fail "no case '$2'"
    ;;
esac
