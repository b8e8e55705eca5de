// Picking the reader by a file's first bytes and the writer by the user's choice.
#include "storage/GameFile.h"

#include <filesystem>
#include <optional>

#include "storage/AtomicFile.h"
#include "storage/GomocupRecord.h"

namespace quintrix {

namespace {

// Only for problems whose message needs nothing but the file name, such as NotRegularFile; one
// that quotes a line or a move needs the overload below, with those fields filled in.
GameFileRefusal Refused(GomocupProblem problem, const std::string& fileName) {
    GomocupError error;
    error.Problem = problem;
    return {GomocupErrorMessage(error, fileName)};
}

GameFileRefusal Refused(const GomocupError& error, const std::string& fileName) {
    return {GomocupErrorMessage(error, fileName)};
}

}  // namespace

// The content decides the kind, and the name only picks the wording of some refusals: a saved game
// named .psq still opens as a saved game.
std::variant<OpenedGame, GameFileRefusal> ReadGameFile(const std::string& fileName) {
    const std::filesystem::path file(fileName);
    const bool namedRecord = IsGomocupRecordName(fileName);
    std::error_code error;
    // The error_code overload reports failure without throwing; the check below is then skipped
    // and the read decides.
    const auto status = std::filesystem::status(file, error);
    // The reader refuses these anyway; a record's name earns the precise reason.
    if (namedRecord && !error && std::filesystem::exists(status) &&
        !std::filesystem::is_regular_file(status))
        return Refused(GomocupProblem::NotRegularFile, fileName);

    // The kind is unknown until the bytes are in, so the record's limit applies to saved games
    // too.
    const std::optional<std::string> bytes = ReadFileLimited(file, MaxGomocupRecordBytes);
    if (!bytes) return GameFileRefusal{ReadErrorMessage(SavedGameError::ReadFailed, fileName)};
    if (LooksLikeGomocupRecord(*bytes)) {
        const auto parsed = ParseGomocupRecord(*bytes);
        if (const auto* refused = std::get_if<GomocupError>(&parsed))
            return Refused(*refused, fileName);
        const GomocupRecord& record = std::get<GomocupRecord>(parsed);
        OpenedGame opened{SavedGameOfRecord(record), std::nullopt, std::nullopt};
        if (record.RefusedLastMove)
            opened.EndedMessage = GomocupEndMessage(*record.RefusedLastMove, fileName);
        // Comes second so that its message replaces the refused move's when both apply. FiveMadeAt
        // is 0 without a five or when nothing valid follows it: a five at move 9 of 12 gives 9, at
        // move 9 of 9 gives 0.
        if (record.FiveMadeAt != 0) {
            opened.EndedMessage = GomocupPlayedOnMessage(record, fileName);
            opened.Five = record.FirstFive;
        }
        return opened;
    }
    // A record's name on neither kind of file: say so in the record's terms.
    if (namedRecord && bytes->substr(0, SavedGameSignature.size()) != SavedGameSignature)
        return Refused(GomocupProblem::NotARecord, fileName);
    const auto parsed = ParseSavedGame(*bytes);
    if (const auto* refused = std::get_if<SavedGameError>(&parsed))
        return GameFileRefusal{ReadErrorMessage(*refused, fileName)};
    return OpenedGame{std::get<SavedGame>(parsed), std::nullopt, std::nullopt};
}

bool SavesGomocupRecord(const std::string& fileName, bool recordFilterChosen) {
    return recordFilterChosen || IsGomocupRecordName(fileName);
}

bool WriteGameFile(const std::string& fileName, bool asGomocupRecord, const GameRecord& game,
                   std::uint32_t tick, const GomocupPlayers& players) {
    // A record takes only the moves below MoveNumber, so 10 writes moves 1 to 9; `tick` matters
    // only to a saved game.
    if (asGomocupRecord) return WriteGomocupRecordFile(fileName, GomocupRecordOf(game), players);
    return WriteSavedGameFile(fileName, SavedGameOf(game, tick));
}

}  // namespace quintrix
