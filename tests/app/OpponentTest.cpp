// The main window with an opponent program, scripted: the program's moves arrive later through
// the event loop, and every way it can fail hands the game to the built-in player.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/Announcements.h"
#include "app/FormFixture.h"
#include "storage/Settings.h"

namespace quintrix {

namespace {

// Drives the main window through a scripted platform and plays the part of the opponent program
// line by line, so no real process runs and time moves only when a test advances it. A typical
// test builds the window with an opponent path, answers START and ABOUT through the fixture,
// clicks a crossing, and then lets the scripted child speak, fall silent or exit. It then checks
// the game state, the lines sent to the child, and the messages and announcements the platform
// recorded. Order matters: the child's answer releases the next command, and a short gap must pass
// before it goes out. Board cells count from 1 and the program's coordinates from 0, so a click on
// 10,10 is sent as 9,9.
const char* const Engine = "/opt/engines/pbrain-test";
// A record of two stones on a 15 x 15 board, the player to move.
const char* const SavedGameText = "Piskvorky 15x15, 11:11, 0\r\n8,8,0\r\n9,9,0\r\n-1\r\n";

class OpponentTest : public FormTest {
public:
    // Tests wait by the window's own limit instead of a number of their own: one millisecond less
    // for a quick reply, exactly the limit for a slow one.
    static std::uint32_t ThinkingNoticeMs() { return TFormMain::ThinkingNoticeMs; }
    // Empty, so that no window is set up before the test body runs; each test picks its own
    // parameters and settings through one of the Create helpers.
    void SetUp() override {}

    // May be called again within a test: the new window replaces the old one while Platform and
    // its records stay, so children and dialogs go on being counted from the first window.
    void CreateWith(std::vector<std::string> params, const Settings& settings = Settings{}) {
        Form = std::make_unique<TFormMain>(Platform, Random, Folder.Folders(), settings,
                                           std::move(params));
        // Creation comes before showing, as with a real window; the tests count on the program
        // having been started once both have run.
        Form->FormCreate();
        Form->FormShow();
    }
    // Leaves the program idle after START, the INFO lines and ABOUT, with the player to move. The
    // default settings give the player the first move, which is why no BEGIN is expected.
    void CreatePlaying(const Settings& settings = Settings{}) {
        CreateWith({"--opponent", Engine}, settings);
        ASSERT_EQ(Platform.Children.size(), 1u);
        Handshake();
    }

    // The program opens the game: it has taken START and been asked for its first move.
    void CreateProgramOpening() {
        // A value of 1 gives the first move to the program, so the last line after the INFO lines
        // is BEGIN.
        Settings settings;
        settings.WhoStarts = 1;
        CreateWith({"--opponent", Engine}, settings);
        Child().Say("OK\r\n");
        // The INFO lines go out one at a time with a gap between them; a second is ample for the
        // whole row and for the BEGIN that follows.
        Platform.Advance(1000);
        // A failed ASSERT leaves just this helper, not the test that called it; callers wrap the
        // call in ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_EQ(LastLine(), "BEGIN");
    }

