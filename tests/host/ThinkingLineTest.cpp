// Tests of the thinking reports' reader against the lines real programs print: each known form
// read into its summary, the forced results, the lines it must leave alone, and each program's
// way of naming points checked against the move the program then plays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/ThinkingLine.h"

namespace quintrix {

namespace {

struct RecordedReport {
    const char* Label;
    std::vector<std::string> Lines;
    int GridSize;
    const char* Summary;  // ThinkingSummaryText of what the lines told
};

const RecordedReport Reports[] = {
    {"SpeedDepthEvalThenBestline",
     {"MESSAGE Speed 1306K | Depth 21-39 | Eval 211 | Node 2574K | Time 1970ms",
      "MESSAGE Bestline I7 G9 J7 H8"},
     15,
     "Depth 21-39, eval 211, nodes 2574K, speed 1306K, time 1.97 s, line I9 G7 J9 H8"},
    {"DepthBestValTime",
     {"MESSAGE depth: 7-25 best:[0,14] val=-1 time:849ms"},
     15,
     "Depth 7-25, eval -1, time 849 ms, line A1"},
    {"DepthEvWinratePv",
     {"MESSAGE depth 1-24 ev 60.5 winrate 37.3 pv Xi10 Og7"},
     15,
     "Depth 1-24, eval 60.5, win rate 37.3%, line I10 G7"},
    {"EvalDepthNodesSpeed",
     {"MESSAGE eval 119, depth 11, nodes 2668870, speed 930"},
     20,
     "Depth 11, eval 119, nodes 2668K, speed 930"},
    {"EvalDepthNodesSpeedWithoutMessage",
     {"eval 119, depth 11, nodes 2668870, speed 930"},
     20,
     "Depth 11, eval 119, nodes 2668K, speed 930"},
    {"DebugWordAlike", {"DEBUG depth 9 eval -35"}, 15, "Depth 9, eval -35"},
    {"ForcedWinAsEval",
     {"MESSAGE Speed 1306K | Depth 21-39 | Eval +M5 | Node 2574K | Time 1970ms"},
     15,
     "Depth 21-39, wins in 5, nodes 2574K, speed 1306K, time 1.97 s"},
    {"ForcedLossAsEval", {"MESSAGE Depth 12 | Eval -M3"}, 15, "Depth 12, loses in 3"},
    {"ForcedWinInWords", {"MESSAGE depth 5 win in 7"}, 15, "Depth 5, wins in 7"},
    {"ForcedLossInWords", {"MESSAGE lose in 4"}, 15, "Loses in 4"},
    // A large score may be a program's way of saying a forced win, but nothing says how many
    // moves: it stays a score.
    {"LargeScoreStaysScore", {"MESSAGE Depth 9 | Eval 20000"}, 15, "Depth 9, eval 20000"},
    // Later lines of the same move replace what they name and keep the rest.
    {"LaterDepthReplacesEarlier",
     {"MESSAGE Speed 900K | Depth 10-20 | Eval 30 | Node 100K | Time 200ms",
      "MESSAGE Speed 1000K | Depth 11-22 | Eval 45 | Node 300K | Time 500ms"},
     15,
     "Depth 11-22, eval 45, nodes 300K, speed 1000K, time 500 ms"},
    {"ScoreAfterForcedClearsIt", {"MESSAGE Eval +M5", "MESSAGE Eval 12"}, 15, "Eval 12"},
};

class ThinkingLineReads : public testing::TestWithParam<RecordedReport> {};

TEST_P(ThinkingLineReads, RecordedLinesGiveTheirSummary) {
    const RecordedReport& report = GetParam();
    ThinkingSummary summary;
    for (const std::string& line : report.Lines)
        EXPECT_TRUE(ReadThinkingLine(line, report.GridSize, summary)) << line;
    EXPECT_EQ(ThinkingSummaryText(summary, report.GridSize), report.Summary);
}

INSTANTIATE_TEST_SUITE_P(Forms, ThinkingLineReads, testing::ValuesIn(Reports),
                         [](const testing::TestParamInfo<RecordedReport>& info) {
                             return std::string(info.param.Label);
                         });

TEST(ThinkingLine, CountsAndTimesKeepTheirUnits) {
    ThinkingSummary summary;
    ASSERT_TRUE(ReadThinkingLine(
        "MESSAGE Speed 1306K | Depth 21-39 | Eval 211 | Node 2574K | Time 1970ms", 15, summary));
    EXPECT_EQ(summary.Speed, 1306000u);
    EXPECT_EQ(summary.Nodes, 2574000u);
    EXPECT_EQ(summary.TimeMs, 1970u);
    EXPECT_EQ(summary.Score, 211.0);
    EXPECT_EQ(summary.Depth, "21-39");
    ThinkingSummary seconds;
    ASSERT_TRUE(ReadThinkingLine("MESSAGE time 2.5 s nodes 3M", 15, seconds));
    EXPECT_EQ(seconds.TimeMs, 2500u);
    EXPECT_EQ(seconds.Nodes, 3000000u);
}

struct UnreadLine {
    const char* Label;
    const char* Line;
};

const UnreadLine UnreadLines[] = {
    {"PlainChatter", "MESSAGE hello, I am thinking"},
    {"Empty", ""},
    {"MessageWordAlone", "MESSAGE"},
    {"BestlineWithoutPoints", "MESSAGE Bestline"},
    {"BestOffTheBoard", "MESSAGE best:[15,3]"},
    {"BestNotAPoint", "MESSAGE best: none"},
    {"DepthWithoutNumber", "MESSAGE depth ---"},
    {"TimeTooLong", "MESSAGE time 99999999999ms"},
    {"WinRateOverAHundred", "MESSAGE winrate 250"},
    {"NegativeCount", "MESSAGE nodes -5"},
    {"PointOffTheBoard", "MESSAGE pv Xz99"},
    {"NameGluedToDigits", "MESSAGE depth7 eval5"},
    {"BinaryBytes", "MESSAGE \xff\xfe\x01\x80 depth"},
};

class ThinkingLineLeaves : public testing::TestWithParam<UnreadLine> {};

TEST_P(ThinkingLineLeaves, LineThatNamesNothingLeavesTheSummary) {
    ThinkingSummary summary;
    summary.Depth = "3";
    EXPECT_FALSE(ReadThinkingLine(GetParam().Line, 15, summary));
    ThinkingSummary expected;
    expected.Depth = "3";
    EXPECT_EQ(summary, expected);
}

INSTANTIATE_TEST_SUITE_P(Lines, ThinkingLineLeaves, testing::ValuesIn(UnreadLines),
                         [](const testing::TestParamInfo<UnreadLine>& info) {
                             return std::string(info.param.Label);
                         });

// Each program's report, then the move it played (as the protocol gives it, from 0): the line
// it expected begins with that move.
struct ReportThenMove {
    const char* Label;
    const char* Line;
    int GridSize;
    int X;
    int Y;
};

const ReportThenMove ReportsThenMoves[] = {
    // Letters from the left and numbers from the top, from 1: I7 is 8,6.
    {"BestlineRowsFromTheTop", "MESSAGE Bestline I7 G9 J7", 15, 8, 6},
    {"BestlineOnTwenty", "MESSAGE Bestline T1 A20", 20, 19, 0},
    {"BestAsProtocolPoint", "MESSAGE depth: 7-25 best:[0,14] val=-1 time:849ms", 15, 0, 14},
    {"PvRowsFromTheBottom", "MESSAGE depth 1-24 ev 60.5 winrate 37.3 pv Xi10 Og7", 15, 8, 5},
    {"PvWithoutSide", "MESSAGE depth 3 pv a1 b2", 19, 0, 18},
};

class ThinkingLineNames : public testing::TestWithParam<ReportThenMove> {};

TEST_P(ThinkingLineNames, ExpectedLineBeginsWithTheMovePlayed) {
    const ReportThenMove& report = GetParam();
    ThinkingSummary summary;
    ASSERT_TRUE(ReadThinkingLine(report.Line, report.GridSize, summary));
    ASSERT_FALSE(summary.Line.empty());
    // The host hands the move on as a board point, from 1.
    EXPECT_EQ(summary.Line.front(), (BoardPoint{report.X + 1, report.Y + 1}));
}

INSTANTIATE_TEST_SUITE_P(Programs, ThinkingLineNames, testing::ValuesIn(ReportsThenMoves),
                         [](const testing::TestParamInfo<ReportThenMove>& info) {
                             return std::string(info.param.Label);
                         });

}  // namespace

}  // namespace quintrix
