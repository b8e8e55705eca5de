// The record of the one game in progress: the board, the moves, the counters and the flags
// that the main window keeps, with the small rules that act on them alone.
#pragma once

#include <array>
#include <cstdint>

#include "game/Board.h"
#include "game/OptionCodes.h"
#include "game/OptionDefaults.h"

namespace quintrix {

struct GameRecord {
    std::uint16_t GridSize = DefaultGridSize;
    CellGrid BoardCells;
    MoveArray MoveList;
    StoneArray Stones;  // how each move's stone is drawn
    // 0 the human opens, 1 the computer; 2 is kept as read.
    std::uint8_t WhoStarts = DefaultWhoStarts;
    std::uint16_t MaxUndos = 1;  // move pairs that may be taken back below HighestMoveNumber

    bool PointerMoved = false;
    std::int16_t MouseDownX = 0;
    std::int16_t MouseDownY = 0;
    bool GameRunning = false;
    bool AutoplayOn = false;
    std::uint32_t StartTick = 0;
    bool NoOneCanWin = false;
    std::uint16_t MoveNumber = 1;         // the number of the next move
    std::uint16_t HighestMoveNumber = 1;  // the furthest the game has come (not by autoplay)
    // Where the game stood before the moves taken back since the last new stone: redo puts
    // moves MoveNumber .. RedoMoveNumber - 1 back. Nothing is to be redone while it is not above
    // MoveNumber.
    std::uint16_t RedoMoveNumber = 1;
    // The tick at which move k was placed, k = 1 .. MoveNumber - 1; entry 0 is the tick the first
    // move's time counts from. Moves that came from a file carry the tick of the load, so their
    // times are 0.
    std::array<std::uint32_t, MaxMoves + 1> MoveTicks{};
};

// The sides' cell codes. Only WhoStarts = 1 makes the computer the first mover; any other
// value, including the code 2 a settings file may carry, lets the human open with code 1, so
// that the two sides always own different codes.
inline std::uint8_t HumanCell(std::uint8_t whoStarts) {
    return whoStarts == ComputerStarts ? SecondMoverCell : FirstMoverCell;
}
inline std::uint8_t ComputerCell(std::uint8_t whoStarts) {
    return whoStarts == ComputerStarts ? FirstMoverCell : SecondMoverCell;
}

// The WhoStarts code the settings and saved-game files keep for a number: 1 (the computer
// starts) and 2 as they are, anything else 0.
constexpr std::uint8_t WhoStartsCode(unsigned value) {
    return value == ComputerStarts || value == StarterNotChosen ? static_cast<std::uint8_t>(value)
                                                                : HumanStarts;
}

// Raises HighestMoveNumber to MoveNumber.
void RaiseHighestMoveNumber(GameRecord& game);

// Empties the square 1..GridSize of BoardCells and the whole move list, so nothing is left to
// redo, and sets every move's tick to `tick`: where a new game and a loaded one both start from.
// Cells outside the square keep what they hold; nothing else changes.
void ClearBoardAndMoves(GameRecord& game, std::uint32_t tick);

// Clears the board and the moves, forgets the stone records, and starts the counters and the
// clock of a new game at `tick`.
void ResetForNewGame(GameRecord& game, std::uint32_t tick);

// Places the stone of move MoveNumber at `code` for the side `cell`, without advancing.
void RecordMove(GameRecord& game, MoveCode code, std::uint8_t cell);

// Notes that move MoveNumber was placed at `tick`.
void StampMoveTick(GameRecord& game, std::uint32_t tick);

// The milliseconds between move k - 1 (or the start) and move k, k = 1 .. MoveNumber - 1.
std::uint32_t MoveMilliseconds(const GameRecord& game, int k);

}  // namespace quintrix
