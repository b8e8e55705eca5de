// Tests of the board's news on its own: what a screen reader is given and when, with the clock
// and the hold's time limit scripted.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/board/BoardNews.h"

namespace quintrix {

namespace {

// A board that writes down what it is told, in order: "said: ..." and "focus".
class BoardNewsTest : public testing::Test {
protected:
    // The clock and the reader's presence are read through these lambdas at the moment they are
    // called, so a test moves time or silences the reader by assigning Now or Listening. The board
    // is not attached here, which lets a test announce news before there is a board.
    BoardNewsTest() : News([this] { return Now; }, [this] { return Listening; }) {}

    void Attach() {
        News.Attach(
            {.Say = [this](const QString& news) { Told.push_back("said: " + news.toStdString()); },
             .Focus = [this] { Told.push_back("focus"); },
             .After =
                 [this](int ms, std::function<void()> then) {
                     // Only stores the callback, so no time limit runs out until a test calls the
                     // stored function itself.
                     Timers.push_back({ms, std::move(then)});
                 },
             .Released =
                 [this] {
                     // A hold that ends by its time limit does so outside any window handler, so
                     // this callback says the news and tells the focus itself, in the same order
                     // as AfterHandler.
                     ++Releases;
                     News.SayAnnounced();
                     News.TellFocus();
                 }});
    }
    // What the window does after every handler.
    void AfterHandler() {
        // News goes before focus: the tests compare Told line by line and expect "focus" after
        // "said: ...".
        News.SayAnnounced();
        News.TellFocus();
    }