    // The child started last, so the meaning changes once a new program is started: take a
    // reference beforehand to go on looking at the old one. At least one child must have been
    // started.
    ScriptedChild& Child() { return *Platform.Children.back(); }
    // Gives an empty string when nothing has been sent, so a comparison fails with a readable text
    // instead of reading past an empty list.
    std::string LastLine() {
        const auto lines = Child().Lines();
        return lines.empty() ? "" : lines.back();
    }
    // Looks through everything sent to the current child for a line equal to the whole text, for
    // lines that others have followed since.
    bool Sent(const std::string& line) {
        const auto lines = Child().Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // The program takes START and the game has sent every INFO; a program started for a game
    // is then asked its name once, and answers with AboutAnswer.
    void Handshake() {
        // The size is read from the game, so the same helper serves a 19 board and the 9, 13 and
        // 15 boards of the tests that change it.
        ASSERT_EQ(LastLine(), "START " + std::to_string(Game().GridSize));
        Child().Say("OK\r\n");
        Platform.Advance(1000);
        // ABOUT has to be answered before anything else can be sent, and the gap after the answer
        // lets a waiting command go out.
        if (LastLine() == "ABOUT") {
            Child().Say(AboutAnswer);
            Platform.Advance(EngineHost::CommandGapMs);
        }
        const auto lines = Child().Lines();
        // Searched from the back, because ABOUT or a first move request may already stand after
        // the last INFO.
        const auto lastInfo = std::find_if(lines.rbegin(), lines.rend(), [](const std::string& l) {
            return l.rfind("INFO ", 0) == 0;
        });
        // Must hold before the iterator is read: with no INFO sent at all it points to nothing.
        ASSERT_TRUE(lastInfo != lines.rend());
        // This is the INFO that closes the row, so finding it last shows that the row went out
        // complete.
        ASSERT_EQ(*lastInfo, "INFO time_left 2147483647");
    }
    // The last `count` lines the program was sent (all of them when it was sent fewer).
    std::vector<std::string> LastLines(std::size_t count) {
        // The lines are held in one local list so that both iterators below belong to the same
        // container.
        const auto lines = Child().Lines();
        // Asking for 5 lines when 3 were sent gives min(5, 3) = 3, so the start never falls before
        // the beginning of the list.
        return {lines.end() - static_cast<std::ptrdiff_t>(std::min(count, lines.size())),
                lines.end()};
    }
    // The program is sent `takebacks`, one after the other, each once it has answered the one
    // before with OK, and answers the last.
    void AnswerTakebacks(const std::vector<std::string>& takebacks) {
        // The order given is the order expected, latest stone first. Without the OK the next
        // TAKEBACK would not be sent, and the check in the next round would still see the old
        // line.
        for (const std::string& line : takebacks) {
            Platform.Advance(20);
            EXPECT_EQ(LastLine(), line);
            Child().Say("OK\r\n");
        }
        // Lets the gap after the last OK pass, so that the next click is sent at once.
        Platform.Advance(20);
    }
    // A version and no name: the status line keeps the file name.
    std::string AboutAnswer = "version=\"1.0\"\r\n";
    // Gives an empty string when no message box was shown, so tests can compare without checking
    // the count first.
    std::string LastMessage() const {
        return Platform.Messages.empty() ? "" : Platform.Messages.back().Text;
    }
    // Builds the whole message from its middle part. The name is the file name of Engine and must
    // change with it, and the reason is passed without a full stop because one is added here.
    static std::string Failure(const std::string& why) {
        return "The opponent program \"pbrain-test\" " + why +
               ".\nThe built-in player takes over for the rest of this game.";
    }
};

TEST_F(OpponentTest, TheProgramIsStartedByItsPathAlone) {
    CreateWith({"--opponent", Engine});
    ASSERT_EQ(Platform.Children.size(), 1u);
    // The list of arguments starts with the path itself, so one element means that no argument was
    // added.
    EXPECT_EQ(Child().Arguments, std::vector<std::string>{Engine});
}

// The folder lies under the test's own data folder and is named after the program's file. It must
// exist by the time the program is told of it.
TEST_F(OpponentTest, TheProgramIsToldAFolderOfItsOwn) {
    CreatePlaying();
    const auto folder = Folder.Folders().DataHome / "Quintrix" / "engine-data" / "pbrain-test";
    EXPECT_TRUE(Sent("INFO folder " + folder.string()));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST_F(OpponentTest, TheReplyComesLaterFromTheProgram) {
    CreatePlaying();
    ClickPoint(10, 10);
    // The cell 10,10 counted from 1 becomes 9,9 for the program.
    EXPECT_EQ(LastLine(), "TURN 9,9");
    EXPECT_EQ(Game().MoveNumber, 2) << "no reply until the program answers";
    EXPECT_TRUE(Form->OpponentThinking());
    EXPECT_TRUE(Platform.TimerEnabled) << "the clock runs meanwhile";
    // The answer arrives in two pieces. Nothing may be played on "10," alone; the line counts once
    // its end has come.
    Child().Say("10,");
    Child().Say("10\r\n");
    EXPECT_EQ(Game().MoveNumber, 3);
    // The answer 10,10 counts from 0, so the stone lies at 11,11.
    EXPECT_EQ(Game().BoardCells.at(11, 11), Form->ZnakComputer());
    // Moves are listed from index 1 and MoveNumber is the number of the next move, so with
    // MoveNumber 3 the reply is at index 2.
    EXPECT_EQ(Game().MoveList[2], MakeMoveCode(11, 11));
    EXPECT_FALSE(Form->OpponentThinking());
    EXPECT_TRUE(Platform.Messages.empty());
    ASSERT_FALSE(Platform.Announcements.empty());
    EXPECT_EQ(Platform.Announcements.back(), MoveAnnouncement(Game(), 2, false));
    // A search that may match only at position 0 tests that the text begins with these words.
    EXPECT_EQ(Platform.Announcements.back().rfind("Computer: ", 0), 0u);
}

TEST_F(OpponentTest, AClickWhileTheProgramThinksIsIgnored) {
    CreatePlaying();
    ClickPoint(10, 10);
    // A copy from before the second click; at the end it shows that neither that click nor the
    // reply caused anything to be sent.
    const auto linesBefore = Child().Lines();
    ClickPoint(3, 3);
    EXPECT_EQ(Game().MoveNumber, 2);
    EXPECT_EQ(Game().BoardCells.at(3, 3), EmptyCell);
    Child().Say("10,10\r\n");
    EXPECT_EQ(Game().MoveNumber, 3) << "no stone was queued";
    EXPECT_EQ(Child().Lines(), linesBefore);
}

// One way for the program to fail while it owes a reply, with the reason the player is told.
struct FailureCase {
    const char* Name;
    // The function works on the fixture from outside the class, which is why the fixture's helpers
    // are public.
    std::function<void(OpponentTest&)> Fault;
    std::string Why;
};

// Takes the parameter through WithParamInterface because OpponentTest already is a test class;
// TestWithParam would bring in a second testing::Test.
class OpponentFailures : public OpponentTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(OpponentFailures, OneMessageAndTheBuiltInPlayerTakesOver) {
    CreatePlaying();
    ClickPoint(10, 10);
    // Copied after the player's stone is down and before the fault, so it holds that single stone.
    const CellGrid before = Game().BoardCells;
    std::vector<std::string> shown;
    // Runs while the message box is up. The built-in player's reply has to wait until the box is
    // closed, or the board would already differ here.
    Platform.DuringMessage = [&](const ShownMessage&) {
        EXPECT_EQ(Game().BoardCells, before) << "the board is as it was when the message shows";
    };
    GetParam().Fault(*this);
    // One box for one fault: ending the program afterwards must not be reported as a second
    // failure.
    ASSERT_EQ(Platform.Messages.size(), 1u);
    EXPECT_EQ(Platform.Messages[0].Text, Failure(GetParam().Why));
    EXPECT_EQ(Platform.Messages[0].Type, MsgType::Error);
    EXPECT_EQ(Game().MoveNumber, 3) << "the built-in player made the reply";
    EXPECT_TRUE(Child().Ended) << "the program is ended";
    // The rest of the game is the built-in player's, with no new program.
    ClickPoint(3, 3);
    // From 3 to 5 within one click: the player's stone and the built-in player's reply, with no
    // waiting in between.
    EXPECT_EQ(Game().MoveNumber, 5);
    EXPECT_EQ(Platform.Children.size(), 1u);
    EXPECT_EQ(Platform.Messages.size(), 1u);
    // The next game tries the program again.
    Form->New1Click();
    // The failure holds for the rest of one game; a new game starts a second child, and from here
    // Child() means that one.
    EXPECT_EQ(Platform.Children.size(), 2u);
    EXPECT_EQ(LastLine(), "START 19");
}

// The player's stone is at 9,9, so answering 9,9 hits a taken point, while 25 lies beyond the
// highest coordinate 18 of a 19 board. Silent waits out the full 6 s that its message names. The
// case names become part of the test names, so they hold letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Faults, OpponentFailures,
    testing::Values(FailureCase{"OffTheBoard", [](OpponentTest& t) { t.Child().Say("25,3\r\n"); },
                                "answered 25,3, which is off the board"},
                    FailureCase{"Occupied", [](OpponentTest& t) { t.Child().Say("9,9\r\n"); },
                                "answered 9,9, which is already taken"},
                    FailureCase{"Garbage", [](OpponentTest& t) { t.Child().Say("hello\r\n"); },
                                "answered \"hello\", which is not a move"},
                    FailureCase{"Silent", [](OpponentTest& t) { t.Platform.Advance(6000); },
                                "did not answer within 6 s"},
                    FailureCase{"Crash",
                                [](OpponentTest& t) {
                                    // The text given to Exit comes back word for word as the
                                    // reason in the message.
                                    t.Child().Exit("ended with exit status 139 (signal 11)");
                                },
                                "ended with exit status 139 (signal 11)"},
                    FailureCase{"Error",
                                [](OpponentTest& t) { t.Child().Say("ERROR out of memory\r\n"); },
                                "answered TURN with \"ERROR out of memory\""}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.Name); });

// Even a program that answered nonsense is told to leave before it is ended.
TEST_F(OpponentTest, AFailedProgramIsSentEnd) {
    CreatePlaying();
    ClickPoint(10, 10);
    Child().Say("25,3\r\n");
    EXPECT_EQ(LastLine(), "END");
}

TEST_F(OpponentTest, RefusedBoardSizeIsSaidAndTheBuiltInPlayerPlays) {
    CreateWith({"--opponent", Engine});
    Child().Say("ERROR only 15x15\r\n");
    // The words after ERROR are quoted as the program said them. The refusal answers START, so the
    // message shows before any stone is down.
    EXPECT_EQ(LastMessage(), Failure("refused the board size 19x19, saying \"only 15x15\""));
    EXPECT_EQ(Platform.Messages.size(), 1u);
    ClickPoint(10, 10);
    // No second attempt at the program: the click gets its reply from the built-in player at once.
    EXPECT_EQ(Game().MoveNumber, 3);
}

TEST_F(OpponentTest, TheProgramOpensWithBegin) {
    Settings settings;
    settings.WhoStarts = 1;
    CreateWith({"--opponent", Engine}, settings);
    Child().Say("OK\r\n");
    Platform.Advance(1000);
    EXPECT_EQ(LastLine(), "BEGIN");
    // BEGIN has been sent but no stone is down, so the next move is still the first.
    EXPECT_EQ(Game().MoveNumber, 1);
    ClickPoint(10, 10);
    EXPECT_EQ(Game().MoveNumber, 1) << "the human waits for the program's opening";
    Child().Say("9,9\r\n");
    EXPECT_EQ(Game().MoveNumber, 2);
    // The first mover's colour goes with the opening and not with the computer or the human, so
    // here it is the program's.
    EXPECT_EQ(Game().BoardCells.at(10, 10), FirstMoverCell);
}

TEST_F(OpponentTest, UndoTakesBothStonesBackInTheProgram) {
    CreatePlaying();
    ClickPoint(10, 10);
    Child().Say("10,10\r\n");
    Form->Undomove1Click();
    EXPECT_EQ(Game().MoveNumber, 1);
    // Undo takes two stones, the reply first and then the player's own, so that the program
    // removes them in reverse order of play.
    AnswerTakebacks({"TAKEBACK 10,10", "TAKEBACK 9,9"});
    ClickPoint(5, 5);
    // Both takebacks were confirmed, so the program's board matches the game and a plain TURN is
    // enough.
    EXPECT_EQ(LastLine(), "TURN 4,4");
}

TEST_F(OpponentTest, UndoWhileTheProgramThinksTakesBackThePlayersStone) {
    CreatePlaying();
    ClickPoint(10, 10);
    Child().Say("10,10\r\n");
    ClickPoint(5, 5);
    Platform.Advance(20);
    ASSERT_EQ(LastLine(), "TURN 4,4");
    // Taken before the undo, since Child() will mean the newly started program afterwards.
    ScriptedChild& old = Child();
    Form->Undomove1Click();
    EXPECT_EQ(Platform.Beeps, 0);
    // Just one stone goes back here, from 4 to 3, as the reply to it was never played.
    EXPECT_EQ(Game().MoveNumber, 3);
    EXPECT_EQ(Game().BoardCells.at(5, 5), EmptyCell);
    EXPECT_EQ(Stones(), 2);
    EXPECT_FALSE(Form->OpponentThinking());
    // Column 5 is E, and rows are counted from the bottom: 20 - 5 = 15.
    EXPECT_EQ(Platform.Announcements.back(), "Taken back: your E15");
    // The program cannot be stopped mid-think: it is ended and started anew.
    EXPECT_EQ(old.Lines().back(), "END");
    EXPECT_TRUE(old.Ended);
    ASSERT_EQ(Platform.Children.size(), 2u);
    Handshake();
    ClickPoint(7, 7);
    // The new program has seen no stone, so it is given the position instead of a single TURN. In
    // the third field 2 marks the player's stones and 1 the program's own; 6,6 is the stone just
    // clicked at 7,7.
    EXPECT_EQ(LastLines(5),
              (std::vector<std::string>{"BOARD", "9,9,2", "10,10,1", "6,6,2", "DONE"}));
    Child().Say("4,5\r\n");
    EXPECT_EQ(Game().MoveNumber, 5);
    EXPECT_TRUE(Platform.Messages.empty());
}

TEST_F(OpponentTest, UndoWhileTheProgramOpensBeeps) {
    // Unlike after a click, the program is thinking here with no stone on the board, so there is
    // nothing to take back and its thinking must not be cut short.
    ASSERT_NO_FATAL_FAILURE(CreateProgramOpening());
    Form->Undomove1Click();
    EXPECT_EQ(Platform.Beeps, 1) << "no stone of the player's awaits a reply";
    EXPECT_TRUE(Form->OpponentThinking());
    // Still the same program, whose answer to BEGIN is accepted below.
    EXPECT_EQ(Platform.Children.size(), 1u);
    Child().Say("9,9\r\n");
    EXPECT_EQ(Game().MoveNumber, 2);
}

TEST_F(OpponentTest, HintWhileTheProgramThinksBeeps) {
    CreatePlaying();
    ClickPoint(10, 10);
    // The counts are taken before the refused hint, so that what the refusal adds can be told from
    // what the click caused.
    const auto announced = Platform.Announcements.size();
    const auto moved = Platform.CursorMoves.size();
    Form->Hint1Click();
    EXPECT_EQ(Platform.Beeps, 1);
    EXPECT_EQ(Platform.CursorMoves.size(), moved) << "no crossing is suggested";
    ASSERT_EQ(Platform.Announcements.size(), announced + 1) << "only the reason is said";
    EXPECT_EQ(Platform.Announcements.back(), "Not now: the computer is thinking.");
    Child().Say("10,10\r\n");
    Form->Hint1Click();
    // The total stays at the one beep from before: this second hint is accepted.
    EXPECT_EQ(Platform.Beeps, 1);
    EXPECT_EQ(Platform.CursorMoves.size(), moved + 1) << "the player's turn again";
}

TEST_F(OpponentTest, ClickWhileTheProgramThinksBeepsAndSaysWhy) {
    CreatePlaying();
    ClickPoint(10, 10);
    // Counted after TURN went out, so any further line would have to come from the refused click.
    const auto sent = Child().Lines().size();
    ClickPoint(5, 5);
    EXPECT_EQ(Platform.Beeps, 1);
    EXPECT_EQ(Form->Game.BoardCells.at(5, 5), EmptyCell) << "no stone for a turn not the player's";
    ASSERT_FALSE(Platform.Announcements.empty());
    EXPECT_EQ(Platform.Announcements.back(), "Not now: the computer is thinking.");
    EXPECT_EQ(Child().Lines().size(), sent) << "the program is not told of it";
}

TEST_F(OpponentTest, SilentTakebackIsFollowedByRestartAndTheWholeBoard) {
    CreatePlaying();
    ClickPoint(10, 10);
    Child().Say("10,10\r\n");
    ClickPoint(5, 5);
    // The program has just answered, so the next command is held back for a short gap; without
    // this step the last line would still be the earlier TURN.
    Platform.Advance(20);
    EXPECT_EQ(LastLine(), "TURN 4,4") << "sent once the gap after the last answer has passed";
    Child().Say("4,5\r\n");
    Form->Undomove1Click();
    Platform.Advance(20);
    // Undo has two stones to take back, but the second TAKEBACK waits for the answer to the first,
    // which never comes.
    EXPECT_EQ(LastLine(), "TAKEBACK 4,5");
    // After 5 s without an OK the program's board can no longer be relied on. It is cleared with
    // RESTART instead of sending the other TAKEBACK.
    Platform.Advance(5000);
    EXPECT_EQ(LastLine(), "RESTART");
    Child().Say("OK\r\n");
    Platform.Advance(20);
    ClickPoint(7, 7);
    // RESTART left the program's board empty while two stones remain in the game, so the whole
    // position is sent with the new stone last.
    EXPECT_EQ(LastLines(5),
              (std::vector<std::string>{"BOARD", "9,9,2", "10,10,1", "6,6,2", "DONE"}));
    EXPECT_TRUE(Platform.Messages.empty()) << "the player is not troubled with it";
}

// With the program idle and the size unchanged, RESTART is enough. A program that still thinks
// cannot take it, which the think-cut tests below cover.
TEST_F(OpponentTest, NewGameAfterTheProgramsMoveKeepsTheProgram) {
    CreatePlaying();
    ClickPoint(10, 10);
    Child().Say("10,10\r\n");
    Form->New1Click();
    Platform.Advance(20);
    EXPECT_EQ(LastLine(), "RESTART");
    Child().Say("OK\r\n");
    Platform.Advance(20);
    ClickPoint(3, 3);
    EXPECT_EQ(LastLine(), "TURN 2,2");
    EXPECT_EQ(Platform.Children.size(), 1u) << "the same program goes on";
}

// A command given while the program thinks that begins another game.
struct ThinkCutCase {
    const char* Name;
    std::function<void(OpponentTest&)> Act;
    int GridSize;  // of the game that follows
};

// The same pair of bases as OpponentFailures: the fixture, and an interface that adds only the
// parameter.
class OpponentThinkCut : public OpponentTest, public testing::WithParamInterface<ThinkCutCase> {};

TEST_P(OpponentThinkCut, TheProgramIsStartedAnewAndTheNewGameGoesOnAtOnce) {
    CreatePlaying();
    ClickPoint(10, 10);
    ASSERT_TRUE(Form->OpponentThinking());
    // Held before the command, because the command starts another program and Child() moves on to
    // it.
    ScriptedChild& old = Child();
    GetParam().Act(*this);
    EXPECT_FALSE(Form->OpponentThinking());
    EXPECT_EQ(old.Lines().back(), "END");
    EXPECT_TRUE(old.Ended) << "not left to finish its think";
    ASSERT_EQ(Platform.Children.size(), 2u);
    EXPECT_EQ(Child().Arguments, std::vector<std::string>{Engine});
    // START stands alone, since nothing more may be sent before the new program answers it.
    EXPECT_EQ(Child().Lines(),
              std::vector<std::string>{"START " + std::to_string(GetParam().GridSize)});
    // An answer the old program had under way. On the new board 10,10 could look like a valid
    // move, so it must be dropped by where it came from.
    old.Say("10,10\r\n");
    EXPECT_EQ(Game().BoardCells.at(11, 11), EmptyCell) << "the old game's answer is dropped";
    Handshake();
    // Not always zero: the opened game brings two stones with it.
    const int stones = Stones();
    ClickPoint(3, 3);
    EXPECT_EQ(Stones(), stones + 1);
    EXPECT_TRUE(Form->OpponentThinking());
    // On an empty board the click makes MoveNumber 2 and one TURN tells it all. After the opened
    // game's two stones it becomes 4, and the position is sent, ending in DONE.
    EXPECT_EQ(LastLine(), Game().MoveNumber == 2 ? "TURN 2,2" : "DONE");
    // The corner 0,0 is free in all four cases and lies on even the smallest board of 9.
    Child().Say("0,0\r\n");
    EXPECT_EQ(Stones(), stones + 2) << "the new program answers";
    EXPECT_TRUE(Platform.Messages.empty());
}

// New keeps the 19 board, Medium makes it 13, Custom takes the 9 typed into the prompt, and Open
// takes the 15 written in the saved record.
INSTANTIATE_TEST_SUITE_P(
    Commands, OpponentThinkCut,
    testing::Values(ThinkCutCase{"New", [](OpponentTest& t) { t.Form->New1Click(); }, 19},
                    ThinkCutCase{"Medium", [](OpponentTest& t) { t.Form->Medium1Click(); }, 13},
                    ThinkCutCase{"Custom",
                                 [](OpponentTest& t) {
                                     // The prompt's answer has to be in place before the command,
                                     // which reads it while it runs.
                                     t.Platform.NumberAnswers = {"9"};
                                     t.Form->Custom1Click();
                                 },
                                 9},
                    ThinkCutCase{"Open",
                                 [](OpponentTest& t) {
                                     const auto file = t.Folder.Path() / "saved.qtx";
                                     // The stream is a temporary that closes at the end of this
                                     // statement, so the text is on disk before the window opens
                                     // the file.
                                     std::ofstream(file) << SavedGameText;
                                     t.Platform.OpenAnswers = {file.string()};
                                     t.Form->Open1Click();
                                 },
                                 15}),
    [](const testing::TestParamInfo<ThinkCutCase>& info) { return std::string(info.param.Name); });

// The setting for who starts carries over to the new game, so the fresh program gets START and
// then BEGIN with no click between.
TEST_F(OpponentTest, ProgramOpeningTheNewGameIsAskedAtOnce) {
    ASSERT_NO_FATAL_FAILURE(CreateProgramOpening());
    Form->New1Click();
    ASSERT_EQ(Platform.Children.size(), 2u);
    EXPECT_EQ(Child().Lines(), std::vector<std::string>{"START 19"});
    Child().Say("OK\r\n");
    Platform.Advance(1000);
    EXPECT_EQ(LastLine(), "BEGIN");
    Child().Say("9,9\r\n");
    EXPECT_EQ(Game().MoveNumber, 2);
}

TEST_F(OpponentTest, WhatTheOldProgramSaidAfterItsLastAnswerIsNotTheNewOnes) {
    CreatePlaying();
    ClickPoint(10, 10);
    Child().Say("10,10\r\n");
    Form->New1Click();
    Platform.Advance(20);
    ASSERT_EQ(LastLine(), "RESTART");
    // Both lines arrive in one piece. The first refuses RESTART and makes the window start a new
    // program; the OK behind it still belongs to the old one.
    Child().Say("UNKNOWN RESTART\r\nOK\r\n");
    ASSERT_EQ(Platform.Children.size(), 2u);
    // Had that OK counted as the answer to START, the INFO lines would have gone out within this
    // second.
    Platform.Advance(1000);
    EXPECT_EQ(Child().Lines(), std::vector<std::string>{"START 19"})
        << "the new program has not answered START yet";
}

// A program that merely echoes its input is found out on its first line; no time is advanced, so
// the failure does not wait for the start limit.
TEST_F(OpponentTest, StartAnsweredWithTheProgramsOwnTextFailsAtOnce) {
    CreateWith({"--opponent", Engine});
    Child().Say("START 19\r\n");
    EXPECT_EQ(LastMessage(), Failure("answered START with \"START 19\""));
    EXPECT_TRUE(Child().Ended);
    ClickPoint(10, 10);
    EXPECT_EQ(Game().MoveNumber, 3) << "the built-in player plays at once";
}

// RESTART carries no size, so another board needs START even when the program is idle and in step.
TEST_F(OpponentTest, NewSizeIsAFreshStart) {
    CreatePlaying();
    Form->Medium1Click();
    Platform.Advance(20);
    EXPECT_EQ(LastLine(), "START 13");
}

TEST_F(OpponentTest, AutoplayPlaysTheProgramAgainstTheBuiltInPlayer) {
    CreatePlaying();
    Form->Autoplay1Click();
    // Autoplay moves when the window is idle, and one idle call makes one move for the human.
    Form->AppIdle();
    EXPECT_EQ(Game().MoveNumber, 2) << "the built-in player moved for the human";
    EXPECT_TRUE(Form->OpponentThinking());
    // The built-in player chooses the point, so only the kind of command is checked.
    EXPECT_EQ(LastLine().substr(0, 5), "TURN ");
    // It is the program's turn, so an idle call must leave the game alone.
    Form->AppIdle();
    EXPECT_EQ(Game().MoveNumber, 2) << "autoplay waits for the program";
    // The reply needs a free point, and the built-in player's stone could be anywhere. With one
    // stone on the board the search ends at x = 0 or, if that is taken, at 1; the board counts
    // from 1, hence x + 1.
    for (int x = 0; x < 19; ++x) {
        if (Game().BoardCells.at(x + 1, 1) == EmptyCell) {
            Child().Say(std::to_string(x) + ",0\r\n");
            break;
        }
    }
    EXPECT_EQ(Game().MoveNumber, 3);
    Form->AppIdle();
    EXPECT_EQ(Game().MoveNumber, 4);
}

TEST_F(OpponentTest, OpenedGameIsSentAsTheWholeBoard) {
    // A game of the built-in player, saved.
    Create();
    Form->StartGame();
    ClickPoint(10, 10);
    // Two clicks with two built-in replies make four stones, so MoveNumber is 5 when the game is
    // saved.
    ClickPoint(5, 5);
    const auto file = Folder.Path() / "game.qtx";
    Platform.SaveAnswers = {file.string()};
    Form->SaveAs1Click();
    // A copy, because the window and its game are replaced below.
    const MoveArray saved = Game().MoveList;

    // The file is passed along with the opponent, so the window opens the saved game at start with
    // the program as its player.
    CreateWith({"--opponent", Engine, file.string()});
    Handshake();
    ASSERT_EQ(Game().MoveNumber, 5);
    ClickPoint(7, 7);
    // Seven lines: BOARD, the four saved stones, the new stone and DONE.
    const std::vector<std::string> board = LastLines(7);
    // Turns move k, counted from 1, into the program's form. Moves hold coordinates from 1, so a
    // stone at 10,10 becomes 9,9. The built-in player's replies at 2 and 4 are now marked as the
    // program's own.
    auto point = [&](int k, const char* own) {
        return std::to_string(MoveX(saved[k]) - 1) + "," + std::to_string(MoveY(saved[k]) - 1) +
               own;
    };
    EXPECT_EQ(board, (std::vector<std::string>{"BOARD", point(1, ",2"), point(2, ",1"),
                                               point(3, ",2"), point(4, ",1"), "6,6,2", "DONE"}));
}

TEST_F(OpponentTest, ClosingTheWindowEndsTheProgram) {
    CreatePlaying();
    ClickPoint(10, 10);
    // Closing comes while a reply is still awaited, and the program must not be left running after
    // the window.
    Form->FormClose();
    EXPECT_EQ(LastLine(), "END");
    EXPECT_TRUE(Child().Ended);
}

TEST_F(OpponentTest, TheBuiltInPlayerStaysTheDefault) {
    CreateWith({});
    EXPECT_TRUE(Platform.Children.empty());
    ClickPoint(10, 10);
    // Two moves after one click: the built-in player replies within the call, with no event loop
    // involved.
    EXPECT_EQ(Game().MoveNumber, 3);
}

TEST_F(OpponentTest, TurnTimeFromTheCommandLine) {
    CreateWith({"--opponent", Engine, "--turn-time", "250"});
    Child().Say("OK\r\n");
    Platform.Advance(1000);
    EXPECT_TRUE(Sent("INFO timeout_turn 250"));
    ClickPoint(10, 10);
    // The program is told 250 ms and is allowed 1000 ms more before it counts as silent, which
    // makes the 1.25 s of the message.
    Platform.Advance(1250);
    EXPECT_EQ(LastMessage(), Failure("did not answer within 1.25 s"));
}

// An opponent from the settings needs no parameter and is handed back by CurrentSettings, so
// saving them keeps the choice.
TEST_F(OpponentTest, TheSettingsOpponentPlaysAndIsKept) {
    Settings settings;
    settings.OpponentProgram = Engine;
    settings.TurnTime = 700;
    CreateWith({}, settings);
    ASSERT_EQ(Platform.Children.size(), 1u);
    EXPECT_EQ(Form->CurrentSettings().OpponentProgram, Engine);
    EXPECT_EQ(Form->CurrentSettings().TurnTime, 700u);
}

// CurrentSettings is what gets kept. The path and the 900 ms from the command line stay out of it,
// so the next run is back at the defaults.
TEST_F(OpponentTest, TheCommandLineOpponentIsForThisRunOnly) {
    CreateWith({"--opponent", Engine, "--turn-time", "900"});
    EXPECT_EQ(Form->CurrentSettings().OpponentProgram, "");
    EXPECT_EQ(Form->CurrentSettings().TurnTime, DefaultTurnTime);
}

// ---- The dialog ----

TEST_F(OpponentTest, DialogOpensWithTheKeptChoice) {
    Settings settings;
    settings.OpponentProgram = Engine;
    settings.TurnTime = 1500;
    CreateWith({}, settings);
    Form->Item("Opponentprogram1").Click();
    ASSERT_EQ(Platform.OpponentDialogs.size(), 1u);
    EXPECT_TRUE(Platform.OpponentDialogs[0].UseProgram);
    EXPECT_EQ(Platform.OpponentDialogs[0].Program, Engine);
    EXPECT_EQ(Platform.OpponentDialogs[0].TurnTime, "1500");
}

// Settings and command line differ on purpose, 1500 against 900: the dialog shows what is in force
// in this run.
TEST_F(OpponentTest, DialogOpensWithTheCommandLinesOpponentForThisRun) {
    Settings settings;
    settings.TurnTime = 1500;
    CreateWith({"--opponent", Engine, "--turn-time", "900"}, settings);
    Form->Item("Opponentprogram1").Click();
    ASSERT_EQ(Platform.OpponentDialogs.size(), 1u);
    EXPECT_TRUE(Platform.OpponentDialogs[0].UseProgram)
        << "not the built-in player it plays against";
    EXPECT_EQ(Platform.OpponentDialogs[0].Program, Engine);
    EXPECT_EQ(Platform.OpponentDialogs[0].TurnTime, "900");
}

TEST_F(OpponentTest, DialogOkTakesEffectFromTheNextGame) {
    CreateWith({});
    // The scripted answer to the dialog: use the program, its path, and the time as typed.
    Platform.OpponentAnswers = {OpponentContent{true, Engine, "2500"}};
    Form->Opponentprogram1Click();
    EXPECT_TRUE(Platform.Children.empty()) << "the game under way goes on as it was";
    ClickPoint(10, 10);
    // The game under way keeps the built-in player although the dialog has already named a
    // program.
    EXPECT_EQ(Game().MoveNumber, 3);
    Form->New1Click();
    ASSERT_EQ(Platform.Children.size(), 1u);
    EXPECT_EQ(Child().Arguments[0], Engine);
    EXPECT_EQ(Form->CurrentSettings().OpponentProgram, Engine) << "kept at close";
    EXPECT_EQ(Form->CurrentSettings().TurnTime, 2500u);
}

TEST_F(OpponentTest, DialogBackToTheBuiltInPlayerEndsTheProgramAtTheNextGame) {
    CreatePlaying();
    Platform.OpponentAnswers = {OpponentContent{false, Engine, "5000"}};
    Form->Opponentprogram1Click();
    // The program still plays the current game; it is let go when the next one begins.
    EXPECT_FALSE(Child().Ended);
    Form->New1Click();
    EXPECT_TRUE(Child().Ended);
    EXPECT_EQ(LastLine(), "END");
    ClickPoint(10, 10);
    EXPECT_EQ(Game().MoveNumber, 3) << "the built-in player answers at once";
}

// The player picks the built-in player after typing a path: the path is offered again the next
// time, in this run and the next, while the built-in player plays.
TEST_F(OpponentTest, DialogKeepsTheProgramsPathWithTheBuiltInPlayer) {
    CreateWith({});
    Platform.OpponentAnswers = {OpponentContent{false, Engine, "5000"}};
    Form->Opponentprogram1Click();
    Form->New1Click();
    EXPECT_TRUE(Platform.Children.empty()) << "the built-in player plays";
    Form->Opponentprogram1Click();
    ASSERT_EQ(Platform.OpponentDialogs.size(), 2u);
    EXPECT_FALSE(Platform.OpponentDialogs[1].UseProgram);
    EXPECT_EQ(Platform.OpponentDialogs[1].Program, Engine) << "the path was forgotten";

    // These settings stand for what is written at close and read at the next start.
    const Settings kept = Form->CurrentSettings();
    // An empty path means that the built-in player plays, so the typed path must travel in these
    // settings separately for the dialog below to show it again.
    EXPECT_EQ(kept.OpponentProgram, "");
    CreateWith({}, kept);
    Form->Opponentprogram1Click();
    // The third dialog in all: the platform and its records outlive the window that was replaced.
    ASSERT_EQ(Platform.OpponentDialogs.size(), 3u);
    EXPECT_FALSE(Platform.OpponentDialogs[2].UseProgram);
    EXPECT_EQ(Platform.OpponentDialogs[2].Program, Engine)
        << "the path was not kept for the next run";
}

TEST_F(OpponentTest, DialogCancelChangesNothing) {
    CreateWith({});
    // No value stands for Cancel, as opposed to a content that repeats the old choice.
    Platform.OpponentAnswers = {std::nullopt};
    Form->Opponentprogram1Click();
    Form->New1Click();
    EXPECT_TRUE(Platform.Children.empty());
    EXPECT_EQ(Form->CurrentSettings().OpponentProgram, "");
}

// A text for the time field that has to be refused.
struct BadTime {
    const char* Name;
    const char* Text;
};

class OpponentDialogBadTimes : public OpponentTest, public testing::WithParamInterface<BadTime> {};

TEST_P(OpponentDialogBadTimes, WarnedAndTheOldValueStays) {
    CreateWith({});
    Platform.OpponentAnswers = {OpponentContent{true, Engine, GetParam().Text}};
    Form->Opponentprogram1Click();
    ASSERT_EQ(Platform.Messages.size(), 1u);
    // The refused text is quoted as typed, so the empty case shows a pair of quotes with nothing
    // between.
    EXPECT_EQ(Platform.Messages[0].Text, std::string("\"") + GetParam().Text +
                                             "\" is an invalid time per move (100 to 600000 "
                                             "ms). Change will be ignored.");
    EXPECT_EQ(Platform.Messages[0].Type, MsgType::Warning);
    EXPECT_EQ(Form->CurrentSettings().TurnTime, DefaultTurnTime);
    // The two fields are judged separately: a bad time does not discard the path entered with it.
    EXPECT_EQ(Form->CurrentSettings().OpponentProgram, Engine) << "the program is still taken";
}

// 99 and 600001 lie one outside each end of the allowed 100 to 600000; the other two cannot be
// read as a number at all.
INSTANTIATE_TEST_SUITE_P(Texts, OpponentDialogBadTimes,
                         testing::Values(BadTime{"TooShort", "99"}, BadTime{"TooLong", "600001"},
                                         BadTime{"NotANumber", "soon"}, BadTime{"Empty", ""}),
                         [](const testing::TestParamInfo<BadTime>& info) {
                             return std::string(info.param.Name);
                         });

TEST_F(OpponentTest, DialogTestAsksTheProgramItsName) {
    CreateWith({});
    std::vector<std::string> reports;
    // Runs while the dialog is up and is given the function behind its Test button, which takes a
    // path and a callback for each report.
    Platform.DuringOpponentDialog = [&](const OpponentContent&, const OpponentTester& test) {
        test(Engine, [&](const std::string& text) { reports.push_back(text); });
        ASSERT_EQ(Platform.Children.size(), 1u);
        EXPECT_EQ(Child().Lines(), std::vector<std::string>{"ABOUT"});
        Child().Say("name=\"pbrain-test\", version=\"0.9\", author=\"someone\"\r\n");
        // A second Test before the event loop has run: the size trials of the first one are given
        // up, so they add no report and start no program.
        test(Engine, [&](const std::string& text) { reports.push_back(text); });
        // The second program stays silent through the 5 s allowed for ABOUT.
        Platform.Advance(5000);
    };
    Form->Opponentprogram1Click();
    EXPECT_EQ(reports, (std::vector<std::string>{"pbrain-test 0.9. Trying the board sizes...",
                                                 "The program did not answer ABOUT within 5 s."}));
    EXPECT_TRUE(Platform.Children[0]->Ended);
    EXPECT_TRUE(Platform.Children[1]->Ended) << "nothing is left running once the dialog closes";
}

// Test's board sizes: after the name, the program is started afresh on 15, 19, 20 and the
// current size, each answering START with OK (and then ABOUT) or with ERROR.
struct SizeTrialCase {
    const char* Name;
    // The board size in the settings. It is tried as a fourth size unless it is 15, 19 or 20
    // already.
    int CurrentSize;
    std::vector<bool> Takes;  // per size tried, in order
    std::string Report;
};

class OpponentTestSizes : public OpponentTest, public testing::WithParamInterface<SizeTrialCase> {};

TEST_P(OpponentTestSizes, EachSizeOnAFreshProgramAndOneReport) {
    Settings settings;
    // Set through the settings, so the window has this size before the dialog opens.
    settings.GridSize = static_cast<std::uint16_t>(GetParam().CurrentSize);
    CreateWith({}, settings);
    std::vector<std::string> reports;
    std::vector<std::string> starts;
    Platform.DuringOpponentDialog = [&](const OpponentContent&, const OpponentTester& test) {
        test(Engine, [&](const std::string& text) { reports.push_back(text); });
        Child().Say("name=\"pbrain-test\", version=\"0.9\"\r\n");
        for (const bool takes : GetParam().Takes) {
            // The next program is started from the event loop and not from within the answer, so
            // due work is run here without letting time pass.
            Platform.Advance(0);
            // The first program answered ABOUT, starts.size() more have had their trial, and one
            // has just been started: 2 in the first round, 3 in the second.
            ASSERT_EQ(Platform.Children.size(), starts.size() + 2) << "a fresh program per size";
            EXPECT_TRUE(Platform.Children[Platform.Children.size() - 2]->Ended)
                << "the one before is ended first";
            // START has not been answered, so it must be the single line so far.
            ASSERT_EQ(Child().Lines().size(), 1u);
            starts.push_back(Child().Lines()[0]);
            if (!takes) {
                Child().Say("ERROR unsupported size\r\n");
                // A refusal settles the size at once; ABOUT is asked only of a program that took
                // it.
                continue;
            }
            Child().Say("OK\r\n");
            // Gives the INFO lines time to go out; ABOUT follows them.
            Platform.Advance(1000);
            ASSERT_EQ(Child().Lines().back(), "ABOUT");
            // OK alone does not settle the size; the program must also answer a command after it.
            Child().Say("name=\"pbrain-test\", version=\"0.9\"\r\n");
        }
        Platform.Advance(0);
        // One program for the name and one per size: three sizes make four children.
        EXPECT_EQ(Platform.Children.size(), starts.size() + 1) << "nothing more is started";
    };
    Form->Opponentprogram1Click();
    std::vector<std::string> wanted{"START 15", "START 19", "START 20"};
    // A current size among the three fixed ones is not tried twice. With 17 the list ends in START
    // 17, with 15 it stays at three.
    if (GetParam().CurrentSize != 15 && GetParam().CurrentSize != 19 &&
        GetParam().CurrentSize != 20)
        wanted.push_back("START " + std::to_string(GetParam().CurrentSize));
    EXPECT_EQ(starts, wanted);
    // One report when the name is known and one at the end, with nothing said for the single
    // sizes.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0], "pbrain-test 0.9. Trying the board sizes...");
    EXPECT_EQ(reports[1], GetParam().Report);
    for (const auto& child : Platform.Children)
        EXPECT_TRUE(child->Ended);
    EXPECT_TRUE(Platform.Messages.empty()) << "Test reports in the dialog, with no message box";
}

// The words "(this board)" mark a refused size that is also the current one. With the current size
// 15, a refused 19 goes without them. The 17 case is tried last but reported in order of size.
INSTANTIATE_TEST_SUITE_P(
    Programs, OpponentTestSizes,
    testing::Values(
        SizeTrialCase{"TakesAll",
                      19,
                      {true, true, true},
                      "pbrain-test 0.9. Plays on 15x15, 19x19 and 20x20."},
        SizeTrialCase{"RefusesTheCurrentBoard",
                      19,
                      {true, false, true},
                      "pbrain-test 0.9. Plays on 15x15 and 20x20; refuses 19x19 (this board)."},
        SizeTrialCase{"CurrentSizeTriedLast",
                      17,
                      {true, false, false, true},
                      "pbrain-test 0.9. Plays on 15x15 and 17x17; refuses 19x19 and 20x20."},
        SizeTrialCase{"OtherSizeRefused",
                      15,
                      {true, false, true},
                      "pbrain-test 0.9. Plays on 15x15 and 20x20; refuses 19x19."},
        SizeTrialCase{"RefusesAll",
                      19,
                      {false, false, false},
                      "pbrain-test 0.9. Refuses every size tried: 15x15, 19x19 (this board) "
                      "and 20x20."}),
    [](const testing::TestParamInfo<SizeTrialCase>& info) { return std::string(info.param.Name); });

TEST_F(OpponentTest, DialogTestStopsAtASizeThatIsNotAnswered) {
    CreateWith({});
    std::vector<std::string> reports;
    Platform.DuringOpponentDialog = [&](const OpponentContent&, const OpponentTester& test) {
        test(Engine, [&](const std::string& text) { reports.push_back(text); });
        Child().Say("name=\"pbrain-test\", version=\"0.9\"\r\n");
        Platform.Advance(0);
        ASSERT_EQ(Platform.Children.size(), 2u);
        // The program for size 15 takes START and never answers, so the whole start limit runs
        // out.
        Platform.Advance(EngineHost::StartTimeoutMs);
        Platform.Advance(0);
        // Silence is no refusal: the trial stops there, where an ERROR would have moved it on to
        // 19.
        EXPECT_EQ(Platform.Children.size(), 2u) << "no size is tried after it";
    };
    Form->Opponentprogram1Click();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1],
              "pbrain-test 0.9. On 15x15 the program did not answer START within 30 s.");
}

