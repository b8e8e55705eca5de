// Tests of the picture window's portraits: their size, and that each shows its subject.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/dialogs/AuthorPictures.h"

namespace quintrix {
namespace {

TEST(AuthorPictures, BothPortraitsHaveTheDesignedSize) {
    for (const Bitmap& portrait : {AuthorsPortrait(), ComputerPlayerPortrait()}) {
        EXPECT_EQ(portrait.Width(), PortraitWidth);
        EXPECT_EQ(portrait.Height(), PortraitHeight);
    }
}

TEST(AuthorPictures, AuthorsPortraitShowsAFaceOnTheSky) {
    const Bitmap face = AuthorsPortrait();
    const TColor sky = face.ColorAt(2, 2);
    EXPECT_EQ(face.ColorAt(PortraitWidth - 3, 2), sky);
    EXPECT_NE(face.ColorAt(51, 80), sky) << "the face fills the middle";
    EXPECT_EQ(face.ColorAt(39, 55), 0x00000000u) << "the left pupil";
    EXPECT_EQ(face.ColorAt(61, 55), 0x00000000u) << "the right pupil";
    EXPECT_NE(face.ColorAt(51, PortraitHeight - 2), sky) << "shoulders at the bottom";
}

TEST(AuthorPictures, ComputerPlayerIsABlackStoneWithWhiteEyes) {
    const Bitmap stone = ComputerPlayerPortrait();
    EXPECT_EQ(stone.ColorAt(51, 100), 0x00000000u) << "the stone's body";
    EXPECT_EQ(stone.ColorAt(33, 60), 0x00FFFFFFu) << "the white of the left eye";
    EXPECT_EQ(stone.ColorAt(39, 61), 0x00000000u) << "its pupil";
    EXPECT_EQ(stone.ColorAt(3, 3), 0x00008080u) << "the olive board around it";
}

// The portraits drawn for a scaled screen: the designed size times the ratio, and the lines of
// the computer player's board corner as wide as the board's own lines there.
class ScaledPortraits : public testing::TestWithParam<double> {};

TEST_P(ScaledPortraits, AreDrawnAtTheRatioWithLinesRoundRatioWide) {
    const double ratio = GetParam();
    const int pen = std::max(1, static_cast<int>(std::lround(ratio)));
    for (const Bitmap& portrait : {AuthorsPortraitAt(ratio), ComputerPlayerPortraitAt(ratio)}) {
        EXPECT_EQ(portrait.Width(), static_cast<int>(std::ceil(PortraitWidth * ratio - 1e-9)));
        EXPECT_EQ(portrait.Height(), static_cast<int>(std::ceil(PortraitHeight * ratio - 1e-9)));
    }
    const Bitmap stone = ComputerPlayerPortraitAt(ratio);
    auto blackRun = [&](int x, int y, int dx, int dy) {
        while (stone.ColorAt(x, y) != 0) {  // from the olive up to the line
            x += dx;
            y += dy;
        }
        int run = 0;
        for (; stone.ColorAt(x, y) == 0; x += dx, y += dy)
            ++run;
        return run;
    };
    const int clear = static_cast<int>(3 * ratio);  // a row and a column clear of the stones
    EXPECT_EQ(blackRun(0, clear, 1, 0), pen) << "the first vertical line";
    EXPECT_EQ(blackRun(clear, 0, 0, 1), pen) << "the first horizontal line";
    EXPECT_EQ(stone.ColorAt(static_cast<int>(51 * ratio), static_cast<int>(100 * ratio)), 0u)
        << "the stone's body";
}

INSTANTIATE_TEST_SUITE_P(Ratios, ScaledPortraits, testing::Values(1.0, 1.25, 1.5, 2.0, 3.0),
                         [](const testing::TestParamInfo<double>& info) {
                             std::string name = std::to_string(info.param);
                             name.erase(name.find_last_not_of('0') + 1);
                             if (name.back() == '.') name.pop_back();
                             for (char& c : name)
                                 if (c == '.') c = '_';
                             return "Ratio_" + name;
                         });

}  // namespace
}  // namespace quintrix
