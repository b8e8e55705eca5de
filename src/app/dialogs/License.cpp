// The licence window's texts: the licence named, where its full text is, and the warranty note.
#include "app/dialogs/License.h"

namespace quintrix {

TFormLicense::TFormLicense() {
    Content.Label1 =
        "Quintrix is free software under the MIT License; the full text is in the file "
        "LICENSE that comes with it.";
    Content.Label2 =
        "It is provided \"as is\", without warranty of any kind; the authors are not liable "
        "for any claim, damages or other liability arising from its use.";
}

void TFormLicense::FormShow(const std::string& applicationTitle) {
    Content.Caption = applicationTitle + " license";
}

void TFormLicense::ShowModal(Platform& platform) {
    FormShow(platform.ApplicationTitle());
    platform.ShowLicenseBox(Content);
}

}  // namespace quintrix
