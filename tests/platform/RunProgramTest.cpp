// Starting another program: the exit status, a missing program, and arguments passed untouched.
#include <gtest/gtest.h>

#include "support/RunProgram.h"

namespace quintrix {
namespace {

TEST(RunProgram, ReportsTheExitStatus) {
    EXPECT_EQ(RunProgram({"true"}), 0);
    EXPECT_EQ(RunProgram({"false"}), 1);
}

TEST(RunProgram, MissingProgramIsSkipped) {
    EXPECT_EQ(RunProgram({"quintrix-no-such-tool-anywhere"}), -1);
    EXPECT_EQ(RunProgram({}), -1);
}

TEST(RunProgram, ArgumentsArriveWithoutShellInterpretation) {
    // The child shell only compares; a shell between us and it would have split or expanded.
    EXPECT_EQ(RunProgram({"sh", "-c", "test \"$1\" = 'a b;$HOME `x` *'", "sh", "a b;$HOME `x` *"}),
              0);
}

}  // namespace
}  // namespace quintrix
