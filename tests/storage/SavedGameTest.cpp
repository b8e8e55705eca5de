// Saved games: the exact bytes written, the checks a file must pass, and what a load rebuilds.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "storage/SavedGame.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/PlayMoves.h"
#include "support/SavedGameBytes.h"
#include "support/TempFolder.h"

namespace quintrix {
namespace {

// A running 15 x 15 game with three stones, computer opening, started at tick 5000.
GameRecord ThreeStoneGame() {
    GameRecord game;
    game.GridSize = 15;
    game.WhoStarts = 1;
    ResetForNewGame(game, 5000);
    // A move code is the column times 100 plus the row: 907 is column 9, row 7. After three stones
    // the move number is 4, the number of the move to come.
    PlayMoves(game, {808, 809, 907});
    game.MaxUndos = 3;
    return game;
}

TEST(SavedGameWrite, WordsInTheFileOrderWithTheTimeSplitBy65535) {
    const GameRecord game = ThreeStoneGame();
    // The clock ran 70000 ms, and 70000 = 1 * 65535 + 4465, which gives the words 1 and 4465.
    // Before them stand the signature, size, who started, move number, highest move number and
    // undo limit; the moves come last.
    EXPECT_EQ(EncodeSavedGame(SavedGameOf(game, 5000 + 70000)),
              Words({SignatureQT, SignatureX, 15, 1, 4, 4, 3, 1, 4465, 808, 809, 907}));
}

TEST(SavedGameWrite, TimeBeforeTheStartTruncatesTowardZero) {
    // -70000 ms gives the quotient -1 and the remainder -4465, as 16-bit words.
    const SavedGame saved = SavedGameOf(ThreeStoneGame(), 5000 - 70000);
    // 0xFFFF is -1 in 16 bits. Rounding down instead would give the quotient -2 and the remainder
    // 61070.
    EXPECT_EQ(saved.TimeHigh, 0xFFFF);
    EXPECT_EQ(saved.TimeLow, static_cast<std::uint16_t>(-4465));
}

TEST(SavedGameWrite, WhoStartedWordKeepsTwoAndTurnsOtherValuesIntoZero) {
    GameRecord game;
    // The first element names the pair type, which the braced ones after it then take. The 7
    // stands for a value outside 0 to 2, which is written as 0.
    for (auto [whoStarts, word] : {std::pair{0, 0}, {1, 1}, {2, 2}, {7, 0}}) {
        game.WhoStarts = static_cast<std::uint8_t>(whoStarts);
        EXPECT_EQ(SavedGameOf(game, 0).WhoStarted, word) << "WhoStarts " << whoStarts;
    }
}

TEST(SavedGameRead, WhatWasWrittenParsesBackUnchanged) {
    // The variant returned by the parser holds either the game or an error, so the alternative is
    // checked before std::get, which would throw on the wrong one.
    const SavedGame saved = SavedGameOf(ThreeStoneGame(), 123456);
    const auto parsed = ParseSavedGame(EncodeSavedGame(saved));
    ASSERT_TRUE(std::holds_alternative<SavedGame>(parsed));
    EXPECT_EQ(std::get<SavedGame>(parsed), saved);
}

TEST(SavedGameRead, FullLargestBoardIsAccepted) {
    // A 21 x 21 board holds 441 stones, so 442 is the highest move number a file may have; 443 is
    // refused in the cases below. The file must then hold exactly 441 moves.
    std::initializer_list<std::uint16_t> header = {SignatureQT, SignatureX, 21, 0, 442,
                                                   442,         1,          0,  0};
    std::string bytes = Words(header);
    for (int x = 1; x <= 21; ++x)
        for (int y = 1; y <= 21; ++y)
            bytes += Words({MakeMoveCode(x, y)});
    const auto parsed = ParseSavedGame(bytes);
    ASSERT_TRUE(std::holds_alternative<SavedGame>(parsed));
    EXPECT_EQ(std::get<SavedGame>(parsed).Moves.size(), 441u);
}

struct HostileFile {
    // The name becomes part of the test's name, so it has to be unique and free of blanks and
    // punctuation.
    std::string Name;
    // A std::string, since the 16-bit words of a file contain zero bytes that would end a C
    // string.
    std::string Bytes;
    SavedGameError Error;
};

// GoogleTest finds this overload through the type's namespace and prints the case by name; without
// it a failure would show the raw bytes of the object.
void PrintTo(const HostileFile& c, std::ostream* os) {
    *os << c.Name;
}

class SavedGameHostile : public testing::TestWithParam<HostileFile> {};

// The kind of error matters as well as the refusal, because each kind has its own message for the
// player.
TEST_P(SavedGameHostile, IsRefusedWithItsError) {
    const auto parsed = ParseSavedGame(GetParam().Bytes);
    ASSERT_TRUE(std::holds_alternative<SavedGameError>(parsed));
    EXPECT_EQ(std::get<SavedGameError>(parsed), GetParam().Error);
}

// A good 5 x 5 file with two moves, for cutting up.
const std::string Good = Words({SignatureQT, SignatureX, 5, 0, 3, 3, 1, 0, 1000, 303, 304});

std::vector<HostileFile> HostileFiles() {
    using E = SavedGameError;
    // A move number of n calls for n - 1 moves after the nine header words. The cases with a wrong
    // size use move number 1 and no moves, so they are complete files and only the size can be at
    // fault. On a 5 x 5 board 26 is the last valid move number, so 27 fails. An empty file is a
    // read failure, while four bytes that are not the signature make it no QTX file.
    std::vector<HostileFile> files = {
        {"Empty", "", E::ReadFailed},
        {"WrongSignature", Words({'Q' | ('T' << 8), 'X' | ('!' << 8), 5, 0, 1, 1, 1, 0, 0}),
         E::NotQtxFile},
        {"LowerCaseSignature", "qtx " + Good.substr(4), E::NotQtxFile},
        {"SignatureOnlyHalfRight", Words({SignatureQT, 0}), E::NotQtxFile},
        {"Size4", Words({SignatureQT, SignatureX, 4, 0, 1, 1, 1, 0, 0}), E::ReadFailed},
        {"Size22", Words({SignatureQT, SignatureX, 22, 0, 1, 1, 1, 0, 0}), E::ReadFailed},
        {"Size99", Words({SignatureQT, SignatureX, 99, 0, 1, 1, 1, 0, 0}), E::ReadFailed},
        {"MoveNumber0", Words({SignatureQT, SignatureX, 19, 0, 0, 0, 1, 0, 0}), E::ReadFailed},
        {"MoveNumber443", Words({SignatureQT, SignatureX, 21, 0, 443, 443, 1, 0, 0}),
         E::ReadFailed},
        {"MoveNumberPastTheSmallBoard", Words({SignatureQT, SignatureX, 5, 0, 27, 27, 1, 0, 0}),
         E::ReadFailed},
        {"MoveOffTheBoard", Words({SignatureQT, SignatureX, 5, 0, 2, 2, 1, 0, 0, 306}),
         E::ReadFailed},
        {"MoveInColumnZero", Words({SignatureQT, SignatureX, 5, 0, 2, 2, 1, 0, 0, 3}),
         E::ReadFailed},
        {"MoveCodeZero", Words({SignatureQT, SignatureX, 5, 0, 2, 2, 1, 0, 0, 0}), E::ReadFailed},
        {"SamePointTwice", Words({SignatureQT, SignatureX, 5, 0, 3, 3, 1, 0, 0, 303, 303}),
         E::ReadFailed},
        {"TrailingWord", Good + Words({0}), E::ReadFailed},
        {"TrailingByte", Good + "x", E::ReadFailed},
    };
    // Every cut of the good file short of its end.
    for (std::size_t n = 1; n < Good.size(); ++n)
        files.push_back(
            {"CutAfter" + std::to_string(n) + "Bytes", Good.substr(0, n), E::ReadFailed});
    return files;
}

INSTANTIATE_TEST_SUITE_P(Files, SavedGameHostile, testing::ValuesIn(HostileFiles()),
                         [](const auto& info) { return info.param.Name; });

TEST(SavedGameApply, SmallGameOverLargeOneClearsOnlyItsSquare) {
    GameRecord game;
    game.GridSize = 21;
    ResetForNewGame(game, 0);
    // Stones are put inside and outside the 13 x 13 square to come: (3, 3) lies in it, (21, 21)
    // and (13, 14) do not. The other fields get values that differ from what a fresh game would
    // hold, so it shows which of them the load resets.
    game.BoardCells.at(21, 21) = 1;
    game.BoardCells.at(3, 3) = 2;
    game.BoardCells.at(13, 14) = 1;
    game.MoveList[50] = 2121;
    game.AutoplayOn = true;
    game.Stones[1].Placed = true;
    game.NoOneCanWin = true;
    game.GameRunning = false;

    SavedGame saved;
    saved.GridSize = 13;
    saved.WhoStarted = 2;
    saved.MoveNumber = 3;
    // Higher than the move number, as after undoing moves. The two numbers are restored
    // separately, and the move list still gets only the two moves given.
    saved.HighestMoveNumber = 5;
    saved.MaxUndos = 4;
    // 1 * 65535 + 4465 = 70000 ms already played. Loaded at tick 100000, the game must seem to
    // have started at tick 30000.
    saved.TimeHigh = 1;
    saved.TimeLow = 4465;
    saved.Moves = {707, 1313};
    ApplySavedGame(game, saved, 100000);

    EXPECT_EQ(game.GridSize, 13);
    EXPECT_EQ(game.WhoStarts, 0) << "who-started 2 makes the human the first mover";
    EXPECT_EQ(game.MoveNumber, 3);
    EXPECT_EQ(game.HighestMoveNumber, 5);
    EXPECT_EQ(game.MaxUndos, 4);
    EXPECT_EQ(game.StartTick, 30000u);
    EXPECT_TRUE(game.GameRunning);
    EXPECT_FALSE(game.NoOneCanWin);
    EXPECT_TRUE(game.AutoplayOn) << "a load leaves autoplay as it was";
    EXPECT_TRUE(game.Stones[1].Placed) << "and the stone records";
    // The loaded moves are replayed as alternating stones: the first gets cell value 1, the second
    // 2.
    EXPECT_EQ(game.BoardCells.at(7, 7), 1);
    EXPECT_EQ(game.BoardCells.at(13, 13), 2);
    EXPECT_EQ(game.BoardCells.at(3, 3), 0) << "inside the new square: cleared";
    EXPECT_EQ(game.BoardCells.at(21, 21), 1) << "outside it: untouched";
    EXPECT_EQ(game.BoardCells.at(13, 14), 1);
    // The move list counts from 1, so the first loaded move is entry 1.
    EXPECT_EQ(game.MoveList[1], 707);
    EXPECT_EQ(game.MoveList[2], 1313);
    EXPECT_EQ(game.MoveList[3], 0);
    // Unlike the board, the move list loses old entries well beyond the loaded moves.
    EXPECT_EQ(game.MoveList[50], 0);
}

TEST(SavedGameApply, LoadedMovesTakeNoTimeAndTheNextIsTimedFromTheLoad) {
    GameRecord game;
    ResetForNewGame(game, 0);
    // Every entry gets a tick of its own, so one that the load leaves behind cannot pass for the
    // load's tick.
    for (std::size_t k = 0; k < game.MoveTicks.size(); ++k)
        game.MoveTicks[k] = static_cast<std::uint32_t>(k);
    SavedGame saved;
    saved.GridSize = 13;
    saved.MoveNumber = 3;
    saved.HighestMoveNumber = 3;
    saved.Moves = {707, 1313};
    ApplySavedGame(game, saved, 90000);
    for (std::size_t k = 0; k < game.MoveTicks.size(); ++k)
        EXPECT_EQ(game.MoveTicks[k], 90000u) << "tick of move " << k;
    // The time of a move is the difference between its tick and the one before. With all ticks at
    // 90000, the loaded moves come out as 0 ms.
    EXPECT_EQ(MoveMilliseconds(game, 1), 0u);
    EXPECT_EQ(MoveMilliseconds(game, 2), 0u);
    // Two moves are loaded, so this one is number 3. It is stamped at 91500, 1500 ms after the
    // load.
    RecordMove(game, 101, FirstMoverCell);
    StampMoveTick(game, 91500);
    EXPECT_EQ(MoveMilliseconds(game, 3), 1500u);
}

TEST(SavedGameApply, ClockIsRestoredAcrossTheTickCountsWrap) {
    GameRecord game;
    SavedGame saved;
    saved.TimeHigh = 1;
    saved.TimeLow = 4465;
    // The start lies 70000 ms before tick 10, below zero, so the unsigned start tick wraps to
    // 4294897306. Subtracting it again wraps back, and the signed difference is 70000.
    ApplySavedGame(game, saved, 10);
    EXPECT_EQ(static_cast<std::int32_t>(10 - game.StartTick), 70000);
}

TEST(SavedGameMessages, TextsOfTheThreeBoxes) {
    // The texts are compared letter by letter. Two of them put the path in quotes; the one for a
    // file of another kind does not.
    EXPECT_EQ(SaveErrorMessage("/a b/g.qtx"), "An error occured while saving to \"/a b/g.qtx\".");
    EXPECT_EQ(ReadErrorMessage(SavedGameError::NotQtxFile, "/x/notes.txt"),
              "/x/notes.txt is not a QTX file.");
    EXPECT_EQ(ReadErrorMessage(SavedGameError::ReadFailed, "/x/g.qtx"),
              "An error occured while reading from \"/x/g.qtx\".");
}

class SavedGameFile : public testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so no test sees the files of another.
    TempFolder folder;
    // Only joins the path. Nothing is created on disk, so a test can also name files that must not
    // exist.
    std::filesystem::path File(const std::string& name) const { return folder.Path() / name; }
};

TEST_F(SavedGameFile, WrittenFileReadsBack) {
    const SavedGame saved = SavedGameOf(ThreeStoneGame(), 75000);
    // Blanks, an apostrophe and letters outside ASCII must reach the file system unchanged.
    const auto file = File("partie d'échecs ü.qtx");
    ASSERT_TRUE(WriteSavedGameFile(file, saved));
    EXPECT_EQ(ReadBytes(file), EncodeSavedGame(saved));
    const auto read = ReadSavedGameFile(file);
    ASSERT_TRUE(std::holds_alternative<SavedGame>(read));
    EXPECT_EQ(std::get<SavedGame>(read), saved);
}

TEST_F(SavedGameFile, ReadOnlyFileLoads) {
    const auto file = File("kept.qtx");
    WriteBytes(file, Good);
    // Loading must not ask for write access: only the owner's read bit is left.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    EXPECT_TRUE(std::holds_alternative<SavedGame>(ReadSavedGameFile(file)));
}

TEST_F(SavedGameFile, MissingFileFolderAndHugeFileAreReadFailures) {
    const auto huge = File("huge.qtx");
    // The file begins with a valid game, so its signature cannot be the reason for the refusal.
    WriteBytes(huge, Good + std::string(100000, '\0'));
    for (const auto& path : {File("missing.qtx"), folder.Path(), huge}) {
        const auto read = ReadSavedGameFile(path);
        ASSERT_TRUE(std::holds_alternative<SavedGameError>(read)) << path;
        EXPECT_EQ(std::get<SavedGameError>(read), SavedGameError::ReadFailed) << path;
    }
}

TEST_F(SavedGameFile, OverwriteReplacesTheWholeFileAndKeepsItsMode) {
    const auto file = File("game.qtx");
    // The old content is longer than the 24 bytes of the new game, so any of it left behind the
    // new bytes would show in the comparison.
    WriteBytes(file, std::string(500, 'x'));
    ::chmod(file.c_str(), 0640);
    const SavedGame saved = SavedGameOf(ThreeStoneGame(), 6000);
    ASSERT_TRUE(WriteSavedGameFile(file, saved));
    EXPECT_EQ(ReadBytes(file), EncodeSavedGame(saved));
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The mask leaves only the permission bits, since st_mode also holds the file type.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST_F(SavedGameFile, SavingThroughALinkReplacesTheLinkedFileAndKeepsTheLink) {
    WriteBytes(File("games/real.qtx"), Good);
    // A relative link target is resolved from the folder that holds the link, not from the working
    // directory.
    std::filesystem::create_symlink("games/real.qtx", File("link.qtx"));
    const SavedGame saved = SavedGameOf(ThreeStoneGame(), 6000);
    ASSERT_TRUE(WriteSavedGameFile(File("link.qtx"), saved));
    EXPECT_TRUE(std::filesystem::is_symlink(File("link.qtx")));
    EXPECT_EQ(ReadBytes(File("games/real.qtx")), EncodeSavedGame(saved));
}

TEST_F(SavedGameFile, FailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
    const auto file = File("game.qtx");
    WriteBytes(file, Good);
    // Starts as true, so the check below passes only if the save itself reports a failure.
    bool written = true;
    {
        // The game takes 12 words, 24 bytes, so a limit of 20 stops the write partway. The old
        // file is written before the limit is set, and the inner scope ends `full` before the
        // checks.
        const FileSizeLimit full(20);
        ASSERT_TRUE(full.Applied());
        written = WriteSavedGameFile(file, SavedGameOf(ThreeStoneGame(), 6000));
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(ReadBytes(file), Good);
    // Only game.qtx itself may be left in the folder.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        ++entries;
    EXPECT_EQ(entries, 1) << "the temporary file is removed";
}

// Save As made a typed name's missing folders without a word; the folder must exist.
TEST_F(SavedGameFile, AFolderThatDoesNotExistIsRefusedAndNotMade) {
    // Two levels are missing, and the check looks at the upper one, so a folder made on the way
    // would be seen even if the save failed later.
    EXPECT_FALSE(WriteSavedGameFile(File("missing") / "deeper" / "game.qtx", SavedGame{}));
    EXPECT_FALSE(std::filesystem::exists(File("missing")));
}

// A link to a file not yet there was replaced by a plain file; now the link stays.
TEST_F(SavedGameFile, SavingThroughALinkToAFileNotYetMadeMakesThatFileAndKeepsTheLink) {
    // The folder is made but the file is not, so the link dangles only in its last part. That is
    // what separates this case from a link into a missing folder, which is refused.
    std::filesystem::create_directories(File("games"));
    std::filesystem::create_symlink("games/new.qtx", File("link.qtx"));
    const SavedGame saved = SavedGameOf(ThreeStoneGame(), 6000);
    ASSERT_TRUE(WriteSavedGameFile(File("link.qtx"), saved));
    EXPECT_TRUE(std::filesystem::is_symlink(File("link.qtx")));
    EXPECT_EQ(ReadBytes(File("games/new.qtx")), EncodeSavedGame(saved));
}

TEST_F(SavedGameFile, SavingThroughALinkIntoAMissingFolderIsRefused) {
    std::filesystem::create_symlink("gone/new.qtx", File("link.qtx"));
    // Following the link must not create its folder either: a missing folder is refused whether it
    // is named directly or through a link.
    EXPECT_FALSE(WriteSavedGameFile(File("link.qtx"), SavedGame{}));
    EXPECT_TRUE(std::filesystem::is_symlink(File("link.qtx")));
    EXPECT_FALSE(std::filesystem::exists(File("gone")));
}

// Root may write any file: a read-only game or folder was overwritten when the program ran as
// root. The mode bits decide, for whoever runs the suite.
TEST_F(SavedGameFile, AReadOnlyFileIsNotOverwrittenByWhoeverRuns) {
    const auto file = File("kept.qtx");
    WriteBytes(file, Good);
    ::chmod(file.c_str(), 0444);
    // Besides the returned failure, the old bytes must be intact, so the mode has to be respected
    // before anything is replaced.
    EXPECT_FALSE(WriteSavedGameFile(file, SavedGameOf(ThreeStoneGame(), 6000)));
    EXPECT_EQ(ReadBytes(file), Good);
}

TEST_F(SavedGameFile, AReadOnlyFolderIsNotWrittenByWhoeverRuns) {
    std::filesystem::create_directories(File("cd"));
    ::chmod(File("cd").c_str(), 0555);
    // The result is kept and checked only after the folder is writable again. Mode 0555 still lets
    // the folder be listed and entered; it only denies adding or removing entries.
    const bool written = WriteSavedGameFile(File("cd") / "game.qtx", SavedGame{});
    ::chmod(File("cd").c_str(), 0755);
    EXPECT_FALSE(written);
    EXPECT_FALSE(std::filesystem::exists(File("cd") / "game.qtx"));
}

TEST_F(SavedGameFile, FolderThatIsAFileCannotBeWritten) {
    // The parent of the path is a plain file, so the path cannot be opened whatever the
    // permissions are.
    WriteBytes(File("plain"), "x");
    EXPECT_FALSE(WriteSavedGameFile(File("plain") / "game.qtx", SavedGame{}));
}

}  // namespace
}  // namespace quintrix
