// Crossing names: letters for columns, numbers from the bottom for rows.
#include "game/PointName.h"

#include <cctype>

namespace quintrix {

std::string ColumnName(int x) {
    return std::string(1, static_cast<char>('A' + x - 1));
}

std::string RowName(int y, int gridSize) {
    return std::to_string(gridSize + 1 - y);
}

std::string PointName(int x, int y, int gridSize) {
    std::string name = ColumnName(x);
    name.append(RowName(y, gridSize));
    return name;
}

std::optional<BoardPoint> ParsePointName(std::string_view name, int gridSize) {
    // One letter and at most two digits without a leading zero: nothing else names a crossing.
    if (name.size() < 2 || name.size() > 3) return std::nullopt;
    const unsigned char letter = static_cast<unsigned char>(name[0]);
    if (!std::isalpha(letter)) return std::nullopt;
    if (name[1] == '0') return std::nullopt;
    int row = 0;
    for (char c : name.substr(1)) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        row = 10 * row + (c - '0');
    }
    const int x = std::toupper(letter) - 'A' + 1;
    if (x > gridSize || row < 1 || row > gridSize) return std::nullopt;
    return BoardPoint{x, gridSize + 1 - row};
}

}  // namespace quintrix
