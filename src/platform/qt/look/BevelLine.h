// A sunken separator line: dark grey above, white below, each Round(ratio) device pixels high.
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
