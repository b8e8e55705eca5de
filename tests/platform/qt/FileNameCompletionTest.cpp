// After Enter in the name field of the Open dialog, the list of completions the field showed
// goes with the dialog: it must not stay over the board.
#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <fstream>

#include "QtTestSupport.h"
#include "support/TempFolder.h"

namespace quintrix {
namespace {

using FileNameCompletion = QtWindowTest;

TEST_F(FileNameCompletion, EnterInTheNameFieldTakesTheListAway) {
    TempFolder folder;
    for (const char* name : {"game.qtx", "game2.qtx", "games.qtx", "gamma.qtx"})
        std::ofstream(folder.Path() / name) << "QTX ";
    const QString path = QString::fromStdString(folder.Path().string());
    QPointer<QWidget> list;
    bool listShown = false;
    ModalAnswerer answerer(
        [&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            auto* name = modal->findChild<QLineEdit*>("fileNameEdit");
            if (!dialog || !name) return false;
            dialog->setDirectory(path);
            auto* model = dialog->findChild<QFileSystemModel*>();
            RunEventsUntil([&] { return model && model->rowCount(model->index(path)) == 4; });
            name->setFocus();
            name->clear();
            QTest::keyClicks(name, "game");
            RunEventsUntil(
                [&] { return name->completer() && name->completer()->popup()->isVisible(); });
            list = name->completer() ? name->completer()->popup() : nullptr;
            listShown = list && list->isVisible();
            QTest::keyClicks(name, ".qtx");
            RunEventsFor(200);
            // Where the keyboard goes while the list is up, as a user's Enter would.
            QWidget* keys = QApplication::activePopupWidget();
            QTest::keyClick(keys ? keys : name, Qt::Key_Return);
            return true;
        },
        8000);
    const auto chosen = platform_->OpenFileName();
    RunEventsFor(500);
    ASSERT_FALSE(answerer.TimedOut());
    ASSERT_TRUE(listShown) << "the field never showed its list of completions";
    ASSERT_TRUE(chosen.has_value()) << "Enter did not open the file";
    EXPECT_EQ(*chosen, (folder.Path() / "game.qtx").string());
    EXPECT_FALSE(list && list->isVisible()) << "the list stayed up after the dialog closed";
}

}  // namespace
}  // namespace quintrix
