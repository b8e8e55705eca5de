// Tests of the [Thinking] section: the file of a player who never opened the window stays byte
// for byte as it was, a place (left of the screen's origin too) comes back as it went, and a bad
// section gives no place at all rather than a window off every screen.
#include <gtest/gtest.h>

#include <string>

#include "storage/Settings.h"
#include "support/DefaultSettingsText.h"

namespace quintrix {

namespace {

TEST(ThinkingSettings, NeverShownWritesNothing) {
    const std::string file = std::string(DefaultSettingsText) + "[Other]\nKey=1\n";
    EXPECT_EQ(WriteSettings(file, Settings{}), file);
    EXPECT_EQ(WriteSettings("", Settings{}), DefaultSettingsText);
}

TEST(ThinkingSettings, PlaceIsWrittenAfterTheOptionsAndReadBack) {
    Settings settings;
    settings.ThinkingWindow = {true, -1280, 40, 520, 610, false};
    const std::string text = WriteSettings("", settings);
    EXPECT_EQ(text, std::string(DefaultSettingsText) +
                        "\n[Thinking]\nLeft=-1280\nTop=40\nWidth=520\nHeight=610\nShowLine=0\n");
    EXPECT_EQ(ParseSettings(text), settings);
    settings.ThinkingWindow.ShowLine = true;
    EXPECT_EQ(ParseSettings(WriteSettings("", settings)), settings);
}

struct BadSection {
    const char* Label;
    const char* Text;
};

const BadSection BadSections[] = {
    {"NoHeight", "[Thinking]\nLeft=1\nTop=2\nWidth=300\n"},
    {"WidthTooSmall", "[Thinking]\nLeft=1\nTop=2\nWidth=10\nHeight=300\n"},
    {"HeightTooLarge", "[Thinking]\nLeft=1\nTop=2\nWidth=300\nHeight=900000\n"},
    {"LeftFarOff", "[Thinking]\nLeft=-99999999\nTop=2\nWidth=300\nHeight=300\n"},
    {"TopNotANumber", "[Thinking]\nLeft=1\nTop=up\nWidth=300\nHeight=300\n"},
    {"EmptyValues", "[Thinking]\nLeft=\nTop=\nWidth=\nHeight=\n"},
};

class ThinkingSettingsRefuses : public testing::TestWithParam<BadSection> {};

TEST_P(ThinkingSettingsRefuses, BadSectionGivesNoPlace) {
    EXPECT_EQ(ParseSettings(GetParam().Text).ThinkingWindow, ThinkingWindowSettings{});
}

INSTANTIATE_TEST_SUITE_P(Sections, ThinkingSettingsRefuses, testing::ValuesIn(BadSections),
                         [](const testing::TestParamInfo<BadSection>& info) {
                             return std::string(info.param.Label);
                         });

}  // namespace

}  // namespace quintrix
