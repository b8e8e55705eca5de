// The reader of thinking reports. It goes by key words, not by one program's layout: a word it
// knows (depth, eval, nodes, pv, ...) takes the value right after it, past blanks, ':' or '=',
// and everything else on the line is passed over. Each program names points its own way, so the
// word that introduces a line of play says how its points are read.
#include "host/ThinkingLine.h"

#include <cctype>
#include <cstdio>

namespace quintrix {

namespace {

// The cast matters: isalpha takes an unsigned char value, and a plain char above 127 may be
// negative, for which the call is undefined.
bool IsLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// A reading position over text it does not own, so that text must outlive it. A copy is cheap and
// serves for looking ahead: the readers below work on a copy and assign it back only once the
// whole form has matched, which leaves the original position untouched on failure.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    bool AtEnd() const { return at_ >= text_.size(); }
    // The NUL at the end lets callers compare the next character without a bounds check of their
    // own.
    char Peek() const { return AtEnd() ? '\0' : text_[at_]; }
    // Does not test for the end, so call it only after a Peek that found a character. A position
    // beyond the end would make the substr calls here throw.
    void Skip() { ++at_; }

    void SkipBlanks() {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t'))
            ++at_;
    }
    // The blanks, colons and equals signs between a key word and its value.
    void SkipToValue() {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == ':' || Peek() == '='))
            ++at_;
    }
    std::string Word() {
        const std::size_t start = at_;
        while (!AtEnd() && IsLetter(Peek()))
            ++at_;
        return Lower(text_.substr(start, at_ - start));
    }
    // The run of characters up to the next blank or separator.
    std::string_view Token() {
        const std::size_t start = at_;
        while (!AtEnd() && Peek() != ' ' && Peek() != '\t' && Peek() != ',' && Peek() != '|' &&
               Peek() != ';')
            ++at_;
        return text_.substr(start, at_ - start);
    }
    // A decimal number: a sign, digits and a fraction.
    std::optional<double> Number() {
        // The scan runs on a local index and at_ moves only on success. A sign without digits is
        // no number, and a point counts only with a digit after it: "12." gives 12 and leaves the
        // point unread.
        std::size_t end = at_;
        if (end < text_.size() && (text_[end] == '-' || text_[end] == '+')) ++end;
        const std::size_t digits = end;
        while (end < text_.size() && IsDigit(text_[end]))
            ++end;
        if (end == digits) return std::nullopt;
        if (end + 1 < text_.size() && text_[end] == '.' && IsDigit(text_[end + 1])) {
            ++end;
            while (end < text_.size() && IsDigit(text_[end]))
                ++end;
        }
        double value = 0;
        // sscanf needs a terminated string, which a view does not promise. Copying just the
        // scanned characters also keeps it from reading on into an exponent, so "1e5" gives 1.
        const std::string number(text_.substr(at_, end - at_));
        if (std::sscanf(number.c_str(), "%lf", &value) != 1) return std::nullopt;
        at_ = end;
        return value;
    }
    // A count with an optional K, M or G after it ("2574K").
    std::optional<std::uint64_t> Count() {
        if (Peek() == '-' || Peek() == '+') return std::nullopt;
        const auto value = Number();
        if (!value) return std::nullopt;
        double scale = 1;
        const char unit = static_cast<char>(std::toupper(static_cast<unsigned char>(Peek())));
        const char after = at_ + 1 < text_.size() ? text_[at_ + 1] : '\0';
        // The letter is a scale only when no other letter follows. "2574K" gives 2574000, while
        // the m of "20ms" begins a word and the count stays 20.
        if ((unit == 'K' || unit == 'M' || unit == 'G') && !IsLetter(after)) {
            scale = unit == 'K' ? 1e3 : unit == 'M' ? 1e6 : 1e9;
            ++at_;
        }
        const double count = *value * scale;
        // The limit lies below 2^64, so the rounded value fits the cast; written as a negation,
        // the test would refuse a NaN too. The position has already moved past the number here.
        if (!(count >= 0 && count < 1.8e19)) return std::nullopt;
        return static_cast<std::uint64_t>(count + 0.5);
    }
    // Digits and dashes, as a depth is given ("21-39").
    std::string Depth() {
        const std::size_t start = at_;
        while (!AtEnd() && (IsDigit(Peek()) || Peek() == '-'))
            ++at_;
        std::string_view depth = text_.substr(start, at_ - start);
        // A range left open loses its dash, "21-" becoming "21". Text that starts with a dash
        // gives an empty string, which the caller takes as no depth.
        while (!depth.empty() && depth.back() == '-')
            depth.remove_suffix(1);
        return depth.empty() || !IsDigit(depth.front()) ? std::string() : std::string(depth);
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

// How a program's points are read.
enum class Naming {
    LettersRowsFromTop,     // "I7": column I, the 7th line from the top
    LettersRowsFromBottom,  // "Xi10", "i10": column i, row 10 counted from the bottom, the side
                            // to move in front when given
};

// The side is dropped only when a capital X or O has another letter behind it: "Xi10" becomes
// "i10", but "X10" is still column X.
std::optional<BoardPoint> PointOf(std::string_view token, Naming naming, int gridSize) {
    if (naming == Naming::LettersRowsFromBottom && token.size() >= 3 &&
        (token[0] == 'X' || token[0] == 'O') && IsLetter(token[1]))
        token.remove_prefix(1);
    auto point = ParsePointName(token, gridSize);
    // Turns a row counted from the top into one counted from the bottom: on a board of 15, "I7"
    // gets row 15 + 1 - 7 = 9.
    if (point && naming == Naming::LettersRowsFromTop) point->Y = gridSize + 1 - point->Y;
    return point;
}

// Takes points until a token is none. That token is read on a copy, so it stays unread and
// ReadThinkingLine can still take it as the next key word.
std::vector<BoardPoint> LineOf(Cursor& at, Naming naming, int gridSize) {
    std::vector<BoardPoint> line;
    for (;;) {
        at.SkipBlanks();
        Cursor peek = at;
        const auto point = PointOf(peek.Token(), naming, gridSize);
        if (!point) break;
        line.push_back(*point);
        at = peek;
    }
    return line;
}

// A protocol point, "0,14" or "[0,14]": x and y from 0.
std::optional<BoardPoint> ProtocolPointOf(Cursor& at, int gridSize) {
    Cursor peek = at;
    if (peek.Peek() == '[' || peek.Peek() == '(') peek.Skip();
    const auto x = peek.Count();
    if (!x || peek.Peek() != ',') return std::nullopt;
    peek.Skip();
    const auto y = peek.Count();
    // The range is tested on the unsigned counts, before the casts to int. The step to board
    // points from 1 comes last: "0,14" gives (1, 15). A closing bracket stays unread, and the main
    // loop skips it.
    if (!y || *x >= static_cast<std::uint64_t>(gridSize) ||
        *y >= static_cast<std::uint64_t>(gridSize))
        return std::nullopt;
    at = peek;
    return BoardPoint{static_cast<int>(*x) + 1, static_cast<int>(*y) + 1};
}

// "M5", "+M5", "-M3", "#5": a forced win (or with a minus a forced loss) in so many moves.
std::optional<int> ForcedOf(Cursor& at) {
    Cursor peek = at;
    int sign = 1;
    if (peek.Peek() == '+' || peek.Peek() == '-') {
        sign = peek.Peek() == '-' ? -1 : 1;
        peek.Skip();
    }
    if (peek.Peek() != 'M' && peek.Peek() != 'm' && peek.Peek() != '#') return std::nullopt;
    peek.Skip();
    const auto moves = peek.Count();
    // Zero is refused because the sign alone tells a win from a loss, and the upper limit keeps
    // the cast to int in range. "-M3" gives -3.
    if (!moves || *moves == 0 || *moves > 1000) return std::nullopt;
    at = peek;
    return sign * static_cast<int>(*moves);
}

std::string NumberText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

// Rounds down, and changes unit late so that at least two digits remain: 9999 stays as it is,
// 2574000 becomes "2574K" and 12345678 becomes "12M".
std::string CountText(std::uint64_t count) {
    if (count < 10000) return std::to_string(count);
    if (count < 10000000) return std::to_string(count / 1000) + "K";
    return std::to_string(count / 1000000) + "M";
}

std::string TimeText(std::uint32_t ms) {
    if (ms < 1000) return std::to_string(ms) + " ms";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", ms / 1000.0);
    return text;
}

std::string_view WithoutLogWord(std::string_view line) {
    for (const std::string_view word : {"MESSAGE", "DEBUG"}) {
        // The word must end the line or have a blank after it, so "DEBUGGER" is left whole. The
        // blank stays in the result, where the main loop passes over it.
        if (line.size() >= word.size() && Lower(line.substr(0, word.size())) == Lower(word) &&
            (line.size() == word.size() || line[word.size()] == ' ' || line[word.size()] == '\t'))
            return line.substr(word.size());
    }
    return line;
}

}  // namespace

