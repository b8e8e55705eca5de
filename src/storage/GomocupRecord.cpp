// Reading, checking and writing Gomocup records.
#include "storage/GomocupRecord.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "game/WinRule.h"
#include "storage/AtomicFile.h"

namespace quintrix {

namespace {

constexpr int HumanLevel = 0;
constexpr int ComputerLevel = 11;
// Longer numbers are held at this value: far off any board, and past the most time a record's
// moves may take.
constexpr std::uint32_t LargestNumber = std::numeric_limits<std::uint32_t>::max();
constexpr std::size_t QuotedLineLength = 40;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
// The trailer's last line; the manager's "result,league" line may follow it.
constexpr std::string_view TrailerEnd = "-1";
// The name written for an opponent program whose own name would not read back as a name.
constexpr std::string_view UnreadableName = "Opponent";

std::string_view WithoutByteOrderMark(std::string_view text) {
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    return text;
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Digits only; longer values are held at LargestNumber.
std::optional<std::uint32_t> NumberOf(std::string_view text) {
    text = Trimmed(text);
    // A blank field is no number rather than 0, so in "15,,20" the missing y is refused and not
    // read as a coordinate.
    if (text.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        // Holding the value at each digit, not after the loop, keeps a long run of digits from
        // wrapping: the sum before the cut is at most 9,999,999,999. The result also fits an int,
        // which ParseHeader's casts need.
        value = std::min<std::uint64_t>(value * 10 + static_cast<std::uint64_t>(c - '0'),
                                        LargestNumber);
    }
    return static_cast<std::uint32_t>(value);
}

std::vector<std::string_view> Fields(std::string_view line, char separator) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const auto end = line.find(separator, start);
        // The result has at least one field, even for an empty line, and a separator at the end
        // adds an empty one: "3,4," gives "3", "4" and "". ParseMoveLine relies on these counts.
        fields.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return fields;
        start = end + 1;
    }
}

// The lines of the text without their line ends, each LF, CR LF or a lone CR; a last line end
// adds no empty line.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const auto end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        const bool crLf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        start = end + (crLf ? 2 : 1);
    }
    return lines;
}

// Whether a line is meant as a move: numbers, signs and commas only, with a comma among them
// ("-3,5,0", "+5,5"), or three fields or more that start with a number ("8,8,fast"). The
// trailer's lines ("-1", a name, "1,Freestyle20_1") are none of these.
bool LooksLikeMove(std::string_view line) {
    const std::string_view text = Trimmed(line);
    if (text.find(',') != std::string_view::npos &&
        text.find_first_of("0123456789") != std::string_view::npos &&
        text.find_first_not_of("0123456789+-, \t") == std::string_view::npos)
        return true;
    const std::vector<std::string_view> fields = Fields(text, ',');
    return fields.size() >= 3 && NumberOf(fields[0]).has_value();
}

// The manager's "result,league" line, right after the trailer's "-1".
bool IsResultLine(std::string_view line, std::string_view lineBefore) {
    const std::vector<std::string_view> fields = Fields(Trimmed(line), ',');
    return Trimmed(lineBefore) == TrailerEnd && fields.size() == 2 && NumberOf(fields[0]);
}

// A line as a message may show it: printable characters only, and not too many of them.
std::string Printable(std::string_view line) {
    std::string text;
    // The cut counts bytes, and each byte outside the printable ASCII range becomes its own
    // question mark, so a two-byte UTF-8 letter shows as two.
    for (char c : Trimmed(line).substr(0, QuotedLineLength))
        text += c >= ' ' && c <= '~' ? c : '?';
    if (Trimmed(line).size() > QuotedLineLength) text += "...";
    return text;
}

// A player's name as one trailer line that reads back as a name, not as a move or the end.
std::string NameLine(std::string_view name) {
    std::string line;
    for (char c : name)
        line += static_cast<unsigned char>(c) < ' ' || c == '\x7f' ? '?' : c;
    if (Trimmed(line).empty() || LooksLikeMove(line) || Trimmed(line) == TrailerEnd)
        return std::string(UnreadableName);
    return line;
}

