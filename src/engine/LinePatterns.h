// The patterns along one line through a point: four points, open threes and open twos, worked
// out on the line's cells held as bit sets.
//
// Along one direction, every window of five or six through a point lies within the nine cells
// at offsets -4..+4 from it. A line is held as bit sets over these cells, offset d as bit d + 4:
// the point itself is bit 4, and the window that starts at offset k - 4 covers the bits from k
// upward. A cell is in the colour's set, in the empty set, or in neither (a stone of the other
// side, a 3-mark, or a cell off the board).
#pragma once

#include <array>
#include <cstdint>

namespace quintrix {

constexpr unsigned LinePointBit = 1u << 4;
// Every window of five (starts at bits 0..4) and of six (starts at bits 0..3).
constexpr unsigned AllFiveStarts = 0x1F, AllSixStarts = 0x0F;

// Visits the windows of five allowed by `starts` (bit k: the one starting at bit k) in order of
// their start. One that holds four cells of `own` and an empty cell makes that cell a four
// point; the point leaves `empty`, as a 3-mark does on a board, so it fails in every later
// window. Returns the four points found.
unsigned MarkFourPoints(unsigned own, unsigned& empty, unsigned starts);

// True when some window of six allowed by `starts` has both ends empty and its four inner cells
// hold `stones` cells of `own` and the rest empty.
bool HasOpenWindow(unsigned own, unsigned empty, unsigned starts, int stones);

// What one line gives a stone at its point: the number of four points and whether it holds an
// open three and an open two, the four points closing the windows of six that end on them.
struct LinePatterns {
    std::uint8_t Fours = 0;
    bool OpenThree = false, OpenTwo = false;
};

// The patterns of every line there can be, worked out once. A line is given by its eight cells
// besides the point (offsets -4..-1 as bits 0..3, +1..+4 as bits 4..7): those of the colour and
// the empty ones. Windows that run off the board never count, as their off-board cells are in
// neither set.
class LineTable {
public:
    static const LineTable& Get();

    const LinePatterns& operator()(unsigned own8, unsigned empty8) const {
        return patterns_[base3_[own8] + 2u * base3_[empty8]];
    }

private:
    LineTable();
    // Each of the eight cells is a base-3 digit: 0 neither, 1 the colour, 2 empty.
    std::array<std::uint16_t, 256> base3_;
    std::array<LinePatterns, 6561> patterns_;
};

}  // namespace quintrix
