// The words a screen reader gets: built from the game record alone.
#include "game/Announcements.h"

#include "game/GameEnd.h"
#include "game/PointName.h"

namespace quintrix {
namespace {

// Turns the state of a game into short English sentences for moves, undos, hints, results and the
// side to move. Each function builds its text afresh from its arguments and changes nothing in the
// record. Colour and ownership follow from the parity of the move number and from WhoStarts, so
// black is whoever opened, human or computer. Points are named from the packed codes in MoveList
// or from coordinates passed in.
std::string ColourOfCell(CellCode cell) {
    return cell == FirstMoverCell ? "black" : "white";
}

std::string NameOfMove(const GameRecord& game, int k) {
    const MoveCode code = game.MoveList[k];
    return PointName(MoveX(code), MoveY(code), game.GridSize);
}

// Reads no MoveList entry, so it also answers for a move not yet played or already taken back.
bool HumanMoved(const GameRecord& game, int k) {
    return CellOfMove(k) == HumanCell(game.WhoStarts);
}

}  // namespace

std::string CrossingText(const GameRecord& game, int x, int y) {
    const std::string name = PointName(x, y, game.GridSize);
    const CellCode cell = game.BoardCells.at(x, y);
    // ColourOfCell calls every code but 1 "white", so empty cells have to be sorted out here
    // first.
    if (cell != FirstMoverCell && cell != SecondMoverCell) return name + ", empty";
    return name + ", " + ColourOfCell(cell) + " stone";
}

std::string MoveAnnouncement(const GameRecord& game, int k, bool byAutoplay) {
    const bool human = HumanMoved(game, k);
    const char* who = !human ? "Computer: " : byAutoplay ? "Autoplay for you: " : "You: ";
    return who + NameOfMove(game, k);
}

std::string GameEndAnnouncement(const GameRecord& game, const WinResult& result) {
    const GameOutcome outcome = OutcomeOf(game, result);
    if (outcome == GameOutcome::Draw) {
        // A draw with -1 in either coordinate is the full board; any other draw is announced as
        // one where no five is possible.
        if (result.WinX == -1 || result.WinY == -1) return "Draw: the board is full.";
        return "Draw: no one can make five any more.";
    }
    // Five stones span four steps: a start of (3, 7) with direction (1, -1) ends at (7, 3).
    const int lastX = result.WinX + 4 * result.WinDX;
    const int lastY = result.WinY + 4 * result.WinDY;
    const std::string five = PointName(result.WinX, result.WinY, game.GridSize) + " to " +
                             PointName(lastX, lastY, game.GridSize);
    return (outcome == GameOutcome::ComputerWon ? "Computer wins: " : "You win: ") + five;
}

std::string UndoAnnouncement(const GameRecord& game) {
    std::string text = "Taken back:";
    // MoveNumber must already be set back by two, with the old entries still in MoveList: at 7,
    // moves 7 and 8 are the ones named.
    for (int k = game.MoveNumber; k <= game.MoveNumber + 1; ++k) {
        text += k == game.MoveNumber ? " " : " and ";
        text += HumanMoved(game, k) ? "your " : "the computer's ";
        text += NameOfMove(game, k);
    }
    return text;
}

std::string UndoStoneAnnouncement(const GameRecord& game) {
    // The std::string is needed because two character pointers cannot be added.
    return std::string("Taken back: ") +
           (HumanMoved(game, game.MoveNumber) ? "your " : "the computer's ") +
           NameOfMove(game, game.MoveNumber);
}

std::string HintAnnouncement(const GameRecord& game, int x, int y) {
    return "Hint: " + PointName(x, y, game.GridSize);
}

std::string NewGameAnnouncement(const GameRecord& game, const std::string& opponent) {
    const std::string size = std::to_string(game.GridSize);
    const bool computerOpens = ComputerCell(game.WhoStarts) == FirstMoverCell;
    // An empty name drops the whole phrase, comma included: "New game, 15 by 15. You move first,
    // with black."
    const std::string against = opponent.empty() ? "" : ", against " + opponent;
    return "New game, " + size + " by " + size + against + ". " +
           (computerOpens ? "Computer moves first, with black." : "You move first, with black.");
}

std::string OpponentThinkingAnnouncement(const std::string& opponent) {
    return opponent + " is thinking. Please wait.";
}

std::string LoadedGameAnnouncement(const GameRecord& game) {
    const std::string size = std::to_string(game.GridSize);
    // MoveNumber is the move about to be played, so 2 gives "1 stone." and white to move.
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
