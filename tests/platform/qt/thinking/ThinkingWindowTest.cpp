// Tests of the window of the opponent's thinking: it is made once and reused, opens where it
// stood (or beside the game when that place is on no screen), keeps only the last lines however
// many arrive, shows the summary and the note, runs its buttons' handlers, tells a screen reader
// of a summary without taking the focus, and closes with Esc. Then the reading of what programs
// print in a legacy code page.
#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>

#include "platform/ProgramText.h"
#include "platform/qt/QtTestSupport.h"
#include "platform/qt/board/BoardWidget.h"
#include "platform/qt/look/AccessibleEvents.h"
#include "platform/qt/thinking/ProgramTextDecoder.h"
#include "platform/qt/thinking/ThinkingWindow.h"

namespace quintrix {
namespace {

using Thinking = QtWindowTest;

std::vector<std::string> Numbered(int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back("MESSAGE line " + std::to_string(i));
    return lines;
}

TEST_F(Thinking, WindowIsMadeOnceAndReused) {
    EXPECT_FALSE(platform_->ThinkingWindowShown());
    // Before the first showing there is no window and so no place to report.
    EXPECT_EQ(platform_->ThinkingWindowPlace(), std::nullopt);
    platform_->ShowThinkingWindow(std::nullopt, {});
    ThinkingWindow* window = platform_->Thinking();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_TRUE(platform_->ThinkingWindowShown());
    EXPECT_FALSE(window->isModal());
    EXPECT_NE(platform_->ThinkingWindowPlace(), std::nullopt);
    window->close();
    EXPECT_FALSE(platform_->ThinkingWindowShown());
    platform_->ShowThinkingWindow(std::nullopt, {});
    // Closing only hides the window: the same pointer comes back, so its widgets live on between
    // showings.
    EXPECT_EQ(platform_->Thinking(), window);
    EXPECT_TRUE(platform_->ThinkingWindowShown());
}

TEST_F(Thinking, OpensWhereItStood) {
    const QRect room = window_->screen()->availableGeometry();
    // Counted from the corner of the available area, so that the place is on a screen wherever
    // panels or a second monitor put that corner.
    const WindowPlace place{room.left() + 30, room.top() + 40, 360, 380};
    platform_->ShowThinkingWindow(place, {});
    ThinkingWindow* window = platform_->Thinking();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->size(), QSize(360, 380));
    // The place read back must equal the one given; otherwise a window stored and reopened would
    // drift or change its size a little each time.
    const auto now = platform_->ThinkingWindowPlace();
    ASSERT_TRUE(now);
    EXPECT_EQ(now->Width, 360);
    EXPECT_EQ(now->Height, 380);
    EXPECT_EQ(now->Left, place.Left);
    EXPECT_EQ(now->Top, place.Top);
}

TEST_F(Thinking, PlaceOnNoScreenOpensOnOne) {
    platform_->ShowThinkingWindow(WindowPlace{-60000, -60000, 400, 400}, {});
    ThinkingWindow* window = platform_->Thinking();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QRect room = window_->screen()->availableGeometry();
    // Any overlap with the screen is enough here; the exact spot is left open.
    EXPECT_TRUE(room.intersects(window->frameGeometry())) << "off every screen";
}

// With no room beside the game it opens mid-screen, where it covers the board least often.
TEST(ThinkingWindowPlace, WithoutRoomBesideTheGameOpensMidScreen) {
    const QRect room = ScreenRoom();
    QWidget game;
    ASSERT_TRUE(ShowGameAt(game, WideGameFrame(room)));
    // Declared after its parent, so it is destroyed first; in the other order the parent would
    // delete a child that lives on the stack.
    ThinkingWindow thinking(&game);
    thinking.Present(std::nullopt, {});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&thinking));
    // Guards the premise: if the window and a gap of 8 fitted to the right of the game, the centre
    // check below would not be testing the fallback.
    ASSERT_GT(thinking.width() + 8, room.right() - game.frameGeometry().right())
        << "the test needs a window wider than the room beside the game";
    // Placed before it first shows, when its layout may still grow it by a few pixels.
    const QPoint off = thinking.frameGeometry().center() - room.center();
    // The Manhattan length adds both distances, so 3 across and 5 down still pass, while 5 and 5
    // do not.
    EXPECT_LE(off.manhattanLength(), 8) << "centre " << off.x() << "," << off.y() << " off";
}

