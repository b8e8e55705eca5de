// What an opponent program tells of its thinking, read from the lines it prints while it thinks:
// the depth, the evaluation, the nodes, the speed, the time and the line of play it expects.
// Programs print this in forms of their own; the reader knows the common ones by their key
// words, and a line it cannot read stays a line of the log and nothing more.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/PointName.h"

namespace quintrix {

struct ThinkingSummary {
    std::string Depth;              // as the program gives it: "11", "21-39"
    std::optional<double> Score;    // the program's own units
    std::optional<double> WinRate;  // in per cent
    std::optional<int> ForcedIn;    // a forced win in N moves; a forced loss is -N
    std::optional<std::uint64_t> Nodes;
    std::optional<std::uint64_t> Speed;  // nodes per second, or the program's own unit
    std::optional<std::uint32_t> TimeMs;
    std::vector<BoardPoint> Line;  // the expected line, its first point the program's move

    bool Empty() const;
    bool operator==(const ThinkingSummary&) const = default;
};

// Reads what `line` (with or without its MESSAGE or DEBUG word) tells of the program's thinking
// into `summary`: each field the line names replaces the one held, the others stay, since a
// program may spread one report over several lines. False when the line names none.
bool ReadThinkingLine(std::string_view line, int gridSize, ThinkingSummary& summary);

// The summary as one line for the window and a screen reader:
// "Depth 21-39, eval 211, nodes 2574K, speed 1306K, time 1.97 s, line J9 G11 K9".
std::string ThinkingSummaryText(const ThinkingSummary& summary, int gridSize);

}  // namespace quintrix
