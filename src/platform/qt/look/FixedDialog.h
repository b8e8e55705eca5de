// What the program's own dialogs have in common: a frame of a fixed size with a close button and
// no other, the classic grey, the designed bold face, and showing modally mid-screen.
#pragma once

#include <QDialog>
#include <QFont>
#include <QSize>
#include <optional>

namespace quintrix {

class FixedDialog : public QDialog {
protected:
    // The frame of a dialog that keeps its size: a caption with a close button only.
    static constexpr Qt::WindowFlags FixedFrame =
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
        Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

    // `font` is the dialog's face (DesignFont() unless given).
    FixedDialog(QWidget* parent, const char* name, const QString& caption, QSize clientSize,
                Qt::WindowFlags frame = FixedFrame, const std::optional<QFont>& font = {});

    // Centres the dialog on its screen and shows it modally; true when it closed with OK.
    bool ExecCentred();
};

}  // namespace quintrix