TEST_F(OpponentTest, DialogClosedWhileSizesAreTriedStartsNothingMore) {
    CreateWith({});
    Platform.DuringOpponentDialog = [&](const OpponentContent&, const OpponentTester& test) {
        test(Engine, [](const std::string&) {});
        // The name is answered and the dialog closes before the event loop runs again, so the
        // first size trial is still waiting at that moment.
        Child().Say("name=\"pbrain-test\", version=\"0.9\"\r\n");
    };
    Form->Opponentprogram1Click();
    // Had the waiting trial survived the dialog, it would have started a second program within
    // this second.
    Platform.Advance(1000);
    ASSERT_EQ(Platform.Children.size(), 1u);
    EXPECT_TRUE(Child().Ended);
}

TEST_F(OpponentTest, DialogTestOfAProgramThatEchoesFails) {
    CreateWith({});
    std::vector<std::string> reports;
    Platform.DuringOpponentDialog = [&](const OpponentContent&, const OpponentTester& test) {
        // The path only names the scripted child; the echo is played by the line said below.
        test("/bin/cat", [&](const std::string& text) { reports.push_back(text); });
        ASSERT_EQ(Platform.Children.size(), 1u);
        Child().Say("ABOUT\r\n");
    };
    Form->Opponentprogram1Click();
    // The echoed word holds no key and value, so Test reports it and goes on to no sizes.
    EXPECT_EQ(reports, std::vector<std::string>{"The program answered ABOUT with \"ABOUT\", which "
                                                "is not a list of key=\"value\" fields."});
}

