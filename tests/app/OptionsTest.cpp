// Grid size, who starts, the clock, the Esc key, Copy, the skill levels and the error handler.
#include "app/FormFixture.h"
#include "app/StatusText.h"

namespace quintrix {

namespace {

// Works the main window's options through its menu items and handlers and checks what the player
// would see or hear. Dialog answers are queued in Platform before the click that opens the dialog;
// the outcome is then read back from Platform, the form and the Game() record. Tests that expect a
// restart place a stone first, so MoveNumber stands at 2 and a return to 1 proves the new game.
// Check marks on the size and who-starts menus are read after clicking the parent item, which
// brings them up to date.
struct CustomSize {
    const char* Name;
    const char* Typed;
    int ExpectedSize;  // 0: refused with the warning, the size stays 19
};

class CustomSizeTest : public FormTest, public testing::WithParamInterface<CustomSize> {};

TEST_P(CustomSizeTest, AcceptsFiveToTwentyOneElseWarnsAndRestarts) {
    Form->StartGame();
    Play({1010});
    Platform.NumberAnswers = {std::string(GetParam().Typed)};
    Form->Item("Custom1").Click();
    // The dialog opens with the current size as its text. This is an ASSERT because the lines
    // below use DlgEditNumber, which the click has to have created.
    ASSERT_EQ(Platform.NumberDialogTexts, std::vector<std::string>{"19"});
    EXPECT_EQ(Form->DlgEditNumber->Caption, "Grid size");
    EXPECT_EQ(Form->DlgEditNumber->Label1, "Enter new grid size:");
    if (GetParam().ExpectedSize) {
        EXPECT_EQ(Game().GridSize, GetParam().ExpectedSize);
        EXPECT_TRUE(Platform.Messages.empty());
    } else {
        EXPECT_EQ(Game().GridSize, 19);
        ASSERT_EQ(Platform.Messages.size(), 1u);
        // The refused text is quoted exactly as typed, blanks included, so "7 " keeps its trailing
        // blank inside the quotes.
        std::string expected = "\"";
        expected.append(GetParam().Typed)
            .append("\" is an invalid grid size. Change will be ignored.\n")
            .append("A grid size is a whole number from 5 to 21.");
        EXPECT_EQ(Platform.Messages[0].Text, expected);
        EXPECT_EQ(Platform.Messages[0].Type, MsgType::Warning);
        EXPECT_EQ(Platform.Messages[0].Buttons, MbOk);
    }
    EXPECT_EQ(Game().MoveNumber, 1) << "a new game starts in both cases";
}

// The accepted forms are those of a Pascal-style number: a leading blank and a $ for hexadecimal
// pass ($F is 15), a trailing blank does not. 5 and 21 are the limits, 4 and 22 their neighbours
// outside. 65541 is 65536 + 5, so cut to 16 bits before the range check it would pass as 5. Name
// becomes part of the test name, where googletest takes only letters, digits and underscores.
const CustomSize CustomSizes[] = {
    {"Text_7", "7", 7},         {"Text_7_WithLeadingBlank", " 7", 7},
    {"Text_DollarF", "$F", 15}, {"Text_5", "5", 5},
    {"Text_21", "21", 21},      {"Text_4", "4", 0},
    {"Text_22", "22", 0},       {"Text_abc", "abc", 0},
    {"Text_65541", "65541", 0}, {"Text_Empty", "", 0},
    {"Text_Minus7", "-7", 0},   {"Text_7_WithTrailingBlank", "7 ", 0},
};

INSTANTIATE_TEST_SUITE_P(Form, CustomSizeTest, testing::ValuesIn(CustomSizes),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(FormTest, CustomSize_CancelChangesNothingAndStartsNoGame) {
    Form->StartGame();
    Play({1010});
    // nullopt is a cancelled dialog. It differs from the empty text in the table above, which
    // counts as an entry, is refused with a warning and still restarts the game.
    Platform.NumberAnswers = {std::nullopt};
    Form->Custom1Click();
    EXPECT_EQ(Game().MoveNumber, 2);
    EXPECT_TRUE(Platform.Messages.empty());
}

TEST_F(FormTest, CustomSize_DialogIsCreatedOnceAndKept) {
    // One answer for each of the two clicks.
    Platform.NumberAnswers = {std::nullopt, std::nullopt};
    Form->Custom1Click();
    const TDlgEditNumber* first = Form->DlgEditNumber.get();
    Form->Custom1Click();
    EXPECT_EQ(Form->DlgEditNumber.get(), first);
}

TEST_F(FormTest, GridSizeItems_SetSizeAndRestartEvenWhenUnchanged) {
    const struct {
        const char* Item;
        // Original1 stands twice, so the second click picks the size already set and must restart
        // all the same. The stone at (5, 5) fits every size used here: on the 5 grid it is the
        // last crossing.
        int Size;
    } items[] = {
        {"Smallest1", 5}, {"Medium1", 13}, {"Largest1", 21}, {"Original1", 19}, {"Original1", 19}};
    for (const auto& it : items) {
        Form->StartGame();
        Play({505});
        Form->Item(it.Item).Click();
        EXPECT_EQ(Game().GridSize, it.Size) << it.Item;
        EXPECT_EQ(Game().MoveNumber, 1) << it.Item;
        EXPECT_EQ(Platform.SizeText, SizeText(it.Size)) << it.Item;
    }
}

TEST_F(FormTest, GridSizeMenu_ChecksExactlyOneItem) {
    const struct {
        int Size;
        const char* Checked;
    } cases[] = {
        {5, "Smallest1"}, {13, "Medium1"}, {19, "Original1"}, {21, "Largest1"}, {7, "Custom1"}};
    for (const auto& c : cases) {
        // The size is set behind the menu's back, so the marks can only come right if the click on
        // the parent item works them out from the game. A size without an item of its own, such as
        // 7, marks Custom1.
        Game().GridSize = static_cast<std::uint16_t>(c.Size);
        Form->Item("Gridsize1").Click();
        for (const char* name : {"Smallest1", "Medium1", "Original1", "Largest1", "Custom1"})
            EXPECT_EQ(Form->Item(name).Checked, std::string(name) == c.Checked)
                << c.Size << " " << name;
    }
}

TEST_F(FormTest, WhoStartsMenu_ChecksFromTheOption) {
    const struct {
        std::uint8_t WhoStarts;
        // With the value 2 neither item is marked.
        bool Human, Computer;
    } cases[] = {{0, true, false}, {1, false, true}, {2, false, false}};
    for (const auto& c : cases) {
        Game().WhoStarts = c.WhoStarts;
        Form->Item("Whostarts1").Click();
        EXPECT_EQ(Form->Item("Human1").Checked, c.Human) << int(c.WhoStarts);
        EXPECT_EQ(Form->Item("Computer1").Checked, c.Computer) << int(c.WhoStarts);
    }
}

TEST_F(FormTest, HumanItem_AlwaysStartsANewGame) {
    Form->StartGame();
    Play({1010});
    Form->Human1Click();
    EXPECT_EQ(Game().WhoStarts, 0);
    EXPECT_EQ(Game().MoveNumber, 1);
}

TEST_F(FormTest, Clock_ShowsTimeSinceStartTick) {
    Platform.Tick = 1000;
    Form->StartGame();
    // 3599.9 seconds: the clock drops the fraction and does not round, so the hour appears only at
    // 3600000 ms.
    Platform.Tick = 1000 + 3599900;
    Form->Timer1Timer();
    EXPECT_EQ(Platform.ElapsedText, "00:59:59");
    Platform.Tick = 1000 + 3600000;
    Form->Timer1Timer();
    EXPECT_EQ(Platform.ElapsedText, "01:00:00");
}

TEST_F(FormTest, Clock_AcrossTheTickCountWrap) {
    // The start lies 4096 ms before the 32-bit counter wraps and the reading 4096 ms after it.
    // Unsigned subtraction still gives 0x2000, that is 8192 ms, shown as 8 seconds.
    Platform.Tick = 0xFFFFF000u;
    Form->StartGame();
    Platform.Tick = 0x00001000u;  // 8192 ms later
    Form->Timer1Timer();
    EXPECT_EQ(Platform.ElapsedText, "00:00:08");
}

TEST_F(FormTest, FormCreate_ClearsPictureToBoardColourAndShowsNormalFace) {
    const Bitmap& picture = Form->BoardPicture();
    EXPECT_EQ(picture.Width(), 393);
    EXPECT_EQ(picture.Height(), 392);
    // Every seventh pixel each way is a sample dense enough to notice a leftover drawing. ASSERT
    // ends the test at the first wrong pixel instead of reporting thousands.
    for (int y = 0; y < picture.Height(); y += 7)
        for (int x = 0; x < picture.Width(); x += 7)
            ASSERT_EQ(picture.ColorAt(x, y), 0x00008080u);
    EXPECT_EQ(Platform.WindowColor, 0x00008080u);
    EXPECT_EQ(Platform.Face, &Form->ImageSmilieNormal());
    EXPECT_FALSE(Game().GameRunning);
    EXPECT_FALSE(Platform.TimerEnabled);
}

TEST_F(FormTest, FormShow_WithoutParametersStartsAGame) {
    Form->FormShow();
    EXPECT_TRUE(Game().GameRunning);
}

TEST_F(FormTest, Copy_PutsTheBoardPictureOnTheClipboard) {
    Form->StartGame();
    // A stone makes the picture differ from an empty board, so a copy taken too early would not
    // match.
    ClickPoint(10, 10);
    Form->Item("Copy1").Click();
    ASSERT_TRUE(Platform.Clipboard.has_value());
    EXPECT_EQ(*Platform.Clipboard, Form->BoardPicture());
}

TEST_F(FormTest, Escape_ActsAsTheOptionSays) {
    Form->Item("Escape1").Click();  // the default minimizes
    // The counters add up over the whole test: a 1 that stays 1 after the next Esc means that
    // press did nothing.
    EXPECT_EQ(Platform.Minimized, 1);
    Form->Item("Nothing1").Click();
    Form->Item("Escape1").Click();
    EXPECT_EQ(Platform.Minimized, 1);
    EXPECT_EQ(Platform.Closed, 0);
    Form->Item("Exits1").Click();
    Form->Item("Escape1").Click();
    EXPECT_EQ(Platform.Closed, 1);
}

TEST_F(FormTest, Escape_SaysThatTheWindowGoesOnlyWhenItMinimizes) {
    // Drops what was announced before, so the comparison below sees only the words that belong to
    // Esc.
    Platform.Announcements.clear();
    Form->Item("Escape1").Click();
    ASSERT_EQ(Platform.Minimized, 1);
    EXPECT_EQ(Platform.Announcements,
              std::vector<std::string>{"Quintrix minimized. Alt+Tab brings it back."});
    Platform.Announcements.clear();
    Form->Item("Nothing1").Click();
    Form->Item("Escape1").Click();
    Form->Item("Exits1").Click();
    Form->Item("Escape1").Click();
    EXPECT_EQ(Platform.Closed, 1);
    EXPECT_TRUE(Platform.Announcements.empty());
}

TEST_F(FormTest, SkillLevels_NotImplementedAndMasterStaysChecked) {
    for (const char* item : {"Beginner1", "Intermediate1", "Expert1"})
        Form->Item(item).Click();
    ASSERT_EQ(Platform.Messages.size(), 3u);
    for (const auto& m : Platform.Messages) {
        EXPECT_EQ(m.Text, "Not implemented in this version.");
        EXPECT_EQ(m.Type, MsgType::Plain);
    }
    EXPECT_TRUE(Form->Item("Master1").Checked);
}

TEST_F(FormTest, AppException_ShowsMessageAndBugNotice) {
    // The handler adds the notice on a second line after the error's own text.
    Form->AppException("Range check error");
    ASSERT_EQ(Platform.Messages.size(), 1u);
    EXPECT_EQ(Platform.Messages[0].Text, "Range check error\nYou should report this as a bug!");
    EXPECT_EQ(Platform.Messages[0].Type, MsgType::Error);
    EXPECT_EQ(Platform.Messages[0].Buttons, MbOk);
}

TEST_F(FormTest, ComputersDelay_ClickingTwiceLeavesTheMarkAsItWas) {
    Form->Computersdelay1Click();
    EXPECT_TRUE(Form->Item("Computersdelay1").Checked);
    Form->Computersdelay1Click();
    EXPECT_FALSE(Form->Item("Computersdelay1").Checked);
}

TEST_F(FormTest, Settings_CheckMarksComeFromTheSettingsAndGoBack) {
    Settings s;
    s.ComputerDelay = true;
    s.HumanizeStones = true;
    s.GridSize = 13;
    s.EscAction = 2;
    // Builds the form anew from these settings. Comparing the whole struct at the end catches a
    // value lost on the way in or out, even one without a check mark here, such as EscAction.
    Create(s);
    EXPECT_TRUE(Form->Item("Computersdelay1").Checked);
    EXPECT_TRUE(Form->Item("Humanizestones1").Checked);
    EXPECT_EQ(Form->CurrentSettings(), s);
}

}  // namespace

}  // namespace quintrix
