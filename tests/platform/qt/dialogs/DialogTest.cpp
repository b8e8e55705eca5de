// Tests of the modal boxes and dialogs, each answered from a polling timer as a user would.
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <bit>
#include <filesystem>

#include "platform/qt/QtTestSupport.h"
#include "platform/qt/dialogs/ColorDialog.h"
#include "platform/qt/dialogs/SwatchGrid.h"

namespace quintrix {

namespace {

using Dialogs = QtWindowTest;

// A copy of what the box showed, taken while it is open, because the checks run after MessageDlg
// has returned. Answer fills it by position, so the order of the fields must match the list there.
struct BoxSeen {
    QString Title;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    Qt::TextFormat Format = Qt::AutoText;
    int Buttons = 0;
    QString AccessibleName;
};

// Answers a message box with `button`, or with Esc when `button` is NoButton.
std::function<bool(QWidget*)> Answer(QMessageBox::StandardButton button, BoxSeen& seen) {
    // The button is captured by value but `seen` by reference, so the caller's BoxSeen must
    // outlive the answerer. False means that this modal widget is not a message box and was left
    // unanswered.
    return [button, &seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) return false;
        // Recorded before the key or click below, which can end the box.
        seen = {box->windowTitle(),
                box->text(),
                box->icon(),
                box->textFormat(),
                static_cast<int>(box->buttons().size()),
                box->accessibleName()};
        if (button == QMessageBox::NoButton) {
            QTest::keyClick(box, Qt::Key_Escape);
        } else {
            // QMessageBox::button gives null for a standard button the box does not have, so a
            // case may only press a button that its own mask asks for.
            box->button(button)->click();
        }
        return true;
    };
}

TEST_F(Dialogs, MessageBoxShowsTypeCaptionAndButtonsAndReturnsTheChoice) {
    // One call and its expected outcome. Press is what the user does, with NoButton standing for
    // Esc, and Title serves both as the expected caption and as the label in failure messages.
    struct Case {
        MsgType Type;
        MsgButtons Buttons;
        QMessageBox::StandardButton Press;
        QString Title;
        QMessageBox::Icon Icon;
        MsgButton Result;
    };
    const Case cases[] = {
        {MsgType::Confirmation, MbYes | MbNo | MbCancel, QMessageBox::No, "Confirm",
         QMessageBox::Question, MsgButton::No},
        {MsgType::Confirmation, MbYes | MbNo, QMessageBox::Yes, "Confirm", QMessageBox::Question,
         MsgButton::Yes},
        {MsgType::Warning, MbOk, QMessageBox::Ok, "Warning", QMessageBox::Warning, MsgButton::Ok},
        {MsgType::Error, MbOk, QMessageBox::Ok, "Error", QMessageBox::Critical, MsgButton::Ok},
        // Help leaves the box open (tested with the help window); OK answers it.
        {MsgType::Information, MbOk | MbHelp, QMessageBox::Ok, "Information",
         QMessageBox::Information, MsgButton::Ok},
        {MsgType::Plain, MbOk, QMessageBox::Ok, "Quintrix Test", QMessageBox::NoIcon,
         MsgButton::Ok},
        // Esc answers Cancel, else No, else the only button.
        {MsgType::Confirmation, MbYes | MbNo | MbCancel, QMessageBox::NoButton, "Confirm",
         QMessageBox::Question, MsgButton::Cancel},
        {MsgType::Confirmation, MbYes | MbNo, QMessageBox::NoButton, "Confirm",
         QMessageBox::Question, MsgButton::No},
        {MsgType::Information, MbOk, QMessageBox::NoButton, "Information", QMessageBox::Information,
         MsgButton::Ok},
    };
    for (const Case& c : cases) {
        BoxSeen seen;
        // Must exist before MessageDlg is called, since that call returns only once the box has
        // been answered. `seen` is declared first so that it outlives the callback that writes to
        // it.
        ModalAnswerer answerer(Answer(c.Press, seen));
        // The text holds a line break and markup on purpose. The checks on Text and Format below
        // demand that it arrives unchanged and is shown as plain text, with the tags visible
        // instead of bold type.
        const MsgButton result =
            platform_->MessageDlg("First line\n<b>second</b>", c.Type, c.Buttons, "");
        // ASSERT leaves the whole test, so after an unanswered box the remaining cases are not
        // run.
        ASSERT_FALSE(answerer.TimedOut()) << c.Title.toStdString();
        EXPECT_EQ(result, c.Result) << c.Title.toStdString();
        EXPECT_EQ(seen.Title, c.Title);
        EXPECT_EQ(seen.Icon, c.Icon) << c.Title.toStdString();
        EXPECT_EQ(seen.Text, "First line\n<b>second</b>");
        EXPECT_EQ(seen.Format, Qt::PlainText);
        // Counts the bits set in the mask, which takes each Mb flag to be one bit: MbYes | MbNo |
        // MbCancel expects 3 buttons, MbOk alone expects 1.
        EXPECT_EQ(seen.Buttons, std::popcount(c.Buttons));
        // A screen reader may read the box before its label shows: the name holds the text.
        EXPECT_EQ(seen.AccessibleName, c.Title + ". First line\n<b>second</b>")
            << c.Title.toStdString();
    }
}

// A plain TEST without the window fixture: it builds its own QtPlatform and asks for the box
// straight away.
TEST(DialogsWithoutWindow, MessageBoxWorksBeforeTheWindowExists) {
    QtPlatform platform("Quintrix Test");
    BoxSeen seen;
    ModalAnswerer answerer(Answer(QMessageBox::Ok, seen));
    EXPECT_EQ(platform.MessageDlg("Quintrix\nis already running.", MsgType::Information, MbOk, ""),
              MsgButton::Ok);
    EXPECT_FALSE(answerer.TimedOut());
    EXPECT_EQ(seen.Text, "Quintrix\nis already running.");
}

// Reads the number dialog's state when it opens, then types `typed` and presses `button`.
struct NumberDialogVisit {
    QString Title;
    QString Prompt;
    // What was selected as the dialog opened, read before any key is typed. Typing replaces a
    // selection, so this tells whether the old number would be overwritten.
    QString Selected;
    bool EditHasFocus = false;
    bool PromptLabelsTheField = false;
};

std::function<bool(QWidget*)> TypeInto(const char* typed, const char* button,
                                       NumberDialogVisit& visit) {
    // `typed` and `button` are kept as bare pointers, which suits the string literals the tests
    // pass, and `visit` is kept by reference and must outlive the answerer. `button` is an object
    // name such as "OKBtn", not a caption.
    return [typed, button, &visit](QWidget* modal) {
        auto* edit = modal->findChild<QLineEdit*>("EditNumber");
        // EditNumber identifies the number dialog. Once it is found, Label1 and the button are
        // taken to be there and are used without a check.
        if (!edit) return false;
        visit.Title = modal->windowTitle();
        visit.Prompt = modal->findChild<QLabel*>("Label1")->text();
        visit.PromptLabelsTheField = modal->findChild<QLabel*>("Label1")->buddy() == edit;
        visit.Selected = edit->selectedText();
        // The window's focus widget: it holds before the window has become active, which
        // under load can come after the answer is made.
        visit.EditHasFocus = modal->focusWidget() == edit;
        // The field is not cleared first, so the result depends on the selection: with "19"
        // selected, typing "15" leaves "15", while with the cursor merely at the end it would
        // leave "1915".
        QTest::keyClicks(edit, typed);
        modal->findChild<QPushButton*>(button)->click();
        return true;
    };
}

TEST_F(Dialogs, NumberDialogOpensWithTheTextSelectedAndReturnsWhatWasTyped) {
    NumberDialogVisit visit;
    ModalAnswerer answerer(TypeInto("15", "OKBtn", visit));
    // Goes in as the text to show and comes back as the text accepted.
    std::string text = "19";
    EXPECT_TRUE(platform_->EditNumber("Grid size", "Enter new grid size:", text));
    ASSERT_FALSE(answerer.TimedOut());
    EXPECT_EQ(text, "15");  // the selected "19" was replaced, not added to
    EXPECT_EQ(visit.Title, "Grid size");
    EXPECT_EQ(visit.Prompt, "Enter new grid size:");
    EXPECT_EQ(visit.Selected, "19");
    EXPECT_TRUE(visit.EditHasFocus);
    EXPECT_TRUE(visit.PromptLabelsTheField) << "a screen reader names the field by the prompt";
}

TEST_F(Dialogs, NumberDialogCancelLeavesTheText) {
    NumberDialogVisit visit;
    // "7" is already in the field when Cancel is pressed, so an unchanged "21" shows that the
    // typed text is dropped and not merely that nothing was entered.
    ModalAnswerer answerer(TypeInto("7", "CancelBtn", visit));
    std::string text = "21";
    EXPECT_FALSE(platform_->EditNumber("Grid size", "Enter new grid size:", text));
    ASSERT_FALSE(answerer.TimedOut());
    EXPECT_EQ(text, "21");
}

TEST_F(Dialogs, NumberDialogIsKeptAndLaidOutAsDesigned) {
    // Still used after EditNumber has returned, which is valid only because the dialog is kept and
    // not destroyed on closing.
    QDialog* seen = nullptr;
    ModalAnswerer answerer([&seen](QWidget* modal) {
        auto* dialog = qobject_cast<QDialog*>(modal);
        if (!dialog || !dialog->findChild<QLineEdit*>("EditNumber")) return false;
        seen = dialog;
        // Return in the edit field accepts the dialog, hence the true result expected from
        // EditNumber below.
        QTest::keyClick(dialog->findChild<QLineEdit*>("EditNumber"), Qt::Key_Return);
        return true;
    });
    std::string text = "5";
    EXPECT_TRUE(platform_->EditNumber("Grid size", "Enter:", text));
    ASSERT_NE(seen, nullptr);
    // Exact pixels, with the children measured relative to their parents. The first button ends at
    // 32 + 77 = 109 and the second starts at 116, a gap of 7. Label1 is checked by position alone,
    // so its size is left open.
    EXPECT_EQ(seen->size(), QSize(225, 141));
    EXPECT_EQ(seen->findChild<QWidget*>("Panel1")->geometry(), QRect(16, 14, 193, 73));
    EXPECT_EQ(seen->findChild<QWidget*>("EditNumber")->geometry(), QRect(22, 34, 149, 20));
    EXPECT_EQ(seen->findChild<QWidget*>("Label1")->pos(), QPoint(22, 18));
    EXPECT_EQ(seen->findChild<QWidget*>("OKBtn")->geometry(), QRect(32, 101, 77, 27));
    EXPECT_EQ(seen->findChild<QWidget*>("CancelBtn")->geometry(), QRect(116, 101, 77, 27));

    QDialog* again = nullptr;
    ModalAnswerer second([&again](QWidget* modal) {
        again = qobject_cast<QDialog*>(modal);
        if (!again) return false;
        QTest::keyClick(again, Qt::Key_Escape);
        return true;
    });
    EXPECT_FALSE(platform_->EditNumber("Grid size", "Enter:", text));
    // The same pointer on the second call shows that one dialog object serves both, even after it
    // was accepted the first time.
    EXPECT_EQ(again, seen);
}

// Enter presses the button that has the keyboard focus; from the edit field it presses OK.
struct EnterCase {
    // Becomes the last part of the test's name, so GoogleTest needs it to be unique and free of
    // spaces and punctuation.
    const char* Name;
    bool NumberDialog;  // else the colour dialog
    // Object name of the widget that gets the focus and then the key. It must exist in the dialog
    // chosen by NumberDialog, or the callback keeps returning false.
    const char* FocusOn;
    // Qt tells the main Return key (Key_Return) from the keypad's Enter (Key_Enter), so a handler
    // that knows only one of them fails a case here.
    Qt::Key Key;
    bool Accepted;
};

// GoogleTest finds this by argument lookup when it prints a parameter, so it must stay in the
// namespace of EnterCase. Without it the struct would be printed as raw bytes.
void PrintTo(const EnterCase& c, std::ostream* out) {
    *out << c.Name;
}

class EnterInADialog : public QtWindowTest, public testing::WithParamInterface<EnterCase> {};

TEST_P(EnterInADialog, PressesTheFocusedButton) {
    const EnterCase& c = GetParam();
    bool found = false;
    ModalAnswerer answerer([&](QWidget* modal) {
        auto* target = modal->findChild<QWidget*>(c.FocusOn);
        if (!target) return false;
        found = true;
        // The focus is moved before the key is sent, so the key meets a button that really has it.
        // With CancelBtn focused, Return must give false; a dialog that took every Return as OK
        // would give true.
        target->setFocus(Qt::TabFocusReason);
        QTest::keyClick(target, c.Key);
        return true;
    });
    bool accepted = false;
    if (c.NumberDialog) {
        std::string text = "9";
        accepted = platform_->EditNumber("Grid size", "Enter new grid size:", text);
    } else {
        TColor color = MakeColor(0x80, 0x80, 0x00);
        accepted = platform_->ChooseColor(color);
    }
    ASSERT_FALSE(answerer.TimedOut());
    ASSERT_TRUE(found);
    EXPECT_EQ(accepted, c.Accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, EnterInADialog,
    testing::Values(
        EnterCase{"NumberEditReturnIsOk", true, "EditNumber", Qt::Key_Return, true},
        EnterCase{"NumberOkReturnIsOk", true, "OKBtn", Qt::Key_Return, true},
        EnterCase{"NumberCancelReturnCancels", true, "CancelBtn", Qt::Key_Return, false},
        EnterCase{"NumberCancelKeypadEnterCancels", true, "CancelBtn", Qt::Key_Enter, false},
        EnterCase{"ColourOkReturnIsOk", false, "OKBtn", Qt::Key_Return, true},
        EnterCase{"ColourCancelReturnCancels", false, "CancelBtn", Qt::Key_Return, false}),
    [](const testing::TestParamInfo<EnterCase>& info) { return std::string(info.param.Name); });

// Finds the game's own colour dialog among the modal windows.
ColorDialog* AsColorDialog(QWidget* modal) {
    // Accepts null, and gives null for anything that is not this dialog, so callers can use the
    // result as their test for "not open yet".
    if (!modal || modal->objectName() != "ColorDialog") return nullptr;
    return dynamic_cast<ColorDialog*>(modal);
}

TEST_F(Dialogs, ColourDialogStartsAtTheColourAndReturnsTheChoice) {
    QRgb start = 0;
    QPoint centre;
    bool modal = false;
    ColorDialog* seen = nullptr;
    ModalAnswerer answerer([&](QWidget* widget) {
        seen = AsColorDialog(widget);
        if (!seen) return false;
        start = seen->CurrentColor();
        // Position and modality are read while the dialog is still showing, because the click on
        // OK below ends the call.
        centre = seen->frameGeometry().center();
        modal = seen->isModal();
        SwatchGrid* basic = seen->Basic();
        // CellRect and mouseClick both work in the grid's own coordinates, so the centre of cell 0
        // hits the first swatch. The check below expects BasicColors()[0], which ties the order of
        // the cells to the order of that list.
        QTest::mouseClick(basic, Qt::LeftButton, {}, basic->CellRect(0).center());
        seen->OkButton()->click();
        return true;
    });
    TColor color = MakeColor(0x80, 0x80, 0x00);
    EXPECT_TRUE(platform_->ChooseColor(color));
    ASSERT_FALSE(answerer.TimedOut());
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(start, qRgb(0x80, 0x80, 0x00));
    const QRgb first = ColorDialog::BasicColors()[0];
    // Rebuilt channel by channel, because the list holds QRgb values while ChooseColor works with
    // TColor.
    EXPECT_EQ(color, MakeColor(qRed(first), qGreen(first), qBlue(first)));
    EXPECT_TRUE(modal);
    EXPECT_EQ(seen->parentWidget(), window_);
    // Centred up to the width of the window frame, which is known only once the window shows.
    EXPECT_LE(
        (centre - QGuiApplication::primaryScreen()->availableGeometry().center()).manhattanLength(),
        8);
    // No QColorDialog may hang below the window: the choice must have come from ColorDialog, not
    // from Qt's own dialog.
    EXPECT_EQ(window_->findChild<QColorDialog*>(), nullptr);

    // Kept for the next time; Esc leaves the colour, also one that is no basic colour.
    ColorDialog* again = nullptr;
    ModalAnswerer second([&again](QWidget* widget) {
        again = AsColorDialog(widget);
        if (!again) return false;
        // Sent to the child that has the focus, as a real key press would be, so Esc has to find
        // its way from there to the dialog.
        QTest::keyClick(again->focusWidget(), Qt::Key_Escape);
        return true;
    });
    color = MakeColor(0xAA, 0xBB, 0xCC);
    EXPECT_FALSE(platform_->ChooseColor(color));
    EXPECT_EQ(again, seen);
    EXPECT_EQ(color, MakeColor(0xAA, 0xBB, 0xCC));
}

// Cancels the next file dialog, keeping in `offered` the files it had chosen as it opened.
ModalAnswerer CancelFileDialog(QStringList& offered) {
    // Returned as a temporary, so it is built directly in the caller's variable and is not moved.
    // The caller must hold it in a named variable until the dialog has closed, and `offered` must
    // live as long.
    return ModalAnswerer([&offered](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) return false;
        offered = dialog->selectedFiles();
        dialog->reject();
        return true;
    });
}

TEST_F(Dialogs, SaveDialogAddsTheExtensionAndRemembersTheName) {
    const QString folder = QDir::homePath();
    QString filter;
    ModalAnswerer answerer([&folder, &filter](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) return false;
        filter = dialog->nameFilters().join(";;");
        // Typed as a user would: selectFile leaves a focused name field alone.
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        if (!name) return false;
        // Set before accepting, since the bare name "mygame" is resolved against the dialog's
        // current folder.
        dialog->setDirectory(folder);
        name->setText("mygame");
        // QFileDialog::accept is protected, so it is called by name through the meta-object. The
        // direct connection runs it at once, which lets the next line see its effect.
        QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
        // If accept left the dialog open, this is false and the box does not count as answered.
        return !dialog->isVisible();
    });
    const std::optional<SaveFileChoice> name = platform_->SaveFileName();
    ASSERT_FALSE(answerer.TimedOut());
    ASSERT_TRUE(name.has_value());
    EXPECT_EQ(name->Name, (folder + "/mygame.qtx").toStdString());
    EXPECT_FALSE(name->GomocupRecord);
    EXPECT_EQ(filter, "Quintrix files (*.qtx);;Gomocup record (*.psq)");

