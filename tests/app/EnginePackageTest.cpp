// The main window with an engine package as the opponent, scripted: chosen on the command line
// or in the opponent dialog, unpacked into the test's data folder, the engine inside started, and
// every package that cannot play answered with one message while the built-in player plays.
#include <gtest/gtest.h>

#include "app/FormFixture.h"
#include "storage/Settings.h"
#include "storage/engines/EnginePackage.h"
#include "support/ZipFixture.h"

namespace quintrix {

namespace {

namespace fs = std::filesystem;

// Packs made-up program headers into small zip files, hands one to a new main window on the
// command line or through a scripted dialog answer, and checks what the scripted platform
// recorded. A start adds an entry to Platform.Children, and Started turns those entries into paths
// to compare with Inside. Scripted answers and dialog hooks have to be in place before the menu
// click that uses them.
const std::string Linux = ElfProgram(2, 62);
const std::string Windows = PeProgram(0x8664);

class PackageOpponent : public FormTest {
public:
    // Does not call the fixture's own SetUp, so Form is null until a test calls CreateWith; Game()
    // and the click helpers must not be used before that.
    void SetUp() override {
        if (!OnX86_64) GTEST_SKIP() << "the packages hold x86-64 builds";
    }
    // Unlike Create, it passes command-line parameters and also runs FormShow, so on return a
    // program named there has been started or its failure reported.
    void CreateWith(std::vector<std::string> params, const Settings& settings = Settings{}) {
        Form = std::make_unique<TFormMain>(Platform, Random, Folder.Folders(), settings,
                                           std::move(params));
        Form->FormCreate();
        Form->FormShow();
    }
    std::string Package(const std::string& name, const std::vector<ZipEntry>& entries) {
        return WriteDownload(Folder.Path(), name, ZipBytes(entries)).string();
    }
    // The package part is the zip's name without its extension: "x.zip" is expected unpacked in
    // the folder "x".
    std::string Inside(const std::string& package, const std::string& path) const {
        return (EnginesFolder(Folder.Folders()) / package / path).string();
    }
    // Lists the program paths in the order they were started. Ended programs stay in the list, so
    // a restart shows as a further entry.
    std::vector<std::string> Started() const {
        std::vector<std::string> programs;
        for (const auto& child : Platform.Children)
            programs.push_back(child->Arguments.at(0));
        return programs;
    }
};

TEST_F(PackageOpponent, CommandLinePackagePlaysItsLinuxEngine) {
    // The Windows build comes first in the zip, so taking simply the first engine would fail the
    // test.
    const auto zip = Package("x.zip", {{"pbrain-x.exe", Windows}, {"pbrain-x", Linux}});
    CreateWith({"--opponent", zip});
    EXPECT_EQ(Started(), std::vector<std::string>{Inside("x", "pbrain-x")});
    EXPECT_TRUE(Platform.Messages.empty());
}

TEST_F(PackageOpponent, CommandLinePackageWithoutAnEngineIsSaidOnceAndTheBuiltInPlayerPlays) {
    const auto zip = Package("notes.zip", {{"readme.txt", "hi"}});
    CreateWith({"--opponent", zip});
    EXPECT_TRUE(Platform.Children.empty());
    ASSERT_EQ(Platform.Messages.size(), 1u);
    EXPECT_EQ(Platform.Messages[0].Text,
              "The engine package \"notes.zip\" holds no engine (a program named pbrain-...); it "
              "holds readme.txt.\nThe built-in player plays.");
    ClickPoint(10, 10);
    // MoveNumber is the number of the next move: the click is move 1 and the reply move 2, which
    // leaves 3.
    EXPECT_EQ(Game().MoveNumber, 3) << "the built-in player answers at once";
}

TEST_F(PackageOpponent, DialogKeepsThePackageAndAnUpdatedOneIsPlayedFromTheNextGame) {
    const auto zip = Package("x.zip", {{"pbrain-x", Linux}});
    CreateWith({});
    Platform.OpponentAnswers = {OpponentContent{true, zip, "5000"}};
    Form->Opponentprogram1Click();
    // The setting keeps the path of the zip, not of the unpacked program, so a later game can
    // notice that the package has changed.
    EXPECT_EQ(Form->CurrentSettings().OpponentProgram, zip);
    Form->New1Click();
    EXPECT_EQ(Started(), std::vector<std::string>{Inside("x", "pbrain-x")});

    // The same name in the same folder replaces the first zip, so the path kept in the settings
    // now leads to the new content.
    Package("x.zip", {{"pbrain-x2", Linux}});
    Form->New1Click();
    EXPECT_EQ(Started(),
              (std::vector<std::string>{Inside("x", "pbrain-x"), Inside("x", "pbrain-x2")}));
    EXPECT_TRUE(Platform.Children[0]->Ended);
    EXPECT_FALSE(fs::exists(Inside("x", "pbrain-x"))) << "the old version is gone whole";
}

TEST_F(PackageOpponent, UpdatedPackageOfTheSameNamesStartsItsEngineAnew) {
    const auto zip = Package("x.zip", {{"pbrain-x", Linux}});
    CreateWith({"--opponent", zip});
    Form->New1Click();
    EXPECT_EQ(Platform.Children.size(), 1u) << "an unchanged package keeps its program";
    // Only the program's bytes differ; its path stays the same, so comparing paths would not show
    // that a restart is needed.
    Package("x.zip", {{"pbrain-x", Linux + "v2"}});
    // The dialog's Test unpacks the new version first; the game's program is still the old one.
    Platform.DuringOpponentDialog = [&](const OpponentContent&, const OpponentTester& test) {
        test(zip, [](const std::string&) {});
    };
    Form->Opponentprogram1Click();
    Form->New1Click();
    // The game's program, the Test's, and the new version for the new game.
    ASSERT_EQ(Started(), std::vector<std::string>(3, Inside("x", "pbrain-x")));
    EXPECT_TRUE(Platform.Children[0]->Ended) << "the old version still plays";
    EXPECT_FALSE(Platform.Children[2]->Ended);
}

TEST_F(PackageOpponent, DialogLetsThePlayerPickOneOfSeveralEngines) {
    const auto zip = Package("two.zip", {{"pbrain-a", Linux}, {"b/pbrain-b", Linux}});
    CreateWith({});
    Platform.OpponentAnswers = {OpponentContent{true, zip, "5000"}};
    Platform.ItemAnswers = {1};
    Form->Opponentprogram1Click();
    ASSERT_EQ(Platform.ItemLists.size(), 1u);
    // The list is in sorted order, not in the zip's order, so the scripted answer 1, counted from
    // zero, means "pbrain-a".
    EXPECT_EQ(Platform.ItemLists[0].Items, (std::vector<std::string>{"b/pbrain-b", "pbrain-a"}));
    EXPECT_NE(Platform.ItemLists[0].Prompt.find("\"two.zip\" holds several engines"),
              std::string::npos)
        << Platform.ItemLists[0].Prompt;
    // After a pick the setting names the chosen program itself, unlike a package with a single
    // engine, which is kept as the zip.
    EXPECT_EQ(Form->CurrentSettings().OpponentProgram, Inside("two", "pbrain-a"));
    Form->New1Click();
    EXPECT_EQ(Started(), std::vector<std::string>{Inside("two", "pbrain-a")});
}

TEST_F(PackageOpponent, CancelledPickChangesNothing) {
    const auto zip = Package("two.zip", {{"pbrain-a", Linux}, {"pbrain-b", Linux}});
    CreateWith({});
    Platform.OpponentAnswers = {OpponentContent{true, zip, "900"}};
    // No item answer is scripted, which stands for a cancelled list. The turn time is checked too,
    // since "900" must not be taken over without the program.
    Form->Opponentprogram1Click();
    EXPECT_EQ(Platform.ItemLists.size(), 1u);
    EXPECT_EQ(Form->CurrentSettings().OpponentProgram, "");
    EXPECT_EQ(Form->CurrentSettings().TurnTime, DefaultTurnTime);
}

TEST_F(PackageOpponent, HostilePackageInTheDialogIsRefusedAndChangesNothing) {
    // A playable engine precedes the bad entry, so a package unpacked entry by entry would already
    // have left a file behind.
    const auto zip = Package("evil.zip", {{"pbrain-x", Linux}, {"../../evil", "x"}});
    CreateWith({});
    Platform.OpponentAnswers = {OpponentContent{true, zip, "5000"}};
    Form->Opponentprogram1Click();
    ASSERT_EQ(Platform.Messages.size(), 1u);
    EXPECT_EQ(Platform.Messages[0].Text,
              "The engine package \"evil.zip\" was refused: it holds an entry outside its folder "
              "(\"../../evil\"). Nothing of it was unpacked.\nChange will be ignored.");
    EXPECT_TRUE(Platform.ItemLists.empty());
    EXPECT_EQ(Form->CurrentSettings().OpponentProgram, "");
    EXPECT_FALSE(fs::exists(Inside("evil", "")));
}

TEST_F(PackageOpponent, DialogTestStartsTheEngineInsideOrSaysWhyNot) {
    const auto good = Package("x.zip", {{"pbrain-x", Linux}});
    const auto two = Package("two.zip", {{"pbrain-a", Linux}, {"pbrain-b", Linux}});
    CreateWith({});
    std::vector<std::string> reports;
    Platform.DuringOpponentDialog = [&](const OpponentContent&, const OpponentTester& test) {
        test(two, [&](const std::string& text) { reports.push_back(text); });
        // Checked between the two calls, so a start caused by the undecided package cannot be
        // mistaken for the good one's.
        EXPECT_TRUE(Platform.Children.empty());
        test(good, [&](const std::string& text) { reports.push_back(text); });
        EXPECT_EQ(Started(), std::vector<std::string>{Inside("x", "pbrain-x")});
    };
    Form->Opponentprogram1Click();
    // Nothing here makes the started program answer, so the good package adds no report and the
    // single one belongs to "two.zip".
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0],
              "The engine package \"two.zip\" holds several engines and none is plainly the one to "
              "play: pbrain-a, pbrain-b. OK lets you pick one.");
}

}  // namespace
}  // namespace quintrix
