// What the dialogs show (and the opponent dialog gives back): the texts and pictures the program
// fills in, which each dialog lays out at its designed places.
#pragma once

#include <array>
#include <functional>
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
struct SlikiceBoxContent {
    std::array<Bitmap, 2> Portraits;
    // The same portraits drawn for a screen of more device pixels per pixel; without them the
    // window shows the ones above.
    std::array<std::function<Bitmap(double ratio)>, 2> PortraitsAt;
    std::array<std::string, 2> Names;
    // What each portrait shows, in words, for a screen reader.
    std::array<std::string, 2> Descriptions;
};

struct LicenseContent {
    std::string Caption = "license";
    std::string Label1;
    std::string Label2;
};

// The opponent dialog: which player takes the computer's side, and how its Test button asks the
// program.
struct OpponentContent {
    bool UseProgram = false;  // "Program:" chosen rather than "Built-in player"
    std::string Program;
    std::string TurnTime;  // as typed; the caller checks it
};

// Starts `program`, asks its name and version, and calls `report` later, from the event loop,
// with what it found or why it failed.
using OpponentTester = std::function<void(const std::string& program,
                                          std::function<void(const std::string& text)> report)>;

}  // namespace quintrix
