#!/usr/bin/env bash
# Tests of the Debian changelog made from NEWS.md (cmake/NewsChangelog.cmake) over stand-in news
# files of a project at 0.2.0 of 2027-01-03: the argument names the case.
# Arguments: the case, the cmake program and the changelog file.
set -euo pipefail
# shellcheck source=tests/support/ScriptTest.sh
source "$(dirname "$0")/../support/ScriptTest.sh"
case_name="$1"
cmake="$2"
module="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cat >"$work/make.cmake" <<EOT
set(PROJECT_VERSION 0.2.0)
set(QUINTRIX_RELEASE_DATE 2027-01-03)
set(QUINTRIX_RELEASE_DATE_RFC2822 "Sun, 03 Jan 2027 12:00:00 +0000")
include("$module")
quintrix_changelog_from_news("$work/NEWS.md" quintrix "A Maintainer <a@example.org>" text)
file(WRITE "$work/changelog" "\${text}")
EOT
make_changelog() {
    "$cmake" -P "$work/make.cmake" >"$work/out" 2>&1
}
news() {
    printf '# News\n\nIntroduction.\n\n## Versions and tags\n\n- Policy; not an entry.\n\n' \
        >"$work/NEWS.md"
    printf '%s\n' "$@" >>"$work/NEWS.md"
}
two_versions=('## 0.2.0 (2027-01-03)' '' '- A new thing; and its detail,' '  said on a second line.'
    '- A fix.' '' '## 0.1.0 (2026-12-24)' '' '- First release.')

case "$case_name" in
EachVersionIsAnEntry)
    news "${two_versions[@]}"
    make_changelog || fail "a well-formed news file was refused: $(cat "$work/out")"
    cat >"$work/expected" <<'EOT'
quintrix (0.2.0) unstable; urgency=medium

  * A new thing; and its detail,
    said on a second line.
  * A fix.

 -- A Maintainer <a@example.org>  Sun, 03 Jan 2027 12:00:00 +0000

quintrix (0.1.0) unstable; urgency=medium

  * First release.

 -- A Maintainer <a@example.org>  Thu, 24 Dec 2026 12:00:00 +0000
EOT
    diff -u "$work/expected" "$work/changelog" || fail "the changelog is not the one expected"
    if command -v dpkg-parsechangelog >/dev/null; then
        versions="$(dpkg-parsechangelog -l "$work/changelog" --format rfc822 --all |
            sed -n 's/^Version: //p' | tr '\n' ' ')"
        [ "$versions" = "0.2.0 0.1.0 " ] ||
            fail "dpkg-parsechangelog reads the versions as '$versions'"
    fi
    ;;
FirstVersionNotTheProjectsStops)
    news "${two_versions[@]:6}"
    if make_changelog; then fail "news whose first version is not the project's passed"; fi
    # CMake wraps its messages.
    tr -s ' \n' ' ' <"$work/out" | grep -q \
        "NEWS.md:9: the first version is 0.1.0 of 2026-12-24, but the project is 0.2.0" ||
        fail "the refusal does not name the line and both versions: $(cat "$work/out")"
    ;;
MalformedLinesStop)
    for bad in '- A line that runs on past the seventy-four columns the changelog can take.' \
        'A line that is no item.' '### A heading of another form' '  A continuation of nothing.'; do
        news '## 0.2.0 (2027-01-03)' '' "$bad"
        [ "$bad" = '  A continuation of nothing.' ] || printf '%s\n' '- An item.' >>"$work/NEWS.md"
        if make_changelog; then fail "the line '$bad' was let through"; fi
        grep -q "NEWS.md:11:" "$work/out" ||
            fail "the refusal of '$bad' names no line: $(cat "$work/out")"
    done
    news '## 0.2.0 (2027-01-03)' ''
    if make_changelog; then fail "a version with nothing under it passed"; fi
    ;;
*)
    fail "no case $case_name"
    ;;
esac
echo "$case_name: as expected"
