# Sourced by the tests that are shell scripts: how they fail, skip for a missing tool, and wait.
# shellcheck shell=bash

# Ends the test as failed, with the reason.
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# Ends the test as skipped (exit status 77) unless every TOOL of the TOOL:PACKAGE arguments is
# installed; the message names the Debian package that brings the first one missing.
need() {
    local tool
    for tool in "$@"; do
        command -v "${tool%%:*}" >/dev/null ||
            { echo "SKIPPED: ${tool%%:*} is not installed (Debian package ${tool#*:})"; exit 77; }
    done
}

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
    local seconds="$1"
    shift
    for _ in $(seq $((seconds * 10))); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
