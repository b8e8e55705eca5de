// Grid size, who starts, the clock, the Esc key, Copy, the skill levels and the error handler.
#include "app/FormFixture.h"
#include "game/StatusText.h"

namespace quintrix {

namespace {

struct CustomSize {
    const char* name;
    const char* typed;
    int expectedSize;  // 0: refused with the warning, the size stays 19
};

class CustomSizeTest : public FormTest, public testing::WithParamInterface<CustomSize> {};

TEST_P(CustomSizeTest, AcceptsFiveToTwentyOneElseWarnsAndRestarts) {
    form->StartGame();
    Play({1010});
    platform.numberAnswers = {std::string(GetParam().typed)};
    form->Item("Custom1").Click();
    ASSERT_EQ(platform.numberDialogTexts, std::vector<std::string>{"19"});
    EXPECT_EQ(form->DlgEditNumber->Caption, "Grid size");
    EXPECT_EQ(form->DlgEditNumber->Label1, "Enter new grid size:");
    if (GetParam().expectedSize) {
        EXPECT_EQ(game().GridSize, GetParam().expectedSize);
        EXPECT_TRUE(platform.messages.empty());
    } else {
        EXPECT_EQ(game().GridSize, 19);
        ASSERT_EQ(platform.messages.size(), 1u);
        std::string expected = "\"";
        expected.append(GetParam().typed)
            .append("\" is an invalid grid size. Change will be ignored.");
        EXPECT_EQ(platform.messages[0].text, expected);
        EXPECT_EQ(platform.messages[0].type, MsgType::Warning);
        EXPECT_EQ(platform.messages[0].buttons, MbOk);
    }
    EXPECT_EQ(game().MoveNumber, 1) << "a new game starts in both cases";
}

const CustomSize customSizes[] = {
    {"Text_7", "7", 7},
    {"Text_7_WithLeadingBlank", " 7", 7},
    {"Text_DollarF", "$F", 15},
    {"Text_5", "5", 5},
    {"Text_21", "21", 21},
    {"Text_4", "4", 0},
    {"Text_22", "22", 0},
    {"Text_abc", "abc", 0},
    {"Text_65541", "65541", 0},
    {"Text_Empty", "", 0},
    {"Text_Minus7", "-7", 0},
    {"Text_7_WithTrailingBlank", "7 ", 0},
};

INSTANTIATE_TEST_SUITE_P(Form, CustomSizeTest, testing::ValuesIn(customSizes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormTest, CustomSize_CancelChangesNothingAndStartsNoGame) {
    form->StartGame();
    Play({1010});
    platform.numberAnswers = {std::nullopt};
    form->Custom1Click();
    EXPECT_EQ(game().MoveNumber, 2);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(FormTest, CustomSize_DialogIsCreatedOnceAndKept) {
    platform.numberAnswers = {std::nullopt, std::nullopt};
    form->Custom1Click();
    const TDlgEditNumber* first = form->DlgEditNumber.get();
    form->Custom1Click();
    EXPECT_EQ(form->DlgEditNumber.get(), first);
}

TEST_F(FormTest, GridSizeItems_SetSizeAndRestartEvenWhenUnchanged) {
    const struct {
        const char* item;
        int size;
    } items[] = {
        {"Smallest1", 5}, {"Medium1", 13}, {"Largest1", 21}, {"Original1", 19}, {"Original1", 19}};
    for (const auto& it : items) {
        form->StartGame();
        Play({505});
        form->Item(it.item).Click();
        EXPECT_EQ(game().GridSize, it.size) << it.item;
        EXPECT_EQ(game().MoveNumber, 1) << it.item;
        EXPECT_EQ(platform.sizeText, SizeText(it.size)) << it.item;
    }
}

TEST_F(FormTest, GridSizeMenu_ChecksExactlyOneItem) {
    const struct {
        int size;
        const char* checked;
    } cases[] = {
        {5, "Smallest1"}, {13, "Medium1"}, {19, "Original1"}, {21, "Largest1"}, {7, "Custom1"}};
    for (const auto& c : cases) {
        game().GridSize = static_cast<std::uint16_t>(c.size);
        form->Item("Gridsize1").Click();
        for (const char* name : {"Smallest1", "Medium1", "Original1", "Largest1", "Custom1"})
            EXPECT_EQ(form->Item(name).Checked, std::string(name) == c.checked)
                << c.size << " " << name;
    }
}

TEST_F(FormTest, WhoStartsMenu_ChecksFromTheOption) {
    const struct {
        std::uint8_t whoStarts;
        bool human, computer;
    } cases[] = {{0, true, false}, {1, false, true}, {2, false, false}};
    for (const auto& c : cases) {
        game().WhoStarts = c.whoStarts;
        form->Item("Whostarts1").Click();
        EXPECT_EQ(form->Item("Human1").Checked, c.human) << int(c.whoStarts);
        EXPECT_EQ(form->Item("Computer1").Checked, c.computer) << int(c.whoStarts);
    }
}

TEST_F(FormTest, HumanItem_AlwaysStartsANewGame) {
    form->StartGame();
    Play({1010});
    form->Human1Click();
    EXPECT_EQ(game().WhoStarts, 0);
    EXPECT_EQ(game().MoveNumber, 1);
}

TEST_F(FormTest, Clock_ShowsTimeSinceStartTick) {
    platform.tick = 1000;
    form->StartGame();
    platform.tick = 1000 + 3599900;
    form->Timer1Timer();
    EXPECT_EQ(platform.elapsedText, "00:59:59");
    platform.tick = 1000 + 3600000;
    form->Timer1Timer();
    EXPECT_EQ(platform.elapsedText, "01:00:00");
}

TEST_F(FormTest, Clock_AcrossTheTickCountWrap) {
    platform.tick = 0xFFFFF000u;
    form->StartGame();
    platform.tick = 0x00001000u;  // 8192 ms later
    form->Timer1Timer();
    EXPECT_EQ(platform.elapsedText, "00:00:08");
}

TEST_F(FormTest, FormCreate_ClearsPictureToBoardColourAndShowsNormalFace) {
    const Bitmap& picture = form->BoardPicture();
    EXPECT_EQ(picture.width(), 393);
    EXPECT_EQ(picture.height(), 392);
    for (int y = 0; y < picture.height(); y += 7)
        for (int x = 0; x < picture.width(); x += 7)
            ASSERT_EQ(picture.colorAt(x, y), 0x00008080u);
    EXPECT_EQ(platform.windowColor, 0x00008080u);
    EXPECT_EQ(platform.face, &form->ImageSmilieNormal());
    EXPECT_FALSE(game().GameRunning);
    EXPECT_FALSE(platform.timerEnabled);
}

TEST_F(FormTest, FormShow_WithoutParametersStartsAGame) {
    form->FormShow();
    EXPECT_TRUE(game().GameRunning);
}

TEST_F(FormTest, Copy_PutsTheBoardPictureOnTheClipboard) {
    form->StartGame();
    ClickPoint(10, 10);
    form->Item("Copy1").Click();
    ASSERT_TRUE(platform.clipboard.has_value());
    EXPECT_EQ(*platform.clipboard, form->BoardPicture());
}

TEST_F(FormTest, Escape_ActsAsTheOptionSays) {
    form->Item("Escape1").Click();  // the default minimizes
    EXPECT_EQ(platform.minimized, 1);
    form->Item("Nothing1").Click();
    form->Item("Escape1").Click();
    EXPECT_EQ(platform.minimized, 1);
    EXPECT_EQ(platform.closed, 0);
    form->Item("Exits1").Click();
    form->Item("Escape1").Click();
    EXPECT_EQ(platform.closed, 1);
}

TEST_F(FormTest, SkillLevels_NotImplementedAndMasterStaysChecked) {
    for (const char* item : {"Beginner1", "Intermediate1", "Expert1"})
        form->Item(item).Click();
    ASSERT_EQ(platform.messages.size(), 3u);
    for (const auto& m : platform.messages) {
        EXPECT_EQ(m.text, "Not implemented in this version.");
        EXPECT_EQ(m.type, MsgType::Plain);
    }
    EXPECT_TRUE(form->Item("Master1").Checked);
}

TEST_F(FormTest, AppException_ShowsMessageAndBugNotice) {
    form->AppException("Range check error");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Range check error\nYou should report this as a bug!");
    EXPECT_EQ(platform.messages[0].type, MsgType::Error);
    EXPECT_EQ(platform.messages[0].buttons, MbOk);
}

TEST_F(FormTest, ComputersDelay_ClickingTwiceLeavesTheMarkAsItWas) {
    form->Computersdelay1Click();
    EXPECT_TRUE(form->Item("Computersdelay1").Checked);
    form->Computersdelay1Click();
    EXPECT_FALSE(form->Item("Computersdelay1").Checked);
}

TEST_F(FormTest, Settings_CheckMarksComeFromTheSettingsAndGoBack) {
    Settings s;
    s.ComputerDelay = true;
    s.HumanizeStones = true;
    s.GridSize = 13;
    s.EscAction = 2;
    Create(s);
    EXPECT_TRUE(form->Item("Computersdelay1").Checked);
    EXPECT_TRUE(form->Item("Humanizestones1").Checked);
    EXPECT_EQ(form->CurrentSettings(), s);
}

}  // namespace

}  // namespace quintrix
