// Positions typed as short text for tests: moves as "c5 d5 e5" (letter = X from 'a' = 1,
// number = Y) and boards drawn row by row ("x" first mover, "o" second mover, "." empty).
#pragma once

#include <cctype>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/Board.h"

namespace quintrix {

// "c5" -> MoveCode 305. Throws on anything that is not a letter followed by a number.
inline MoveCode ParsePoint(std::string_view text) {
    if (text.size() < 2 || !std::islower(static_cast<unsigned char>(text[0])))
        throw std::invalid_argument("bad point: " + std::string(text));
    const int x = text[0] - 'a' + 1;
    int y = 0;
    for (char c : text.substr(1)) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            throw std::invalid_argument("bad point: " + std::string(text));
        y = 10 * y + (c - '0');
    }
    return MakeMoveCode(x, y);
}

inline std::vector<MoveCode> ParsePoints(std::string_view text) {
    std::vector<MoveCode> points;
    std::istringstream in{std::string(text)};
    for (std::string word; in >> word;)
        points.push_back(ParsePoint(word));
    return points;
}

// A game as the engine and the rule see it: the cells, the record and the next move number.
struct Position {
    int GridSize = 19;
    CellGrid Cells;
    MoveArray Moves;
    int MoveNumber = 1;
};

// Plays `moves` in order from an empty board, the first one for the first mover.
inline Position Play(int gridSize, const std::vector<MoveCode>& moves) {
    Position p;
    p.GridSize = gridSize;
    for (MoveCode code : moves) {
        if (p.Cells.at(MoveX(code), MoveY(code)) != EmptyCell)
            throw std::invalid_argument("point played twice");
        p.Cells.at(MoveX(code), MoveY(code)) = CellOfMove(p.MoveNumber);
        p.Moves[p.MoveNumber] = code;
        ++p.MoveNumber;
    }
    return p;
}

inline Position Play(int gridSize, std::string_view moves) {
    return Play(gridSize, ParsePoints(moves));
}

// Plays the stones of both sides alternately, the first mover's first; `first` may hold one
// stone more than `second`, as after a move of the first mover.
inline Position PlaySides(int gridSize, std::string_view first, std::string_view second) {
    const std::vector<MoveCode> a = ParsePoints(first), b = ParsePoints(second);
    if (a.size() != b.size() && a.size() != b.size() + 1)
        throw std::invalid_argument("sides do not alternate");
    std::vector<MoveCode> order;
    for (std::size_t k = 0; k < a.size(); ++k) {
        order.push_back(a[k]);
        if (k < b.size()) order.push_back(b[k]);
    }
    return Play(gridSize, order);
}

// Stones of each side put straight into otherwise empty cells, with no move record.
inline CellGrid PlaceStones(std::string_view first, std::string_view second) {
    CellGrid cells;
    for (MoveCode code : ParsePoints(first))
        cells.at(MoveX(code), MoveY(code)) = FirstMoverCell;
    for (MoveCode code : ParsePoints(second))
        cells.at(MoveX(code), MoveY(code)) = SecondMoverCell;
    return cells;
}

// Cells drawn as rows from the top (Y = 1), each row from the left (X = 1): 'x' is 1, 'o' is 2,
// '#' is 3, '.' is 0. The board size is the number of rows.
inline CellGrid DrawnCells(const std::vector<std::string>& rows) {
    CellGrid cells;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (rows[r].size() != rows.size()) throw std::invalid_argument("board is not square");
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const char ch = rows[r][c];
            const CellCode code = ch == 'x' ? 1 : ch == 'o' ? 2 : ch == '#' ? 3 : 0;
            if (code == 0 && ch != '.') throw std::invalid_argument("bad cell character");
            cells.at(static_cast<int>(c) + 1, static_cast<int>(r) + 1) = code;
        }
    }
    return cells;
}

}  // namespace quintrix