GomocupError Error(GomocupProblem problem, int line = 0) {
    GomocupError error;
    error.Problem = problem;
    error.Line = line;
    return error;
}

GomocupError NotANumber(std::string_view line, int lineNumber) {
    GomocupError error = Error(GomocupProblem::NotANumber, lineNumber);
    error.Text = Printable(line);
    return error;
}

struct Header {
    int Width = 0;
    int Height = 0;
    // Who the header names as the one human, as a WhoStarts code; -1 when it names no single one.
    int HumanWhoStarts = -1;
};

// "Piskvorky <W>x<H>, <L1>:<L2>, <h>": the size must be there; the levels and the first mover's
// index are optional, and when they cannot be read the record names no human.
std::variant<Header, GomocupError> ParseHeader(std::string_view line) {
    // The signature is skipped by its length without a check, so the caller must have found it
    // first, as ParseGomocupRecord does; substr would throw on a shorter line.
    std::string_view rest = Trimmed(line.substr(GomocupSignature.size()));
    const auto comma = rest.find(',');
    // Without a comma the count is npos, and the whole rest is taken as the size.
    const std::string_view size = rest.substr(0, comma);
    const auto times = size.find_first_of("xX");
    if (times == std::string_view::npos) return NotANumber(line, 1);
    const auto width = NumberOf(size.substr(0, times));
    const auto height = NumberOf(size.substr(times + 1));
    if (!width || !height) return NotANumber(line, 1);
    Header header;
    header.Width = static_cast<int>(*width);
    header.Height = static_cast<int>(*height);
    if (comma == std::string_view::npos) return header;

    const std::vector<std::string_view> parts = Fields(rest.substr(comma + 1), ',');
    if (parts.size() < 2) return header;
    const std::vector<std::string_view> levels = Fields(parts[0], ':');
    if (levels.size() != 2) return header;
    const auto first = NumberOf(levels[0]);
    const auto second = NumberOf(levels[1]);
    const auto starter = NumberOf(parts[1]);
    if (!first || !second || !starter || *starter > 1) return header;
    // The levels stand in the players' order and the index tells which of the two moved first.
    // "0:11, 1" makes 11 the first mover and 0 the second, so the human is second and the code is
    // 1. Two zeros, or two levels above zero, match neither test below and leave -1.
    const std::uint32_t firstMover = *starter == 0 ? *first : *second;
    const std::uint32_t secondMover = *starter == 0 ? *second : *first;
    if (firstMover == HumanLevel && secondMover != HumanLevel) header.HumanWhoStarts = 0;
    if (firstMover != HumanLevel && secondMover == HumanLevel) header.HumanWhoStarts = 1;
    return header;
}

struct MoveLine {
    std::uint32_t X = 0;
    std::uint32_t Y = 0;
    std::uint32_t Time = 0;
};

// A move-shaped line as a move: "x,y" or "x,y,ms", in whole numbers.
std::variant<MoveLine, GomocupError> ParseMoveLine(std::string_view line, int lineNumber) {
    const std::vector<std::string_view> fields = Fields(line, ',');
    const auto x = NumberOf(fields[0]);
    const auto y = fields.size() >= 2 ? NumberOf(fields[1]) : std::nullopt;
    if (!x || !y) return NotANumber(line, lineNumber);
    std::uint32_t time = 0;
    if (fields.size() >= 3 && !Trimmed(fields[2]).empty()) {
        const auto ms = NumberOf(fields[2]);
        if (!ms) return NotANumber(line, lineNumber);
        time = *ms;
    }
    return MoveLine{*x, *y, time};
}

