// The licence window: the terms the program is distributed under, in two short paragraphs.
#pragma once

#include <string>

#include "platform/DialogContent.h"
#include "platform/Platform.h"

namespace quintrix {

class TFormLicense {
public:
    TFormLicense();

    LicenseContent Content;

    // Runs at every showing: the caption from the application's title.
    void FormShow(const std::string& applicationTitle);
    // FormShow, then the window modally.
    void ShowModal(Platform& platform);
};

}  // namespace quintrix
