// Gomocup records: the text written, records as the tournament tools and archives write them,
// the hostile ones refused with their reasons, and the file-level choice between the two kinds.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "storage/GameFile.h"
#include "storage/GomocupRecord.h"
#include "support/FileBytes.h"
#include "support/PlayMoves.h"
#include "support/SavedGameBytes.h"
#include "support/TempFolder.h"

namespace quintrix {
namespace {

// A running 15 x 15 game started at tick 5000, its three stones placed 1.5 s, 0.25 s and 4 s
// after the one before.
GameRecord ThreeStoneGame(std::uint8_t whoStarts) {
    // A move code is x * 100 + y, so 808 is (8, 8) and 907 is (9, 7). whoStarts is 0 when the
    // human opens and 1 when the computer does.
    GameRecord game;
    game.GridSize = 15;
    game.WhoStarts = whoStarts;
    // The clock starts at this tick, and the first move's time is counted from it.
    ResetForNewGame(game, 5000);
    std::uint32_t tick = 5000;
    for (auto [code, ms] :
         {std::pair<MoveCode, std::uint32_t>{808, 1500}, {809, 250}, {907, 4000}}) {
        // The ticks run on to 6500, 6750 and 10750, and the writer gets back 1500, 250 and 4000 as
        // the differences between neighbours.
        tick += ms;
        StampMoveTick(game, tick);
        PlayMoves(game, {code});
    }
    return game;
}

TEST(GomocupRecordWrite, HeaderMovesWithTheirTimesAndTrailerWithCrLf) {
    // The levels stand in the order of play, 0 for the human and 11 for the computer. Each move
    // line is x, y and milliseconds, and the names follow in the same order as the levels.
    EXPECT_EQ(EncodeGomocupRecord(GomocupRecordOf(ThreeStoneGame(0))),
              "Piskvorky 15x15, 0:11, 0\r\n8,8,1500\r\n8,9,250\r\n9,7,4000\r\nHuman\r\n"
              "Quintrix\r\n-1\r\n");
}

TEST(GomocupRecordWrite, ComputerFirstPutsItsLevelFirst) {
    // The header takes 24 characters and its CR LF two more, which makes the 26 compared.
    EXPECT_EQ(EncodeGomocupRecord(GomocupRecordOf(ThreeStoneGame(1))).substr(0, 26),
              "Piskvorky 15x15, 11:0, 0\r\n");
}

TEST(GomocupRecordWrite, MovesFromAFileHaveTimeZero) {
    GameRecord game;
    SavedGame saved;
    saved.GridSize = 9;
    // The move number is that of the next move, one more than the stones on the board, so two
    // moves go with 3.
    saved.MoveNumber = saved.HighestMoveNumber = 3;
    saved.Moves = {505, 506};
    // A saved game keeps one total time and no tick for each move, so there is nothing to take
    // differences of and the writer puts 0.
    ApplySavedGame(game, saved, 77777);
    EXPECT_EQ(EncodeGomocupRecord(GomocupRecordOf(game)),
              "Piskvorky 9x9, 0:11, 0\r\n5,5,0\r\n5,6,0\r\nHuman\r\nQuintrix\r\n-1\r\n");
}

// Tools that find the trailer by counting lines from the end take the last three for the two
// names and "-1": everything between them and the header must be the moves.
TEST(GomocupRecordWrite, TheLastThreeLinesAreTheNamesAndTheEnd) {
    // Run for both openers, because the order of the names turns with the opener while their place
    // from the end must not.
    for (std::uint8_t whoStarts : {0, 1}) {
        const std::string text = EncodeGomocupRecord(GomocupRecordOf(ThreeStoneGame(whoStarts)));
        std::vector<std::string> lines;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find("\r\n", at);
            // Without this check a missing line end would make end the largest possible number,
            // and end + 2 would wrap round to 1 and send the loop back over the text.
            ASSERT_NE(end, std::string::npos) << "every line ends in CR LF";
            lines.push_back(text.substr(at, end - at));
            at = end + 2;
        }
        // One header, three moves and three trailer lines. The ranges below count on at least this
        // many lines.
        ASSERT_EQ(lines.size(), 1u + 3u + 3u) << int{whoStarts};
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end() - 3),
                  (std::vector<std::string>{"8,8,1500", "8,9,250", "9,7,4000"}));
        // Names in the header's order: the first mover's first.
        const std::vector<std::string> names = whoStarts == 1
                                                   ? std::vector<std::string>{"Quintrix", "Human"}
                                                   : std::vector<std::string>{"Human", "Quintrix"};
        // The last line is left out here and compared by itself, so a swapped pair of names and a
        // missing end marker fail apart.
        EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end() - 1), names);
        EXPECT_EQ(lines.back(), "-1");
    }
}

struct PlayerNameCase {
    std::string Name;
    // May be anything a program's name can hold, even text that would mean something else in a
    // record.
    std::string Program;  // the opponent program's name as given
    std::string Written;  // its trailer line
};

void PrintTo(const PlayerNameCase& c, std::ostream* os) {
    *os << c.Name;
}

class GomocupPlayerName : public testing::TestWithParam<PlayerNameCase> {};

// The text is parsed again after writing: a name that looked like a move or like the end would
// change what is read back, even if its line looked right.
TEST_P(GomocupPlayerName, IsWrittenAsOneLineThatReadsBackAsAName) {
    GomocupPlayers players;
    // Just the computer's name is replaced. The human's keeps its default, which is the "Human"
    // expected below.
    players.Computer = GetParam().Program;
    const std::string text = EncodeGomocupRecord(GomocupRecordOf(ThreeStoneGame(1)), players);
    // The computer opens this game, so its name comes before the human's.
    const std::string end = GetParam().Written + "\r\nHuman\r\n-1\r\n";
    // Guards the subtraction on the next line, which is unsigned and would wrap for a shorter
    // text.
    ASSERT_GE(text.size(), end.size());
    EXPECT_EQ(text.substr(text.size() - end.size()), end);
    const auto parsed = ParseGomocupRecord(text);
    ASSERT_TRUE(std::holds_alternative<GomocupRecord>(parsed))
        << GomocupErrorMessage(std::get<GomocupError>(parsed), "record");
    EXPECT_EQ(std::get<GomocupRecord>(parsed).Moves.size(), 3u);
}

