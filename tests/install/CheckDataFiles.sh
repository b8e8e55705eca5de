#!/usr/bin/env bash
# Checks the desktop's files of the game with the desktop's own validators, and that they agree
# with each other on the names they share.
# Usage: CheckDataFiles.sh desktop|metainfo|mime|man SOURCE_DIR BUILD_DIR
# Exit status 77 means skipped: the validator is not installed.
set -euo pipefail
what="$1" source="$2" build="$3"
id=org.quintrix.Quintrix
type=application/x-quintrix-game
record=application/x-gomocup-record
desktop="$source/data/$id.desktop"
mime="$source/data/$id.xml"
metainfo="$build/data/$id.metainfo.xml"

# shellcheck source=tests/support/ScriptTest.sh
source "$(dirname "$0")/../support/ScriptTest.sh"
# The value of KEY in the desktop entry.
key() { sed -n "s/^$1=//p" "$desktop"; }

case "$what" in
desktop)
    need desktop-file-validate:desktop-file-utils
    desktop-file-validate "$desktop" || fail "desktop-file-validate reports the errors above"
    [ "$(key Exec)" = "quintrix %f" ] || fail "Exec is '$(key Exec)'"
    [ "$(key Icon)" = "$id" ] || fail "Icon is '$(key Icon)'"
    [ "$(key MimeType)" = "$type;$record;" ] || fail "MimeType is '$(key MimeType)'"
    [ "$(key GenericName)" = "Five in a Row" ] || fail "GenericName is '$(key GenericName)'"
    [ "$(key Categories)" = "Game;BoardGame;" ] || fail "Categories is '$(key Categories)'"
    [ -f "$source/data/icons/$(key Icon).svg" ] || fail "no icon file for Icon=$(key Icon)"
    ;;
metainfo)
    need appstreamcli:appstream
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli reports the errors above"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        fail "the launchable is not the desktop entry $id.desktop"
    grep -q "<mediatype>$type</mediatype>" "$metainfo" || fail "the saved-game type is not provided"
    grep -q "<mediatype>$record</mediatype>" "$metainfo" || fail "the record type is not provided"
    # The screenshot the software centre fetches is the one kept with the sources.
    shot="$(sed -n 's|.*<image[^>]*>https://quintrix.org/\(.*\)</image>.*|\1|p' "$metainfo")"
    [ -n "$shot" ] || fail "the metainfo names no screenshot on https://quintrix.org/"
    [ -f "$source/data/$shot" ] || fail "screenshot '$shot' is not in data/"
    ;;
mime)
    need xmllint:libxml2-utils
    xmllint --noout "$mime" || fail "the saved-game type is not well-formed XML"
    # Debian ships no schema of the format; validate against one where a system has it.
    for schema in /usr/share/shared-mime-info/shared-mime-info.rng \
        /usr/share/xml/shared-mime-info/shared-mime-info.rng; do
        if [ -f "$schema" ]; then
            xmllint --noout --relaxng "$schema" "$mime" || fail "$mime breaks $schema"
        fi
    done
    need update-mime-database:shared-mime-info
    # The desktop's own compiler must take the file and give the type its globs and magic.
    data="$(mktemp -d)"
    trap 'rm -rf "$data"' EXIT
    database="$data/mime"
    mkdir -p "$database/packages"
    cp "$mime" "$database/packages/"
    messages="$(XDG_DATA_DIRS="$data" XDG_DATA_HOME="$data" update-mime-database "$database" 2>&1)"
    [ -z "$messages" ] || fail "update-mime-database: $messages"
    grep -qx "50:$type:\*\.qtx" "$database/globs2" || fail "no *.qtx glob in the compiled database"
    grep -q "QTX " "$database/magic" || fail "no \"QTX \" magic in the compiled database"
    grep -q "<comment>Quintrix saved game</comment>" "$database/$type.xml" ||
        fail "the type's comment is not \"Quintrix saved game\""
    grep -qx "$type:application-x-quintrix-game" "$database/icons" ||
        fail "the type's icon is not application-x-quintrix-game"
    [ -f "$source/data/icons/application-x-quintrix-game.svg" ] || fail "no icon file for the type"
    # Gomocup records: text, found by *.psq and by "Piskvorky" at the start.
    grep -qx "50:$record:\*\.psq" "$database/globs2" || fail "no *.psq glob in the compiled database"
    grep -q "Piskvorky" "$database/magic" || fail "no \"Piskvorky\" magic in the compiled database"
    grep -qx "$record text/plain" "$database/subclasses" ||
        fail "the record type is not a sub-class of text/plain"
    grep -q "<comment>Gomocup game record</comment>" "$database/$record.xml" ||
        fail "the record type's comment is not \"Gomocup game record\""
    ;;
man)
    need groff:groff-base
    for page in "$build"/data/man/*.6; do
        warnings="$(groff -man -ww -z -Tutf8 "$page" 2>&1)"
        [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
    done
    groff -man -Tascii "$build/data/man/pbrain-quintrix.6" 2>/dev/null | sed 's/.\x08//g' |
        grep -q -- "--seed N" || fail "pbrain-quintrix.6 does not describe --seed"
    ;;
*)
    fail "unknown check '$what'"
    ;;
esac
echo "passed: $what"
