// The main window's look back over the game: redo.
#include "app/Announcements.h"
#include "app/Main.h"
#include "game/Review.h"

namespace quintrix {

// ---- Redo ----

void TFormMain::Redomove1Click() {
    if (awaitingOpponent_) {
        platform_.Beep();
        platform_.Announce(ComputerThinkingAnnouncement());
        return;
    }
    const int count = RedoCount(Game);
    if (count == 0) {
        platform_.Beep();
        platform_.Announce(RedoRefusedAnnouncement(Game));
        return;
    }
    const int first = Game.MoveNumber;
    // The same moves come back: the computer does not choose its reply again.
    PutBackMoves(Game, count);
    BoardRepaint(false);
    platform_.BoardChanged();
    platform_.Announce(RedoAnnouncement(Game, first));
    if (UseOpponent()) opponent_->SetPosition(PositionOfGame());
    if (CheckForGameOver()) return;
    // The player's stone that was taken back while its reply was awaited: the reply is still to
    // come.
    if (count == 1 && CellOfMove(first) == ZnakHuman()) ComputerReply();
}

}  // namespace quintrix
