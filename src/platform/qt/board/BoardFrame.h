// The margin around the board picture on the screen: shows a surface pixel for pixel at the
// screen's own resolution, behind the board's widget, which lies in its middle.
#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <optional>

#include "draw/BoardSurface.h"

namespace quintrix {

class BoardFrame : public QWidget {
public:
    BoardFrame(BoardSurface& picture, QWidget* parent);

    // Schedules a paint unless the picture is the one painted last.
    void UpdateIfChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BoardSurface& picture_;
    QImage image_;
    std::optional<std::uint64_t> paintedDrawings_;
    double paintedRatio_ = 0;
};

}  // namespace quintrix
