// The move list on a dark desktop: a dark palette, alone or with a style sheet for the whole
// application, given before the list is made or after. The list keeps its classic colours (black
// on white, the headings on grey, the current row white on navy), as the status line and the
// dialogs do, so that every field stays readable.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <algorithm>
#include <memory>
#include <string>

#include "platform/qt/DarkDesktopLook.h"
#include "platform/qt/movelist/MoveListModel.h"
#include "platform/qt/movelist/MoveListView.h"

namespace quintrix {
namespace {

struct DarkCase {
    const char* Name;
    const char* Sheet;
    bool Late;  // the sheet comes once the list is built, as a theme tool may give it
};

class MoveListOnADarkDesktop : public ::testing::TestWithParam<DarkCase> {};

TEST_P(MoveListOnADarkDesktop, KeepsItsClassicColours) {
    const DarkCase& c = GetParam();
    MoveListModel model;
    model.SetRows({{"1", "J10", "Human", "00:00:01"},
                   {"2", "K9", "Computer", "00:00:02"},
                   {"3", "K11", "Human", "00:00:03"}});
    model.SetCurrent(1);
    std::unique_ptr<DarkDesktopLook> look;
    if (!c.Late) look = std::make_unique<DarkDesktopLook>(c.Sheet, DarkColours::WithHighlight);
    MoveListView view(model, nullptr);
    view.setGeometry(0, 0, MoveListView::Width, 419);
    view.show();
    view.ShowCurrent();
    if (c.Late) look = std::make_unique<DarkDesktopLook>(c.Sheet, DarkColours::WithHighlight);
    QCoreApplication::processEvents();
    const QImage shown = view.grab().toImage();
    auto at = [&](QWidget* in, QPoint p) {
        const QPoint q = in->mapTo(&view, p) * shown.devicePixelRatio();
        return shown.pixel(q) & 0xFFFFFFu;
    };
    QWidget* rows = view.Rows()->viewport();
    const QRect first = view.Rows()->visualRect(model.index(0));
    const QRect current = view.Rows()->visualRect(model.index(1));
    EXPECT_EQ(at(rows, {first.left() + 2, first.center().y()}), 0xFFFFFFu) << "a row's field";
    EXPECT_EQ(at(rows, {current.left() + 2, current.center().y()}), 0x000080u) << "the current row";
    EXPECT_EQ(at(rows, {20, rows->height() - 4}), 0xFFFFFFu) << "the field below the rows";
    const QRect heading = view.HeadingRect(2);
    EXPECT_EQ(at(&view, {heading.right() - 3, heading.center().y()}), 0xC0C0C0u)
        << "a heading's face";
    // The darkest pixel of the first row's crossing: its text, black on the white field.
    int darkest = 0xFF;
    for (int x = first.left() + 34; x < first.left() + 60; ++x) {
        for (int y = first.top(); y <= first.bottom(); ++y)
            darkest = std::min(darkest, qGray(at(rows, {x, y})));
    }
    EXPECT_LT(darkest, 0x40) << "the row's text";
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, MoveListOnADarkDesktop,
    ::testing::Values(DarkCase{"DarkPalette", "", false},
                      DarkCase{"BlanketSheet", "QWidget { color: #eee; background: #222; }", false},
                      DarkCase{"TextSheet", "QWidget { color: #e0e0e0; }", false},
                      DarkCase{"LateBlanketSheet", "QWidget { color: #eee; background: #222; }",
                               true}),
    [](const ::testing::TestParamInfo<DarkCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace quintrix
