// The main window with the window of the opponent's thinking, scripted: a program's reports
// reach the window a batch at a time with their summary per move, a screen reader hears each
// summary politely and not too often, the built-in player has a note, the log is copied and
// saved as text, and the window's place survives the run.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/FormFixture.h"
#include "storage/Settings.h"

namespace quintrix {

namespace {

// Nothing is started from this path: the scripted platform supplies a child whose output the tests
// write themselves.
const char* const Engine = "/opt/engines/pbrain-test";

class ThinkingTest : public FormTest {
public:
    // The base fixture's form is left out on purpose, so that a test can choose between Create,
    // for the built-in player, and CreatePlaying, for a program.
    void SetUp() override {}

    // Brings the form up to the point where the program is ready for a move. Showing the form
    // starts the child, the child answers OK, and the scripted clock then runs for a second so
    // that the form can take the answer in.
    void CreatePlaying(const Settings& settings = Settings{}) {
        Form = std::make_unique<TFormMain>(Platform, Random, Folder.Folders(), settings,
                                           std::vector<std::string>{"--opponent", Engine});
        Form->FormCreate();
        Form->FormShow();
        // Child() reads the last child, so there must be one before it is used. A failed assertion
        // leaves this helper only, not the test that called it.
        ASSERT_EQ(Platform.Children.size(), 1u);
        Child().Say("OK\r\n");
        Platform.Advance(1000);
    }
    ScriptedChild& Child() { return *Platform.Children.back(); }
    ScriptedPlatform::ThinkingWindowState& Window() { return Platform.ThinkingWindow; }
    // Needs at least one update, so the window must have been opened before this is called.
    const ThinkingContent& Last() { return Window().Updates.back(); }
    // The player moves at (x, y); the program reports `report` and answers `move`.
    void PlayAgainst(int x, int y, const std::string& report, const std::string& move) {
        // The click comes first, because it is what gives the program its turn. Report and move
        // then arrive in one piece, and the answer closes the report into a summary for that move.
        ClickPoint(x, y);
        Child().Say(report + move + "\r\n");
    }
};

TEST_F(ThinkingTest, ItemFollowsOpponentProgramWithItsOwnHelp) {
    Create();
    const MenuItem& game = Form->Item("Game2");
    std::vector<std::string> names;
    for (const auto& item : game.Items)
        names.push_back(item->Name);
    const auto at = std::find(names.begin(), names.end(), "Opponentprogram1");
    // Both checks are needed before the next name is read: the item must be found, and it must not
    // be the last of the menu.
    ASSERT_NE(at, names.end());
    ASSERT_NE(at + 1, names.end());
    EXPECT_EQ(*(at + 1), "Opponentsthinking1");
    const MenuItem& item = Form->Item("Opponentsthinking1");
    EXPECT_EQ(item.Caption, "Opponent's &thinking...");
    EXPECT_EQ(HelpContextOf(item), 63);
    EXPECT_EQ(HelpTopicOf(item), "opponent_thinking");
}

TEST_F(ThinkingTest, BuiltInPlayerGetsANote) {
    Create();
    Form->FormShow();
    // No program was given, so there is nothing to report; the window still opens and gets an
    // update, which carries the note.
    Form->Item("Opponentsthinking1").Click();
    EXPECT_EQ(Window().Opened, 1);
    ASSERT_FALSE(Window().Updates.empty());
    EXPECT_NE(Last().Note.find("built-in player does not report its thinking"), std::string::npos);
}

TEST_F(ThinkingTest, ReportsArriveAsSummaryPerMoveAndRawLines) {
    CreatePlaying();
    Form->Opponentsthinking1Click();
    EXPECT_EQ(Last().Note, "");
    PlayAgainst(10, 10,
                "MESSAGE Speed 1306K | Depth 21-39 | Eval 211 | Node 2574K | Time 1970ms\r\n"
                "MESSAGE Bestline I7 G9 J7\r\n",
                "8,6");
    // Updates are collected, so the clock has to move on before the window shows anything of the
    // move.
    Platform.Advance(200);
    ASSERT_FALSE(Last().Moves.empty());
    // 8,6 is column I and line 7 from the top: I13 on the game's 19 x 19 board.
    const std::string summary =
        "I13: Depth 21-39, eval 211, nodes 2574K, speed 1306K, time 1.97 s, line I13 G11 J13";
    // The line's I7 is the crossing of the answer 8,6 and counts from the top like it: 20 - 7
    // gives I13, and in the same way G9 becomes G11. The time of 1970 ms is given in seconds.
    EXPECT_EQ(Last().Moves.front(), summary);
    EXPECT_EQ(Last().Current, summary);
    // The raw lines stay as the program wrote them, without their line ends. The summary follows
    // them after "== ", which sets the moves apart in the log.
    EXPECT_EQ(Window().Lines,
              (std::vector<std::string>{
                  "MESSAGE Speed 1306K | Depth 21-39 | Eval 211 | Node 2574K | Time 1970ms",
                  "MESSAGE Bestline I7 G9 J7", "== " + summary}));
    EXPECT_EQ(Platform.ThinkingSaid, std::vector<std::string>{summary});
}

TEST_F(ThinkingTest, StandardErrorIsShownAndReadToo) {
    CreatePlaying();
    Form->Opponentsthinking1Click();
    ClickPoint(10, 10);
    Child().SayError("eval 119, depth 11, nodes 2668870, speed 930\n");
    Platform.Advance(200);
    // No move has been answered yet, so no crossing stands in front. The node count is cut, not
    // rounded: 2668870 gives 2668K. A speed without a unit is passed on as it is.
    EXPECT_EQ(Last().Current, "Depth 11, eval 119, nodes 2668K, speed 930");
    ASSERT_FALSE(Window().Lines.empty());
    EXPECT_EQ(Window().Lines.back(), "eval 119, depth 11, nodes 2668870, speed 930");
}

TEST_F(ThinkingTest, ChatterReachesTheWindowInFewUpdates) {
    CreatePlaying();
    Form->Opponentsthinking1Click();
    // The clock stands still during the flood, so the count must not change until it is moved on;
    // then a single update has to carry everything.
    const std::size_t before = Window().Updates.size();
    ClickPoint(10, 10);
    // As the flooding program does: thousands of lines in a move, in many reads.
    for (int i = 0; i < 20000; ++i)
        Child().Say("MESSAGE still thinking about the next move, line " + std::to_string(i) +
                    "\r\n");
    EXPECT_EQ(Window().Updates.size(), before) << "nothing before the batch is due";
    Platform.Advance(100);
    EXPECT_EQ(Window().Updates.size(), before + 1);
    // The window and the log have separate limits, and both must hold. The oldest lines are the
    // ones dropped, since the very last line is still there.
    EXPECT_EQ(Window().Lines.size(), static_cast<std::size_t>(ThinkingContent::MaxLines));
    EXPECT_EQ(Window().Lines.back(), "MESSAGE still thinking about the next move, line 19999");
    EXPECT_LE(Last().NewLines.size(), ThinkingLog::MaxLines);
    EXPECT_LE(Form->Thinking().Lines().size(), ThinkingLog::MaxLines);
}

TEST_F(ThinkingTest, ClosedWindowGetsNoUpdates) {
    CreatePlaying();
    Form->Opponentsthinking1Click();
    // Closing stops updates and speech but not the log, which goes on collecting for the next
    // opening.
    Window().Shown = false;
    const std::size_t before = Window().Updates.size();
    PlayAgainst(10, 10, "MESSAGE depth 5\r\n", "0,0");
    Platform.Advance(5000);
    EXPECT_EQ(Window().Updates.size(), before);
    EXPECT_TRUE(Platform.ThinkingSaid.empty());
    // Opened again, it shows all the log holds.
    Form->Opponentsthinking1Click();
    // Restart tells the window to begin afresh, so this update must bring the complete log and not
    // just what is new since the last one.
    EXPECT_TRUE(Last().Restart);
    EXPECT_EQ(Last().NewLines, Form->Thinking().Lines().size() == 0
                                   ? std::vector<std::string>{}
                                   : std::vector<std::string>(Form->Thinking().Lines().begin(),
                                                              Form->Thinking().Lines().end()));
    EXPECT_EQ(Last().NewLines.front(), "MESSAGE depth 5");
}

TEST_F(ThinkingTest, ScreenReaderHearsSummariesPolitelyAndNotTooOften) {
    CreatePlaying();
    Form->Opponentsthinking1Click();
    PlayAgainst(10, 10, "MESSAGE depth 3 pv a1\r\n", "0,18");
    // The answer 0,18 counts from 0 at the top left, so it is (1, 19), or A1. The first summary is
    // said at once, as none came shortly before it.
    Platform.Advance(100);
    ASSERT_EQ(Platform.ThinkingSaid.size(), 1u);
    EXPECT_EQ(Platform.ThinkingSaid.back(), "A1: Depth 3, line A1");
    // The next move comes at once: its summary waits for its turn, and a third replaces it.
    PlayAgainst(12, 12, "MESSAGE depth 4 pv b1\r\n", "1,18");
    Platform.Advance(100);
    PlayAgainst(14, 14, "MESSAGE depth 5 pv c1\r\n", "2,18");
    Platform.Advance(100);
    // The summaries for B1 and C1 both fall into the pause after the first. Only the latest is
    // kept, so after the pause C1 is said and B1 is never heard.
    EXPECT_EQ(Platform.ThinkingSaid.size(), 1u);
    Platform.Advance(3000);
    ASSERT_EQ(Platform.ThinkingSaid.size(), 2u);
    EXPECT_EQ(Platform.ThinkingSaid.back(), "C1: Depth 5, line C1");
    // Lines without a move say nothing.
    Child().Say("MESSAGE depth 9\r\n");
    // A report becomes speech only with a move to name. The long wait shows that this one is not
    // merely late.
    Platform.Advance(5000);
    EXPECT_EQ(Platform.ThinkingSaid.size(), 2u);
}

TEST_F(ThinkingTest, SummaryWaitsUntilTheReaderIsDoneWithTheMove) {
    CreatePlaying();
    Form->Opponentsthinking1Click();
    Platform.StillSaying = true;
    PlayAgainst(10, 10, "MESSAGE depth 3 pv a1\r\n", "0,18");
    // Without the reader's speech 100 ms is enough for a summary, so a full second shows that it
    // is being held back.
    Platform.Advance(1000);
    EXPECT_TRUE(Platform.ThinkingSaid.empty()) << "the reader is still saying the move";
    Platform.StillSaying = false;
    // The waiting summary is not lost: it is tried again soon after the speech ends, with no
    // further report from the program.
    Platform.Advance(300);
    EXPECT_EQ(Platform.ThinkingSaid, std::vector<std::string>{"A1: Depth 3, line A1"});
}

TEST_F(ThinkingTest, WindowStaysCurrentWhileASummaryWaitsItsTurn) {
    CreatePlaying();
    Form->Opponentsthinking1Click();
    PlayAgainst(10, 10, "MESSAGE depth 3 pv a1\r\n", "0,18");
    Platform.Advance(100);
    PlayAgainst(12, 12, "MESSAGE depth 4 pv b1\r\n", "1,18");
    Platform.Advance(100);
    ASSERT_EQ(Platform.ThinkingSaid.size(), 1u) << "the second summary waits";
    // With the summary for B1 still waiting, a new turn begins. The wait concerns speech alone, so
    // the new report must show after the usual 100 ms, and without a crossing, as no move has been
    // answered yet.
    ClickPoint(14, 14);
    Child().Say("MESSAGE depth 6\r\n");
    Platform.Advance(100);
    EXPECT_EQ(Window().Lines.back(), "MESSAGE depth 6");
    EXPECT_EQ(Last().Current, "Depth 6");
}

TEST_F(ThinkingTest, ExpectedLineIsMarkedOnlyWhileTheBoxIsTicked) {
    CreatePlaying();
    Form->Opponentsthinking1Click();
    EXPECT_FALSE(Last().ShowLine) << "off by default";
    // (10, 10) is J10, the crossing that also occurs in the middle of the line reported next.
    ClickPoint(10, 10);
    Child().Say("MESSAGE depth 5 pv c3 d4 j10 e5\r\n");
    Platform.Advance(100);
    // Marks may have been sent to the board already, but as long as the box is clear each set must
    // be empty.
    for (const auto& marks : Platform.BoardMarks)
        EXPECT_TRUE(marks.empty()) << "nothing drawn while the box is clear";
    // Marks are given in pixels, so the expected crossings go through the same conversion as the
    // clicks.
    const auto at = [&](int x, int y, int number) {
        const auto [px, py] = PixelOf(x, y);
        return LineMark{px, py, number};
    };
    Window().Events.ShowLine(true);
    // c3 d4 j10 e5 on 19 x 19: j10 is the player's stone and is left out.
    ASSERT_FALSE(Platform.BoardMarks.empty());
    // The tick takes effect at once, without the clock moving. Rows count from the bottom here: c3
    // is (3, 17). The crossing left out keeps its place in the count, so e5 has number 4, not 3.
    EXPECT_EQ(Platform.BoardMarks.back(),
              (std::vector<LineMark>{at(3, 17, 1), at(4, 16, 2), at(5, 15, 4)}));
    // The program plays c3: what remains of its line is marked from 1.
    Child().Say("2,16\r\n");
    Platform.Advance(100);
    // The answer 2,16 is (3, 17), the c3 that led the line. Counting starts again at d4, and j10
    // still uses up number 2, so e5 has 3.
    EXPECT_EQ(Platform.BoardMarks.back(), (std::vector<LineMark>{at(4, 16, 1), at(5, 15, 3)}));
    EXPECT_TRUE(Last().ShowLine);
    Window().Events.ShowLine(false);
    EXPECT_TRUE(Platform.BoardMarks.back().empty());
    Form->FormClose();
    // The settings are written when the form closes, so they can be read back only after
    // FormClose.
    EXPECT_FALSE(LoadSettings(Folder.Folders().SettingsFile()).ThinkingWindow.ShowLine);
}

TEST_F(ThinkingTest, TickedBoxIsKeptForTheNextRun) {
    CreatePlaying();
    Form->Opponentsthinking1Click();
    Window().Events.ShowLine(true);
    Form->FormClose();
    const Settings saved = LoadSettings(Folder.Folders().SettingsFile());
    EXPECT_TRUE(saved.ThinkingWindow.ShowLine);
    // A second platform and form stand for the next run; all they share with the first is the
    // saved settings, the folders and the random source.
    ScriptedPlatform next;
    TFormMain form(next, Random, Folder.Folders(), saved);
    form.FormCreate();
    form.FormShow();
    form.Opponentsthinking1Click();
    ASSERT_FALSE(next.ThinkingWindow.Updates.empty());
    EXPECT_TRUE(next.ThinkingWindow.Updates.back().ShowLine);
}

TEST_F(ThinkingTest, BytesOfAnyKindBecomeTextFitToShow) {
    CreatePlaying();
    Form->Opponentsthinking1Click();
    ClickPoint(10, 10);
    Child().Say(std::string("MESSAGE \xC4\xE3\xBA\xC3 bad\xFF bell\x07 ok\r\n"));
    Platform.Advance(100);
    ASSERT_FALSE(Window().Lines.empty());
    // Each byte that is not valid UTF-8 gets a replacement character of its own, so the first four
    // bytes give four. The bell is written out as the visible text \x07 and does not reach the
    // window as a control character.
    EXPECT_EQ(Window().Lines.back(),
              "MESSAGE \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD bad\xEF\xBF\xBD "
              "bell\\x07 ok");
    // A platform that knows the program's code page reads it so.
    Platform.ProgramTextReader = [](std::string_view) {
        // The reader ignores what it is given and returns a fixed text, so finding that text in
        // the window proves that the platform's reading was used.
        return std::string("MESSAGE \xE4\xBD\xA0");
    };
    Child().Say("MESSAGE \xC4\xE3\r\n");
    Platform.Advance(100);
    EXPECT_EQ(Window().Lines.back(), "MESSAGE \xE4\xBD\xA0");
}

TEST_F(ThinkingTest, CopyGivesTheLogAsText) {
    CreatePlaying();
    Form->Opponentsthinking1Click();
    PlayAgainst(10, 10, "MESSAGE depth 3\r\n", "0,0");
    ASSERT_TRUE(Window().Events.Copy);
    // The clock was not moved on after the move, so the text must come from the log itself and not
    // wait for the window's next batch.
    Window().Events.Copy();
    ASSERT_TRUE(Platform.TextClipboard);
    // Lines end in a plain newline, although the program sent a carriage return too. The answer
    // 0,0 is the top left corner, A19.
    EXPECT_EQ(*Platform.TextClipboard, "MESSAGE depth 3\n== A19: Depth 3\n");
}

TEST_F(ThinkingTest, SaveWritesTheLogAndReportsAFailure) {
    CreatePlaying();
    Form->Opponentsthinking1Click();
    PlayAgainst(10, 10, "MESSAGE depth 3\r\n", "0,0");
    const std::filesystem::path file = Folder.Path() / "log.txt";
    Platform.TextSaveAnswers.push_back(file.string());
    Window().Events.Save();
    // Opened as binary so that the line ends are compared just as they were written.
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "MESSAGE depth 3\n== A19: Depth 3\n");
    EXPECT_TRUE(Platform.Messages.empty());

