#!/usr/bin/env bash
# The game in a real X server with Qt's scale factor at 1.5 and 2, looked at in screenshots: every
# grid line as wide as Round(factor), the gaps between them of two neighbouring widths, and a
# stone placed by a click on a drawn crossing sitting on it, its outline symmetric about the
# crossing's lines. Every process it starts is ended on exit, whatever way the script ends.
# Usage: ScaledScreen.sh BUILD_DIR
# Exit status 77 means skipped: a tool is not installed.
set -euo pipefail
game="$(cd "$1" && pwd)/bin/quintrix"
artifacts="$(cd "$1" && pwd)/Testing/e2e-scaled"

# shellcheck source=tests/support/ScriptTest.sh
source "$(dirname "$0")/../support/ScriptTest.sh"
need Xvfb:xvfb xdotool:xdotool import:imagemagick convert:imagemagick

work="$(mktemp -d)"
xvfb_pid="" game_pid=""
cleanup() { end_game_run $? "$artifacts"; }
trap cleanup EXIT
trap 'exit 1' INT TERM

start_xvfb "$work" 1280x1024

use_own_folders "$work"
use_leak_suppressions


# The runs of colour $3 along row $2 (or, with $4 = column, along column $2) of picture $1, as
# "start length" lines.
runs() {
    local picture="$1" at="$2" colour="$3" along="${4:-row}" crop
    if [ "$along" = row ]; then crop="x1+0+$at"; else crop="1x+$at+0"; fi
    # ImageMagick's text form: "x,y: (r,g,b)  #RRGGBB ..."; the position along the line first.
    convert "$work/$picture.png" -crop "$crop" +repage -depth 8 txt:- |
        awk -v colour="$colour" -v along="$along" -F'[,: ]+' '
            /^#/ { next }
            { i = (along == "row") ? $1 : $2; hit = index($0, colour) > 0 }
            hit && start < 0 { start = i }
            !hit && start >= 0 { print start, i - start; start = -1 }
            BEGIN { start = -1 }
            END { if (start >= 0) print start, i + 1 - start }'
}

for factor in 1.5 2; do
    pen=$(awk -v f="$factor" 'BEGIN { printf "%d", f + 0.5 }')
    QT_SCALE_FACTOR=$factor "$game" >>"$work/game.log" 2>&1 &
    game_pid=$!
    wait_for 15 has_window Quintrix || fail "no main window at $factor: $(cat "$work/game.log")"
    W="$(visible Quintrix)"
    eval "$(xdotool getwindowgeometry --shell "$W")"
    # The board: the picture's 393 x 392 times the factor, above the 27-pixel status line.
    top=$(awk -v f="$factor" -v h="$HEIGHT" 'BEGIN { printf "%d", h - int(419 * f + 0.5) }')
    board_h=$(awk -v f="$factor" 'BEGIN { printf "%d", int(392 * f + 0.5) }')
    # A row between the first two horizontal lines and a column between the first two vertical
    # ones cross all 19 lines of the other direction, once the board has been painted.
    between=$(awk -v f="$factor" 'BEGIN { printf "%d", 29 * f }')
    for _ in $(seq 20); do
        import -window "$W" "$work/empty-$factor.png"
        convert "$work/empty-$factor.png" -crop "x$board_h+0+$top" +repage "$work/board-$factor.png"
        runs "board-$factor" "$between" '#000000' row >"$work/vertical-$factor.txt"
        runs "board-$factor" "$between" '#000000' column >"$work/horizontal-$factor.txt"
        [ "$(wc -l <"$work/vertical-$factor.txt")" -ge 19 ] && break
        sleep 0.5
    done
    for lines in vertical horizontal; do
        file="$work/$lines-$factor.txt"
        [ "$(wc -l <"$file")" = 19 ] || fail "$lines lines at $factor: $(tr '\n' ' ' <"$file")"
        awk -v pen="$pen" '$2 != pen { exit 1 }' "$file" ||
            fail "$lines lines at $factor not all $pen wide: $(tr '\n' ' ' <"$file")"
        awk 'NR > 1 { g = $1 - prev; if (min == "" || g < min) min = g; if (g > max) max = g }
             { prev = $1 } END { exit (max - min > 1) }' "$file" ||
            fail "$lines gaps at $factor differ by more than one pixel: $(tr '\n' ' ' <"$file")"
    done

    # Click the drawn crossing (10, 10): the pixel right of and below its lines' centre.
    read -r x10 _ < <(sed -n 10p "$work/vertical-$factor.txt")
    read -r y10 _ < <(sed -n 10p "$work/horizontal-$factor.txt")
    cx=$((x10 + pen / 2))
    cy=$((y10 + pen / 2))
    xdotool mousemove --window "$W" "$cx" $((top + cy)) click 1
    xdotool mousemove --window "$W" 2 2
    # The stone has been drawn when its white outline shows left of the crossing.
    for _ in $(seq 20); do
        sleep 0.5
        import -window "$W" "$work/stone-$factor.png"
        convert "$work/stone-$factor.png" -crop "x$board_h+0+$top" +repage \
            "$work/stoneboard-$factor.png"
        runs "stoneboard-$factor" "$cy" '#FFFFFF' row | awk -v c="$cx" '$1 < c { found = 1 }
            END { exit !found }' && break
    done
    # The human's black stone, outlined in white, on the crossing's row: its outline's outer
    # pixels lie symmetric about the vertical line's centre, and the same down its column.
    runs "stoneboard-$factor" "$cy" '#FFFFFF' row >"$work/outline-row-$factor.txt"
    runs "stoneboard-$factor" "$cx" '#FFFFFF' column >"$work/outline-column-$factor.txt"
    for axis in row column; do
        file="$work/outline-$axis-$factor.txt"
        if [ "$axis" = row ]; then twice=$((2 * x10 + pen)); else twice=$((2 * y10 + pen)); fi
        # The outline's run nearest before the centre (the highlight lies after it, to the right
        # and below), and a run that ends at its mirror image.
        awk -v twice="$twice" '
            2 * ($1 + $2) <= twice { left = $1 }
            { ends[$1 + $2 - 1] = 1 }
            END { if (left == "" || !((twice - 1 - left) in ends)) exit 1 }' "$file" ||
            fail "stone at $factor not symmetric along its $axis (doubled centre $twice): $(tr '\n' ' ' <"$file")"
    done
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
done
echo "grid lines, gaps and a clicked stone checked at 1.5 and 2"
