// The Open and Save As dialogs list a folder without reading any file in it: Qt's own icons read
// a file whose name does not tell its type, and one such read in /proc froze the window for good.
// The kernel tells every opening of a file in the folder (inotify), so a read cannot hide.
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>
#include <filesystem>
#include <fstream>

#include "platform/qt/QtTestSupport.h"
#include "platform/qt/dialogs/NameOnlyIconProvider.h"
#include "platform/qt/dialogs/OpponentDialog.h"
#include "support/TempFolder.h"

namespace quintrix {
namespace {

namespace fs = std::filesystem;

// The names of the files (not folders) in the watched folder that were opened since the watch
// began.
class OpenedFiles {
public:
    explicit OpenedFiles(const fs::path& folder) {
        fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fd_ >= 0) watching_ = ::inotify_add_watch(fd_, folder.c_str(), IN_OPEN) >= 0;
    }
    ~OpenedFiles() {
        if (fd_ >= 0) ::close(fd_);
    }
    OpenedFiles(const OpenedFiles&) = delete;
    OpenedFiles& operator=(const OpenedFiles&) = delete;

    bool Watching() const { return watching_; }
    // Joined with ", ", so that a failure says which files were opened.
    std::string Names() {
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(fd_, buffer, sizeof buffer);
            if (got <= 0) break;
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && !(event->mask & IN_ISDIR) && !names_.contains(event->name))
                    names_.append(event->name);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return names_.join(", ").toStdString();
    }

private:
    int fd_ = -1;
    bool watching_ = false;
    QStringList names_;
};

// A folder of what a listing meets: files whose names tell nothing (text, a picture's bytes),
// files whose names do, a pipe that would block a reader, and a folder.
void FillFolder(const fs::path& folder) {
    std::ofstream(folder / "notes") << "plain words, no name to tell them by\n";
    std::ofstream(folder / "picture") << "\x89PNG\r\n\x1a\n";
    std::ofstream(folder / "saved.qtx") << "QTX ";
    std::ofstream(folder / "readme.txt") << "words\n";
    ::mkfifo((folder / "pipe").c_str(), 0600);
    fs::create_directory(folder / "games");
}

// The Open and Save As dialogs, and the opponent dialog's Browse... for a program.
enum class Which { Open, SaveAs, Browse };

std::string WhichName(const testing::TestParamInfo<Which>& info) {
    switch (info.param) {
        case Which::Open:
            return "Open";
        case Which::SaveAs:
            return "SaveAs";
        case Which::Browse:
            return "Browse";
    }
    return "";
}

class FileDialogReadsNothing : public QtWindowTest, public testing::WithParamInterface<Which> {
protected:
    // Whether the dialog gave a name.
    bool Run() {
        switch (GetParam()) {
            case Which::Open:
                return platform_->OpenFileName().has_value();
            case Which::SaveAs:
                return platform_->SaveFileName().has_value();
            case Which::Browse:
                return BrowseForProgram();
        }
        return false;
    }

private:
    // Opens the file dialog from the opponent dialog, and closes that once the file dialog has.
    bool BrowseForProgram() {
        QPointer<OpponentDialog> opponent;
        bool browsed = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* modal = dynamic_cast<OpponentDialog*>(QApplication::activeModalWidget());
            if (!modal) return;
            if (!browsed) {
                browsed = true;
                modal->ProgramButton()->click();
                QTimer::singleShot(0, modal->BrowseButton(), &QPushButton::click);
            } else {
                modal->CancelButton()->click();
            }
        });
        poll.start(20);
        OpponentContent state;
        platform_->ChooseOpponent(state, nullptr);
        return !state.Program.empty();
    }
};

// Shows the folder in both views, with every row drawn (icons and types asked for), and the
// folder typed into the name field as a user would, which lists it in the completer too.
TEST_P(FileDialogReadsNothing, ListingAFolderOpensNoFileInIt) {
    TempFolder folder;
    FillFolder(folder.Path());
    OpenedFiles opened(folder.Path());
    ASSERT_TRUE(opened.Watching());
    const QString path = QString::fromStdString(folder.Path().string());

    int rowsSeen = 0;
    ModalAnswerer answerer(
        [&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            auto* name = modal->findChild<QLineEdit*>("fileNameEdit");
            if (!dialog || !name) return false;
            // Every file, also those the dialog's own filter would hide.
            dialog->setNameFilter("Everything (*)");
            dialog->setDirectory(path);
            auto* model = dialog->findChild<QFileSystemModel*>();
            if (!model) return false;
            // The save dialog leaves the pipe out.
            RunEventsUntil([&] { return model->rowCount(model->index(path)) >= 5; });
            rowsSeen = model->rowCount(model->index(path));
            for (QFileDialog::ViewMode mode : {QFileDialog::Detail, QFileDialog::List}) {
                dialog->setViewMode(mode);
                for (int row = 0; row < rowsSeen; ++row) {
                    const QModelIndex index = model->index(row, 0, model->index(path));
                    model->data(index, Qt::DecorationRole);
                    model->data(model->index(row, 2, index.parent()), Qt::DisplayRole);
                }
                for (auto* view : dialog->findChildren<QAbstractItemView*>())
                    if (view->isVisible()) view->grab();
                RunEventsFor(300);
            }
            name->setFocus();
            name->clear();
            QTest::keyClicks(name, path + "/");
            RunEventsFor(500);
            dialog->reject();
            return true;
        },
        10000);
    EXPECT_FALSE(Run());
    ASSERT_FALSE(answerer.TimedOut());
    EXPECT_GE(rowsSeen, 5) << "the listing did not show the folder";
    EXPECT_EQ(opened.Names(), "") << "files opened while the folder was listed";
}

INSTANTIATE_TEST_SUITE_P(Dialogs, FileDialogReadsNothing,
                         testing::Values(Which::Open, Which::SaveAs, Which::Browse), WhichName);

// The provider on its own, for what the dialog might not ask while the test looks: names give
// types, a name that says nothing gives a plain file, and nothing is opened.
TEST(NameOnlyIconProvider, TellsTypesByNameAndOpensNothing) {
    TempFolder folder;
    FillFolder(folder.Path());
    OpenedFiles opened(folder.Path());
    ASSERT_TRUE(opened.Watching());
    const NameOnlyIconProvider icons;
    const auto info = [&folder](const char* name) {
        return QFileInfo(QString::fromStdString((folder.Path() / name).string()));
    };
    for (const char* name : {"notes", "picture", "saved.qtx", "readme.txt", "pipe", "games"})
        EXPECT_FALSE(icons.icon(info(name)).isNull()) << name;
    EXPECT_EQ(icons.type(info("notes")), "File");
    EXPECT_EQ(icons.type(info("picture")), "File");
    EXPECT_EQ(icons.type(info("games")), "Folder");
    EXPECT_NE(icons.type(info("readme.txt")), "File");
    EXPECT_EQ(opened.Names(), "");
}

}  // namespace
}  // namespace quintrix