bool ThinkingSummary::Empty() const {
    // Compares with a fresh summary, so a field added to the struct is covered without a change
    // here.
    return *this == ThinkingSummary{};
}

// Each pass uses up at least one character, so the loop ends on any input. A field changes only
// when its value can be read: "depth 21-39 eval 211 speed 1306K" sets three fields, while "depth
// ?" leaves the held depth and does not count as named.
bool ReadThinkingLine(std::string_view line, int gridSize, ThinkingSummary& summary) {
    Cursor at(WithoutLogWord(line));
    bool named = false;
    while (!at.AtEnd()) {
        if (!IsLetter(at.Peek())) {
            at.Skip();
            continue;
        }
        const std::string word = at.Word();
        // A word glued to digits ("Xi10" outside a line of play) is no key word.
        if (IsDigit(at.Peek())) continue;
        at.SkipToValue();
        if (word == "depth") {
            if (std::string depth = at.Depth(); !depth.empty()) {
                summary.Depth = std::move(depth);
                named = true;
            }
        } else if (word == "eval" || word == "ev" || word == "val" || word == "score") {
            // A forced result and a score replace each other, so the summary never keeps an old
            // score beside a newer forced win, or the reverse.
            if (const auto forced = ForcedOf(at)) {
                summary.ForcedIn = forced;
                summary.Score.reset();
                named = true;
            } else if (const auto score = at.Number()) {
                summary.Score = score;
                summary.ForcedIn.reset();
                named = true;
            }
        } else if (word == "winrate" || word == "wr") {
            if (const auto rate = at.Number(); rate && *rate >= 0 && *rate <= 100) {
                summary.WinRate = rate;
                named = true;
            }
        } else if (word == "win" || word == "wins" || word == "mate" || word == "lose" ||
                   word == "loses" || word == "loss") {
            // These words count only when "in" and a number follow. Until then only the copy
            // moves, so in "loss depth 9" the depth is still read.
            Cursor peek = at;
            if (peek.Word() == "in") {
                peek.SkipBlanks();
                if (const auto moves = peek.Count(); moves && *moves > 0 && *moves <= 1000) {
                    // Matches lose, loses and loss, so "loses in 7" is stored as -7; the other
                    // words here, mate among them, count as wins.
                    const bool loss = word.rfind("los", 0) == 0;
                    summary.ForcedIn = static_cast<int>(*moves) * (loss ? -1 : 1);
                    summary.Score.reset();
                    named = true;
                    at = peek;
                }
            }
        } else if (word == "node" || word == "nodes") {
            if (const auto nodes = at.Count()) {
                summary.Nodes = nodes;
                named = true;
            }
        } else if (word == "speed" || word == "nps") {
            if (const auto speed = at.Count()) {
                summary.Speed = speed;
                named = true;
            }
        } else if (word == "time") {
            if (const auto time = at.Number(); time && *time >= 0 && *time < 4e9) {
                // The unit is read on a copy because the next word may be a key word, as in "time
                // 850 depth 12". Without a unit the number is taken as milliseconds; "1.97 s"
                // gives 1970.
                Cursor unit = at;
                unit.SkipBlanks();
                const std::string name = unit.Word();
                const double ms = name == "s" || name == "sec" ? *time * 1000 : *time;
                // Tested again because seconds have been multiplied by 1000: 5000000 s passes the
                // first limit but would not fit 32 bits.
                if (ms < 4e9) {
                    summary.TimeMs = static_cast<std::uint32_t>(ms + 0.5);
                    named = true;
                }
            }
        } else if (word == "bestline" || word == "pv") {
            const Naming naming =
                word == "bestline" ? Naming::LettersRowsFromTop : Naming::LettersRowsFromBottom;
            if (auto points = LineOf(at, naming, gridSize); !points.empty()) {
                summary.Line = std::move(points);
                named = true;
            }
        } else if (word == "best" || word == "bestmove") {
            if (const auto point = ProtocolPointOf(at, gridSize)) {
                // Replaces the whole held line with this one point, even when a longer line was
                // read before.
                summary.Line = {*point};
                named = true;
            }
        }
    }
    return named;
}