// ---- What a screen reader is told while a program plays ----

// A reply that comes at once is told with the player's move, in one piece: told apart, the reply
// would replace the move before a screen reader has read it.
TEST_F(OpponentTest, QuickReplyIsToldTogetherWithThePlayersMove) {
    CreatePlaying();
    const std::size_t before = Platform.Told().size();
    ClickPoint(10, 10);
    EXPECT_EQ(Platform.Told().size(), before) << "the player's move waits for the reply";
    // One millisecond before the thinking notice is due, the latest moment at which a reply still
    // counts as quick.
    Platform.Advance(ThinkingNoticeMs() - 1);
    Child().Say("10,10\r\n");
    const auto told = Platform.Told();
    ASSERT_EQ(told.size(), before + 2);
    // Column 10 is J and row 10 counts from the bottom as 20 - 10 = 10. The reply at 11,11 gives K
    // and 20 - 11 = 9.
    EXPECT_EQ(std::vector<std::string>(told.begin() + static_cast<long>(before), told.end()),
              (std::vector<std::string>{"You: J10", "Computer: K9"}));
    // Nothing may stay held back once the pair has been told, or later news would be kept waiting.
    EXPECT_FALSE(Platform.NewsHeld);
}

// A program that thinks longer: the player hears the move and, once, that it thinks; the reply
// then comes with the move again, as a quick one does.
TEST_F(OpponentTest, SlowProgramIsSaidToThinkOnceThenThePairIsTold) {
    CreatePlaying();
    ClickPoint(10, 10);
    // Exactly at the limit the waiting move is let go, together with the notice.
    Platform.Advance(ThinkingNoticeMs());
    const std::vector<std::string> whileThinking{"You: J10",
                                                 "pbrain-test is thinking. Please wait."};
    auto told = Platform.Told();
    // Checked first, as the next line steps back two places from the end.
    ASSERT_GE(told.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(told.end() - 2, told.end()), whileThinking);
    // Long enough for a repeated notice to show, yet within the time per move, so the answer below
    // still counts.
    Platform.Advance(4000);
    EXPECT_EQ(Platform.Told().size(), told.size()) << "said once however long it thinks";
    Child().Say("10,10\r\n");
    told = Platform.Told();
    EXPECT_EQ(std::vector<std::string>(told.end() - 2, told.end()),
              (std::vector<std::string>{"You: J10", "Computer: K9"}));
}