// CR and LF are replaced one by one, so the pair in "two\r\nlines" gives two question marks and
// the name stays on its line. "7,7,0" would be read as a fourth move and "-1" as the end of the
// record, so these, like an empty name, give way to "Opponent".
INSTANTIATE_TEST_SUITE_P(
    Names, GomocupPlayerName,
    testing::Values(PlayerNameCase{"Program", "pbrain-alpha", "pbrain-alpha"},
                    PlayerNameCase{"WithSpacesAndDigits", "Slow Engine 2.0", "Slow Engine 2.0"},
                    PlayerNameCase{"LineEndsInside", "two\r\nlines", "two??lines"},
                    PlayerNameCase{"ShapedLikeAMove", "7,7,0", "Opponent"},
                    PlayerNameCase{"TheEndMarker", "-1", "Opponent"},
                    PlayerNameCase{"Empty", "", "Opponent"}),
    [](const auto& info) { return info.param.Name; });

TEST(GomocupRecordWrite, NameEndingInPsqInAnyCase) {
    // ".psq" counts although nothing stands before the dot. In the second list, "psq" lacks the
    // dot, and in "/x/psq/a" the letters are in a folder's name and not at the end.
    for (const char* name : {"a.psq", "/x/B.PSQ", "c.Psq", ".psq"})
        EXPECT_TRUE(IsGomocupRecordName(name)) << name;
    for (const char* name : {"a.qtx", "psq", "a.psq.qtx", "a.psqx", "/x/psq/a"})
        EXPECT_FALSE(IsGomocupRecordName(name)) << name;
}

// ---- Records as the tools write them ----

struct RealRecord {
    std::string Name;
    std::string Text;
    // The width and height alike, since boards are square.
    int GridSize;
    std::vector<MoveCode> Moves;
    // In milliseconds, one for each move. A missing or empty third field reads as 0, as in the
    // rows with "10,10" and "4,5,".
    std::vector<std::uint32_t> Times;
    // 0 when the human opened, 1 when the computer did, after the parser has reconciled the header
    // with whose turn it is.
    int WhoStarts;
};

void PrintTo(const RealRecord& c, std::ostream* os) {
    *os << c.Name;
}

class GomocupRealRecord : public testing::TestWithParam<RealRecord> {};

// The whole vectors are compared, so a name or result line taken for a move fails the test just as
// a move left out does.
TEST_P(GomocupRealRecord, ReadsItsMovesTimesAndSides) {
    const auto parsed = ParseGomocupRecord(GetParam().Text);
    ASSERT_TRUE(std::holds_alternative<GomocupRecord>(parsed))
        << GomocupErrorMessage(std::get<GomocupError>(parsed), "record");
    const GomocupRecord& record = std::get<GomocupRecord>(parsed);
    EXPECT_EQ(record.GridSize, GetParam().GridSize);
    EXPECT_EQ(record.Moves, GetParam().Moves);
    EXPECT_EQ(record.Times, GetParam().Times);
    EXPECT_EQ(record.WhoStarts, GetParam().WhoStarts);
}

// The first mover's five across from (5, 5) on move 9, the second mover below it.
const std::string WonMoves =
    "5,5,0\n5,6,0\n6,5,812\n6,6,790\n7,5,1002\n7,6,15\n8,5,2210\n8,6,31\n9,5,8\n";
// The codes and times must be kept in step with WonMoves. Every other code, from 505 to 905,
// belongs to the first mover, and the ninth completes the row of five.
const std::vector<MoveCode> WonCodes = {505, 506, 605, 606, 705, 706, 805, 806, 905};
const std::vector<std::uint32_t> WonTimes = {0, 0, 812, 790, 1002, 15, 2210, 31, 8};

// Meant for text with bare line feeds. Text that has CR LF already would come out with two
// carriage returns on each line.
std::string CrLf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// Turns the line feeds into lone carriage returns, a third kind of line end that the parser has to
// split at.
std::string Cr(std::string text) {
    std::replace(text.begin(), text.end(), '\n', '\r');
    return text;
}

