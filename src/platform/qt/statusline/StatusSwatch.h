// A filled rectangle with a one-pixel black outline: the colour swatches of the status line.
#pragma once

#include <QColor>
#include <QWidget>

namespace quintrix {

class StatusSwatch : public QWidget {
public:
    explicit StatusSwatch(QWidget* parent);
    void SetColor(const QColor& color);
    QColor Color() const { return color_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_ = Qt::white;
};

}  // namespace quintrix
