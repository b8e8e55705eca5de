// Tests of the picture window's portraits: their size, and that each shows its subject.
#include <gtest/gtest.h>

#include "app/AuthorPictures.h"

namespace quintrix {
namespace {

// Samples single pixels at fixed places instead of comparing whole pictures, so a portrait can be
// retouched as long as its features stay where they are. The size is checked separately.
TEST(AuthorPictures, BothPortraitsHaveTheDesignedSize) {
    for (const Bitmap& portrait : {AuthorsPortrait(), ComputerPlayerPortrait()}) {
        EXPECT_EQ(portrait.Width(), PortraitWidth);
        EXPECT_EQ(portrait.Height(), PortraitHeight);
    }
}

TEST(AuthorPictures, AuthorsPortraitShowsAFaceOnTheSky) {
    const Bitmap face = AuthorsPortrait();
    // The sky's colour is taken from the picture itself, so a new shade does not break the test.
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
    // Body and pupil are both black; the white sample six pixels to the left shows that an eye is
    // there.
    EXPECT_EQ(stone.ColorAt(39, 61), 0x00000000u) << "its pupil";
    EXPECT_EQ(stone.ColorAt(3, 3), 0x00008080u) << "the olive board around it";
}

}  // namespace
}  // namespace quintrix
