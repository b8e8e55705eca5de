// The words a screen reader gets: built from the game record alone.
#include "app/Announcements.h"

#include "game/GameEnd.h"
#include "game/PointName.h"

namespace quintrix {
namespace {

// Knows two colours only: a cell that is not the first mover's comes out as "white", an empty one
// too, so CrossingText rules out empty cells before calling it.
std::string ColourOfCell(CellCode cell) {
    return cell == FirstMoverCell ? "black" : "white";
}

// Reads the move list, not the board, so it can also name a move that an undo has just taken off,
// as long as its entry is still in the list.
std::string NameOfMove(const GameRecord& game, int k) {
    const MoveCode code = game.MoveList[k];
    return PointName(MoveX(code), MoveY(code), game.GridSize);
}

// Whose move it was follows from the move's number and who starts; nothing is stored per move.
bool HumanMoved(const GameRecord& game, int k) {
    return CellOfMove(k) == HumanCell(game.WhoStarts);
}

// WinX, WinY is one end of the five and the far end lies four steps on: from x = 3 with WinDX = 1
// the last x is 7. Callers handle a draw first, since it has no line to name.
std::string FiveText(const GameRecord& game, const WinResult& result) {
    const int lastX = result.WinX + 4 * result.WinDX;
    const int lastY = result.WinY + 4 * result.WinDY;
    return PointName(result.WinX, result.WinY, game.GridSize) + " to " +
           PointName(lastX, lastY, game.GridSize);
}

// A -1 in either coordinate marks the draw by a full board; other values mean the game was drawn
// earlier. Both texts end in a full stop, unlike the win texts, and StartButtonNameAfter and
// GameOverAnnouncement allow for that.
std::string DrawText(const WinResult& result) {
    if (result.WinX == -1 || result.WinY == -1) return "Draw: the board is full.";
    return "Draw: no one can make five any more.";
}

}  // namespace

std::string CrossingText(const GameRecord& game, int x, int y) {
    const std::string name = PointName(x, y, game.GridSize);
    const CellCode cell = game.BoardCells.at(x, y);
    if (cell != FirstMoverCell && cell != SecondMoverCell) return name + ", empty";
    return name + ", " + ColourOfCell(cell) + " stone";
}

std::string CrossingTextAfterEnd(const GameRecord& game, const WinResult& result, int x, int y) {
    std::string text = CrossingText(game, x, y);
    // A draw has no five, so the result's coordinates must not be matched against the crossing.
    if (OutcomeOf(game, result) == GameOutcome::Draw) return text;
    for (int i = 0; i < 5; ++i) {
        if (result.WinX + i * result.WinDX == x && result.WinY + i * result.WinDY == y)
            return text + ", in the five";
    }
    return text;
}

std::string MoveAnnouncement(const GameRecord& game, int k, bool byAutoplay) {
    const bool human = HumanMoved(game, k);
    // The human test comes first, so byAutoplay has no effect on a computer's move.
    const char* who = !human ? "Computer: " : byAutoplay ? "Autoplay for you: " : "You: ";
    return who + NameOfMove(game, k);
}

std::string GameEndAnnouncement(const GameRecord& game, const WinResult& result) {
    const GameOutcome outcome = OutcomeOf(game, result);
    if (outcome == GameOutcome::Draw) return DrawText(result);
    return (outcome == GameOutcome::ComputerWon ? "Computer wins: " : "You win: ") +
           FiveText(game, result);
}

std::string GameResultText(const GameRecord& game, const WinResult& result) {
    const GameOutcome outcome = OutcomeOf(game, result);
    if (outcome == GameOutcome::Draw) return DrawText(result);
    return (outcome == GameOutcome::ComputerWon ? "Computer won: " : "You won: ") +
           FiveText(game, result);
}

std::string StartButtonNameAfter(const GameRecord& game, const WinResult& result) {
    const std::string text = GameResultText(game, result);
    // A draw text brings its own full stop and a win text does not, so the joint is " " or ". ".
    // back() needs a non-empty text, which GameResultText gives for each outcome.
    return text + (text.back() == '.' ? " " : ". ") + StartButtonName;
}

std::string TakenCrossingAnnouncement(const GameRecord& game, int x, int y) {
    return PointName(x, y, game.GridSize) + " is taken.";
}

std::string GameOverAnnouncement(const std::string& result) {
    std::string text = "The game is over.";
    // An empty result is left out whole; the test also keeps back() off an empty string.
    if (!result.empty()) text += " " + result + (result.back() == '.' ? "" : ".");
    return text + " F2 starts a new one.";
}

std::string ComputerThinkingAnnouncement() {
    return "Not now: the computer is thinking.";
}

// The order of the tests decides which reason is given: a thinking opponent comes before a
// finished game, and that before the move count. MoveNumber is the number of the next move, so 2
// or less means at most one stone has been placed.
std::string UndoRefusedAnnouncement(const GameRecord& game, bool opponentThinking) {
    if (opponentThinking) return ComputerThinkingAnnouncement();
    if (!game.GameRunning) return "The game is over: nothing to take back.";
    if (game.MoveNumber <= 2) return "Nothing to take back.";
    return "No more moves can be taken back.";
}

std::string UndoAnnouncement(const GameRecord& game) {
    std::string text = "Taken back:";
    // MoveNumber has already gone back, so the two stones taken are the entries at MoveNumber and
    // just after it: with 12 stones undone to 10, MoveNumber is 11 and moves 11 and 12 are named.
    for (int k = game.MoveNumber; k <= game.MoveNumber + 1; ++k) {
        text += k == game.MoveNumber ? " " : " and ";
        text += HumanMoved(game, k) ? "your " : "the computer's ";
        text += NameOfMove(game, k);
    }
    return text;
}

std::string UndoStoneAnnouncement(const GameRecord& game) {
    return std::string("Taken back: ") +
           (HumanMoved(game, game.MoveNumber) ? "your " : "the computer's ") +
           NameOfMove(game, game.MoveNumber);
}

std::string RedoAnnouncement(const GameRecord& game, int first) {
    std::string text = "Put back:";
    // Here MoveNumber has already moved forward, so it is one past the last stone put back: first
    // = 11 and MoveNumber = 13 name moves 11 and 12.
    for (int k = first; k < game.MoveNumber; ++k) {
        text += k == first ? " " : " and ";
        text += HumanMoved(game, k) ? "your " : "the computer's ";
        text += NameOfMove(game, k);
    }
    return text;
}

std::string RedoRefusedAnnouncement(const GameRecord& game) {
    if (!game.GameRunning) return "The game is over: nothing to put back.";
    return "Nothing to put back.";
}

std::string StepAnnouncement(const GameRecord& game, int shown) {
    const int moves = game.MoveNumber - 1;
    std::string text = "Move " + std::to_string(shown) + " of " + std::to_string(moves) + ": ";
    // Moves count from 1, so position 0 has no list entry to name and needs its own words.
    if (shown == 0) {
        text += "the empty board.";
    } else {
        text += ColourOfCell(CellOfMove(shown)) + ", " + NameOfMove(game, shown) + ".";
    }
    if (shown == moves) text += " Back to the game.";
    return text;
}

std::string ReviewClickAnnouncement(int shown, int moves) {
    return "Move " + std::to_string(shown) + " of " + std::to_string(moves) +
           " is shown. Last move goes back to the game, Play from here plays on from it.";
}

// Searches the moves up to `shown` instead of BoardCells, and takes the colour from the number of
// the move found. The second bound keeps the search within the moves of the current game.
std::string ShownCrossingText(const GameRecord& game, int shown, int x, int y) {
    const MoveCode here = MakeMoveCode(x, y);
    for (int k = 1; k <= shown && k < game.MoveNumber; ++k) {
        if (game.MoveList[k] == here)
            return PointName(x, y, game.GridSize) + ", " + ColourOfCell(CellOfMove(k)) + " stone";
    }
    return PointName(x, y, game.GridSize) + ", empty";
}

std::string PlayFromHereAnnouncement(const GameRecord& game) {
    // MoveNumber must already be cut back to the new position: 13 there gives "move 12", and the
    // player named is the one to make move 13.
    const int from = game.MoveNumber - 1;
    return "Playing on from move " + std::to_string(from) + ": " +
           (HumanMoved(game, game.MoveNumber) ? "your move." : "the computer's move.");
}

// A decided position is reported first, even when it is also the game's own.
std::string PlayFromHereRefusedAnnouncement(int shown, bool decided) {
    if (decided) return "The game was already decided at move " + std::to_string(shown) + ".";
    return "This is the game's own position: step back to an earlier move first.";
}

std::string HintAnnouncement(const GameRecord& game, int x, int y) {
    return "Hint: " + PointName(x, y, game.GridSize);
}

std::string NewGameAnnouncement(const GameRecord& game, const std::string& opponent) {
    const std::string size = std::to_string(game.GridSize);
    const bool computerOpens = ComputerCell(game.WhoStarts) == FirstMoverCell;
    // An empty name stands for no opponent program and drops the whole phrase, comma included.
    const std::string against = opponent.empty() ? "" : ", against " + opponent;
    return "New game, " + size + " by " + size + against + ". " +
           (computerOpens ? "Computer moves first, with black." : "You move first, with black.");
}

std::string OpponentThinkingAnnouncement(const std::string& opponent) {
    return opponent + " is thinking. Please wait.";
}

std::string LoadedGameAnnouncement(const GameRecord& game) {
    const std::string size = std::to_string(game.GridSize);
    // MoveNumber is the move to come, so 13 means 12 stones, and the player and colour named below
    // are those of move 13.
    const int stones = game.MoveNumber - 1;
    const bool humanNext = CellOfMove(game.MoveNumber) == HumanCell(game.WhoStarts);
    std::string text = "Game loaded, " + size + " by " + size + ", ";
    text += std::to_string(stones) + (stones == 1 ? " stone. " : " stones. ");
    text += humanNext ? "Your move, with " : "Computer's move, with ";
    text += ColourOfCell(CellOfMove(game.MoveNumber)) + ".";
    return text;
}

std::string HumanSwatchName(const GameRecord& game) {
    return "Your stones: " + ColourOfCell(HumanCell(game.WhoStarts));
}

std::string ComputerSwatchName(const GameRecord& game) {
    return "Computer's stones: " + ColourOfCell(ComputerCell(game.WhoStarts));
}

}  // namespace quintrix
