// Fuzz target for the saved-game reader: any bytes are either refused or give a game that
// writes back to the very same bytes and loads without breaking the board's invariants.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "LoadedGameCheck.h"
#include "game/WinRule.h"
#include "storage/SavedGame.h"

namespace quintrix {
namespace {

void CheckOneInput(std::string_view bytes) {
    const auto parsed = ParseSavedGame(bytes);
    const auto* saved = std::get_if<SavedGame>(&parsed);
    if (!saved) return;
    if (EncodeSavedGame(*saved) != bytes) __builtin_trap();

    // Load over a full largest board, as the window would, then judge the position.
    GameRecord game = LoadOverFullBoardChecked(*saved);
    WinResult result;
    bool noOneCanWin = false;
    GameOverOnBoard(game.BoardCells, game.GridSize, game.MoveNumber, result, noOneCanWin);
}

}  // namespace
}  // namespace quintrix

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quintrix::CheckOneInput(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
