// Gomocup records through Save As and Open: every kind of game the window can reach comes back
// the same, the times of play are written and shown again, and hostile records change nothing.
#include <sys/stat.h>

#include "app/FormFixture.h"
#include "storage/GomocupRecord.h"
#include "storage/Settings.h"
#include "support/FileBytes.h"

namespace quintrix {
namespace {

// Drives the window's Save As and Open with scripted file choices and compares the game, the clock
// and the messages before and after. One parameterized suite plays whole games and reopens each
// position on the way; the other tests save short games or write records by hand to pin down
// times, names, early endings and refusals. All of them share the fixture's window and scripted
// platform. Platform.Tick has to be set before the step it times, and answers before the click
// that asks for them.
class GomocupFormTest : public FormTest {
protected:
    std::filesystem::path File(const std::string& name) const { return Folder.Path() / name; }

    void SaveTo(const SaveFileChoice& choice) {
        Platform.SaveAnswers = {choice};
        Form->SaveAs1Click();
    }
    void Open(const std::filesystem::path& file) {
        Platform.OpenAnswers = {file.string()};
        Form->Open1Click();
    }
};

// ---- The round trip ----

enum class Play { HumanFirst, ComputerFirst, Autoplay };

struct RoundTripCase {
    int GridSize;
    Play How;
};

// Gives the case its name in the test list, such as "Size5_Autoplay". GoogleTest takes only
// letters, digits and underscores there, and each name must be unique within the suite.
std::string CaseText(const RoundTripCase& c) {
    const char* how = c.How == Play::HumanFirst      ? "HumanFirst"
                      : c.How == Play::ComputerFirst ? "ComputerFirst"
                                                     : "Autoplay";
    return "Size" + std::to_string(c.GridSize) + "_" + how;
}

// GoogleTest finds this overload by the argument's type and uses it to print the parameter;
// otherwise a failure would show the struct's raw bytes.
void PrintTo(const RoundTripCase& c, std::ostream* os) {
    *os << CaseText(c);
}

std::string CaseName(const testing::TestParamInfo<RoundTripCase>& info) {
    return CaseText(info.param);
}

class GomocupRoundTrip : public GomocupFormTest, public testing::WithParamInterface<RoundTripCase> {
protected:
    // Saves the game as a record (by its name, or by the filter under another name), shows
    // another game, opens the record and checks that the same game is back.
    void SaveAndReopen(const std::string& when) {
        SCOPED_TRACE(when + " at move " + std::to_string(Game().MoveNumber));
        // A full copy, because both the other game and the opened record overwrite the window's
        // game.
        const GameRecord before = Game();
        // Alternates the two ways of asking for a record: the first call saves "game.psq" by its
        // name, the second "game.txt" by the filter, and so on.
        const bool byFilter = saves_++ % 2 == 1;
        const auto file = File(byFilter ? "game.txt" : "game.psq");
        SaveTo(SaveFileChoice(file.string(), byFilter));
        ASSERT_EQ(ReadBytes(file).substr(0, 10), "Piskvorky ");

        // The game in between has a different board size, so a size or stones left over from it
        // cannot pass for a successful load.
        Game().GridSize = before.GridSize == 5 ? 6 : 5;
        Form->StartGame();
        Platform.Answers = {MsgButton::No};  // a decided game ends again: no new game
        Open(file);
        // A game that is still undecided asks nothing, so the unused answer is dropped before it
        // can meet a later question.
        Platform.Answers.clear();

        EXPECT_EQ(Game().GridSize, before.GridSize);
        EXPECT_EQ(Game().WhoStarts, before.WhoStarts == 1 ? 1 : 0) << "the first mover";
        EXPECT_EQ(Game().MoveNumber, before.MoveNumber);
        // Compared with the old MoveNumber, not the old HighestMoveNumber: moves that were undone
        // are not part of the record, so nothing is left to redo.
        EXPECT_EQ(Game().HighestMoveNumber, before.MoveNumber);
        EXPECT_EQ(Game().MaxUndos, 1);
        // MoveNumber is the next move's number, so the last stone is at MoveNumber - 1.
        for (int k = 1; k < before.MoveNumber; ++k)
            ASSERT_EQ(Game().MoveList[k], before.MoveList[k]) << "move " << k;
        for (int x = 1; x <= before.GridSize; ++x)
            for (int y = 1; y <= before.GridSize; ++y)
                ASSERT_EQ(Game().BoardCells.at(x, y), before.BoardCells.at(x, y)) << x << "," << y;
        // Play goes on from the reopened game, so the flag is set back by hand to let the next
        // AppIdle keep playing both sides.
        Game().AutoplayOn = before.AutoplayOn;
    }

