// The About box: the program's icon, title and version, its authors' two panels, and a button
// that opens their pictures.
#pragma once

#include <memory>
#include <string>

#include "app/dialogs/Slikice.h"
#include "platform/DialogContent.h"
#include "platform/Platform.h"

namespace quintrix {

class TFormAboutBox {
public:
    TFormAboutBox();

    AboutBoxContent Content;
    // The picture window, made at its first use and kept.
    std::unique_ptr<TSlikiceBox> SlikiceBox;

    // Runs at every showing: the caption and the title lines from the application's title.
    void FormShow(const std::string& applicationTitle);
    // "&How do we look like...": the picture window above the box.
    void BitBtn1Click(Platform& platform);
    // FormShow, then the box modally.
    void ShowModal(Platform& platform);
};

}  // namespace quintrix
