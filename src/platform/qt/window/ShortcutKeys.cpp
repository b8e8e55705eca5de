// Shortcut texts of the menu table and their Qt keys.
#include "platform/qt/window/ShortcutKeys.h"

#include <array>
#include <string_view>

namespace quintrix {

namespace {

// Parses a shortcut text from the front: modifier prefixes are taken off one after another, in
// whatever order they come, and what remains must name a single key. That name is looked up among
// the spelled-out names first, then tried as a letter, a digit or F1 to F24. The lookup answers 0
// when nothing fits, which becomes an empty list.
struct NamedKey {
    std::string_view Name;
    Qt::Key Key;
};

constexpr std::array<NamedKey, 14> NamedKeys{{
    {"BkSp", Qt::Key_Backspace},
    {"Esc", Qt::Key_Escape},
    {"Space", Qt::Key_Space},
    {"Tab", Qt::Key_Tab},
    {"Left", Qt::Key_Left},
    {"Right", Qt::Key_Right},
    {"Up", Qt::Key_Up},
    {"Down", Qt::Key_Down},
    {"Home", Qt::Key_Home},
    {"End", Qt::Key_End},
    {"PgUp", Qt::Key_PageUp},
    {"PgDn", Qt::Key_PageDown},
    {"Ins", Qt::Key_Insert},
    {"Del", Qt::Key_Delete},
}};

// Takes the prefix off only when something follows it, so "Ctrl+" alone stays whole and then fails
// the key lookup.
bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (text.size() <= prefix.size() || text.substr(0, prefix.size()) != prefix) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// The key of one key name without modifiers, or 0.
int KeyOf(std::string_view name) {
    for (const NamedKey& named : NamedKeys) {
        if (named.Name == name) return named.Key;
    }
    if (name.size() == 1) {
        const char c = name[0];
        if (c >= 'A' && c <= 'Z') return Qt::Key_A + (c - 'A');
        if (c >= 'a' && c <= 'z') return Qt::Key_A + (c - 'a');
        if (c >= '0' && c <= '9') return Qt::Key_0 + (c - '0');
    }
    // A lone "F" was taken as a letter above. "F12" gives n = 12 and so Key_F1 + 11; "F0" and
    // "F25" fall through to 0.
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
        int n = 0;
        for (char c : name.substr(1)) {
            if (c < '0' || c > '9') return 0;
            n = n * 10 + (c - '0');
        }
        if (n >= 1 && n <= 24) return Qt::Key_F1 + (n - 1);
    }
    return 0;
}

}  // namespace

QList<QKeySequence> ShortcutKeys(const std::string& text) {
    std::string_view rest = text;
    Qt::KeyboardModifiers modifiers;
    for (bool more = true; more;) {
        more = false;
        if (TakePrefix(rest, "Ctrl+")) {
            modifiers |= Qt::ControlModifier;
            more = true;
        } else if (TakePrefix(rest, "Shift+")) {
            modifiers |= Qt::ShiftModifier;
            more = true;
        } else if (TakePrefix(rest, "Alt+")) {
            modifiers |= Qt::AltModifier;
            more = true;
        }
    }
    // Answered before KeyOf, which can give only one key for a name.
    if (rest == "Enter") {
        return {QKeySequence(QKeyCombination(modifiers, Qt::Key_Return)),
                QKeySequence(QKeyCombination(modifiers, Qt::Key_Enter))};
    }
    const int key = KeyOf(rest);
    if (key == 0) return {};
    return {QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key)))};
}

}  // namespace quintrix
