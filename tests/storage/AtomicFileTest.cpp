// The whole-file writer when writes are killed midway: no temporary file piles up beside the
// target, and the target is always one complete version.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "storage/AtomicFile.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

namespace quintrix {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> EntriesBeside(const fs::path& file) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(file.parent_path()))
        if (entry.path() != file) names.push_back(entry.path().filename().string());
    return names;
}

// Whether `file` holds one of the versions written whole.
bool IsOneWholeVersion(const fs::path& file, const std::vector<std::string>& versions) {
    const std::string bytes = ReadBytes(file);
    for (const std::string& version : versions)
        if (bytes == version) return true;
    return false;
}

// Which temporary file the writer takes: the unnamed one this machine's file system has, or the
// named one of file systems without unnamed files.
enum class Temporary { Unnamed, Named };

std::string TemporaryName(const testing::TestParamInfo<Temporary>& info) {
    return info.param == Temporary::Unnamed ? "UnnamedTemporary" : "NamedTemporary";
}

// Whether the writer can make its temporary file unnamed in `folder`: the file system must have
// unnamed files and /proc must be there to name one at the end.
bool UnnamedFilesWork(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const bool named = fs::exists("/proc/self/fd/" + std::to_string(fd));
    ::close(fd);
    return named;
}

class KilledWrites : public testing::TestWithParam<Temporary> {
protected:
    void SetUp() override {
        if (GetParam() == Temporary::Unnamed && !UnnamedFilesWork(folder_.Path()))
            GTEST_SKIP() << "no unnamed files on this file system: the named way is taken";
        UseNamedTemporaryFiles(GetParam() == Temporary::Named);
    }
    void TearDown() override { UseNamedTemporaryFiles(false); }

    TempFolder folder_;
};

// Large enough that writing and flushing it takes milliseconds, so most kills land inside a
// write; the delays before the kills are spread over a few writes.
constexpr std::size_t VersionBytes = 4 << 20;
constexpr int Kills = 40;

TEST_P(KilledWrites, LeaveNothingBesideTheFileAfterTheNextWrite) {
    const fs::path file = folder_.Path() / "game.qtx";
    const std::vector<std::string> versions = {std::string(VersionBytes, 'a'),
                                               std::string(VersionBytes, 'b')};
    ASSERT_TRUE(WriteFileAtomically(file, versions[0]));

    int killsThatLeftAFile = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            for (std::size_t n = 1;; ++n)
                WriteFileAtomically(file, versions[n % 2]);
        }
        ::usleep(static_cast<useconds_t>(2000 + (kill * 7919) % 30000));
        ASSERT_EQ(::kill(writer, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status)) << "kill " << kill;
        ASSERT_TRUE(IsOneWholeVersion(file, versions)) << "kill " << kill;
        killsThatLeftAFile += !EntriesBeside(file).empty();
    }
    RecordProperty("KillsThatLeftAFile", killsThatLeftAFile);
    if (GetParam() == Temporary::Named)
        EXPECT_GT(killsThatLeftAFile, 0)
            << "no kill landed inside a write: the test proves nothing";
    else
        // It has a name only from just before the rename: 6 of 320 kills in a soak, against
        // 241 of 320 with named files.
        EXPECT_LT(killsThatLeftAFile, Kills / 4)
            << "an unnamed temporary file has a name only for a moment";

    ASSERT_TRUE(WriteFileAtomically(file, versions[1]));
    EXPECT_EQ(EntriesBeside(file), std::vector<std::string>{});
    EXPECT_TRUE(IsOneWholeVersion(file, {versions[1]}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, KilledWrites, testing::Values(Temporary::Unnamed, Temporary::Named),
                         TemporaryName);

class StaleTemporaries : public testing::Test {
protected:
    fs::path File(const std::string& name) const { return folder_.Path() / name; }
    TempFolder folder_;
};

TEST_F(StaleTemporaries, OnlyThoseOfTheTargetItselfAreRemoved) {
    const std::vector<std::string> others = {
        ".game.qtx.old",      // not a name the writer makes
        ".game.qtx.Ab-123",   // nor this
        ".other.qtx.AbC123",  // another file's
        "game.qtx.AbC123",    // not hidden
        ".game.qtx.AbC1234",  // one letter too many
    };
    for (const std::string& name : others)
        WriteBytes(File(name), "keep");
    fs::create_directory(File(".game.qtx.Dir123"));
    WriteBytes(File(".game.qtx.AbC123"), "left by a killed write");
    WriteBytes(File(".game.qtx.zz9ZZ9"), "and another");

    ASSERT_TRUE(WriteFileAtomically(File("game.qtx"), "new"));
    EXPECT_FALSE(fs::exists(File(".game.qtx.AbC123")));
    EXPECT_FALSE(fs::exists(File(".game.qtx.zz9ZZ9")));
    for (const std::string& name : others)
        EXPECT_EQ(ReadBytes(File(name)), "keep") << name;
    EXPECT_TRUE(fs::is_directory(File(".game.qtx.Dir123")));
    EXPECT_EQ(ReadBytes(File("game.qtx")), "new");
}

// A write that is still going on holds its temporary file locked: another write leaves it.
TEST_F(StaleTemporaries, OneOfAWriteInProgressStays) {
    WriteBytes(File(".game.qtx.AbC123"), "being written");
    const int fd = ::open(File(".game.qtx.AbC123").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    const bool written = WriteFileAtomically(File("game.qtx"), "new");
    ::close(fd);
    EXPECT_TRUE(written);
    EXPECT_EQ(ReadBytes(File(".game.qtx.AbC123")), "being written");
}

TEST_F(StaleTemporaries, OneOfAnotherUserStays) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    WriteBytes(File(".game.qtx.AbC123"), "someone else's");
    constexpr uid_t Nobody = 65534;
    ASSERT_EQ(::chown(File(".game.qtx.AbC123").c_str(), Nobody, Nobody), 0);
    ASSERT_TRUE(WriteFileAtomically(File("game.qtx"), "new"));
    EXPECT_EQ(ReadBytes(File(".game.qtx.AbC123")), "someone else's");
}

}  // namespace
}  // namespace quintrix
