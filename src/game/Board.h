// The board, the record of moves and the cell codes shared by every part of the program.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>

namespace quintrix {

constexpr int MinGridSize = 5;
constexpr int MaxGridSize = 21;
constexpr int MaxMoves = MaxGridSize * MaxGridSize;  // 441 points on the largest board

// A point packed as 100 * X + Y; 0 stands for "no move".
using MoveCode = std::uint16_t;

constexpr MoveCode MakeMoveCode(int x, int y) {
    return static_cast<MoveCode>(100 * x + y);
}
constexpr int MoveX(MoveCode code) {
    return code / 100;
}
constexpr int MoveY(MoveCode code) {
    return code % 100;
}

// Cell codes. The side that moved first owns 1, the other side 2; 3 appears only in the
// computer player's private copies.
using CellCode = std::uint8_t;
constexpr CellCode EmptyCell = 0;
constexpr CellCode FirstMoverCell = 1;
constexpr CellCode SecondMoverCell = 2;
constexpr CellCode ScratchMark = 3;

// The 21 x 21 cells, indexed [X][Y] from 1, X the major index: the cell of (X, Y) is byte
// 21 * (X - 1) + (Y - 1). Only the square 1..GridSize is in use; the rest may hold stale codes.
struct CellGrid {
    std::array<CellCode, MaxMoves> Cells{};

    CellCode& at(int x, int y) {
        assert(x >= 1 && x <= MaxGridSize && y >= 1 && y <= MaxGridSize);
        return Cells[MaxGridSize * (x - 1) + (y - 1)];
    }
    CellCode at(int x, int y) const {
        assert(x >= 1 && x <= MaxGridSize && y >= 1 && y <= MaxGridSize);
        return Cells[MaxGridSize * (x - 1) + (y - 1)];
    }
    bool operator==(const CellGrid&) const = default;
};

// The moves in playing order, entry k (1..441) holding move k.
struct MoveArray {
    std::array<MoveCode, MaxMoves> Entries{};

    MoveCode& operator[](int k) {
        assert(k >= 1 && k <= MaxMoves);
        return Entries[k - 1];
    }
    MoveCode operator[](int k) const {
        assert(k >= 1 && k <= MaxMoves);
        return Entries[k - 1];
    }
    bool operator==(const MoveArray&) const = default;
};

// The cell code of the side that did not move with `side`.
constexpr CellCode OpponentOf(CellCode side) {
    return side == 1 ? 2 : 1;
}

// The cell code a move gets from its number alone: odd moves belong to the first mover.
constexpr CellCode CellOfMove(int k) {
    return k % 2 == 1 ? FirstMoverCell : SecondMoverCell;
}

// How one move's stone is drawn: its offset from the grid point, chosen at its first drawing.
struct StoneRecord {
    bool Placed = false;
    std::int16_t OffsetX = 0;
    std::int16_t OffsetY = 0;
};

// One StoneRecord per move number, 1..441.
struct StoneArray {
    std::array<StoneRecord, MaxMoves> Entries{};

    StoneRecord& operator[](int k) {
        assert(k >= 1 && k <= MaxMoves);
        return Entries[k - 1];
    }
    const StoneRecord& operator[](int k) const {
        assert(k >= 1 && k <= MaxMoves);
        return Entries[k - 1];
    }
};

}  // namespace quintrix
