// Tests of the bounded thinking log: its bounds under a program that never stops talking, the
// summary of each move, and the rows of a program that names them the other way round.
#include <gtest/gtest.h>

#include <string>

#include "host/ThinkingLog.h"

namespace quintrix {

namespace {

TEST(ThinkingLog, KeepsOnlyTheLastLines) {
    ThinkingLog log;
    const std::size_t total = ThinkingLog::MaxLines + 500;
    for (std::size_t i = 0; i < total; ++i)
        log.Add("MESSAGE line " + std::to_string(i));
    EXPECT_EQ(log.Lines().size(), ThinkingLog::MaxLines);
    EXPECT_EQ(log.FirstIndex(), 500u);
    EXPECT_EQ(log.NextIndex(), total);
    EXPECT_EQ(log.Lines().front(), "MESSAGE line 500");
    EXPECT_EQ(log.Lines().back(), "MESSAGE line " + std::to_string(total - 1));
}

TEST(ThinkingLog, LongLinesKeepTheTextWithinItsBytes) {
    ThinkingLog log;
    for (int i = 0; i < 2000; ++i)
        log.Add(std::string(ThinkingLog::MaxLineLength, 'x'));
    const std::string text = log.Text();
    EXPECT_LE(text.size(), ThinkingLog::MaxBytes + log.Lines().size());
    EXPECT_LT(log.Lines().size(), 2000u);
    EXPECT_GT(log.Lines().size(), 100u);
}

TEST(ThinkingLog, OverlongLineIsCutAtACharacter) {
    ThinkingLog log;
    // Two-byte characters from an odd start: a cut at MaxLineLength would split one.
    log.Add("a" + std::string(ThinkingLog::MaxLineLength, '\xC3'));
    std::string line = "a";
    for (std::size_t i = 0; i < ThinkingLog::MaxLineLength; ++i)
        line += (i % 2 == 0) ? '\xC3' : '\xA9';
    log.Add(line);
    const std::string& kept = log.Lines().back();
    ASSERT_GT(kept.size(), 6u);
    EXPECT_EQ(kept.substr(kept.size() - 6), " (cut)");
    const std::string body = kept.substr(0, kept.size() - 6);
    EXPECT_LE(body.size(), ThinkingLog::MaxLineLength);
    // Whole characters only: "a" and then pairs.
    EXPECT_EQ(body.size() % 2, 1u);
    EXPECT_EQ(static_cast<unsigned char>(body.back()), 0xA9);
}

TEST(ThinkingLog, MoveCompletesItsSummary) {
    ThinkingLog log;
    log.NewGame(15);
    log.Add("MESSAGE Speed 1306K | Depth 21-39 | Eval 211 | Node 2574K | Time 1970ms");
    log.Add("MESSAGE Bestline I7 G9 J7");
    EXPECT_EQ(log.CurrentSummary(),
              "Depth 21-39, eval 211, nodes 2574K, speed 1306K, time 1.97 s, line I9 G7 J9");
    log.Moved(9, 7);
    ASSERT_EQ(log.Moves().size(), 1u);
    EXPECT_EQ(log.Moves().front(),
              "I9: Depth 21-39, eval 211, nodes 2574K, speed 1306K, time 1.97 s, line I9 G7 J9");
    EXPECT_EQ(log.Lines().back(), "== " + log.Moves().front());
    EXPECT_EQ(log.CurrentSummary(), "");
    // A move the program said nothing of has its point alone.
    log.Moved(1, 1);
    EXPECT_EQ(log.Moves().front(), "A15");
}

TEST(ThinkingLog, ExpectedLineIsWhatRemainsAfterTheMove) {
    ThinkingLog log;
    log.NewGame(15);
    log.Add("MESSAGE depth 5 pv c3 d4 e5");
    EXPECT_EQ(log.ExpectedLine(), (std::vector<BoardPoint>{{3, 13}, {4, 12}, {5, 11}}));
    log.Moved(3, 13);
    EXPECT_EQ(log.ExpectedLine(), (std::vector<BoardPoint>{{4, 12}, {5, 11}}));
    // A move off the line leaves nothing of it to expect.
    log.Add("MESSAGE depth 5 pv a1 b2");
    log.Moved(8, 8);
    EXPECT_TRUE(log.ExpectedLine().empty());
    log.Add("MESSAGE depth 5 pv a1 b2");
    log.NewGame(15);
    EXPECT_TRUE(log.ExpectedLine().empty());
}

TEST(ThinkingLog, NewGameForgetsTheMovesAndKeepsTheLines) {
    ThinkingLog log;
    log.NewGame(15);
    log.Add("MESSAGE depth 4");
    log.Moved(8, 8);
    const std::size_t lines = log.Lines().size();
    log.NewGame(19);
    EXPECT_TRUE(log.Moves().empty());
    EXPECT_EQ(log.CurrentSummary(), "");
    EXPECT_EQ(log.Lines().size(), lines);
}

TEST(ThinkingLog, KeepsOnlyTheLastMovesSummaries) {
    ThinkingLog log;
    log.NewGame(20);
    for (std::size_t i = 0; i < ThinkingLog::MaxMoves + 10; ++i)
        log.Moved(1 + static_cast<int>(i % 20), 1 + static_cast<int>(i / 20));
    EXPECT_EQ(log.Moves().size(), ThinkingLog::MaxMoves);
}

TEST(ThinkingLog, RevisionGrowsWithEveryChange) {
    ThinkingLog log;
    const auto before = log.Revision();
    log.Add("MESSAGE hello");
    const auto added = log.Revision();
    EXPECT_GT(added, before);
    log.Moved(1, 1);
    EXPECT_GT(log.Revision(), added);
}

// A program that writes pv points with rows counted from the top (the reading for pv counts
// them from the bottom): its moves show it, and its lines are turned from then on.
TEST(ThinkingLog, RowsTurnAfterTwoMovesShowThem) {
    ThinkingLog log;
    log.NewGame(15);
    // i10 read from the bottom is I10 (9, 6); the program meant line 10 from the top: (9, 10).
    log.Add("MESSAGE depth 3 pv i10 g7");
    log.Moved(9, 10);
    log.Add("MESSAGE depth 3 pv c3");
    EXPECT_EQ(log.CurrentSummary(), "Depth 3, line C3");  // once is not enough
    log.Moved(3, 3);
    // From the top: d2 is (4, 2), which is D14 in the game's names.
    log.Add("MESSAGE depth 4 pv d2");
    EXPECT_EQ(log.CurrentSummary(), "Depth 4, line D14");
    log.Moved(4, 2);
    EXPECT_EQ(log.Moves().front(), "D14: Depth 4, line D14");
}

TEST(ThinkingLog, OneChangeOfMindTurnsNothing) {
    ThinkingLog log;
    log.NewGame(15);
    log.Add("MESSAGE depth 3 pv i10");  // (9, 6)
    log.Moved(9, 10);                   // its mirror: the program chose otherwise
    log.Add("MESSAGE depth 3 pv c3");   // (3, 13)
    log.Moved(3, 13);                   // as read
    log.Add("MESSAGE depth 3 pv e5");   // (5, 11)
    log.Moved(5, 5);                    // its mirror again, but not twice running
    log.Add("MESSAGE depth 3 pv a1");
    EXPECT_EQ(log.CurrentSummary(), "Depth 3, line A1");
}

}  // namespace

}  // namespace quintrix
