#!/usr/bin/env bash
# Checks every shell script of the project with shellcheck (sourced files followed), and lists
# what it finds. Build folders are skipped.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
"$root/scripts/install-deps.sh" format

scripts=()
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    # Tracked files and new ones not yet added; ignored ones (the build folders) are left out.
    while IFS= read -r f; do
        [ -f "$f" ] && scripts+=("$f")
    done < <(git ls-files --cached --others --exclude-standard -- '*.sh' .ci/run | sort -u)
else
    while IFS= read -r f; do scripts+=("$f"); done < <(
        { find scripts tests -type f -name '*.sh'; echo .ci/run; } | sort)
fi
if [ ${#scripts[@]} -eq 0 ]; then
    echo "check-scripts.sh: no shell scripts found" >&2
    exit 1
fi

if shellcheck --external-sources "${scripts[@]}"; then
    echo "All ${#scripts[@]} shell scripts pass shellcheck."
else
    echo "shellcheck reports the findings above in the shell scripts." >&2
    exit 1
fi