// Whether the position of `moves` stones is decided: five, a full board, or no line left open.
bool IsDecided(const CellGrid& cells, int gridSize, std::size_t moves, bool& five) {
    WinResult result;
    bool noOneCanWin = false;
    // The count passed is one more than the stones laid, the same value SavedGameOfRecord stores
    // as MoveNumber.
    const bool over = GameOverOnBoard(cells, gridSize, static_cast<std::uint16_t>(moves + 1),
                                      result, noOneCanWin);
    // This is narrower than the return value: a game that is over without a winner leaves it
    // false. The replay stops only at a five, so a record may go on after no line is left open.
    five = over && result.WinX != -1 && !noOneCanWin;
    return over;
}

}  // namespace

bool IsGomocupRecordName(std::string_view fileName) {
    constexpr std::string_view Extension = ".psq";
    // This test comes first because the subtraction below would wrap round on a shorter name.
    if (fileName.size() < Extension.size()) return false;
    const std::string_view end = fileName.substr(fileName.size() - Extension.size());
    return std::equal(end.begin(), end.end(), Extension.begin(), [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
    });
}

bool LooksLikeGomocupRecord(std::string_view bytes) {
    return WithoutByteOrderMark(bytes).starts_with(GomocupSignature);
}

GomocupRecord GomocupRecordOf(const GameRecord& game) {
    GomocupRecord record;
    record.GridSize = game.GridSize;
    record.WhoStarts = game.WhoStarts == 1 ? 1 : 0;
    // MoveNumber is the number of the move to come, so a value of 4 gives moves 1 to 3; entries
    // from MoveNumber on are left out.
    for (int k = 1; k < game.MoveNumber && k <= MaxMoves; ++k) {
        record.Moves.push_back(game.MoveList[k]);
        record.Times.push_back(MoveMilliseconds(game, k));
    }
    return record;
}

std::string EncodeGomocupRecord(const GomocupRecord& record, const GomocupPlayers& players) {
    const int first = record.WhoStarts == 1 ? ComputerLevel : HumanLevel;
    const int second = record.WhoStarts == 1 ? HumanLevel : ComputerLevel;
    const std::string size = std::to_string(record.GridSize);
    std::string text = std::string(GomocupSignature) + " " + size + "x" + size + ", " +
                       std::to_string(first) + ":" + std::to_string(second) + ", 0\r\n";
    for (std::size_t i = 0; i < record.Moves.size(); ++i) {
        const std::uint32_t time = i < record.Times.size() ? record.Times[i] : 0;
        text += std::to_string(MoveX(record.Moves[i])) + "," +
                std::to_string(MoveY(record.Moves[i])) + "," + std::to_string(time) + "\r\n";
    }
    const std::string& firstName = record.WhoStarts == 1 ? players.Computer : players.Human;
    const std::string& secondName = record.WhoStarts == 1 ? players.Human : players.Computer;
    text += NameLine(firstName) + "\r\n" + NameLine(secondName) + "\r\n";
    text += std::string(TrailerEnd) + "\r\n";
    return text;
}

