#!/usr/bin/env bash
# Builds the fuzz programs with clang into build-fuzz/ and runs each one for a fixed time from
# its seed corpus (fuzz/corpus/<name>/), printing its executions and crashes. A crash fails the
# script and leaves the input that caused it in build-fuzz/crashes/<name>/.
# QUINTRIX_FUZZ_SECONDS sets the time per program (20 s unless told).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
seconds="${QUINTRIX_FUZZ_SECONDS:-20}"
# shellcheck source=scripts/quietly.sh
source "$root/scripts/quietly.sh"

# clang only recommends the fuzzer and sanitizer runtimes (libclang-rt-14-dev), without which the
# fuzz programs do not link; the clang group brings both.
"$root/scripts/install-deps.sh" build clang
if ! command -v clang++ >/dev/null; then
    echo "fuzz.sh: clang++ is not installed (Debian packages clang and libclang-rt-14-dev); nothing fuzzed" >&2
    exit 1
fi
# The shared build logic, so that the folder keeps the generator it was made with (Ninja when
# installed, Make otherwise); at most 8 jobs, as the fuzz build shares the machine.
jobs="${QUINTRIX_JOBS:-$(nproc)}"
[ "$jobs" -gt 8 ] && jobs=8
quietly "fuzz.sh: building the fuzz programs in $build" env QUINTRIX_BUILD_DIR="$build" \
    QUINTRIX_COMPILER=clang QUINTRIX_SANITIZE=0 QUINTRIX_BUILD_TYPE=RelWithDebInfo \
    QUINTRIX_JOBS="$jobs" "$root/scripts/build.sh" -DQUINTRIX_FUZZ=ON -DQUINTRIX_BUILD_GUI=OFF \
    -DQUINTRIX_BUILD_TESTS=OFF -DQUINTRIX_BUILD_BENCH=OFF

failed=0
for program in "$build"/bin/quintrix_fuzz_*; do
    name="${program##*/quintrix_fuzz_}"
    # The run grows a corpus of its own; the seeds in the repository stay as they are.
    corpus="$build/corpus/$name"
    crashes="$build/crashes/$name"
    mkdir -p "$corpus" "$crashes"
    log="$build/$name.log"
    status=0
    "$program" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$crashes/" \
        "$corpus" "$root/fuzz/corpus/$name" >"$log" 2>&1 || status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    took=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -1)
    if [ "$status" -eq 0 ]; then
        echo "fuzz $name: ${runs:-?} executions in ${took:-$seconds} s, 0 crashes"
    else
        failed=1
        echo "fuzz $name: CRASH after ${runs:-?} executions (exit $status); input in $crashes/, log in $log"
        grep -m5 -E "ERROR|SUMMARY|runtime error" "$log" || true
    fi
done
exit "$failed"
