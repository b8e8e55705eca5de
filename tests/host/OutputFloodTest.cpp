// Tests of the flood meter: chatter passes, a flood of lines or of one endless line with nothing
// asked does not, and what is said while an answer is owed never counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/OutputFlood.h"

namespace quintrix {

namespace {

// One read of a program's output: `Bytes` bytes, `Lines` of them line ends `End`.
struct Arrival {
    std::uint32_t At;
    std::size_t Bytes;
    std::size_t Lines;
    bool Asked = false;
    std::string End = "\n";
};

struct FloodCase {
    const char* Name;
    std::vector<Arrival> Arrivals;
    int FloodsAt;  // the arrival that shows the flood; -1 for none
};

std::vector<Arrival> Every(std::uint32_t start, std::uint32_t stepMs, int count, Arrival each) {
    std::vector<Arrival> arrivals;
    for (int i = 0; i < count; ++i) {
        each.At = start + stepMs * static_cast<std::uint32_t>(i);
        arrivals.push_back(each);
    }
    return arrivals;
}

std::vector<Arrival> Then(std::vector<Arrival> first, const std::vector<Arrival>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

std::string Bytes(const Arrival& arrival) {
    std::string bytes;
    for (std::size_t i = 0; i < arrival.Lines; ++i)
        bytes += arrival.End;
    if (bytes.size() < arrival.Bytes) bytes.insert(0, arrival.Bytes - bytes.size(), 'x');
    return bytes;
}

class OutputFloodCases : public testing::TestWithParam<FloodCase> {};

TEST_P(OutputFloodCases, FloodIsToldAtTheRightRead) {
    OutputFlood flood;
    int floodsAt = -1;
    const auto& arrivals = GetParam().Arrivals;
    for (std::size_t i = 0; i < arrivals.size() && floodsAt < 0; ++i)
        if (flood.Arrived(Bytes(arrivals[i]), arrivals[i].Asked, arrivals[i].At))
            floodsAt = static_cast<int>(i);
    EXPECT_EQ(floodsAt, GetParam().FloodsAt);
}

constexpr std::size_t Piece = 64 * 1024;

INSTANTIATE_TEST_SUITE_P(
    Output, OutputFloodCases,
    testing::Values(FloodCase{"ChatterBetweenCommands", Every(0, 100, 30, {0, 2000, 50}), -1},
                    FloodCase{"ThousandsOfLinesInASecond", Every(0, 100, 8, {0, 20000, 1000}), 5},
                    FloodCase{"TheSameSpreadOverSeconds", Every(0, 300, 12, {0, 20000, 1000}), -1},
                    FloodCase{"EndlessLineOfAMegabyte", Every(0, 10, 40, {0, Piece, 0}), 16},
                    FloodCase{"FloodWhileAnAnswerIsOwed", Every(0, 10, 40, {0, Piece, 1000, true}),
                              -1},
                    FloodCase{"CommandStartsTheCountAnew",
                              Then(Then(Every(0, 10, 15, {0, Piece, 0}), {{200, 10, 1, true}}),
                                   Every(210, 10, 15, {0, Piece, 0})),
                              -1},
                    FloodCase{"LoneCarriageReturnsEndLines", {{0, 6000, 6000, false, "\r"}}, 0},
                    FloodCase{"CrLfEndsOneLine", {{0, 9000, 4500, false, "\r\n"}}, -1},
                    FloodCase{"ClockThatWraps", Every(0xFFFFFE00u, 100, 8, {0, 20000, 1000}), 5}),
    [](const testing::TestParamInfo<FloodCase>& info) { return std::string(info.param.Name); });

}  // namespace

}  // namespace quintrix
