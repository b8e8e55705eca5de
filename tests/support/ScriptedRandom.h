// A random source for tests: hands out queued values, then a fallback, and records the n of
// every draw.
#pragma once

#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "game/Random.h"

namespace quintrix {

class ScriptedRandom : public RandomSource {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<int> queued) : Values(queued) {}

    void Queue(int value) { Values.push_back(value); }

    int Random(int n) override {
        Calls.push_back(n);
        if (Values.empty()) return n > 0 ? Fallback % n : 0;
        const int value = Values.front();
        Values.pop_front();
        // A queued value outside the draw's range means the script does not fit the program.
        if (value < 0 || (n > 0 && value >= n) || (n <= 0 && value != 0))
            throw std::logic_error("scripted value out of range for this draw");
        return value;
    }

    std::deque<int> Values;  // returned in order; each must lie in 0..n-1 of its draw
    int Fallback = 0;        // once the queue is empty, reduced modulo n
    std::vector<int> Calls;  // the n of every draw, in order
};

}  // namespace quintrix
