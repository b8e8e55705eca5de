// The shared frame of the program's dialogs.
#include "platform/qt/FixedDialog.h"

#include "platform/qt/BevelPanel.h"
#include "platform/qt/DialogLook.h"

namespace quintrix {

// Sets window flags, palette, font and size once in the constructor, so a derived dialog only adds
// its children and later calls ExecCentred, which blocks until the dialog has closed.
FixedDialog::FixedDialog(QWidget* parent, const char* name, const QString& caption,
                         QSize clientSize, Qt::WindowFlags frame)
    : QDialog(parent, frame) {
    setObjectName(name);
    setWindowTitle(caption);
    setPalette(ClassicPalette());
    setFont(DesignFont());
    setFixedSize(clientSize);
}

bool FixedDialog::ExecCentred() {
    CentreOnScreen(this);
    return exec() == QDialog::Accepted;
}

}  // namespace quintrix
