// The file dialogs' icon provider keeps each kind of file it has looked up: the icon theme is
// asked once per kind, not once per file, and keeping a type by a name's suffix never gives a
// name another type than the type database gives it.
#include <gtest/gtest.h>

#include <QMimeDatabase>
#include <QStringList>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/qt/dialogs/NameOnlyIconProvider.h"
#include "support/TempFolder.h"

namespace quintrix {
namespace {

// The theme as a provider sees it, counting how often each icon name is asked for.
struct CountingTheme {
    std::map<QString, int> Asked;
    NameOnlyIconProvider::ThemeLookup Lookup() {
        return [this](const QString& name) {
            ++Asked[name];
            return QIcon::fromTheme(name);
        };
    }
};

QFileInfo InFolder(const TempFolder& folder, const QString& name) {
    return QFileInfo(QString::fromStdString(folder.Path().string()) + "/" + name);
}

// A folder listed as the dialog lists it: every row's icon and type, some rows more than once.
TEST(NameOnlyIconProvider, AsksTheThemeOncePerKindNotPerFile) {
    TempFolder folder;
    QStringList names;
    for (int i = 0; i < 200; ++i)
        for (const char* ending : {".psq", ".qtx", ".txt", ".png"})
            names << QString("game%1%2").arg(i).arg(ending);
    CountingTheme theme;
    const NameOnlyIconProvider icons(theme.Lookup());
    for (int pass = 0; pass < 2; ++pass) {
        for (const QString& name : names) {
            EXPECT_FALSE(icons.icon(InFolder(folder, name)).isNull()) << name.toStdString();
            icons.type(InFolder(folder, name));
        }
    }
    ASSERT_FALSE(theme.Asked.empty()) << "the theme was never asked";
    for (const auto& [name, times] : theme.Asked)
        EXPECT_EQ(times, 1) << "icon " << name.toStdString() << " was looked up " << times
                            << " times for " << names.size() << " files";
}

// Names whose type is more than their suffix tells, beside plain ones of the same suffix; each
// is asked after and before its neighbours, so a type kept for one cannot stand in for another.
const char* const TrickyNames[] = {
    "notes.txt", "CMakeLists.txt", "readme",   "README",   "README.md",   "notes.md",
    "Makefile",  "Makefile.am",    "build.am", "notes",    "notes~",      "save.qtx~",
    "x.tar.gz",  "x.gz",           "page.1",   "page.x",   "GAME.QTX",    "game.qtx",
    "prog.C",    "prog.c",         "core",     "corefile", ".hidden.txt", "game.psq",
};

enum class Order { Forward, Backward };

std::string OrderName(const testing::TestParamInfo<Order>& info) {
    return info.param == Order::Forward ? "Forward" : "Backward";
}

class NameOnlyTypes : public testing::TestWithParam<Order> {};

TEST_P(NameOnlyTypes, EveryNameGetsTheTypeTheDatabaseGivesIt) {
    TempFolder folder;
    QStringList names;
    for (const char* name : TrickyNames)
        names << name;
    if (GetParam() == Order::Backward) std::reverse(names.begin(), names.end());
    const NameOnlyIconProvider icons;
    const QMimeDatabase database;
    for (const QString& name : names) {
        std::ofstream(folder.Path() / name.toStdString());
        const QList<QMimeType> types = database.mimeTypesForFileName(name);
        const QString expected = types.isEmpty() ? QStringLiteral("File") : types.first().comment();
        EXPECT_EQ(icons.type(InFolder(folder, name)).toStdString(), expected.toStdString())
            << name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Names, NameOnlyTypes, testing::Values(Order::Forward, Order::Backward),
                         OrderName);

// The database's list as update-mime-database writes it, with the cases a reader can trip on.
const char* const PatternList =
    "# This file was automatically generated\n"
    "50:text/plain:*.txt\n"
    "50:text/x-c++src:*.C:cs\n"
    "50:text/x-readme:README*\n"
    "50:application/x-core:core:cs\n"
    "50:text/x-cmake:CMakeLists.txt\n"
    "50:application/x-trash:*~\n"
    "40:application/x-odd:odd:name*\n";

struct PatternCase {
    const char* Name;
    const char* FileName;
    bool Other;  // a pattern other than a bare suffix might take it
};

void PrintTo(const PatternCase& c, std::ostream* out) {
    *out << c.FileName;
}

class ReadPatterns : public testing::TestWithParam<PatternCase> {};

TEST_P(ReadPatterns, TellsTheNamesASuffixAloneDoesNotDecide) {
    TempFolder data;
    std::filesystem::create_directory(data.Path() / "mime");
    std::ofstream(data.Path() / "mime" / "globs2") << PatternList;
    const auto patterns = NameOnlyIconProvider::OtherPatterns::Read(
        {QString::fromStdString((data.Path() / "missing").string()),
         QString::fromStdString(data.Path().string())});
    ASSERT_TRUE(patterns.has_value()) << "the list was not found";
    EXPECT_EQ(patterns->Match(GetParam().FileName), GetParam().Other) << GetParam().FileName;
}

INSTANTIATE_TEST_SUITE_P(
    Names, ReadPatterns,
    testing::Values(PatternCase{"Suffix", "notes.txt", false},
                    PatternCase{"SuffixMindingCase", "prog.C", false},
                    PatternCase{"WildcardAfterAName", "README.md", true},
                    PatternCase{"WildcardInAnyCase", "readme", true},
                    PatternCase{"WholeName", "core", true},
                    PatternCase{"WholeNameMindingCaseAllTheSame", "Core", true},
                    PatternCase{"WholeNameWithASuffix", "cmakelists.txt", true},
                    PatternCase{"WildcardBeforeAnEnding", "notes~", true},
                    PatternCase{"PatternWithAColon", "odd:names", true},
                    PatternCase{"Plain", "game.psq", false}),
    [](const testing::TestParamInfo<PatternCase>& info) { return std::string(info.param.Name); });

TEST(ReadPatterns, NoListIsNothing) {
    TempFolder data;
    EXPECT_FALSE(
        NameOnlyIconProvider::OtherPatterns::Read({QString::fromStdString(data.Path().string())})
            .has_value());
}

}  // namespace
}  // namespace quintrix
