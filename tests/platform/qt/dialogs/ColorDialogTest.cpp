// Tests of the colour dialog: the basic palette, the colour carried in, the custom colours kept
// between openings, picking by keyboard and mouse, and leaving by Cancel or Esc.
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "platform/qt/QtTestSupport.h"
#include "platform/qt/dialogs/ColorDialog.h"
#include "platform/qt/dialogs/SwatchGrid.h"

namespace quintrix {
namespace {

// QRgb holds alpha in its top byte. The tests compare whole values, so each colour needs FF there
// to equal an opaque one from the dialog.
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Black = 0xFF000000;
constexpr QRgb Olive = 0xFF808000;
constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Teal = 0xFF008080;
// This and the next colour must stay out of the basic palette, or the tests of the custom places
// would select a basic swatch instead.
constexpr QRgb NotBasic = 0xFF123456;
constexpr QRgb AlsoNotBasic = 0xFF654321;

// What the dialog showed when it opened.
struct Opened {
    // Starts at -2 because -1 already means that nothing is selected; a record that was never
    // filled in cannot pass for a real one.
    int BasicSelected = -2;
    int CustomSelected = -2;
    QWidget* Focus = nullptr;
};

// Opens `dialog` on `color`, records what it shows, then lets `act` work on it; returns what Run
// returned. `act` must close the dialog.
bool RunDialog(ColorDialog& dialog, QRgb& color, const std::function<void(ColorDialog&)>& act,
               Opened* opened = nullptr) {
    // Set up before Run, which blocks until the dialog closes. Other modal windows are refused.
    ModalAnswerer answerer([&](QWidget* modal) {
        if (modal != &dialog) return false;
        // Taken before `act`, which may change the selection and the focus.
        if (opened) {
            *opened = {dialog.Basic()->Selected(), dialog.Custom()->Selected(),
                       dialog.focusWidget()};
        }
        act(dialog);
        return true;
    });
    // The answerer works while this call runs. `color` is passed by reference and holds the choice
    // afterwards.
    const bool result = dialog.Run(color);
    EXPECT_FALSE(answerer.TimedOut());
    return result;
}

void Press(ColorDialog& dialog, std::initializer_list<Qt::Key> keys) {
    // The focused widget is looked up again for each key, since a key such as Tab moves the focus.
    for (Qt::Key key : keys)
        QTest::keyClick(dialog.focusWidget(), key);
}

void ClickSwatch(SwatchGrid* grid, int index) {
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->CellRect(index).center());
}

int BasicIndex(QRgb color) {
    const auto colors = ColorDialog::BasicColors();
    // A colour that is not in the palette gives the palette's size, 48, which is no valid swatch.
    // Check with a "less than 48" test before relying on the result.
    return static_cast<int>(std::find(colors.begin(), colors.end(), color) - colors.begin());
}

TEST(ColorDialogPalette, FortyEightBasicColoursHoldTheGamesDefaults) {
    const auto colors = ColorDialog::BasicColors();
    ASSERT_EQ(colors.size(), 48u);
    for (QRgb color : {White, Black, Olive, Red})
        EXPECT_LT(BasicIndex(color), 48) << std::hex << color;
    ColorDialog dialog(nullptr);
    EXPECT_EQ(dialog.Basic()->Columns(), 8);
    EXPECT_EQ(dialog.Basic()->Rows(), 6);
    EXPECT_EQ(dialog.Custom()->Count(), 16);
    // The grid must show the palette in the same order, because the other tests use BasicIndex as
    // an index into the grid.
    for (int i = 0; i < 48; ++i)
        EXPECT_EQ(dialog.Basic()->ColorAt(i), colors[i]) << i;
}

TEST(ColorDialog, OpensWithTheBasicColourCarriedInSelected) {
    ColorDialog dialog(nullptr);
    // One dialog serves all three openings, so a selection left over from the colour before would
    // be noticed.
    for (QRgb start : {Olive, White, Red}) {
        QRgb color = start;
        Opened opened;
        EXPECT_TRUE(RunDialog(
            dialog, color, [](ColorDialog& d) { d.OkButton()->click(); }, &opened));
        EXPECT_EQ(opened.BasicSelected, BasicIndex(start)) << std::hex << start;
        EXPECT_EQ(opened.CustomSelected, -1);
        EXPECT_EQ(opened.Focus, dialog.Basic());
        // OK without any other input gives back the colour that was carried in.
        EXPECT_EQ(color, start);
    }
}

TEST(ColorDialog, AColourThatIsNoBasicOneIsPlacedAmongTheCustomOnesAndKept) {
    ColorDialog dialog(nullptr);
    QRgb color = NotBasic;
    Opened opened;
    // Pick a basic colour this time; the custom one stays in its place.
    EXPECT_TRUE(RunDialog(
        dialog, color,
        [](ColorDialog& d) {
            // Run returns the clicked colour, but the one carried in keeps custom place 0, as
            // checked below.
            ClickSwatch(d.Basic(), BasicIndex(Teal));
            d.OkButton()->click();
        },
        &opened));
    EXPECT_EQ(opened.BasicSelected, -1);
    EXPECT_EQ(opened.CustomSelected, 0);
    EXPECT_EQ(opened.Focus, dialog.Custom());
    EXPECT_EQ(color, Teal);
    EXPECT_EQ(dialog.Custom()->ColorAt(0), NotBasic);

    // A second colour takes the next place; the first can still be picked.
    color = AlsoNotBasic;
    EXPECT_TRUE(RunDialog(
        dialog, color,
        [](ColorDialog& d) {
            EXPECT_EQ(d.Custom()->Selected(), 1);
            ClickSwatch(d.Custom(), 0);
            // The two grids share one choice: picking in the custom grid clears the selection in
            // the basic one.
            EXPECT_EQ(d.Basic()->Selected(), -1);
            d.OkButton()->click();
        },
        &opened));
    EXPECT_EQ(color, NotBasic);
    EXPECT_EQ(dialog.Custom()->ColorAt(1), AlsoNotBasic);

    // Carried in again, it is found where it is rather than placed twice.
    EXPECT_TRUE(RunDialog(
        dialog, color, [](ColorDialog& d) { d.OkButton()->click(); }, &opened));
    EXPECT_EQ(opened.CustomSelected, 0);
    // Place 2 still has the white of an unused place, which proves that no second copy was stored.
    EXPECT_EQ(dialog.Custom()->ColorAt(2), White);
}

TEST(ColorDialog, CustomPlacesAreReusedInTurnOnceAllSixteenAreTaken) {
    ColorDialog dialog(nullptr);
    // Seventeen colours for sixteen places. The first sixteen fill places 0 to 15, and the last,
    // 0xFF010100 + 16 = 0xFF010110, replaces the one in place 0. Place 1 keeps 0xFF010101.
    for (int i = 0; i <= 16; ++i) {
        QRgb color = 0xFF010100 + i;
        // Cancelling is enough here: a colour gets its custom place when the dialog opens, not
        // when it is accepted.
        RunDialog(dialog, color, [](ColorDialog& d) { d.reject(); });
    }
    EXPECT_EQ(dialog.Custom()->ColorAt(0), 0xFF010110u);
    EXPECT_EQ(dialog.Custom()->ColorAt(1), 0xFF010101u);
    EXPECT_EQ(dialog.Custom()->ColorAt(15), 0xFF01010Fu);
}

// Keys are pressed in order from the swatch of Start, and Enter follows them. Chosen is the colour
// expected after that.
struct KeyCase {
    const char* Name;
    QRgb Start;
    std::vector<Qt::Key> Keys;
    QRgb Chosen;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.Name;
}

class ColorDialogKeys : public ::testing::TestWithParam<KeyCase> {};

// Up then Right from Black goes one row up and one column along. In the edge case, Left and Down
// do nothing at the bottom left corner, so Right ends on Olive, next to Black. Six Ups are one
// more than the five steps from the lowest of the six rows to the top, so the last must stop there
// and not wrap round.
TEST_P(ColorDialogKeys, ArrowsMoveTheSelectionAndEnterPicks) {
    const KeyCase& c = GetParam();
    ColorDialog dialog(nullptr);
    QRgb color = c.Start;
    EXPECT_TRUE(RunDialog(dialog, color, [&c](ColorDialog& d) {
        for (Qt::Key key : c.Keys)
            Press(d, {key});
        Press(d, {Qt::Key_Return});
    }));
    EXPECT_EQ(color, c.Chosen) << std::hex << color;
}

// Black opens at the start of the bottom row.
INSTANTIATE_TEST_SUITE_P(
    Moves, ColorDialogKeys,
    ::testing::Values(KeyCase{"UpThenRight", Black, {Qt::Key_Up, Qt::Key_Right}, 0xFF804000},
                      KeyCase{"StopsAtTheLeftAndBottomEdges",
                              Black,
                              {Qt::Key_Left, Qt::Key_Down, Qt::Key_Right},
                              Olive},
                      KeyCase{"StopsAtTheTopRightCorner",
                              White,
                              {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up,
                               Qt::Key_Up, Qt::Key_Right},
                              0xFFFF80FF},
                      KeyCase{"EnterAloneKeepsTheColour", Red, {}, Red},
                      KeyCase{"WithinTheCustomRow", NotBasic, {Qt::Key_Down}, White}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.Name); });

