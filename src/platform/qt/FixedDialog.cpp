// The shared frame of the program's dialogs.
#include "platform/qt/FixedDialog.h"

#include <QChildEvent>

#include "platform/qt/BevelPanel.h"
#include "platform/qt/DialogLook.h"

namespace quintrix {

FixedDialog::FixedDialog(QWidget* parent, const char* name, const QString& caption,
                         QSize clientSize, Qt::WindowFlags frame)
    : QDialog(parent, frame) {
    setObjectName(name);
    setWindowTitle(caption);
    setPalette(ClassicPalette());
    setFont(DesignFont());
    setFixedSize(clientSize);
}

bool FixedDialog::event(QEvent* event) {
    if (event->type() == QEvent::ChildPolished)
        KeepClassicText(this, static_cast<QChildEvent*>(event)->child());
    return QDialog::event(event);
}

bool FixedDialog::ExecCentred() {
    CentreOnScreen(this);
    return exec() == QDialog::Accepted;
}

}  // namespace quintrix
