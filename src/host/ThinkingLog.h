// What an opponent program has said of its thinking in this run, kept within bounds: the last
// lines it printed (at most MaxLines, and MaxBytes of text, each line cut at MaxLineLength), the
// summary of the move it is thinking about and those of its last moves. A program that chatters
// without end costs the game no more memory than that.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "host/ThinkingLine.h"

namespace quintrix {

class ThinkingLog {
public:
    static constexpr std::size_t MaxLines = 3000;
    static constexpr std::size_t MaxBytes = 1024 * 1024;
    static constexpr std::size_t MaxLineLength = 2000;
    static constexpr std::size_t MaxMoves = 200;

    // A new game on a board of `gridSize`: the summaries start afresh, the lines stay.
    void NewGame(int gridSize);
    // A line the program printed, as text to show (the caller has decoded it and escaped its
    // control characters).
    void Add(std::string line);
    // The program played board point (x, y), from 1: the summary of that move is complete.
    // When the program names its rows the other way round than they were read, and two moves
    // running show it, the rows of its lines are read the other way from then on.
    void Moved(int x, int y);

    // The lines, oldest first; line i of all ever added is Lines()[i - FirstIndex()].
    const std::deque<std::string>& Lines() const { return lines_; }
    std::uint64_t FirstIndex() const { return added_ - lines_.size(); }
    std::uint64_t NextIndex() const { return added_; }
    // The summary of the move under way ("" when the program said nothing of it yet).
    std::string CurrentSummary() const;
    // The line the program expects from here: that of the move under way, else what remained of
    // its last move's line after that move, as board points from 1.
    std::vector<BoardPoint> ExpectedLine() const;
    // The summaries of the last moves, latest first: "H8: Depth 11, eval 119".
    const std::deque<std::string>& Moves() const { return moves_; }
    // Every line, each ended by a line feed, as Copy and Save give them.
    std::string Text() const;
    // Grows with every change, so that a view can tell whether it is up to date.
    std::uint64_t Revision() const { return revision_; }

private:
    BoardPoint Shown(BoardPoint p) const;
    void Keep(std::string line);

    int gridSize_ = 15;
    std::deque<std::string> lines_;
    std::size_t bytes_ = 0;
    std::uint64_t added_ = 0;
    ThinkingSummary current_;
    bool rowsTurned_ = false;
    int turnedSeen_ = 0;  // moves running that were the first point with its rows turned
    std::deque<std::string> moves_;
    std::vector<BoardPoint> rest_;  // the last move's line after the move
    std::uint64_t revision_ = 0;
};

}  // namespace quintrix
