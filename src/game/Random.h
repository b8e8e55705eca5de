// The program's source of random numbers, passed to whoever draws, so that tests can script it.
#pragma once

#include <cstdint>
#include <random>

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform integer in 0..n-1; 0 when n is 0 or less.
    virtual int Random(int n) = 0;
};

// The one generator of the running program, seeded once from the clock.
class ClockSeededRandom : public RandomSource {
public:
    ClockSeededRandom();
    explicit ClockSeededRandom(std::uint64_t seed) : engine_(seed) {}
    int Random(int n) override;

private:
    std::mt19937_64 engine_;
};
