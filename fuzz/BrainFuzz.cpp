// Feeds any bytes to the console front end as a tournament manager's input, line by line as the
// program reads it, and checks what a manager relies on after every line: each reply is one line,
// a command answered with ERROR leaves the position as it was, and the position holds exactly
// the stones of its move list, in the colour of their turn, on its board.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "game/Board.h"
#include "game/Random.h"
#include "pbrain/Brain.h"

namespace quintrix {
namespace {

void CheckPosition(const BrainPosition& position) {
    if (position.GridSize != 0 &&
        (position.GridSize < MinGridSize || position.GridSize > MaxGridSize))
        __builtin_trap();
    if (position.MoveNumber < 1 || position.MoveNumber > MaxMoves + 1) __builtin_trap();
    // The side of the brain is known exactly when a stone is down.
    if ((position.MoveNumber == 1) != (position.BrainCell == EmptyCell)) __builtin_trap();
    int stones = 0;
    for (const CellCode cell : position.BoardCells.Cells)
        stones += cell != EmptyCell;
    if (stones != position.MoveNumber - 1) __builtin_trap();
    for (int k = 1; k < position.MoveNumber; ++k) {
        const MoveCode code = position.MoveList[k];
        const int x = MoveX(code);
        const int y = MoveY(code);
        if (x < 1 || x > position.GridSize || y < 1 || y > position.GridSize) __builtin_trap();
        if (position.BoardCells.at(x, y) != CellOfMove(k)) __builtin_trap();
    }
}

void CheckOneInput(std::string_view bytes) {
    SeededRandom random(7);
    Brain brain(random);
    std::istringstream in{std::string(bytes)};
    std::string line;
    while (!brain.Ended() && ReadProtocolLine(in, line)) {
        if (line.size() > MaxLineLength + 1) __builtin_trap();
        const BrainPosition before = brain.Position();
        const auto replies = brain.HandleLine(line);
        for (const std::string& reply : replies)
            if (reply.empty() ||
                reply.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos)
                __builtin_trap();
        if (replies.size() == 1 && replies.front().starts_with("ERROR") &&
            !(brain.Position() == before))
            __builtin_trap();
        CheckPosition(brain.Position());
    }
}

}  // namespace
}  // namespace quintrix

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quintrix::CheckOneInput(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
