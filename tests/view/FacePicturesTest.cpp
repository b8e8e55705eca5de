// Tests of the face button's pictures: strip sizes, transparent background, the head in every
// face, blank cells, and which faces are the same drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "view/FacePictures.h"

namespace quintrix {

namespace {

// Cuts each strip of button faces into square cells and checks them by counting colours and
// comparing bitmaps, first at the designed 24 pixels, then at larger ratios. Tables pair each
// strip's maker with its face count and blank cell, so one test body serves every strip, and a
// strip's size is checked before its cells are read. The scaled tests read the strip in place
// instead of cutting it, and measure symmetry and outline width row by row, once per listed ratio.
// Ratio 1 is compared with the designed strips separately.
constexpr int Cell = 24;

// Cell index starts at column index * 24, so index 3 copies columns 72 to 95. The strip must be at
// least (index + 1) * 24 wide. Copies share one size, so faces from different strips can be
// compared as whole bitmaps.
Bitmap FaceOf(const Bitmap& strip, int index) {
    Bitmap face(Cell, Cell);
    for (int y = 0; y < Cell; ++y) {
        for (int x = 0; x < Cell; ++x)
            face.SetPixel(x, y, strip.PixelAt(index * Cell + x, y));
    }
    return face;
}

int Count(const Bitmap& b, TColor color) {
    int n = 0;
    for (int y = 0; y < b.Height(); ++y) {
        for (int x = 0; x < b.Width(); ++x)
            n += b.ColorAt(x, y) == color;
    }
    return n;
}

// Needs a face of the designed size: all 24 * 24 = 576 pixels must match, so one stray pixel makes
// it false.
bool IsBlank(const Bitmap& face) {
    return Count(face, FaceBackground) == Cell * Cell;
}

struct StripCase {
    const char* Name;
    Bitmap (*Make)();
    int Faces;
    // Compared with an index that starts at 0, so -1 matches no face and every cell gets the head
    // checks.
    int BlankFace;  // -1 for none
};

const StripCase Strips[] = {
    {"normal", SmilieNormalPicture, 4, -1},
    {"win", SmilieWinPicture, 3, 1},
    {"loose", SmilieLoosePicture, 3, 1},
};

}  // namespace

TEST(FacePictures, StripsHoldSquareFacesOnTheTransparentGrey) {
    for (const StripCase& s : Strips) {
        const Bitmap strip = s.Make();
        // ASSERT rather than EXPECT: FaceOf goes on to read Faces * 24 columns, so a wrong size
        // has to end the test first.
        ASSERT_EQ(strip.Width(), s.Faces * Cell) << s.Name;
        ASSERT_EQ(strip.Height(), Cell) << s.Name;
        for (int i = 0; i < s.Faces; ++i) {
            const Bitmap face = FaceOf(strip, i);
            // Two passes reach all four corners: 0 gives (0, 0) and (0, 23), 23 gives (23, 23) and
            // (23, 0).
            for (int corner : {0, Cell - 1}) {
                EXPECT_EQ(face.ColorAt(corner, corner), FaceBackground) << s.Name << " " << i;
                EXPECT_EQ(face.ColorAt(corner, Cell - 1 - corner), FaceBackground)
                    << s.Name << " " << i;
            }
            if (i == s.BlankFace) {
                EXPECT_TRUE(IsBlank(face)) << s.Name << " " << i;
                continue;
            }
            // A yellow head with a black outline and the red and green tuft.
            EXPECT_GT(Count(face, 0x0000FFFF), 150) << s.Name << " " << i;
            EXPECT_GT(Count(face, 0x00000000), 60) << s.Name << " " << i;
            int red = 0;
            int green = 0;
            // Only the top four rows are searched for the tuft. Pure yellow has both red and green
            // at full strength, so it fails both conditions and the head cannot pass for the tuft.
            for (int y = 0; y < 4; ++y) {
                for (int x = 0; x < Cell; ++x) {
                    const TColor c = face.ColorAt(x, y);
                    red += RedOf(c) > 0x80 && GreenOf(c) < 0x40 && BlueOf(c) < 0x40;
                    green += GreenOf(c) > 0x80 && RedOf(c) < 0x40 && BlueOf(c) < 0x40;
                }
            }
            EXPECT_GT(red, 0) << s.Name << " " << i;
            EXPECT_GT(green, 0) << s.Name << " " << i;
        }
    }
}

TEST(FacePictures, EveryExpressionIsItsOwnDrawing) {
    const Bitmap normal = SmilieNormalPicture();
    const Bitmap win = SmilieWinPicture();
    const Bitmap loose = SmilieLoosePicture();
    // The sunglasses smile and the crossed-out frown appear in two strips each.
    EXPECT_EQ(FaceOf(win, 0), FaceOf(normal, 3));
    EXPECT_EQ(FaceOf(loose, 0), FaceOf(normal, 1));
    // Blank cells and the two repeated faces are left out, since any equal pair in this list fails
    // the test.
    const std::vector<Bitmap> distinct = {FaceOf(normal, 0), FaceOf(normal, 1), FaceOf(normal, 2),
                                          FaceOf(normal, 3), FaceOf(win, 2),    FaceOf(loose, 2)};
    for (size_t i = 0; i < distinct.size(); ++i) {
        for (size_t j = i + 1; j < distinct.size(); ++j) {
            EXPECT_NE(distinct[i], distinct[j]) << i << " and " << j;
        }
    }
}

// ---- Drawn for a scaled screen ----

namespace {

struct ScaledStripCase {
    const char* Name;
    Bitmap (*Make)(double);
    int Faces;
    int BlankFace;
};

const ScaledStripCase ScaledStrips[] = {
    {"normal", SmilieNormalPictureAt, 4, -1},
    {"win", SmilieWinPictureAt, 3, 1},
    {"loose", SmilieLoosePictureAt, 3, 1},
};

struct FaceRatio {
    double Ratio;
    const char* Name;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FaceRatio. Without it a failure would show the parameter as raw bytes.
void PrintTo(const FaceRatio& r, std::ostream* os) {
    *os << r.Name;
}

class ScaledFaces : public testing::TestWithParam<FaceRatio> {};

}  // namespace

TEST_P(ScaledFaces, HeadIsDrawnRoundAtTheScreensSizeNotEnlarged) {
    const double r = GetParam().Ratio;
    const int cell = FaceCellAt(r);
    // The 1e-9 keeps a product that lands a hair above a whole number from being rounded up to an
    // extra pixel. Ratio 1.25 gives 30.
    EXPECT_EQ(cell, static_cast<int>(std::ceil(24 * r - 1e-9)));
    // lround takes halves away from zero, so ratio 1.5 expects a pen of 2 and 2.5 a pen of 3.
    const int pen = static_cast<int>(std::lround(r));
    // The head's box runs from column 2 to 22 of the designed cell: its centre line, scaled,
    // lies at 12 r (a whole pixel for every ratio here).
    const int twiceCentreX = static_cast<int>(std::lround(24 * r));
    for (const ScaledStripCase& s : ScaledStrips) {
        const Bitmap strip = s.Make(r);
        ASSERT_EQ(strip.Width(), s.Faces * cell) << s.Name;
        ASSERT_EQ(strip.Height(), cell) << s.Name;
        for (int i = 0; i < s.Faces; ++i) {
            SCOPED_TRACE(std::string(s.Name) + " face " + std::to_string(i));
            int inked = 0;
            // Below the tuft every row of the head is symmetric about the head's centre line.
            for (int y = static_cast<int>(std::lround(6 * r)); y < cell; ++y) {
                int first = -1, last = -1;
                for (int x = 0; x < cell; ++x) {
                    if (strip.ColorAt(i * cell + x, y) == FaceBackground) continue;
                    if (first < 0) first = x;
                    last = x;
                    ++inked;
                }
                if (first >= 0) {
                    // Doubling avoids half pixels: at ratio 1.25 the sum must be 30, as for a row
                    // inked from column 5 to 24. A row without ink keeps first at -1 and is
                    // skipped.
                    EXPECT_EQ(first + last + 1, twiceCentreX) << "row " << y;
                }
            }
            if (i == s.BlankFace) {
                EXPECT_EQ(inked, 0);
                continue;
            }
            // The outline across the middle row is as wide as the pen.
            const int middle = static_cast<int>(std::lround(13 * r));
            int x = 0;
            // The scan stops only at ink, so it relies on the blank cell having been skipped
            // above.
            while (strip.ColorAt(i * cell + x, middle) == FaceBackground)
                ++x;
            int outline = 0;
            while (strip.ColorAt(i * cell + x + outline, middle) == 0x00000000)
                ++outline;
            EXPECT_EQ(outline, pen);
        }
    }
}

// Ratio 1 is not among the parameters below; here the scaled makers must match the designed strips
// exactly.
TEST(ScaledFacesAtRatio1, AreTheDesignedStrips) {
    EXPECT_EQ(SmilieNormalPictureAt(1), SmilieNormalPicture());
    EXPECT_EQ(SmilieWinPictureAt(1), SmilieWinPicture());
    EXPECT_EQ(SmilieLoosePictureAt(1), SmilieLoosePicture());
}

// A ratio added here needs 12 times it to be whole: 1.1 would put the centre line at 13.2, which
// the symmetry check cannot express.
INSTANTIATE_TEST_SUITE_P(Ratios, ScaledFaces,
                         testing::Values(FaceRatio{1.25, "Ratio1_25"}, FaceRatio{1.5, "Ratio1_5"},
                                         FaceRatio{1.75, "Ratio1_75"}, FaceRatio{2, "Ratio2"},
                                         FaceRatio{2.5, "Ratio2_5"}, FaceRatio{3, "Ratio3"}),
                         [](const testing::TestParamInfo<FaceRatio>& info) {
                             // Test names allow no dots, hence Ratio1_25 for 1.25, and each name
                             // must be unique within the suite.
                             return std::string(info.param.Name);
                         });

}  // namespace quintrix