    // The folder is missing, so the file cannot be created. Saving must report this with the full
    // path and must not create the folder.
    const std::string missing = (Folder.Path() / "no such folder" / "log.txt").string();
    Platform.TextSaveAnswers.push_back(missing);
    Window().Events.Save();
    ASSERT_EQ(Platform.Messages.size(), 1u);
    EXPECT_EQ(Platform.Messages.back().Text, "The log could not be saved to \"" + missing + "\".");
    EXPECT_FALSE(std::filesystem::exists(Folder.Path() / "no such folder"));
    // Cancel writes nothing and says nothing.
    Window().Events.Save();
    // Both scripted answers are used up, so the third save dialog comes back without a name, and
    // the count stays at the one message of the failure.
    EXPECT_EQ(Platform.Messages.size(), 1u);
}

TEST_F(ThinkingTest, PlaceIsKeptForTheNextRun) {
    Create();
    Form->FormShow();
    Form->Opponentsthinking1Click();
    EXPECT_EQ(Window().OpenedAt, std::nullopt) << "beside the main window the first time";
    // The negative left edge is a valid place, as on a screen to the left of the main one, and
    // must come through saving and loading unchanged.
    Window().Place = WindowPlace{-300, 20, 450, 520};
    Form->FormClose();
    const Settings saved = LoadSettings(Folder.Folders().SettingsFile());
    // The leading true records that a place is known; the four numbers after it are the place as
    // the window had it at closing.
    EXPECT_EQ(saved.ThinkingWindow, (ThinkingWindowSettings{true, -300, 20, 450, 520}));

    ScriptedPlatform next;
    TFormMain form(next, Random, Folder.Folders(), saved);
    form.FormCreate();
    form.FormShow();
    form.Opponentsthinking1Click();
    EXPECT_EQ(next.ThinkingWindow.OpenedAt, (WindowPlace{-300, 20, 450, 520}));
}

TEST_F(ThinkingTest, NeverOpenedLeavesTheSettingsAsBefore) {
    Create();
    Form->FormShow();
    Form->FormClose();
    std::ifstream in(Folder.Folders().SettingsFile(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Not even an empty section may appear, so the file is searched for the heading itself and not
    // for its values.
    EXPECT_EQ(text.str().find("[Thinking]"), std::string::npos);
}

}  // namespace

}  // namespace quintrix
