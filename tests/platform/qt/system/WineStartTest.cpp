// The plan of a Windows program's start: Wine's path with the program as its argument, and
// Wine's environment; every other plan stays as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/qt/system/WineStart.h"
#include "support/TempFolder.h"

namespace quintrix {

namespace {

// Gives each test a temporary folder with a small Windows image in it and a PATH of just its bin
// folder, so a Wine installed on the machine is not found there and InstallWine decides whether
// there is one.
class WineStart : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"PATH", "WINEDEBUG", "WINEDLLOVERRIDES"}) {
            const char* value = std::getenv(name);
            // An unset variable is kept as nullopt, apart from an empty one, so that TearDown can
            // unset it again instead of leaving it empty.
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        std::filesystem::create_directories(folder_.Path() / "bin");
        ::setenv("PATH", (folder_.Path() / "bin").c_str(), 1);
        // The smallest image with both marks: "MZ" at 0, the header's offset 0x80 at 0x3C, and the
        // four signature bytes at 0x80, which end exactly at the size 0x84.
        std::string image(0x84, '\0');
        image.replace(0, 2, "MZ");
        image[0x3C] = static_cast<char>(0x80);
        // The length 4 is given because a plain literal would end at its first zero byte.
        image.replace(0x80, 4, std::string("PE\0\0", 4));
        std::ofstream(Program(), std::ios::binary) << image;
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_)
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
    }
    std::string Program() const { return (folder_.Path() / "pbrain-win.exe").string(); }
    std::string Wine() const { return (folder_.Path() / "bin" / "wine").string(); }
    void InstallWine() {
        std::ofstream(Wine()) << "#!/bin/sh\n";
        ::chmod(Wine().c_str(), 0755);
    }
    // Argument 0 is the program itself, as in any argv, and the two options after it show whether
    // the rest keeps its order.
    StartPlan Plan(const std::string& program) {
        StartPlan plan;
        plan.Path = program;
        plan.Arguments = {program, "--seed", "7"};
        PlanWindowsStart(plan);
        return plan;
    }
    static long Count(const StartPlan& plan, const std::string& entry) {
        return std::count(plan.Environment.begin(), plan.Environment.end(), entry);
    }
    static bool HasPrefix(const StartPlan& plan, const std::string& prefix) {
        // Searching backwards from position 0 can match only at the start of the entry.
        return std::any_of(plan.Environment.begin(), plan.Environment.end(),
                           [&](const std::string& e) { return e.rfind(prefix, 0) == 0; });
    }

    TempFolder folder_;

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(WineStart, AWindowsProgramBecomesWinesArgument) {
    InstallWine();
    const StartPlan plan = Plan(Program());
    EXPECT_EQ(plan.Path, Wine());
    // Wine takes argument 0, and the program moves to 1 with its own options behind it.
    EXPECT_EQ(plan.Arguments, (std::vector<std::string>{Wine(), Program(), "--seed", "7"}));
}

TEST_F(WineStart, WineIsQuietAndItsDebuggerKeptOut) {
    InstallWine();
    ::setenv("WINEDEBUG", "+relay", 1);
    ::unsetenv("WINEDLLOVERRIDES");
    const StartPlan plan = Plan(Program());
    EXPECT_EQ(Count(plan, "WINEDEBUG=-all"), 1);
    EXPECT_FALSE(HasPrefix(plan, "WINEDEBUG=+relay")) << "the user's own setting gives way";
    EXPECT_EQ(Count(plan, "WINEDLLOVERRIDES=winedbg.exe=d"), 1);
    EXPECT_TRUE(HasPrefix(plan, "PATH=")) << "the rest of the environment stays";
}

TEST_F(WineStart, TheUsersOwnOverridesStayBeforeOurs) {
    InstallWine();
    ::setenv("WINEDLLOVERRIDES", "d3d9=n", 1);
    const StartPlan plan = Plan(Program());
    // The user's value comes first, then a semicolon and our entry.
    EXPECT_EQ(Count(plan, "WINEDLLOVERRIDES=d3d9=n;winedbg.exe=d"), 1);
    EXPECT_EQ(Count(plan, "WINEDLLOVERRIDES=d3d9=n"), 0) << "one variable, not two";
}

TEST_F(WineStart, OtherPlansStayAsTheyWere) {
    InstallWine();
    const std::string script = (folder_.Path() / "pbrain-linux").string();
    std::ofstream(script) << "#!/bin/sh\n";
    const StartPlan linux = Plan(script);
    EXPECT_EQ(linux.Path, script);
    EXPECT_EQ(linux.Arguments, (std::vector<std::string>{script, "--seed", "7"}));
    EXPECT_TRUE(linux.Environment.empty()) << "the program gets this program's environment";
}

TEST_F(WineStart, WithoutWineTheStartIsLeftToFail) {
    // InstallWine is not called, so the bin folder on PATH is empty and the plan keeps the
    // program's own path.
    const StartPlan plan = Plan(Program());
    EXPECT_EQ(plan.Path, Program());
    EXPECT_TRUE(plan.Environment.empty());
}

}  // namespace

}  // namespace quintrix