// The program's winning reply: the end box says the player's last move, the reply and the five.
TEST_F(OpponentTest, EndBoxAfterTheProgramsWinHasThePlayersLastMove) {
    CreatePlaying();
    // The program (code 2) has four at (1, 1..4) and completes them at (1, 5).
    Play({1010, 101, 1012, 102, 1210, 103, 1212, 104});
    std::vector<std::string> inBox;
    std::size_t toldBefore = 0;
    // Collects what was announced up to the moment the box shows. Looking after the click is over
    // could also pick up words that came later.
    Platform.DuringMessage = [&](const ShownMessage&) {
        inBox.assign(Platform.Announcements.begin() + static_cast<long>(toldBefore),
                     Platform.Announcements.end());
    };
    // Answers the question in the end box.
    Platform.Answers = {MsgButton::No};
    ClickPoint(15, 15);
    // Taken after the click: the player's move is still held back then and not counted, so it
    // belongs to what the box must contain.
    toldBefore = Platform.Told().size();
    // The answer 0,4 is the cell 1,5, the fifth in column A, announced as row 20 - 5 = 15.
    Child().Say("0,4\r\n");
    ASSERT_FALSE(Game().GameRunning);
    EXPECT_EQ(inBox,
              (std::vector<std::string>{"You: O5", "Computer: A15", "Computer wins: A19 to A15"}));
}

