// A window placed beside the game: on the side of the game with room for it, at the game's
// height kept on the screen, and where no side has room, mid-screen or against the roomier edge
// as its caller asks.
#include <gtest/gtest.h>

#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "platform/qt/QtTestSupport.h"
#include "platform/qt/look/DialogLook.h"

namespace quintrix {
namespace {

// The size of the window placed.
constexpr int Width = 200;
constexpr int Height = 150;

struct BesideCase {
    std::string name;
    // The game's frame on the screen's free room.
    std::function<QRect(const QRect& room)> game;
    NoRoomBeside noRoom;
    // Where the placed window's top left corner should stand; nullopt: mid-screen.
    std::function<std::optional<QPoint>(const QRect& room, const QRect& game)> expected;
};

class PlaceBesideCases : public ::testing::TestWithParam<BesideCase> {};

TEST_P(PlaceBesideCases, StandsWhereTheScreenHasRoom) {
    const BesideCase& c = GetParam();
    const QRect room = ScreenRoom();
    QWidget game;
    ASSERT_TRUE(ShowGameAt(game, c.game(room)));
    const QRect frame = game.frameGeometry();
    QWidget window(nullptr, Qt::Window);
    window.resize(Width, Height);

    PlaceBeside(&window, &game, c.noRoom);

    const std::optional<QPoint> expected = c.expected(room, frame);
    if (expected) {
        EXPECT_EQ(window.pos(), *expected);
    } else {
        EXPECT_EQ(window.frameGeometry().center(), room.center()) << "not mid-screen";
    }
}

const BesideCase BesideCases[] = {
    {"RightOfTheGame", [](const QRect& r) { return QRect(r.left() + 10, r.top() + 20, 100, 100); },
     NoRoomBeside::Centre,
     [](const QRect&, const QRect& g) { return std::optional(QPoint(g.right() + 8, g.top())); }},
    {"LeftWhenTheRightIsFull",
     [](const QRect& r) { return QRect(r.right() - 150, r.top() + 20, 100, 100); },
     NoRoomBeside::AgainstEdge,
     [](const QRect&, const QRect& g) {
         return std::optional(QPoint(g.left() - 8 - Width, g.top()));
     }},
    {"TopKeptOnTheScreen",
     [](const QRect& r) { return QRect(r.left() + 10, r.bottom() - 60, 100, 50); },
     NoRoomBeside::Centre,
     [](const QRect& r, const QRect& g) {
         return std::optional(QPoint(g.right() + 8, r.bottom() - Height));
     }},
    {"MidScreenWithoutRoom", WideGameFrame, NoRoomBeside::Centre,
     [](const QRect&, const QRect&) { return std::optional<QPoint>(); }},
    {"AgainstTheRightEdgeWithMoreRoomThere", WideGameFrame, NoRoomBeside::AgainstEdge,
     [](const QRect& r, const QRect& g) {
         return std::optional(QPoint(r.right() - Width, g.top()));
     }},
    {"AgainstTheLeftEdgeWithMoreRoomThere",
     [](const QRect& r) { return QRect(r.left() + 100, r.top() + 20, r.width() - 150, 100); },
     NoRoomBeside::AgainstEdge,
     [](const QRect& r, const QRect& g) { return std::optional(QPoint(r.left(), g.top())); }},
};

INSTANTIATE_TEST_SUITE_P(Room, PlaceBesideCases, ::testing::ValuesIn(BesideCases),
                         [](const auto& info) { return info.param.name; });

TEST(PlaceBeside, MidScreenWhileTheGameIsNotShown) {
    const QRect room = ScreenRoom();
    QWidget game;
    game.setGeometry(room.left() + 10, room.top() + 20, 100, 100);
    QWidget window(nullptr, Qt::Window);
    window.resize(Width, Height);
    PlaceBeside(&window, &game, NoRoomBeside::AgainstEdge);
    EXPECT_EQ(window.frameGeometry().center(), room.center());
    PlaceBeside(&window, nullptr, NoRoomBeside::AgainstEdge);
    EXPECT_EQ(window.frameGeometry().center(), room.center());
}

}  // namespace
}  // namespace quintrix
