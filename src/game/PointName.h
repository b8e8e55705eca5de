// Names of the board's crossings as game records write them: columns by letters from the left,
// rows by numbers from the bottom, so the bottom-left crossing (1, GridSize) is "A1".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quintrix {

// A crossing in board coordinates: X from the left, Y from the top, both from 1.
struct BoardPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const BoardPoint&) const = default;
};

// "A" for column 1 up to "U" for column 21.
std::string ColumnName(int x);
// The number of the row that lies on line `y` from the top: GridSize for the top line, 1 for
// the bottom one.
std::string RowName(int y, int gridSize);
// "K10": the column's letter and the row's number.
std::string PointName(int x, int y, int gridSize);
// The crossing a name such as "k10" or "K10" stands for, or nothing when the text is not a
// name or names a crossing off a board of `gridSize`.
std::optional<BoardPoint> ParsePointName(std::string_view name, int gridSize);

}  // namespace quintrix