TEST_F(OpponentTest, NewGameNamesTheProgramAndTheStatusLineShowsIt) {
    CreatePlaying();
    // The default ABOUT answer gives a version but no name, so the file name stands in for it.
    EXPECT_EQ(Platform.LabelTexts["Label2"], "pbrain-test");
    Form->New1Click();
    // Searched among all announcements, so the test does not depend on what is said after it.
    EXPECT_NE(std::find(Platform.Announcements.begin(), Platform.Announcements.end(),
                        "New game, 19 by 19, against pbrain-test. You move first, with black."),
              Platform.Announcements.end());
    // Once it fails, the built-in player takes over, and the line says so.
    ClickPoint(10, 10);
    // Even a normal exit status is a failure while a reply is awaited.
    Child().Exit("ended with exit status 0");
    EXPECT_EQ(Platform.LabelTexts["Label2"], "Computer");
}

TEST_F(OpponentTest, StatusLineShowsTheNameTheProgramGives) {
    // Has to be set before CreatePlaying, because the handshake sends this text as the answer to
    // ABOUT.
    AboutAnswer = "name=\"Pela\", version=\"2.1\"\r\n";
    CreatePlaying();
    EXPECT_EQ(Platform.LabelTexts["Label2"], "Pela");
    // The messages still name the program by its file, which the player chose.
    ClickPoint(10, 10);
    Child().Exit("ended with exit status 0");
    EXPECT_EQ(LastMessage(), Failure("ended with exit status 0"));
    EXPECT_EQ(Platform.LabelTexts["Label2"], "Computer");
}

