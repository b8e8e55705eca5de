// The main window's operations: starting games, a human move and the computer's reply, the end
// of a game, undo, hint, autoplay, keyboard play, the status line, the board picture, the
// options, saved games, the file association and help.
#include "app/Main.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <variant>

#include "app/CommandLine.h"
#include "app/CommandTable.h"
#include "app/help/HelpTopics.h"
#include "draw/BoardPictureSize.h"
#include "engine/ComputerMove.h"
#include "game/Announcements.h"
#include "game/GameEnd.h"
#include "game/PointName.h"
#include "game/StatusText.h"
#include "game/TextToInt.h"
#include "game/Undo.h"
#include "storage/Association.h"
#include "storage/GameFile.h"
#include "storage/OpponentSettings.h"
#include "view/ColorAdvice.h"
#include "view/FacePictures.h"

namespace quintrix {

template <class Form, class Options, class Visit>
void TFormMain::BindOptions(Form& form, Options& settings, Visit visit) {
    visit(settings.WhiteColor, form.Colors.WhiteColor);
    visit(settings.BlackColor, form.Colors.BlackColor);
    visit(settings.GridColor, form.Colors.GridColor);
    visit(settings.BoardColor, form.Colors.BoardColor);
    visit(settings.WinMarksColor, form.Colors.WinMarksColor);
    visit(settings.WhoStarts, form.Game.WhoStarts);
    visit(settings.MarkLastStone, form.MarkLastStone);
    // The two options that live as check marks until the window closes.
    visit(settings.HumanizeStones, form.humanizeStones_->Checked);
    visit(settings.ComputerDelay, form.computersDelay_->Checked);
    visit(settings.EscAction, form.EscAction);
    visit(settings.GridSize, form.Game.GridSize);
    visit(settings.OpponentProgram, form.Opponent.Program);
    visit(settings.TurnTime, form.Opponent.TurnTime);
    visit(settings.LastOpponentProgram, form.LastOpponentProgram);
}

TFormMain::TFormMain(Platform& platform, RandomSource& random, UserFolders folders,
                     const Settings& settings, std::vector<std::string> params)
    : platform_(platform),
      random_(random),
      folders_(std::move(folders)),
      params_(std::move(params)),
      board_(BoardPictureWidth, BoardPictureHeight),
      smilieNormal_(SmilieNormalPicture()),
      smilieWin_(SmilieWinPicture()),
      smilieLoose_(SmilieLoosePicture()) {
    BuildMenu(menu_, *this);
    computersDelay_ = &Item("Computersdelay1");
    humanizeStones_ = &Item("Humanizestones1");

    BindOptions(*this, settings, [](const auto& setting, auto& option) { option = setting; });

    const CommandLine line = ParseCommandLine(params_);
    for (const std::string& problem : line.Problems)
        std::fprintf(stderr, "quintrix: %s\n", problem.c_str());
    params_.clear();
    if (line.GameFile) params_.push_back(*line.GameFile);
    RunOpponent = Opponent;
    if (line.Opponent) RunOpponent.Program = *line.Opponent;
    if (line.TurnTime) RunOpponent.TurnTime = *line.TurnTime;
}

TFormMain::~TFormMain() = default;

MenuItem& TFormMain::Item(const std::string& name) {
    MenuItem* item = menu_.Find(name);
    if (!item) throw std::logic_error("no menu item " + name);
    return *item;
}

BoardGeometry TFormMain::Geometry() const {
    return BoardGeometry{board_.Picture().Width(), board_.Picture().Height(), Game.GridSize};
}

Settings TFormMain::CurrentSettings() const {
    Settings settings;
    BindOptions(*this, settings, [](auto& setting, const auto& option) { setting = option; });
    return settings;
}

// ---- Start, show, close ----

void TFormMain::FormCreate() {
    Game.GameRunning = false;
    Game.AutoplayOn = false;
    NormalizeSmilie();
    ClearGrid();
}

void TFormMain::FormShow() {
    if (!params_.empty())
        GameReadFromFile(params_.front());
    else
        StartGame();
    TellPointerCrossing();
}

void TFormMain::FormClose() {
    tester_.reset();
    opponent_.reset();
    if (const auto error = SaveSettings(folders_.SettingsFile(), CurrentSettings()))
        AppException("Unable to write to " + error->File.string());
}

void TFormMain::AppException(const std::string& message) {
    platform_.MessageDlg(message + "\n" + "You should report this as a bug!", MsgType::Error, MbOk,
                         "");
}

std::string TFormMain::AccessibleCellName(int x, int y) {
    // After the end the five stays marked for a reader, as the crosses mark it on the board.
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
    StampMoveTick(Game, platform_.GetTickCount());
    PrikazKamnov(Game.MoveList, Game.MoveNumber, true, MarkLastStone);
    AnnounceStone(Game.MoveNumber, byAutoplay);
    ++Game.MoveNumber;
}

void TFormMain::ShowNewStone() {
    PlaceNewStone(false);
    AzurirajSteviloPotez();
}

void TFormMain::Exit1Click() {
    platform_.CloseMainWindow();
}

void TFormMain::Escape1Click() {
    if (EscAction == EscExits)
        platform_.CloseMainWindow();
    else if (EscAction != EscDoesNothing) {
        platform_.Announce(MinimizedAnnouncement);
        platform_.MinimizeApplication();
    }
}

void TFormMain::WhatEsckeydoes1Click() {
    Item("Exits1").Checked = EscAction == EscExits;
    Item("Nothing1").Checked = EscAction == EscDoesNothing;
    Item("Minimizes1").Checked = EscAction != EscExits && EscAction != EscDoesNothing;
}

// ---- New game, who starts, grid size ----

void TFormMain::StartGame() {
    NormalizeSmilie();
    platform_.SetTimerEnabled(true);
    ResetForNewGame(Game, platform_.GetTickCount());
    PaintGrid();
    platform_.BoardChanged();
    platform_.SetAccessibleName("ButtonStartGame", StartButtonName);
    PrepareOpponent();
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

void TFormMain::SetWhoStarts(std::uint8_t whoStarts) {
    Game.WhoStarts = whoStarts;
    StartGame();
}

void TFormMain::Human1Click() {
    SetWhoStarts(HumanStarts);
}

void TFormMain::Computer1Click() {
    SetWhoStarts(ComputerStarts);
}

void TFormMain::Opponentprogram1Click() {
    // The dialog shows the opponent of this run, which the command line may have chosen.
    const bool useProgram = !RunOpponent.Program.empty();
    OpponentContent state{useProgram, useProgram ? RunOpponent.Program : LastOpponentProgram,
                          std::to_string(RunOpponent.TurnTime)};
    const bool ok = platform_.ChooseOpponent(
        state, [this](const std::string& program, std::function<void(const std::string&)> report) {
            TestOpponent(program, report);
        });
    tester_.reset();
    if (!ok) return;
    OpponentChoice choice = Opponent;
    choice.Program = state.UseProgram ? state.Program : "";
    if (const auto turnTime = TurnTimeOf(state.TurnTime))
        choice.TurnTime = *turnTime;
    else
        platform_.MessageDlg("\"" + state.TurnTime + "\" is an invalid time per move (" +
                                 std::to_string(MinTurnTime) + " to " +
                                 std::to_string(MaxTurnTime) + " ms). Change will be ignored.",
                             MsgType::Warning, MbOk, "");
    // From the next game on, in this run and the next ones.
    Opponent = choice;
    RunOpponent = choice;
    // The path stays for the next time "Program:" is picked.
    LastOpponentProgram = state.UseProgram ? "" : state.Program;
}

void TFormMain::TestOpponent(const std::string& program,
                             const std::function<void(const std::string&)>& report) {
    tester_.reset();
    if (program.empty()) {
        report("Type the program's path, or choose it with Browse.");
        return;
    }
    OpponentProgram::Events events;
    events.About = [report](const std::string& text) { report(AboutSummary(text)); };
    events.Failed = [report](const std::string& why) { report("The program " + why + "."); };
    tester_ = StartOpponent({program, Opponent.TurnTime}, std::move(events));
    tester_->About();
}

void TFormMain::Whostarts1Click() {
    Item("Human1").Checked = Game.WhoStarts == HumanStarts;
    Item("Computer1").Checked = Game.WhoStarts == ComputerStarts;
}

void TFormMain::SetGridSize(std::uint16_t size) {
    const std::uint16_t oldSize = Game.GridSize;
    Game.GridSize = size;
    StartGame();
    PointerAfterNewSize(oldSize);
}

void TFormMain::Gridsize1Click() {
    const int size = Game.GridSize;
    Item("Smallest1").Checked = size == SmallestGridSize;
    Item("Medium1").Checked = size == MediumGridSize;
    Item("Original1").Checked = size == OriginalGridSize;
    Item("Largest1").Checked = size == LargestGridSize;
    Item("Custom1").Checked = size != SmallestGridSize && size != MediumGridSize &&
                              size != OriginalGridSize && size != LargestGridSize;
}

void TFormMain::PrepareDlgEditNumber() {
    if (!DlgEditNumber) DlgEditNumber = std::make_unique<TDlgEditNumber>();
}

void TFormMain::Custom1Click() {
    PrepareDlgEditNumber();
    DlgEditNumber->Caption = "Grid size";
    DlgEditNumber->Label1 = "Enter new grid size:";
    DlgEditNumber->EditNumber = std::to_string(Game.GridSize);
    if (!DlgEditNumber->ShowModal(platform_)) return;
    const std::uint16_t oldSize = Game.GridSize;
    const std::string& text = DlgEditNumber->EditNumber;
    const auto value = TextToInt(text);
    if (value && *value >= MinGridSize && *value <= MaxGridSize)
        Game.GridSize = static_cast<std::uint16_t>(*value);
    else
        platform_.MessageDlg("\"" + text +
                                 "\" is an invalid grid size. Change will be ignored.\n"
                                 "A grid size is a whole number from " +
                                 std::to_string(MinGridSize) + " to " +
                                 std::to_string(MaxGridSize) + ".",
                             MsgType::Warning, MbOk, "");
    StartGame();
    PointerAfterNewSize(oldSize);
}

void TFormMain::_NotYetImplemented() {
    platform_.MessageDlg("Not implemented in this version.", MsgType::Plain, MbOk, "");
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

// ---- The opponent program ----

bool TFormMain::UseOpponent() const {
    return opponent_ && !opponentOut_ && !opponent_->HasFailed();
}

HostPosition TFormMain::PositionOfGame() const {
    HostPosition position;
    for (int k = 1; k < Game.MoveNumber; ++k)
        position.push_back(Game.MoveList[k]);
    return position;
}

std::unique_ptr<OpponentProgram> TFormMain::StartOpponent(const OpponentChoice& choice,
                                                          OpponentProgram::Events events) {
    return std::make_unique<OpponentProgram>(platform_, choice.Program, choice.TurnTime,
                                             std::move(events));
}

void TFormMain::PrepareOpponent() {
    StopAwaiting();
    opponentOut_ = false;
    const bool same = opponent_ && !opponent_->HasFailed() &&
                      opponent_->Path() == RunOpponent.Program &&
                      opponent_->TurnTime() == RunOpponent.TurnTime;
    if (!same) {
        opponent_.reset();
        if (RunOpponent.Program.empty()) return;
        OpponentProgram::Events events;
        events.Moved = [this](int x, int y) { OpponentMoved(x, y); };
        events.Failed = [this](const std::string& why) { OpponentFailed(why); };
        opponent_ = StartOpponent(RunOpponent, std::move(events));
    }
    opponent_->NewGame(Game.GridSize);
}

void TFormMain::OpponentMoved(int x, int y) {
    if (!awaitingOpponent_) return;
    StopAwaiting();
    if (!Game.GameRunning || Game.MoveNumber > MaxMoves || Game.BoardCells.at(x, y) != EmptyCell)
        return;
    // The player's move was said alone while the program thought: the pair comes again together,
    // as it does after a quick reply.
    if (thinkingSaid_ && Game.MoveNumber > 1 && CellOfMove(Game.MoveNumber - 1) == ZnakHuman())
        platform_.Announce(MoveAnnouncement(Game, Game.MoveNumber - 1, Game.AutoplayOn));
    RecordMove(Game, MakeMoveCode(x, y), ZnakComputer());
    ShowComputerStone();
}

void TFormMain::OpponentFailed(const std::string& why) {
    opponentOut_ = true;
    platform_.HoldNews(false);
    UpdateStatusLine();
    const std::string name = opponent_ ? opponent_->Name() : RunOpponent.Program;
    platform_.MessageDlg("The opponent program \"" + name + "\" " + why +
                             ".\nThe built-in player takes over for the rest of this game.",
                         MsgType::Error, MbOk, "");
    if (!awaitingOpponent_) return;
    awaitingOpponent_ = false;
    if (Game.GameRunning && Game.MoveNumber <= MaxMoves) BuiltInReply();
}

void TFormMain::BusyWait(std::uint16_t milliseconds) {
    // The human's stone is already on the screen; the wait lets no event through, so input made
    // meanwhile is handled afterwards, in order.
    platform_.Delay(milliseconds);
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
    const GameOutcome outcome = OutcomeOf(Game, WinResult{WinX, WinY, WinDX, WinDY});
    if (outcome == GameOutcome::ComputerWon)
        platform_.SetScalableFace(smilieLoose_, 3, SmilieLoosePictureAt);
    if (outcome == GameOutcome::HumanWon)
        platform_.SetScalableFace(smilieWin_, 3, SmilieWinPictureAt);

    if (outcome != GameOutcome::Draw) {
        CrossOutFive(board_, Scene(Game.MoveList), WinResult{WinX, WinY, WinDX, WinDY});
        // The five's crossings are named as in the five from now on.
        platform_.BoardChanged();
    }
    platform_.RepaintBoard();
    platform_.Announce(GameEndAnnouncement(Game, WinResult{WinX, WinY, WinDX, WinDY}));
    platform_.SetAccessibleName("ButtonStartGame",
                                StartButtonNameAfter(Game, WinResult{WinX, WinY, WinDX, WinDY}));

    if (platform_.MessageDlg(NewGameQuestion(outcome), MsgType::Confirmation, MbYes | MbNo, "") ==
        MsgButton::Yes)
        StartGame();
}

// ---- Undo, hint, autoplay ----

void TFormMain::Undomove1Click() {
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
    if (!Game.AutoplayOn || !Game.GameRunning || awaitingOpponent_ || platform_.SayingNews())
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

// ---- Status line and clock ----

void TFormMain::NormalizeSmilie() {
    platform_.SetScalableFace(smilieNormal_, 4, SmilieNormalPictureAt);
}

void TFormMain::UpdateStatusLine() {
    // The first mover plays the stones drawn in BlackColor.
    if (Game.WhoStarts != ComputerStarts)
        platform_.SetStatusColors(Colors.BlackColor, Colors.WhiteColor);
    else
        platform_.SetStatusColors(Colors.WhiteColor, Colors.BlackColor);
    platform_.SetSizeText(SizeText(Game.GridSize));
    // The program that plays, by its name; the design's word while the built-in player does.
    platform_.SetLabelText("Label2", UseOpponent() ? opponent_->Name() : "Computer");
    platform_.SetAccessibleName("ShapeHumanColor", HumanSwatchName(Game));
    platform_.SetAccessibleName("ShapeComputerColor", ComputerSwatchName(Game));
}

void TFormMain::Timer1Timer() {
    const auto elapsed = static_cast<std::int32_t>(platform_.GetTickCount() - Game.StartTick);
    platform_.SetElapsedText(ElapsedText(elapsed));
}

// ---- The board picture ----

void TFormMain::ClearGrid() {
    platform_.SetWindowColor(Colors.BoardColor);
    board_.FillBoard(Colors.BoardColor);
}

void TFormMain::PaintGrid() {
    ClearGrid();
    board_.PaintEmptyBoard(Geometry(), Colors);
}

BoardScene TFormMain::Scene(const MoveArray& moves) {
    return BoardScene{Geometry(),
                      Colors,
                      moves,
                      Game.Stones,
                      Game.MoveNumber,
                      MarkLastStone,
                      humanizeStones_->Checked};
}

void TFormMain::BoardRepaint(bool Refresh) {
    // ClearGrid, then the grid and every stone as the scene paints them.
    ClearGrid();
    PaintScene(board_, Scene(Game.MoveList), random_, [&] {
        if (Refresh) platform_.RepaintBoard();
    });
    UpdateStatusLine();
}

void TFormMain::PrikazKamnov(const MoveArray& Moves, std::uint16_t K, bool Refresh, bool Mark) {
    if (K == 0 || K > MaxMoves) return;
    DrawSceneStone(board_, Scene(Moves), K, Mark, random_);
    if (Refresh) platform_.RepaintBoard();
}

void TFormMain::Copy1Click() {
    platform_.CopyToClipboard(board_.Picture());
}

// ---- Options that live in the menu ----

void TFormMain::Interface1Click() {
    Item("Marklaststone1").Checked = MarkLastStone;
}

void TFormMain::Computersdelay1Click() {
    computersDelay_->Checked = !computersDelay_->Checked;
}

void TFormMain::Marklaststone1Click() {
    MarkLastStone = !MarkLastStone;
    if (Game.MoveNumber > 1) PrikazKamnov(Game.MoveList, Game.MoveNumber - 1, true, MarkLastStone);
}

void TFormMain::Humanizestones1Click() {
    humanizeStones_->Checked = !humanizeStones_->Checked;
}

void TFormMain::BangtheBoard1Click() {
    for (int k = 1; k < Game.MoveNumber; ++k) {
        Game.Stones[k].OffsetX = static_cast<std::int16_t>(random_.Random(5) - 2);
        Game.Stones[k].OffsetY = static_cast<std::int16_t>(random_.Random(5) - 2);
    }
    BoardRepaint(false);
}

void TFormMain::Straightenstones1Click() {
    for (int k = 1; k < Game.MoveNumber; ++k)
        Game.Stones[k].OffsetX = Game.Stones[k].OffsetY = 0;
    BoardRepaint(false);
}

// ---- Colours ----

void TFormMain::Default1Click() {
    Colors = BoardColors{};
    BoardRepaint(false);
    UpdateStatusLine();
}

void TFormMain::ColorChange(TColor& colour) {
    TColor chosen = colour;
    if (platform_.ChooseColor(chosen) && chosen != colour) {
        colour = chosen;
        BoardRepaint(false);
        for (const std::string& warning : ColorWarnings(Colors))
            platform_.MessageDlg(warning, MsgType::Warning, MbOk, "");
    }
    UpdateStatusLine();
}

void TFormMain::Gridlines1Click() {
    ColorChange(Colors.GridColor);
}
void TFormMain::Blackstones1Click() {
    ColorChange(Colors.BlackColor);
}
void TFormMain::Whitestones1Click() {
    ColorChange(Colors.WhiteColor);
}
void TFormMain::Winnersmarks1Click() {
    ColorChange(Colors.WinMarksColor);
}
void TFormMain::Board1Click() {
    ColorChange(Colors.BoardColor);
}

// ---- Saved games ----

void TFormMain::Open1Click() {
    if (const auto fileName = platform_.OpenFileName()) GameReadFromFile(*fileName);
}

void TFormMain::SaveAs1Click() {
    if (const auto choice = platform_.SaveFileName()) {
        const bool asRecord = SavesGomocupRecord(choice->Name, choice->GomocupRecord);
        GomocupPlayers players;
        if (UseOpponent()) players.Computer = opponent_->Name();
        if (!WriteGameFile(choice->Name, asRecord, Game, platform_.GetTickCount(), players))
            platform_.MessageDlg(SaveErrorMessage(choice->Name), MsgType::Error, MbOk, "");
    }
    UpdateStatusLine();
}

void TFormMain::GameReadFromFile(const std::string& fileName) {
    // The whole file is checked before the game changes, so a refused one changes nothing.
    const auto read = ReadGameFile(fileName);
    if (const auto* refusal = std::get_if<GameFileRefusal>(&read)) {
        platform_.MessageDlg(refusal->Message, MsgType::Error, MbOk, "");
        return;
    }
    const OpenedGame& opened = std::get<OpenedGame>(read);
    const std::uint16_t oldSize = Game.GridSize;
    ApplySavedGame(Game, opened.Game, platform_.GetTickCount());
    PointerAfterNewSize(oldSize);
    PrepareOpponent();
    if (UseOpponent()) opponent_->SetPosition(PositionOfGame());
    BoardRepaint(false);
    platform_.BoardChanged();
    platform_.Announce(LoadedGameAnnouncement(Game));
    platform_.SetTimerEnabled(true);
    // A decided game ends again below before the clock has ticked: show its time now, not the
    // previous game's.
    Timer1Timer();
    if (opened.EndedMessage) {
        // A record that ended on a refused move: the game is over where it ended.
        platform_.SetTimerEnabled(false);
        Game.GameRunning = false;
        platform_.MessageDlg(*opened.EndedMessage, MsgType::Warning, MbOk, "");
        return;
    }
    CheckForGameOver();
}

// ---- The file association ----

void TFormMain::RegisterQTXExtension1Click() {
    if (platform_.MessageDlg("Do you want to register QTX file extension?", MsgType::Confirmation,
                             MbYes | MbNo | MbHelp, HelpTopicOf(10)) != MsgButton::Yes)
        return;
    if (const auto failed = WriteAssociation(folders_, platform_.OwnExecutablePath())) {
        AppException("Unable to write to " + failed->string());
        return;
    }
    for (const auto& command : DesktopUpdateCommands(folders_))
        platform_.RunDesktopTool(command);
}

// ---- Help ----

void TFormMain::Contents1Click() {
    platform_.ShowHelpTopic(HelpContentsTopic);
}
void TFormMain::Rulesofthegame1Click() {
    platform_.ShowHelpTopic(HelpRulesTopic);
}
void TFormMain::Howtoplay1Click() {
    platform_.ShowHelpTopic(HelpHowToPlayTopic);
}

void TFormMain::License1Click() {
    if (!FormLicense) FormLicense = std::make_unique<TFormLicense>();
    FormLicense->ShowModal(platform_);
}

void TFormMain::About1Click() {
    if (!FormAboutBox) FormAboutBox = std::make_unique<TFormAboutBox>();
    FormAboutBox->ShowModal(platform_);
}

}  // namespace quintrix
