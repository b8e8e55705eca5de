// The platform choice for Wayland sessions that also offer an X server.
#include "app/SessionPlatform.h"

#include <cstdlib>

namespace quintrix {

namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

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

}  // namespace quintrix