TEST_F(Thinking, LogKeepsTheLastLinesOfAFlood) {
    platform_->ShowThinkingWindow(std::nullopt, {});
    ThinkingWindow* window = platform_->Thinking();
    ThinkingContent content;
    content.NewLines = Numbered(5000);
    platform_->SetThinking(content);
    // Replaces the lines in the content, not in the window, where this second batch is added below
    // the first.
    content.NewLines = Numbered(2000);
    platform_->SetThinking(content);
    QPlainTextEdit* log = window->Log();
    EXPECT_EQ(log->blockCount(), ThinkingContent::MaxLines);
    EXPECT_EQ(log->document()->lastBlock().text(), "MESSAGE line 1999");
    EXPECT_EQ(log->document()->firstBlock().text(), "MESSAGE line 4000");
    // A restart shows only what it brings.
    content.Restart = true;
    content.NewLines = {"MESSAGE again"};
    platform_->SetThinking(content);
    EXPECT_EQ(log->blockCount(), 1);
    EXPECT_EQ(log->toPlainText(), "MESSAGE again");
    EXPECT_TRUE(log->isReadOnly());
}

TEST_F(Thinking, SummaryNoteAndMovesAreShown) {
    platform_->ShowThinkingWindow(std::nullopt, {});
    ThinkingWindow* window = platform_->Thinking();
    ThinkingContent content;
    // Empty content gives the placeholder sentence, not a blank summary.
    platform_->SetThinking(content);
    EXPECT_EQ(window->Summary()->text(), "The program has said nothing of its thinking yet.");
    content.Current = "Depth 11, eval 119";
    content.Moves = {"K10: Depth 11, eval 119", "J9: Depth 9"};
    platform_->SetThinking(content);
    EXPECT_EQ(window->Summary()->text(), "Depth 11, eval 119");
    EXPECT_EQ(window->Moves()->toPlainText(), "K10: Depth 11, eval 119\nJ9: Depth 9");
    content.Note = "The built-in player does not report its thinking.";
    platform_->SetThinking(content);
    // Current is still set from the step before, so the note goes on a line of its own above the
    // summary and does not replace it.
    EXPECT_EQ(window->Summary()->text(),
              "The built-in player does not report its thinking.\nDepth 11, eval 119");
}

TEST_F(Thinking, ButtonsRunTheirHandlers) {
    int copies = 0;
    int saves = 0;
    ThinkingWindowEvents events;
    events.Copy = [&] { ++copies; };
    events.Save = [&] { ++saves; };
    platform_->ShowThinkingWindow(std::nullopt, events);
    ThinkingWindow* window = platform_->Thinking();
    window->CopyButton()->click();
    window->SaveButton()->click();
    // Save is clicked twice and Copy once, so that swapped handlers would give the wrong counts.
    window->SaveButton()->click();
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(saves, 2);
    window->CloseButton()->click();
    EXPECT_FALSE(platform_->ThinkingWindowShown());
}

TEST_F(Thinking, ClipboardGetsTheText) {
    platform_->CopyTextToClipboard("MESSAGE depth 3\n== A1: Depth 3\n");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "MESSAGE depth 3\n== A1: Depth 3\n");
}

