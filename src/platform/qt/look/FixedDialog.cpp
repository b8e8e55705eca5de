// The shared frame of the program's dialogs.
#include "platform/qt/look/FixedDialog.h"

#include "platform/qt/look/BevelPanel.h"
#include "platform/qt/look/DialogLook.h"

namespace quintrix {

FixedDialog::FixedDialog(QWidget* parent, const char* name, const QString& caption,
                         QSize clientSize, Qt::WindowFlags frame, const std::optional<QFont>& font)
    : QDialog(parent, frame) {
    setObjectName(name);
    setWindowTitle(caption);
    setPalette(ClassicPalette());
    // The face before the classic look's style sheet: a face set on a window under a sheet does
    // not reach the widgets in it.
    setFont(font ? *font : DesignFont());
    setFixedSize(clientSize);
    KeepClassicLook(this);
}

bool FixedDialog::ExecCentred() {
    CentreOnScreen(this);
    return exec() == QDialog::Accepted;
}

}  // namespace quintrix
