// A random source for tests: returns queued values (then a fallback) and records each request.
#pragma once

#include <deque>
#include <vector>

#include "game/Random.h"

class ScriptedRandom : public RandomSource {
public:
    std::deque<int> values;  // returned in order, each taken modulo n
    int fallback = 0;        // returned when the queue is empty
    std::vector<int> requests;

    int Random(int n) override {
        requests.push_back(n);
        if (n <= 0) return 0;
        int v = fallback;
        if (!values.empty()) {
            v = values.front();
            values.pop_front();
        }
        return ((v % n) + n) % n;
    }
};
