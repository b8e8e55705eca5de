// Tests of the status line on its own: what it is told before its widgets exist.
#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

#include "platform/qt/statusline/FaceButton.h"
#include "platform/qt/statusline/StatusLine.h"

namespace quintrix {

namespace {

// What the widget shows at (x, y), 0x00RRGGBB.
std::uint32_t PixelAt(QWidget* widget, int x, int y) {
    // The grab renders the widget without showing it on screen, and the mask drops the alpha byte,
    // so opaque red 0xFFFF0000 compares equal to 0xFF0000.
    return widget->grab().toImage().pixel(x, y) & 0x00FFFFFF;
}

TEST(StatusLine, ShowsWhatItWasToldBeforeItWasBuilt) {
    StatusLine line;
    line.SetSizeText("13x13");
    line.SetElapsedText("00:00:42");
    line.SetColors(QColor(0xFF, 0, 0), QColor(0, 0, 0xFF));
    Bitmap strip(72, 24, Pixel(0x00C0C0C0));
    for (int y = 8; y < 16; ++y) {
        for (int x = 8; x < 16; ++x)
            strip.SetPixel(x, y, Pixel(0x0000FF00));
    }
    // The strip is 72 pixels wide, so three faces take 24 each; the green square, 8 to 15 both
    // ways, lies in the first and the other two stay grey.
    line.SetFace(strip, 3);
    EXPECT_EQ(line.StartButton(), nullptr);

    QWidget client;
    client.setFixedSize(394, 421);
    line.Build(&client);

    ASSERT_NE(line.StartButton(), nullptr);
    EXPECT_EQ(client.findChild<QLabel*>("LabelVelikost")->text(), "13x13");
    EXPECT_EQ(client.findChild<QLabel*>("LabelElapsedTime")->text(), "00:00:42");
    EXPECT_EQ(PixelAt(client.findChild<QWidget*>("ShapeHumanColor"), 10, 6), 0xFF0000u);
    EXPECT_EQ(PixelAt(client.findChild<QWidget*>("ShapeComputerColor"), 10, 6), 0x0000FFu);
    // Pixel 12 of the face, shifted by 2 on the button, is green only when the first face is
    // drawn.
    EXPECT_EQ(PixelAt(line.StartButton(), 2 + 12, 2 + 12), 0x00FF00u) << "face one of the strip";
    EXPECT_EQ(client.findChild<QWidget*>("Panel1")->geometry(), QRect(0, 421 - 27, 394, 27))
        << "along the bottom of the client area";
}

}  // namespace

}  // namespace quintrix
