// The face button of the status line: a square button that shows one face of a picture strip,
// face 1 when up and face 3 while held down, with light grey as the transparent colour.
#pragma once

#include <QAbstractButton>
#include <QImage>
#include <functional>
#include <vector>

#include "draw/Bitmap.h"

namespace quintrix {

class FaceButton : public QAbstractButton {
public:
    static constexpr int FaceSize = 24;

    explicit FaceButton(QWidget* parent);
    // `strip` holds `numGlyphs` faces of 24 x 24 side by side; `drawAt`, when given, draws it
    // for a scaled screen (square faces of the strip's height), shown there 1:1.
    void SetFaces(const Bitmap& strip, int numGlyphs,
                  std::function<Bitmap(double ratio)> drawAt = nullptr);
    // Face `number` (1-based) as drawn, transparent where the strip is light grey; a null image
    // when the strip has no such face.
    QImage Face(int number) const;

    QSize sizeHint() const override { return {28, 28}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The faces as shown on a screen of `ratio`: the designed ones at 1 or without a drawer.
    const std::vector<QImage>& FacesAt(double ratio);

    std::vector<QImage> faces_;
    int numGlyphs_ = 0;
    std::function<Bitmap(double ratio)> drawAt_;
    double scaledRatio_ = 0;
    std::vector<QImage> scaledFaces_;
};

}  // namespace quintrix
