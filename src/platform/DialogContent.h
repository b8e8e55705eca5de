// What the About box, its picture window and the licence window show: the texts and pictures the
// program fills in, which the window lays out at their designed places.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "draw/Bitmap.h"

namespace quintrix {

// One author's panel of the About box.
struct AuthorPanel {
    std::string Name;                // lettered as the panel's name picture
    std::vector<std::string> Parts;  // that author's parts of the work, a label each
    std::array<std::string, 2> AddressLines;
};

struct AboutBoxContent {
    std::string Caption = "About";
    std::string ProductName;
    std::string Version;
    std::array<AuthorPanel, 2> Authors;
};

// The picture window: the two authors' portraits (102 x 135) with their names as hints.
struct PictureBoxContent {
    std::array<Bitmap, 2> Portraits;
    std::array<std::string, 2> Names;
};

struct LicenseContent {
    std::string Caption = "license";
    std::string Label1;
    std::string Label2;
};

}  // namespace quintrix