    std::uint32_t Now = 1000;
    bool Listening = true;
    BoardNews News;
    std::vector<std::string> Told;
    // Delay in ms and callback, in the order asked for. Entries stay after their hold is let go,
    // so index 0 is still the first hold's limit.
    std::vector<std::pair<int, std::function<void()>>> Timers;
    int Releases = 0;
};

using Lines = std::vector<std::string>;

TEST_F(BoardNewsTest, AMoveAndItsReplyAreSaidTogetherThenTheFocusFollows) {
    Attach();
    // Joining adds a full stop only where one is missing: "Black plays K10" gets one, "White plays
    // L11." keeps its own, and the last piece is left as it is.
    News.Announce("Black plays K10");
    News.Announce("White plays L11.");
    News.Announce("Your move");
    AfterHandler();
    EXPECT_EQ(Told, (Lines{"said: Black plays K10. White plays L11. Your move", "focus"}));
    AfterHandler();
    EXPECT_EQ(Told.size(), 2u) << "nothing new, so nothing is told again";
}

TEST_F(BoardNewsTest, HeldNewsWaitsAndIsSaidInOrderWhenLetGo) {
    Attach();
    News.Hold(true);
    News.Announce("First");
    AfterHandler();
    News.Announce("Second");
    AfterHandler();
    EXPECT_TRUE(Told.empty()) << "neither news nor focus while held";
    News.Hold(false);
    AfterHandler();
    EXPECT_EQ(Told, (Lines{"said: First. Second", "focus"}));
}

TEST_F(BoardNewsTest, APointerMoveEndsTheHold) {
    Attach();
    News.Hold(true);
    News.Announce("Black wins");
    AfterHandler();
    EXPECT_TRUE(Told.empty());
    News.PointerMoved();
    AfterHandler();
    EXPECT_EQ(Told, (Lines{"said: Black wins", "focus"}));
}

TEST_F(BoardNewsTest, AHoldNotLetGoEndsByItselfAfterItsLimit) {
    Attach();
    News.Hold(true);
    News.Announce("Thinking");
    ASSERT_EQ(Timers.size(), 1u);
    EXPECT_EQ(Timers[0].first, BoardNews::HoldLimitMs);
    Timers[0].second();
    EXPECT_EQ(Releases, 1);
    EXPECT_EQ(Told, (Lines{"said: Thinking", "focus"}));
}

TEST_F(BoardNewsTest, TheLimitOfAnEarlierHoldDoesNotEndALaterOne) {
    Attach();
    News.Hold(true);
    News.Hold(false);
    News.Hold(true);
    News.Announce("Later");
    ASSERT_EQ(Timers.size(), 2u);
    // The first hold's limit runs out while the second hold is on. It must see that its own hold
    // is over and release nothing; otherwise "Later" would be said too early.
    Timers[0].second();
    EXPECT_EQ(Releases, 0);
    EXPECT_TRUE(News.Saying()) << "still held";
    AfterHandler();
    EXPECT_TRUE(Told.empty());
    Timers[1].second();
    EXPECT_EQ(Releases, 1);
    EXPECT_EQ(Told, (Lines{"said: Later", "focus"}));
}

TEST_F(BoardNewsTest, ALetGoHoldsLimitReleasesNothing) {
    Attach();
    News.Hold(true);
    News.Hold(false);
    ASSERT_EQ(Timers.size(), 1u);
    Timers[0].second();
    EXPECT_EQ(Releases, 0);
}

TEST_F(BoardNewsTest, SayingLastsAsLongAsAReaderTakesToSayTheNewsWithTheCell) {
    Attach();
    News.Announce("0123456789");  // with the cell's 12 characters, 22 x 90 ms
    AfterHandler();
    // 22 x 90 = 1980 ms, so at 1979 the reader still counts as speaking and one millisecond later
    // it does not.
    Now += 1979;
    EXPECT_TRUE(News.Saying());
    Now += 1;
    EXPECT_FALSE(News.Saying());
}

TEST_F(BoardNewsTest, NobodyListeningIsNeverSayingButAHoldStillCounts) {
    Attach();
    Listening = false;
    News.Announce("Black wins");
    AfterHandler();
    // The news was handed over, but with no reader its length counts for nothing. The hold below
    // makes Saying true whoever listens.
    EXPECT_FALSE(News.Saying());
    News.Hold(true);
    EXPECT_TRUE(News.Saying());
}

TEST_F(BoardNewsTest, NewsBeforeTheBoardExistsWaitsForIt) {
    News.Announce("Welcome");
    // Holding and letting go before Attach asks for no timer and must not lose the announced text.
    News.Hold(true);
    News.Hold(false);
    AfterHandler();
    EXPECT_TRUE(Timers.empty()) << "no time limit without a board";
    Attach();
    AfterHandler();
    EXPECT_EQ(Told, (Lines{"said: Welcome", "focus"}));
}

TEST_F(BoardNewsTest, TheCellWaitsWhileTheBoardsOwnFocusArrives) {
    Attach();
    EXPECT_TRUE(News.FocusArrived());
    EXPECT_FALSE(News.FocusArrived()) << "one settling for a burst of focus events";
    AfterHandler();
    EXPECT_TRUE(Told.empty());
    // Settling tells the waiting focus by itself; no AfterHandler follows here.
    News.FocusSettled();
    EXPECT_EQ(Told, (Lines{"focus"}));
}

TEST_F(BoardNewsTest, AModalBoxEndsTheHoldAndSaysTheNewsAtOnce) {
    Attach();
    News.Hold(true);
    News.Announce("Black wins");
    // Returns the text it said, so a second call with nothing waiting returns an empty string.
    EXPECT_EQ(News.SayBeforeModal(), "Black wins");
    EXPECT_EQ(Told, (Lines{"said: Black wins"})) << "the box takes the focus itself";
    EXPECT_EQ(News.SayBeforeModal(), "");
}

TEST_F(BoardNewsTest, TheWindowGoingWaitsForTheNewsWhenAReaderListens) {
    Attach();
    News.Hold(true);
    News.Announce("Bye");  // 3 + 12 characters
    // The result is the time in ms to wait before the window goes. The news is said although the
    // hold was never let go.
    EXPECT_EQ(News.SayBeforeWindowGoes(true), 15 * BoardNews::SpeechMsPerCharacter);
    EXPECT_EQ(Told, (Lines{"said: Bye", "focus"}));
}

TEST_F(BoardNewsTest, TheWindowGoingWithoutAReaderDropsTheNews) {
    Attach();
    News.Announce("Bye");
    // Without a reader there is no wait, and the text is discarded rather than kept, so the later
    // call with true also returns 0.
    EXPECT_EQ(News.SayBeforeWindowGoes(false), 0);
    AfterHandler();
    EXPECT_TRUE(Told.empty()) << "the dropped news is not said later";
    EXPECT_EQ(News.SayBeforeWindowGoes(true), 0) << "nothing to wait for";
}

}  // namespace

}  // namespace quintrix
