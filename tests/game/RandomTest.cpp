// The seeded generator's draws, pinned so that a change of compiler or library cannot move them.
#include <gtest/gtest.h>

#include <vector>

#include "game/Random.h"

namespace quintrix {
namespace {

// Compares the generators with fixed numbers, first the raw 64-bit outputs and then the draws
// reduced to a range. The last test ties ClockSeededRandom with a given seed to the same sequence.
TEST(SeededRandom, RawOutputsForSeedZero) {
    SeededRandom random(0);
    EXPECT_EQ(random.Next(), 0xE220A8397B1DCDAFull);
    EXPECT_EQ(random.Next(), 0x6E789E6AA1B965F4ull);
    EXPECT_EQ(random.Next(), 0x06C45D188009454Full);
}

TEST(SeededRandom, FirstDrawsForSeedFortyTwo) {
    SeededRandom random(42);
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i)
        draws.push_back(random.Random(19));
    EXPECT_EQ(draws, (std::vector<int>{9, 15, 4, 13, 15, 3, 9, 16}));
    // A fresh generator starts the sequence again, and the large range exposes far more of each
    // output than a draw below 19.
    SeededRandom wide(42);
    EXPECT_EQ(wide.Random(1000000007), 999073361);
    EXPECT_EQ(wide.Random(1000000007), 478109794);
}

TEST(SeededRandom, EmptyOrNegativeRangeGivesZeroAndDrawsNothing) {
    // Both start from the same seed, so equal draws at the end show that the two refused calls did
    // not advance the state.
    SeededRandom random(42), untouched(42);
    EXPECT_EQ(random.Random(0), 0);
    EXPECT_EQ(random.Random(-3), 0);
    EXPECT_EQ(random.Random(19), untouched.Random(19));
}

TEST(ClockSeededRandom, GivenSeedDrawsLikeTheSeededGenerator) {
    ClockSeededRandom clock(42);
    SeededRandom seeded(42);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(clock.Random(441), seeded.Random(441));
}

}  // namespace
}  // namespace quintrix