// Joins the fields that are set in a fixed order, whatever order the program gave them in. An
// empty summary gives "", which ThinkingLog::Moved relies on to log a move without a colon.
std::string ThinkingSummaryText(const ThinkingSummary& summary, int gridSize) {
    std::vector<std::string> parts;
    if (!summary.Depth.empty()) parts.push_back("depth " + summary.Depth);
    if (summary.ForcedIn)
        parts.push_back(
            (*summary.ForcedIn > 0 ? "wins in " : "loses in ") +
            std::to_string(*summary.ForcedIn > 0 ? *summary.ForcedIn : -*summary.ForcedIn));
    if (summary.Score) parts.push_back("eval " + NumberText(*summary.Score));
    if (summary.WinRate) parts.push_back("win rate " + NumberText(*summary.WinRate) + "%");
    if (summary.Nodes) parts.push_back("nodes " + CountText(*summary.Nodes));
    if (summary.Speed) parts.push_back("speed " + CountText(*summary.Speed));
    if (summary.TimeMs) parts.push_back("time " + TimeText(*summary.TimeMs));
    if (!summary.Line.empty()) {
        std::string line = "line";
        for (const BoardPoint& p : summary.Line)
            line += " " + PointName(p.X, p.Y, gridSize);
        parts.push_back(std::move(line));
    }
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : ", ") + part;
    // Parts are written in lower case and only the finished text gets its capital, since any of
    // them may come first.
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

}  // namespace quintrix
