// The opponent dialog in the real window system: what it opens with, what it gives back, the
// Test button's report, and the look it shares with the program's other dialogs.
#include <QAbstractProxyModel>
#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <map>

#include "platform/qt/QtTestSupport.h"
#include "platform/qt/dialogs/OpponentDialog.h"
#include "platform/qt/look/DialogLook.h"

namespace quintrix {

namespace {

using OpponentDialogs = QtWindowTest;

OpponentDialog* Open() {
    return dynamic_cast<OpponentDialog*>(QApplication::activeModalWidget());
}

TEST_F(OpponentDialogs, OpensWithTheChoiceAndGivesBackWhatWasTyped) {
    OpponentContent seen;
    ModalAnswerer answerer([&](QWidget*) {
        OpponentDialog* dialog = Open();
        if (!dialog) return false;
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
    EXPECT_EQ(state.TurnTime, "5000");
}

TEST_F(OpponentDialogs, BuiltInPlayerGreysOutTheProgramsFields) {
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

// The darkest grey inside a control as drawn on the screen, its edges left out: its text's ink.
int DarkestInk(QWidget* control) {
    const QImage image = control->grab().toImage();
    int darkest = 255;
    for (int y = 4; y < image.height() - 4; ++y)
        for (int x = 4; x < image.width() - 4; ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

// The colour most of a control's inside is drawn in: its background.
QRgb Background(QWidget* control) {
    const QImage image = control->grab().toImage();
    std::map<QRgb, int> counts;
    for (int y = 4; y < image.height() - 4; ++y)
        for (int x = 4; x < image.width() - 4; ++x)
            ++counts[image.pixel(x, y) & 0xFFFFFF];
    return std::max_element(counts.begin(), counts.end(),
                            [](auto a, auto b) { return a.second < b.second; })
        ->first;
}

struct ProgramControl {
    const char* Name;
    QWidget* (*Of)(OpponentDialog&);
    bool Field;  // a text field, whose white turns the dialog's grey (a button stays shaded)
};

void PrintTo(const ProgramControl& control, std::ostream* out) {
    *out << control.Name;
}

class DisabledLook : public OpponentDialogs, public testing::WithParamInterface<ProgramControl> {};

// With the built-in player chosen the program's controls do nothing, and must look it: text in
// grey, not the black of a live control (which the same control shows once "Program:" is
// chosen, so the test sees text where it looks).
TEST_P(DisabledLook, TheProgramsControlIsGreyedWithTheBuiltInPlayer) {
    int disabledInk = -1, enabledInk = -1;
    QRgb disabledBackground = 0;
    ModalAnswerer answerer([&](QWidget*) {
        OpponentDialog* dialog = Open();
        if (!dialog) return false;
        QWidget* control = GetParam().Of(*dialog);
        disabledInk = DarkestInk(control);
        disabledBackground = Background(control);
        dialog->ProgramButton()->click();
        enabledInk = DarkestInk(control);
        dialog->CancelButton()->click();
        return true;
    });
    OpponentContent state{false, "/usr/games/pbrain-x", "5000"};
    platform_->ChooseOpponent(state, nullptr);
    ASSERT_TRUE(answerer.Answered());
    EXPECT_LT(enabledInk, 0x40) << "no dark text on the live control";
    EXPECT_GE(disabledInk, 0x70) << "the disabled control's text is drawn dark";
    if (GetParam().Field) {
        EXPECT_EQ(disabledBackground, 0xC0C0C0u) << "the disabled field is not the dialog's grey";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Controls, DisabledLook,
    testing::Values(
        ProgramControl{"PathField", [](OpponentDialog& d) -> QWidget* { return d.ProgramEdit(); },
                       true},
        ProgramControl{"Browse", [](OpponentDialog& d) -> QWidget* { return d.BrowseButton(); },
                       false},
        ProgramControl{"Test", [](OpponentDialog& d) -> QWidget* { return d.TestButton(); },
                       false}),
    [](const testing::TestParamInfo<ProgramControl>& info) {
        return std::string(info.param.Name);
    });

TEST_F(OpponentDialogs, TestShowsTheReportThatComesLater) {
    std::string asked;
    std::function<void(const std::string&)> later;
    QString shown;
    ModalAnswerer answerer([&](QWidget*) {
        OpponentDialog* dialog = Open();
        if (!dialog) return false;
        dialog->TestButton()->click();
        later("pbrain-x 2.1");
        shown = dialog->TestResult()->text();
        dialog->CancelButton()->click();
        return true;
    });
    OpponentContent state{true, "/usr/games/pbrain-x", "5000"};
    platform_->ChooseOpponent(state, [&](const std::string& program, auto report) {
        asked = program;
        later = report;
    });
    EXPECT_EQ(asked, "/usr/games/pbrain-x");
    EXPECT_EQ(shown, "pbrain-x 2.1");
    later("too late");  // the dialog has closed; the report goes nowhere
}

// Each showing of the Test report, as a screen reader would get it: its role and name when it
// came into view. (The offscreen platform has no accessibility bridge to listen to.)
class ShowingsOf : public QObject {
public:
    std::vector<std::string> Shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(watched);
            const bool notification = iface && iface->role() == QAccessible::Notification;
            Shown.push_back((notification ? "notification: " : "label: ") +
                            (iface ? iface->text(QAccessible::Name).toStdString() : ""));
        }
        return false;
    }
};

// A screen reader says a notification as it comes into view, wherever the focus is: every Test
// report, success and failure alike, and the same one again, comes as one. Test's key leaves
// the focus on the path.
TEST_F(OpponentDialogs, EveryTestReportComesAsANotification) {
    std::function<void(const std::string&)> later;
    const std::vector<std::string> reports{"pbrain-x 2.1", "The program ended with exit status 0.",
                                           "The program ended with exit status 0."};
    ShowingsOf showings;
    ModalAnswerer answerer([&](QWidget*) {
        OpponentDialog* dialog = Open();
        if (!dialog) return false;
        dialog->TestResult()->installEventFilter(&showings);
        dialog->ProgramEdit()->setFocus();
        for (const std::string& report : reports) {
            QTest::keyClick(dialog, Qt::Key_E, Qt::AltModifier);
            if (!QTest::qWaitFor([&] { return bool(later); }, 2000)) {
                ADD_FAILURE() << "Alt+E did not press Test";
                break;
            }
            later(report);
            later = nullptr;
        }
        dialog->TestResult()->removeEventFilter(&showings);
        dialog->CancelButton()->click();
        return true;
    });
    OpponentContent state{true, "/usr/games/pbrain-x", "5000"};
    platform_->ChooseOpponent(state, [&](const std::string&, auto report) { later = report; });
    std::vector<std::string> said;
    for (const std::string& shown : showings.Shown)
        if (shown.find("Asking the program...") == std::string::npos) said.push_back(shown);
    EXPECT_EQ(said,
              (std::vector<std::string>{"notification: pbrain-x 2.1",
                                        "notification: The program ended with exit status 0.",
                                        "notification: The program ended with exit status 0."}));
}

TEST_F(OpponentDialogs, BrowseOffersProgramsAndFillsInThePath) {
    const QString folder = QDir::temp().filePath(
        QString("quintrix-browse-%1").arg(QCoreApplication::applicationPid()));
    QDir().mkpath(folder);
    const QString engine = folder + "/pbrain-x";
    {
        QFile file(engine);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QFile(folder + "/notes.txt").open(QIODevice::WriteOnly);
    // An engine package as the tournament hands it round: no program itself, but offered too.
    QFile(folder + "/Embryo.ZIP").open(QIODevice::WriteOnly);
    // Windows programs run through Wine, so they need no permission to run; unpacked from an
    // archive, they seldom have it.
    for (const char* name : {"/pbrain-win.exe", "/PBRAIN-UP.EXE"}) {
        QFile file(folder + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    QStringList offered;
    QString filled;
    bool browsing = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            if (files->directory().absolutePath() != folder) files->setDirectory(folder);
            // The folder's files are listed a moment later, in the list the player sees.
            QAbstractItemModel* model = files->proxyModel();
            auto* source = files->findChild<QFileSystemModel*>();
            if (!model || !source) return;
            const QModelIndex root = files->proxyModel()->mapFromSource(source->index(folder));
            if (model->rowCount(root) == 0) return;
            offered.clear();
            for (int r = 0; r < model->rowCount(root); ++r)
                offered << model->index(r, 0, root).data().toString();
            auto* name = files->findChild<QLineEdit*>("fileNameEdit");
            if (!name) return;
            name->setText(engine);
            QTest::keyClick(name, Qt::Key_Return);
        } else if (OpponentDialog* dialog = Open(); dialog && !browsing) {
            browsing = true;
            dialog->ProgramButton()->click();
            QTimer::singleShot(0, dialog->BrowseButton(), &QPushButton::click);
        } else if (dialog && browsing && !dialog->ProgramEdit()->text().isEmpty()) {
            filled = dialog->ProgramEdit()->text();
            dialog->CancelButton()->click();
        }
    });
    poll.start(20);
    QTimer watchdog;
    watchdog.setSingleShot(true);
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
    EXPECT_TRUE(offered.contains("Embryo.ZIP")) << "engine packages are offered too";
    EXPECT_TRUE(offered.contains("pbrain-win.exe")) << offered.join(",").toStdString();
    EXPECT_TRUE(offered.contains("PBRAIN-UP.EXE")) << offered.join(",").toStdString();
    QDir(folder).removeRecursively();
}

TEST_F(OpponentDialogs, FixedSizeGreyAndTheDialogsFont) {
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
    EXPECT_EQ(minimum, size);
    EXPECT_EQ(maximum, size);
    EXPECT_EQ(font, DesignFont());
    EXPECT_EQ(window, QColor(0xC0, 0xC0, 0xC0));
}

}  // namespace

}  // namespace quintrix