    QStringList offered;
    // The second call must open with the full name from the first, extension included, although
    // the user typed only "mygame".
    const ModalAnswerer second = CancelFileDialog(offered);
    EXPECT_FALSE(platform_->SaveFileName().has_value());
    EXPECT_EQ(offered, QStringList{folder + "/mygame.qtx"});
}

// The user picks the record filter in the dialog's list of kinds and types a name: without an
// extension it gets .psq, and a name with another extension is kept as typed, still a record.
TEST_F(Dialogs, SaveDialogsRecordFilterGivesPsqAndSaysSo) {
    const QString folder = QDir::homePath();
    for (const auto& [typed, expected] :
         {std::pair<QString, QString>{"famous", "famous.psq"}, {"notes.txt", "notes.txt"}}) {
        // `typed` is a structured binding, so the init-capture gives the lambda a plain copy of
        // its own.
        ModalAnswerer answerer([&folder, typed = typed](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            auto* kinds = modal->findChild<QComboBox*>("fileTypeCombo");
            auto* name = modal->findChild<QLineEdit*>("fileNameEdit");
            if (!dialog || !kinds || !name) return false;
            dialog->setDirectory(folder);
            kinds->setFocus();
            // A key press makes the combo box emit its activated signal, as a user's choice does,
            // which setCurrentIndex would not. The check on index 0 keeps a repeated callback, or
            // a dialog that opens on the record filter, from moving on past it.
            if (kinds->currentIndex() == 0) QTest::keyClick(kinds, Qt::Key_Down);
            // Filled in after the kind is chosen, because a change of filter in a save dialog can
            // rewrite the extension of a name already in the field.
            name->setText(typed);
            QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
            return !dialog->isVisible();
        });
        const std::optional<SaveFileChoice> choice = platform_->SaveFileName();
        ASSERT_FALSE(answerer.TimedOut()) << typed.toStdString();
        ASSERT_TRUE(choice.has_value()) << typed.toStdString();
        EXPECT_EQ(choice->Name, (folder + "/" + expected).toStdString());
        EXPECT_TRUE(choice->GomocupRecord) << typed.toStdString();
    }
}

