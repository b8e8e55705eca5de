// The status line under the board: the face button, the colours of the two sides' stones, the
// board size and the game clock. What it is told before its widgets exist is kept and shown once
// they are built.
#pragma once

#include <QColor>
#include <QString>
#include <functional>

#include "draw/Bitmap.h"

class QLabel;
class QWidget;

namespace quintrix {

class StatusSwatch;
class FaceButton;

class StatusLine {
public:
    static constexpr int Height = 27;

    // Builds the line along the bottom of `client`, showing what it was told so far.
    void Build(QWidget* client);

    // The face button, which starts a new game (nullptr before Build).
    FaceButton* StartButton() const { return faceButton_; }

    void SetColors(const QColor& human, const QColor& computer);
    void SetSizeText(const QString& text);
    void SetElapsedText(const QString& text);
    // `strip` holds `numGlyphs` faces side by side.
    // `drawAt`, when given, draws the strip for a scaled screen.
    void SetFace(const Bitmap& strip, int numGlyphs,
                 std::function<Bitmap(double ratio)> drawAt = nullptr);

private:
    FaceButton* faceButton_ = nullptr;
    StatusSwatch* humanShape_ = nullptr;
    StatusSwatch* computerShape_ = nullptr;
    QLabel* sizeLabel_ = nullptr;
    QLabel* elapsedLabel_ = nullptr;

    QColor humanColor_ = Qt::white;
    QColor computerColor_ = Qt::black;
    QString sizeText_ = "00x00";
    QString elapsedText_ = "00:00:00";
    Bitmap faceStrip_;
    int numGlyphs_ = 0;
    std::function<Bitmap(double ratio)> drawAt_;
};

}  // namespace quintrix
