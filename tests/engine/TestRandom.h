// Random sources for engine tests: the shared scripted one, and a small seeded generator whose
// sequence is the same on every platform.
#pragma once

#include <cstdint>

#include "game/Random.h"
#include "support/ScriptedRandom.h"

// SplitMix64 reduced modulo n: repeatable across compilers and standard libraries, unlike
// std::uniform_int_distribution.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

    int Random(int n) override {
        if (n <= 0) return 0;
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<int>(z % static_cast<std::uint64_t>(n));
    }

private:
    std::uint64_t state_;
};