// A refused ABOUT costs only the name: no message is shown and the program goes on playing.
TEST_F(OpponentTest, ProgramThatKnowsNoAboutPlaysUnderItsFileName) {
    AboutAnswer = "UNKNOWN command ABOUT\r\n";
    CreatePlaying();
    EXPECT_TRUE(Platform.Messages.empty());
    EXPECT_EQ(Platform.LabelTexts["Label2"], "pbrain-test");
    ClickPoint(10, 10);
    EXPECT_EQ(LastLine(), "TURN 9,9");
    Child().Say("10,10\r\n");
    EXPECT_EQ(Game().MoveNumber, 3);
}

TEST_F(OpponentTest, TheNameIsAskedOncePerProgram) {
    AboutAnswer = "name=\"Pela\"\r\n";
    CreatePlaying();
    Form->New1Click();
    const auto lines = Child().Lines();
    // A count of 1 also shows that Child() is still the first program; one just started would not
    // have been asked yet.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "ABOUT"), 1);
    EXPECT_EQ(Platform.LabelTexts["Label2"], "Pela");
}

TEST_F(OpponentTest, BuiltInPlayerKeepsTheNewGameWordsAndTheStatusLine) {
    Create();
    Form->StartGame();
    // With no program there is no "against" in the sentence, and the status line keeps its general
    // word.
    EXPECT_EQ(Platform.Announcements.back(), "New game, 19 by 19. You move first, with black.");
    EXPECT_EQ(Platform.LabelTexts["Label2"], "Computer");
}

