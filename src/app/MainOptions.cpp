// The main window's options: who starts, the grid size, what Esc does, the interface options
// and the colours.
#include "app/Announcements.h"
#include "app/Main.h"
#include "game/TextToInt.h"
#include "view/ColorAdvice.h"

namespace quintrix {

// ---- Who starts ----

void TFormMain::SetWhoStarts(std::uint8_t whoStarts) {
    // StartGame reads WhoStarts to decide whether the computer places the first stone, so the side
    // is stored before the call. Choosing a side thus abandons the game in progress.
    Game.WhoStarts = whoStarts;
    StartGame();
}

void TFormMain::Human1Click() {
    SetWhoStarts(HumanStarts);
}

void TFormMain::Computer1Click() {
    SetWhoStarts(ComputerStarts);
}

void TFormMain::Whostarts1Click() {
    // Both ticks are worked out afresh from Game.WhoStarts, so they cannot drift from the setting.
    Item("Human1").Checked = Game.WhoStarts == HumanStarts;
    Item("Computer1").Checked = Game.WhoStarts == ComputerStarts;
}

// ---- Grid size ----

void TFormMain::SetGridSize(std::uint16_t size) {
    // Kept because PointerAfterNewSize needs the old size after Game.GridSize is overwritten: it
    // tells whether the pointer was on the old grid and must be brought onto the new one.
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
    // Custom is ticked for any size that matches none of the four presets, so typing a preset's
    // size in the dialog ticks that preset instead.
    Item("Custom1").Checked = size != SmallestGridSize && size != MediumGridSize &&
                              size != OriginalGridSize && size != LargestGridSize;
}

void TFormMain::PrepareDlgEditNumber() {
    // The dialog is created on first use and then kept for later calls.
    if (!DlgEditNumber) DlgEditNumber = std::make_unique<TDlgEditNumber>();
}

void TFormMain::Custom1Click() {
    PrepareDlgEditNumber();
    DlgEditNumber->Caption = "Grid size";
    DlgEditNumber->Label1 = "Enter new grid size:";
    DlgEditNumber->EditNumber = std::to_string(Game.GridSize);
    // Leaving here, before StartGame, lets the current game go on when the dialog is not accepted.
    if (!DlgEditNumber->ShowModal(platform_)) return;
    const std::uint16_t oldSize = Game.GridSize;
    const std::string& text = DlgEditNumber->EditNumber;
    const auto value = TextToInt(text);
    // The range is tested before the cast to 16 bits: 70000, for example, would otherwise wrap to
    // 4464.
    if (value && *value >= MinGridSize && *value <= MaxGridSize)
        Game.GridSize = static_cast<std::uint16_t>(*value);
    else
        platform_.MessageDlg("\"" + text +
                                 "\" is an invalid grid size. Change will be ignored.\n"
                                 "A grid size is a whole number from " +
                                 std::to_string(MinGridSize) + " to " +
                                 std::to_string(MaxGridSize) + ".",
                             MsgType::Warning, MbOk, "");
    // Reached after a refused entry too: a new game then starts at the old size, and
    // PointerAfterNewSize returns at once because the sizes are equal.
    StartGame();
    PointerAfterNewSize(oldSize);
}

// ---- What the Esc key does ----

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
    // The same catch-all as in Escape1Click: any value other than the two named ones minimizes.
    Item("Minimizes1").Checked = EscAction != EscExits && EscAction != EscDoesNothing;
}

// ---- Options that live in the menu ----

void TFormMain::Interface1Click() {
    Item("Marklaststone1").Checked = MarkLastStone;
    Item("Movelist1").Checked = ShowMoveList;
    Item("Showmovenumbers1").Checked = ShowMoveNumbers;
    Item("Showcoordinates1").Checked = ShowCoordinates;
}

void TFormMain::Movelist1Click() {
    ShowMoveList = !ShowMoveList;
    Item("Movelist1").Checked = ShowMoveList;
    platform_.ShowMoveList(ShowMoveList);
    // Must follow the flag's change, since UpdateMoveList returns at once while the list is off.
    // Moves played while it was hidden are filled in here.
    UpdateMoveList();
}

void TFormMain::Computersdelay1Click() {
    // The menu item's tick is itself the setting; BoardClick reads it before the computer replies.
    computersDelay_->Checked = !computersDelay_->Checked;
}

void TFormMain::Marklaststone1Click() {
    MarkLastStone = !MarkLastStone;
    // A step shown keeps its ring whatever the option.
    if (Game.MoveNumber > 1 && !Reviewing())
        PrikazKamnov(Game.MoveList, Game.MoveNumber - 1, true, MarkLastStone);
}

void TFormMain::Humanizestones1Click() {
    // Nothing is redrawn here; Scene reads the tick the next time stones are painted.
    humanizeStones_->Checked = !humanizeStones_->Checked;
}

void TFormMain::BangtheBoard1Click() {
    // MoveNumber is the number of the next stone, so the stones on the board are 1 to MoveNumber -
    // 1.
    for (int k = 1; k < Game.MoveNumber; ++k) {
        // Subtracting 2 centres the shift on the crossing: a draw of 0 gives -2, a draw of 4 gives
        // 2.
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

void TFormMain::Showmovenumbers1Click() {
    ShowMoveNumbers = !ShowMoveNumbers;
    Item("Showmovenumbers1").Checked = ShowMoveNumbers;
    BoardRepaint(false);
}

void TFormMain::Showcoordinates1Click() {
    ShowCoordinates = !ShowCoordinates;
    Item("Showcoordinates1").Checked = ShowCoordinates;
    // Attaches or removes the frame at once; ClearGrid refreshes its labels only while coordinates
    // are on.
    ShowBoardMargin();
}

// ---- Colours ----

void TFormMain::Default1Click() {
    Colors = BoardColors{};
    BoardRepaint(false);
    UpdateStatusLine();
}

// The reference is to a member of Colors, so assigning it changes what the repaint and
// ColorWarnings read.
void TFormMain::ColorChange(TColor& colour) {
    // The chooser works on a copy, so a cancelled choice leaves the colour as it was.
    TColor chosen = colour;
    if (platform_.ChooseColor(chosen) && chosen != colour) {
        colour = chosen;
        BoardRepaint(false);
        // Warnings come after the colour is applied and do not take it back.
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

}  // namespace quintrix
