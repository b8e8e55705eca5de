// The program's message boxes: the caption and icon of each kind of message, its buttons in
// their fixed order, and the answer Esc and the window's Close give.
#pragma once

#include <QString>
#include <functional>
#include <string>

#include "platform/Platform.h"

class QWidget;

namespace quintrix {

// Shows `text` as plain text in a modal box over `parent` and returns the button chosen. A box
// with no known button gets OK. Help, when there is one, calls `onHelp` and leaves the box open
// for its answer; the box then blocks only `parent`, so that the help can be read beside it. A
// plain box, captioned `plainCaption`, opens mid-screen.
MsgButton RunMessageBox(QWidget* parent, const QString& plainCaption, const std::string& text,
                        MsgType type, MsgButtons buttons, const std::function<void()>& onHelp);

}  // namespace quintrix
