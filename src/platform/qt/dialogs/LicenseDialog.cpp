// The licence window, laid out at its designed pixel places.
#include "platform/qt/dialogs/LicenseDialog.h"

#include <QLabel>
#include <QPushButton>

#include "platform/qt/look/BevelPanel.h"
#include "platform/qt/look/DialogLook.h"

namespace quintrix {

namespace {

// The rectangle stays fixed and only the wrapping adapts, so text longer than its height is cut
// off. Plain text format shows any markup characters as they are.
QLabel* AddWrappedLabel(const char* name, QRect place, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

LicenseDialog::LicenseDialog(QWidget* parent)
    : FixedDialog(parent, "FormLicense", "license", {ClientWidth, ClientHeight}) {
    auto* panel1 = new BevelPanel(Bevel::Lowered, Bevel::Raised, this);
    panel1->setObjectName("Panel1");
    panel1->setGeometry(9, 10, 361, 129);
    // Places are relative to the panel: the first paragraph ends at 15 + 39 = 54, nine pixels
    // above the second.
    label1_ = AddWrappedLabel("Label1", {23, 15, 301, 39}, panel1);
    label2_ = AddWrappedLabel("Label2", {23, 63, 315, 52}, panel1);

    ok_ = new QPushButton("OK", this);
    ok_->setIcon(OkGlyph(ok_));
    ok_->setObjectName("OKButton");
    ok_->setGeometry(150, 156, 77, 27);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
}

// Caption and terms are set on every call, so one dialog can be run again with other content. The
// result of ExecCentred is ignored, since OK and closing the window mean the same here.
void LicenseDialog::Run(const LicenseContent& content) {
    setWindowTitle(QString::fromStdString(content.Caption));
    label1_->setText(QString::fromStdString(content.Label1));
    label2_->setText(QString::fromStdString(content.Label2));
    ok_->setFocus(Qt::OtherFocusReason);
    ExecCentred();
}

}  // namespace quintrix
