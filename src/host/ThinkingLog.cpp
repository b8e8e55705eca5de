// The bounded log of a program's thinking: the oldest lines go first once either bound is met.
#include "host/ThinkingLog.h"

namespace quintrix {

void ThinkingLog::NewGame(int gridSize) {
    // Rows found to be turned stay turned, as rowsTurned_ is not reset here; that belongs to the
    // program and not to one game.
    gridSize_ = gridSize;
    current_ = {};
    moves_.clear();
    rest_.clear();
    ++revision_;
}

void ThinkingLog::Add(std::string line) {
    if (line.size() > MaxLineLength) {
        // Cut at a character's start, so that the text stays whole UTF-8.
        std::size_t cut = MaxLineLength;
        // Looks at the first byte to be dropped: while it continues a character, the cut moves
        // back to that character's start. One of three bytes starting at 1999 is dropped whole.
        while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
            --cut;
        line.resize(cut);
        line += " (cut)";
    }
    ReadThinkingLine(line, gridSize_, current_);
    Keep(std::move(line));
}

void ThinkingLog::Keep(std::string line) {
    bytes_ += line.size();
    lines_.push_back(std::move(line));
    ++added_;
    // The newest line stays even if it alone exceeds MaxBytes. added_ is not lowered for dropped
    // lines, so the indexes of those left do not shift.
    while (lines_.size() > MaxLines || (bytes_ > MaxBytes && lines_.size() > 1)) {
        bytes_ -= lines_.front().size();
        lines_.pop_front();
    }
    ++revision_;
}

// current_ keeps points as they were read, and they are turned only on the way out. A change of
// rowsTurned_ therefore applies at once to the summary under way.
BoardPoint ThinkingLog::Shown(BoardPoint p) const {
    if (rowsTurned_) p.Y = gridSize_ + 1 - p.Y;
    return p;
}

// The order matters: the naming is settled first, so the summary and the rest of the line use it,
// and current_ is cleared last because both are made from it.
void ThinkingLog::Moved(int x, int y) {
    const BoardPoint move{x, y};
    if (!current_.Line.empty()) {
        const BoardPoint first = Shown(current_.Line.front());
        const BoardPoint turned{first.X, gridSize_ + 1 - first.Y};
        // Once could be the program changing its mind; twice running is its way of naming.
        if (first == move) {
            turnedSeen_ = 0;
        } else if (turned == move && ++turnedSeen_ == 2) {
            rowsTurned_ = !rowsTurned_;
            turnedSeen_ = 0;
        }
    }
    const std::string summary = CurrentSummary();
    const std::string played = PointName(x, y, gridSize_);
    moves_.push_front(summary.empty() ? played : played + ": " + summary);
    if (moves_.size() > MaxMoves) moves_.pop_back();
    Keep("== " + moves_.front());
    rest_.clear();
    if (current_.Line.size() > 1 && Shown(current_.Line.front()) == move)
        for (std::size_t i = 1; i < current_.Line.size(); ++i)
            rest_.push_back(Shown(current_.Line[i]));
    current_ = {};
}

std::string ThinkingLog::CurrentSummary() const {
    ThinkingSummary shown = current_;
    for (BoardPoint& p : shown.Line)
        p = Shown(p);
    return ThinkingSummaryText(shown, gridSize_);
}

std::vector<BoardPoint> ThinkingLog::ExpectedLine() const {
    // rest_ went through Shown when it was stored; doing so again would turn its rows back.
    if (current_.Line.empty()) return rest_;
    std::vector<BoardPoint> line;
    for (const BoardPoint& p : current_.Line)
        line.push_back(Shown(p));
    return line;
}

std::string ThinkingLog::Text() const {
    std::string text;
    text.reserve(bytes_ + lines_.size());
    for (const std::string& line : lines_) {
        text += line;
        text += '\n';
    }
    return text;
}

}  // namespace quintrix
