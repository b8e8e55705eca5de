// Tests of the line splitter: every line end, lines cut anywhere between reads, and floods.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/LineSplitter.h"

namespace quintrix {

namespace {

// Feeds text to a LineSplitter in chosen pieces and compares the finished lines, and the
// unfinished rest, with what a table row names. Each row gets a fresh splitter, and a separate
// test checks that a line without an end does not grow without limit.
struct SplitCase {
    const char* Name;
    std::vector<std::string> Reads;
    std::vector<std::string> Lines;
    std::string Partial;
};

class LineSplitterCases : public testing::TestWithParam<SplitCase> {};

TEST_P(LineSplitterCases, GivesTheLinesInOrder) {
    LineSplitter splitter;
    std::vector<std::string> lines;
    for (const std::string& read : GetParam().Reads) {
        // Lines from all reads go into one list, so a row does not say which read completed a
        // line.
        for (std::string& line : splitter.Feed(read))
            lines.push_back(std::move(line));
    }
    EXPECT_EQ(lines, GetParam().Lines);
    EXPECT_EQ(splitter.Partial(), GetParam().Partial);
}

// CR LF counts as one end even when cut between two reads, but LF CR is two: "D\n\rE" gives "D",
// an empty line and the rest "E".
INSTANTIATE_TEST_SUITE_P(
    Reads, LineSplitterCases,
    testing::Values(SplitCase{"CrLf", {"OK\r\n7,8\r\n"}, {"OK", "7,8"}, ""},
                    SplitCase{"LfOnly", {"OK\n7,8\n"}, {"OK", "7,8"}, ""},
                    SplitCase{"CrOnly", {"OK\r7,8\r"}, {"OK", "7,8"}, ""},
                    SplitCase{"MixedEnds", {"A\rB\nC\r\nD\n\rE"}, {"A", "B", "C", "D", ""}, "E"},
                    SplitCase{"PartialKeptAcrossReads", {"7", ",", "8\r\n"}, {"7,8"}, ""},
                    SplitCase{
                        "CrLfSplitBetweenReads", {"OK\r", "\n7,8\r", "\n"}, {"OK", "7,8"}, ""},
                    SplitCase{"EmptyLinesKept", {"\r\n\r\n"}, {"", ""}, ""},
                    SplitCase{"NoEndYet", {"MESSAGE thinking"}, {}, "MESSAGE thinking"},
                    SplitCase{"CrCrIsTwoLines", {"A\r\rB\r"}, {"A", "", "B"}, ""}),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.Name); });

TEST(LineSplitter, KeepsOnlyTheStartOfAnEndlessLine) {
    LineSplitter splitter;
    const std::string chunk(1 << 16, 'x');
    // 64 chunks of 65536 bytes make 4 MiB without a line end.
    for (int i = 0; i < 64; ++i)
        EXPECT_TRUE(splitter.Feed(chunk).empty());
    EXPECT_EQ(splitter.Partial().size(), LineSplitter::MaxLineLength);
    // The first LF ends the shortened line, and the next line must come through whole.
    const auto lines = splitter.Feed("\n7,8\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].size(), LineSplitter::MaxLineLength);
    EXPECT_EQ(lines[1], "7,8");
}

}  // namespace

}  // namespace quintrix
