// Turns the menu's shortcut texts ("F2", "BkSp", "Ctrl+C", "Enter", ...) into Qt key sequences.
#pragma once

#include <QKeySequence>
#include <QList>
#include <string>

namespace quintrix {

// The key sequences that stand for `text`; "Enter" gives both the main Return key and the keypad
// Enter key. An empty or unknown text gives no sequence.
QList<QKeySequence> ShortcutKeys(const std::string& text);

}  // namespace quintrix
