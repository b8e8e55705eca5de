// Tests of the protocol brain: a scripted session, the positions it builds for the engine,
// and every kind of bad input, each of which must leave no trace in the position.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "game/WinRule.h"
#include "pbrain/Brain.h"

namespace quintrix {

namespace {

// Drives the brain in memory, line by line, through Session, which passes each line to HandleLine
// and remembers the last move answered. Tests then compare the replies with patterns and the
// resulting position with one worked out by hand or rebuilt from the move list. Bad input is
// judged by a twin: two sessions with this same seed get the same lines except the bad ones, and
// must go on answering alike. That comparison needs every session to start its generator from the
// same seed.
constexpr std::uint64_t Seed = 20240611;
// Checks the shape of a point alone, not that it lies on the board or is free; ExpectConsistent
// covers that for the position.
const char* const Move = R"(\d{1,2},\d{1,2})";
// Replies are matched whole, so an error needs some text after the word.
const char* const Error = "ERROR .+";
const char* const NoReply = "";

// One brain with its own seeded generator, so two sessions given the same lines answer alike.
// "{move}" in a line stands for the brain's last move.
struct Session {
    // Members are initialised in the order they are declared, so the generator has to stand before
    // the brain that is built from it.
    ClockSeededRandom Random{Seed};
    Brain Engine{Random};
    // Stays as it is through replies such as OK, so after a takeback it still names the stone that
    // was taken back.
    std::string LastMove;

