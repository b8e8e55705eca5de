#!/usr/bin/env bash
# Checks that every C++ source under src, tests, bench, fuzz and tools is formatted as .clang-format says.
# Lists the files that are not, with the command that formats them. Build folders are skipped.
# --staged checks only what is staged for the next commit, as it is staged (the pre-commit hook of
# scripts/install-hooks.sh), and installs nothing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
folders=(src tests bench fuzz tools)

if [ "${1:-}" = --staged ]; then
    if ! command -v clang-format >/dev/null; then
        echo "check-format.sh: clang-format is not installed (apt-get install clang-format)" >&2
        exit 1
    fi
    pathspecs=()
    for f in "${folders[@]}"; do pathspecs+=("$f/*.h" "$f/*.cpp"); done
    unformatted=()
    while IFS= read -r -d '' f; do
        git show ":$f" | clang-format --dry-run --Werror --assume-filename="$f" >/dev/null 2>&1 ||
            unformatted+=("$f")
    done < <(git diff --cached --name-only --diff-filter=ACMR -z -- "${pathspecs[@]}")
    [ ${#unformatted[@]} -eq 0 ] && exit 0
    echo "check-format.sh: staged C++ sources are not formatted:" >&2
    printf '    %s\n' "${unformatted[@]}" >&2
    echo "Format them with: clang-format -i ${unformatted[*]}, then git add them" >&2
    exit 1
fi
"$root/scripts/install-deps.sh" format

files=()
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    # Tracked files and new ones not yet added; ignored ones (the build folders) are left out.
    pathspecs=()
    for f in "${folders[@]}"; do pathspecs+=("$f/*.h" "$f/*.cpp"); done
    while IFS= read -r f; do
        [ -f "$f" ] && files+=("$f")
    done < <(git ls-files --cached --others --exclude-standard -- "${pathspecs[@]}" | sort -u)
else
    while IFS= read -r f; do files+=("$f"); done < <(
        for f in "${folders[@]}"; do [ -d "$f" ] && find "$f" -type f \( -name '*.h' -o -name '*.cpp' \); done | sort)
fi
if [ ${#files[@]} -eq 0 ]; then
    echo "check-format.sh: no C++ sources found under ${folders[*]}" >&2
    exit 1
fi

unformatted=()
for f in "${files[@]}"; do
    clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || unformatted+=("$f")
done
if [ ${#unformatted[@]} -eq 0 ]; then
    echo "All ${#files[@]} C++ sources are formatted."
    exit 0
fi
# The first differences, so the log shows what is wrong without drowning in it.
clang-format --dry-run --Werror "${unformatted[@]}" 2>&1 | head -n 60 || true
echo
echo "${#unformatted[@]} of ${#files[@]} C++ sources are not formatted:"
printf '    %s\n' "${unformatted[@]}"
echo "Format them with: clang-format -i ${unformatted[*]}"
exit 1
