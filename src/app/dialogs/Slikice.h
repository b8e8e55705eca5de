// The authors' picture window: two portraits with the authors' names as their hints, and OK.
#pragma once

#include "platform/DialogContent.h"
#include "platform/Platform.h"

namespace quintrix {

// Slikice ('little pictures'): the window of the authors' portraits.
class TSlikiceBox {
public:
    TSlikiceBox();

    SlikiceBoxContent Content;

    // Shows the window modally above the About box.
    void ShowModal(Platform& platform) { platform.ShowSlikiceBox(Content); }
};

}  // namespace quintrix