    // GoogleTest builds a new fixture object for each test, so every game begins again with the
    // .psq name.
    int saves_ = 0;
};

TEST_P(GomocupRoundTrip, EveryPositionOfTheGameComesBackTheSame) {
    const RoundTripCase& c = GetParam();
    Game().GridSize = static_cast<std::uint16_t>(c.GridSize);
    // A fixed value for each size, 35 for 5 and 147 for 21, keeps a failing game repeatable.
    Random.Fallback = 7 * c.GridSize;
    // Play::HumanFirst and its like work here although the fixture has a method named Play,
    // because a name before :: is looked up among types and namespaces only. A variable declared
    // with plain Play would find the method instead.
    if (c.How == Play::ComputerFirst)
        Form->Computer1Click();
    else
        Form->Human1Click();
    SaveAndReopen("before the first move");
    // Switched on only after the first save, so that save still covers a board without stones.
    if (c.How == Play::Autoplay) Game().AutoplayOn = true;

    // The bound ends the loop even if a step places no stone; the check after the loop then
    // reports the unfinished game.
    for (int pair = 1; Game().GameRunning && pair <= MaxMoves; ++pair) {
        Platform.Tick += 700;
        // Any move may end the game and raise the new-game question. No keeps the finished board,
        // which the last save needs.
        Platform.Answers = {MsgButton::No};
        if (c.How == Play::Autoplay) {
            Form->AppIdle();
        } else {
            // The human plays the computer's own suggestion from the keyboard.
            Form->Hint1Click();
            Form->Placestone1Click();
        }
        Platform.Answers.clear();
        // By the third pair there are moves to take back, so this position is saved while undone
        // moves still lie beyond the current one.
        if (pair == 3 && Game().GameRunning && c.How != Play::Autoplay) {
            Form->Undomove1Click();
            SaveAndReopen("after an undo");
        }
        SaveAndReopen("during the game");
        // A failed ASSERT inside SaveAndReopen leaves only that method, so the test has to stop
        // itself here.
        if (HasFatalFailure()) return;
    }
    EXPECT_FALSE(Game().GameRunning) << "the game came to its end";
    SaveAndReopen("after the end");
    EXPECT_FALSE(Game().GameRunning) << "a finished game ends again when opened";
}

// With the sizes 5 to 21 that the refusal messages name, this makes 17 x 3 = 51 games.
std::vector<RoundTripCase> AllSizesAndWaysOfPlay() {
    std::vector<RoundTripCase> cases;
    for (int size = MinGridSize; size <= MaxGridSize; ++size)
        for (Play how : {Play::HumanFirst, Play::ComputerFirst, Play::Autoplay})
            cases.push_back({size, how});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Games, GomocupRoundTrip, testing::ValuesIn(AllSizesAndWaysOfPlay()),
                         CaseName);

// ---- Times ----

TEST_F(GomocupFormTest, EachMovesTimeIsWrittenAndTheClockShowsTheirSum) {
    Platform.Tick = 10000;
    Game().GridSize = 15;
    Form->Computer1Click();  // the opening at once: 0 ms
    Platform.Tick = 12500;
    ClickPoint(1, 1);  // 2500 ms, and the reply at the same tick
    // The clock counts from the reply at 12500, so this move takes 73000 - 12500 = 60500 ms.
    Platform.Tick = 73000;
    ClickPoint(15, 15);  // 60500 ms
    SaveTo(SaveFileChoice(File("timed.psq").string()));
    const std::string text = ReadBytes(File("timed.psq"));
    ASSERT_EQ(text.substr(0, 26), "Piskvorky 15x15, 11:0, 0\r\n");
    // The computer's stones end in ",0": each came at once.
    // The computer moved first: its name first.
    const std::vector<std::string> lines = {",0\r\n",          "1,1,2500\r\n", ",0\r\n",
                                            "15,15,60500\r\n", ",0\r\n",       "Quintrix\r\n",
                                            "Human\r\n",       "-1\r\n"};
    // The header checked above is 26 characters long with its line end, so the scan starts at the
    // first move.
    std::size_t at = 26;
    for (const std::string& line : lines) {
        const std::size_t end = text.find("\r\n", at) + 2;
        const std::string got = text.substr(at, end - at);
        // Only the end of each line is compared, because the computer's points are not fixed here.
        // The length is tested first, since the subtraction would wrap on a shorter line.
        EXPECT_TRUE(got.size() >= line.size() &&
                    got.compare(got.size() - line.size(), line.size(), line) == 0)
            << got << " should end in " << line;
        at = end;
    }
    // Nothing may follow the eight expected lines.
    EXPECT_EQ(at, text.size());

    // The load happens at a tick far from those of the saved game, so a clock that reused old
    // ticks would not show the expected sum.
    Platform.Tick = 500000;
    Form->StartGame();
    Open(File("timed.psq"));
    Form->Timer1Timer();
    EXPECT_EQ(Platform.ElapsedText, "00:01:03");  // 2500 + 60500 ms
    // Moves that came from the file have no time of their own; the next one counts from the
    // load.
    Platform.Tick = 504000;
    // Four seconds after the load at 500000, so the move is written with 4000, while the reloaded
    // move at 1,1 has lost its 2500 and is written with 0.
    ClickPoint(8, 1);
    SaveTo(SaveFileChoice(File("again.psq").string()));
    const std::string again = ReadBytes(File("again.psq"));
    EXPECT_NE(again.find("\r\n1,1,0\r\n"), std::string::npos) << again;
    EXPECT_NE(again.find("\r\n8,1,4000\r\n"), std::string::npos) << again;
}

TEST_F(GomocupFormTest, AQtxNameWithoutTheFilterStaysASavedGame) {
    Form->StartGame();
    ClickPoint(10, 10);
    SaveTo(SaveFileChoice(File("g.qtx").string()));
    EXPECT_EQ(ReadBytes(File("g.qtx")).substr(0, 4), "QTX ");
    // The extension alone selects the record format here, and capitals count the same as small
    // letters.
    SaveTo(SaveFileChoice(File("g.PSQ").string()));
    EXPECT_EQ(ReadBytes(File("g.PSQ")).substr(0, 9), "Piskvorky");
}

TEST_F(GomocupFormTest, RecordNamedOnTheCommandLineIsOpened) {
    // The subfolder and the space in the name check that the parameter is used whole.
    const auto file = File("archive/2019 final.psq");
    std::filesystem::create_directories(file.parent_path());
    WriteBytes(file,
               "Piskvorky 20x20, 11:11, 0\r\n10,10,0\r\n11,11,0\r\n-1\r\n1,Freestyle20_1\r\n");
    // Parameters enter through the constructor, so the window made by SetUp is replaced by a new
    // one.
    Form = std::make_unique<TFormMain>(Platform, Random, Folder.Folders(), Settings{},
                                       std::vector<std::string>{file.string()});
    Form->FormCreate();
    Form->FormShow();
    EXPECT_TRUE(Platform.Messages.empty());
    EXPECT_EQ(Game().GridSize, 20);
    EXPECT_EQ(Game().BoardCells.at(10, 10), 1);
    EXPECT_EQ(Game().BoardCells.at(11, 11), 2);
    // Both sides carry the same level, 11, so the record does not say which is the human. After
    // two moves the first mover is due, and that side becomes the human's.
    EXPECT_EQ(Game().WhoStarts, 0) << "the human is to move";
    EXPECT_TRUE(Game().GameRunning);
    EXPECT_EQ(Platform.SizeText, "20x20");
}

TEST_F(GomocupFormTest, TheLongestTimeARecordMayBringShowsOnTheClock) {
    // Two times of 900000000 ms make 1800000000 ms, exactly the 500 hours allowed. One hour more
    // is 1803600000, still below the 2147483647 a signed 32-bit number can hold.
    WriteBytes(File("long.psq"), "Piskvorky 15x15, 0:11, 0\r\n8,8,900000000\r\n9,9,900000000\r\n");
    Platform.Tick = 1000;
    Open(File("long.psq"));
    ASSERT_TRUE(Platform.Messages.empty()) << Platform.Messages[0].Text;
    EXPECT_EQ(Platform.ElapsedText, "500:00:00");
    Platform.Tick += 3600 * 1000;
    Form->Timer1Timer();
    EXPECT_EQ(Platform.ElapsedText, "501:00:00") << "the clock runs on, never negative";
}

// Through the window with an opponent program: its name is the computer's in the trailer.
TEST_F(GomocupFormTest, TheOpponentProgramsNameIsWrittenForTheComputer) {
    Form = std::make_unique<TFormMain>(
        Platform, Random, Folder.Folders(), Settings{},
        std::vector<std::string>{"--opponent", "/opt/engines/pbrain-test"});
    Form->FormCreate();
    Form->FormShow();
    ASSERT_EQ(Platform.Children.size(), 1u);
    // The replies follow the order of the conversation: OK to the start, then the answer to ABOUT,
    // and only then a move. Each Advance lets the window deal with the reply before the next step.
    Platform.Children.back()->Say("OK\r\n");
    Platform.Advance(1000);
    // Asked for its name, it gives a version alone.
    ASSERT_EQ(Platform.Children.back()->Lines().back(), "ABOUT");
    // Without a name in the answer, the program's file name, "pbrain-test", is what the trailer
    // must show.
    Platform.Children.back()->Say("version=\"1.0\"\r\n");
    Platform.Advance(1000);
    ClickPoint(10, 10);
    // The program counts points from 0 and the record from 1, so this reply is written as 12,12.
    Platform.Children.back()->Say("11,11\r\n");
    ASSERT_EQ(Game().MoveNumber, 3);
    SaveTo(SaveFileChoice(File("vs.psq").string()));
    const std::string text = ReadBytes(File("vs.psq"));
    const std::string end = "\r\n12,12,0\r\nHuman\r\npbrain-test\r\n-1\r\n";
    // Makes sure that the subtraction in the next check cannot wrap on a short text.
    ASSERT_GE(text.size(), end.size());
    EXPECT_EQ(text.substr(text.size() - end.size()), end) << text;
}

// ---- A record the tournament manager ended for an illegal move ----

TEST_F(GomocupFormTest, RecordEndedOnAStoneOpensFinishedAndSaysWhichMoveWasRefused) {
    Platform.Tick = 3000;
    Form->StartGame();
    const auto file = File("illegal.psq");
    WriteBytes(file,
               "Piskvorky 15x15, 11:0, 0\r\n8,8,0\r\n9,9,1000\r\n8,9,0\r\n9,9,500\r\n"
               "pbrain-alpha.exe\r\nHuman\r\n-1\r\n0,Freestyle15\r\n");
    Platform.Tick = 9000;
    // Set by hand so that finding it off afterwards shows that opening the record stopped the
    // clock.
    Platform.TimerEnabled = true;
    Open(file);

    ASSERT_EQ(Platform.Messages.size(), 1u) << "the message only: no new-game question";
    EXPECT_EQ(Platform.Messages[0].Text,
              "\"" + file.string() +
                  "\" is opened without its last move: move 4 on line 5 (\"9,9,500\") is on a "
                  "point that already holds a stone, and the game ended there.");
    EXPECT_EQ(Platform.Messages[0].Type, MsgType::Warning);
    EXPECT_EQ(Platform.Messages[0].Buttons, MbOk);
    EXPECT_EQ(Game().MoveNumber, 4);
    EXPECT_EQ(Game().BoardCells.at(8, 9), 1) << "the moves before it are on the board";
    EXPECT_FALSE(Game().GameRunning);
    EXPECT_FALSE(Platform.TimerEnabled) << "the clock stopped where the game ended";
    // The three moves kept took 0 + 1000 + 0 ms. A clock still counting from the earlier game
    // would show six seconds, 9000 - 3000.
    EXPECT_EQ(Platform.ElapsedText, "00:00:01");
    ClickPoint(1, 1);
    EXPECT_EQ(Game().MoveNumber, 4) << "a finished game takes no more stones";
}

// ---- A record played on after a five, under other rules ----

// The human (black, level 0) makes five along y = 5 at move 9; white plays on at move 10, and the
// tournament manager's result line follows the trailer.
const std::string PlayedOnRecord =
    "Piskvorky 15x15, 0:11, 0\r\n5,5,0\r\n5,6,0\r\n6,5,0\r\n6,6,0\r\n7,5,0\r\n7,6,0\r\n"
    "8,5,0\r\n8,6,0\r\n9,5,0\r\n9,6,700\r\npbrain-r1.exe\r\npbrain-r2.exe\r\n-1\r\n"
    "1,Renju15_1\r\n";

TEST_F(GomocupFormTest, RecordPlayedOnAfterAFiveOpensWholeAndFinishedAtThatFive) {
    Form->StartGame();
    const auto file = File("renju.psq");
    WriteBytes(file, PlayedOnRecord);
    Open(file);

    ASSERT_EQ(Platform.Messages.size(), 1u) << "the message only: no new-game question";
    EXPECT_EQ(Platform.Messages[0].Text,
              "\"" + file.string() +
                  "\" goes on after the five made at move 9, so it was played under other rules. "
                  "All 10 of its moves are shown for review, with the game over at that five.");
    EXPECT_EQ(Platform.Messages[0].Type, MsgType::Information);
    EXPECT_EQ(Game().MoveNumber, 11) << "every stone, the ones after the five too";
    // Move 10, the one after the five; even moves have code 2.
    EXPECT_EQ(Game().BoardCells.at(9, 6), 2);
    EXPECT_FALSE(Game().GameRunning);
    EXPECT_FALSE(Platform.TimerEnabled);
    // Columns become letters, 5 to E and 9 to I, and rows count from the bottom: y = 5 on a board
    // of 15 is row 15 - 5 + 1 = 11.
    EXPECT_NE(std::find(Platform.Announcements.begin(), Platform.Announcements.end(),
                        "You win: E11 to I11"),
              Platform.Announcements.end())
        << "the five of move 9 is the result";
    ClickPoint(1, 1);
    EXPECT_EQ(Game().MoveNumber, 11) << "a finished game takes no more stones";

    // Saved as a record, it opens the same way again.
    SaveTo(SaveFileChoice(File("again.psq").string()));
    Open(File("again.psq"));
    ASSERT_EQ(Platform.Messages.size(), 2u);
    EXPECT_EQ(Platform.Messages[1].Type, MsgType::Information);
    EXPECT_EQ(Game().MoveNumber, 11);
    // Saved as a game of this program's own, it opens whole and over, as any won game does.
    SaveTo(SaveFileChoice(File("again.qtx").string()));
    // A saved game that is over raises the new-game question, which the record did not, so an
    // answer has to be ready.
    Platform.Answers = {MsgButton::No};
    Open(File("again.qtx"));
    EXPECT_EQ(Game().MoveNumber, 11);
    EXPECT_FALSE(Game().GameRunning);
}

// ---- Hostile records ----

struct RefusedRecord {
    // Becomes the test's name, and "Folder" and "Pipe" also tell the test what to create in place
    // of a file.
    std::string Name;
    std::string Text;    // written to "hostile.psq"
    std::string Reason;  // the message after "Cannot open "F": ", or the whole message
    bool WholeMessage = false;
};

void PrintTo(const RefusedRecord& c, std::ostream* os) {
    *os << c.Name;
}

class GomocupRefused : public GomocupFormTest, public testing::WithParamInterface<RefusedRecord> {};

TEST_P(GomocupRefused, ShowsItsMessageAndLeavesTheGameExactlyAsItWas) {
    Platform.Tick = 3000;
    Form->StartGame();
    // Puts stones on the board, so that a refused record has something to damage.
    ClickPoint(10, 10);
    const GameRecord before = Game();
    // Taken after the click and right before opening, since the click itself may repaint.
    const int repaints = Platform.Repaints;
    // The later tick would expose a refused load that restarted the game's clock.
    Platform.Tick = 9000;
    const auto file = File("hostile.psq");
    // Opening a pipe for reading normally waits for a writer, so the kind of file must be checked
    // before it is opened, or this test would hang.
    if (GetParam().Name == "Folder")
        std::filesystem::create_directory(file);
    else if (GetParam().Name == "Pipe")
        ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    else
        WriteBytes(file, GetParam().Text);

    Open(file);

    ASSERT_EQ(Platform.Messages.size(), 1u);
    const std::string expected =
        GetParam().WholeMessage ? file.string() + GetParam().Reason
                                : "Cannot open \"" + file.string() + "\": " + GetParam().Reason;
    EXPECT_EQ(Platform.Messages[0].Text, expected);
    EXPECT_EQ(Platform.Messages[0].Type, MsgType::Error);
    EXPECT_EQ(Platform.Messages[0].Buttons, MbOk);
    ExpectGameAsBefore(before, repaints);
}

const std::string FiveThenMore =
    "Piskvorky 15x15, 0:11, 0\r\n5,5,0\r\n5,6,0\r\n6,5,0\r\n6,6,0\r\n7,5,0\r\n7,6,0\r\n8,5,0\r\n"
    "8,6,0\r\n9,5,0\r\n9,6,0\r\n-1\r\n";

// A repeated point is refused only when more moves follow it; as the last move it opens as a
// finished game instead. In the times case two moves already make 1999999998 ms, above the limit
// of 1800000000, so the message names move 2 although a third follows. The overlong case is valid
// up to its trailer, and its 70000 extra characters exceed the 65536 of 64 KiB.
INSTANTIATE_TEST_SUITE_P(
    Records, GomocupRefused,
    testing::Values(
        RefusedRecord{"NotSquare", "Piskvorky 20x15, 11:11, 0\r\n1,1,0\r\n-1\r\n",
                      "its board is 20x15; boards must be square, 5x5 to 21x21."},
        RefusedRecord{"Size32", "Piskvorky 32x32, 11:11, 0\r\n1,1,0\r\n-1\r\n",
                      "its board is 32x32; boards must be square, 5x5 to 21x21."},
        RefusedRecord{"OffTheBoard", "Piskvorky 15x15, 0:11, 0\r\n8,8,0\r\n8,16,0\r\n",
                      "move 2 on line 3 (\"8,16,0\") is off the 15x15 board."},
        RefusedRecord{"OnAnOccupiedPointBeforeTheLastMove",
                      "Piskvorky 15x15, 0:11, 0\r\n8,8,0\r\n8,8,0\r\n9,9,0\r\n",
                      "move 2 on line 3 (\"8,8,0\") is on a point that already holds a stone."},
        RefusedRecord{"MoveAfterASecondHeader",
                      "Piskvorky 15x15, 0:11, 0\r\n8,8,0\r\nPiskvorky 15x15, 0:11, 0\r\n9,9,0\r\n",
                      "line 4 (\"9,9,0\") holds a move, but the moves ended at line 3 "
                      "(\"Piskvorky 15x15, 0:11, 0\")."},
        RefusedRecord{"TimesPastTheClock",
                      "Piskvorky 15x15, 0:11, 0\r\n8,8,999999999\r\n9,9,999999999\r\n"
                      "10,10,999999999\r\n",
                      "the moves' times up to move 2 on line 3 (\"9,9,999999999\") add up to more "
                      "than 500 hours, longer than the clock can run."},
        RefusedRecord{"NotANumber", "Piskvorky 15x15, 0:11, 0\r\n8,8,0\r\n9,x,0\r\n",
                      "line 3 (\"9,x,0\") holds something other than numbers where a move "
                      "belongs."},
        RefusedRecord{"OffTheBoardAfterAFive",
                      FiveThenMore.substr(0, FiveThenMore.size() - 4) + "1,16,0\r\n-1\r\n",
                      "move 11 on line 12 (\"1,16,0\") is off the 15x15 board."},
        RefusedRecord{"LongerThan64KiB",
                      "Piskvorky 15x15, 0:11, 0\r\n8,8,0\r\n-1\r\n" + std::string(70000, 'x'),
                      "it is longer than 64 KiB, too long for a Gomocup record."},
        RefusedRecord{"Folder", "", "it is not a regular file."},
        RefusedRecord{"Pipe", "", "it is not a regular file."},
        RefusedRecord{"NotARecord", "Some notes about a game\n", " is not a Gomocup record.",
                      true}),
    [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace quintrix