// In an unfinished game the human must be to move, whatever the header says. After an even number
// of moves that is the side that opened, so WhoStarts is 0, and after an odd number it is 1: the
// first row has six moves and gives 0, while "5,5" alone under "0:11" gives 1. A finished game
// keeps the human its header names. With "11:11" there is none, so the nine moves of WonMoves give
// 1.
INSTANTIATE_TEST_SUITE_P(
    Records, GomocupRealRecord,
    testing::Values(
        RealRecord{"ManagerWrittenWithNames_20x20",
                   CrLf("Piskvorky 20x20, 11:11, 0\n10,10,0\n11,10,0\n10,12,32098\n11,11,15230\n"
                        "12,12,4410\n9,9,27\npbrain-alpha.exe\npbrain-bravo.exe\n-1\n"),
                   20,
                   {1010, 1110, 1012, 1111, 1212, 909},
                   {0, 0, 32098, 15230, 4410, 27},
                   0},
        RealRecord{"ArchiveWrittenWithZipNamesAndResult_15x15",
                   CrLf("Piskvorky 15x15, 11:11, 0\n" + WonMoves +
                        "ALPHA17.zip\nBRAVO.zip\n-1\n1,Freestyle15_4\n"),
                   15, WonCodes, WonTimes,
                   // Decided, and the header names no human: the side to move is the human.
                   1},
        RealRecord{"NoTimeField",
                   "Piskvorky 19x19, 11:11, 0\n10,10\n10,11\n11,10\n-1\n",
                   19,
                   {1010, 1011, 1110},
                   {0, 0, 0},
                   1},
        RealRecord{"LineFeeds", "Piskvorky 15x15, 0:11, 0\n" + WonMoves + "-1\n", 15, WonCodes,
                   WonTimes, 0},
        RealRecord{"NoLastLineEndAfterTheTrailer",
                   "Piskvorky 15x15, 0:11, 0\r\n8,8,0\r\n9,9,100\r\n-1",
                   15,
                   {808, 909},
                   {0, 100},
                   0},
        RealRecord{"NoTrailerAndNoLastLineEnd",
                   "Piskvorky 15x15, 0:11, 0\r\n8,8,0\r\n9,9,100",
                   15,
                   {808, 909},
                   {0, 100},
                   0},
        RealRecord{"OpeningStonesWithTime0",
                   CrLf("Piskvorky 20x20, 11:11, 0\n10,10,0\n11,11,0\n12,10,0\n9,11,4200\n"
                        "13,9,3900\n-1\n1,Swap2_20\n"),
                   20,
                   {1010, 1111, 1210, 911, 1309},
                   {0, 0, 0, 4200, 3900},
                   1},
        RealRecord{"HumanOpenedByTheHeader",
                   "Piskvorky 9x9, 0:11, 0\r\n5,5,10\r\n5,6,20\r\n-1\r\n",
                   9,
                   {505, 506},
                   {10, 20},
                   0},
        RealRecord{"ComputerOpenedAndTheHumanIsToMove",
                   "Piskvorky 9x9, 11:0, 0\r\n5,5,10\r\n-1\r\n",
                   9,
                   {505},
                   {10},
                   1},
        RealRecord{"SecondPlayerHumanMovedFirst",
                   "Piskvorky 9x9, 11:0, 1\r\n5,5,10\r\n5,6,20\r\n",
                   9,
                   {505, 506},
                   {10, 20},
                   0},
        // The human's click always places the human's stone, so the human must be to move.
        RealRecord{"HeaderHumanNotToMoveBecomesTheSideToMove",
                   "Piskvorky 9x9, 0:11, 0\r\n5,5,10\r\n-1\r\n",
                   9,
                   {505},
                   {10},
                   1},
        RealRecord{"FinishedGameKeepsTheHeadersHuman",
                   "Piskvorky 15x15, 0:11, 0\r\n" + CrLf(WonMoves) + "-1\r\n", 15, WonCodes,
                   WonTimes, 0},
        RealRecord{"NoMoves", "Piskvorky 21x21, 0:11, 0\r\n-1\r\n", 21, {}, {}, 0},
        RealRecord{"HeaderWithoutLevels", "Piskvorky 5x5\n3,3,0\n", 5, {303}, {0}, 1},
        RealRecord{"LoneCarriageReturns",
                   Cr("Piskvorky 15x15, 11:11, 0\n" + WonMoves + "alpha\nbravo\n-1\n"), 15,
                   WonCodes, WonTimes, 1},
        RealRecord{"ByteOrderMarkBeforeTheHeader",
                   "\xEF\xBB\xBFPiskvorky 9x9, 0:11, 0\r\n5,5,10\r\n5,6,20\r\n-1\r\n",
                   9,
                   {505, 506},
                   {10, 20},
                   0},
        RealRecord{"BlankLinesAmongTheMoves",
                   "Piskvorky 9x9, 0:11, 0\n5,5,10\n\n \n5,6,20\n\n-1\n",
                   9,
                   {505, 506},
                   {10, 20},
                   0},
        RealRecord{"WrittenHereWithNames",
                   "Piskvorky 9x9, 0:11, 0\r\n5,5,10\r\n5,6,20\r\nHuman\r\nQuintrix\r\n-1\r\n",
                   9,
                   {505, 506},
                   {10, 20},
                   0},
        RealRecord{"NamesOfDigitsAndResultLineOfNumbers",
                   CrLf("Piskvorky 9x9, 11:11, 0\n5,5,10\n5,6,20\n2048\n+5\n-1\n0,15\n"),
                   9,
                   {505, 506},
                   {10, 20},
                   0},
        RealRecord{"SpacesAroundTheNumbers",
                   "Piskvorky 7x7, 0:11, 0\n 4 , 4 , 7 \n4,5,\n",
                   7,
                   {404, 405},
                   {7, 0},
                   0}),
    [](const auto& info) { return info.param.Name; });

// ---- Records refused ----

struct HostileRecord {
    std::string Name;
    std::string Text;
    // The kind of refusal is checked apart from its words, so a change of wording does not hide a
    // change of reason.
    GomocupProblem Problem;
    std::string Message;  // after "Cannot open "F": "
};

void PrintTo(const HostileRecord& c, std::ostream* os) {
    *os << c.Name;
}

class GomocupHostileRecord : public testing::TestWithParam<HostileRecord> {};

TEST_P(GomocupHostileRecord, IsRefusedWithItsReason) {
    const auto parsed = ParseGomocupRecord(GetParam().Text);
    ASSERT_TRUE(std::holds_alternative<GomocupError>(parsed));
    const GomocupError& error = std::get<GomocupError>(parsed);
    EXPECT_EQ(error.Problem, GetParam().Problem);
    EXPECT_EQ(GomocupErrorMessage(error, "/g/r.psq"),
              "Cannot open \"/g/r.psq\": " + GetParam().Message);
}

