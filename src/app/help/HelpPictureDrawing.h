// The help pages' pictures of the board and the face button, drawn with the board's own
// painting code, at the designed size or for a screen of more device pixels per pixel. The
// build writes them at the designed size into the help; the help window draws them again at
// its screen's ratio, so that they look exactly as the game's window does there.
#pragma once

#include <string>

#include "draw/Bitmap.h"

namespace quintrix {

// The picture a help page shows as `file` ("board_play.png", "board_win.png", "faces.png",
// "board_lettering.png"),
// drawn for `ratio` device pixels per pixel (1: the designed picture); an empty bitmap for a
// file that is no such picture.
Bitmap HelpPictureAt(const std::string& file, double ratio);

// The files of those pictures, for the build.
inline constexpr const char* HelpPictureFiles[] = {"board_play.png", "board_win.png", "faces.png",
                                                   "board_lettering.png"};

}  // namespace quintrix
