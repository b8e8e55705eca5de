// Reading, checking and writing saved games.
#include "storage/SavedGame.h"

#include <bitset>

#include "storage/AtomicFile.h"

namespace quintrix {

namespace {

// Carries a game between the live GameRecord and a file of 16-bit words. Saving takes a snapshot
// with SavedGameOf, which WriteSavedGameFile encodes and writes; loading runs ReadSavedGameFile,
// which parses the bytes, and then ApplySavedGame. ApplySavedGame checks nothing itself and relies
// on the checks in ParseSavedGame. The word order in EncodeSavedGame and the indexes in
// ParseSavedGame must change together.
constexpr std::uint16_t SignatureFirst = 'Q' | ('T' << 8);
constexpr std::uint16_t SignatureSecond = 'X' | (' ' << 8);
constexpr std::int32_t TimeDivisor = 65535;

void PutWord(std::string& out, std::uint16_t word) {
    out.push_back(static_cast<char>(word & 0xFF));
    out.push_back(static_cast<char>(word >> 8));
}

// `index` counts words, and the caller must have checked the length. Without the unsigned casts a
// byte such as 0xFF could be sign-extended and spoil the high half.
std::uint16_t WordAt(std::string_view bytes, std::size_t index) {
    const auto low = static_cast<unsigned char>(bytes[2 * index]);
    const auto high = static_cast<unsigned char>(bytes[2 * index + 1]);
    return static_cast<std::uint16_t>(low | (high << 8));
}

bool MovesArePlayable(const SavedGame& saved) {
    std::bitset<MaxMoves> taken;
    for (MoveCode code : saved.Moves) {
        const int x = MoveX(code);
        const int y = MoveY(code);
        if (x < 1 || x > saved.GridSize || y < 1 || y > saved.GridSize) return false;
        // The stride is MaxGridSize whatever the board's size, so each point has its own bit: (1,
        // 1) is 0 and (2, 1) is MaxGridSize. The bitset's [] checks no range, so the coordinate
        // test comes first.
        const std::size_t cell = MaxGridSize * (x - 1) + (y - 1);
        if (taken[cell]) return false;
        taken[cell] = true;
    }
    return true;
}

}  // namespace

SavedGame SavedGameOf(const GameRecord& game, std::uint32_t tick) {
    SavedGame saved;
    saved.GridSize = game.GridSize;
    saved.WhoStarted = WhoStartsCode(game.WhoStarts);
    saved.MoveNumber = game.MoveNumber;
    saved.HighestMoveNumber = game.HighestMoveNumber;
    saved.MaxUndos = game.MaxUndos;
    // Signed division that truncates toward zero, as the file's readers expect.
    const auto elapsed = static_cast<std::int32_t>(tick - game.StartTick);
    // The base is 65535, not 65536, so these are not the two halves of the number: 70000 gives 1
    // and 4465.
    saved.TimeHigh = static_cast<std::uint16_t>(elapsed / TimeDivisor);
    saved.TimeLow = static_cast<std::uint16_t>(elapsed % TimeDivisor);
    // MoveList counts from 1 and MoveNumber is the move still to come, so the loop stops before
    // it.
    for (int k = 1; k < game.MoveNumber && k <= MaxMoves; ++k)
        saved.Moves.push_back(game.MoveList[k]);
    return saved;
}

std::string EncodeSavedGame(const SavedGame& saved) {
    std::string out;
    out.reserve(SavedGameHeaderBytes + 2 * saved.Moves.size());
    for (std::uint16_t word :
         {SignatureFirst, SignatureSecond, saved.GridSize, saved.WhoStarted, saved.MoveNumber,
          saved.HighestMoveNumber, saved.MaxUndos, saved.TimeHigh, saved.TimeLow})
        PutWord(out, word);
    for (MoveCode code : saved.Moves)
        PutWord(out, code);
    return out;
}

std::variant<SavedGame, SavedGameError> ParseSavedGame(std::string_view bytes) {
    if (bytes.size() < 4) return SavedGameError::ReadFailed;
    // Tested before the header's length, so a short foreign file of at least four bytes is
    // reported as NotQtxFile, not as ReadFailed.
    if (WordAt(bytes, 0) != SignatureFirst || WordAt(bytes, 1) != SignatureSecond)
        return SavedGameError::NotQtxFile;
    if (bytes.size() < SavedGameHeaderBytes) return SavedGameError::ReadFailed;

    SavedGame saved;
    saved.GridSize = WordAt(bytes, 2);
    saved.WhoStarted = WordAt(bytes, 3);
    saved.MoveNumber = WordAt(bytes, 4);
    saved.HighestMoveNumber = WordAt(bytes, 5);
    saved.MaxUndos = WordAt(bytes, 6);
    saved.TimeHigh = WordAt(bytes, 7);
    saved.TimeLow = WordAt(bytes, 8);

    if (saved.GridSize < MinGridSize || saved.GridSize > MaxGridSize)
        return SavedGameError::ReadFailed;
    // A full board has MoveNumber GridSize² + 1, with no move left. The lower bound keeps the
    // subtraction below from wrapping.
    if (saved.MoveNumber < 1 || saved.MoveNumber > saved.GridSize * saved.GridSize + 1)
        return SavedGameError::ReadFailed;
    const std::size_t moves = saved.MoveNumber - 1u;
    // The exact size is settled before any move is read, which keeps WordAt inside the bytes:
    // MoveNumber 4 needs 18 + 6 = 24.
    if (bytes.size() != SavedGameHeaderBytes + 2 * moves) return SavedGameError::ReadFailed;
    for (std::size_t k = 0; k < moves; ++k)
        saved.Moves.push_back(WordAt(bytes, SavedGameHeaderBytes / 2 + k));
    if (!MovesArePlayable(saved)) return SavedGameError::ReadFailed;
    return saved;
}

std::variant<SavedGame, SavedGameError> ReadSavedGameFile(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = ReadFileLimited(file, MaxSavedGameBytes);
    if (!bytes) return SavedGameError::ReadFailed;
    return ParseSavedGame(*bytes);
}

bool WriteSavedGameFile(const std::filesystem::path& file, const SavedGame& saved) {
    // The player named the folder: a mistyped one is refused, not made.
    return WriteFileAtomically(file, EncodeSavedGame(saved), MissingFolders::Refuse);
}

void ApplySavedGame(GameRecord& game, const SavedGame& saved, std::uint32_t tick) {
    game.GridSize = saved.GridSize;
    game.MoveNumber = saved.MoveNumber;
    game.HighestMoveNumber = saved.HighestMoveNumber;
    game.MaxUndos = saved.MaxUndos;
    // Clearing works on the new GridSize, so that is set first; the moves go in afterwards, or
    // they would be wiped.
    ClearBoardAndMoves(game, tick);
    for (std::size_t i = 0; i < saved.Moves.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        const MoveCode code = saved.Moves[i];
        game.MoveList[k] = code;
        game.BoardCells.at(MoveX(code), MoveY(code)) = CellOfMove(k);
    }
    game.WhoStarts = saved.WhoStarted == ComputerStarts ? ComputerStarts : HumanStarts;
    game.GameRunning = true;
    game.NoOneCanWin = false;
    const std::uint32_t played = std::uint32_t{saved.TimeHigh} * TimeDivisor + saved.TimeLow;
    // The subtraction may wrap, which does no harm: at tick 1000 with 70000 played, a later tick -
    // StartTick still gives 70000 plus the time since.
    game.StartTick = tick - played;
}

std::string SaveErrorMessage(const std::string& fileName) {
    return "An error occured while saving to \"" + fileName + "\".";
}

std::string ReadErrorMessage(SavedGameError error, const std::string& fileName) {
    if (error == SavedGameError::NotQtxFile) return fileName + " is not a QTX file.";
    return "An error occured while reading from \"" + fileName + "\".";
}

}  // namespace quintrix
