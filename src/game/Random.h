// The program's source of random numbers, passed to whoever draws, so that tests can script it,
// and the one generator behind it.
#pragma once

#include <cstdint>

namespace quintrix {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform integer in 0..n-1; 0 when n is 0 or less.
    virtual int Random(int n) = 0;
};

// SplitMix64 reduced modulo n. Every draw is defined by this code alone, so a seed gives the same
// moves with any compiler and standard library (the standard distributions do not promise that).
// The modulo's bias is below 2^-50 for the board's ranges.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
    int Random(int n) override;
    // The next raw 64-bit output.
    std::uint64_t Next();

private:
    std::uint64_t state_;
};

// The one generator of the running program, seeded once from the clock unless given a seed.
class ClockSeededRandom : public SeededRandom {
public:
    ClockSeededRandom();
    explicit ClockSeededRandom(std::uint64_t seed) : SeededRandom(seed) {}
};

}  // namespace quintrix