    std::vector<std::string> Send(std::string line) {
        if (const auto at = line.find("{move}"); at != std::string::npos) {
            // The 6 is the length of "{move}". One placeholder in a line is filled in, the first.
            line.replace(at, 6, LastMove);
        }
        auto replies = Engine.HandleLine(line);
        for (const std::string& reply : replies) {
            // The whole reply has to be a point, so an error text that mentions one does not
            // replace the last move.
            if (std::regex_match(reply, std::regex(Move))) LastMove = reply;
        }
        return replies;
    }
    std::vector<std::string> SendAll(const std::vector<std::string>& lines) {
        std::vector<std::string> replies;
        for (const std::string& line : lines) {
            // Going through Send lets a later line of the list use "{move}" for a move answered
            // earlier in the same list.
            for (std::string& reply : Send(line))
                replies.push_back(std::move(reply));
        }
        return replies;
    }
    // The one reply to `line`, or "" when it answers nothing.
    std::string Reply(const std::string& line) {
        const auto replies = Send(line);
        // This check does not stop the test: with several replies the first is still returned and
        // the failure is recorded.
        EXPECT_LE(replies.size(), 1u) << line;
        return replies.empty() ? "" : replies.front();
    }
};

// The protocol point (x, y) of a board point.
std::string Point(MoveCode code) {
    // Board points count from 1 and protocol points from 0, so code 101, the point (1, 1), becomes
    // "0,0".
    return std::to_string(MoveX(code) - 1) + "," + std::to_string(MoveY(code) - 1);
}

// The position is what the engine relies on: moves 1..MoveNumber-1 on distinct points of the
// board, each cell holding the code of its move's parity, every other cell empty.
void ExpectConsistent(const BrainPosition& p) {
    // The grid is rebuilt from the move list alone, so the two records of the position are checked
    // against each other.
    CellGrid expected;
    // MoveNumber is the number of the move to come: 3 means that moves 1 and 2 are on the board.
    for (int k = 1; k < p.MoveNumber; ++k) {
        const MoveCode code = p.MoveList[k];
        ASSERT_GE(MoveX(code), 1);
        ASSERT_LE(MoveX(code), p.GridSize);
        ASSERT_GE(MoveY(code), 1);
        ASSERT_LE(MoveY(code), p.GridSize);
        // Without this check a second stone on a point would overwrite the first and could go
        // unseen in the final comparison.
        ASSERT_EQ(expected.at(MoveX(code), MoveY(code)), EmptyCell) << "point played twice";
        expected.at(MoveX(code), MoveY(code)) = CellOfMove(k);
    }
    // Comparing whole grids also catches a stone that is in the cells but missing from the move
    // list.
    EXPECT_EQ(p.BoardCells, expected);
}

// Everything but the size keeps its default value, so equality with this position also shows that
// nothing is left of who opened.
BrainPosition EmptyBoard(int gridSize) {
    BrainPosition position;
    position.GridSize = gridSize;
    return position;
}

// BOARD lines for a 5 x 5 picture drawn row by row from y = 0: 'b' the brain's stone,
// 'o' the opponent's, '.' empty.
std::vector<std::string> BoardLines(const std::vector<std::string>& rows) {
    std::vector<std::string> lines{"BOARD"};
    for (std::size_t y = 0; y < rows.size(); ++y) {
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            if (rows[y][x] == '.') continue;
            // The third field is seen from the brain: 1 for its own stone, 2 for the opponent's.
            // Stones come out row by row, not in playing order, so the brain has to put them into
            // alternating order itself.
            lines.push_back(std::to_string(x) + "," + std::to_string(y) + "," +
                            (rows[y][x] == 'b' ? "1" : "2"));
        }
    }
    lines.push_back("DONE");
    return lines;
}

// 23 stones on 5 x 5 with no five and no line that can still become one; (3,4) and (4,4)
// are free. The brain has 11 stones to the opponent's 12, so it is to move.
std::vector<std::string> DeadRows() {
    // On 5 x 5 a five needs a whole row, column or long diagonal, and each of these already holds
    // both letters. The diagonal from (0,0), for example, starts with 'o' and then 'b'.
    return {"oobbo", "bboob", "oobbo", "bboob", "oob.."};
}

// Stones of 9 x 9 where the opponent has an open four on y = 0 (x = 1..4) and the brain three
// scattered stones: whichever end the brain blocks, the other still completes five.
const std::vector<std::string> OpenFourLines = {"BOARD", "1,0,2", "0,8,1", "2,0,2", "3,8,1",
                                                "3,0,2", "6,8,1", "4,0,2", "DONE"};

TEST(Brain, ScriptedSessionAnswersEachCommand) {
    struct Step {
        std::string Input;
        const char* Expected;
    };
    // The steps share one session, so their order matters. Taking back the reply and then 0,0
    // leaves the brain's opening stone, after which TURN 14,14 is legal again. BEGIN after RESTART
    // needs the size to be kept, and the empty BOARD block on 7 x 7 makes the brain open at its
    // centre, 3,3.
    const std::vector<Step> steps = {
        {"ABOUT",
         R"(name="Quintrix", version="\d+\.\d+\.\d+", author="The Quintrix authors", country="[^"]+")"},
        {"INFO timeout_turn 5000", NoReply},
        {"INFO no_such_key 1", NoReply},
        {"START 15", "OK"},
        {"BEGIN", Move},
        {"TURN 0,0", Move},
        {"TAKEBACK {move}", "OK"},
        {"TAKEBACK 0,0", "OK"},
        {"TURN 14,14", Move},
        {"", NoReply},
        {"  turn   0 , 14 \r", Move},
        {"RESTART", "OK"},
        {"Begin", Move},
        {"RECTSTART 7,7", "OK"},
        {"BOARD", NoReply},
        {"DONE", "3,3"},
        {"UNKNOWN", "UNKNOWN .+"},
        {"END", NoReply},
    };
    Session s;
    for (const Step& step : steps) {
        const std::string reply = s.Reply(step.Input);
        EXPECT_TRUE(std::regex_match(reply, std::regex(step.Expected)))
            << step.Input << " answered " << reply;
        // Checked after each step, so also between BOARD and DONE, when the position must still be
        // whole.
        ExpectConsistent(s.Engine.Position());
    }
    EXPECT_TRUE(s.Engine.Ended());
}

TEST(Brain, OpeningMoveIsTheEnginesCentre) {
    // An even board has no single middle point; the expected one is (size - 1) / 2 rounded down,
    // so 10 gives 4. The member Move holds an exact point here and hides the pattern of the same
    // name.
    const struct {
        const char* Start;
        const char* Move;
    } cases[] = {{"START 5", "2,2"}, {"START 7", "3,3"}, {"START 9", "4,4"}, {"START 10", "4,4"}};
    for (const auto& c : cases) {
        Session s;
        ASSERT_EQ(s.Reply(c.Start), "OK");
        EXPECT_EQ(s.Reply("BEGIN"), c.Move) << c.Start;
        EXPECT_EQ(s.Engine.Position().BoardCells.at(MoveX(s.Engine.Position().MoveList[1]),
                                                    MoveY(s.Engine.Position().MoveList[1])),
                  FirstMoverCell);
    }
}

TEST(Brain, TurnGivesTheOpponentTheFirstMoversCode) {
    Session s;
    s.Reply("START 9");
    const std::string reply = s.Reply("TURN 2,3");
    const BrainPosition& p = s.Engine.Position();
    // Two stones are down, the opponent's and the reply, so the next move is number 3.
    EXPECT_EQ(p.MoveNumber, 3);
    // The protocol point 2,3 is (3, 4) on the board, counted from 1.
    EXPECT_EQ(p.MoveList[1], MakeMoveCode(3, 4));
    EXPECT_EQ(p.BoardCells.at(3, 4), FirstMoverCell);
    EXPECT_EQ(Point(p.MoveList[2]), reply);
    EXPECT_EQ(p.BoardCells.at(MoveX(p.MoveList[2]), MoveY(p.MoveList[2])), SecondMoverCell);
    EXPECT_EQ(p.BrainCell, SecondMoverCell);
    ExpectConsistent(p);
}

TEST(Brain, BoardInAnyOrderIsReplayedAlternately) {
    // All the brain's stones first: the counts say the brain opened, so its stones become the
    // odd moves, each side's in the order given.
    Session s;
    s.Reply("START 9");
    const std::vector<std::string> lines = {"BOARD", "0,0,1", "1,0,1", "2,0,1", "3,0,1",
                                            "0,5,2", "8,8,2", "4,8,2", "7,2,2", "DONE"};
    const auto replies = s.SendAll(lines);
    ASSERT_EQ(replies.size(), 1u);
    // Four stones each make it the brain's turn, and its row x = 0..3 on y = 0 touches the edge,
    // so 4,0 is the one point that completes it.
    EXPECT_EQ(replies[0], "4,0") << "the brain completes its own five";
    const BrainPosition& p = s.Engine.Position();
    // A code is 100 * x + y with both counted from 1: 0,5 becomes 106 and 8,8 becomes 909. The
    // brain's and the opponent's stones alternate, and the last entry, 501, is the reply 4,0.
    const std::vector<MoveCode> order = {101, 106, 201, 909, 301, 509, 401, 803, 501};
    ASSERT_EQ(p.MoveNumber, 10);
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(p.MoveList[k], order[k - 1]) << "move " << k;
    EXPECT_EQ(p.BrainCell, FirstMoverCell);
    ExpectConsistent(p);
}

TEST(Brain, BoardWhereTheOpponentOpenedBlocksItsFour) {
    Session s;
    s.Reply("START 9");
    // The opponent has four stones to the brain's three, so it must have opened. Its four on x = 2
    // from y = 2 to 5 has both ends free, so either block will do. The lower-case commands must
    // work as well.
    const auto replies =
        s.SendAll({"board", "8,0,1", "2,2,2", "0,8,1", "2,3,2", "8,8,1", "2,4,2", "2,5,2", "done"});
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_TRUE(replies[0] == "2,1" || replies[0] == "2,6") << replies[0];
    EXPECT_EQ(s.Engine.Position().BrainCell, SecondMoverCell);
    ExpectConsistent(s.Engine.Position());
}

TEST(Brain, EmptyBoardMakesTheBrainOpen) {
    Session s;
    s.Reply("START 5");
    // This first makes the brain the second mover, so the empty block has to replace both the old
    // stones and the old sides.
    s.Reply("TURN 0,0");
    EXPECT_EQ(s.SendAll({"BOARD", "DONE"}), std::vector<std::string>{"2,2"});
    EXPECT_EQ(s.Engine.Position().MoveNumber, 2);
    EXPECT_EQ(s.Engine.Position().BrainCell, FirstMoverCell);
}

TEST(Brain, PositionWhereNoFiveIsPossibleStillGetsAMove) {
    Session s;
    s.Reply("START 5");
    const auto replies = s.SendAll(BoardLines(DeadRows()));
    ASSERT_EQ(replies.size(), 1u);
    // Twenty-three stones leave these two points, and the brain must take one although neither
    // side can win any more.
    EXPECT_TRUE(replies[0] == "3,4" || replies[0] == "4,4") << replies[0];
    ExpectConsistent(s.Engine.Position());
}

TEST(Brain, TakebackOfTheFirstStoneForgetsWhoOpened) {
    Session s;
    s.Reply("START 9");
    const std::string move = s.Reply("BEGIN");
    EXPECT_EQ(s.Reply("TAKEBACK " + move), "OK");
    // BEGIN had made the brain the first mover; with its only stone gone, that must be forgotten
    // too, or the TURN below could not make the opponent the opener.
    EXPECT_EQ(s.Engine.Position(), EmptyBoard(9));
    EXPECT_TRUE(std::regex_match(s.Reply("TURN 0,0"), std::regex(Move)));
    EXPECT_EQ(s.Engine.Position().BrainCell, SecondMoverCell);
}

TEST(Brain, OverlongLineIsReadWithBoundedMemory) {
    std::istringstream in(std::string(1'000'000, 'x') + "\nTURN 1,2\r\nEND");
    std::string line;
    ASSERT_TRUE(ReadProtocolLine(in, line));
    // One character more than the limit is kept, enough to show that the line was too long. The
    // rest of it is dropped up to the line end, so the next read starts cleanly at TURN.
    EXPECT_EQ(line.size(), MaxLineLength + 1);
    ASSERT_TRUE(ReadProtocolLine(in, line));
    EXPECT_EQ(line, "TURN 1,2");
    ASSERT_TRUE(ReadProtocolLine(in, line));
    // The last line counts even without a line end; only the read after it reports the end of
    // input.
    EXPECT_EQ(line, "END");
    EXPECT_FALSE(ReadProtocolLine(in, line));
}

TEST(Brain, LineOfExactlyTheLimitIsAccepted) {
    Session s;
    s.Reply("START 9");
    std::string line = "TURN 1,1";
    // Trailing spaces bring a valid command to exactly the limit, the longest line that may pass.
    line.resize(MaxLineLength, ' ');
    EXPECT_TRUE(std::regex_match(s.Reply(line), std::regex(Move)));
    // The carriage return is not part of the line and must not push it over the limit.
    std::istringstream in(line + "\r\n");
    std::string read;
    ASSERT_TRUE(ReadProtocolLine(in, read));
    EXPECT_EQ(read, line);
}

// Sends `bad` to one session and not to a twin with the same seed: the bad lines must answer
// exactly one line matching `expected`, leave the position as it was, and the `followUp`
// lines must then be answered alike by both sessions, as if the bad lines never came.
void ExpectNoTrace(const std::vector<std::string>& setup, const std::vector<std::string>& bad,
                   const char* expected, const std::vector<std::string>& followUp) {
    Session tried;
    Session twin;
    // Equal replies to the setup show that both sessions start level before one of them gets the
    // bad lines.
    EXPECT_EQ(tried.SendAll(setup), twin.SendAll(setup));
    // A copy, to compare with after the brain has dealt with the bad lines.
    const BrainPosition before = tried.Engine.Position();

    const auto replies = tried.SendAll(bad);
    // A whole BOARD block also gets a single answer, however many lines it has. Stopping here
    // keeps the next check from reading a reply that is not there.
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_TRUE(std::regex_match(replies[0], std::regex(expected))) << replies[0];
    EXPECT_EQ(tried.Engine.Position(), before);
    EXPECT_FALSE(tried.Engine.Ended());

    // Each session fills "{move}" with its own last move. A random number drawn while handling the
    // bad lines could show here as a different reply, though the position looked untouched.
    const auto triedReplies = tried.SendAll(followUp);
    EXPECT_EQ(triedReplies, twin.SendAll(followUp));
    EXPECT_EQ(tried.Engine.Position(), twin.Engine.Position());
    // Without this, both sessions could refuse the follow-up with the same error and still count
    // as equal.
    for (const std::string& reply : triedReplies)
        EXPECT_NE(reply.substr(0, 5), "ERROR");
}

// Setup leads to the position, Bad holds the lines that together earn one reply, Expected is the
// pattern for that reply, and FollowUp must be valid in the position that Setup left. Name becomes
// part of the test's name, so it has to be unique and made of letters and digits.
struct BadInput {
    const char* Name;
    std::vector<std::string> Setup;
    std::vector<std::string> Bad;
    const char* Expected;
    std::vector<std::string> FollowUp;
};

// GoogleTest finds this by the argument's type and prints the case's name in a failure instead of
// the bytes of the struct.
void PrintTo(const BadInput& c, std::ostream* os) {
    *os << c.Name;
}

class BrainBadInput : public testing::TestWithParam<BadInput> {};

TEST_P(BrainBadInput, AnswersOneErrorAndLeavesNoTrace) {
    const BadInput& c = GetParam();
    ExpectNoTrace(c.Setup, c.Bad, c.Expected, c.FollowUp);
}

// Leaves two stones, the opponent's at 2,2 and the brain's reply, with the opponent to move.
const std::vector<std::string> Started = {"START 9", "TURN 2,2"};
// Takes back the brain's reply and has it answer the same position again, which shows both the
// position and the state of the random generator.
const std::vector<std::string> GoOn = {"TAKEBACK {move}", "BOARD", "2,2,2", "DONE"};
// Serves as a setup, with the brain's stone at 4,4, and as the follow-up where no game had been
// started.
const std::vector<std::string> FirstGame = {"START 9", "BEGIN"};

std::vector<std::string> FiveStands() {
    // The brain completes its five at (4,8); nothing may be asked for after that.
    return {"START 9", "BOARD", "0,8,1", "0,0,2", "1,8,1", "1,0,2",
            "2,8,1",   "2,0,2", "3,8,1", "3,0,2", "8,4,2", "DONE"};
}

std::string Long(std::string start) {
    // The padding is blank, so the command would be valid but for its length, one character over
    // the limit.
    start.resize(MaxLineLength + 1, ' ');
    return start;
}

std::vector<std::string> FullBoardLines() {
    std::vector<std::string> rows = DeadRows();
    // Filling the last two points gives the brain 12 stones and the opponent 13, which are allowed
    // counts, and makes no five. The full board is then the one reason to refuse it.
    rows[4] = "oobbo";
    return BoardLines(rows);
}

// The BOARD rows are built so that one rule is broken at a time. BoardWithFive has five opponent
// stones to four, allowed counts, so the five alone is wrong. BadLineInsideBoard has one valid
// stone for each side around the garbage. BoardOneOwnStoneMore would leave the opponent to move,
// so the brain could not answer it. In CommandInsideBoard the TURN is taken as a bad stone line,
// and the error waits for no second command: the block gives one reply in all.
INSTANTIATE_TEST_SUITE_P(
    Brain, BrainBadInput,
    testing::Values(
        BadInput{"BeginBeforeStart", {}, {"BEGIN"}, Error, {"START 9", "BEGIN"}},
        BadInput{"TurnBeforeStart", {}, {"TURN 1,1"}, Error, {"START 9", "TURN 1,1"}},
        BadInput{"TakebackBeforeStart", {}, {"TAKEBACK 1,1"}, Error, {"START 9"}},
        BadInput{"RestartBeforeStart", {}, {"RESTART"}, Error, {"START 9", "BEGIN"}},
        BadInput{"BoardBeforeStart", {}, {"BOARD", "1,1,2", "DONE"}, Error, FirstGame},
        BadInput{"StartTooSmall", Started, {"START 4"}, Error, GoOn},
        BadInput{"StartTooLarge", Started, {"START 22"}, Error, GoOn},
        BadInput{"StartNotANumber", Started, {"START abc"}, Error, GoOn},
        BadInput{"StartWithoutSize", Started, {"START"}, Error, GoOn},
        BadInput{"StartNegative", Started, {"START -9"}, Error, GoOn},
        BadInput{"StartHugeNumber", Started, {"START 99999999999999999999"}, Error, GoOn},
        BadInput{"RectStartNotSquare", Started, {"RECTSTART 19,15"}, Error, GoOn},
        BadInput{"RectStartTooSmall", Started, {"RECTSTART 4,4"}, Error, GoOn},
        BadInput{"RectStartOneNumber", Started, {"RECTSTART 19"}, Error, GoOn},
        BadInput{"TurnOneNumber", Started, {"TURN 3"}, Error, GoOn},
        BadInput{"TurnLetters", Started, {"TURN a,b"}, Error, GoOn},
        BadInput{"TurnThreeNumbers", Started, {"TURN 3,4,5"}, Error, GoOn},
        BadInput{"TurnNegative", Started, {"TURN -1,2"}, Error, GoOn},
        BadInput{"TurnSemicolon", Started, {"TURN 3;4"}, Error, GoOn},
        BadInput{"TurnEmptyField", Started, {"TURN ,4"}, Error, GoOn},
        BadInput{"TurnOffBoardX", Started, {"TURN 9,0"}, Error, GoOn},
        BadInput{"TurnOffBoardY", Started, {"TURN 0,9"}, Error, GoOn},
        BadInput{"TurnOnOpponentsStone", Started, {"TURN 2,2"}, Error, GoOn},
        BadInput{"TurnOnBrainsStone", FirstGame, {"TURN 4,4"}, Error, GoOn},
        BadInput{"TurnWhenTheBrainIsToMove",
                 {"START 9", "TURN 2,2", "TAKEBACK {move}"},
                 {"TURN 5,5"},
                 Error,
                 {"TAKEBACK 2,2", "TURN 5,5"}},
        BadInput{"TurnAfterAFive", FiveStands(), {"TURN 4,0"}, Error, {"TAKEBACK 4,8"}},
        BadInput{"BeginOnABoardWithStones", Started, {"BEGIN"}, Error, GoOn},
        BadInput{"BeginWithArgument", {"START 9"}, {"BEGIN 1"}, Error, {"BEGIN"}},
        BadInput{"TakebackNotTheLastMove", Started, {"TAKEBACK 2,2"}, Error, GoOn},
        BadInput{"TakebackEmptyPoint", Started, {"TAKEBACK 0,0"}, Error, GoOn},
        BadInput{"TakebackOnEmptyBoard", {"START 9"}, {"TAKEBACK 0,0"}, Error, {"BEGIN"}},
        BadInput{"TakebackOffBoard", Started, {"TAKEBACK 9,9"}, Error, GoOn},
        BadInput{"OverlongLine", Started, {std::string(5000, 'x')}, Error, GoOn},
        BadInput{"OverlongValidCommand", Started, {Long("TURN 3,3")}, Error, GoOn},
        BadInput{"DoneWithoutBoard", Started, {"DONE"}, Error, GoOn},
        BadInput{"UnknownCommand", Started, {"SWAP"}, "UNKNOWN .+", GoOn},
        BadInput{"BadLineInsideBoard",
                 Started,
                 {"BOARD", "0,0,1", "garbage", "1,1,2", "DONE"},
                 Error,
                 GoOn},
        BadInput{"CommandInsideBoard", Started, {"BOARD", "TURN 1,1", "DONE"}, Error, GoOn},
        BadInput{"OverlongLineInsideBoard",
                 Started,
                 {"BOARD", "1,1,2", Long("0,0,1"), "DONE"},
                 Error,
                 GoOn},
        BadInput{"BoardOffBoard", Started, {"BOARD", "9,0,2", "DONE"}, Error, GoOn},
        BadInput{"BoardSamePointTwice",
                 Started,
                 {"BOARD", "1,1,2", "0,0,1", "1,1,2", "DONE"},
                 Error,
                 GoOn},
        BadInput{"BoardFieldThree", Started, {"BOARD", "1,1,3", "DONE"}, Error, GoOn},
        BadInput{"BoardFieldZero", Started, {"BOARD", "1,1,0", "DONE"}, Error, GoOn},
        BadInput{
            "BoardTwoOwnStonesMore", Started, {"BOARD", "0,0,1", "1,1,1", "DONE"}, Error, GoOn},
        BadInput{"BoardTwoOpponentStonesMore",
                 Started,
                 {"BOARD", "0,0,2", "1,1,2", "2,2,1", "3,3,2", "DONE"},
                 Error,
                 GoOn},
        BadInput{"BoardOneOwnStoneMore", Started, {"BOARD", "0,0,1", "DONE"}, Error, GoOn},
        BadInput{"BoardWithFive",
                 Started,
                 {"BOARD", "0,0,2", "0,8,1", "1,0,2", "2,8,1", "2,0,2", "4,8,1", "3,0,2", "6,8,1",
                  "4,0,2", "DONE"},
                 Error,
                 GoOn},
        BadInput{"BoardFull", {"START 5", "TURN 0,0"}, FullBoardLines(), Error, GoOn}),
    [](const testing::TestParamInfo<BadInput>& info) { return info.param.Name; });

TEST(Brain, TurnThatCompletesFiveIsNotKept) {
    const std::vector<std::string> setup = [] {
        std::vector<std::string> lines{"START 9"};
        lines.insert(lines.end(), OpenFourLines.begin(), OpenFourLines.end());
        return lines;
    }();
    // Which end the brain blocks is its own choice, so a session of its own finds it out first.
    // The same seed makes the sessions in ExpectNoTrace block the same end.
    Session probe;
    probe.SendAll(setup);
    ASSERT_TRUE(probe.LastMove == "0,0" || probe.LastMove == "5,0") << probe.LastMove;
    const std::string otherEnd = probe.LastMove == "0,0" ? "5,0" : "0,0";
    // If the brain took 0,0, the opponent's 5,0 would complete x = 1..5. The pattern asks for the
    // reason as well, and the follow-up works only if the refused stone has left the board and the
    // opponent is still to move.
    ExpectNoTrace(setup, {"TURN " + otherEnd}, "ERROR .*five.*", {"TURN 8,8"});
}

TEST(Brain, TurnThatFillsTheBoardIsNotKept) {
    const std::vector<std::string> setup = [] {
        std::vector<std::string> lines{"START 5"};
        const auto board = BoardLines(DeadRows());
        lines.insert(lines.end(), board.begin(), board.end());
        return lines;
    }();
    // The 23 given stones and the brain's reply make 24, so the opponent's next stone would be the
    // 25th and fill the board. The probe shows which point is left for it.
    Session probe;
    probe.SendAll(setup);
    ASSERT_TRUE(probe.LastMove == "3,4" || probe.LastMove == "4,4") << probe.LastMove;
    const std::string lastFree = probe.LastMove == "3,4" ? "4,4" : "3,4";
    // The takeback succeeds only if the brain's stone is still the last one, so the refused stone
    // was not recorded.
    ExpectNoTrace(setup, {"TURN " + lastFree}, "ERROR .*full.*", {"TAKEBACK {move}"});
}

TEST(Brain, EndInsideBoardEndsTheSession) {
    Session s;
    s.SendAll({"START 9", "BOARD", "1,1,2"});
    // END counts even while stone lines are expected; it closes the block without a reply.
    EXPECT_TRUE(s.Send("END").empty());
    EXPECT_TRUE(s.Engine.Ended());
    // The stone 1,1 came before any DONE, so it must not reach the position.
    EXPECT_EQ(s.Engine.Position(), EmptyBoard(9));
}

TEST(Brain, SameSeedPlaysTheSameGame) {
    // Each session has its own brain and generator, so equal answers also show that the first
    // session's play does not influence the second's.
    Session a;
    Session b;
    const std::vector<std::string> lines = {"START 19", "BEGIN", "TURN 0,0", "TURN 18,18",
                                            "TURN 0,18"};
    EXPECT_EQ(a.SendAll(lines), b.SendAll(lines));
}

}  // namespace

}  // namespace quintrix
