// The board as a screen reader sees it: a panel that answers as a table of GridSize x GridSize
// cells, each named by its crossing and what lies there ("K10, black stone"), with the column
// letters and row numbers along its edges. It is no table by its role: a screen reader would
// then read a whole row of cells at every step up or down. The cell under the keyboard pointer
// is the focused one, and the board's description holds the last thing said about the game. The
// objects are built only when an assistive tool asks for them, and the notifications below do
// nothing while none listens.
#pragma once

#include <functional>

class QAccessibleEvent;

namespace quintrix {

class BoardWidget;

// Lets Qt build the board's accessible object; once per program, before the board is shown.
void InstallBoardAccessibility();

// A listener Qt does not count, such as a test on a platform without an accessibility bridge:
// while one is set the board follows the game as for an assistive tool, and every event the
// board (and the program's other accessible objects, AccessibleEvents.h) raises is handed to it
// as well as to Qt. An empty function removes it.
void WatchBoardEvents(std::function<void(QAccessibleEvent*)> watcher);

// Stones were placed or taken or the board got a new size: the cells whose words changed are
// renamed, or the whole table is rebuilt after a new size.
void NotifyBoardCellsChanged(BoardWidget* board);
// The keyboard pointer moved to board->PointerX(), PointerY(): news told on the cell it left is
// not told again on the new one.
void NotifyBoardPointerMoved(BoardWidget* board);
// board->LastSaid() is new: the board's description changes, and the focused cell's with it.
void NotifyBoardSaid(BoardWidget* board);
// While the board has the keyboard focus, the pointer's cell takes it, once for everything one
// command moved or said: a screen reader reads the crossing and the news together.
void NotifyBoardFocus(BoardWidget* board);

}  // namespace quintrix
