// What the tests of the program on a dark desktop share: the desktop's dark palette and style
// sheet for as long as a test needs them, and the measures of what the user then sees.
#pragma once

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace quintrix {

// Which of a dark theme's colours the desktop has: none (a style sheet alone), its window,
// button, field and bevel colours, or those and its colours for selected items too.
enum class DarkColours { None, Plain, WithHighlight };

// A dark theme's palette, and the style sheet it brings for the whole application (none when
// empty), until this goes: then the desktop's look from before comes back.
class DarkDesktopLook {
public:
    explicit DarkDesktopLook(const char* sheet, DarkColours colours = DarkColours::Plain)
        : palette_(QApplication::palette()), sheet_(qApp->styleSheet()) {
        if (colours != DarkColours::None) {
            QPalette dark;
            for (auto [role, colour] : {std::pair{QPalette::Window, 0x2D2D2D},
                                        {QPalette::WindowText, 0xE0E0E0},
                                        {QPalette::Button, 0x353535},
                                        {QPalette::ButtonText, 0xE0E0E0},
                                        {QPalette::Base, 0x1E1E1E},
                                        {QPalette::AlternateBase, 0x2A2A2A},
                                        {QPalette::Text, 0xE0E0E0},
                                        {QPalette::Light, 0x505050},
                                        {QPalette::Midlight, 0x404040},
                                        {QPalette::Dark, 0x1A1A1A},
                                        {QPalette::Mid, 0x303030},
                                        {QPalette::Shadow, 0x000000}})
                dark.setColor(role, QColor(QRgb(colour)));
            if (colours == DarkColours::WithHighlight) {
                dark.setColor(QPalette::Highlight, QColor(QRgb(0x3D6FA0)));
                dark.setColor(QPalette::HighlightedText, QColor(QRgb(0xFFFFFF)));
            }
            QApplication::setPalette(dark);
        }
        qApp->setStyleSheet(sheet);
    }
    ~DarkDesktopLook() {
        qApp->setStyleSheet(sheet_);
        QApplication::setPalette(palette_);
    }
    DarkDesktopLook(const DarkDesktopLook&) = delete;
    DarkDesktopLook& operator=(const DarkDesktopLook&) = delete;

private:
    QPalette palette_;
    QString sheet_;
};

// The contrast of two colours as the accessibility guidelines define it: 1 (none) to 21.
inline double Contrast(QColor a, QColor b) {
    auto luminance = [](QColor c) {
        auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The most common colour of an image: what its text or glyphs are drawn on.
inline QRgb Background(const QImage& image) {
    std::map<QRgb, int> count;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++count[image.pixel(x, y) & 0xFFFFFF];
    return std::max_element(count.begin(), count.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// What the user sees of a whole window.
inline QImage Shown(QWidget* window) {
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace quintrix