std::variant<GomocupRecord, GomocupError> ParseGomocupRecord(std::string_view text) {
    if (text.size() > MaxGomocupRecordBytes) return Error(GomocupProblem::TooLong);
    if (!LooksLikeGomocupRecord(text)) return Error(GomocupProblem::NotARecord, 1);
    const std::vector<std::string_view> lines = Lines(WithoutByteOrderMark(text));
    const auto header = ParseHeader(lines.front());
    if (const auto* error = std::get_if<GomocupError>(&header)) return *error;
    const Header& size = std::get<Header>(header);
    if (size.Width != size.Height || size.Width < MinGridSize || size.Width > MaxGridSize) {
        GomocupError error = Error(GomocupProblem::BoardSize, 1);
        error.Width = size.Width;
        error.Height = size.Height;
        error.Text = Printable(lines.front());
        return error;
    }

    GomocupRecord record;
    record.GridSize = static_cast<std::uint16_t>(size.Width);
    CellGrid cells;
    bool five = false;
    std::uint64_t played = 0;
    // A move on a stone is kept here until the record shows whether it was the last.
    std::optional<GomocupError> refused;
    std::size_t trailer = 0;  // the index of the trailer's first line, once it has begun
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const int lineNumber = static_cast<int>(i) + 1;
        if (trailer == 0) {
            if (Trimmed(lines[i]).empty()) continue;
            if (!LooksLikeMove(lines[i])) {
                trailer = i;
                continue;
            }
        } else {
            if (!LooksLikeMove(lines[i]) || IsResultLine(lines[i], lines[i - 1])) continue;
            GomocupError error = Error(GomocupProblem::MoveAfterTheEnd, lineNumber);
            error.Text = Printable(lines[i]);
            error.EndLine = static_cast<int>(trailer) + 1;
            error.EndText = Printable(lines[trailer]);
            return error;
        }
        if (refused) return *refused;
        const auto parsed = ParseMoveLine(lines[i], lineNumber);
        if (const auto* error = std::get_if<GomocupError>(&parsed)) return *error;
        const MoveLine& move = std::get<MoveLine>(parsed);
        const int k = static_cast<int>(record.Moves.size()) + 1;
        GomocupError error = Error(GomocupProblem::OffTheBoard, lineNumber);
        error.Move = k;
        error.Width = error.Height = record.GridSize;
        error.Text = Printable(lines[i]);
        // Our rule ends a game at its first five; a record that goes on from there was played
        // under other rules, and is kept whole for review with where its first five was made.
        if (k > 1 && record.FiveMadeAt == 0) {
            WinResult result;
            bool noOneCanWin = false;
            if (GameOverOnBoard(cells, record.GridSize, static_cast<std::uint16_t>(k), result,
                                noOneCanWin) &&
                result.WinX != -1 && !noOneCanWin) {
                record.FiveMadeAt = k - 1;
                record.FirstFive = result;
            }
        }
        if (move.X < 1 || move.X > record.GridSize || move.Y < 1 || move.Y > record.GridSize)
            return error;
        const int x = static_cast<int>(move.X);
        const int y = static_cast<int>(move.Y);
        CellCode& cell = cells.at(x, y);
        if (cell != EmptyCell) {
            error.Problem = GomocupProblem::PointTaken;
            refused = error;
            continue;
        }
        played += move.Time;
        if (played > MaxGomocupPlayedMs) {
            error.Problem = GomocupProblem::TooMuchTime;
            return error;
        }
        cell = CellOfMove(k);
        record.Moves.push_back(MakeMoveCode(x, y));
        record.Times.push_back(move.Time);
    }
    record.RefusedLastMove = refused;
    // A five followed only by a refused move is a record that ends at its five.
    if (record.FiveMadeAt == static_cast<int>(record.Moves.size())) {
        record.FiveMadeAt = 0;
        record.FirstFive = {};
    }

    // A record that ended on a refused move is a finished game.
    const bool decided =
        IsDecided(cells, record.GridSize, record.Moves.size(), five) || record.RefusedLastMove;
    const int sideToMove = record.Moves.size() % 2 == 0 ? 0 : 1;
    const bool headerHolds =
        size.HumanWhoStarts >= 0 && (decided || size.HumanWhoStarts == sideToMove);
    record.WhoStarts = static_cast<std::uint8_t>(headerHolds ? size.HumanWhoStarts : sideToMove);
    return record;
}

