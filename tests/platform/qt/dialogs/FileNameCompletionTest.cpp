// After Enter in the name field of the Open or Save As dialog, the list of completions the field
// showed goes with the dialog: it must not stay over the board.
#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <fstream>

#include "platform/qt/QtTestSupport.h"
#include "support/TempFolder.h"

namespace quintrix {
namespace {

struct CompletionCase {
    const char* Name;
    bool Save;
    const char* Typed;   // the list shows after its first three letters, and is up at Enter
    const char* Chosen;  // the file the dialog gives
};

void PrintTo(const CompletionCase& c, std::ostream* out) {
    *out << c.Name;
}

class FileNameCompletion : public QtWindowTest,
                           public testing::WithParamInterface<CompletionCase> {};

TEST_P(FileNameCompletion, EnterInTheNameFieldTakesTheListAway) {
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
            const QString typed = GetParam().Typed;
            QTest::keyClicks(name, typed.left(3));
            RunEventsUntil(
                [&] { return name->completer() && name->completer()->popup()->isVisible(); });
            list = name->completer() ? name->completer()->popup() : nullptr;
            listShown = list && list->isVisible();
            QTest::keyClicks(name, typed.mid(3));
            RunEventsFor(200);
            // Where the keyboard goes while the list is up, as a user's Enter would.
            QWidget* keys = QApplication::activePopupWidget();
            QTest::keyClick(keys ? keys : name, Qt::Key_Return);
            return true;
        },
        8000);
    std::optional<std::string> chosen;
    if (!GetParam().Save) {
        chosen = platform_->OpenFileName();
    } else if (const auto saved = platform_->SaveFileName()) {
        chosen = saved->Name;
    }
    RunEventsFor(500);
    ASSERT_FALSE(answerer.TimedOut());
    ASSERT_TRUE(listShown) << "the field never showed its list of completions";
    ASSERT_TRUE(chosen.has_value()) << "Enter did not take the name";
    EXPECT_EQ(*chosen, (folder.Path() / GetParam().Chosen).string());
    EXPECT_FALSE(list && list->isVisible()) << "the list stayed up after the dialog closed";
}

INSTANTIATE_TEST_SUITE_P(Dialogs, FileNameCompletion,
                         testing::Values(CompletionCase{"Open", false, "game.qtx", "game.qtx"},
                                         CompletionCase{"SaveAs", true, "gam", "gam.qtx"}),
                         [](const testing::TestParamInfo<CompletionCase>& info) {
                             return std::string(info.param.Name);
                         });

}  // namespace
}  // namespace quintrix