// 4294967301 is 2^32 + 5, which would become a playable 5 if cut to 32 bits. Two times of
// 999999999 ms make 1999999998, past the 1800000000 ms in 500 hours, so the third move is not
// reached. A lone "+5" holds no comma and is taken for a name that ends the moves, while "+5,5,0"
// is a broken move. A taken point is refused here because another move follows it. As the last
// move it would end the game instead.
INSTANTIATE_TEST_SUITE_P(
    Records, GomocupHostileRecord,
    testing::Values(
        HostileRecord{"NotSquare", "Piskvorky 20x15, 11:11, 0\r\n1,1,0\r\n",
                      GomocupProblem::BoardSize,
                      "its board is 20x15; boards must be square, 5x5 to 21x21."},
        HostileRecord{"Size4", "Piskvorky 4x4, 11:11, 0\r\n", GomocupProblem::BoardSize,
                      "its board is 4x4; boards must be square, 5x5 to 21x21."},
        HostileRecord{"Size22", "Piskvorky 22x22, 11:11, 0\r\n", GomocupProblem::BoardSize,
                      "its board is 22x22; boards must be square, 5x5 to 21x21."},
        HostileRecord{"SizeNotANumber", "Piskvorky twentyxtwenty, 11:11, 0\r\n",
                      GomocupProblem::NotANumber,
                      "line 1 (\"Piskvorky twentyxtwenty, 11:11, 0\") holds something other "
                      "than numbers where the board's size belongs."},
        HostileRecord{"MoveOffTheRight", "Piskvorky 15x15, 0:11, 0\r\n8,8,0\r\n16,3,0\r\n",
                      GomocupProblem::OffTheBoard,
                      "move 2 on line 3 (\"16,3,0\") is off the 15x15 board."},
        HostileRecord{"MoveAtZero", "Piskvorky 15x15, 0:11, 0\r\n0,5,0\r\n",
                      GomocupProblem::OffTheBoard,
                      "move 1 on line 2 (\"0,5,0\") is off the 15x15 board."},
        HostileRecord{"MoveFarOff", "Piskvorky 15x15, 0:11, 0\r\n4294967301,5,0\r\n",
                      GomocupProblem::OffTheBoard,
                      "move 1 on line 2 (\"4294967301,5,0\") is off the 15x15 board."},
        HostileRecord{"PointTakenBeforeTheLastMove",
                      "Piskvorky 15x15, 0:11, 0\r\n8,8,0\r\n9,9,0\r\n8,8,0\r\n10,10,0\r\n-1\r\n",
                      GomocupProblem::PointTaken,
                      "move 3 on line 4 (\"8,8,0\") is on a point that already holds a stone."},
        HostileRecord{"PointTakenBeforeABlankLineAndTheLastMove",
                      "Piskvorky 15x15, 0:11, 0\n8,8,0\n8,8,0\n\n9,9,0\n",
                      GomocupProblem::PointTaken,
                      "move 2 on line 3 (\"8,8,0\") is on a point that already holds a stone."},
        HostileRecord{"NegativeCoordinate", "Piskvorky 15x15, 0:11, 0\n8,8,0\n-3,5,0\n9,9,0\n",
                      GomocupProblem::NotANumber,
                      "line 3 (\"-3,5,0\") holds something other than numbers where a move "
                      "belongs."},
        HostileRecord{"PlusSign", "Piskvorky 15x15, 0:11, 0\n8,8,0\n+5,5,0\n9,9,0\n",
                      GomocupProblem::NotANumber,
                      "line 3 (\"+5,5,0\") holds something other than numbers where a move "
                      "belongs."},
        HostileRecord{"LonePlusFiveThenMoves", "Piskvorky 15x15, 0:11, 0\n8,8,0\n+5\n9,9,0\n",
                      GomocupProblem::MoveAfterTheEnd,
                      "line 4 (\"9,9,0\") holds a move, but the moves ended at line 3 (\"+5\")."},
        HostileRecord{"SecondHeader",
                      "Piskvorky 15x15, 0:11, 0\n8,8,0\nPiskvorky 15x15, 0:11, 0\n9,9,0\n-1\n",
                      GomocupProblem::MoveAfterTheEnd,
                      "line 4 (\"9,9,0\") holds a move, but the moves ended at line 3 "
                      "(\"Piskvorky 15x15, 0:11, 0\")."},
        HostileRecord{"InvalidUtf8Line", "Piskvorky 15x15, 0:11, 0\n8,8,0\n\xff\xfe\x80\n9,9,0\n",
                      GomocupProblem::MoveAfterTheEnd,
                      "line 4 (\"9,9,0\") holds a move, but the moves ended at line 3 (\"???\")."},
        HostileRecord{"MoveAfterTheNames",
                      "Piskvorky 15x15, 0:11, 0\r\n8,8,0\r\nalpha\r\nbravo\r\n9,9,0\r\n-1\r\n",
                      GomocupProblem::MoveAfterTheEnd,
                      "line 5 (\"9,9,0\") holds a move, but the moves ended at line 3 "
                      "(\"alpha\")."},
        HostileRecord{"MoveAfterTheResultLine",
                      "Piskvorky 15x15, 0:11, 0\n8,8,0\n-1\n1,Freestyle15\n9,9\n",
                      GomocupProblem::MoveAfterTheEnd,
                      "line 5 (\"9,9\") holds a move, but the moves ended at line 3 (\"-1\")."},
        HostileRecord{"TimesPastTheClock",
                      "Piskvorky 15x15, 0:11, 0\n8,8,999999999\n9,9,999999999\n10,10,999999999\n",
                      GomocupProblem::TooMuchTime,
                      "the moves' times up to move 2 on line 3 (\"9,9,999999999\") add up to more "
                      "than 500 hours, longer than the clock can run."},
        HostileRecord{"TimeTooLongForANumber", "Piskvorky 15x15, 0:11, 0\n8,8,99999999999999\n",
                      GomocupProblem::TooMuchTime,
                      "the moves' times up to move 1 on line 2 (\"8,8,99999999999999\") add up to "
                      "more than 500 hours, longer than the clock can run."},
        HostileRecord{"LetterInAMove", "Piskvorky 15x15, 0:11, 0\r\n8,8,0\r\n10,1O,0\r\n",
                      GomocupProblem::NotANumber,
                      "line 3 (\"10,1O,0\") holds something other than numbers where a move "
                      "belongs."},
        HostileRecord{"TimeNotANumber", "Piskvorky 15x15, 0:11, 0\r\n8,8,fast\r\n",
                      GomocupProblem::NotANumber,
                      "line 2 (\"8,8,fast\") holds something other than numbers where a move "
                      "belongs."},
        HostileRecord{"NegativeTime", "Piskvorky 15x15, 0:11, 0\r\n8,8,-5\r\n",
                      GomocupProblem::NotANumber,
                      "line 2 (\"8,8,-5\") holds something other than numbers where a move "
                      "belongs."},
        HostileRecord{"ControlCharactersAreNotShown",
                      std::string("Piskvorky 15x15, 0:11, 0\r\n8,8,\x1b[2J\r\n"),
                      GomocupProblem::NotANumber,
                      "line 2 (\"8,8,?[2J\") holds something other than numbers where a move "
                      "belongs."},
        HostileRecord{"OffTheBoardAfterAFive",
                      "Piskvorky 15x15, 0:11, 0\n" + WonMoves + "16,1,0\n1,1,0\n-1\n",
                      GomocupProblem::OffTheBoard,
                      "move 10 on line 11 (\"16,1,0\") is off the 15x15 board."},
        HostileRecord{"TakenPointAfterAFive",
                      "Piskvorky 15x15, 0:11, 0\n" + WonMoves + "5,5,0\n1,1,0\n-1\n",
                      GomocupProblem::PointTaken,
                      "move 10 on line 11 (\"5,5,0\") is on a point that already holds a stone."},
        HostileRecord{"NotANumberAfterAFive",
                      "Piskvorky 15x15, 0:11, 0\n" + WonMoves + "1,x,0\n-1\n",
                      GomocupProblem::NotANumber,
                      "line 11 (\"1,x,0\") holds something other than numbers where a move "
                      "belongs."},
        HostileRecord{"LongerThan64KiB",
                      "Piskvorky 15x15, 0:11, 0\r\n8,8,0\r\n-1\r\n" + std::string(65536, ' '),
                      GomocupProblem::TooLong,
                      "it is longer than 64 KiB, too long for a Gomocup record."}),
    [](const auto& info) { return info.param.Name; });

