// The brain's command handling: parsing of protocol lines, the position kept between commands
// and the calls of the computer player.
#include "pbrain/Brain.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <optional>

#include "engine/ComputerMove.h"
#include "game/ProtocolText.h"
#include "game/WinRule.h"

namespace quintrix {

#ifndef QUINTRIX_VERSION
#define QUINTRIX_VERSION "0.0.0"
#endif

namespace {

constexpr std::string_view Blanks = " \t\r\n\v\f";

// Numbers longer than this are refused as malformed before they can overflow an int.
constexpr std::size_t MaxDigits = 9;

// How much of an unknown command word is echoed back.
constexpr std::size_t MaxEchoedLength = 32;

std::string_view Trim(std::string_view text) {
    return TrimBlanks(text, Blanks);
}

std::string Error(std::string_view reason) {
    return "ERROR " + std::string(reason);
}

// A plain decimal number, blanks around it allowed; no sign.
std::optional<int> ParseNumber(std::string_view text) {
    return PlainNumber(text, Blanks, MaxDigits);
}

// Exactly `count` comma-separated numbers, such as "7,11" or "7,11,2".
template <std::size_t count>
std::optional<std::array<int, count>> ParseNumbers(std::string_view text) {
    std::array<int, count> values{};
    for (std::size_t i = 0; i < count; ++i) {
        const auto comma = text.find(',');
        const bool last = i + 1 == count;
        if (last != (comma == std::string_view::npos)) return std::nullopt;
        const auto number = ParseNumber(text.substr(0, comma));
        if (!number) return std::nullopt;
        values[i] = *number;
        if (!last) text.remove_prefix(comma + 1);
    }
    return values;
}

// A protocol point is 0-based; the board's points count from 1.
std::string FormatPoint(MoveCode move) {
    return std::to_string(MoveX(move) - 1) + "," + std::to_string(MoveY(move) - 1);
}

bool OnBoard(const BrainPosition& position, int x, int y) {
    return x >= 0 && x < position.GridSize && y >= 0 && y < position.GridSize;
}

// An empty board of `gridSize`; every cell of the array is cleared, so no stale stone of a
// larger earlier board is left anywhere.
BrainPosition EmptyPosition(int gridSize) {
    BrainPosition position;
    position.GridSize = gridSize;
    return position;
}

// Places the next move's stone at the 0-based point (x, y).
void Play(BrainPosition& position, int x, int y) {
    const MoveCode code = MakeMoveCode(x + 1, y + 1);
    position.MoveList[position.MoveNumber] = code;
    position.BoardCells.at(x + 1, y + 1) = CellOfMove(position.MoveNumber);
    ++position.MoveNumber;
}

std::string Printable(std::string_view text) {
    std::string result(text.substr(0, MaxEchoedLength));
    for (char& c : result) {
        if (!std::isprint(static_cast<unsigned char>(c))) c = '?';
    }
    return result;
}

const char* const NoGame = "no board yet: send START first";

}  // namespace

bool ReadProtocolLine(std::istream& in, std::string& line) {
    line.clear();
    std::streambuf* buffer = in.rdbuf();
    bool readAny = false;
    bool truncated = false;
    for (;;) {
        const auto next = buffer->sbumpc();
        if (next == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            break;
        }
        readAny = true;
        const char c = std::char_traits<char>::to_char_type(next);
        if (c == '\n') {
            if (!truncated && !line.empty() && line.back() == '\r') line.pop_back();
            break;
        }
        if (line.size() <= MaxLineLength) {
            line.push_back(c);
        } else {
            truncated = true;
        }
    }
    return readAny;
}

Brain::Brain(RandomSource& random) : random_(random) {}

std::vector<std::string> Brain::HandleLine(std::string_view line) {
    if (inBoard_) return HandleBoardLine(line);
    if (line.size() > MaxLineLength) {
        return {Error("line longer than " + std::to_string(MaxLineLength) + " characters")};
    }
    const std::string_view text = Trim(line);
    // A blank line carries no command; answering it would put the replies out of step with
    // the commands of a manager that sends an extra line ending.
    if (text.empty()) return {};
    const auto blank = text.find_first_of(Blanks);
    const std::string_view command = text.substr(0, blank);
    const std::string_view rest = blank == std::string_view::npos ? "" : Trim(text.substr(blank));
    return HandleCommand(command, rest);
}

std::vector<std::string> Brain::HandleCommand(std::string_view command, std::string_view rest) {
    const std::string name = UpperAscii(command);
    if (name == "START") return {Start(rest)};
    if (name == "RECTSTART") return {RectStart(rest)};
    if (name == "BEGIN") return {Begin(rest)};
    if (name == "TURN") return {Turn(rest)};
    if (name == "TAKEBACK") return {TakeBack(rest)};
    if (name == "RESTART") return {Restart(rest)};
    if (name == "ABOUT") return {About(rest)};
    if (name == "BOARD") {
        OpenBoard(rest);
        return {};
    }
    // The engine needs no time or memory settings and plays one rule, so every INFO is taken
    // in silently, as the managers expect.
    if (name == "INFO") return {};
    if (name == "END") {
        ended_ = true;
        return {};
    }
    if (name == "DONE") return {Error("DONE without BOARD")};
    return {"UNKNOWN command not understood: " + Printable(command)};
}

std::string Brain::Start(std::string_view rest) {
    const auto size = ParseNumber(rest);
    if (!size) return Error("START needs one board size, such as START 19");
    if (*size < MinGridSize || *size > MaxGridSize) {
        return Error("unsupported size " + std::to_string(*size) + ": 5 to 21 only");
    }
    position_ = EmptyPosition(*size);
    return "OK";
}

std::string Brain::RectStart(std::string_view rest) {
    const auto sizes = ParseNumbers<2>(rest);
    if (!sizes) return Error("RECTSTART needs width,height, such as RECTSTART 19,19");
    const auto [width, height] = *sizes;
    if (width != height) return Error("only square boards are supported");
    if (width < MinGridSize || width > MaxGridSize) {
        return Error("unsupported size " + std::to_string(width) + ": 5 to 21 only");
    }
    position_ = EmptyPosition(width);
    return "OK";
}

std::string Brain::Begin(std::string_view rest) {
    if (!rest.empty()) return Error("BEGIN takes no arguments");
    if (position_.GridSize == 0) return Error(NoGame);
    if (position_.MoveNumber != 1) return Error("BEGIN needs an empty board");
    BrainPosition next = position_;
    std::string error;
    const std::string reply = MoveFor(next, error);
    if (reply.empty()) return Error(error);
    position_ = next;
    return reply;
}

std::string Brain::Turn(std::string_view rest) {
    const auto point = ParseNumbers<2>(rest);
    if (!point) return Error("TURN needs x,y, such as TURN 9,9");
    if (position_.GridSize == 0) return Error(NoGame);
    const auto [x, y] = *point;
    if (!OnBoard(position_, x, y)) return Error("point is off the board");
    if (position_.BoardCells.at(x + 1, y + 1) != EmptyCell) return Error("point is occupied");
    // Two opponent stones in a row cannot be told to the engine, which knows the sides by the
    // parity of the moves alone.
    if (CellOfMove(position_.MoveNumber) == position_.BrainCell) {
        return Error("it is the brain's turn, not the opponent's");
    }
    BrainPosition next = position_;
    Play(next, x, y);
    std::string error;
    const std::string reply = MoveFor(next, error);
    if (reply.empty()) return Error(error);
    position_ = next;
    return reply;
}

std::string Brain::TakeBack(std::string_view rest) {
    const auto point = ParseNumbers<2>(rest);
    if (!point) return Error("TAKEBACK needs x,y, such as TAKEBACK 9,9");
    if (position_.GridSize == 0) return Error(NoGame);
    const auto [x, y] = *point;
    if (!OnBoard(position_, x, y)) return Error("point is off the board");
    if (position_.MoveNumber == 1) return Error("no stone to take back");
    const int last = position_.MoveNumber - 1;
    if (position_.MoveList[last] != MakeMoveCode(x + 1, y + 1)) {
        return Error("only the last stone played can be taken back");
    }
    position_.BoardCells.at(x + 1, y + 1) = EmptyCell;
    position_.MoveList[last] = 0;
    position_.MoveNumber = last;
    if (position_.MoveNumber == 1) position_.BrainCell = EmptyCell;
    return "OK";
}

std::string Brain::Restart(std::string_view rest) {
    if (!rest.empty()) return Error("RESTART takes no arguments");
    if (position_.GridSize == 0) return Error(NoGame);
    position_ = EmptyPosition(position_.GridSize);
    return "OK";
}

std::string Brain::About(std::string_view rest) const {
    if (!rest.empty()) return Error("ABOUT takes no arguments");
    return std::string(R"(name="Quintrix", version=")") + QUINTRIX_VERSION +
           R"(", author="The Quintrix authors", country="International")";
}

