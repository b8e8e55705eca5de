# Sourced by the scripts that keep a long output out of the log (build.sh, fuzz.sh).
# shellcheck shell=bash

# Runs a command whose output is too long for the log, keeping it in a file; when the command
# fails, its last lines are shown, so the reason is not lost with the rest.
#   quietly NAME COMMAND [ARGS...]
quietly() {
    local name="$1" output status=0
    shift
    output="$(mktemp)"
    "$@" >"$output" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
        echo "$name failed (exit status $status); its last lines:" >&2
        tail -n 40 "$output" | sed 's/^/    /' >&2
    fi
    rm -f "$output"
    return "$status"
}
