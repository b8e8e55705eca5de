// How a finished game ended, and the words that announce it.
#pragma once

#include <cstdint>
#include <string>

#include "game/GameRecord.h"
#include "game/WinRule.h"

namespace quintrix {

enum class GameOutcome { Draw, ComputerWon, HumanWon };

// A full board or a board where no line can become five is a draw, recognised before the
// winning cell is looked at; otherwise the owner of the first stone of the five has won.
GameOutcome OutcomeOf(const GameRecord& game, const WinResult& result);

// "Game over! Noone wins.", "Computer wins!" or "Congratulations, you win!".
std::string OutcomeMessage(GameOutcome outcome);

// The end-of-game question: the message, a line feed and the offer of a new game.
std::string NewGameQuestion(GameOutcome outcome);

// The move number of the stone at (x, y) among moves 1..moveNumber-1 of `moves`, or 0 when none
// is there.
int StoneAt(const MoveArray& moves, int moveNumber, int x, int y);

}  // namespace quintrix