// ---- Records played on after a five, under other rules ----

struct PlayedOnCase {
    std::string Name;
    std::string Text;
    std::size_t Moves;  // all of them are read
    // Counted from 1, and the earliest five when the record holds more than one.
    int FiveMadeAt;
};

void PrintTo(const PlayedOnCase& c, std::ostream* os) {
    *os << c.Name;
}

class GomocupPlayedOn : public testing::TestWithParam<PlayedOnCase> {};

// A record that goes on after a five is not refused. It is read to its end, and the five is marked
// for the caller.
TEST_P(GomocupPlayedOn, ReadWholeWithTheMoveOfTheFirstFive) {
    const auto parsed = ParseGomocupRecord(GetParam().Text);
    ASSERT_TRUE(std::holds_alternative<GomocupRecord>(parsed))
        << GomocupErrorMessage(std::get<GomocupError>(parsed), "f.psq");
    const GomocupRecord& record = std::get<GomocupRecord>(parsed);
    // An assertion and not an expectation, because the loop below looks points up among these
    // moves.
    ASSERT_EQ(record.Moves.size(), GetParam().Moves);
    EXPECT_EQ(record.Times.size(), GetParam().Moves);
    EXPECT_EQ(record.FiveMadeAt, GetParam().FiveMadeAt);
    // A refused last move and a five that was played past are separate outcomes, and these records
    // have just the second.
    EXPECT_FALSE(record.RefusedLastMove);
    // The five marked is made of the stones of the side that played move FiveMadeAt, all of them
    // played by then.
    const WinResult& five = record.FirstFive;
    // WinX is -1 when there is no five, and the points worked out from it below would mean
    // nothing.
    ASSERT_NE(five.WinX, -1);
    // The five is kept as one end and a step, so point i is i steps from that end. From (5, 5)
    // with the step (1, 0) the points are 505, 605, 705, 805 and 905.
    for (int i = 0; i < 5; ++i) {
        const MoveCode point = MakeMoveCode(five.WinX + i * five.WinDX, five.WinY + i * five.WinDY);
        const auto at = std::find(record.Moves.begin(), record.Moves.end(), point);
        ASSERT_NE(at, record.Moves.end()) << "point " << i << " of the five holds no stone";
        // The position from 0 becomes a move number from 1. A point is found once at most, since
        // no record is read with two stones on one point.
        const auto k = static_cast<int>(at - record.Moves.begin()) + 1;
        EXPECT_LE(k, GetParam().FiveMadeAt) << "point " << i << " was played after the five";
        // The sides alternate, so moves of one side are all odd or all even. A five made at move 9
        // may use moves 1, 3, 5, 7 and 9.
        EXPECT_EQ(k % 2, GetParam().FiveMadeAt % 2) << "point " << i << " is the other side's";
    }
}

// Black's five along y = 5 from x = 5 at move 9, on 15 x 15 and on 20 x 20 (out of this game's
// sizes: refused as before).
const std::string StandardGame = "Piskvorky 15x15, 11:11, 0\n" + WonMoves + "1,1,0\n14,14,0\n";

// In the Renju row black leaves x = 4 open until move 11, which joins three stones and two into
// six. Either end of the six gives a five of black's stones, so the checks accept both. White has
// the same gap on y = 3 and does not fill it. In the Caro row white's second five comes at move
// 20, and the first, at move 10, must be the one reported.
INSTANTIATE_TEST_SUITE_P(
    Records, GomocupPlayedOn,
    testing::Values(
        PlayedOnCase{"OneMoreMove", "Piskvorky 15x15, 0:11, 0\n" + WonMoves + "1,1,0\n-1\n", 10, 9},
        PlayedOnCase{"StandardLeagueWithResultLine",
                     StandardGame + "pbrain-a.exe\npbrain-b.exe\n-1\n2,Standard15_2\n", 11, 9},
        // Renju: black's overline at move 11 (x = 1..6 on y = 1) is no win there; play goes on.
        PlayedOnCase{"RenjuOverline",
                     "Piskvorky 15x15, 11:11, 0\r\n1,1,0\r\n1,3,0\r\n2,1,0\r\n2,3,0\r\n"
                     "3,1,0\r\n3,3,0\r\n5,1,0\r\n5,3,0\r\n6,1,0\r\n6,3,0\r\n4,1,0\r\n"
                     "15,15,0\r\n10,10,0\r\npbrain-r1.exe\r\npbrain-r2.exe\r\n-1\r\n"
                     "1,Renju15_3\r\n",
                     13, 11},
        // Caro: white's five at move 10 (x = 1..5 on y = 2); play goes on to white's next five.
        PlayedOnCase{"CaroFiveThenAnother",
                     "Piskvorky 19x19, 11:11, 0\n10,10,0\n1,2,0\n12,14,0\n2,2,0\n18,3,0\n"
                     "3,2,0\n7,17,0\n4,2,0\n15,9,0\n5,2,0\n13,4,0\n1,8,0\n16,16,0\n2,8,0\n"
                     "9,19,0\n3,8,0\n19,1,0\n4,8,0\n11,6,0\n5,8,0\npbrain-c1\npbrain-c2\n-1\n"
                     "2,Caro19_1\n",
                     20, 10}),
    [](const auto& info) { return info.param.Name; });

