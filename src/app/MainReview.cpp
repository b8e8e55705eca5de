// The main window's look back over the game: redo, stepping through the moves and playing on
// from the one shown.
#include <algorithm>

#include "app/Announcements.h"
#include "app/Main.h"
#include "app/StatusText.h"
#include "game/PointName.h"
#include "game/Review.h"
#include "game/WinRule.h"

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
    LeaveReview();
    const int first = Game.MoveNumber;
    // The same moves come back: the computer does not choose its reply again.
    PutBackMoves(Game, count);
    UpdateMoveList();
    BoardRepaint(false);
    platform_.BoardChanged();
    platform_.Announce(RedoAnnouncement(Game, first));
    if (UseOpponent()) opponent_->SetPosition(PositionOfGame());
    if (CheckForGameOver()) return;
    // The player's stone that was taken back while its reply was awaited: the reply is still to
    // come.
    if (count == 1 && CellOfMove(first) == ZnakHuman()) ComputerReply();
}

// ---- Stepping through the moves ----

void TFormMain::Firstmove1Click() {
    ShowMove(0, ShownMoves() != 0);
}

void TFormMain::Previousmove1Click() {
    ShowMove(std::max(ShownMoves() - 1, 0), ShownMoves() > 0);
}

void TFormMain::Nextmove1Click() {
    const int moves = Game.MoveNumber - 1;
    ShowMove(std::min(ShownMoves() + 1, moves), ShownMoves() < moves);
}

void TFormMain::Lastmove1Click() {
    ShowMove(Game.MoveNumber - 1, Reviewing());
}

void TFormMain::ShowMove(int shown, bool stepped) {
    // A step that goes nowhere (before the first move, past the last) beeps and says where the
    // player stands.
    if (!stepped) {
        platform_.Beep();
        platform_.Announce(StepAnnouncement(Game, ShownMoves()));
        return;
    }
    if (shown >= Game.MoveNumber - 1) {
        LeaveReview();
    } else {
        shownMoves_ = shown;
        BoardRepaint(false);
        platform_.SetElapsedText(ReviewText(shown, Game.MoveNumber - 1));
    }
    UpdateMoveList();
    platform_.BoardChanged();
    platform_.Announce(StepAnnouncement(Game, shown));
}

void TFormMain::LeaveReview() {
    if (!Reviewing()) return;
    shownMoves_ = -1;
    BoardRepaint(false);
    if (!Game.GameRunning && crossedFive_)
        CrossOutFive(board_, Scene(Game.MoveList), *crossedFive_);
    // A running clock shows the time at once; a stopped one what it showed at the end.
    if (Game.GameRunning)
        Timer1Timer();
    else
        platform_.SetElapsedText(clockText_);
}

void TFormMain::ForgetReview() {
    if (Reviewing()) platform_.SetElapsedText(clockText_);
    shownMoves_ = -1;
    crossedFive_.reset();
}

// ---- Playing on from the move shown ----

void TFormMain::Playfromhere1Click() {
    const int shown = ShownMoves();
    if (!Reviewing()) {
        platform_.Beep();
        platform_.Announce(PlayFromHereRefusedAnnouncement(shown, false));
        return;
    }
    // A record played on after a five under other rules: its early five still decides.
    GameRecord from = Game;
    DropMovesAfter(from, shown);
    WinResult five{};
    bool noOneCanWin = false;
    if (GameOverOnBoard(from.BoardCells, from.GridSize, from.MoveNumber, five, noOneCanWin)) {
        platform_.Beep();
        platform_.Announce(PlayFromHereRefusedAnnouncement(shown, true));
        return;
    }
    // The program's thought on the later position is of no use any more.
    if (awaitingOpponent_) StopAwaiting();
    const bool wasOver = !Game.GameRunning;
    DropMovesAfter(Game, shown);
    shownMoves_ = -1;
    crossedFive_.reset();
    UpdateMoveList();
    if (wasOver) {
        NormalizeSmilie();
        platform_.SetTimerEnabled(true);
        platform_.SetAccessibleName("ButtonStartGame", StartButtonName);
    }
    BoardRepaint(false);
    Timer1Timer();
    platform_.BoardChanged();
    platform_.Announce(PlayFromHereAnnouncement(Game));
    if (UseOpponent()) opponent_->SetPosition(PositionOfGame());
    // The computer's turn at the move chosen: it answers as it would have then. So does it under
    // autoplay, whose steps begin with the human's side.
    if (CellOfMove(Game.MoveNumber) == ZnakComputer()) ComputerReply();
}

// ---- The move list ----

void TFormMain::UpdateMoveList() {
    if (!ShowMoveList) return;
    const std::string computer = UseOpponent() ? opponent_->Name() : "Computer";
    std::vector<MoveListRow> rows;
    rows.reserve(Game.MoveNumber);
    for (int k = 1; k < Game.MoveNumber; ++k) {
        const MoveCode code = Game.MoveList[k];
        rows.push_back({std::to_string(k), PointName(MoveX(code), MoveY(code), Game.GridSize),
                        CellOfMove(k) == ZnakHuman() ? "Human" : computer,
                        ElapsedText(static_cast<std::int32_t>(MoveMilliseconds(Game, k)))});
    }
    platform_.SetMoveList(rows, ShownMoves() - 1);
}

void TFormMain::MoveListRowChosen(int row) {
    if (row < 0 || row >= Game.MoveNumber - 1) return;
    // The row already shown is said again, not refused.
    if (row + 1 == ShownMoves()) {
        platform_.Announce(StepAnnouncement(Game, row + 1));
        return;
    }
    ShowMove(row + 1, true);
}

}  // namespace quintrix
