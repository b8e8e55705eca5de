#!/usr/bin/env bash
# Tests of the helper scripts: install-deps.sh against stand-in system tools, and build.sh and
# run.sh over a small stand-in project. Needs neither root nor the network. The argument names
# the case to run.
set -euo pipefail
# shellcheck source=tests/support/ScriptTest.sh
source "$(dirname "$0")/../support/ScriptTest.sh"
# The suite itself may run under these (the sanitizer or clang build); the cases start clean.
unset QUINTRIX_BUILD_DIR QUINTRIX_SANITIZE QUINTRIX_COMPILER QUINTRIX_BUILD_TYPE QUINTRIX_WERROR CC CXX
scripts="$(cd "$(dirname "$0")/../../scripts" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT


# A folder of stand-in tools put first on PATH. id says who we are, dpkg-query says every package
# in $work/installed is installed (or, when there is a list $work/missing, every package not in
# it), apt-get and sudo write what they were called with. apt-get install talks as much as the
# real one on a first run; with a file $work/apt-fails it fails as when a package is unknown.
# install-deps.sh runs from a copy of the scripts, so its log lands in $work/src/build.
fake_tools() {
    local uid="$1" with_sudo="$2"
    mkdir -p "$work/bin" "$work/src/scripts"
    cp "$scripts/install-deps.sh" "$work/src/scripts/"
    touch "$work/installed" "$work/calls"
    cat >"$work/bin/id" <<EOT
#!/bin/sh
echo $uid
EOT
    cat >"$work/bin/dpkg-query" <<'EOT'
#!/bin/sh
for last; do :; done
if [ -f "$FAKE_ROOT/missing" ]; then
    grep -qx "$last" "$FAKE_ROOT/missing" && exit 1
    echo "install ok installed" && exit 0
fi
grep -qx "$last" "$FAKE_ROOT/installed" && echo "install ok installed" && exit 0
exit 1
EOT
    cat >"$work/bin/apt-get" <<'EOT'
#!/bin/sh
echo "apt-get $* DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-unset} by=${FAKE_BY:-user}" >>"$FAKE_ROOT/calls"
[ "$1" = install ] || exit 0
if [ -f "$FAKE_ROOT/apt-fails" ]; then
    echo "Reading package lists..."
    echo "E: Unable to locate package nonesuch" >&2
    exit 100
fi
echo "0 upgraded, 212 newly installed, 0 to remove and 3 not upgraded."
for n in $(seq 212); do
    echo "Unpacking libstand-in$n (1.0-1) ..."
    echo "Setting up libstand-in$n (1.0-1) ..."
done
EOT
    if [ "$with_sudo" = yes ]; then
        # Like the real one, it resets the environment before running the command.
        cat >"$work/bin/sudo" <<'EOT'
#!/bin/sh
exec env -i PATH="$PATH" FAKE_ROOT="$FAKE_ROOT" FAKE_BY=sudo "$@"
EOT
    fi
    chmod +x "$work/bin/"*
}

# Runs install-deps.sh with the stand-in tools; its exit status goes to $status, its error
# output to $work/err.
install_deps() {
    status=0
    FAKE_ROOT="$work" PATH="$work/bin:$(path_without sudo)" DEBIAN_FRONTEND="" \
        bash "$work/src/scripts/install-deps.sh" "$@" >"$work/out" 2>"$work/err" || status=$?
}

