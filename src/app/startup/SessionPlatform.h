// Which of Qt's window-system platforms the game asks for on the user's desktop session.
#pragma once

#include <filesystem>
#include <string>

namespace quintrix {

// The variables that tell what kind of desktop session the program runs in.
struct DesktopSession {
    std::string WaylandDisplay;  // $WAYLAND_DISPLAY
    std::string SessionType;     // $XDG_SESSION_TYPE
    std::string Display;         // $DISPLAY
    std::string QtPlatform;      // $QT_QPA_PLATFORM, the user's own choice

    // Unset variables read as empty.
    static DesktopSession FromEnvironment();
};

// "xcb" when the session is Wayland, an X server is reachable and the user has chosen no
// platform; otherwise empty, leaving the choice to Qt. Hint and the keyboard pointer move the
// mouse pointer, which a Wayland compositor refuses but its X server allows.
std::string PlatformForSession(const DesktopSession& session);

// The socket a Wayland client of this session connects to: $WAYLAND_DISPLAY (wayland-0 when
// unset) in the runtime folder, unless it is a full path itself.
std::filesystem::path WaylandSocket(const DesktopSession& session, const std::string& runtimeDir);

// What the window-system check finds on the machine besides the variables.
struct DisplayFacts {
    bool WaylandPluginInstalled = false;  // Qt's Wayland platform plugin (package qt6-wayland)
    bool WaylandSocketExists = false;     // the socket $WAYLAND_DISPLAY names
    bool PlatformArgument = false;        // -platform on the command line, the user's own choice
};

// Before Qt starts: what a player can do when the program surely cannot open a window (no X
// display named and no Wayland display to use, or a Wayland display without Qt's plugin for it);
// empty when Qt may open one, or when the user chose a platform this check does not know.
std::string MissingDisplayAdvice(const DesktopSession& session, const DisplayFacts& facts);

// After Qt has found no platform to start: the same advice, or, when the display named could not
// be opened, what to check about it. Never empty.
std::string FailedDisplayAdvice(const DesktopSession& session, const DisplayFacts& facts);

}  // namespace quintrix
