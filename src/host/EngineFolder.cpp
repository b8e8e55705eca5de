// The program's own folder, as the host tells it with INFO folder.
#include <algorithm>

#include "host/EngineHost.h"

namespace quintrix {

void EngineHost::SetDataFolder(std::string_view folder) {
    const bool oneLine = std::all_of(folder.begin(), folder.end(), [](char c) {
        return static_cast<unsigned char>(c) >= ' ' && c != '\x7f';
    });
    folder_ = oneLine ? std::string(folder) : std::string();
}

}  // namespace quintrix
