// The authors' picture window: no frame, an olive panel with the two portraits, their names as
// hints, and OK.
#pragma once

#include <array>

#include "platform/DialogContent.h"
#include "platform/qt/look/FixedDialog.h"

class QLabel;
class QPushButton;

namespace quintrix {

class SlikiceBoxDialog : public FixedDialog {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 255;
    static constexpr int ClientHeight = 220;

    // `parent` is the window it opens above.
    explicit SlikiceBoxDialog(QWidget* parent);

    // Shows the portraits modally, centred on the screen.
    void Run(const SlikiceBoxContent& content);

    QPushButton* OkButton() const { return ok_; }

private:
    std::array<QLabel*, 2> images_{};
    QPushButton* ok_;
};

}  // namespace quintrix
