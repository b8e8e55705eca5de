// The command table of the whole program: one row per menu item, from which the menu is built.
#pragma once

#include <span>

#include "platform/Menu.h"

namespace quintrix {

class TFormMain;

struct CommandRow {
    const char* Name;
    const char* Parent;  // "" for the menu bar
    const char* Caption;
    const char* ShortCut;
    int HelpContext;
    const char* HelpTopic;  // the help topic of HelpContext; "" without one
    bool Visible;
    bool Checked;
    void (TFormMain::*Handler)();
};

std::span<const CommandRow> CommandTable();

// Fills `menu` from the table, binding each handler to `form`.
void BuildMenu(MainMenu& menu, TFormMain& form);

}  // namespace quintrix