void Brain::OpenBoard(std::string_view rest) {
    inBoard_ = true;
    boardStones_.clear();
    boardSeen_ = CellGrid{};
    boardError_.clear();
    // The block is still read through to DONE, so that its stone lines are not taken for
    // commands; its one ERROR comes at the end.
    if (!rest.empty()) {
        boardError_ = "BOARD takes no arguments";
    } else if (position_.GridSize == 0) {
        boardError_ = NoGame;
    }
}

std::vector<std::string> Brain::HandleBoardLine(std::string_view line) {
    if (line.size() > MaxLineLength) {
        if (boardError_.empty()) {
            boardError_ = "line longer than " + std::to_string(MaxLineLength) + " characters";
        }
        return {};
    }
    const std::string_view text = Trim(line);
    if (text.empty()) return {};
    const std::string name = UpperAscii(text);
    if (name == "DONE") return {FinishBoard()};
    // A manager that gives up on the brain must be able to stop it even in mid-block.
    if (name == "END") {
        inBoard_ = false;
        ended_ = true;
        return {};
    }
    if (boardError_.empty()) AddBoardStone(text);
    return {};
}

void Brain::AddBoardStone(std::string_view line) {
    const auto fields = ParseNumbers<3>(line);
    if (!fields) {
        boardError_ = "BOARD lines must read x,y,field or DONE";
        return;
    }
    const auto [x, y, field] = *fields;
    if (!OnBoard(position_, x, y)) {
        boardError_ = "point is off the board";
        return;
    }
    // Field 3 marks a winning line in continuous games, which this brain does not play.
    if (field != 1 && field != 2) {
        boardError_ = "field must be 1 (own stone) or 2 (opponent's stone)";
        return;
    }
    CellCode& seen = boardSeen_.at(x + 1, y + 1);
    if (seen != EmptyCell) {
        boardError_ = "point is occupied";
        return;
    }
    seen = static_cast<CellCode>(field);
    boardStones_.push_back({x, y, field == 1});
}