TEST(GomocupRecordRead, FiveThenARefusedLastMoveEndsAtTheFive) {
    // The move after the five is on a taken point and is the last one, so it is dropped. Nothing
    // playable follows the five, and FiveMadeAt stays 0 as for a game that ended with it.
    const auto parsed = ParseGomocupRecord("Piskvorky 15x15, 0:11, 0\n" + WonMoves + "5,5,0\n-1\n");
    ASSERT_TRUE(std::holds_alternative<GomocupRecord>(parsed));
    const GomocupRecord& record = std::get<GomocupRecord>(parsed);
    EXPECT_EQ(record.Moves.size(), 9u);
    EXPECT_TRUE(record.RefusedLastMove);
    EXPECT_EQ(record.FiveMadeAt, 0) << "it does not go on after its five";
}

TEST(GomocupRecordRead, RecordEndingAtItsFiveIsNotPlayedOn) {
    const auto parsed = ParseGomocupRecord("Piskvorky 15x15, 0:11, 0\n" + WonMoves + "-1\n");
    ASSERT_TRUE(std::holds_alternative<GomocupRecord>(parsed));
    // 0 means that no moves follow the five. It does not mean that there is no five, since
    // WonMoves ends with one.
    EXPECT_EQ(std::get<GomocupRecord>(parsed).FiveMadeAt, 0);
}

TEST(GomocupRecordMessage, PlayedOnSaysWhereTheFiveWasMade) {
    // Filled in by hand, because the message needs just the number of moves and the move of the
    // five. The 45 codes may stay zero.
    GomocupRecord record;
    record.Moves.resize(45);
    record.FiveMadeAt = 23;
    EXPECT_EQ(GomocupPlayedOnMessage(record, "game.psq"),
              "\"game.psq\" goes on after the five made at move 23, so it was played under other "
              "rules. All 45 of its moves are shown for review, with the game over at that five.");
}

TEST(GomocupRecordRead, FiveByTheLastMoveIsAccepted) {
    // There is no trailer here, so the five has to be accepted when the text ends straight after
    // it.
    const auto parsed = ParseGomocupRecord("Piskvorky 15x15, 0:11, 0\n" + WonMoves);
    ASSERT_TRUE(std::holds_alternative<GomocupRecord>(parsed));
    EXPECT_EQ(std::get<GomocupRecord>(parsed).Moves.size(), 9u);
}

TEST(GomocupRecordRead, FullLargestBoardWithoutFiveIsAccepted) {
    // (x + 2y) mod 4 gives runs of at most two in every direction; its 221 points of 2 and 3
    // are the first mover's, the other 220 the second mover's, played in turn.
    std::vector<MoveCode> first, second;
    // All 441 points are dealt out, x first and then y, to the side whose stones they will be.
    for (int x = 1; x <= 21; ++x)
        for (int y = 1; y <= 21; ++y)
            ((x + 2 * y) % 4 < 2 ? second : first).push_back(MakeMoveCode(x, y));
    // The first mover must have exactly one point more than the second, or the dealing in turn
    // below would leave points out or break the order of the sides.
    ASSERT_EQ(first.size(), 221u);
    std::string text = "Piskvorky 21x21, 0:11, 0\r\n";
    std::vector<MoveCode> order;
    for (std::size_t i = 0; i < first.size(); ++i) {
        order.push_back(first[i]);
        // The second mover has run out in the last round, when i is 220, so the first mover's
        // 221st stone ends the game.
        if (i < second.size()) order.push_back(second[i]);
    }
    for (MoveCode code : order)
        text += std::to_string(MoveX(code)) + "," + std::to_string(MoveY(code)) + ",1\r\n";
    const auto parsed = ParseGomocupRecord(text);
    ASSERT_TRUE(std::holds_alternative<GomocupRecord>(parsed))
        << GomocupErrorMessage(std::get<GomocupError>(parsed), "record");
    EXPECT_EQ(std::get<GomocupRecord>(parsed).Moves, order);
    // 441 moves is an odd number, so the rule of the side to move would give 1. The 0 shows that a
    // full board counts as finished even without a five.
    EXPECT_EQ(std::get<GomocupRecord>(parsed).WhoStarts, 0) << "decided: the header's human";
}

TEST(GomocupRecordRead, WhatWasWrittenReadsBackUnchanged) {
    for (std::uint8_t whoStarts : {0, 1}) {
        // Both openers are tried, since their headers differ: "0:11" for the human and "11:0" for
        // the computer.
        const GomocupRecord written = GomocupRecordOf(ThreeStoneGame(whoStarts));
        const auto parsed = ParseGomocupRecord(EncodeGomocupRecord(written));
        ASSERT_TRUE(std::holds_alternative<GomocupRecord>(parsed));
        GomocupRecord expected = written;
        // Three stones: the second mover is to move, and the header's human agrees only when
        // the computer opened.
        expected.WhoStarts = 1;
        // The comparison takes in the whole record, so the times and the board's size must survive
        // the round trip as well as the moves.
        EXPECT_EQ(std::get<GomocupRecord>(parsed), expected) << int{whoStarts};
    }
}

TEST(GomocupRecordRead, LoadsAsASavedGameWithTheClockAtTheSumOfTheTimes) {
    const auto parsed = ParseGomocupRecord(
        "Piskvorky 20x20, 11:11, 0\r\n10,10,0\r\n11,10,40000\r\n10,12,30000\r\n11,11,1\r\n-1\r\n");
    ASSERT_TRUE(std::holds_alternative<GomocupRecord>(parsed));
    const SavedGame saved = SavedGameOfRecord(std::get<GomocupRecord>(parsed));
    EXPECT_EQ(saved.GridSize, 20);
    // Four stones are on the board and the fifth move is next. Both numbers agree because a record
    // has no moves that were taken back.
    EXPECT_EQ(saved.MoveNumber, 5);
    EXPECT_EQ(saved.HighestMoveNumber, 5);
    EXPECT_EQ(saved.MaxUndos, 1);
    EXPECT_EQ(saved.WhoStarted, 0);
    // The times add up to 0 + 40000 + 30000 + 1 = 70001. The high word counts units of 65535 and
    // not 65536, so this is kept as 1 and 4466, and a total past one unit is needed to check it.
    EXPECT_EQ(saved.TimeHigh * 65535 + saved.TimeLow, 70001);
    EXPECT_EQ(saved.Moves, (std::vector<MoveCode>{1010, 1110, 1012, 1111}));
}

