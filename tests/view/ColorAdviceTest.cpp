// The warnings about poor colour choices.
#include <gtest/gtest.h>

#include "view/ColorAdvice.h"

namespace quintrix {

namespace {

// The texts are compared character for character, so a wording change in ColorWarnings must be
// repeated here.
const std::string SameStones =
    "The 'white' stones and the 'black' stones are of same color. This is not very wise. You'd "
    "better change either.";
const std::string HiddenMarks =
    "You will not always be able to see winners marks. You should change the color of winner's "
    "marks.";
const std::string HiddenGrid = "Grid will not be visible. Interesting choice!";

TEST(ColorAdvice, WarningsHoldInTheirOrder) {
    const struct {
        const char* Name;
        // A plain function pointer: the lambdas below convert to it only while they capture
        // nothing.
        void (*Change)(BoardColors&);
        // The complete expected list in order; empty means the colours must draw no warning.
        std::vector<std::string> Warnings;
    } cases[] = {
        {"defaults", [](BoardColors&) {}, {}},
        {"white marks", [](BoardColors& c) { c.WinMarksColor = 0xFFFFFF; }, {HiddenMarks}},
        {"black board", [](BoardColors& c) { c.BoardColor = 0; }, {HiddenGrid}},
        {"black white stones with black marks",
         [](BoardColors& c) {
             c.WinMarksColor = 0;
             c.WhiteColor = 0;
         },
         {SameStones, HiddenMarks}},
        {"everything black",
         [](BoardColors& c) {
             // With all five colours equal, the marks match both stone colours, yet HiddenMarks is
             // expected just once.
             c = BoardColors{0, 0, 0, 0, 0};
         },
         {SameStones, HiddenMarks, HiddenGrid}},
    };
    for (const auto& c : cases) {
        // Fresh defaults for each case, so one case's change cannot carry over into the next.
        BoardColors colors;
        c.Change(colors);
        EXPECT_EQ(ColorWarnings(colors), c.Warnings) << c.Name;
    }
}

}  // namespace

}  // namespace quintrix
