// The face button of the status line: a square button that shows one face of a picture strip,
// face 1 when up and face 3 while held down, with light grey as the transparent colour.
#pragma once

#include <QAbstractButton>
#include <QImage>
#include <vector>

#include "platform/Bitmap.h"

namespace quintrix {

class FaceButton : public QAbstractButton {
public:
    static constexpr int FaceSize = 24;

    explicit FaceButton(QWidget* parent);
    // `strip` holds `numGlyphs` faces of 24 x 24 side by side.
    void SetFaces(const Bitmap& strip, int numGlyphs);
    // Face `number` (1-based) as drawn, transparent where the strip is light grey; a null image
    // when the strip has no such face.
    QImage Face(int number) const;

    QSize sizeHint() const override { return {28, 28}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<QImage> faces_;
};

}  // namespace quintrix