TEST_F(Dialogs, OpenDialogReturnsAnExistingFileAndOffersItAgain) {
    const QString path = QDir::homePath() + "/saved.qtx";
    // The file has to exist for the open dialog to accept its name. It may stay empty, as only the
    // path is returned.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QString filters;
    ModalAnswerer answerer([&filters](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        auto* name = modal->findChild<QLineEdit*>("fileNameEdit");
        if (!dialog || !name) return false;
        filters = dialog->nameFilters().join(";;");
        dialog->setDirectory(QDir::homePath());
        name->setText("saved.qtx");
        QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
        return !dialog->isVisible();
    });
    EXPECT_EQ(platform_->OpenFileName(), std::optional<std::string>(path.toStdString()));
    ASSERT_FALSE(answerer.TimedOut());
    // Each extension is listed in both cases, so files named in capitals also match where file
    // names are case-sensitive.
    EXPECT_EQ(filters, "Quintrix file (*.qtx *.QTX);;Gomocup record (*.psq *.PSQ);;All files (*)");

    QStringList offered;
    const ModalAnswerer second = CancelFileDialog(offered);
    EXPECT_EQ(platform_->OpenFileName(), std::nullopt);
    EXPECT_EQ(offered, QStringList{path});
}

TEST_F(Dialogs, OwnExecutablePathIsThisProcessFile) {
    // On Linux /proc/self/exe is a link to the running program, and canonical follows it to the
    // real path, so OwnExecutablePath must give a path with its links resolved.
    EXPECT_EQ(std::filesystem::path(platform_->OwnExecutablePath()),
              std::filesystem::canonical("/proc/self/exe"));
}

