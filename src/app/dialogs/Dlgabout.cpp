// The About box's texts and its button.
#include "app/dialogs/Dlgabout.h"

#include "app/dialogs/Authors.h"

namespace quintrix {

TFormAboutBox::TFormAboutBox() {
    // The panels' texts are set once here; caption, product name and version are left to FormShow.
    AuthorPanel& first = Content.Authors[0];
    first.Name = FirstAuthorName;
    first.Parts = {"MS-Windows application", "Help file", "Distribution"};
    first.AddressLines = {ProjectAddress, "Free software: MIT License"};

    AuthorPanel& second = Content.Authors[1];
    second.Name = SecondAuthorName;
    second.Parts = {"Computer playing algorithms", "Human brain simulating :-)"};
    second.AddressLines = {"Also plays on its own, as", "pbrain-quintrix"};
}

void TFormAboutBox::FormShow(const std::string& applicationTitle) {
    Content.Caption = "About " + applicationTitle;
    Content.ProductName = applicationTitle;
    Content.Version = "Version: \u00DF 18.8.1996";
}

void TFormAboutBox::BitBtn1Click(Platform& platform) {
    // The TSlikiceBox constructor draws the portraits, so keeping the object spares drawing them
    // again at later clicks.
    if (!SlikiceBox) SlikiceBox = std::make_unique<TSlikiceBox>();
    SlikiceBox->ShowModal(platform);
}

void TFormAboutBox::ShowModal(Platform& platform) {
    FormShow(platform.ApplicationTitle());
    // The callback refers to this object and the platform without owning them, so both must
    // outlive it; FormShow has to run first because Content is handed over here.
    platform.ShowAboutBox(Content, [this, &platform] { BitBtn1Click(platform); });
}

}  // namespace quintrix