// The custom places are empty in a new dialog, so the picked one gives White. The start is Red,
// which shows that the choice really moved from one grid to the other.
TEST(ColorDialog, TabLeadsFromTheBasicColoursToTheCustomOnes) {
    ColorDialog dialog(nullptr);
    QRgb color = Red;
    EXPECT_TRUE(RunDialog(dialog, color, [](ColorDialog& d) {
        Press(d, {Qt::Key_Tab});
        EXPECT_EQ(d.focusWidget(), d.Custom());
        // Space picks the custom place the keyboard stands on.
        Press(d, {Qt::Key_Space, Qt::Key_Return});
    }));
    EXPECT_EQ(color, White);
}

TEST(ColorDialog, DoubleClickPicksAndCloses) {
    ColorDialog dialog(nullptr);
    QRgb color = Red;
    EXPECT_TRUE(RunDialog(dialog, color, [](ColorDialog& d) {
        // The double click alone must select the swatch and close the dialog with success; no OK
        // follows.
        QTest::mouseDClick(d.Basic(), Qt::LeftButton, {},
                           d.Basic()->CellRect(BasicIndex(Olive)).center());
    }));
    EXPECT_EQ(color, Olive);
}

// Leave is a plain function pointer, so the lambdas given for it cannot capture anything.
struct LeaveCase {
    const char* Name;
    void (*Leave)(ColorDialog& dialog);
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << c.Name;
}

