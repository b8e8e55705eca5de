// Save As, Open and a game named at start-up, against the scripted platform and real files.
#include "app/FormFixture.h"
#include "storage/SavedGame.h"
#include "support/FileBytes.h"
#include "support/SavedGameBytes.h"

namespace quintrix {
namespace {

// Adds files in the fixture's folder and the two dialog round trips. SaveTo and Open queue the
// file name first and then call the menu handler, which takes the name as the user's answer.
class SavedGameFormTest : public FormTest {
protected:
    std::filesystem::path File(const std::string& name) const { return Folder.Path() / name; }

    void SaveTo(const std::filesystem::path& file) {
        Platform.SaveAnswers = {file.string()};
        Form->SaveAs1Click();
    }
    void Open(const std::filesystem::path& file) {
        Platform.OpenAnswers = {file.string()};
        Form->Open1Click();
    }
};

TEST_F(SavedGameFormTest, RoundTripAfter70Seconds_ClockRunsOnFromTheSavedTime) {
    Platform.Tick = 10000;
    Form->StartGame();
    ClickPoint(10, 10);
    Platform.Tick = 80000;
    const auto file = File("game.qtx");
    SaveTo(file);
    const std::string bytes = ReadBytes(file);
    // The header is nine 16-bit words, 18 bytes, and each move adds one word: 18 + 2 * 2 = 22.
    ASSERT_EQ(bytes.size(), 22u);
    // Bytes 14 to 17 hold the playing time as two words, a count of 65535 ms units and the rest.
    // 80000 - 10000 = 70000 ms = 1 * 65535 + 4465. The unit is 65535 and not 65536, so reader and
    // writer must agree on it.
    EXPECT_EQ(bytes.substr(14, 4), Words({1, 4465}));
    const GameRecord saved = Game();

    // A different game is played before loading, at a much later tick, so that the stones and the
    // time checked below can only come from the file.
    Form->StartGame();
    ClickPoint(3, 3);
    Platform.Tick = 500000;
    Open(file);
    EXPECT_TRUE(Platform.Messages.empty());
    EXPECT_EQ(Game().BoardCells, saved.BoardCells);
    EXPECT_EQ(Game().MoveList, saved.MoveList);
    EXPECT_EQ(Game().MoveNumber, 3);
    EXPECT_TRUE(Game().GameRunning);
    EXPECT_TRUE(Platform.TimerEnabled);
    // The clock goes on as if the game had started 70000 ms before the load, at tick 430000. The
    // time between saving and loading isn't counted, and 5000 ms more give 00:01:15.
    Form->Timer1Timer();
    EXPECT_EQ(Platform.ElapsedText, "00:01:10");
    Platform.Tick += 5000;
    Form->Timer1Timer();
    EXPECT_EQ(Platform.ElapsedText, "00:01:15");
}

TEST_F(SavedGameFormTest, SaveBeforeTheFirstMove_18BytesThatLoadAsAnEmptyBoard) {
    Game().GridSize = 7;
    Form->StartGame();
    const auto file = File("empty.qtx");
    SaveTo(file);
    // Only the nine header words are written, as there are no moves yet. Such a file is valid and
    // loads with MoveNumber 1.
    EXPECT_EQ(ReadBytes(file).size(), 18u);
    Game().GridSize = 19;
    Form->StartGame();
    ClickPoint(10, 10);
    Open(file);
    EXPECT_EQ(Game().GridSize, 7);
    EXPECT_EQ(Game().MoveNumber, 1);
    for (int x = 1; x <= 7; ++x)
        for (int y = 1; y <= 7; ++y)
            EXPECT_EQ(Game().BoardCells.at(x, y), 0) << x << "," << y;
    EXPECT_EQ(Platform.SizeText, "7x7");
}

TEST_F(SavedGameFormTest, SaveAsRefreshesTheStatusLineWhetherConfirmedOrCancelled) {
    Form->StartGame();
    // The marker text makes a refresh visible; without it the line would already read 19x19 and
    // the check would prove nothing.
    Platform.SizeText = "stale";
    Form->SaveAs1Click();  // cancelled: the queue is empty
    EXPECT_EQ(Platform.SizeText, "19x19");
    EXPECT_EQ(Platform.SaveDialogs, 1);
    EXPECT_TRUE(std::filesystem::is_empty(Folder.Path())) << "a cancelled save writes nothing";
    Platform.SizeText = "stale";
    SaveTo(File("g.qtx"));
    EXPECT_EQ(Platform.SizeText, "19x19");
}

TEST_F(SavedGameFormTest, SavingChangesNothingInTheGame) {
    Form->StartGame();
    ClickPoint(10, 10);
    const GameRecord before = Game();
    SaveTo(File("g.qtx"));
    EXPECT_EQ(Game().BoardCells, before.BoardCells);
    EXPECT_EQ(Game().MoveNumber, before.MoveNumber);
    // The elapsed time is worked out for the file without moving StartTick, so the running clock
    // isn't disturbed by a save.
    EXPECT_EQ(Game().StartTick, before.StartTick);
    EXPECT_TRUE(Game().GameRunning);
    EXPECT_TRUE(Platform.TimerEnabled);
}

TEST_F(SavedGameFormTest, FailedSaveShowsTheErrorAndKeepsTheOldFile) {
    Form->StartGame();
    // A regular file stands where the path needs a folder, so the save has to fail whatever rights
    // the user has.
    WriteBytes(File("plain"), "x");
    const auto file = File("plain") / "game.qtx";
    SaveTo(file);
    ASSERT_EQ(Platform.Messages.size(), 1u);
    EXPECT_EQ(Platform.Messages[0].Text,
              "An error occured while saving to \"" + file.string() + "\".");
    EXPECT_EQ(Platform.Messages[0].Type, MsgType::Error);
    EXPECT_EQ(Platform.Messages[0].Buttons, MbOk);
    EXPECT_EQ(Platform.Messages[0].HelpTopic, "");
    // The file that blocked the path still has its one byte.
    EXPECT_EQ(ReadBytes(File("plain")), "x");
}

// A typed name whose folder does not exist made that folder without a word.
TEST_F(SavedGameFormTest, SaveIntoAFolderThatDoesNotExistShowsTheErrorAndMakesNoFolder) {
    Form->StartGame();
    // Both file extensions must fail in the same way. Messages are cleared in each pass, so that
    // the count of 1 holds for each name on its own.
    for (const char* name : {"game.qtx", "record.psq"}) {
        SCOPED_TRACE(name);
        Platform.Messages.clear();
        const auto file = File("no such folder") / "deeper" / name;
        SaveTo(file);
        ASSERT_EQ(Platform.Messages.size(), 1u);
        EXPECT_EQ(Platform.Messages[0].Text,
                  "An error occured while saving to \"" + file.string() + "\".");
        EXPECT_EQ(Platform.Messages[0].Type, MsgType::Error);
        // Two folder levels are missing, and not even the outer one may be created.
        EXPECT_FALSE(std::filesystem::exists(File("no such folder")));
    }
}

TEST_F(SavedGameFormTest, WhoStarted2MakesTheHumanTheFirstMover) {
    // The computer is made the opener first, so that WhoStarts is 1 before the load and the 0
    // expected afterwards must come from the file.
    Form->Item("Computer1").Click();
    // After the two signature words come the size 9, who started (2), and the next move number 2,
    // which means one move follows the header: 505, the point (5, 5).
    WriteBytes(File("w.qtx"), Words({SignatureQT, SignatureX, 9, 2, 2, 2, 1, 0, 0, 505}));
    Open(File("w.qtx"));
    EXPECT_EQ(Game().WhoStarts, 0);
    EXPECT_EQ(Form->ZnakHuman(), 1);
    EXPECT_EQ(Game().BoardCells.at(5, 5), 1);
    EXPECT_EQ(Platform.HumanColor, Form->Colors.BlackColor);
}

TEST_F(SavedGameFormTest, FinishedGameEndsAgainAtLoad) {
    // The human (first mover) has five from (3, 3) to (7, 3).
    WriteBytes(File("won.qtx"), Words({SignatureQT, SignatureX, 9, 0, 10, 10, 1, 0, 20000, 303, 909,
                                       403, 908, 503, 907, 603, 906, 703}));
    Form->StartGame();
    // The question about a new game comes up while the file is still being loaded, so its answer
    // has to be queued before Open. No keeps the finished game on the board for the checks.
    Platform.Answers = {MsgButton::No};
    Open(File("won.qtx"));
    EXPECT_FALSE(Game().GameRunning);
    EXPECT_FALSE(Platform.TimerEnabled);
    ASSERT_EQ(Platform.Messages.size(), 1u);
    EXPECT_EQ(Platform.Messages[0].Text,
              "Congratulations, you win!\nDo you wish to start a new game right away?");
    // Loading replays the end of the game in full: message, stopped timer and the face for a win.
    EXPECT_EQ(Platform.Face, &Form->ImageSmilieWin());
}

// A finished game ends again inside the load, before the clock has ticked once, and the clock
// used to go on showing the time of the game that was on the board before.
TEST_F(SavedGameFormTest, FinishedGameLoadedShowsItsOwnPlayingTime) {
    WriteBytes(File("won.qtx"), Words({SignatureQT, SignatureX, 9, 0, 10, 10, 1, 1, 20000, 303, 909,
                                       403, 908, 503, 907, 603, 906, 703}));
    Platform.Tick = 1000;
    Form->StartGame();
    Platform.Tick = 4000;
    Form->Timer1Timer();
    // Leaves the earlier game's time on display, so that the load has something wrong to replace.
    ASSERT_EQ(Platform.ElapsedText, "00:00:03");
    Platform.Answers = {MsgButton::No};
    Open(File("won.qtx"));
    // With the timer off no later tick will correct the display, so the load itself must have
    // written the time.
    ASSERT_FALSE(Platform.TimerEnabled);
    EXPECT_EQ(Platform.ElapsedText, "00:01:25");  // 65535 + 20000 ms
}

TEST_F(SavedGameFormTest, SmallGameOverALargeOneShowsOnlyTheLoadedGame) {
    Game().GridSize = 21;
    Form->StartGame();
    // Two stones lie outside the 13 x 13 square to be loaded and one, at (1, 1), inside it. Only
    // the inner one is cleared from the cells.
    Play({2121, 2120, 101});
    // Draws the large game's stones into the picture, so that there is something for the later
    // repaint to remove.
    Form->BoardRepaint(false);
    // The pixel must be taken while the size is still 21, because the step changes with the size.
    // It lies near 375, beyond the last line of the 13 x 13 board at about 364, where nothing of
    // the loaded game is drawn.
    const auto [cornerX, cornerY] = PixelOf(21, 21);
    ASSERT_NE(Form->BoardPicture().ColorAt(cornerX, cornerY), Form->Colors.BoardColor);
    WriteBytes(File("s.qtx"), Words({SignatureQT, SignatureX, 13, 0, 2, 2, 1, 0, 0, 707}));
    Open(File("s.qtx"));
    EXPECT_EQ(Game().GridSize, 13);
    EXPECT_EQ(Game().BoardCells.at(1, 1), 0);
    EXPECT_EQ(Game().BoardCells.at(7, 7), 1);
    EXPECT_EQ(Game().BoardCells.at(21, 21), 1) << "outside the loaded square nothing is cleared";
    EXPECT_EQ(Form->BoardPicture().ColorAt(cornerX, cornerY), Form->Colors.BoardColor)
        << "the repaint starts from a clear picture";
    EXPECT_EQ(Platform.SizeText, "13x13");
}

struct RefusedFile {
    std::string Name;
    std::string Bytes;  // empty with missing: no file at all
    // Selects the expected message: true for a file that isn't recognised as a saved game, false
    // for one that can't be read or has bad contents.
    bool NotQtx = false;
    bool Missing = false;
};

// GoogleTest finds this by argument lookup, so it has to be in the namespace of RefusedFile.
// Failures then show the case name instead of the raw bytes.
void PrintTo(const RefusedFile& file, std::ostream* os) {
    *os << file.Name;
}

class RefusedFileTest : public SavedGameFormTest,
                        public testing::WithParamInterface<RefusedFile> {};

TEST_P(RefusedFileTest, ShowsItsMessageAndLeavesTheGameExactlyAsItWas) {
    Platform.Tick = 3000;
    Form->StartGame();
    ClickPoint(10, 10);
    Game().MaxUndos = 2;
    // The click leaves 3 here. The odd values 5 and 2 would give away a failed load that
    // recalculated or reset these fields.
    Game().HighestMoveNumber = 5;
    const GameRecord before = Game();
    const int repaints = Platform.Repaints;
    // The tick moves on from 3000, so a start time taken anew during the failed load would differ
    // from the one in the copy.
    Platform.Tick = 9000;
    const auto file = File("hostile file.qtx");
    if (!GetParam().Missing) WriteBytes(file, GetParam().Bytes);

    Open(file);

    ASSERT_EQ(Platform.Messages.size(), 1u);
    EXPECT_EQ(Platform.Messages[0].Text,
              GetParam().NotQtx ? file.string() + " is not a QTX file."
                                : "An error occured while reading from \"" + file.string() + "\".");
    EXPECT_EQ(Platform.Messages[0].Type, MsgType::Error);
    EXPECT_EQ(Platform.Messages[0].Buttons, MbOk);
    ExpectGameAsBefore(before, repaints);
}

// A 21 x 21 board has 441 points, so the next move number can be 442 at most and 443 is refused.
// CutInTheMoves stops after 19 bytes, the header and half a move. 1005 is column 10 on a board of
// 9. TrailingBytes announces one move but carries two. Sizes 4 and 22 lie just outside the allowed
// range.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFileTest,
    testing::Values(
        RefusedFile{"Missing", "", false, true},
        RefusedFile{"NotASavedGame", "hello world, this is text\n", true},
        RefusedFile{"CutInTheMoves",
                    Words({SignatureQT, SignatureX, 9, 0, 3, 3, 7, 0, 0, 505}).substr(0, 19)},
        RefusedFile{"CutInTheHeader", Words({SignatureQT, SignatureX, 9, 0, 3, 3, 7})},
        RefusedFile{"Size4", Words({SignatureQT, SignatureX, 4, 0, 1, 1, 7, 0, 0})},
        RefusedFile{"Size22", Words({SignatureQT, SignatureX, 22, 0, 1, 1, 7, 0, 0})},
        RefusedFile{"MoveNumber0", Words({SignatureQT, SignatureX, 19, 0, 0, 0, 7, 0, 0})},
        RefusedFile{"MoveNumber443", Words({SignatureQT, SignatureX, 21, 0, 443, 443, 7, 0, 0})},
        RefusedFile{"MoveOffTheBoard", Words({SignatureQT, SignatureX, 9, 0, 2, 2, 7, 0, 0, 1005})},
        RefusedFile{"PointTwice", Words({SignatureQT, SignatureX, 9, 0, 3, 3, 7, 0, 0, 505, 505})},
        RefusedFile{"TrailingBytes",
                    Words({SignatureQT, SignatureX, 9, 0, 2, 2, 7, 0, 0, 505, 606})}),
    [](const auto& info) { return info.param.Name; });

TEST_F(SavedGameFormTest, OpenCancelledDoesNothing) {
    Form->StartGame();
    ClickPoint(10, 10);
    const GameRecord before = Game();
    // No answer is queued, which the scripted dialog treats as Cancel.
    Form->Open1Click();
    EXPECT_EQ(Platform.OpenDialogs, 1);
    EXPECT_EQ(Game().MoveList, before.MoveList);
    EXPECT_TRUE(Platform.Messages.empty());
}

TEST_F(SavedGameFormTest, FirstParameterIsLoadedInPlaceOfANewGame) {
    // Blanks and an accented letter in the path check that the parameter reaches the file system
    // unchanged.
    const auto file = File("mes parties/jeu à moi.qtx");
    WriteBytes(file, Words({SignatureQT, SignatureX, 11, 0, 2, 2, 1, 0, 0, 606}));
    // Parameters go in through the constructor, so the fixture's form is replaced by a new one.
    // That one hasn't been set up yet, and FormCreate and then FormShow have to be called on it by
    // hand. Only the first parameter is used.
    Form = std::make_unique<TFormMain>(Platform, Random, Folder.Folders(), Settings{},
                                       std::vector<std::string>{file.string(), "ignored"});
    Form->FormCreate();
    Form->FormShow();
    EXPECT_TRUE(Platform.Messages.empty());
    EXPECT_EQ(Game().GridSize, 11);
    EXPECT_EQ(Game().BoardCells.at(6, 6), 1);
    EXPECT_TRUE(Game().GameRunning);
}

TEST_F(SavedGameFormTest, MissingFirstParameterLeavesNoGameRunning) {
    const auto file = File("gone.qtx");
    Form = std::make_unique<TFormMain>(Platform, Random, Folder.Folders(), Settings{},
                                       std::vector<std::string>{file.string()});
    Form->FormCreate();
    // A file that can't be read doesn't fall back to a new game: the error is shown, the timer
    // stays off and the status line keeps its zero values.
    Form->FormShow();
    ASSERT_EQ(Platform.Messages.size(), 1u);
    EXPECT_EQ(Platform.Messages[0].Text,
              "An error occured while reading from \"" + file.string() + "\".");
    EXPECT_FALSE(Game().GameRunning);
    EXPECT_FALSE(Platform.TimerEnabled);
    EXPECT_EQ(Platform.SizeText, "00x00");
    EXPECT_EQ(Platform.ElapsedText, "00:00:00");
}

}  // namespace
}  // namespace quintrix
