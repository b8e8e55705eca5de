// What the window of the opponent's thinking shows, and what it asks of the game.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quintrix {

// One update of the window. The lines come a batch at a time: the window keeps the last
// ThinkingContent::MaxLines of them, as the game's own log does.
struct ThinkingContent {
    static constexpr int MaxLines = 3000;
    // In place of a program's thinking: why there is none ("" while a program plays).
    std::string Note;
    // The summary of the move under way, else of the last move.
    std::string Current;
    // The summaries of the program's last moves, latest first.
    std::vector<std::string> Moves;
    // The lines added since the last update, oldest first.
    std::vector<std::string> NewLines;
    // The lines shown so far go before NewLines are added.
    bool Restart = false;
    // The check box "Show the expected line on the board".
    bool ShowLine = false;
};

// A small numbered mark on the board: the picture pixel of a crossing of the expected line and
// its place in the line, from 1.
struct LineMark {
    int X = 0;
    int Y = 0;
    int Number = 0;
    bool operator==(const LineMark&) const = default;
};

// The window's buttons.
struct ThinkingWindowEvents {
    std::function<void()> Copy;          // the log to the clipboard as text
    std::function<void()> Save;          // the log to a text file the player chooses
    std::function<void(bool)> ShowLine;  // the check box was ticked or cleared
};

// Where a window stands on the screen: its frame's top-left corner and its inner size.
struct WindowPlace {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const WindowPlace&) const = default;
};

}  // namespace quintrix
