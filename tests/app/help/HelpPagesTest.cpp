// Tests of the help pages the program carries, read as the help window reads them: every topic
// the program asks for is there, every link and picture resolves, every page can be reached, and
// what the pages say matches the program.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QSet>

#include "app/help/HelpTopics.h"
#include "draw/BoardPictureSize.h"
#include "game/PointName.h"
#include "platform/Platform.h"
#include "platform/qt/help/HelpResources.h"

namespace quintrix {
namespace {

TEST(HelpPages, TheNamedTopicsAndEveryContextTopicExist) {
    for (const char* topic : {HelpContentsTopic, HelpRulesTopic, HelpHowToPlayTopic})
        EXPECT_TRUE(HelpTopicExists(topic)) << topic;
    for (const HelpTopicRow& row : HelpTopicTable())
        EXPECT_TRUE(HelpTopicExists(row.Topic)) << row.HelpContext << " " << row.Topic;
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

// The board pictures of the help are the size of the game's board picture.
TEST(HelpPages, BoardPicturesHaveTheSizeOfTheGamesBoard) {
    for (const char* name : {":/help/board_play.png", ":/help/board_win.png"}) {
        const QImage picture(name);
        ASSERT_FALSE(picture.isNull()) << name;
        EXPECT_EQ(picture.width(), BoardPictureWidth) << name;
        EXPECT_EQ(picture.height(), BoardPictureHeight) << name;
    }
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

// The desktop names a file's type by its name before its content, so a record named *.txt stays
// a text file however it begins: the help promised otherwise. And a game opened from the file
// manager while Quintrix runs opens in it, where the help said it was refused.
TEST(HelpPages, RegisterHelpPromisesOnlyWhatTheDesktopOpens) {
    QFile page(ResourcePathOf(HelpBaseUrl().resolved(QUrl("register_extension.html"))));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(page.readAll()).simplified();
    EXPECT_FALSE(text.contains("text files that begin with")) << "a .txt is promised";
    EXPECT_TRUE(
        text.contains("files ending in .psq, and files without an extension that begin "
                      "with \"Piskvorky\""));
    EXPECT_TRUE(text.contains("ends in .txt stays a text file"));
    EXPECT_FALSE(text.contains("is not loaded into it"));
    EXPECT_TRUE(text.contains("opened from the file manager opens in it"));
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

}  // namespace
}  // namespace quintrix