class ColorDialogLeaves : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(ColorDialogLeaves, WithoutAChoiceTheColourStays) {
    ColorDialog dialog(nullptr);
    QRgb color = Olive;
    EXPECT_FALSE(RunDialog(dialog, color, [](ColorDialog& d) {
        // Moves the selection by keys and by mouse first, so that there is a changed choice to
        // throw away. The colour passed in must still be Olive, and Run must return false.
        Press(d, {Qt::Key_Up, Qt::Key_Left});
        ClickSwatch(d.Basic(), BasicIndex(Red));
        GetParam().Leave(d);
    }));
    EXPECT_EQ(color, Olive);
}

// Three ways out that must all count as cancelling: the key, the button, and Enter while the
// button has the focus.
INSTANTIATE_TEST_SUITE_P(
    Ways, ColorDialogLeaves,
    ::testing::Values(
        LeaveCase{"Esc", [](ColorDialog& d) { QTest::keyClick(d.focusWidget(), Qt::Key_Escape); }},
        LeaveCase{"CancelButton", [](ColorDialog& d) { d.CancelButton()->click(); }},
        LeaveCase{"EnterOnCancel",
                  [](ColorDialog& d) {
                      // With the focus on Cancel, Enter has to press Cancel. If it acted as OK,
                      // Run would return true and the colour would become Red.
                      d.CancelButton()->setFocus();
                      QTest::keyClick(d.CancelButton(), Qt::Key_Return);
                  }}),
    [](const ::testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace quintrix