std::string Brain::FinishBoard() {
    inBoard_ = false;
    if (!boardError_.empty()) return Error(boardError_);

    std::vector<BoardStone> own;
    std::vector<BoardStone> opponent;
    for (const BoardStone& stone : boardStones_)
        (stone.Own ? own : opponent).push_back(stone);
    // The brain is to move, so it has as many stones as the opponent (it opened, or the board
    // is empty) or one fewer (the opponent opened).
    if (own.size() != opponent.size() && own.size() + 1 != opponent.size()) {
        return Error("stone counts cannot alternate: " + std::to_string(own.size()) + " own, " +
                     std::to_string(opponent.size()) + " opponent's");
    }

    // The engine tells the sides apart by the parity of the move numbers alone, so the stones
    // are replayed alternately, each side's in the order given. Lines that already alternate
    // keep their order; lines that do not still give the same position with the same side to
    // move, which is all the engine reads.
    BrainPosition next = EmptyPosition(position_.GridSize);
    const bool brainFirst = own.size() == opponent.size();
    const std::vector<BoardStone>& first = brainFirst ? own : opponent;
    const std::vector<BoardStone>& second = brainFirst ? opponent : own;
    for (std::size_t i = 0; i < first.size(); ++i) {
        Play(next, first[i].X, first[i].Y);
        if (i < second.size()) Play(next, second[i].X, second[i].Y);
    }
    if (next.MoveNumber > 1) next.BrainCell = brainFirst ? FirstMoverCell : SecondMoverCell;

    std::string error;
    const std::string reply = MoveFor(next, error);
    if (reply.empty()) return Error(error);
    position_ = next;
    return reply;
}

std::string Brain::MoveFor(BrainPosition& position, std::string& error) {
    WinResult result;
    bool noOneCanWin = false;
    const auto moveNumber = static_cast<std::uint16_t>(position.MoveNumber);
    // A position where no line can become five any more is still played on: ending the game
    // is the manager's call, not the brain's.
    if (GameOverOnBoard(position.BoardCells, position.GridSize, moveNumber, result, noOneCanWin) &&
        !noOneCanWin) {
        error = result.WinX == -1 ? "the board is full" : "a five already stands on the board";
        return {};
    }
    const CellCode side = CellOfMove(position.MoveNumber);
    ComputerMove(position.BoardCells, position.MoveList,
                 static_cast<std::int16_t>(position.MoveNumber), side, position.GridSize, random_);
    const MoveCode move = position.MoveList[position.MoveNumber];
    ++position.MoveNumber;
    position.BrainCell = side;
    return FormatPoint(move);
}

}  // namespace quintrix
