// A two-pixel sunken separator line: dark grey above, white below.
#pragma once

#include <QWidget>

namespace quintrix {

class BevelLine : public QWidget {
public:
    explicit BevelLine(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace quintrix
