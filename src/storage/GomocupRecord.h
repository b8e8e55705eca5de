// Gomocup records (.psq), the text records that tournament managers, their archives and analysis
// tools exchange: a header "Piskvorky <W>x<H>, <L1>:<L2>, <h>", one line "x,y,ms" per move in
// playing order (x from the left, y from the top, both from 1; the time may be missing), and a
// trailer of players' names, an error code and, in archives, a result line.
//
// A record is read as a whole and replayed move by move through the five-in-a-row rule before
// anything of the current game changes, so a refused record leaves the game exactly as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/GameRecord.h"
#include "storage/SavedGame.h"

namespace quintrix {

struct GomocupRecord {
    std::uint16_t GridSize = 19;
    std::uint8_t WhoStarts = 0;        // 0 the human moved first, 1 the computer
    std::vector<MoveCode> Moves;       // in playing order
    std::vector<std::uint32_t> Times;  // each move's milliseconds, one per move
    bool operator==(const GomocupRecord&) const = default;
};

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
};

struct GomocupError {
    GomocupProblem Problem = GomocupProblem::ReadFailed;
    int Line = 0;   // the record's line, from 1, where it went wrong
    int Move = 0;   // the move concerned
    int Width = 0;  // the board's size as the header gives it
    int Height = 0;
    std::string Text;  // the line concerned, made printable
    bool operator==(const GomocupError&) const = default;
};

constexpr std::size_t MaxGomocupRecordBytes = 64 * 1024;
// A record begins with this at offset 0; files are told apart by it, not by their names.
constexpr std::string_view GomocupSignature = "Piskvorky";

// True when `fileName` ends in ".psq", in any case.
bool IsGomocupRecordName(std::string_view fileName);
// True when `bytes` begin with the record's signature.
bool LooksLikeGomocupRecord(std::string_view bytes);

// The game as it stands: its size, who moved first and the moves with their times.
GomocupRecord GomocupRecordOf(const GameRecord& game);

// The record's text: header (the first mover's level first, 0 for the human and 11 for the
// computer, and 0 for "the first player moved first"), the moves, and the trailer "-1"; CR LF
// line ends.
std::string EncodeGomocupRecord(const GomocupRecord& record);

// Reads a whole record: LF or CR LF line ends, with or without a last line end. The moves end at
// the first line that is not one; what follows is the trailer and is not read. The human is the
// side the header names as the only one of level 0, unless that side is not to move in a game
// that goes on; then, and when the header names no single human, the human is the side to move,
// since a human's stone always takes the human's own code.
std::variant<GomocupRecord, GomocupError> ParseGomocupRecord(std::string_view text);

// The record as a saved game to load: the counters at the end of the record, HighestMoveNumber
// there too, the undo limit of a new game and the clock at the sum of the move times.
SavedGame SavedGameOfRecord(const GomocupRecord& record);

// Writes the record whole or not at all; false when it could not be written. Its folder must
// exist.
bool WriteGomocupRecordFile(const std::filesystem::path& file, const GomocupRecord& record);

// The message box's text for a refused record.
std::string GomocupErrorMessage(const GomocupError& error, const std::string& fileName);

}  // namespace quintrix