TEST_F(Thinking, ScreenReaderHearsTheSummaryWithoutTheFocusMoving) {
    std::vector<std::pair<QAccessible::Event, QString>> heard;
    WatchAccessibleEvents([&](QAccessibleEvent* event) {
        const QAccessibleInterface* face = event->accessibleInterface();
        // The name is copied while the event is being handled, so the entry holds what a reader
        // would get at that moment and not a later name.
        heard.emplace_back(event->type(), face ? face->text(QAccessible::Name) : QString());
    });
    // Nothing is open yet, so this must leave no event; the single entry expected below has to
    // come from the second announcement.
    platform_->AnnounceThinking("not shown: nothing said");
    platform_->ShowThinkingWindow(std::nullopt, {});
    // Active and not merely exposed: without an active window there is no focus widget, and the
    // comparison below could pass with null on both sides.
    ASSERT_TRUE(QTest::qWaitForWindowActive(platform_->Thinking()));
    QWidget* focus = QApplication::focusWidget();
    platform_->AnnounceThinking("K10: Depth 11, eval 119");
    // Takes the watcher off before the list it captured by reference goes away, and before the
    // content change below.
    WatchAccessibleEvents({});
    // Stops the test here on an empty list, since the next lines read the first entry.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, QAccessible::NameChanged);
    EXPECT_EQ(heard[0].second, "K10: Depth 11, eval 119");
    EXPECT_EQ(QApplication::focusWidget(), focus);
    // The summary shown may follow every report; what a reader knows it by stays.
    ThinkingContent content;
    content.Current = "Depth 12";
    platform_->SetThinking(content);
    // The visible text is now "Depth 12", but the name changes only with an announcement, so
    // frequent reports do not make a reader speak each time.
    EXPECT_EQ(platform_->Thinking()->Summary()->accessibleName(), "K10: Depth 11, eval 119");
    EXPECT_TRUE(platform_->Thinking()->Summary()->isVisible());
}

TEST_F(Thinking, PlayerAtTheBoardHearsTheSummaryAsTheBoardsNews) {
    platform_->ShowThinkingWindow(std::nullopt, {});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(platform_->Thinking()));
    // The game's window takes the activation back, so the player is at the board while the
    // thinking window stays open beside it.
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
    platform_->RunGuarded([&] { platform_->AnnounceThinking("K10: Depth 11, eval 119"); });
    EXPECT_EQ(platform_->Thinking()->Summary()->accessibleName(), "K10: Depth 11, eval 119");
    // The cast is unchecked and relies on the platform's board being a BoardWidget.
    auto* board = static_cast<BoardWidget*>(platform_->Board());
    EXPECT_EQ(board->LastSaid(), "K10: Depth 11, eval 119");
}

TEST_F(Thinking, BoardPixelsStayAsTheyAreWithoutMarks) {
    QWidget* board = platform_->Board();
    ASSERT_NE(board, nullptr);
    // Taken before any mark is set, as the reference for all the comparisons below.
    const QImage before = board->grab().toImage();
    platform_->SetBoardMarks({});
    EXPECT_EQ(board->grab().toImage(), before);
    platform_->SetBoardMarks({{100, 120, 1}, {140, 120, 2}});
    const QImage marked = board->grab().toImage();
    EXPECT_NE(marked, before);
    // Only around the marks.
    EXPECT_EQ(marked.pixel(300, 300), before.pixel(300, 300));
    // Row 113 is 7 pixels above the first mark's centre at (100, 120), so the disc must reach at
    // least that far.
    EXPECT_NE(marked.pixel(100, 113), before.pixel(100, 113)) << "the disc's rim";
    platform_->SetBoardMarks({});
    // An empty list brings back the very same image, so no trace of the discs is left.
    EXPECT_EQ(board->grab().toImage(), before);
}

TEST_F(Thinking, CheckBoxTellsTheGameAndFollowsIt) {
    std::vector<bool> told;
    ThinkingWindowEvents events;
    events.ShowLine = [&](bool shown) { told.push_back(shown); };
    platform_->ShowThinkingWindow(std::nullopt, events);
    ThinkingWindow* window = platform_->Thinking();
    EXPECT_FALSE(window->ShowLineBox()->isChecked());
    window->ShowLineBox()->click();
    // The box starts clear, so one click ticks it and the handler hears true, once.
    EXPECT_EQ(told, std::vector<bool>{true});
    ThinkingContent content;
    content.ShowLine = false;
    // Clears the box from the game's side. If that called the handler too, the game would be told
    // of its own change and the count below would be 2.
    platform_->SetThinking(content);
    EXPECT_FALSE(window->ShowLineBox()->isChecked());
    EXPECT_EQ(told.size(), 1u) << "the game's own setting is not news to it";
}

