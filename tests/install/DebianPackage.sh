#!/usr/bin/env bash
# Builds the Debian package from the build folder and checks it: every installed file inside
# (the programs in /usr/games, as Debian keeps games), the runtime libraries' packages as its
# dependencies and never a development package, its control fields, and lintian's verdict.
# Usage: DebianPackage.sh SOURCE_DIR BUILD_DIR VERSION
# Exit status 77 means skipped: a packaging tool is not installed.
set -euo pipefail
source="$1" build="$2" version="$3"
# shellcheck source=tests/support/ScriptTest.sh
source "$(dirname "$0")/../support/ScriptTest.sh"
need cpack:cmake dpkg-deb:dpkg dpkg-shlibdeps:dpkg-dev
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# lintian leaves a file of its own in the temporary folder after every run; here it goes with ours.
export TMPDIR="$work"

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" > "$work/cpack.txt" 2>&1 ||
    fail "cpack: $(cat "$work/cpack.txt")"
package="$work/quintrix_${version}_$(dpkg --print-architecture).deb"
[ -f "$package" ] || fail "no $(basename "$package") was made: $(ls "$work")"

sed -e 's|^bin/|usr/games/|' -e 's|^share/|usr/share/|' "$source/tests/install/InstalledFiles.txt" |
    sort > "$work/expected.txt"
dpkg-deb --contents "$package" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort \
    > "$work/contents.txt"
diff -u "$work/expected.txt" "$work/contents.txt" ||
    fail "the package's files differ from the installed ones (- expected, + in the package)"

field() { dpkg-deb --field "$package" "$1"; }
[ "$(field Package)" = quintrix ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
[[ "$(field Maintainer)" =~ ^.+\ \<.+@.+\>$ ]] || fail "Maintainer is '$(field Maintainer)'"
depends="$(field Depends)"
echo "Depends: $depends"
for library in libqt6widgets6 libqt6gui6 libqt6network6 libqt6core6 libc6; do
    [[ ", $depends," == *", $library "* ]] || fail "Depends lacks $library"
done
if tr ',' '\n' <<<"$depends" | grep -q -- '-dev\b'; then fail "Depends names a -dev package"; fi

# The menu entry must start the program where the package puts it, and be otherwise the one in
# data/ byte for byte, whatever an install of the user's own does to its copy; the saved-game type
# too.
packaged() { dpkg-deb --fsys-tarfile "$package" | tar -xO "./usr/share/$1"; }
packaged applications/org.quintrix.Quintrix.desktop > "$work/entry.desktop"
grep -qx 'Exec=/usr/games/quintrix %f' "$work/entry.desktop" ||
    fail "the packaged menu entry does not start /usr/games/quintrix"
sed 's|^Exec=quintrix |Exec=/usr/games/quintrix |' "$source/data/org.quintrix.Quintrix.desktop" \
    > "$work/expected.desktop"
cmp "$work/expected.desktop" "$work/entry.desktop" ||
    fail "the packaged menu entry differs from data/org.quintrix.Quintrix.desktop but for its Exec"
packaged mime/packages/org.quintrix.Quintrix.xml > "$work/type.xml"
cmp "$source/data/org.quintrix.Quintrix.xml" "$work/type.xml" ||
    fail "the packaged saved-game type differs from data/org.quintrix.Quintrix.xml"

# The changelog is the one made from NEWS.md: its first entry is this version, with the first
# line NEWS gives it.
changelog="$(dpkg-deb --fsys-tarfile "$package" | tar -xO ./usr/share/doc/quintrix/changelog.gz |
    gunzip)"
[ "$(head -n1 <<<"$changelog")" = "quintrix ($version) unstable; urgency=medium" ] ||
    fail "the changelog begins '$(head -n1 <<<"$changelog")'"
news_line="$(sed -n '/^## [0-9]/,$ { /^- /{ s/^- //p; q } }' "$source/NEWS.md")"
grep -qxF "  * $news_line" <<<"$changelog" ||
    fail "the changelog lacks NEWS.md's first line '$news_line'"

if command -v lintian >/dev/null; then
    status=0
    verdict="$(lintian --fail-on error "$package" 2>&1)" || status=$?
    grep -v "running with root privileges" <<<"$verdict" || true
    [ "$status" = 0 ] || fail "lintian reports errors (above)"
else
    echo "note: lintian is not installed; the package was not linted"
fi
echo "passed: $(basename "$package")"
