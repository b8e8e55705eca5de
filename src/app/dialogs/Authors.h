// Who made the program, as the About box and the picture window name them.
#pragma once

namespace quintrix {

constexpr const char* FirstAuthorName = "The Quintrix authors";
// The second panel belongs to the one who wrote the playing algorithms: the computer player.
constexpr const char* SecondAuthorName = "The computer player";
constexpr const char* ProjectAddress = "https://quintrix.org/";

}  // namespace quintrix
