#!/usr/bin/env bash
# Tests of scripts/install-hooks.sh and the pre-commit hook it installs, in a git repository made
# here with copies of the scripts and the style: the argument names the case.
set -euo pipefail
# shellcheck source=tests/support/ScriptTest.sh
source "$(dirname "$0")/../support/ScriptTest.sh"
need git:git clang-format:clang-format
source_root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# No configuration of the user's or the system's, and nothing written outside $work.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" GIT_CONFIG_NOSYSTEM=1
unset GIT_DIR GIT_WORK_TREE GIT_INDEX_FILE
mkdir -p "$HOME"

repo="$work/repo"
mkdir -p "$repo/scripts" "$repo/src/game"
cp "$source_root/scripts/install-hooks.sh" "$source_root/scripts/check-format.sh" "$repo/scripts/"
cp "$source_root/.clang-format" "$repo/"
git -C "$repo" init -q
git -C "$repo" config user.name Tester
git -C "$repo" config user.email tester@example.invalid
git -C "$repo" add -A
git -C "$repo" commit -q --no-verify -m "start"
formatted=$'int Twice(int x) {\n    return 2 * x;\n}'
unformatted=$'int Twice( int x ){return 2*x;}'

commit() {
    git -C "$repo" commit -q -m "$1" >"$work/out" 2>&1
}

case "$1" in
HookStopsAnUnformattedStagedSource)
    "$repo/scripts/install-hooks.sh" >"$work/out" 2>&1 || fail "install failed: $(cat "$work/out")"
    printf '%s\n' "$unformatted" >"$repo/src/game/Twice.cpp"
    git -C "$repo" add src/game/Twice.cpp
    if commit "unformatted"; then fail "an unformatted source was committed"; fi
    grep -q "src/game/Twice.cpp" "$work/out" ||
        fail "the refusal does not name the file: $(cat "$work/out")"
    # What is staged counts, not the file on disk.
    printf '%s\n' "$formatted" >"$repo/src/game/Twice.cpp"
    if commit "formatted on disk only"; then
        fail "the file on disk was checked, not the staged one"
    fi
    git -C "$repo" add src/game/Twice.cpp
    commit "formatted" || fail "a formatted source was refused: $(cat "$work/out")"
    ;;
HookChecksOnlyStagedSources)
    "$repo/scripts/install-hooks.sh" >"$work/out" 2>&1 || fail "install failed: $(cat "$work/out")"
    # An unformatted file that is not staged, and a staged one outside the checked folders.
    printf '%s\n' "$unformatted" >"$repo/src/game/Loose.cpp"
    mkdir -p "$repo/other"
    printf '%s\n' "$unformatted" >"$repo/other/Elsewhere.cpp"
    printf '%s\n' "$formatted" >"$repo/src/game/Twice.cpp"
    git -C "$repo" add src/game/Twice.cpp other/Elsewhere.cpp
    commit "formatted" || fail "a commit of formatted sources was refused: $(cat "$work/out")"
    ;;
InstallLeavesAnotherToolsHookAlone)
    hook="$repo/.git/hooks/pre-commit"
    printf '#!/bin/sh\nexit 0\n' >"$hook"
    chmod +x "$hook"
    if "$repo/scripts/install-hooks.sh" >"$work/out" 2>&1; then
        fail "another tool's hook was replaced"
    fi
    grep -q "another tool's hook" "$work/out" || fail "no reason given: $(cat "$work/out")"
    [ "$(cat "$hook")" = "$(printf '#!/bin/sh\nexit 0')" ] || fail "the other hook was changed"
    # Its own hook it installs again over the old one.
    rm "$hook"
    "$repo/scripts/install-hooks.sh" >"$work/out" 2>&1 || fail "install failed: $(cat "$work/out")"
    "$repo/scripts/install-hooks.sh" >"$work/out" 2>&1 ||
        fail "a second install failed: $(cat "$work/out")"
    [ -x "$hook" ] || fail "no hook installed"
    ;;
*)
    fail "no case $1"
    ;;
esac
echo "$1: as expected"