// The list to pick one of several (an engine package's engines): the row picked is the index
// given back, whatever the rows' texts; Cancel picks nothing.
struct ItemListVisit {
    QString Title, Prompt;
    QStringList Rows;
};

std::function<bool(QWidget*)> PickRow(int row, bool ok, ItemListVisit& visit) {
    return [row, ok, &visit](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        auto* list = modal->findChild<QListView*>();
        // The list view tells this dialog from an input dialog with another kind of field. Without
        // a model there are no rows to read or pick yet.
        if (!dialog || !list || !list->model()) return false;
        visit.Title = dialog->windowTitle();
        visit.Prompt = dialog->labelText();
        for (int r = 0; r < list->model()->rowCount(); ++r)
            visit.Rows << list->model()->index(r, 0).data().toString();
        // The row is made current even when the dialog is then rejected, so the cancel test shows
        // that a highlighted row alone is not a choice.
        list->setCurrentIndex(list->model()->index(row, 0));
        if (ok)
            dialog->accept();
        else
            dialog->reject();
        return true;
    };
}

TEST_F(Dialogs, ItemListGivesBackTheRowPicked) {
    ItemListVisit visit;
    ModalAnswerer answerer(PickRow(2, true, visit));
    // The first and last texts differ only by a trailing space. The answer must be 2; finding the
    // row again by its trimmed text would give 0.
    const auto picked = platform_->ChooseItem("Opponent program", "Which one shall play?",
                                              {"pbrain-a", "x64/pbrain-b", "pbrain-a "});
    ASSERT_FALSE(answerer.TimedOut());
    EXPECT_EQ(picked, std::optional<std::size_t>(2));
    EXPECT_EQ(visit.Title, "Opponent program");
    EXPECT_EQ(visit.Prompt, "Which one shall play?");
    EXPECT_EQ(visit.Rows, (QStringList{"pbrain-a", "x64/pbrain-b", "pbrain-a "}));
}

TEST_F(Dialogs, ItemListCancelPicksNothing) {
    ItemListVisit visit;
    // Row 1 is current when the dialog is rejected, yet the result must be empty and not 1.
    ModalAnswerer answerer(PickRow(1, false, visit));
    EXPECT_EQ(platform_->ChooseItem("Opponent program", "Which?", {"a", "b"}), std::nullopt);
    ASSERT_FALSE(answerer.TimedOut());
}

}  // namespace

}  // namespace quintrix
