// The main window's picture: the status line, the clock, the board's repaint and its copy.
#include "app/Announcements.h"
#include "app/Main.h"
#include "app/StatusText.h"
#include "view/FacePictures.h"

namespace quintrix {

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
    // While Wine builds its prefix for a Windows program, the panel says so.
    platform_.SetLabelText("Label2", !UseOpponent()               ? "Computer"
                                     : opponent_->PreparingWine() ? "Preparing Wine..."
                                                                  : opponent_->ShownName());
    platform_.SetAccessibleName("ShapeHumanColor", HumanSwatchName(Game));
    platform_.SetAccessibleName("ShapeComputerColor", ComputerSwatchName(Game));
}

void TFormMain::Timer1Timer() {
    const auto elapsed = static_cast<std::int32_t>(platform_.GetTickCount() - Game.StartTick);
    clockText_ = ElapsedText(elapsed);
    // While the player steps through the moves the clock's place says which one is shown.
    platform_.SetElapsedText(Reviewing() ? ReviewText(ShownMoves(), Game.MoveNumber - 1)
                                         : clockText_);
}

// ---- The board picture ----

void TFormMain::ClearGrid() {
    platform_.SetWindowColor(Colors.BoardColor);
    board_.FillBoard(Colors.BoardColor);
    // The labels follow the board's size and colours, which every repaint starts from here.
    if (ShowCoordinates) frame_.Set(Geometry(), Colors);
}

void TFormMain::ShowBoardMargin() {
    frame_.Set(Geometry(), Colors);
    platform_.SetBoardFrame(ShowCoordinates ? &frame_ : nullptr, CoordinateMargin);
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
                      humanizeStones_->Checked,
                      ShowMoveNumbers};
}

void TFormMain::BoardRepaint(bool Refresh) {
    // ClearGrid, then the grid and every stone as the scene paints them.
    ClearGrid();
    BoardScene scene = Scene(Game.MoveList);
    // An earlier position, its last stone always ringed so that the step is seen.
    if (Reviewing()) {
        scene.MoveNumber = ShownMoves() + 1;
        scene.MarkLastStone = true;
    }
    PaintScene(board_, scene, random_, [&] {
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
    // What the window shows: with the coordinates, the board in its margin.
    platform_.CopyToClipboard(ShowCoordinates ? frame_.Picture() : board_.Picture());
}

}  // namespace quintrix
