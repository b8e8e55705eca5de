// The text the settings writer makes of the built-in settings, as tests compare against.
#pragma once

namespace quintrix {

// The [Quintrix] section with every built-in value, in the order the writer puts them.
constexpr const char* DefaultSettingsText =
    "[Quintrix]\nWhiteColor=16777215\nBlackColor=0\nGridColor=0\nWinMarksColor=255\n"
    "BoardColor=32896\nWhoStarts=0\nEscAction=1\nGridSize=19\nMarkLastStone=1\n"
    "HumanizeStones=0\nComputerDelay=0\n";

}  // namespace quintrix
