// The number-entry dialog, laid out at its designed pixel places.
#include "platform/qt/dialogs/EditNumberDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/look/BevelPanel.h"

namespace quintrix {

EditNumberDialog::EditNumberDialog(QWidget* parent)
    : FixedDialog(parent, "DlgEditNumber", "Edit Number", {225, 141}) {
    auto* panel = new BevelPanel(Bevel::Lowered, Bevel::Raised, this);
    panel->setObjectName("Panel1");
    panel->setGeometry(16, 14, 193, 73);

    label_ = new QLabel("Enter new number:", panel);
    label_->setObjectName("Label1");
    label_->move(22, 18);
    label_->adjustSize();

    edit_ = new QLineEdit(panel);
    edit_->setObjectName("EditNumber");
    edit_->setGeometry(22, 34, 149, 20);
    // The prompt labels the field, so that a screen reader names it ("Enter new number: text").
    label_->setBuddy(edit_);

    ok_ = new QPushButton("OK", this);
    ok_->setObjectName("OKBtn");
    ok_->setGeometry(32, 101, 77, 27);
    // OK is the default while the edit field has the focus; a focused button, OK or Cancel,
    // is the one Enter presses (both are auto-default, as buttons in a dialog are).
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    cancel_ = new QPushButton("Cancel", this);
    cancel_->setObjectName("CancelBtn");
    cancel_->setGeometry(116, 101, 77, 27);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

bool EditNumberDialog::Run(const QString& caption, const QString& prompt, QString& text) {
    setWindowTitle(caption);
    label_->setText(prompt);
    label_->adjustSize();
    edit_->setText(text);
    if (!ExecCentred()) return false;
    text = edit_->text();
    return true;
}

void EditNumberDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    edit_->setFocus(Qt::OtherFocusReason);
    edit_->selectAll();
}

}  // namespace quintrix