SavedGame SavedGameOfRecord(const GomocupRecord& record) {
    SavedGame saved;
    saved.GridSize = record.GridSize;
    saved.WhoStarted = record.WhoStarts;
    saved.MoveNumber = static_cast<std::uint16_t>(record.Moves.size() + 1);
    saved.HighestMoveNumber = saved.MoveNumber;
    saved.MaxUndos = GameRecord{}.MaxUndos;
    // The sum is 64 bits wide, so it cannot wrap before it is held to the clock's range.
    std::uint64_t played = 0;
    for (std::uint32_t time : record.Times)
        played += time;
    // The saved game's clock is a signed 32-bit count of milliseconds.
    played = std::min<std::uint64_t>(played, std::numeric_limits<std::int32_t>::max());
    // The clock is split by 65535, not 65536: 100000 ms gives 1 and 34465. The limit above keeps
    // the high part at 32768 or less, so both parts fit 16 bits.
    saved.TimeHigh = static_cast<std::uint16_t>(played / 65535);
    saved.TimeLow = static_cast<std::uint16_t>(played % 65535);
    saved.Moves = record.Moves;
    return saved;
}

bool WriteGomocupRecordFile(const std::filesystem::path& file, const GomocupRecord& record,
                            const GomocupPlayers& players) {
    // Save As: the player named the folder, which is refused when missing, never made.
    return WriteFileAtomically(file, EncodeGomocupRecord(record, players), MissingFolders::Refuse);
}

std::string GomocupErrorMessage(const GomocupError& error, const std::string& fileName) {
    const std::string cannot = "Cannot open \"" + fileName + "\": ";
    const std::string line = "line " + std::to_string(error.Line) + " (\"" + error.Text + "\")";
    const std::string move = "move " + std::to_string(error.Move) + " on " + line;
    const std::string size = std::to_string(error.Width) + "x" + std::to_string(error.Height);
    switch (error.Problem) {
        case GomocupProblem::NotARecord:
            return fileName + " is not a Gomocup record.";
        case GomocupProblem::BoardSize:
            return cannot + "its board is " + size + "; boards must be square, 5x5 to 21x21.";
        case GomocupProblem::NotANumber:
            return cannot + line + " holds something other than numbers where " +
                   (error.Line == 1 ? "the board's size" : "a move") + " belongs.";
        case GomocupProblem::OffTheBoard:
            return cannot + move + " is off the " + size + " board.";
        case GomocupProblem::PointTaken:
            return cannot + move + " is on a point that already holds a stone.";
        case GomocupProblem::GoesOnAfterFive:
            return cannot + "the record goes on after move " + std::to_string(error.Move) +
                   ", where one side already has five in a row.";
        case GomocupProblem::TooLong:
            return cannot + "it is longer than 64 KiB, too long for a Gomocup record.";
        case GomocupProblem::NotRegularFile:
            return cannot + "it is not a regular file.";
        case GomocupProblem::TooMuchTime:
            return cannot + "the moves' times up to move " + std::to_string(error.Move) + " on " +
                   line + " add up to more than 500 hours, longer than the clock can run.";
        case GomocupProblem::MoveAfterTheEnd:
            return cannot + line + " holds a move, but the moves ended at line " +
                   std::to_string(error.EndLine) + " (\"" + error.EndText + "\").";
        case GomocupProblem::ReadFailed:
            break;
    }
    return ReadErrorMessage(SavedGameError::ReadFailed, fileName);
}

std::string GomocupPlayedOnMessage(const GomocupRecord& record, const std::string& fileName) {
    return "\"" + fileName + "\" goes on after the five made at move " +
           std::to_string(record.FiveMadeAt) + ", so it was played under other rules. All " +
           std::to_string(record.Moves.size()) +
           " of its moves are shown for review, with the game over at that five.";
}

std::string GomocupEndMessage(const GomocupError& refused, const std::string& fileName) {
    const std::string move = "move " + std::to_string(refused.Move) + " on line " +
                             std::to_string(refused.Line) + " (\"" + refused.Text + "\")";
    const std::string why = refused.Problem == GomocupProblem::PointTaken
                                ? "is on a point that already holds a stone"
                                : "breaks the rules";
    return "\"" + fileName + "\" is opened without its last move: " + move + " " + why +
           ", and the game ended there.";
}

}  // namespace quintrix
