// The main window's play: a new game, a human move and the computer's reply, the end of a
// game, undo, hint, autoplay, keyboard play and the names a screen reader gives the board.
#include <algorithm>

#include "app/Announcements.h"
#include "app/Main.h"
#include "engine/ComputerMove.h"
#include "game/GameEnd.h"
#include "game/PointName.h"
#include "game/Review.h"
#include "game/Undo.h"
#include "view/FacePictures.h"

namespace quintrix {

// ---- New game ----

void TFormMain::StartGame() {
    NormalizeSmilie();
    platform_.SetTimerEnabled(true);
    ForgetReview();
    ResetForNewGame(Game, platform_.GetTickCount());
    PaintGrid();
    platform_.BoardChanged();
    platform_.SetAccessibleName("ButtonStartGame", StartButtonName);
    PrepareOpponent();
    UpdateMoveList();
    platform_.Announce(NewGameAnnouncement(Game, UseOpponent() ? opponent_->Name() : ""));
    if (Game.WhoStarts == ComputerStarts) {
        if (UseOpponent()) {
            ComputerReply();
        } else {
            ComputerMove(Game.BoardCells, Game.MoveList, 1, ZnakComputer(), Game.GridSize, random_);
            ShowNewStone();
        }
    }
    UpdateStatusLine();
}

void TFormMain::New1Click() {
    StartGame();
}

void TFormMain::ButtonStartGameClick() {
    StartGame();
}

// ---- Sides and counters ----

std::uint8_t TFormMain::ZnakHuman() const {
    return HumanCell(Game.WhoStarts);
}

std::uint8_t TFormMain::ZnakComputer() const {
    return ComputerCell(Game.WhoStarts);
}

void TFormMain::AzurirajSteviloPotez() {
    RaiseHighestMoveNumber(Game);
}

// ---- A human move and the computer's reply ----

void TFormMain::BoardMouseDown(int x, int y) {
    Game.MouseDownX = static_cast<std::int16_t>(x);
    Game.MouseDownY = static_cast<std::int16_t>(y);
    Game.PointerMoved = false;
}

void TFormMain::BoardMouseMove(int x, int y) {
    std::int16_t downX, downY, hereX, hereY;
    WhereOnBoard(Geometry(), Game.MouseDownX, Game.MouseDownY, downX, downY);
    WhereOnBoard(Geometry(), x, y, hereX, hereY);
    if (downX != hereX || downY != hereY) Game.PointerMoved = true;
}

void TFormMain::BoardClick() {
    if (Game.PointerMoved || Game.AutoplayOn) return;
    const BoardGeometry g = Geometry();
    if (!PressWithinGrid(g, Game.MouseDownX, Game.MouseDownY)) return;
    std::int16_t x, y;
    WhereOnBoard(g, Game.MouseDownX, Game.MouseDownY, x, y);
    if (x < 1 || x > Game.GridSize || y < 1 || y > Game.GridSize) return;
    // A press that places nothing says why, or a player who cannot see the board hears nothing.
    if (Reviewing()) {
        platform_.Beep();
        platform_.Announce(ReviewClickAnnouncement(ShownMoves(), Game.MoveNumber - 1));
        return;
    }
    if (awaitingOpponent_) {
        platform_.Beep();
        platform_.Announce(ComputerThinkingAnnouncement());
        return;
    }
    if (!Game.GameRunning) {
        platform_.Announce(GameOverAnnouncement(GameResultText(Game, LastResult)));
        return;
    }
    if (Game.BoardCells.at(x, y) != EmptyCell) {
        platform_.PointerOnCrossing(x, y);
        platform_.Announce(TakenCrossingAnnouncement(Game, x, y));
        return;
    }

    // The news of the move is read on the crossing played, wherever the pointer was last said.
    platform_.PointerOnCrossing(x, y);
    // A program's reply comes later: the move waits to be said with it.
    if (UseOpponent()) platform_.HoldNews(true);
    RecordMove(Game, MakeMoveCode(x, y), ZnakHuman());
    ShowNewStone();
    if (CheckForGameOver()) return;

    if (computersDelay_->Checked) BusyWait(ComputerDelayMs);
    ComputerReply();
}

void TFormMain::ComputerReply() {
    if (!UseOpponent()) {
        BuiltInReply();
        return;
    }
    // The answer comes later, through OpponentMoved or OpponentFailed; the window goes on.
    AwaitOpponent();
    opponent_->RequestMove(PositionOfGame());
}

void TFormMain::AwaitOpponent() {
    awaitingOpponent_ = true;
    thinkingSaid_ = false;
    // The marks of the expected line leave the point just taken.
    ShowThinkingSoon(0);
    const unsigned wait = ++awaitNumber_;
    platform_.HoldNews(true);
    std::weak_ptr<TFormMain*> weak = self_;
    platform_.SingleShot(ThinkingNoticeMs, [weak, wait] {
        if (const auto self = weak.lock(); self && *self) (*self)->SayOpponentThinks(wait);
    });
}

void TFormMain::SayOpponentThinks(unsigned wait) {
    if (!awaitingOpponent_ || wait != awaitNumber_ || !opponent_) return;
    thinkingSaid_ = true;
    platform_.Announce(OpponentThinkingAnnouncement(opponent_->Name()));
    platform_.HoldNews(false);
}

void TFormMain::StopAwaiting() {
    awaitingOpponent_ = false;
    platform_.HoldNews(false);
}

void TFormMain::BuiltInReply() {
    ComputerMove(Game.BoardCells, Game.MoveList, Game.MoveNumber, ZnakComputer(), Game.GridSize,
                 random_);
    ShowComputerStone();
}

void TFormMain::ShowComputerStone() {
    if (Game.AutoplayOn) {
        // As autoplay shows its own moves; its next step judges this one.
        PlaceNewStone(true);
        return;
    }
    ShowNewStone();
    CheckForGameOver();
}

// ---- New stones and what a screen reader hears ----

std::string TFormMain::AccessibleCellName(int x, int y) {
    // After the end the five stays marked for a reader, as the crosses mark it on the board.
    if (Reviewing()) return ShownCrossingText(Game, ShownMoves(), x, y);
    if (!Game.GameRunning) return CrossingTextAfterEnd(Game, LastResult, x, y);
    return CrossingText(Game, x, y);
}

std::string TFormMain::AccessibleColumnName(int x) {
    return ColumnName(x);
}

std::string TFormMain::AccessibleRowName(int y) {
    return RowName(y, Game.GridSize);
}

void TFormMain::AnnounceStone(int k, bool byAutoplay) {
    platform_.BoardChanged();
    platform_.Announce(MoveAnnouncement(Game, k, byAutoplay));
}

void TFormMain::PlaceNewStone(bool byAutoplay) {
    // A stone that comes while the player looks back (an opponent program's reply) is shown in
    // the game's own position.
    LeaveReview();
    ForgetRedo(Game);
    StampMoveTick(Game, platform_.GetTickCount());
    PrikazKamnov(Game.MoveList, Game.MoveNumber, true, MarkLastStone);
    AnnounceStone(Game.MoveNumber, byAutoplay);
    ++Game.MoveNumber;
    UpdateMoveList();
}

void TFormMain::ShowNewStone() {
    PlaceNewStone(false);
    AzurirajSteviloPotez();
}

// ---- The end of a game ----

bool TFormMain::IsGameOver(std::int16_t& WinX, std::int16_t& WinY, std::int16_t& WinDX,
                           std::int16_t& WinDY) {
    WinResult result{WinX, WinY, WinDX, WinDY};
    const bool over =
        GameOverOnBoard(Game.BoardCells, Game.GridSize, Game.MoveNumber, result, Game.NoOneCanWin);
    WinX = result.WinX;
    WinY = result.WinY;
    WinDX = result.WinDX;
    WinDY = result.WinDY;
    return over;
}

bool TFormMain::CheckForGameOver() {
    if (!Game.GameRunning) return false;
    WinResult& r = LastResult;
    if (!IsGameOver(r.WinX, r.WinY, r.WinDX, r.WinDY)) return false;
    platform_.SetTimerEnabled(false);
    Game.GameRunning = false;
    MarkWinner(r.WinX, r.WinY, r.WinDX, r.WinDY);
    return true;
}

void TFormMain::MarkWinner(std::int16_t WinX, std::int16_t WinY, std::int16_t WinDX,
                           std::int16_t WinDY) {
    // The end is shown on the game's own position.
    LeaveReview();
    ShowResult(WinResult{WinX, WinY, WinDX, WinDY});
    const GameOutcome outcome = OutcomeOf(Game, WinResult{WinX, WinY, WinDX, WinDY});
    if (platform_.MessageDlg(NewGameQuestion(outcome), MsgType::Confirmation, MbYes | MbNo, "") ==
        MsgButton::Yes)
        StartGame();
}

void TFormMain::ShowResult(const WinResult& five) {
    const GameOutcome outcome = OutcomeOf(Game, five);
    if (outcome == GameOutcome::ComputerWon)
        platform_.SetScalableFace(smilieLoose_, 3, SmilieLoosePictureAt);
    if (outcome == GameOutcome::HumanWon)
        platform_.SetScalableFace(smilieWin_, 3, SmilieWinPictureAt);

    if (outcome != GameOutcome::Draw) {
        crossedFive_ = five;
        CrossOutFive(board_, Scene(Game.MoveList), five);
        // The five's crossings are named as in the five from now on.
        platform_.BoardChanged();
    }
    platform_.RepaintBoard();
    platform_.Announce(GameEndAnnouncement(Game, five));
    platform_.SetAccessibleName("ButtonStartGame", StartButtonNameAfter(Game, five));
}

// ---- Undo, hint, autoplay ----

void TFormMain::Undomove1Click() {
    LeaveReview();
    if (awaitingOpponent_) {
        UndoAwaitedStone();
        return;
    }
    if (!UndoAllowed(Game)) {
        platform_.Beep();
        platform_.Announce(UndoRefusedAnnouncement(Game, false));
        return;
    }
    TakeBackPair(Game);
    UpdateMoveList();
    BoardRepaint(false);
    platform_.BoardChanged();
    platform_.Announce(UndoAnnouncement(Game));
    if (UseOpponent()) opponent_->SetPosition(PositionOfGame());
}

void TFormMain::UndoAwaitedStone() {
    // The pair is not complete while the opponent program thinks: the player's stone that waits
    // for its reply is taken back, and the program is brought to the position before it.
    if (!UndoStoneAllowed(Game) || !UseOpponent()) {
        platform_.Beep();
        platform_.Announce(UndoRefusedAnnouncement(Game, true));
        return;
    }
    StopAwaiting();
    TakeBackStone(Game);
    UpdateMoveList();
    BoardRepaint(false);
    platform_.BoardChanged();
    platform_.Announce(UndoStoneAnnouncement(Game));
    opponent_->SetPosition(PositionOfGame());
}

void TFormMain::Hint1Click() {
    if (!Game.GameRunning) {
        platform_.MessageDlg("The game is not running. Therefore Hint cannot be done.",
                             MsgType::Error, MbOk, "");
        return;
    }
    // It is not the player's turn: the program is to move.
    if (awaitingOpponent_) {
        platform_.Beep();
        platform_.Announce(ComputerThinkingAnnouncement());
        return;
    }
    // Autoplay judges its last move only at its next step, so the board may be full here; then
    // there is no point to suggest, and asking the computer player for one would run past the
    // move list.
    if (Game.MoveNumber > Game.GridSize * Game.GridSize) return;
    // The computer player chooses on a copy: the game itself is not touched.
    CellGrid cells = Game.BoardCells;
    MoveArray moves = Game.MoveList;
    ComputerMove(cells, moves, Game.MoveNumber, ZnakHuman(), Game.GridSize, random_);
    const MoveCode hint = moves[Game.MoveNumber];

    std::int16_t sx, sy;
    WhereOnScreen(Geometry(), platform_.GetWindowFrame(), MoveX(hint), MoveY(hint), sx, sy);
    platform_.SetCursorPos({sx, sy});
    platform_.PointerOnCrossing(MoveX(hint), MoveY(hint));
    platform_.Announce(HintAnnouncement(Game, MoveX(hint), MoveY(hint)));
}

void TFormMain::Autoplay1Click() {
    if (!Game.GameRunning) {
        Game.AutoplayOn = false;
        platform_.MessageDlg("You must start a new game first.", MsgType::Error, MbOk, "");
    } else if (!Game.AutoplayOn) {
        platform_.MessageDlg("AutoPlay started!\nTo stop it select Game/Autoplay again.",
                             MsgType::Information, MbOk, "");
        Game.AutoplayOn = true;
    } else {
        Game.AutoplayOn = false;
        platform_.MessageDlg("AutoPlay stopped!", MsgType::Information, MbOk, "");
        // Ends any game already decided (a five from autoplay's last move, or a full board).
        CheckForGameOver();
    }
}

void TFormMain::AppIdle() {
    // A step waits until a screen reader has said the last one, so that every move is heard.
    // Nor does it go on while the player looks back at an earlier move.
    if (!Game.AutoplayOn || !Game.GameRunning || awaitingOpponent_ || platform_.SayingNews() ||
        Reviewing())
        return;
    // As after the player's own move, a program's reply is said with the move made for them.
    if (UseOpponent()) platform_.HoldNews(true);
    for (std::uint8_t side : {ZnakHuman(), ZnakComputer()}) {
        if (CheckForGameOver()) {
            Game.AutoplayOn = false;
            return;
        }
        if (side == ZnakComputer() && UseOpponent()) {
            ComputerReply();
            return;
        }
        ComputerMove(Game.BoardCells, Game.MoveList, Game.MoveNumber, side, Game.GridSize, random_);
        PlaceNewStone(true);
    }
}

// ---- Keyboard play ----

TFormMain::PointerPlace TFormMain::PointerNow(const BoardGeometry& g) {
    const ScreenPoint pointer = platform_.GetCursorPos();
    PointerPlace place{};
    ScreenToMouse(platform_.GetWindowFrame(), pointer.X, pointer.Y, place.X, place.Y);
    WhereOnBoard(g, place.X, place.Y, place.PX, place.PY);
    return place;
}

void TFormMain::PutPointerOn(const BoardGeometry& g, int X, int Y) {
    std::int16_t sx, sy;
    WhereOnScreen(g, platform_.GetWindowFrame(), X, Y, sx, sy);
    platform_.SetCursorPos({sx, sy});
    platform_.PointerOnCrossing(X, Y);
}

void TFormMain::MoveCursor(std::int16_t dX, std::int16_t dY) {
    const BoardGeometry g = Geometry();
    const PointerPlace place = PointerNow(g);
    PutPointerOn(g, std::clamp(place.PX + dX, 1, int{Game.GridSize}),
                 std::clamp(place.PY + dY, 1, int{Game.GridSize}));
}

void TFormMain::TellPointerCrossing() {
    const PointerPlace place = PointerNow(Geometry());
    const bool onBoard = OnGrid(place.PX, place.PY);
    platform_.PointerOnCrossing(onBoard ? place.PX : 0, onBoard ? place.PY : 0);
}

void TFormMain::PointerAfterNewSize(std::uint16_t oldSize) {
    if (oldSize == Game.GridSize) return;
    const BoardGeometry g = Geometry();
    const PointerPlace place = PointerNow(g);
    // The test Enter makes, so that the crossing said is always one a press would play.
    if (PressWithinGrid(g, place.X, place.Y) && OnGrid(place.PX, place.PY)) {
        platform_.PointerOnCrossing(place.PX, place.PY);
        return;
    }
    const BoardGeometry old{g.W, g.H, oldSize};
    std::int16_t oldX, oldY;
    WhereOnBoard(old, place.X, place.Y, oldX, oldY);
    if (!PressWithinGrid(old, place.X, place.Y) || oldX < 1 || oldX > oldSize || oldY < 1 ||
        oldY > oldSize) {
        platform_.PointerOnCrossing(0, 0);
        return;
    }
    PutPointerOn(g, std::clamp(int{place.PX}, 1, int{Game.GridSize}),
                 std::clamp(int{place.PY}, 1, int{Game.GridSize}));
}

void TFormMain::Placestone1Click() {
    Game.PointerMoved = false;
    const ScreenPoint pointer = platform_.GetCursorPos();
    ScreenToMouse(platform_.GetWindowFrame(), pointer.X, pointer.Y, Game.MouseDownX,
                  Game.MouseDownY);
    BoardClick();
}

}  // namespace quintrix