TEST(GomocupRecordRead, TimesUpToTheClocksLimitAreKept) {
    std::string text = "Piskvorky 9x9, 0:11, 0\n";
    // 500 hours in four moves.
    for (int y = 1; y <= 4; ++y)
        text += "1," + std::to_string(y) + ",450000000\n";
    const auto parsed = ParseGomocupRecord(text);
    ASSERT_TRUE(std::holds_alternative<GomocupRecord>(parsed))
        << GomocupErrorMessage(std::get<GomocupError>(parsed), "record");
    const SavedGame saved = SavedGameOfRecord(std::get<GomocupRecord>(parsed));
    // The total splits into 27466 units of 65535 and 15690 over, and both parts fit 16 bits.
    EXPECT_EQ(std::int64_t{saved.TimeHigh} * 65535 + saved.TimeLow, 1800000000);
}

// ---- A record that ends on a refused move ----

struct EndedRecord {
    std::string Name;
    std::string Text;
    std::vector<MoveCode> Moves;  // those before the refused one
    // The game counts as finished, so the header's human is kept even when that side is not to
    // move. With "11:11" it comes from the moves that are left.
    int WhoStarts;
    std::string Message;  // after ""/g/r.psq" is opened without its last move: "
};

void PrintTo(const EndedRecord& c, std::ostream* os) {
    *os << c.Name;
}

class GomocupEndedRecord : public testing::TestWithParam<EndedRecord> {};

// A taken point is forgiven when it is the last move: the game opens without it, and the reason
// goes along in RefusedLastMove instead of an error.
TEST_P(GomocupEndedRecord, OpensTheMovesBeforeTheRefusedOneAndSaysWhy) {
    const auto parsed = ParseGomocupRecord(GetParam().Text);
    ASSERT_TRUE(std::holds_alternative<GomocupRecord>(parsed))
        << GomocupErrorMessage(std::get<GomocupError>(parsed), "record");
    const GomocupRecord& record = std::get<GomocupRecord>(parsed);
    EXPECT_EQ(record.Moves, GetParam().Moves);
    // The refused move's time must go with it, or times and moves would no longer match one to
    // one.
    EXPECT_EQ(record.Times.size(), record.Moves.size());
    EXPECT_EQ(record.WhoStarts, GetParam().WhoStarts);
    ASSERT_TRUE(record.RefusedLastMove.has_value());
    EXPECT_EQ(record.RefusedLastMove->Problem, GomocupProblem::PointTaken);
    EXPECT_EQ(GomocupEndMessage(*record.RefusedLastMove, "/g/r.psq"),
              "\"/g/r.psq\" is opened without its last move: " + GetParam().Message);
}

// The first row names no human and keeps three moves, an odd number, which gives 1. In the second,
// one move is left and "0:11" gives 0, and in the third two are left and "11:0" gives 1. In both
// of these the side to move would have given the other answer.
INSTANTIATE_TEST_SUITE_P(
    Records, GomocupEndedRecord,
    testing::Values(
        EndedRecord{"ManagerWithNamesEndAndResult",
                    CrLf("Piskvorky 20x20, 11:11, 0\n10,10,0\n11,10,312\n10,11,290\n11,10,8\n"
                         "pbrain-alpha.exe\npbrain-bravo.exe\n-1\n1,Freestyle20_3\n"),
                    {1010, 1110, 1011},
                    1,
                    "move 4 on line 5 (\"11,10,8\") is on a point that already holds a stone, "
                    "and the game ended there."},
        // The header's human stays, as in any finished game.
        EndedRecord{"HumanNamedByTheHeader",
                    "Piskvorky 9x9, 0:11, 0\n5,5,0\n5,5,0\n",
                    {505},
                    0,
                    "move 2 on line 3 (\"5,5,0\") is on a point that already holds a stone, and "
                    "the game ended there."},
        EndedRecord{"BlankLineAfterIt",
                    "Piskvorky 9x9, 11:0, 0\r\n5,5,0\r\n6,6,0\r\n5,5,0\r\n\r\n-1\r\n",
                    {505, 606},
                    1,
                    "move 3 on line 4 (\"5,5,0\") is on a point that already holds a stone, and "
                    "the game ended there."}),
    [](const auto& info) { return info.param.Name; });

TEST(GomocupRecordRead, AWholeRecordHasNoRefusedMove) {
    // The same moves with no extra one at the end, so the field must be left empty and not filled
    // with a blank error.
    const auto parsed = ParseGomocupRecord("Piskvorky 15x15, 0:11, 0\n" + WonMoves);
    ASSERT_TRUE(std::holds_alternative<GomocupRecord>(parsed));
    EXPECT_FALSE(std::get<GomocupRecord>(parsed).RefusedLastMove.has_value());
}

// ---- Files ----

class GameFileRead : public testing::Test {
protected:
    // Made anew for each test, so files of the same name in different tests do not meet.
    TempFolder folder_;
    std::filesystem::path File(const std::string& name) const { return folder_.Path() / name; }
    // Reads the file again and gives the refusal's words, or "opened" when there is none. The
    // tests use it both to explain a failure and as the value to compare.
    std::string Refusal(const std::filesystem::path& file) const {
        const auto read = ReadGameFile(file.string());
        if (const auto* refused = std::get_if<GameFileRefusal>(&read)) return refused->Message;
        return "opened";
    }
};

TEST_F(GameFileRead, RecordIsKnownByItsHeaderWhateverItsName) {
    // The same bytes go under four names, "game.qtx" and one without an ending among them. The
    // contents decide how a file is read.
    for (const char* name : {"game.psq", "game.txt", "game.qtx", "game"}) {
        WriteBytes(File(name), "Piskvorky 9x9, 0:11, 0\r\n5,5,0\r\n5,6,0\r\n-1\r\n");
        const auto read = ReadGameFile(File(name).string());
        ASSERT_TRUE(std::holds_alternative<OpenedGame>(read))
            << name << ": " << Refusal(File(name));
        EXPECT_EQ(std::get<OpenedGame>(read).Game.Moves, (std::vector<MoveCode>{505, 506})) << name;
    }
}

