// The licence window: two word-wrapped paragraphs of terms in a bevelled panel, and OK.
#pragma once

#include "platform/DialogContent.h"
#include "platform/qt/look/FixedDialog.h"

class QLabel;
class QPushButton;

namespace quintrix {

class LicenseDialog : public FixedDialog {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 378;
    static constexpr int ClientHeight = 193;

    explicit LicenseDialog(QWidget* parent);

    // Shows the terms modally, centred on the screen.
    void Run(const LicenseContent& content);

    QPushButton* OkButton() const { return ok_; }

private:
    QLabel* label1_;
    QLabel* label2_;
    QPushButton* ok_;
};

}  // namespace quintrix
