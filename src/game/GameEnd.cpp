// How a finished game ended.
#include "game/GameEnd.h"

namespace quintrix {

// Turns the result of a board scan into an outcome, and the outcome into the closing message and
// question. The winner is read from the board, so the result and the record must describe the same
// position.
GameOutcome OutcomeOf(const GameRecord& game, const WinResult& result) {
    // NoOneCanWin needs its own test: that draw leaves WinX and WinY at GridSize, where a stone
    // could pass for a winner's.
    if (result.WinX == -1 || result.WinY == -1 || game.NoOneCanWin) return GameOutcome::Draw;
    const std::uint8_t cell = game.BoardCells.at(result.WinX, result.WinY);
    return cell == ComputerCell(game.WhoStarts) ? GameOutcome::ComputerWon : GameOutcome::HumanWon;
}

std::string OutcomeMessage(GameOutcome outcome) {
    switch (outcome) {
        case GameOutcome::ComputerWon:
            return "Computer wins!";
        case GameOutcome::HumanWon:
            return "Congratulations, you win!";
        case GameOutcome::Draw:
            break;
    }
    return "Game over! Noone wins.";
}

std::string NewGameQuestion(GameOutcome outcome) {
    return OutcomeMessage(outcome) + "\n" + "Do you wish to start a new game right away?";
}

int StoneAt(const GameRecord& game, int x, int y) {
    for (int k = 1; k < game.MoveNumber; ++k)
        if (MoveX(game.MoveList[k]) == x && MoveY(game.MoveList[k]) == y) return k;
    return 0;
}

}  // namespace quintrix
