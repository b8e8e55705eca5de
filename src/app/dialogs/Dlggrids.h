// The number-entry dialog: a caption, a prompt and one edit field that the caller fills in and
// reads back; the caller validates what was typed.
#pragma once

#include <string>

#include "platform/Platform.h"

namespace quintrix {

// Its unit, Dlggrids, is named after the custom grid size that it asks for; it takes any number.
class TDlgEditNumber {
public:
    std::string Caption = "Edit Number";
    std::string Label1 = "Enter new number:";
    std::string EditNumber;

    // Shows the dialog modally with the edit field's text fully selected; true on OK.
    bool ShowModal(Platform& platform) { return platform.EditNumber(Caption, Label1, EditNumber); }
};

}  // namespace quintrix