# The PATH with every folder replaced by one that links all its programs except the one named,
# so that the scripts see a system without it.
path_without() {
    local tool="$1" dir real out="" seen=":"
    local IFS=:
    for dir in $PATH; do
        real="$(cd "$dir" 2>/dev/null && pwd -P)" || continue
        [[ "$seen" == *":$real:"* ]] && continue
        seen+="$real:"
        mkdir -p "$work/path-$tool$real"
        ln -s "$real"/* "$work/path-$tool$real/" 2>/dev/null || true
        rm -f "$work/path-$tool$real/$tool"
        out="${out:+$out:}$work/path-$tool$real"
    done
    echo "$out"
}

# A stand-in project beside a copy of the scripts (install-deps.sh does nothing there, and records
# the groups it was asked for): the targets `quintrix` and `pbrain-quintrix` write programs that
# say where they run from, installed as the real ones are; `everything_else` and the test
# stand-in, which leaves a temporary file behind as lintian does, stand for the tests and
# benchmarks under the project's options.
stand_in_project() {
    mkdir -p "$work/src/scripts"
    cp "$scripts/"*.sh "$work/src/scripts/"
    cat >"$work/src/scripts/install-deps.sh" <<EOT
#!/bin/sh
echo "\$*" >>"$work/deps-asked"
EOT
    chmod +x "$work/src/scripts/install-deps.sh"
    cat >"$work/src/CMakeLists.txt" <<'EOT'
cmake_minimum_required(VERSION 3.25)
project(StandIn NONE)
option(QUINTRIX_BUILD_TESTS "" ON)
option(QUINTRIX_BUILD_BENCH "" ON)
foreach(name IN ITEMS quintrix pbrain-quintrix)
    set(program ${CMAKE_BINARY_DIR}/bin/${name})
    add_custom_command(OUTPUT ${program}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/bin
        COMMAND ${CMAKE_COMMAND} -E echo "echo started from ${CMAKE_BINARY_DIR} with $@" > ${program}
        COMMAND chmod +x ${program}
        VERBATIM)
    add_custom_target(${name} ALL DEPENDS ${program})
    install(PROGRAMS ${program} DESTINATION bin)
endforeach()
if(QUINTRIX_BUILD_TESTS OR QUINTRIX_BUILD_BENCH)
    add_custom_target(everything_else ALL COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/else-built)
endif()
if(QUINTRIX_BUILD_TESTS)
    enable_testing()
    add_test(NAME stand_in COMMAND sh -c "mktemp >/dev/null && touch ${CMAKE_BINARY_DIR}/tests-ran")
endif()
EOT
}

cached_generator() {
    sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$1/CMakeCache.txt"
}

case "${1:-}" in
InstallDepsSkipsWhatIsInstalled)
    fake_tools 1000 no
    printf '%s\n' clang-format shellcheck >"$work/installed"
    install_deps format
    [ "$status" -eq 0 ] || fail "exit status $status: $(cat "$work/err")"
    [ ! -s "$work/calls" ] || fail "apt-get was called: $(cat "$work/calls")"
    ;;
InstallDepsAsRootUsesAptGetNoninteractive)
    fake_tools 0 no
    install_deps clang format
    [ "$status" -eq 0 ] || fail "exit status $status: $(cat "$work/err")"
    grep -q "^apt-get install .* clang clang-format shellcheck DEBIAN_FRONTEND=noninteractive by=user$" \
        "$work/calls" || fail "no noninteractive install of clang clang-format shellcheck: $(cat "$work/calls")"
    ;;
InstallDepsThroughSudoKeepsNoninteractive)
    fake_tools 1000 yes
    printf '%s\n' clang >"$work/installed"
    FAKE_ROOT="$work" PATH="$work/bin:$PATH" bash "$work/src/scripts/install-deps.sh" clang format \
        >"$work/out" 2>"$work/err" || fail "exit status $?: $(cat "$work/err")"
    grep -q "^apt-get install .* clang-format shellcheck DEBIAN_FRONTEND=noninteractive by=sudo$" \
        "$work/calls" || fail "no noninteractive install through sudo: $(cat "$work/calls")"
    ! grep -q "install.* clang " "$work/calls" || fail "installed clang, which was there already"
    ;;
InstallDepsWithoutSudoSaysWhatToRunAsRoot)
    fake_tools 1000 no
    install_deps clang format
    [ "$status" -ne 0 ] || fail "exit status 0 with nothing installed"
    [ ! -s "$work/calls" ] || fail "apt-get was called: $(cat "$work/calls")"
    grep -q "missing: libclang-rt-14-dev clang clang-format shellcheck$" "$work/err" || fail "no list of missing packages: $(cat "$work/err")"
    grep -q "^    apt-get update && apt-get install -y --no-install-recommends libclang-rt-14-dev clang clang-format shellcheck$" \
        "$work/err" || fail "no command to run as root: $(cat "$work/err")"
    ;;
InstallDepsClangGroupBringsTheFuzzerAndSanitizerRuntimes)
    # clang only recommends the runtimes, so without them the fuzz build cannot link.
    fake_tools 0 no
    install_deps clang
    [ "$status" -eq 0 ] || fail "exit status $status: $(cat "$work/err")"
    grep -q "^apt-get install .* libclang-rt-14-dev clang DEBIAN_FRONTEND" "$work/calls" ||
        fail "libclang-rt-14-dev not installed with clang: $(cat "$work/calls")"
    ;;
InstallDepsRejectsAnUnknownGroup)
    fake_tools 0 no
    install_deps build nonsense
    [ "$status" -ne 0 ] || fail "exit status 0 for an unknown group"
    grep -q "no package group 'nonsense'" "$work/err" || fail "no message: $(cat "$work/err")"
    [ ! -s "$work/calls" ] || fail "apt-get was called: $(cat "$work/calls")"
    ;;
BuildReusesTheGeneratorOfAMakefilesFolder)
    stand_in_project
    cmake -S "$work/src" -B "$work/src/build" -G "Unix Makefiles" >/dev/null
    bash "$work/src/scripts/build.sh" >"$work/out" 2>&1 || fail "build failed: $(cat "$work/out")"
    [ "$(cached_generator "$work/src/build")" = "Unix Makefiles" ] || fail "generator changed"
    [ -f "$work/src/build/bin/quintrix" ] || fail "nothing built"
    ;;
BuildFallsBackToMakeWithoutNinja)
    stand_in_project
    PATH="$(path_without ninja)" bash "$work/src/scripts/build.sh" >"$work/out" 2>&1 ||
        fail "build failed: $(cat "$work/out")"
    [ "$(cached_generator "$work/src/build")" = "Unix Makefiles" ] ||
        fail "generator $(cached_generator "$work/src/build")"
    ;;
BuildRefusesAFolderMadeForOtherSources)
    stand_in_project
    cp -r "$work/src" "$work/copy"
    cmake -S "$work/src" -B "$work/src/build" >/dev/null
    cp -r "$work/src/build" "$work/copy/build"
    status=0
    bash "$work/copy/scripts/build.sh" >"$work/out" 2>&1 || status=$?
    [ "$status" -ne 0 ] || fail "exit status 0"
    grep -q "was configured for the sources in $work/src, not $work/copy" "$work/out" ||
        fail "no clear message: $(cat "$work/out")"
    ;;
BuildShowsTheConfigureOutputWhenItFails)
    stand_in_project
    cat >>"$work/src/CMakeLists.txt" <<'EOT'
if(STAND_IN_BREAK)
    message(STATUS "Looking for the stand-in library - not found")
    message(FATAL_ERROR "stopped")
endif()
EOT
    status=0
    bash "$work/src/scripts/build.sh" -DSTAND_IN_BREAK=ON >"$work/out" 2>&1 || status=$?
    [ "$status" -ne 0 ] || fail "exit status 0 for a configure step that failed"
    grep -q "Looking for the stand-in library - not found" "$work/out" ||
        fail "the configure step's output is not shown: $(cat "$work/out")"
    ;;
FuzzShowsTheLastLinesOfABuildThatFails)
    # The fuzz build's output is kept out of the log, but not the reason it failed.
    stand_in_project
    cp "$scripts/fuzz.sh" "$work/src/scripts/"
    cat >>"$work/src/CMakeLists.txt" <<'EOT'
if(QUINTRIX_FUZZ)
    add_custom_target(fuzz_link ALL
        COMMAND ${CMAKE_COMMAND} -E echo "ld: cannot find libclang_rt.fuzzer-x86_64.a"
        COMMAND ${CMAKE_COMMAND} -E false)
endif()
EOT
    mkdir -p "$work/bin"
    printf '#!/bin/sh\nexit 0\n' >"$work/bin/clang++"
    chmod +x "$work/bin/clang++"
    status=0
    PATH="$work/bin:$PATH" bash "$work/src/scripts/fuzz.sh" >"$work/out" 2>&1 || status=$?
    [ "$status" -ne 0 ] || fail "exit status 0 for a fuzz build that failed"
    grep -q "cannot find libclang_rt.fuzzer-x86_64.a" "$work/out" ||
        fail "the build's last lines are not shown: $(cat "$work/out")"
    ;;
RunStartsTheGameFromTheChosenFolderWithoutBuildingTheTests)
    stand_in_project
    out="$(QUINTRIX_BUILD_DIR="$work/elsewhere" bash "$work/src/scripts/run.sh" saved.qtx 2>&1)" ||
        fail "run failed: $out"
    [ "$(echo "$out" | tail -n 1)" = "started from $work/elsewhere with saved.qtx" ] ||
        fail "started something else: $out"
    [ ! -e "$work/elsewhere/else-built" ] || fail "built the tests or benchmarks too"
    [ ! -e "$work/src/build" ] || fail "built in build/ too"
    ;;
RunBuildsEverythingTheInstallNeeds)
    # The README's install after its first command, in a folder the suite had configured before.
    stand_in_project
    cmake -S "$work/src" -B "$work/src/build" >/dev/null
    bash "$work/src/scripts/run.sh" >"$work/out" 2>&1 || fail "run failed: $(cat "$work/out")"
    cmake --install "$work/src/build" --prefix "$work/prefix" >"$work/install.log" 2>&1 ||
        fail "cmake --install failed after run.sh: $(cat "$work/install.log")"
    for program in quintrix pbrain-quintrix; do
        [ -x "$work/prefix/bin/$program" ] || fail "run.sh left $program unbuilt"
    done
    [ ! -e "$work/src/build/else-built" ] || fail "built the tests or benchmarks too"
    ;;
TestAfterRunTurnsTheTestsBackOn)
    stand_in_project
    bash "$work/src/scripts/run.sh" >"$work/out" 2>&1 || fail "run failed: $(cat "$work/out")"
    PATH="$(path_without clang++)" bash "$work/src/scripts/test.sh" >"$work/out" 2>&1 ||
        fail "test.sh failed: $(cat "$work/out")"
    [ -e "$work/src/build/tests-ran" ] || fail "test.sh ran no tests after run.sh: $(cat "$work/out")"
    ;;
TestLeavesNothingInTheTemporaryFolder)
    # The stand-in test leaves a temporary file, as lintian does in the package check.
    stand_in_project
    mkdir "$work/tmp"
    TMPDIR="$work/tmp" PATH="$(path_without clang++)" bash "$work/src/scripts/test.sh" \
        >"$work/out" 2>&1 || fail "test.sh failed: $(cat "$work/out")"
    [ -e "$work/src/build/tests-ran" ] || fail "no test ran: $(cat "$work/out")"
    [ -z "$(ls -A "$work/tmp")" ] || fail "left in the temporary folder: $(ls -A "$work/tmp")"
    ;;
RunWithClangInstallsClangFirst)
    # A system with everything but clang: run.sh asks for it before CMake looks for a compiler.
    stand_in_project
    fake_tools 0 no
    printf '%s\n' clang libclang-rt-14-dev >"$work/missing"
    status=0
    FAKE_ROOT="$work" PATH="$work/bin:$(path_without clang++)" QUINTRIX_COMPILER=clang \
        bash "$work/src/scripts/run.sh" >"$work/out" 2>&1 || status=$?
    grep -q "^apt-get install .* libclang-rt-14-dev clang DEBIAN_FRONTEND" "$work/calls" ||
        fail "run.sh did not install clang: $(cat "$work/calls")"
    # The stand-in apt-get installs nothing, so the build must stop, naming the packages.
    [ "$status" -ne 0 ] || fail "exit status 0 without clang++"
    grep -q "clang++ is not installed" "$work/out" || fail "no clear message: $(cat "$work/out")"
    grep -q "Debian packages clang and libclang-rt-14-dev" "$work/out" ||
        fail "the message names no package: $(cat "$work/out")"
    ;;
BuildWithClangMissingNamesThePackages)
    stand_in_project
    status=0
    PATH="$(path_without clang++)" QUINTRIX_COMPILER=clang bash "$work/src/scripts/build.sh" \
        >"$work/out" 2>&1 || status=$?
    [ "$status" -ne 0 ] || fail "exit status 0 without clang++"
    grep -q "Install the Debian packages clang and libclang-rt-14-dev (scripts/install-deps.sh clang)" \
        "$work/out" || fail "the message names no package: $(cat "$work/out")"
    [ ! -e "$work/src/build-clang/CMakeCache.txt" ] || fail "configured a folder without a compiler"
    ;;
FuzzInstallsClangWithItsRuntimes)
    stand_in_project
    fake_tools 0 no
    printf '%s\n' clang libclang-rt-14-dev >"$work/missing"
    status=0
    FAKE_ROOT="$work" PATH="$work/bin:$(path_without clang++)" bash "$work/src/scripts/fuzz.sh" \
        >"$work/out" 2>&1 || status=$?
    grep -q "^apt-get install .* libclang-rt-14-dev clang DEBIAN_FRONTEND" "$work/calls" ||
        fail "fuzz.sh did not install clang and its runtimes: $(cat "$work/calls")"
    [ "$status" -ne 0 ] || fail "exit status 0 without clang++"
    grep -q "Debian packages clang and libclang-rt-14-dev" "$work/out" ||
        fail "the message does not name both packages: $(cat "$work/out")"
    ;;
InstallDepsKeepsAptOutputInALog)
    fake_tools 0 no
    install_deps format
    [ "$status" -eq 0 ] || fail "exit status $status: $(cat "$work/err")"
    log="$work/src/build/install-deps.log"
    [ "$(grep -c "^Setting up libstand-in" "$log" 2>/dev/null)" = 212 ] ||
        fail "apt-get's output is not in $log: $(head -n 5 "$log" 2>&1)"
    if grep -q libstand-in "$work/out" "$work/err"; then
        fail "apt-get's output reached the terminal: $(head -n 5 "$work/out")"
    fi
    [ "$(wc -l <"$work/out")" -le 2 ] || fail "more than a line before and after: $(cat "$work/out")"
    grep -qx "Installing clang-format shellcheck (apt-get's output: $log)" "$work/out" ||
        fail "no line before: $(cat "$work/out")"
    grep -qx "Installed 2 packages (212 with what they need) in [0-9]* s." "$work/out" ||
        fail "no summary: $(cat "$work/out")"
    ;;
InstallDepsShowsTheEndOfTheLogWhenAptFails)
    fake_tools 0 no
    touch "$work/apt-fails"
    install_deps format
    [ "$status" -ne 0 ] || fail "exit status 0 for an install that failed"
    grep -q "installing clang-format shellcheck failed; the end of $work/src/build/install-deps.log:" \
        "$work/err" || fail "no message naming the log: $(cat "$work/err")"
    grep -qx "    E: Unable to locate package nonesuch" "$work/err" ||
        fail "the log's end is not shown: $(cat "$work/err")"
    ;;
ScriptTestKeepsOnlyAFailedRunsScreenshotsAndLogs)
    mkdir -p "$work/run" "$work/kept"
    touch "$work/run/board.png" "$work/run/game.log" "$work/run/notes.txt" "$work/kept/older.png"
    for status in 0 77; do
        keep_failed_run "$status" "$work/run" "$work/kept" 2>"$work/err"
        if [ ! -e "$work/kept/older.png" ] || [ -e "$work/kept/board.png" ]; then
            fail "a run with status $status changed what an earlier failed run kept"
        fi
        [ ! -s "$work/err" ] || fail "a run with status $status says: $(cat "$work/err")"
    done
    keep_failed_run 1 "$work/run" "$work/kept" 2>"$work/err"
    [ "$(cd "$work/kept" && echo *)" = "board.png game.log" ] ||
        fail "a failed run kept: $(cd "$work/kept" && echo *)"
    grep -qx "screenshots and logs of the failed run: $work/kept" "$work/err" ||
        fail "the failed run does not say where its screenshots are: $(cat "$work/err")"
    rm "$work/run/"*
    keep_failed_run 1 "$work/run" "$work/kept" 2>/dev/null ||
        fail "a run that failed before its first screenshot made the clean-up fail"
    [ -d "$work/kept" ] || fail "a run that failed early made no folder for its logs"
    [ -z "$(ls -A "$work/kept")" ] ||
        fail "a run that failed early left the older screenshots: $(ls -A "$work/kept")"
    ;;
ScriptTestStartsXServersOnFreeDisplaysAndEndsThem)
    need Xvfb:xvfb
    first="" second=""
    trap 'end_processes "$first" "$second"; rm -rf "$work"' EXIT
    mkdir -p "$work/first" "$work/second"
    start_xvfb "$work/first" 640x480
    first=$xvfb_pid first_display=$DISPLAY
    start_xvfb "$work/second" 640x480
    second=$xvfb_pid
    [ "$first_display" != "$DISPLAY" ] || fail "two X servers at once on the same display $DISPLAY"
    for display in "$first_display" "$DISPLAY"; do
        [ -S "/tmp/.X11-unix/X${display#:}" ] || fail "no X server listens on $display"
    done
    end_processes "" "$first" "" "$second"
    for pid in "$first" "$second"; do
        if kill -0 "$pid" 2>/dev/null; then fail "the X server $pid was left running"; fi
    done
    ;;
*)
    fail "no case '${1:-}'"
    ;;
esac