TEST_F(Thinking, ClosingTakesTheMarksAway) {
    platform_->ShowThinkingWindow(std::nullopt, {});
    auto* board = static_cast<BoardWidget*>(platform_->Board());
    platform_->SetBoardMarks({{100, 120, 1}});
    EXPECT_EQ(board->Marks().size(), 1u);
    platform_->Thinking()->close();
    // The marks belong to the board in the other window, so closing this one has to reach across
    // and clear them there.
    EXPECT_TRUE(board->Marks().empty());
}

TEST_F(Thinking, EscapeClosesIt) {
    platform_->ShowThinkingWindow(std::nullopt, {});
    ThinkingWindow* window = platform_->Thinking();
    // Waits until the window is active, as it is when a player presses the key in it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(platform_->ThinkingWindowShown());
}

// One row of the decoding tests: the raw bytes a program printed and the UTF-8 expected from them.
struct Decoded {
    const char* Label;
    std::string Bytes;
    std::string Text;
};

// The rows fix the order of choice. Well-formed UTF-8 passes unchanged, and other bytes are read
// as GB18030 if they fit it. What fits neither keeps its good parts and gets U+FFFD, written EF BF
// BD, for the bad ones: three stray bytes give three of them, and a lead byte without its second
// gives one.
const Decoded DecodedLines[] = {
    {"Ascii", "MESSAGE depth 7", "MESSAGE depth 7"},
    {"Utf8", "MESSAGE \xE4\xBD\xA0\xE5\xA5\xBD depth", "MESSAGE \xE4\xBD\xA0\xE5\xA5\xBD depth"},
    // "你好" and "深度" as the Chinese code page writes them.
    {"Gb18030", "MESSAGE \xC4\xE3\xBA\xC3 \xC9\xEE\xB6\xC8 7",
     "MESSAGE \xE4\xBD\xA0\xE5\xA5\xBD \xE6\xB7\xB1\xE5\xBA\xA6 7"},
    {"Utf8WithAStrayByte", "MESSAGE \xE4\xBD\xA0\xE5\xA5\xBD \xFF",
     "MESSAGE \xE4\xBD\xA0\xE5\xA5\xBD \xEF\xBF\xBD"},
    {"Garbage", "\xFF\xFE\xFD", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"TruncatedDoubleByte", "depth \xC4", "depth \xEF\xBF\xBD"},
};

class ProgramTextReads : public testing::TestWithParam<Decoded> {};

TEST_P(ProgramTextReads, BytesBecomeTheirText) {
    const std::string text = DecodeProgramText(GetParam().Bytes);
    EXPECT_EQ(text, GetParam().Text);
    // Checked on the result, so a mistake in a row's expected text cannot let malformed UTF-8
    // through.
    EXPECT_TRUE(IsUtf8(text));
}

INSTANTIATE_TEST_SUITE_P(Lines, ProgramTextReads, testing::ValuesIn(DecodedLines),
                         [](const testing::TestParamInfo<Decoded>& info) {
                             // The label becomes part of the test's name, where GoogleTest takes
                             // only letters, digits and underscores, and each must be unique.
                             return std::string(info.param.Label);
                         });

TEST(ProgramText, EveryByteSequenceGivesUtf8) {
    // Every pair and a run of every byte: whatever comes out is well-formed.
    std::string all;
    // The counter is an int because a char could not reach 256 and the loop would never end.
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_TRUE(IsUtf8(DecodeProgramText(all)));
    // Steps of 3 and 5 keep this quick: 43 first bytes from 0x80 to 0xFE with 52 second bytes from
    // 0 to 255 make 2236 pairs.
    for (int a = 0x80; a < 256; a += 3)
        for (int b = 0; b < 256; b += 5) {
            // The braces make a string of these two bytes; parentheses would choose the
            // constructor that takes a count and a character.
            const std::string pair{static_cast<char>(a), static_cast<char>(b)};
            ASSERT_TRUE(IsUtf8(DecodeProgramText(pair))) << a << " " << b;
        }
}

}  // namespace
}  // namespace quintrix
