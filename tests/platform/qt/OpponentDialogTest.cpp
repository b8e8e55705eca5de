// The opponent dialog in the real window system: what it opens with, what it gives back, the
// Test button's report, and the look it shares with the program's other dialogs.
#include <QAbstractProxyModel>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "QtTestSupport.h"
#include "platform/qt/DialogLook.h"
#include "platform/qt/OpponentDialog.h"

namespace quintrix {

namespace {

using OpponentDialogs = QtWindowTest;

// Gives null when no modal window is open or when it is of another type. The answers below then
// return false, which tells the answerer that nothing has been answered yet.
OpponentDialog* Open() {
    return dynamic_cast<OpponentDialog*>(QApplication::activeModalWidget());
}

TEST_F(OpponentDialogs, OpensWithTheChoiceAndGivesBackWhatWasTyped) {
    OpponentContent seen;
    // The answerer must exist before ChooseOpponent is called, because that call returns only
    // after the dialog has closed. The answer runs meanwhile and hands its findings out through
    // captured variables.
    ModalAnswerer answerer([&](QWidget*) {
        OpponentDialog* dialog = Open();
        if (!dialog) return false;
        // The opening values are copied before anything is changed, since the dialog's fields are
        // overwritten a few lines further down.
        seen.UseProgram = dialog->ProgramButton()->isChecked();
        seen.Program = dialog->ProgramEdit()->text().toStdString();
        seen.TurnTime = dialog->TurnTimeEdit()->text().toStdString();
        dialog->ProgramButton()->click();
        dialog->ProgramEdit()->setText("/usr/games/pbrain-x");
        dialog->TurnTimeEdit()->setText("2500");
        dialog->OkButton()->click();
        return true;
    });
    OpponentContent state{false, "/old", "5000"};
    // The one state object carries values both ways: the dialog starts from false, "/old" and
    // "5000", and after OK it holds true and the typed texts.
    ASSERT_TRUE(platform_->ChooseOpponent(state, nullptr));
    EXPECT_FALSE(seen.UseProgram);
    EXPECT_EQ(seen.Program, "/old");
    EXPECT_EQ(seen.TurnTime, "5000");
    EXPECT_TRUE(state.UseProgram);
    EXPECT_EQ(state.Program, "/usr/games/pbrain-x");
    EXPECT_EQ(state.TurnTime, "2500");
}

TEST_F(OpponentDialogs, CancelGivesNothingBack) {
    ModalAnswerer answerer([&](QWidget*) {
        OpponentDialog* dialog = Open();
        if (!dialog) return false;
        dialog->TurnTimeEdit()->setText("1");
        dialog->CancelButton()->click();
        return true;
    });
    OpponentContent state{true, "/a", "5000"};
    EXPECT_FALSE(platform_->ChooseOpponent(state, nullptr));
    // The typed "1" is dropped: after Cancel the caller's state must be as it was before the call.
    EXPECT_EQ(state.TurnTime, "5000");
}

TEST_F(OpponentDialogs, BuiltInPlayerGreysOutTheProgramsFields) {
    // Both start as true, the opposite of what is expected, so the test cannot pass if the answer
    // never ran.
    bool programEnabled = true, testEnabled = true;
    ModalAnswerer answerer([&](QWidget*) {
        OpponentDialog* dialog = Open();
        if (!dialog) return false;
        programEnabled = dialog->ProgramEdit()->isEnabled();
        testEnabled = dialog->TestButton()->isEnabled();
        dialog->CancelButton()->click();
        return true;
    });
    OpponentContent state{false, "", "5000"};
    platform_->ChooseOpponent(state, nullptr);
    EXPECT_FALSE(programEnabled);
    EXPECT_FALSE(testEnabled);
}

TEST_F(OpponentDialogs, TestShowsTheReportThatComesLater) {
    std::string asked;
    std::function<void(const std::string&)> later;
    QString shown;
    ModalAnswerer answerer([&](QWidget*) {
        OpponentDialog* dialog = Open();
        if (!dialog) return false;
        dialog->TestButton()->click();
        // The click has already called the test handler, which stored the report function in
        // later; calling it while it was still empty would throw. Here it plays the engine's
        // reply, which arrives after the handler has returned.
        later("pbrain-x 2.1");
        shown = dialog->TestResult()->text();
        dialog->CancelButton()->click();
        return true;
    });
    OpponentContent state{true, "/usr/games/pbrain-x", "5000"};
    // The handler receives the path from the dialog and a function for the result. It keeps a copy
    // of that function instead of answering at once.
    platform_->ChooseOpponent(state, [&](const std::string& program, auto report) {
        asked = program;
        later = report;
    });
    EXPECT_EQ(asked, "/usr/games/pbrain-x");
    EXPECT_EQ(shown, "pbrain-x 2.1");
    later("too late");  // the dialog has closed; the report goes nowhere
}

TEST_F(OpponentDialogs, BrowseOffersProgramsAndFillsInThePath) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    const QString folder = QDir::temp().filePath(
        QString("quintrix-browse-%1").arg(QCoreApplication::applicationPid()));
    QDir().mkpath(folder);
    const QString engine = folder + "/pbrain-x";
    {
        // The inner block closes the file before the dialog lists the folder.
        QFile file(engine);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        // The execute permission is what sets this file apart from notes.txt, which is created
        // without it and must not be offered.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QFile(folder + "/notes.txt").open(QIODevice::WriteOnly);
    QStringList offered;
    QString filled;
    bool browsing = false;
    QTimer poll;
    // Timers keep firing inside modal loops, so each round looks at the window now on top and does
    // the next step: press Browse, choose the file, then read the path and cancel.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            if (files->directory().absolutePath() != folder) files->setDirectory(folder);
            // The folder's files are listed a moment later, in the list the player sees.
            QAbstractItemModel* model = files->proxyModel();
            auto* source = files->findChild<QFileSystemModel*>();
            if (!model || !source) return;
            // The proxy model applies the filter, so the folder's index is translated into it;
            // counting rows in the source model would include files the player does not see.
            const QModelIndex root = files->proxyModel()->mapFromSource(source->index(folder));
            // An empty folder means the listing has not arrived yet; the next round, 20 ms later,
            // tries again.
            if (model->rowCount(root) == 0) return;
            // Several rounds may get this far, and clearing keeps names from being collected
            // twice.
            offered.clear();
            for (int r = 0; r < model->rowCount(root); ++r)
                offered << model->index(r, 0, root).data().toString();
            // This is the object name of the input field in Qt's own file dialog, so the step
            // works only with that dialog and not with a native one.
            auto* name = files->findChild<QLineEdit*>("fileNameEdit");
            if (!name) return;
            name->setText(engine);
            QTest::keyClick(name, Qt::Key_Return);
        } else if (OpponentDialog* dialog = Open(); dialog && !browsing) {
            // Set before the click, so later rounds do not press Browse again.
            browsing = true;
            dialog->ProgramButton()->click();
            // The click opens another modal loop. Queueing it lets this round finish first, so
            // that the timer can go on to serve the file dialog.
            QTimer::singleShot(0, dialog->BrowseButton(), &QPushButton::click);
        } else if (dialog && browsing && !dialog->ProgramEdit()->text().isEmpty()) {
            filled = dialog->ProgramEdit()->text();
            dialog->CancelButton()->click();
        }
    });
    poll.start(20);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // Rejects the topmost modal window until none is left, so an open file dialog goes first and
    // the opponent dialog after it. The limit of 8000 ms leaves about 400 rounds of polling.
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        while (QWidget* modal = QApplication::activeModalWidget())
            if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
    });
    watchdog.start(8000);
    OpponentContent state;
    platform_->ChooseOpponent(state, nullptr);
    poll.stop();
    EXPECT_EQ(filled, engine);
    EXPECT_TRUE(offered.contains("pbrain-x")) << offered.join(",").toStdString();
    EXPECT_FALSE(offered.contains("notes.txt")) << "only programs are offered";
    QDir(folder).removeRecursively();
}

TEST_F(OpponentDialogs, FixedSizeGreyAndTheDialogsFont) {
    // A default QSize is -1 by -1, so the size checks also fail if the answer never ran.
    QSize size, minimum, maximum;
    QFont font;
    QColor window;
    ModalAnswerer answerer([&](QWidget*) {
        OpponentDialog* dialog = Open();
        if (!dialog) return false;
        size = dialog->size();
        minimum = dialog->minimumSize();
        maximum = dialog->maximumSize();
        font = dialog->font();
        window = dialog->palette().color(QPalette::Window);
        dialog->CancelButton()->click();
        return true;
    });
    OpponentContent state;
    platform_->ChooseOpponent(state, nullptr);
    EXPECT_EQ(size, QSize(345, 247));
    // With minimum and maximum both equal to the actual size, the dialog cannot be resized.
    EXPECT_EQ(minimum, size);
    EXPECT_EQ(maximum, size);
    EXPECT_EQ(font, DesignFont());
    EXPECT_EQ(window, QColor(0xC0, 0xC0, 0xC0));
}

}  // namespace

}  // namespace quintrix
