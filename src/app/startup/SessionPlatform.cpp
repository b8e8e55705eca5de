// The platform choice for Wayland sessions that also offer an X server, and what to tell a
// player whose session offers no window system the program can use.
#include "app/startup/SessionPlatform.h"

#include <cstdlib>

namespace quintrix {

namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool IsWaylandSession(const DesktopSession& session) {
    return !session.WaylandDisplay.empty() || session.SessionType == "wayland";
}

// The window systems the user's choice of platform names ("xcb", "wayland", or a list of
// fallbacks separated by ";"), or false when it names another kind (offscreen, vnc, ...).
bool ChosenWindowSystems(const std::string& choice, bool& x11, bool& wayland) {
    x11 = wayland = false;
    std::size_t start = 0;
    while (start <= choice.size()) {
        auto end = choice.find(';', start);
        if (end == std::string::npos) end = choice.size();
        const std::string name = choice.substr(start, end - start);
        // Options follow the name after a colon: "xcb:foo".
        const std::string plugin = name.substr(0, name.find(':'));
        if (plugin == "xcb")
            x11 = true;
        else if (plugin.rfind("wayland", 0) == 0)
            wayland = true;
        else if (!plugin.empty())
            return false;
        start = end + 1;
    }
    return x11 || wayland;
}

std::string NoDisplay(const DesktopSession& session) {
    const std::string why =
        session.WaylandDisplay.empty()
            ? "neither DISPLAY nor WAYLAND_DISPLAY names one"
            : "DISPLAY is not set, and WAYLAND_DISPLAY=" + session.WaylandDisplay +
                  " names no Wayland display that is running";
    return "Quintrix cannot open its window: no display was found (" + why +
           ").\n"
           "Start Quintrix in a desktop session, or set DISPLAY to the X display to use (for "
           "example DISPLAY=:0).";
}

const std::string NoWaylandPlugin =
    "Quintrix cannot open its window on this Wayland display: Qt's Wayland plugin is not "
    "installed.\n"
    "Install the package qt6-wayland (sudo apt-get install qt6-wayland), or set DISPLAY to an X "
    "display.";

}  // namespace

DesktopSession DesktopSession::FromEnvironment() {
    return {Variable("WAYLAND_DISPLAY"), Variable("XDG_SESSION_TYPE"), Variable("DISPLAY"),
            Variable("QT_QPA_PLATFORM")};
}

std::string PlatformForSession(const DesktopSession& session) {
    // Qt itself takes an empty QT_QPA_PLATFORM as not set.
    if (!session.QtPlatform.empty()) return {};
    const bool wayland = !session.WaylandDisplay.empty() || session.SessionType == "wayland";
    if (!wayland || session.Display.empty()) return {};
    return "xcb";
}

std::filesystem::path WaylandSocket(const DesktopSession& session, const std::string& runtimeDir) {
    const std::filesystem::path name =
        session.WaylandDisplay.empty() ? "wayland-0" : session.WaylandDisplay;
    if (name.is_absolute()) return name;
    if (runtimeDir.empty()) return {};
    return std::filesystem::path(runtimeDir) / name;
}

std::string MissingDisplayAdvice(const DesktopSession& session, const DisplayFacts& facts) {
    if (facts.PlatformArgument) return {};
    bool x11 = true;
    bool wayland = true;
    if (!session.QtPlatform.empty() && !ChosenWindowSystems(session.QtPlatform, x11, wayland))
        return {};
    // An X display that is named may well be there: Qt tries it, and says so when it is not.
    if (x11 && !session.Display.empty()) return {};
    const bool waylandDisplay = IsWaylandSession(session) && facts.WaylandSocketExists;
    if (wayland && waylandDisplay) return facts.WaylandPluginInstalled ? "" : NoWaylandPlugin;
    return NoDisplay(session);
}

std::string FailedDisplayAdvice(const DesktopSession& session, const DisplayFacts& facts) {
    DisplayFacts unchosen = facts;
    unchosen.PlatformArgument = false;
    const std::string missing = MissingDisplayAdvice(session, unchosen);
    if (!missing.empty()) return missing;
    if (!session.Display.empty())
        return "Quintrix cannot open its window: the X display DISPLAY=" + session.Display +
               " could not be opened.\n"
               "Start Quintrix in a desktop session, or set DISPLAY to an X display that is "
               "running "
               "and that you may use.";
    if (!facts.WaylandPluginInstalled) return NoWaylandPlugin;
    return NoDisplay(session);
}

}  // namespace quintrix
