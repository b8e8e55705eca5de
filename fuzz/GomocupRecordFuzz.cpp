// Fuzz target for the Gomocup record reader: any bytes are either refused or give a record that
// writes back to text reading as the very same record (less a refused last move), and loads without
// breaking the board's invariants or leaving a five before its last move, unless the record says
// it went on after the five made at an earlier move (a record played under other rules).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "LoadedGameCheck.h"
#include "game/WinRule.h"
#include "storage/GomocupRecord.h"

namespace quintrix {
namespace {

void CheckOneInput(std::string_view text) {
    const auto parsed = ParseGomocupRecord(text);
    const auto* record = std::get_if<GomocupRecord>(&parsed);
    if (!record) {
        // Every refusal has its words.
        if (GomocupErrorMessage(std::get<GomocupError>(parsed), "f").empty()) __builtin_trap();
        return;
    }
    if (record->GridSize < MinGridSize || record->GridSize > MaxGridSize) __builtin_trap();
    if (record->Times.size() != record->Moves.size()) __builtin_trap();
    // Written back, the record holds its playable moves only: a refused last move is gone.
    GomocupRecord playable = *record;
    playable.RefusedLastMove.reset();
    const auto again = ParseGomocupRecord(EncodeGomocupRecord(playable));
    const auto* reread = std::get_if<GomocupRecord>(&again);
    if (!reread) __builtin_trap();
    // Without the refused move a game that goes on may hand the human the other side.
    GomocupRecord expected = playable;
    if (record->RefusedLastMove) expected.WhoStarts = reread->WhoStarts;
    if (!(*reread == expected)) __builtin_trap();

    // Load over a full largest board, as the window would, then judge the position.
    GameRecord game = LoadOverFullBoardChecked(SavedGameOfRecord(*record));
    // A record that goes on after a five names a move of it before its last one.
    const int moves = static_cast<int>(record->Moves.size());
    if (record->FiveMadeAt != 0 && (record->FiveMadeAt < 1 || record->FiveMadeAt >= moves))
        __builtin_trap();
    // Otherwise, without its last stone the position holds no five.
    if (record->FiveMadeAt == 0 && game.MoveNumber > 1) {
        const MoveCode last = game.MoveList[game.MoveNumber - 1];
        game.BoardCells.at(MoveX(last), MoveY(last)) = EmptyCell;
        WinResult result;
        bool noOneCanWin = false;
        const bool over =
            GameOverOnBoard(game.BoardCells, game.GridSize,
                            static_cast<std::uint16_t>(game.MoveNumber - 1), result, noOneCanWin);
        if (over && result.WinX != -1 && !noOneCanWin) __builtin_trap();
    }
}

}  // namespace
}  // namespace quintrix

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quintrix::CheckOneInput(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
