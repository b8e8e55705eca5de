// Gomocup records (.psq), the text records that tournament managers, their archives and analysis
// tools exchange: a header "Piskvorky <W>x<H>, <L1>:<L2>, <h>", one line "x,y,ms" per move in
// playing order (x from the left, y from the top, both from 1; the time may be missing), and a
// trailer: the players' names, "-1" and, from the tournament manager, a "result,league" line.
//
// A record is read as a whole and replayed move by move through the five-in-a-row rule before
// anything of the current game changes, so a refused record leaves the game exactly as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/GameRecord.h"
#include "game/WinRule.h"
#include "storage/SavedGame.h"

namespace quintrix {

// Why a record was refused.
enum class GomocupProblem {
    NotARecord,       // named .psq, but neither a record nor a saved game
    BoardSize,        // not square, or outside 5x5 .. 21x21
    NotANumber,       // a move line (or the header's size) holds something else
    OffTheBoard,      // a move outside the board
    PointTaken,       // a move on a point that already holds a stone
    GoesOnAfterFive,  // more moves after one side has five or more
    TooLong,          // more than MaxGomocupRecordBytes
    NotRegularFile,   // a folder, a device, a pipe
    ReadFailed,       // cannot be opened or read
    TooMuchTime,      // the moves' times add up to more than MaxGomocupPlayedMs
    MoveAfterTheEnd,  // a move after the line where the moves ended
};

struct GomocupError {
    GomocupProblem Problem = GomocupProblem::ReadFailed;
    int Line = 0;   // the record's line, from 1, where it went wrong
    int Move = 0;   // the move concerned
    int Width = 0;  // the board's size as the header gives it
    int Height = 0;
    std::string Text;  // the line concerned, made printable
    int EndLine = 0;   // for a move after the end: the line where the moves ended
    std::string EndText;
    bool operator==(const GomocupError&) const = default;
};

struct GomocupRecord {
    std::uint16_t GridSize = DefaultGridSize;
    std::uint8_t WhoStarts = 0;        // 0 the human moved first, 1 the computer
    std::vector<MoveCode> Moves;       // in playing order
    std::vector<std::uint32_t> Times;  // each move's milliseconds, one per move
    // As read: the record's last move, refused. The tournament manager writes a move that breaks
    // the rules before it checks it and then ends the game, so such a record opens as a finished
    // game without that move.
    std::optional<GomocupError> RefusedLastMove;
    // A record that goes on after a five (the leagues that play on, under other rules, have
    // thousands): the move that made the first five, and that five, as the rule finds it on the
    // board of the moves up to it; 0 when the record ends at its five or has none.
    int FiveMadeAt = 0;
    WinResult FirstFive;
    bool operator==(const GomocupRecord&) const = default;
};

// The names the trailer gives the two players. The computer's side is the built-in player
// unless an opponent program plays it.
struct GomocupPlayers {
    std::string Computer = "Quintrix";
    std::string Human = "Human";
};

constexpr std::size_t MaxGomocupRecordBytes = 64 * 1024;
// A record begins with this, after a UTF-8 byte-order mark if it has one; files are told apart by
// it, not by their names.
constexpr std::string_view GomocupSignature = "Piskvorky";
// The most time a record's moves may add up to. The clock counts milliseconds in 32 bits and
// shows at most 596:31:23; a game opened with more than 500 hours would leave it about four days
// before it turns negative, and no tournament game comes near it, so more is a broken record.
constexpr std::uint64_t MaxGomocupPlayedMs = 500ull * 60 * 60 * 1000;

// True when `fileName` ends in ".psq", in any case.
bool IsGomocupRecordName(std::string_view fileName);
// True when `bytes` begin with the record's signature, after a byte-order mark if any.
bool LooksLikeGomocupRecord(std::string_view bytes);

// The game as it stands: its size, who moved first and the moves with their times.
GomocupRecord GomocupRecordOf(const GameRecord& game);

// The record's text: header (the first mover's level first, 0 for the human and 11 for the
// computer, and 0 for "the first player moved first"), the moves, and the trailer as the
// tournament manager writes it: the first mover's name, the second mover's, then "-1"; CR LF line
// ends. A name that could not be read back as a name is written as "Opponent".
std::string EncodeGomocupRecord(const GomocupRecord& record, const GomocupPlayers& players = {});

// Reads a whole record: LF, CR LF or CR line ends, with or without a last line end, and a UTF-8
// byte-order mark before the header. Blank lines among the moves are skipped. The moves end at
// the first line that is not shaped like a move (numbers, signs and commas); the trailer that
// follows is not read, but a move-shaped line in it (other than the "result,league" line after
// "-1") refuses the record, as moves would be lost. A line shaped like a move must be one. The
// human is the side the header names as the only one of level 0, unless that side is not to move
// in a game that goes on; then, and when the header names no single human, the human is the side
// to move, since a human's stone always takes the human's own code.
// A record whose last move is on a stone opens with the moves before it and that move in
// RefusedLastMove; a broken move that is not the last refuses the record. A record that goes on
// after a five is read whole, with the move of its first five in FiveMadeAt.
std::variant<GomocupRecord, GomocupError> ParseGomocupRecord(std::string_view text);

// The record as a saved game to load: the counters at the end of the record, HighestMoveNumber
// there too, the undo limit of a new game and the clock at the sum of the move times.
SavedGame SavedGameOfRecord(const GomocupRecord& record);

// Writes the record whole or not at all; false when it could not be written. Its folder must
// exist.
bool WriteGomocupRecordFile(const std::filesystem::path& file, const GomocupRecord& record,
                            const GomocupPlayers& players = {});

// The message box's text for a refused record.
std::string GomocupErrorMessage(const GomocupError& error, const std::string& fileName);
// The message box's text for a record that goes on after the five made at move FiveMadeAt.
std::string GomocupPlayedOnMessage(const GomocupRecord& record, const std::string& fileName);
// The message box's text for a record opened without its refused last move.
std::string GomocupEndMessage(const GomocupError& refused, const std::string& fileName);

}  // namespace quintrix
