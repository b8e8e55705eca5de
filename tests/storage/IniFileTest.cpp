// The profile file editor: what it reads, and that it changes only the lines it must.
#include <gtest/gtest.h>

#include "storage/IniFile.h"

namespace quintrix {
namespace {

// The same key stands in both sections with different values, 7 and 13, so a lookup that ignored
// the section would show. The header's inner blanks and the blanks around key and value are
// dropped. A missing key and a missing section both give nullopt.
TEST(IniFile, ValuesAreFoundByCaseInsensitiveSectionAndKeyWithBlanksTrimmed) {
    const IniFile file = IniFile::Parse("[other]\nGridSize=7\n[ quintrix ]\n  gridsize =  13  \n");
    EXPECT_EQ(file.Value("Quintrix", "GridSize"), "13");
    EXPECT_EQ(file.Value("Other", "GridSize"), "7");
    EXPECT_EQ(file.Value("Quintrix", "EscAction"), std::nullopt);
    EXPECT_EQ(file.Value("Missing", "GridSize"), std::nullopt);
}

TEST(IniFile, KeysOutsideAnySectionCommentsAndJunkAreNotKeysOfTheSection) {
    // Every rejected line carries its own digit, 1 to 5. As the first occurrence of a key wins, a
    // line wrongly taken as a key of the section would give its digit instead of 6.
    const IniFile file = IniFile::Parse(
        "GridSize=1\n[Quintrix]\n;GridSize=2\n#GridSize=3\n"
        "GridSize 4\n=5\n[broken\nGridSize=6\n");
    // "[broken" is no header, so GridSize=6 still belongs to Quintrix.
    EXPECT_EQ(file.Value("Quintrix", "GridSize"), "6");
}

// The three mark bytes must not hide the header from the parser, yet they must come out again in
// front of it after an edit.
TEST(IniFile, AByteOrderMarkBeforeTheFirstSectionIsKeptAndSkipped) {
    IniFile file = IniFile::Parse("\xEF\xBB\xBF[Quintrix]\nGridSize=9\n");
    EXPECT_EQ(file.Value("Quintrix", "GridSize"), "9");
    file.SetValue("Quintrix", "GridSize", "5");
    EXPECT_EQ(file.Text(), "\xEF\xBB\xBF[Quintrix]\nGridSize=5\n");
}

TEST(IniFile, TheFirstOccurrenceOfAKeyWins) {
    const IniFile file = IniFile::Parse("[Quintrix]\nGridSize=9\nGridSize=11\n");
    EXPECT_EQ(file.Value("Quintrix", "GridSize"), "9");
}

// The texts are plain C strings, so a case cannot hold a NUL byte; the test with binary bytes
// builds its strings with a length instead.
struct EditCase {
    const char* Name;
    const char* Before;
    const char* Section;
    const char* Key;
    const char* Value;
    const char* After;
};

class IniFileEdit : public testing::TestWithParam<EditCase> {};

TEST_P(IniFileEdit, ChangesOnlyWhatItMust) {
    IniFile file = IniFile::Parse(GetParam().Before);
    file.SetValue(GetParam().Section, GetParam().Key, GetParam().Value);
    // The whole text is compared, so a change to any other line, blank or line ending fails the
    // case too.
    EXPECT_EQ(file.Text(), GetParam().After);
}

// clang-format off
const EditCase EditCases[] = {
    {"EmptyFileGetsTheSection", "", "Quintrix", "GridSize", "19",
     "[Quintrix]\nGridSize=19\n"},
    {"ValueReplacedInPlaceKeepingSpellingAndSpacing",
     "; mine\n[Quintrix]\n  gridsize =  7   \nEscAction=1\n", "Quintrix", "GridSize", "19",
     "; mine\n[Quintrix]\n  gridsize =  19\nEscAction=1\n"},
    {"MissingKeyGoesAfterTheLastKeyOfItsSection",
     "[Quintrix]\nA=1\n\n; next\n[Other]\nB=2\n", "Quintrix", "GridSize", "5",
     "[Quintrix]\nA=1\nGridSize=5\n\n; next\n[Other]\nB=2\n"},
    {"KeyOfAnEmptySectionGoesRightAfterItsHeader",
     "[Quintrix]\n[Other]\nB=2\n", "Quintrix", "GridSize", "5",
     "[Quintrix]\nGridSize=5\n[Other]\nB=2\n"},
    {"MissingSectionIsAddedAfterABlankLine",
     "[Other]\nB=2\n", "Quintrix", "GridSize", "5",
     "[Other]\nB=2\n\n[Quintrix]\nGridSize=5\n"},
    {"LastLineWithoutNewlineGetsOne",
     "[Other]\nB=2", "Quintrix", "GridSize", "5",
     "[Other]\nB=2\n\n[Quintrix]\nGridSize=5\n"},
    {"CrLfFileKeepsCrLfAndNewLinesUseIt",
     "[Quintrix]\r\nA=1\r\n[Other]\r\nB=2\r\n", "Quintrix", "GridSize", "5",
     "[Quintrix]\r\nA=1\r\nGridSize=5\r\n[Other]\r\nB=2\r\n"},
};
// clang-format on

std::string CaseName(const testing::TestParamInfo<EditCase>& info) {
    // GoogleTest takes only letters, digits and underscores here, and each name must be unique
    // within the suite.
    return info.param.Name;
}

INSTANTIATE_TEST_SUITE_P(Cases, IniFileEdit, testing::ValuesIn(EditCases), CaseName);

TEST(IniFile, BinaryBytesAndNulBytesAreKeptByteForByte) {
    // The length is given because a string built from the literal alone would end at the first
    // NUL, after one byte. The text is 24 bytes, both trailing NULs included; the new value is
    // also one byte long, so the edited text keeps that length.
    const std::string before("\xff\x00junk\n[Quintrix]\nA=\x01\n\x00\x00", 24);
    IniFile file = IniFile::Parse(before);
    EXPECT_EQ(file.Text(), before);
    file.SetValue("Quintrix", "A", "1");
    EXPECT_EQ(file.Text(), std::string("\xff\x00junk\n[Quintrix]\nA=1\n\x00\x00", 24));
}

TEST(IniFile, UntouchedFileIsWrittenBackUnchanged) {
    // This mixes CRLF and LF endings, a header with text after it, a line without an equals sign,
    // blank lines and a last line without a newline. Nothing may be normalised when no value is
    // set.
    const std::string before = "; c\r\n\r\n[A]\nx = 1 \n  [B] ; note\ny\n\n\nlast";
    EXPECT_EQ(IniFile::Parse(before).Text(), before);
}

}  // namespace
}  // namespace quintrix