// Autoplay against a program: each pair is told together, the player's stone named as
// autoplay's.
TEST_F(OpponentTest, AutoplayTellsEachPairTogether) {
    CreatePlaying();
    Form->Autoplay1Click();
    Form->AppIdle();
    const std::size_t told = Platform.Told().size();
    // The move autoplay made is held back like a clicked one until the reply comes.
    EXPECT_TRUE(Platform.NewsHeld);
    Child().Say("0,0\r\n");
    const auto now = Platform.Told();
    ASSERT_EQ(now.size(), told + 2);
    // Move 1 is the stone placed for the player; the last argument asks for the wording used for
    // autoplay.
    EXPECT_EQ(now[told], MoveAnnouncement(Game(), 1, true));
    EXPECT_EQ(now[told].rfind("Autoplay for you: ", 0), 0u);
    EXPECT_EQ(now[told + 1], "Computer: A19");
}

}  // namespace

}  // namespace quintrix

namespace quintrix {
namespace {

// After a redo the program has heard two takebacks; the next move request gives it the whole
// position again, the pair put back included.
TEST_F(OpponentTest, RedoGivesTheProgramThePositionWithThePairPutBack) {
    CreatePlaying();
    ClickPoint(10, 10);
    Child().Say("10,10\r\n");
    Form->Undomove1Click();
    // With both takebacks confirmed, the program's board is empty while the redo below puts two
    // stones back in the game.
    AnswerTakebacks({"TAKEBACK 10,10", "TAKEBACK 9,9"});
    Form->Redomove1Click();
    EXPECT_EQ(Platform.Beeps, 0);
    EXPECT_EQ(Game().MoveNumber, 3);
    EXPECT_FALSE(Form->OpponentThinking()) << "the reply comes back, the program is not asked";
    Platform.Advance(20);
    ClickPoint(5, 5);
    Platform.Advance(20);
    // A TURN would tell the program of the new stone alone, and its board would lack the pair put
    // back.
    EXPECT_EQ(LastLines(5),
              (std::vector<std::string>{"BOARD", "9,9,2", "10,10,1", "4,4,2", "DONE"}));
}

// The player's stone taken back while the program thought comes back alone, and the program is
// asked for its reply to it.
TEST_F(OpponentTest, RedoOfTheAwaitedStoneAsksTheProgramAgain) {
    CreatePlaying();
    ClickPoint(10, 10);
    Child().Say("10,10\r\n");
    ClickPoint(5, 5);
    Platform.Advance(20);
    Form->Undomove1Click();
    // The undo cut the program's thinking short, so a new one was started and must be brought up
    // to readiness first.
    Handshake();
    Form->Redomove1Click();
    // From 3 to 4: a single stone comes back, as no reply to it was ever played.
    EXPECT_EQ(Game().MoveNumber, 4);
    EXPECT_EQ(Game().BoardCells.at(5, 5), Form->ZnakHuman());
    EXPECT_TRUE(Form->OpponentThinking());
    Platform.Advance(20);
    // The program started by the undo knows none of the earlier stones, so the request for a reply
    // carries them all.
    EXPECT_EQ(LastLines(5),
              (std::vector<std::string>{"BOARD", "9,9,2", "10,10,1", "4,4,2", "DONE"}));
    Child().Say("4,5\r\n");
    EXPECT_EQ(Game().MoveNumber, 5);
}

// Playing on from an earlier move takes the later stones back in the program, as undo does.
TEST_F(OpponentTest, PlayFromHereTakesTheLaterStonesBackInTheProgram) {
    CreatePlaying();
    ClickPoint(10, 10);
    Child().Say("10,10\r\n");
    Platform.Advance(20);
    ClickPoint(5, 5);
    Child().Say("4,5\r\n");
    Platform.Advance(20);
    // Two steps back from four stones show the position after the second, with the player to move.
    Form->Item("Previousmove1").Click();
    Form->Item("Previousmove1").Click();
    Form->Item("Playfromhere1").Click();
    // Playing on drops moves 3 and 4 from the game; stepping alone had changed only what was
    // shown.
    EXPECT_EQ(Game().MoveNumber, 3);
    AnswerTakebacks({"TAKEBACK 4,5", "TAKEBACK 4,4"});
    ClickPoint(7, 7);
    // The confirmed takebacks bring the program back in step, so no full position is needed.
    EXPECT_EQ(LastLine(), "TURN 6,6");
}

// At the computer's turn the program is asked for its move on the position shown.
TEST_F(OpponentTest, PlayFromHereAtTheProgramsTurnAsksItForAMove) {
    CreatePlaying();
    ClickPoint(10, 10);
    Child().Say("10,10\r\n");
    Platform.Advance(20);
    // One step back takes away the program's reply and leaves the player's stone, so it is the
    // program's turn in the position shown.
    Form->Item("Previousmove1").Click();
    Form->Item("Playfromhere1").Click();
    EXPECT_EQ(Game().MoveNumber, 2);
    EXPECT_TRUE(Form->OpponentThinking());
    Platform.Advance(20);
    // Confirms the TAKEBACK, without which the request for a move would not be sent.
    Child().Say("OK\r\n");
    Platform.Advance(20);
    EXPECT_TRUE(Sent("TAKEBACK 10,10"));
    // A TURN would have to bring a new stone, and there is none: the last stone was sent long ago.
    // The position is given instead, and DONE asks for the move.
    EXPECT_EQ(LastLines(3), (std::vector<std::string>{"BOARD", "9,9,2", "DONE"}));
    Child().Say("3,3\r\n");
    EXPECT_EQ(Game().MoveNumber, 3);
    EXPECT_EQ(Game().BoardCells.at(4, 4), Form->ZnakComputer());
}

// The move list names the program that played the computer's moves.
TEST_F(OpponentTest, MoveListNamesTheProgram) {
    CreatePlaying();
    // The list is opened before the first stone, so the rows checked below come from updates made
    // while it stands open.
    Form->Item("Movelist1").Click();
    ClickPoint(10, 10);
    Child().Say("10,10\r\n");
    ASSERT_EQ(Platform.MoveListRows.size(), 2u);
    EXPECT_EQ(Platform.MoveListRows[0].Who, "Human");
    EXPECT_EQ(Platform.MoveListRows[1].Who, "pbrain-test");
}

// The program's reply that comes while the player looks back is shown in the game's own
// position.
TEST_F(OpponentTest, AReplyWhileSteppingReturnsToTheGame) {
    CreatePlaying();
    ClickPoint(10, 10);
    Child().Say("10,10\r\n");
    ClickPoint(5, 5);
    Platform.Advance(20);
    ASSERT_EQ(LastLine(), "TURN 4,4");
    // Only the view goes back to the start; the program keeps thinking about the game's real
    // position.
    Form->Item("Firstmove1").Click();
    ASSERT_TRUE(Form->Reviewing());
    Child().Say("4,5\r\n");
    // The reply ends the looking back by itself, so the new stone is seen on the board it was
    // played on.
    EXPECT_FALSE(Form->Reviewing());
    EXPECT_EQ(Game().MoveNumber, 5);
    // Position 0 must not match: the text shown while stepping begins with "Move", and it has to
    // be gone again.
    EXPECT_EQ(Platform.ElapsedText.rfind("Move", 0), std::string::npos);
}

}  // namespace
}  // namespace quintrix
