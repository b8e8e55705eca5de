// The window tests on one line and the table of their results for every line.
#include "engine/LinePatterns.h"

#include <bit>

namespace quintrix {

namespace {

constexpr unsigned FiveCells = 0x1F;  // a window of five starting at bit 0
constexpr unsigned SixEnds = 0x21;    // the two end cells of a window of six starting at bit 0
constexpr unsigned SixInner = 0x1E;   // its four inner cells

// The nine-cell form of an eight-cell set, with the point's bit 4 left clear.
constexpr unsigned WithGap(unsigned cells8) {
    return (cells8 & 0x0F) | (cells8 & 0xF0) << 1;
}

LinePatterns CountLine(unsigned own8, unsigned empty8) {
    const unsigned own = WithGap(own8) | LinePointBit;
    unsigned empty = WithGap(empty8);
    LinePatterns line;
    line.Fours =
        static_cast<std::uint8_t>(std::popcount(MarkFourPoints(own, empty, AllFiveStarts)));
    // The four points have left `empty`: they close the windows of six that end on them.
    line.OpenThree = HasOpenWindow(own, empty, AllSixStarts, 3);
    line.OpenTwo = HasOpenWindow(own, empty, AllSixStarts, 2);
    return line;
}

}  // namespace

unsigned MarkFourPoints(unsigned own, unsigned& empty, unsigned starts) {
    unsigned found = 0;
    for (int k = 0; k <= 4; ++k) {
        if ((starts >> k & 1) == 0) continue;
        const unsigned window = FiveCells << k;
        if (std::popcount(own & window) == 4 && (empty & window) != 0) {
            const unsigned point = empty & window;
            found |= point;
            empty &= ~point;
        }
    }
    return found;
}

bool HasOpenWindow(unsigned own, unsigned empty, unsigned starts, int stones) {
    for (int k = 0; k <= 3; ++k) {
        if ((starts >> k & 1) == 0) continue;
        const unsigned ends = SixEnds << k, inner = SixInner << k;
        if ((empty & ends) == ends && std::popcount(own & inner) == stones &&
            std::popcount(empty & inner) == 4 - stones)
            return true;
    }
    return false;
}

LineTable::LineTable() {
    for (unsigned m = 0; m < 256; ++m) {
        base3_[m] = 0;
        for (int bit = 7; bit >= 0; --bit)
            base3_[m] = static_cast<std::uint16_t>(3 * base3_[m] + (m >> bit & 1));
    }
    for (unsigned own = 0; own < 256; ++own)
        for (unsigned empty = 0; empty < 256; ++empty)
            if ((own & empty) == 0)
                patterns_[base3_[own] + 2u * base3_[empty]] = CountLine(own, empty);
}

const LineTable& LineTable::Get() {
    static const LineTable Table;
    return Table;
}

}  // namespace quintrix
