// Which of Qt's window-system platforms the game asks for on the user's desktop session.
#pragma once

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

}  // namespace quintrix
