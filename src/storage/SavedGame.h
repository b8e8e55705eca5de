// The saved-game file: a flat run of little-endian 16-bit words, "QTX " first, then the board
// size, who started, the move counters, the undo limit, the time played and the moves.
//
// A file is parsed and checked as a whole before anything of the current game changes, so a
// refused file leaves the game exactly as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/GameRecord.h"

namespace quintrix {

// Everything a file holds, word for word.
struct SavedGame {
    std::uint16_t GridSize = DefaultGridSize;
    std::uint16_t WhoStarted = 0;  // 1 the computer opened, 2 kept from an odd setting, else 0
    std::uint16_t MoveNumber = 1;
    std::uint16_t HighestMoveNumber = 1;
    std::uint16_t MaxUndos = 1;
    std::uint16_t TimeHigh = 0;   // time played, E div 65535
    std::uint16_t TimeLow = 0;    // and E mod 65535
    std::vector<MoveCode> Moves;  // moves 1 .. MoveNumber - 1
    bool operator==(const SavedGame&) const = default;
};

// Why a file was refused.
enum class SavedGameError {
    NotQtxFile,  // the first four bytes are not "QTX "
    ReadFailed,  // cannot be read, too short, too long, or holds a game that cannot be
};

constexpr std::string_view SavedGameSignature = "QTX ";
constexpr std::size_t SavedGameHeaderBytes = 18;
constexpr std::size_t MaxSavedGameBytes = SavedGameHeaderBytes + 2 * MaxMoves;

// The game as it stands at `tick`: the time played is `tick` - StartTick.
SavedGame SavedGameOf(const GameRecord& game, std::uint32_t tick);

// The file's bytes.
std::string EncodeSavedGame(const SavedGame& saved);

// Parses a whole file and checks that it names a game that can be played on: board size 5..21,
// MoveNumber 1..GridSize² + 1, every move on the board and no point twice, nothing after the
// moves.
std::variant<SavedGame, SavedGameError> ParseSavedGame(std::string_view bytes);

// Reads `file` (opened read-only) and parses it.
std::variant<SavedGame, SavedGameError> ReadSavedGameFile(const std::filesystem::path& file);

// Writes the file whole or not at all; false when it could not be written. Its folder must exist.
bool WriteSavedGameFile(const std::filesystem::path& file, const SavedGame& saved);

// Makes a checked saved game the current one at `tick`: the counters, the undo limit, who
// starts, the moves, the cells of the new size's square rebuilt by move parity (cells outside it
// keep what they hold), the clock restored, the game running and NoOneCanWin cleared. The
// autoplay flag and the stone records stay. The loaded moves' times are 0: their ticks are all
// `tick`.
void ApplySavedGame(GameRecord& game, const SavedGame& saved, std::uint32_t tick);

// The message boxes' texts.
std::string SaveErrorMessage(const std::string& fileName);
std::string ReadErrorMessage(SavedGameError error, const std::string& fileName);

}  // namespace quintrix
