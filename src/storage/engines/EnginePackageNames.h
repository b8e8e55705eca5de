// What the parts of the engine package reader share about names: the one the game keeps for
// itself in a package's folder, and how messages show a name.
#pragma once

#include <string>
#include <string_view>

namespace quintrix::package {

// The file in a package's folder that tells which bytes it was unpacked from.
inline constexpr std::string_view StampName = ".quintrix-package";

// A name as a message shows it, in quotes: bytes that would break a message line are written
// as \xNN.
std::string Quoted(std::string_view name);

}  // namespace quintrix::package
