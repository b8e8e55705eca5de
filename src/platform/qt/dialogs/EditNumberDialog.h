// The small number-entry dialog: a prompt, a one-line edit field, OK and Cancel. It checks
// nothing; the command that opens it reads the text back.
#pragma once

#include "platform/qt/look/FixedDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace quintrix {

class EditNumberDialog : public FixedDialog {
public:
    explicit EditNumberDialog(QWidget* parent);

    // Shows the dialog modally, centred on the screen; true on OK, with `text` as typed.
    bool Run(const QString& caption, const QString& prompt, QString& text);

    QLineEdit* Edit() const { return edit_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* label_;
    QLineEdit* edit_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace quintrix
