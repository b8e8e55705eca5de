// The gomoku AI protocol of tournament managers: one text line in, the brain's reply lines out.
//
// The brain keeps one position (board size, cells, move list, move number) and answers move
// requests with ComputerMove for the side to move. Every command either succeeds as a whole or
// answers one ERROR line and leaves the position exactly as it was, so a manager that sends a
// bad line can carry on as if it had never been sent.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "game/Board.h"
#include "game/Random.h"

namespace quintrix {

// Longest input line the brain reads, line ending excluded. Longer lines are answered with an
// ERROR; only their first MaxLineLength + 1 characters are ever kept in memory.
constexpr std::size_t MaxLineLength = 1024;

// Reads one line from `in` into `line`, without its LF or CR LF ending. Keeps at most
// MaxLineLength + 1 characters, so a longer line shows up as one of MaxLineLength + 1; the rest
// of it is read and dropped. Returns false at end of input when nothing was read.
bool ReadProtocolLine(std::istream& in, std::string& line);

// Who is to move in the brain's game, and what has been played.
struct BrainPosition {
    int GridSize = 0;  // 0 until the first START
    CellGrid BoardCells;
    MoveArray MoveList;
    int MoveNumber = 1;  // the number of the next move
    // The brain's own cell code (1 when it moved first), 0 while the board is empty and the
    // first mover is not known yet.
    CellCode BrainCell = EmptyCell;

    bool operator==(const BrainPosition&) const = default;
};

class Brain {
public:
    // `random` is the one source of random numbers of the whole session.
    explicit Brain(RandomSource& random);

    // Handles one input line (line ending already removed) and returns the lines to answer;
    // INFO, END, blank lines and the stone lines of a BOARD answer nothing.
    std::vector<std::string> HandleLine(std::string_view line);

    // END has been received; the program should exit.
    bool Ended() const { return ended_; }

    const BrainPosition& Position() const { return position_; }

private:
    // One stone line of a BOARD block.
    struct BoardStone {
        int X = 0;
        int Y = 0;
        bool Own = false;
    };

    std::vector<std::string> HandleCommand(std::string_view command, std::string_view rest);
    std::string Start(std::string_view rest);
    std::string RectStart(std::string_view rest);
    std::string Begin(std::string_view rest);
    std::string Turn(std::string_view rest);
    std::string TakeBack(std::string_view rest);
    std::string Restart(std::string_view rest);
    std::string About(std::string_view rest) const;
    void OpenBoard(std::string_view rest);
    std::vector<std::string> HandleBoardLine(std::string_view line);
    void AddBoardStone(std::string_view line);
    std::string FinishBoard();

    // Asks the engine for the side to move in `position` and records the move there. Returns
    // the reply, or an empty string and sets `error` when no move may be asked for.
    std::string MoveFor(BrainPosition& position, std::string& error);

    RandomSource& random_;
    BrainPosition position_;
    bool ended_ = false;

    // Between BOARD and DONE: the stones read so far and the first fault of the block.
    bool inBoard_ = false;
    std::vector<BoardStone> boardStones_;
    CellGrid boardSeen_;
    std::string boardError_;
};

}  // namespace quintrix
