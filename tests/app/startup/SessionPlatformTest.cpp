// The platform the game asks for on X11, Wayland and mixed sessions.
#include <gtest/gtest.h>

#include "app/startup/SessionPlatform.h"

namespace quintrix {
namespace {

// Checks the decisions about the display that are made from a DesktopSession and DisplayFacts:
// which platform to ask for, what advice to give when no window can open, and where the Wayland
// socket lies. The tables pass these values in directly, so no row has to change the environment
// of the test process. Advice is long text, so Kind first reduces it to an Advice value that a row
// can name. The FailedDisplay tests cover the advice given after Qt has failed, and one of them
// ties it to the advice given before the start.
struct SessionCase {
    const char* Name;
    DesktopSession Session;
    const char* Expected;
};

class SessionPlatform : public testing::TestWithParam<SessionCase> {};

// xcb only on a Wayland session with an X server, and only when the user chose no platform.
TEST_P(SessionPlatform, PicksThePlatform) {
    // An empty result means that no platform is asked for.
    EXPECT_EQ(PlatformForSession(GetParam().Session), GetParam().Expected);
}

// Fields: WAYLAND_DISPLAY, XDG_SESSION_TYPE, DISPLAY, QT_QPA_PLATFORM.
const SessionCase Cases[] = {
    {"X11Session", {"", "x11", ":0", ""}, ""},
    {"WaylandDisplayWithXServer", {"wayland-0", "", ":0", ""}, "xcb"},
    {"WaylandSessionTypeWithXServer", {"", "wayland", ":1", ""}, "xcb"},
    {"WaylandDisplayInsideAnX11Session", {"wayland-1", "x11", ":0", ""}, "xcb"},
    {"PureWaylandWithoutXServer", {"wayland-0", "wayland", "", ""}, ""},
    {"UserChoseWayland", {"wayland-0", "wayland", ":0", "wayland"}, ""},
    {"UserChoseOffscreen", {"wayland-0", "wayland", ":0", "offscreen"}, ""},
    {"EmptyPlatformVariableIsNoChoice", {"wayland-0", "wayland", ":0", ""}, "xcb"},
    {"TextConsoleWithXServer", {"", "tty", ":0", ""}, ""},
    {"NothingSet", {"", "", "", ""}, ""},
};

// The lambda puts the row's name into the test's name, as in
// Sessions/SessionPlatform.PicksThePlatform/X11Session, so names must be unique within the table.
INSTANTIATE_TEST_SUITE_P(Sessions, SessionPlatform, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<SessionCase>& info) {
                             // GoogleTest expects a std::string from this function, and Name is a
                             // plain character pointer.
                             return std::string(info.param.Name);
                         });

// The kinds of advice the tests tell apart; None stands for an empty text.
enum class Advice { None, NoDisplay, InstallWaylandPlugin };

// Session and Facts are filled by position in the rows, so a new or moved member in either type
// shifts the meaning of the values.
struct DisplayCase {
    const char* Name;
    DesktopSession Session;
    DisplayFacts Facts;
    Advice Expected;
};

class MissingDisplay : public testing::TestWithParam<DisplayCase> {};

// Sorts an advice text by phrases it must contain, so rewording these phrases in the program means
// changing them here. A text that fits no kind fails the expectations below and still comes back
// as NoDisplay. They are EXPECT and not ASSERT because ASSERT returns without a value, which a
// function with a result does not allow.
Advice Kind(const std::string& text) {
    if (text.empty()) return Advice::None;
    // Tested before the other phrases, so a text that names the package counts as plugin advice
    // whatever else it says.
    if (text.find("Install the package qt6-wayland") != std::string::npos)
        return Advice::InstallWaylandPlugin;
    EXPECT_NE(text.find("no display was found"), std::string::npos) << text;
    EXPECT_NE(text.find("Start Quintrix in a desktop session, or set DISPLAY"), std::string::npos)
        << text;
    return Advice::NoDisplay;
}

// Before Qt starts: advice only where the window surely cannot open, and the advice that fits.
TEST_P(MissingDisplay, SaysWhatIsMissing) {
    const std::string advice = MissingDisplayAdvice(GetParam().Session, GetParam().Facts);
    EXPECT_EQ(Kind(advice), GetParam().Expected) << advice;
}

// Session fields: WAYLAND_DISPLAY, XDG_SESSION_TYPE, DISPLAY, QT_QPA_PLATFORM. Facts: Wayland
// plugin installed, Wayland socket there, -platform given.
const DisplayCase DisplayCases[] = {
    {"NothingSet", {"", "", "", ""}, {false, false, false}, Advice::NoDisplay},
    {"XDisplayNamed", {"", "x11", ":0", ""}, {false, false, false}, Advice::None},
    {"WaylandWithPlugin", {"wayland-0", "wayland", "", ""}, {true, true, false}, Advice::None},
    {"WaylandWithoutPlugin",
     {"wayland-0", "wayland", "", ""},
     {false, true, false},
     Advice::InstallWaylandPlugin},
    {"WaylandSessionTypeOnlyWithoutPlugin",
     {"", "wayland", "", ""},
     {false, true, false},
     Advice::InstallWaylandPlugin},
    {"WaylandWithoutPluginButXServer",
     {"wayland-0", "wayland", ":0", ""},
     {false, true, false},
     Advice::None},
    {"WaylandSocketMissing",
     {"wayland-9", "wayland", "", ""},
     {true, false, false},
     Advice::NoDisplay},
    {"WaylandSocketMissingAndNoPlugin",
     {"wayland-9", "", "", ""},
     {false, false, false},
     Advice::NoDisplay},
    {"SessionTypeWaylandButNoSocket",
     {"", "wayland", "", ""},
     {false, false, false},
     Advice::NoDisplay},
    {"ChoseOffscreen", {"", "", "", "offscreen"}, {false, false, false}, Advice::None},
    {"ChoseOffscreenThenXcb", {"", "", "", "offscreen;xcb"}, {false, false, false}, Advice::None},
    {"PlatformArgument", {"", "", "", ""}, {false, false, true}, Advice::None},
    {"ChoseXcbWithoutDisplay",
     {"wayland-0", "wayland", "", "xcb"},
     {true, true, false},
     Advice::NoDisplay},
    {"ChoseWaylandWithoutPlugin",
     {"wayland-0", "", ":0", "wayland"},
     {false, true, false},
     Advice::InstallWaylandPlugin},
    {"ChoseWaylandThenXcbWithXServer",
     {"wayland-0", "", ":0", "wayland;xcb"},
     {false, true, false},
     Advice::None},
    {"ChoseXcbWithOptions", {"", "", ":1", "xcb:nomitshm"}, {false, false, false}, Advice::None},
};

// The user's platform choice decides which display counts. With no plugin but DISPLAY=:0,
// "wayland" alone gives the plugin advice, while "wayland;xcb" gives none, because the second
// entry can still open. "xcb" without DISPLAY gives NoDisplay even where Wayland would work. A
// missing socket outranks a missing plugin: with neither there the advice is NoDisplay, as
// installing the package would not help.
INSTANTIATE_TEST_SUITE_P(Sessions, MissingDisplay, testing::ValuesIn(DisplayCases),
                         [](const testing::TestParamInfo<DisplayCase>& info) {
                             return std::string(info.param.Name);
                         });

// After Qt failed on a display that was named: what to check about it, never empty.
TEST(FailedDisplay, NamesTheXDisplayThatCouldNotBeOpened) {
    // DISPLAY is set here, a case in which MissingDisplayAdvice stays silent (see the row
    // XDisplayNamed), so the failure shows only once Qt has tried.
    const std::string advice = FailedDisplayAdvice({"", "", ":97", ""}, {false, false, false});
    EXPECT_NE(advice.find("the X display DISPLAY=:97 could not be opened"), std::string::npos)
        << advice;
}

// Compares the two functions with each other only; the wording for this empty session is checked
// through Kind in the row NothingSet.
TEST(FailedDisplay, WithoutAnyDisplayGivesTheSameAdviceAsBefore) {
    const DesktopSession session{"", "", "", ""};
    const DisplayFacts facts{false, false, false};
    EXPECT_EQ(FailedDisplayAdvice(session, facts), MissingDisplayAdvice(session, facts));
}

// An empty WaylandDisplay or RuntimeDir stands for an unset variable, and an empty Expected for no
// socket path.
struct SocketCase {
    const char* Name;
    std::string WaylandDisplay;
    std::string RuntimeDir;
    std::string Expected;
};

class WaylandSocketPath : public testing::TestWithParam<SocketCase> {};

// Only the first session field is filled, as the rows vary nothing but the display name and the
// runtime folder.
TEST_P(WaylandSocketPath, IsWhereAClientConnects) {
    EXPECT_EQ(
        WaylandSocket({GetParam().WaylandDisplay, "", "", ""}, GetParam().RuntimeDir).string(),
        GetParam().Expected);
}

// A plain name is joined to the runtime folder, and an empty one becomes wayland-0 first. A full
// path is taken as it is, without the folder. A plain name with no folder gives an empty path and
// not the relative "wayland-1", which would depend on the working directory.
const SocketCase SocketCases[] = {
    {"NamedInTheRuntimeFolder", "wayland-1", "/run/user/1000", "/run/user/1000/wayland-1"},
    {"UnsetMeansWayland0", "", "/run/user/1000", "/run/user/1000/wayland-0"},
    {"FullPath", "/tmp/w/sock", "/run/user/1000", "/tmp/w/sock"},
    {"NoRuntimeFolder", "wayland-1", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Names, WaylandSocketPath, testing::ValuesIn(SocketCases),
                         [](const testing::TestParamInfo<SocketCase>& info) {
                             return std::string(info.param.Name);
                         });

}  // namespace
}  // namespace quintrix
