// Tests of the help window and its pages: topics open where they should, the window is reused,
// Back, Forward and Contents work, every link and picture of every page resolves, F1 in a menu
// opens the highlighted item's topic, and a message box's Help button opens its topic while the
// box stays open.
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>

#include "QtTestSupport.h"
#include "game/PointName.h"
#include "platform/HelpTopics.h"
#include "platform/qt/HelpPages.h"
#include "platform/qt/HelpWindow.h"

namespace quintrix {
namespace {

using Help = QtWindowTest;

QUrl Page(const char* topic) {
    return HelpUrlOf(topic);
}

TEST(HelpPages, TheNamedTopicsAndEveryContextTopicExist) {
    for (const char* topic : {HelpContentsTopic, HelpRulesTopic, HelpHowToPlayTopic})
        EXPECT_TRUE(HelpTopicExists(topic)) << topic;
    for (const HelpTopicRow& row : HelpTopicTable())
        EXPECT_TRUE(HelpTopicExists(row.Topic)) << row.HelpContext << " " << row.Topic;
}

TEST(HelpPages, MissingPagesAndPlacesDoNotExist) {
    for (const char* topic : {"", "no_such_page", "rules#no_such_place", "#new"})
        EXPECT_FALSE(HelpTopicExists(topic)) << topic;
}

TEST(HelpPages, EveryLinkLeadsToAPageAndPlaceThatExist) {
    const QStringList pages = HelpPageNames();
    ASSERT_GE(pages.size(), 3);
    for (const QString& name : pages) {
        const QUrl page = HelpBaseUrl().resolved(QUrl(name));
        const QList<QUrl> links = LinksOf(page);
        EXPECT_FALSE(links.isEmpty()) << name.toStdString() << " leads nowhere";
        for (const QUrl& link : links) {
            const std::string where = name.toStdString() + " -> " + link.toString().toStdString();
            ASSERT_EQ(link.scheme(), "qrc") << where;
            EXPECT_TRUE(QFile::exists(ResourcePathOf(link))) << where;
            if (link.hasFragment()) {
                QUrl target = link;
                target.setFragment(QString());
                EXPECT_TRUE(AnchorsOf(target).contains(link.fragment())) << where;
            }
        }
    }
}

TEST(HelpPages, EveryPictureOfAPageLoads) {
    int pictures = 0;
    for (const QString& name : HelpPageNames()) {
        for (const QUrl& picture : PicturesOf(HelpBaseUrl().resolved(QUrl(name)))) {
            ++pictures;
            EXPECT_FALSE(QImage(ResourcePathOf(picture)).isNull())
                << name.toStdString() << " -> " << picture.toString().toStdString();
        }
    }
    EXPECT_GE(pictures, 3);
}

// The Save As help once said a bare name gets ".QTX" while the dialog adds ".qtx", the spelling
// a case-sensitive file system keeps.
TEST(HelpPages, SaveAsHelpNamesTheExtensionTheSaveDialogAdds) {
    QFile page(ResourcePathOf(HelpBaseUrl().resolved(QUrl("game_menu.html"))));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(page.readAll());
    EXPECT_TRUE(text.contains("without an extension gets \".qtx\""));
    EXPECT_FALSE(text.contains("\".QTX\""));
}

// The help names the record format and the dialogs' own words for it.
TEST(HelpPages, OpenAndSaveAsHelpNameTheGomocupRecordsAsTheDialogsDo) {
    QFile page(ResourcePathOf(HelpBaseUrl().resolved(QUrl("game_menu.html"))));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(page.readAll()).simplified();
    for (const char* words : {"Gomocup record (*.psq *.PSQ)", "Gomocup record (*.psq)",
                              "gets \".psq\"", "(\"Piskvorky 15x15, ...\")", "larger than 64 KiB"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(words))) << words;
}

// The crossing names the help teaches are the ones the screen reader speaks.
TEST(HelpPages, CrossingNamesInTheHelpAreTheProgramsOwn) {
    QFile page(ResourcePathOf(HelpBaseUrl().resolved(QUrl("how_to_play.html"))));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(page.readAll()).simplified();
    for (const std::string& name :
         {"corner is " + PointName(1, 19, 19), "top-right one is " + PointName(19, 1, 19),
          "the centre is " + PointName(10, 10, 19)})
        EXPECT_TRUE(text.contains(QString::fromStdString(name))) << name;
}

TEST(HelpPages, EveryPageCanBeReachedFromTheContents) {
    QSet<QString> reached{"contents.html"};
    QList<QString> queue{"contents.html"};
    while (!queue.isEmpty()) {
        const QString name = queue.takeFirst();
        for (const QUrl& link : LinksOf(HelpBaseUrl().resolved(QUrl(name)))) {
            const QString target = link.fileName();
            if (!reached.contains(target)) {
                reached.insert(target);
                queue.push_back(target);
            }
        }
    }
    for (const QString& name : HelpPageNames())
        EXPECT_TRUE(reached.contains(name)) << name.toStdString();
}

TEST_F(Help, TopicOpensInOneWindowThatIsReused) {
    EXPECT_EQ(platform_->Help(), nullptr) << "made at its first use";
    EXPECT_TRUE(platform_->ShowHelpTopic("rules"));
    HelpWindow* help = platform_->Help();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_FALSE(help->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(help->Browser()->source(), Page("rules"));
    EXPECT_TRUE(help->windowTitle().contains("Rules of the game"));

    EXPECT_TRUE(platform_->ShowHelpTopic("game_menu#hint"));
    EXPECT_EQ(platform_->Help(), help);
    EXPECT_EQ(help->Browser()->source(), Page("game_menu#hint"));

    help->close();
    EXPECT_TRUE(platform_->ShowHelpContext(31));
    EXPECT_EQ(platform_->Help(), help);
    EXPECT_TRUE(help->isVisible()) << "a closed help window opens again";
    EXPECT_EQ(help->Browser()->source(), Page("edit_menu#copy"));
}

TEST_F(Help, UnknownTopicShowsTheContentsAndSaysSo) {
    EXPECT_FALSE(platform_->ShowHelpTopic("no_such_topic"));
    ASSERT_NE(platform_->Help(), nullptr);
    EXPECT_EQ(platform_->Help()->Browser()->source(), Page("contents"));
}

TEST_F(Help, ContextWithoutATopicOpensNothing) {
    EXPECT_FALSE(platform_->ShowHelpContext(0));
    EXPECT_FALSE(platform_->ShowHelpContext(99));
    EXPECT_EQ(platform_->Help(), nullptr);
}

TEST_F(Help, BackForwardAndContentsFindTheWay) {
    platform_->ShowHelpTopic("rules");
    HelpWindow* help = platform_->Help();
    EXPECT_FALSE(help->BackButton()->isEnabled());
    platform_->ShowHelpTopic("edit_menu#undo");
    ASSERT_TRUE(help->BackButton()->isEnabled());
    help->BackButton()->click();
    EXPECT_EQ(help->Browser()->source(), Page("rules"));
    ASSERT_TRUE(help->ForwardButton()->isEnabled());
    help->ForwardButton()->click();
    EXPECT_EQ(help->Browser()->source(), Page("edit_menu#undo"));
    help->ContentsButton()->click();
    EXPECT_EQ(help->Browser()->source(), Page("contents"));
}

TEST_F(Help, LinksOpenTheirPageAndOtherAddressesAreLeftAlone) {
    platform_->ShowHelpTopic("contents");
    HelpWindow* help = platform_->Help();
    emit help->Browser()->anchorClicked(QUrl("options_game.html#custom"));
    EXPECT_EQ(help->Browser()->source(), Page("options_game#custom"));
    emit help->Browser()->anchorClicked(QUrl("#who_starts"));
    EXPECT_EQ(help->Browser()->source(), Page("options_game#who_starts"));
    emit help->Browser()->anchorClicked(QUrl("https://quintrix.org/"));
    EXPECT_EQ(help->Browser()->source(), Page("options_game#who_starts"));
}

TEST(HelpWindowPlace, OpensBesideTheGameWhereTheScreenHasRoom) {
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget game;
    game.setGeometry(room.left() + 10, room.top() + 20, 100, 100);
    game.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&game));
    HelpWindow help(&game);
    ASSERT_LE(game.frameGeometry().right() + 8 + help.width(), room.right())
        << "the test needs a screen with room on the right";
    help.ShowTopic("rules");
    EXPECT_EQ(help.pos().x(), game.frameGeometry().right() + 8);
    EXPECT_FALSE(help.frameGeometry().intersects(game.frameGeometry()));
}

TEST_F(Help, HelpWindowDoesNotKeepTheProgramRunning) {
    platform_->ShowHelpTopic("contents");
    EXPECT_FALSE(platform_->Help()->testAttribute(Qt::WA_QuitOnClose));
    window_->close();
    EXPECT_FALSE(platform_->Help()->isVisible()) << "closing the main window closes the help";
}

// Opens `menuName` as a popup with `itemName` highlighted and presses F1 on it.
void PressF1On(QtPlatform& platform, QWidget* window, const char* menuName, const char* itemName) {
    QMenu* menu = platform.MenuOf(menuName);
    menu->popup(window->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    menu->setActiveAction(platform.ActionOf(itemName));
    QTest::keyClick(menu, Qt::Key_F1);
    EXPECT_FALSE(menu->isVisible()) << "the menu closes first";
}

TEST_F(Help, F1OnAHighlightedMenuItemOpensItsTopic) {
    PressF1On(*platform_, window_, "Game1", "Hint1");
    ASSERT_TRUE(RunEventsUntil([this] { return platform_->Help() != nullptr; }));
    EXPECT_TRUE(platform_->Help()->isVisible());
    EXPECT_EQ(platform_->Help()->Browser()->source(), Page("game_menu#hint"));
    EXPECT_TRUE(form_.Log.empty()) << "F1 did not also run the item";
}

TEST_F(Help, F1OnAnItemWithoutANumberOrAboveOneOpensNothing) {
    PressF1On(*platform_, window_, "Option1", "Interface1");
    RunEventsFor(50);
    EXPECT_EQ(platform_->Help(), nullptr);
}

// A window whose menu has a numbered submenu with an item of no number of its own.
TEST(HelpMenuTree, F1OnAnItemWithoutANumberOpensItsParentsTopic) {
    RecordingForm form;
    MainMenu menu;
    MenuItem& options = menu.Root().Add(Item("Option1", "&Options"));
    MenuItem& colors = options.Add(Item("Colors1", "&Colors", "", 80));
    colors.Add(Item("Pastel1", "&Pastel")).OnClick = [&form] { form.Record("Pastel1"); };
    Bitmap board(393, 392, 0x00808000);
    QtPlatform platform("Quintrix Test");
    platform.CreateMainWindow(form, menu, board);
    platform.ShowMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(platform.MainWindow()));

    PressF1On(platform, platform.MainWindow(), "Colors1", "Pastel1");
    ASSERT_TRUE(RunEventsUntil([&platform] { return platform.Help() != nullptr; }));
    EXPECT_EQ(platform.Help()->Browser()->source(), Page("options_interface#default_colors"));
    EXPECT_EQ(form.Count("Pastel1"), 0) << "F1 did not also run the item";
}

TEST_F(Help, HelpButtonOpensTheTopicAndTheBoxStaysOpen) {
    bool boxStayedOpen = false;
    QUrl shown;
    QUrl afterContents;
    ModalAnswerer answerer([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) return false;
        box->button(QMessageBox::Help)->click();
        RunEventsFor(20);
        boxStayedOpen = box->isVisible();
        if (HelpWindow* help = platform_->Help()) {
            shown = help->Browser()->source();
            // The help can be used while the box waits for its answer: a click that comes
            // through the window system, where a modal box would block it.
            QPushButton* contents = help->ContentsButton();
            const QPoint at = contents->mapTo(help, contents->rect().center());
            QTest::mouseClick(help->windowHandle(), Qt::LeftButton, {}, at);
            RunEventsFor(20);
            afterContents = help->Browser()->source();
        }
        box->button(QMessageBox::No)->click();
        return true;
    });
    const MsgButton answer =
        platform_->MessageDlg("Do you want to register QTX file extension?", MsgType::Confirmation,
                              MbYes | MbNo | MbHelp, 10);
    ASSERT_FALSE(answerer.TimedOut());
    EXPECT_TRUE(boxStayedOpen);
    EXPECT_EQ(shown, Page("register_extension#question"));
    EXPECT_EQ(afterContents, Page("contents"));
    EXPECT_EQ(answer, MsgButton::No);
}

}  // namespace
}  // namespace quintrix
