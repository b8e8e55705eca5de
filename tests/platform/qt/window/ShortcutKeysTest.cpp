// Tests of the shortcut texts of the menu table.
#include <gtest/gtest.h>

#include "platform/qt/window/ShortcutKeys.h"

namespace quintrix {

namespace {

// Checks a text-to-keys lookup from both sides: a table of texts with the exact key list each must
// give, then texts that must give an empty list.
struct ShortcutCase {
    const char* Text;
    // A list, because one text can mean several keys: "Enter" gives Return, then the keypad's
    // Enter. QList equality compares order too, so swapping those two fails the test.
    QList<QKeySequence> Keys;
};

TEST(ShortcutKeys, MenuTableTextsGiveTheirKeys) {
    const ShortcutCase cases[] = {
        {"F1", {QKeySequence(Qt::Key_F1)}},
        {"F2", {QKeySequence(Qt::Key_F2)}},
        {"H", {QKeySequence(Qt::Key_H)}},
        {"BkSp", {QKeySequence(Qt::Key_Backspace)}},
        {"Ctrl+C", {QKeySequence(Qt::CTRL | Qt::Key_C)}},
        {"Esc", {QKeySequence(Qt::Key_Escape)}},
        {"Left", {QKeySequence(Qt::Key_Left)}},
        {"Right", {QKeySequence(Qt::Key_Right)}},
        {"Up", {QKeySequence(Qt::Key_Up)}},
        {"Down", {QKeySequence(Qt::Key_Down)}},
        {"Home", {QKeySequence(Qt::Key_Home)}},
        {"End", {QKeySequence(Qt::Key_End)}},
        {"PgUp", {QKeySequence(Qt::Key_PageUp)}},
        {"PgDn", {QKeySequence(Qt::Key_PageDown)}},
        {"Space", {QKeySequence(Qt::Key_Space)}},
        {"Enter", {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}},
        {"Shift+F12", {QKeySequence(Qt::SHIFT | Qt::Key_F12)}},
    };
    for (const ShortcutCase& c : cases) {
        // EXPECT lets the remaining rows run after a mismatch, and the streamed text tells which
        // row failed.
        EXPECT_EQ(ShortcutKeys(c.Text), c.Keys) << c.Text;
    }
}

// A valid part doesn't rescue the rest: "Ctrl+" has a modifier but no key, and "F0" and "F99" fall
// outside Qt's function keys, F1 to F35.
TEST(ShortcutKeys, EmptyOrUnknownTextGivesNoKey) {
    for (const char* text : {"", "Ctrl+", "F0", "F99", "Bogus", "Ctrl+Bogus"}) {
        EXPECT_TRUE(ShortcutKeys(text).isEmpty()) << text;
    }
}

}  // namespace

}  // namespace quintrix
