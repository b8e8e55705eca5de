// Random sources for engine tests: a scripted one that hands out queued values and records what
// was asked, and a small seeded generator whose sequence is the same on every platform.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "game/Random.h"

// Returns the queued values in order (0 once the queue is empty) and records the n of each call.
class ScriptedRandom : public RandomSource {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<int> values) : queue_(values) {}

    void Queue(int value) { queue_.push_back(value); }

    int Random(int n) override {
        calls.push_back(n);
        if (queue_.empty()) return 0;
        const int value = queue_.front();
        queue_.pop_front();
        if (value < 0 || (n > 0 && value >= n) || (n <= 0 && value != 0))
            throw std::logic_error("scripted value out of range for this draw");
        return value;
    }

    std::vector<int> calls;

private:
    std::deque<int> queue_;
};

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
