// What a screen reader is told about the game: the words for each crossing, each stone placed,
// the end of a game, an undo, a hint, a new game and the status line's colour swatches.
#pragma once

#include <string>

#include "game/GameRecord.h"
#include "game/WinRule.h"

namespace quintrix {

// "K10, black stone", "K10, white stone" or "K11, empty". The first mover's stones are the
// black ones.
std::string CrossingText(const GameRecord& game, int x, int y);

// A crossing's words once the game has ended with a five through it: "K10, black stone, in the
// five"; `result` is the end's, as GameEndAnnouncement takes it.
std::string CrossingTextAfterEnd(const GameRecord& game, const WinResult& result, int x, int y);

// Who placed move `k` and where: "You: K10", "Computer: J9"; a stone that autoplay placed for
// the human is "Autoplay for you: K10".
std::string MoveAnnouncement(const GameRecord& game, int k, bool byAutoplay);

// The result and the five: "Computer wins: F6 to K6", "You win: F6 to J10", or a draw.
std::string GameEndAnnouncement(const GameRecord& game, const WinResult& result);

// What a decided game came to, kept for a screen reader after the end box: "Computer won: F6 to
// K6", "You won: F6 to J10", or the draw.
std::string GameResultText(const GameRecord& game, const WinResult& result);

// The face button's name while a game runs, and after its end with the result first, so that
// the result stays within reach once the end box is gone: "Computer won: F6 to K6. New game".
inline constexpr const char* StartButtonName = "New game";
std::string StartButtonNameAfter(const GameRecord& game, const WinResult& result);

// Why Enter placed no stone: the crossing is taken ("K10 is taken."), or the game is over, with
// its result (`result` as GameResultText gives it) and the way to a new one.
std::string TakenCrossingAnnouncement(const GameRecord& game, int x, int y);
std::string GameOverAnnouncement(const std::string& result);

// Why a command that needs the player's turn waits while the opponent program thinks.
std::string ComputerThinkingAnnouncement();
// Why Undo took nothing back; `opponentThinking` while an opponent program is to move.
std::string UndoRefusedAnnouncement(const GameRecord& game, bool opponentThinking);

// After an undo has stepped MoveNumber back by two: the two stones taken, the older one first.
std::string UndoAnnouncement(const GameRecord& game);
// After the human's stone alone has been taken back: "Taken back: your L8".
std::string UndoStoneAnnouncement(const GameRecord& game);

// After a redo put back the moves from `first` on: "Put back: your L8 and the computer's M7", or
// the player's stone alone.
std::string RedoAnnouncement(const GameRecord& game, int first);
// Why Redo put nothing back.
std::string RedoRefusedAnnouncement(const GameRecord& game);

// A step through the moves: "Move 12 of 45: white, K9.", "Move 0 of 45: the empty board."; the
// game's own last move adds how play goes on.
std::string StepAnnouncement(const GameRecord& game, int shown);
// Why a press on the board placed no stone while an earlier move is shown.
std::string ReviewClickAnnouncement(int shown, int moves);
// A crossing's words in the position after move `shown`: later stones are not on it yet.
std::string ShownCrossingText(const GameRecord& game, int shown, int x, int y);
// After the game went on from an earlier move: "Playing on from move 12: your move."
std::string PlayFromHereAnnouncement(const GameRecord& game);
// Why Play from here did nothing: the game's own position is shown, or the game was already
// decided at the move shown.
std::string PlayFromHereRefusedAnnouncement(int shown, bool decided);

// "Hint: K10".
std::string HintAnnouncement(const GameRecord& game, int x, int y);

// Said as Esc minimizes the program, so that a player who cannot see the window go knows where
// it went and how to bring it back.
inline constexpr const char* MinimizedAnnouncement = "Quintrix minimized. Alt+Tab brings it back.";

// "New game, 19 by 19. You move first, with black." (or the computer). Against an opponent
// program, its name follows the size: "New game, 19 by 19, against pbrain-x. ...".
std::string NewGameAnnouncement(const GameRecord& game, const std::string& opponent = "");

// Said once while an opponent program thinks over a move for a while.
std::string OpponentThinkingAnnouncement(const std::string& opponent);

// After a saved game was opened: "Game loaded, 19 by 19, 12 stones. Your move, with black."
std::string LoadedGameAnnouncement(const GameRecord& game);

// The accessible names of the status line's two colour swatches: "Your stones: black" and
// "Computer's stones: white", following who moves first.
std::string HumanSwatchName(const GameRecord& game);
std::string ComputerSwatchName(const GameRecord& game);

}  // namespace quintrix
