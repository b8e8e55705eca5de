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
    ScriptedRandom(std::initializer_list<int> queued) : values(queued) {}

    void Queue(int value) { values.push_back(value); }

    int Random(int n) override {
        calls.push_back(n);
        if (values.empty()) return n > 0 ? fallback % n : 0;
        const int value = values.front();
        values.pop_front();
        // A queued value outside the draw's range means the script does not fit the program.
        if (value < 0 || (n > 0 && value >= n) || (n <= 0 && value != 0))
            throw std::logic_error("scripted value out of range for this draw");
        return value;
    }

    std::deque<int> values;  // returned in order; each must lie in 0..n-1 of its draw
    int fallback = 0;        // once the queue is empty, reduced modulo n
    std::vector<int> calls;  // the n of every draw, in order
};

}  // namespace quintrix
