// Opening a game from either kind of file, told apart by its first bytes, and saving it as the
// kind the user chose.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "game/GameRecord.h"
#include "game/WinRule.h"
#include "storage/GomocupRecord.h"
#include "storage/SavedGame.h"

namespace quintrix {

// Why a file was not opened: the message box's text, naming the file.
struct GameFileRefusal {
    std::string Message;
};

// A file's game as it opens.
struct OpenedGame {
    SavedGame Game;
    // Set for a record that ended on a move that was refused: the game opens finished, and this
    // message says which move and why.
    std::optional<std::string> EndedMessage;
    // Set for a record that goes on after a five: that first five, which the game is over at;
    // EndedMessage then says so.
    std::optional<WinResult> Five;
};

// Reads `fileName`: a Gomocup record when it begins with "Piskvorky", else a saved game. A
// record comes back as the saved game that loads it. Nothing is changed on a refusal.
std::variant<OpenedGame, GameFileRefusal> ReadGameFile(const std::string& fileName);

// Whether Save As writes a Gomocup record: the name ends in .psq or the record filter was chosen.
bool SavesGomocupRecord(const std::string& fileName, bool recordFilterChosen);

// Writes the game at `tick` whole or not at all, as a record (with the players' names) or as a
// saved game; false when it could not be written.
bool WriteGameFile(const std::string& fileName, bool asGomocupRecord, const GameRecord& game,
                   std::uint32_t tick, const GomocupPlayers& players = {});

}  // namespace quintrix
