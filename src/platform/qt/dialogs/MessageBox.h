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
// plain box, captioned `plainCaption`, opens mid-screen. Its accessible name is the caption and
// the text; `news`, when not empty, is what the game said just before the box: a screen reader
// drops what it had still to read when a box takes the focus, so the name says it between the
// two ("Confirm. Computer wins: G17 to K13. Computer wins! ...").
MsgButton RunMessageBox(QWidget* parent, const QString& plainCaption, const std::string& text,
                        MsgType type, MsgButtons buttons, const std::function<void()>& onHelp,
                        const QString& news = {});

}  // namespace quintrix
