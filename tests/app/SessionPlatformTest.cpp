// The platform the game asks for on X11, Wayland and mixed sessions.
#include <gtest/gtest.h>

#include "app/SessionPlatform.h"

namespace quintrix {
namespace {

// One session and the platform to ask for. An empty Expected means that nothing is requested and
// the choice is left as it is.
struct SessionCase {
    const char* Name;
    DesktopSession Session;
    const char* Expected;
};

// Holds no state of its own; it only ties the cases to the test body, which runs once for each row
// of the table.
class SessionPlatform : public testing::TestWithParam<SessionCase> {};

// xcb only on a Wayland session with an X server, and only when the user chose no platform.
TEST_P(SessionPlatform, PicksThePlatform) {
    // WAYLAND_DISPLAY or the session type alone is enough to count as Wayland. With "wayland-1",
    // "x11" and ":0" the answer is xcb, but without DISPLAY it stays empty, as xcb would have no
    // server to connect to.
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

// The last argument names each test after its case, so a failure shows which session broke instead
// of an index. GoogleTest needs these names to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Sessions, SessionPlatform, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<SessionCase>& info) {
                             return std::string(info.param.Name);
                         });

}  // namespace
}  // namespace quintrix
