// The main window's operations: starting games, a human move and the computer's reply, the end
// of a game, undo, hint, autoplay, keyboard play, the status line and the board picture.
#include "app/Main.h"

#include <algorithm>
#include <stdexcept>

#include "app/CommandTable.h"
#include "engine/ComputerMove.h"
#include "game/GameEnd.h"
#include "game/StatusText.h"
#include "game/TextToInt.h"
#include "game/Undo.h"
#include "view/BoardPainter.h"
#include "view/ColorAdvice.h"
#include "view/FacePictures.h"

namespace quintrix {

TFormMain::TFormMain(Platform& platform, RandomSource& random, UserFolders folders,
                     const Settings& settings, std::vector<std::string> params)
    : platform_(platform),
      random_(random),
      folders_(std::move(folders)),
      params_(std::move(params)),
      boardPicture_(BoardWidth, BoardHeight),
      canvas_(boardPicture_),
      smilieNormal_(SmilieNormalPicture()),
      smilieWin_(SmilieWinPicture()),
      smilieLoose_(SmilieLoosePicture()) {
    BuildMenu(menu_, *this);
    computersDelay_ = &Item("Computersdelay1");
    humanizeStones_ = &Item("Humanizestones1");

    colors.WhiteColor = settings.WhiteColor;
    colors.BlackColor = settings.BlackColor;
    colors.GridColor = settings.GridColor;
    colors.BoardColor = settings.BoardColor;
    colors.WinMarksColor = settings.WinMarksColor;
    game.WhoStarts = settings.WhoStarts;
    game.GridSize = settings.GridSize;
    MarkLastStone = settings.MarkLastStone;
    EscAction = settings.EscAction;
    // The two options that live as check marks until the window closes.
    humanizeStones_->Checked = settings.HumanizeStones;
    computersDelay_->Checked = settings.ComputerDelay;
}

TFormMain::~TFormMain() = default;

MenuItem& TFormMain::Item(const std::string& name) {
    MenuItem* item = menu_.Find(name);
    if (!item) throw std::logic_error("no menu item " + name);
    return *item;
}

BoardGeometry TFormMain::Geometry() const {
    return BoardGeometry{boardPicture_.width(), boardPicture_.height(), game.GridSize};
}

Settings TFormMain::CurrentSettings() const {
    Settings s;
    s.WhiteColor = colors.WhiteColor;
    s.BlackColor = colors.BlackColor;
    s.GridColor = colors.GridColor;
    s.BoardColor = colors.BoardColor;
    s.WinMarksColor = colors.WinMarksColor;
    s.WhoStarts = game.WhoStarts;
    s.MarkLastStone = MarkLastStone;
    s.HumanizeStones = humanizeStones_->Checked;
    s.ComputerDelay = computersDelay_->Checked;
    s.EscAction = EscAction;
    s.GridSize = game.GridSize;
    return s;
}

// ---- Start, show, close ----

void TFormMain::FormCreate() {
    game.GameRunning = false;
    game.AutoplayOn = false;
    NormalizeSmilie();
    ClearGrid();
}

void TFormMain::FormShow() {
    if (!params_.empty())
        GameReadFromFile(params_.front());
    else
        StartGame();
}

void TFormMain::FormClose() {
    SaveSettings(folders_.SettingsFile(), CurrentSettings());
}

void TFormMain::AppException(const std::string& message) {
    platform_.MessageDlg(message + "\n" + "You should report this as a bug!", MsgType::Error, MbOk,
                         0);
}

void TFormMain::Exit1Click() {
    platform_.CloseMainWindow();
}

void TFormMain::Escape1Click() {
    if (EscAction == 0)
        platform_.CloseMainWindow();
    else if (EscAction != 2)
        platform_.MinimizeApplication();
}

void TFormMain::WhatEsckeydoes1Click() {
    Item("Exits1").Checked = EscAction == 0;
    Item("Nothing1").Checked = EscAction == 2;
    Item("Minimizes1").Checked = EscAction != 0 && EscAction != 2;
}

// ---- New game, who starts, grid size ----

void TFormMain::StartGame() {
    NormalizeSmilie();
    platform_.SetTimerEnabled(true);
    ResetForNewGame(game, platform_.GetTickCount());
    PaintGrid();
    if (game.WhoStarts == 1) {
        ComputerMove(game.BoardCells, game.MoveList, 1, ZnakComputer(), game.GridSize, random_);
        PrikazKamnov(game.MoveList, game.MoveNumber, true, MarkLastStone);
        ++game.MoveNumber;
        AzurirajSteviloPotez();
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
    game.WhoStarts = whoStarts;
    StartGame();
}

void TFormMain::Human1Click() {
    SetWhoStarts(0);
}

void TFormMain::Computer1Click() {
    SetWhoStarts(1);
}

void TFormMain::Whostarts1Click() {
    Item("Human1").Checked = game.WhoStarts == 0;
    Item("Computer1").Checked = game.WhoStarts == 1;
}

void TFormMain::SetGridSize(std::uint16_t size) {
    game.GridSize = size;
    StartGame();
}

void TFormMain::Gridsize1Click() {
    const int size = game.GridSize;
    Item("Smallest1").Checked = size == 5;
    Item("Medium1").Checked = size == 13;
    Item("Original1").Checked = size == 19;
    Item("Largest1").Checked = size == 21;
    Item("Custom1").Checked = size != 5 && size != 13 && size != 19 && size != 21;
}

void TFormMain::PrepareDlgEditNumber() {
    if (!DlgEditNumber) DlgEditNumber = std::make_unique<TDlgEditNumber>();
}

void TFormMain::Custom1Click() {
    PrepareDlgEditNumber();
    DlgEditNumber->Caption = "Grid size";
    DlgEditNumber->Label1 = "Enter new grid size:";
    DlgEditNumber->EditNumber = std::to_string(game.GridSize);
    if (!DlgEditNumber->ShowModal(platform_)) return;
    const std::string& text = DlgEditNumber->EditNumber;
    const auto value = TextToInt(text);
    if (value && *value >= MinGridSize && *value <= MaxGridSize)
        game.GridSize = static_cast<std::uint16_t>(*value);
    else
        platform_.MessageDlg("\"" + text + "\" is an invalid grid size. Change will be ignored.",
                             MsgType::Warning, MbOk, 0);
    StartGame();
}

void TFormMain::_NotYetImplemented() {
    platform_.MessageDlg("Not implemented in this version.", MsgType::Plain, MbOk, 0);
}

// ---- Sides and counters ----

std::uint8_t TFormMain::ZnakHuman() const {
    return quintrix::ZnakHuman(game.WhoStarts);
}

std::uint8_t TFormMain::ZnakComputer() const {
    return quintrix::ZnakComputer(game.WhoStarts);
}

void TFormMain::AzurirajSteviloPotez() {
    quintrix::AzurirajSteviloPotez(game);
}

// ---- A human move and the computer's reply ----

void TFormMain::BoardMouseDown(int x, int y) {
    game.MouseDownX = static_cast<std::int16_t>(x);
    game.MouseDownY = static_cast<std::int16_t>(y);
    game.PointerMoved = false;
}

void TFormMain::BoardMouseMove(int x, int y) {
    std::int16_t downX, downY, hereX, hereY;
    WhereOnBoard(Geometry(), game.MouseDownX, game.MouseDownY, downX, downY);
    WhereOnBoard(Geometry(), x, y, hereX, hereY);
    if (downX != hereX || downY != hereY) game.PointerMoved = true;
}

void TFormMain::BoardClick() {
    if (!game.GameRunning || game.PointerMoved || game.AutoplayOn) return;
    const BoardGeometry g = Geometry();
    if (!PressWithinGrid(g, game.MouseDownX, game.MouseDownY)) return;
    std::int16_t x, y;
    WhereOnBoard(g, game.MouseDownX, game.MouseDownY, x, y);
    if (x < 1 || x > game.GridSize || y < 1 || y > game.GridSize) return;
    if (game.BoardCells.at(x, y) != EmptyCell) return;

    RecordMove(game, MakeMoveCode(x, y), ZnakHuman());
    PrikazKamnov(game.MoveList, game.MoveNumber, true, MarkLastStone);
    ++game.MoveNumber;
    AzurirajSteviloPotez();
    if (CheckForGameOver()) return;

    if (computersDelay_->Checked) BusyWait(ComputerDelayMs);
    ComputerMove(game.BoardCells, game.MoveList, game.MoveNumber, ZnakComputer(), game.GridSize,
                 random_);
    PrikazKamnov(game.MoveList, game.MoveNumber, true, MarkLastStone);
    ++game.MoveNumber;
    AzurirajSteviloPotez();
    CheckForGameOver();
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
        quintrix::IsGameOver(game.BoardCells, game.GridSize, game.MoveNumber, result, game.NoOneCanWin);
    WinX = result.WinX;
    WinY = result.WinY;
    WinDX = result.WinDX;
    WinDY = result.WinDY;
    return over;
}

bool TFormMain::CheckForGameOver() {
    if (!game.GameRunning) return false;
    WinResult& r = lastResult;
    if (!IsGameOver(r.WinX, r.WinY, r.WinDX, r.WinDY)) return false;
    platform_.SetTimerEnabled(false);
    game.GameRunning = false;
    MarkWinner(r.WinX, r.WinY, r.WinDX, r.WinDY);
    return true;
}

void TFormMain::MarkWinner(std::int16_t WinX, std::int16_t WinY, std::int16_t WinDX,
                           std::int16_t WinDY) {
    const GameOutcome outcome = OutcomeOf(game, WinResult{WinX, WinY, WinDX, WinDY});
    if (outcome == GameOutcome::ComputerWon) platform_.SetFace(smilieLoose_, 3);
    if (outcome == GameOutcome::HumanWon) platform_.SetFace(smilieWin_, 3);

    if (outcome != GameOutcome::Draw) {
        canvas_.SetPenColor(colors.WinMarksColor);
        for (int p = 0; p <= 4; ++p) {
            const int px = WinX + p * WinDX;
            const int py = WinY + p * WinDY;
            const int k = StoneAt(game, px, py);
            const StoneRecord stone = k ? game.Stones[k] : StoneRecord{};
            DrawWinCross(canvas_, Geometry(), px, py, stone.OffsetX, stone.OffsetY);
        }
    }
    platform_.RepaintBoard();

    if (platform_.MessageDlg(NewGameQuestion(outcome), MsgType::Confirmation, MbYes | MbNo, 0) ==
        MsgButton::Yes)
        StartGame();
}

// ---- Undo, hint, autoplay ----

void TFormMain::Undomove1Click() {
    if (!UndoAllowed(game)) {
        platform_.Beep();
        return;
    }
    TakeBackPair(game);
    BoardRepaint(false);
}

void TFormMain::Hint1Click() {
    if (!game.GameRunning) {
        platform_.MessageDlg("The game is not running. Therefore Hint cannot be done.",
                             MsgType::Error, MbOk, 0);
        return;
    }
    // Autoplay judges its last move only at its next step, so the board may be full here; then
    // there is no point to suggest, and asking the computer player for one would run past the
    // move list.
    if (game.MoveNumber > game.GridSize * game.GridSize) return;
    const CellGrid cells = game.BoardCells;
    const MoveArray moves = game.MoveList;
    const std::uint16_t moveNumber = game.MoveNumber;
    ComputerMove(game.BoardCells, game.MoveList, game.MoveNumber, ZnakHuman(), game.GridSize,
                 random_);
    const MoveCode hint = game.MoveList[game.MoveNumber];
    game.BoardCells = cells;
    game.MoveList = moves;
    game.MoveNumber = moveNumber;

    std::int16_t sx, sy;
    WhereOnScreen(Geometry(), platform_.GetWindowFrame(), MoveX(hint), MoveY(hint), sx, sy);
    platform_.SetCursorPos({sx, sy});
}

void TFormMain::Autoplay1Click() {
    if (!game.GameRunning) {
        game.AutoplayOn = false;
        platform_.MessageDlg("You must start a new game first.", MsgType::Error, MbOk, 0);
    } else if (!game.AutoplayOn) {
        platform_.MessageDlg("AutoPlay started!\nTo stop it select Game/Autoplay again.",
                             MsgType::Information, MbOk, 0);
        game.AutoplayOn = true;
    } else {
        game.AutoplayOn = false;
        platform_.MessageDlg("AutoPlay stopped!", MsgType::Information, MbOk, 0);
        // A game that autoplay's last move finished would otherwise run on with no end shown.
        CheckForGameOver();
    }
}

void TFormMain::AppIdle() {
    if (!game.AutoplayOn || !game.GameRunning) return;
    for (std::uint8_t side : {ZnakHuman(), ZnakComputer()}) {
        if (CheckForGameOver()) {
            game.AutoplayOn = false;
            return;
        }
        ComputerMove(game.BoardCells, game.MoveList, game.MoveNumber, side, game.GridSize, random_);
        PrikazKamnov(game.MoveList, game.MoveNumber, true, MarkLastStone);
        ++game.MoveNumber;
    }
}

// ---- Keyboard play ----

void TFormMain::MoveCursor(std::int16_t dX, std::int16_t dY) {
    const BoardGeometry g = Geometry();
    const WindowFrame frame = platform_.GetWindowFrame();
    const ScreenPoint pointer = platform_.GetCursorPos();
    std::int16_t x, y, px, py;
    ScreenToMouse(frame, pointer.x, pointer.y, x, y);
    WhereOnBoard(g, x, y, px, py);
    const int X = std::clamp(px + dX, 1, int{game.GridSize});
    const int Y = std::clamp(py + dY, 1, int{game.GridSize});
    std::int16_t sx, sy;
    WhereOnScreen(g, frame, X, Y, sx, sy);
    platform_.SetCursorPos({sx, sy});
}

void TFormMain::Placestone1Click() {
    game.PointerMoved = false;
    const ScreenPoint pointer = platform_.GetCursorPos();
    ScreenToMouse(platform_.GetWindowFrame(), pointer.x, pointer.y, game.MouseDownX,
                  game.MouseDownY);
    BoardClick();
}

// ---- Status line and clock ----

void TFormMain::NormalizeSmilie() {
    platform_.SetFace(smilieNormal_, 4);
}

void TFormMain::UpdateStatusLine() {
    // The first mover plays the stones drawn in BlackColor.
    if (game.WhoStarts != 1)
        platform_.SetStatusColors(colors.BlackColor, colors.WhiteColor);
    else
        platform_.SetStatusColors(colors.WhiteColor, colors.BlackColor);
    platform_.SetSizeText(SizeText(game.GridSize));
}

void TFormMain::Timer1Timer() {
    const auto elapsed = static_cast<std::int32_t>(platform_.GetTickCount() - game.StartTick);
    platform_.SetElapsedText(ElapsedText(elapsed));
}

// ---- The board picture ----

void TFormMain::ClearGrid() {
    platform_.SetWindowColor(colors.BoardColor);
    quintrix::ClearGrid(canvas_, colors.BoardColor);
}

void TFormMain::PaintGrid() {
    ClearGrid();
    quintrix::PaintGrid(canvas_, Geometry(), colors);
}

void TFormMain::BoardRepaint(bool Refresh) {
    PaintGrid();
    for (int k = 1; k < game.MoveNumber; ++k)
        PrikazKamnov(game.MoveList, static_cast<std::uint16_t>(k), Refresh, false);
    if (game.MoveNumber > 1)
        PrikazKamnov(game.MoveList, game.MoveNumber - 1, Refresh, MarkLastStone);
    UpdateStatusLine();
}

void TFormMain::PrikazKamnov(const MoveArray& Moves, std::uint16_t K, bool Refresh, bool Mark) {
    if (K == 0 || K > MaxMoves) return;
    if (Mark && game.MoveNumber > 1) PrikazKamnov(Moves, K - 1, false, false);
    DrawStone(canvas_, Geometry(), colors, Moves[K], K, game.Stones[K], humanizeStones_->Checked,
              Mark, random_);
    if (Refresh) platform_.RepaintBoard();
}

void TFormMain::Copy1Click() {
    platform_.CopyToClipboard(boardPicture_);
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
    if (game.MoveNumber > 1) PrikazKamnov(game.MoveList, game.MoveNumber - 1, true, MarkLastStone);
}

void TFormMain::Humanizestones1Click() {
    humanizeStones_->Checked = !humanizeStones_->Checked;
}

void TFormMain::BangtheBoard1Click() {
    for (int k = 1; k < game.MoveNumber; ++k) {
        game.Stones[k].OffsetX = static_cast<std::int16_t>(random_.Random(5) - 2);
        game.Stones[k].OffsetY = static_cast<std::int16_t>(random_.Random(5) - 2);
    }
    BoardRepaint(false);
}

void TFormMain::Straightenstones1Click() {
    for (int k = 1; k < game.MoveNumber; ++k)
        game.Stones[k].OffsetX = game.Stones[k].OffsetY = 0;
    BoardRepaint(false);
}

// ---- Colours ----

void TFormMain::Default1Click() {
    colors = BoardColors{};
    BoardRepaint(false);
    UpdateStatusLine();
}

void TFormMain::ColorChange(TColor& colour) {
    TColor chosen = colour;
    if (platform_.ChooseColor(chosen) && chosen != colour) {
        colour = chosen;
        BoardRepaint(false);
        for (const std::string& warning : ColorWarnings(colors))
            platform_.MessageDlg(warning, MsgType::Warning, MbOk, 0);
    }
    UpdateStatusLine();
}

void TFormMain::Gridlines1Click() {
    ColorChange(colors.GridColor);
}
void TFormMain::Blackstones1Click() {
    ColorChange(colors.BlackColor);
}
void TFormMain::Whitestones1Click() {
    ColorChange(colors.WhiteColor);
}
void TFormMain::Winnersmarks1Click() {
    ColorChange(colors.WinMarksColor);
}
void TFormMain::Board1Click() {
    ColorChange(colors.BoardColor);
}

// ---- Commands that come with later work: present, and quiet for now ----

void TFormMain::Open1Click() {}
void TFormMain::SaveAs1Click() {}
void TFormMain::GameReadFromFile(const std::string&) {
    StartGame();
}
void TFormMain::RegisterQTXExtension1Click() {}
void TFormMain::Contents1Click() {}
void TFormMain::Rulesofthegame1Click() {}
void TFormMain::Howtoplay1Click() {}
void TFormMain::License1Click() {}
void TFormMain::About1Click() {}

}  // namespace quintrix