TEST_F(GameFileRead, RecordEndedOnARefusedMoveOpensWithItsMessage) {
    // The byte order mark must not keep the header from being recognised when the kind of file is
    // decided, before the record is parsed.
    WriteBytes(File("ended.psq"),
               "\xEF\xBB\xBFPiskvorky 9x9, 0:11, 0\r\n5,5,0\r\n6,6,0\r\n6,6,0\r\n-1\r\n");
    const auto read = ReadGameFile(File("ended.psq").string());
    ASSERT_TRUE(std::holds_alternative<OpenedGame>(read)) << Refusal(File("ended.psq"));
    const OpenedGame& opened = std::get<OpenedGame>(read);
    EXPECT_EQ(opened.Game.Moves, (std::vector<MoveCode>{505, 606}));
    // The game opens, and the message comes beside it and names the file by its full path.
    ASSERT_TRUE(opened.EndedMessage.has_value());
    EXPECT_EQ(*opened.EndedMessage, "\"" + File("ended.psq").string() +
                                        "\" is opened without its last move: move 3 on line 4 "
                                        "(\"6,6,0\") is on a point that already holds a stone, "
                                        "and the game ended there.");
}

TEST_F(GameFileRead, SavedGameNamedPsqOpensAsASavedGame) {
    WriteBytes(File("old.psq"), Words({SignatureQT, SignatureX, 9, 0, 2, 2, 4, 0, 0, 505}));
    const auto read = ReadGameFile(File("old.psq").string());
    ASSERT_TRUE(std::holds_alternative<OpenedGame>(read)) << Refusal(File("old.psq"));
    // A record is given a MaxUndos of 1, so the 4 stored in these words shows that the file was
    // read as a saved game in spite of its ending.
    EXPECT_EQ(std::get<OpenedGame>(read).Game.MaxUndos, 4);
    EXPECT_FALSE(std::get<OpenedGame>(read).EndedMessage.has_value());
}

TEST_F(GameFileRead, EachRefusedFileNamesItselfAndItsReason) {
    const std::string readError = "An error occured while reading from \"";
    WriteBytes(File("text.psq"), "Just some notes\n");
    WriteBytes(File("empty.psq"), "");
    WriteBytes(File("text.qtx"), "Just some notes\n");
    // It begins with a good header and is longer than 65536 bytes, so it must be refused for its
    // length and not as something other than a record.
    WriteBytes(File("long.psq"), "Piskvorky 15x15, 0:11, 0\r\n" + std::string(70000, '\n'));
    std::filesystem::create_directory(File("folder.psq"));
    // Opening a pipe to read normally waits for a writer, and none comes here. The reader has to
    // find out that this is no regular file without getting stuck.
    ASSERT_EQ(::mkfifo(File("pipe.psq").c_str(), 0600), 0);
    // For contents that match neither kind, the name chooses the words: the same notes are "not a
    // Gomocup record" as .psq and "not a QTX file" as .qtx.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"text.psq", File("text.psq").string() + " is not a Gomocup record."},
        {"empty.psq", File("empty.psq").string() + " is not a Gomocup record."},
        {"text.qtx", File("text.qtx").string() + " is not a QTX file."},
        {"long.psq", "Cannot open \"" + File("long.psq").string() +
                         "\": it is longer than 64 KiB, too long for a Gomocup record."},
        {"folder.psq",
         "Cannot open \"" + File("folder.psq").string() + "\": it is not a regular file."},
        {"pipe.psq",
         "Cannot open \"" + File("pipe.psq").string() + "\": it is not a regular file."},
        {"missing.psq", readError + File("missing.psq").string() + "\"."},
    };
    for (const auto& [name, message] : cases)
        EXPECT_EQ(Refusal(File(name)), message) << name;
}

TEST_F(GameFileRead, SaveAsWritesARecordByNameOrByFilter) {
    // Either the name or the chosen filter is enough to make it a record, and neither of them
    // means a saved game.
    EXPECT_TRUE(SavesGomocupRecord("/a/b.PSQ", false));
    EXPECT_TRUE(SavesGomocupRecord("/a/b.txt", true));
    EXPECT_FALSE(SavesGomocupRecord("/a/b.qtx", false));
    const GameRecord game = ThreeStoneGame(0);
    // The true stands for the record filter, so the .txt file gets a record. The expected text is
    // made without the tick 99999, which therefore plays no part in a record.
    ASSERT_TRUE(WriteGameFile(File("r.txt").string(), true, game, 99999));
    EXPECT_EQ(ReadBytes(File("r.txt")), EncodeGomocupRecord(GomocupRecordOf(game)));
    // For a saved game the tick does count, and the same 99999 goes into the expected bytes.
    ASSERT_TRUE(WriteGameFile(File("g.qtx").string(), false, game, 99999));
    EXPECT_EQ(ReadBytes(File("g.qtx")), EncodeSavedGame(SavedGameOf(game, 99999)));
}

TEST_F(GameFileRead, RecordIsWrittenWholeOrNotAtAll) {
    WriteBytes(File("plain"), "x");
    // "plain" is a file, so no path can go through it and the write has to fail. The check after
    // it shows that the file in the way was not touched.
    EXPECT_FALSE(WriteGameFile((File("plain") / "r.psq").string(), true, ThreeStoneGame(0), 0));
    EXPECT_EQ(ReadBytes(File("plain")), "x");
    WriteBytes(File("old.psq"), "old");
    // A mode unlike the usual 0644, so that it can be told from what a newly made file would get.
    ASSERT_EQ(::chmod(File("old.psq").c_str(), 0640), 0);
    ASSERT_TRUE(WriteGameFile(File("old.psq").string(), true, ThreeStoneGame(0), 0));
    EXPECT_EQ(ReadBytes(File("old.psq")).substr(0, 9), "Piskvorky");
    struct stat info {};
    ASSERT_EQ(::stat(File("old.psq").c_str(), &info), 0);
    // The new contents must keep the permissions of the file they replace, so saving again does
    // not open it to other users.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

}  // namespace
}  // namespace quintrix
