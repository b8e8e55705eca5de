// The program's modal windows: made at first use, run, and the keyboard handed back afterwards.
#include "platform/qt/dialogs/ModalWindows.h"

#include <QApplication>
#include <QInputDialog>
#include <QStringList>
#include <QWidget>

#include "platform/qt/dialogs/AboutBoxDialog.h"
#include "platform/qt/dialogs/ColorDialog.h"
#include "platform/qt/dialogs/EditNumberDialog.h"
#include "platform/qt/dialogs/LicenseDialog.h"
#include "platform/qt/dialogs/MessageBox.h"
#include "platform/qt/dialogs/OpponentDialog.h"
#include "platform/qt/dialogs/SlikiceBoxDialog.h"

namespace quintrix {

namespace {

// Hands the keyboard back to the board when a modal window closes, so that the first thing a
// screen reader then says is where the pointer is. A window manager gives the main window back
// its activation by itself; without one (a bare X server) the focus would stay on the closed box
// and the game's shortcuts would stop answering.
class RefocusAfterModal {
public:
    RefocusAfterModal(QWidget* window, QWidget* board) : window_(window), board_(board) {}
    ~RefocusAfterModal() {
        if (!window_ || !window_->isVisible() || QApplication::activeModalWidget()) return;
        window_->activateWindow();
        if (board_) board_->setFocus(Qt::OtherFocusReason);
    }
    RefocusAfterModal(const RefocusAfterModal&) = delete;
    RefocusAfterModal& operator=(const RefocusAfterModal&) = delete;

private:
    QWidget* window_;
    QWidget* board_;
};

}  // namespace

void ModalWindows::SetOwner(QWidget* window, QWidget* focus) {
    window_ = window;
    focus_ = focus;
}

MsgButton ModalWindows::Message(const QString& caption, const std::string& text, MsgType type,
                                MsgButtons buttons, const std::function<void()>& onHelp,
                                const QString& news) {
    const RefocusAfterModal refocus(window_, focus_);
    return RunMessageBox(window_, caption, text, type, buttons, onHelp, news);
}

bool ModalWindows::EditNumber(const std::string& caption, const std::string& prompt,
                              std::string& text) {
    const RefocusAfterModal refocus(window_, focus_);
    if (!editNumber_) editNumber_ = new EditNumberDialog(window_);
    QString value = QString::fromStdString(text);
    if (!editNumber_->Run(QString::fromStdString(caption), QString::fromStdString(prompt), value))
        return false;
    text = value.toStdString();
    return true;
}

bool ModalWindows::ChooseOpponent(OpponentContent& state, const OpponentTester& test) {
    const RefocusAfterModal refocus(window_, focus_);
    if (!opponentDialog_) opponentDialog_ = new OpponentDialog(window_);
    return opponentDialog_->Run(state, test);
}

std::optional<std::size_t> ModalWindows::ChooseItem(const std::string& caption,
                                                    const std::string& prompt,
                                                    const std::vector<std::string>& items) {
    const RefocusAfterModal refocus(window_, focus_);
    QStringList list;
    for (const std::string& item : items)
        list << QString::fromStdString(item);
    QInputDialog dialog(window_);
    dialog.setObjectName("ChooseItem");
    dialog.setWindowTitle(QString::fromStdString(caption));
    dialog.setLabelText(QString::fromStdString(prompt));
    dialog.setComboBoxItems(list);
    dialog.setComboBoxEditable(false);
    dialog.setOption(QInputDialog::UseListViewForComboBoxItems);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const qsizetype chosen = list.indexOf(dialog.textValue());
    if (chosen < 0) return std::nullopt;
    return static_cast<std::size_t>(chosen);
}

bool ModalWindows::ChooseColor(QRgb& color) {
    const RefocusAfterModal refocus(window_, focus_);
    if (!colorDialog_) colorDialog_ = new ColorDialog(window_);
    return colorDialog_->Run(color);
}

std::optional<std::string> ModalWindows::OpenFileName() {
    const RefocusAfterModal refocus(window_, focus_);
    return files_.OpenFileName(window_);
}

std::optional<SaveFileChoice> ModalWindows::SaveFileName() {
    const RefocusAfterModal refocus(window_, focus_);
    return files_.SaveFileName(window_);
}

std::optional<std::string> ModalWindows::SaveTextFileName(QWidget* parent) {
    // Over the window it was asked from, which keeps its own focus.
    return files_.SaveTextFileName(parent);
}

void ModalWindows::ShowAboutBox(const AboutBoxContent& box,
                                const std::function<void()>& bitBtn1Click) {
    const RefocusAfterModal refocus(window_, focus_);
    if (!aboutBox_) aboutBox_ = new AboutBoxDialog(window_);
    aboutBox_->Run(box, bitBtn1Click);
}

void ModalWindows::ShowSlikiceBox(const SlikiceBoxContent& box) {
    const RefocusAfterModal refocus(window_, focus_);
    if (!slikiceBox_) {
        // Made over the About box, so that it stands above it and closes back to it.
        QWidget* parent = aboutBox_ ? static_cast<QWidget*>(aboutBox_) : window_;
        slikiceBox_ = new SlikiceBoxDialog(parent);
    }
    slikiceBox_->Run(box);
}

void ModalWindows::ShowLicenseBox(const LicenseContent& box) {
    const RefocusAfterModal refocus(window_, focus_);
    if (!licenseBox_) licenseBox_ = new LicenseDialog(window_);
    licenseBox_->Run(box);
}

QWidget* ModalWindows::AboutBox() const {
    return aboutBox_;
}
QWidget* ModalWindows::SlikiceBox() const {
    return slikiceBox_;
}
QWidget* ModalWindows::LicenseBox() const {
    return licenseBox_;
}

}  // namespace quintrix
