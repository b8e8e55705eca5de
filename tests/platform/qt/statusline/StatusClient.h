// The main window's client area as the window tests need it: the board's room with the status
// line built along its bottom.
#pragma once

#include <QWidget>
#include <memory>

#include "platform/qt/statusline/StatusLine.h"

namespace quintrix {

// The line outlives every client it is built into, as the window's does.
inline std::unique_ptr<QWidget> StatusClient() {
    static StatusLine line;
    auto client = std::make_unique<QWidget>();
    client->setFixedSize(393, 392 + StatusLine::Height);
    line.Build(client.get());
    return client;
}

}  // namespace quintrix
