#!/usr/bin/env bash
# Checks every shell script under scripts, tests and .ci with shellcheck (sourced files followed),
# and lists what it finds. The build folders lie outside those folders.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
"$root/scripts/install-deps.sh" format

scripts=()
while IFS= read -r f; do scripts+=("$f"); done < <(
    find scripts tests .ci -type f \( -name '*.sh' -o -path .ci/run \) | sort)
if [ ${#scripts[@]} -eq 0 ]; then
    echo "check-scripts.sh: no shell scripts found under scripts, tests and .ci" >&2
    exit 1
fi

if shellcheck --external-sources "${scripts[@]}"; then
    echo "All ${#scripts[@]} shell scripts pass shellcheck."
else
    echo "shellcheck reports the findings above in the shell scripts." >&2
    exit 1
fi
