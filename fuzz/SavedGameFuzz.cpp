// Fuzz target for the saved-game reader: any bytes are either refused or give a game that
// writes back to the very same bytes and loads without breaking the board's invariants.
#include <cstddef>
#include <cstdint>
#include <string_view>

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
    GameRecord game;
    game.GridSize = MaxGridSize;
    game.BoardCells.Cells.fill(SecondMoverCell);
    ApplySavedGame(game, *saved, 0x12345678);
    int stones = 0;
    for (int x = 1; x <= game.GridSize; ++x)
        for (int y = 1; y <= game.GridSize; ++y)
            stones += game.BoardCells.at(x, y) != EmptyCell;
    if (stones != game.MoveNumber - 1) __builtin_trap();
    for (int k = 1; k < game.MoveNumber; ++k) {
        const MoveCode code = game.MoveList[k];
        if (game.BoardCells.at(MoveX(code), MoveY(code)) != CellOfMove(k)) __builtin_trap();
    }
    WinResult result;
    bool noOneCanWin = false;
    IsGameOver(game.BoardCells, game.GridSize, game.MoveNumber, result, noOneCanWin);
}

}  // namespace
}  // namespace quintrix

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quintrix::CheckOneInput(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
