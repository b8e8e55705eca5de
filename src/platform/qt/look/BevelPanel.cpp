// The bevelled panel of the status line and the dialogs.
#include "platform/qt/look/BevelPanel.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <utility>
#include <vector>

#include "platform/qt/look/DevicePixels.h"

namespace quintrix {

namespace {

QRect DrawBevel(DevicePixels& pixels, const QRect& device, Bevel bevel, const QPalette& palette) {
    if (bevel == Bevel::None) return device;
    const QColor topLeft = palette.color(bevel == Bevel::Raised ? QPalette::Light : QPalette::Dark);
    const QColor bottomRight =
        palette.color(bevel == Bevel::Raised ? QPalette::Dark : QPalette::Light);
    return pixels.Bevel(device, topLeft, bottomRight);
}

}  // namespace

QRect FrameOnDevice(const DevicePixels& pixels, const QWidget& widget) {
    QRect device = pixels.Of(widget.rect());
    const QWidget* parent = widget.parentWidget();
    if (widget.isWindow() || !parent) return device;
    // An edge that reaches past the parent's edge by some pixels stays out of sight by as many
    // whole pens, so that the edges inside it keep their width wherever the parent's edge
    // falls on the device.
    const QRect mine = widget.rect();
    const QRect around(-widget.pos(), parent->size());
    const QRect aroundDevice = pixels.Of(around);
    const int pen = pixels.Pen();
    if (const int over = around.left() - mine.left(); over > 0)
        device.setLeft(aroundDevice.left() - over * pen);
    if (const int over = around.top() - mine.top(); over > 0)
        device.setTop(aroundDevice.top() - over * pen);
    if (const int over = mine.right() - around.right(); over > 0)
        device.setRight(aroundDevice.right() + over * pen);
    if (const int over = mine.bottom() - around.bottom(); over > 0)
        device.setBottom(aroundDevice.bottom() + over * pen);
    return device;
}

QPalette ClassicPalette() {
    QPalette palette;
    const QColor face(0xC0, 0xC0, 0xC0);
    const QColor shadow(0x80, 0x80, 0x80);
    // The edges and faces are the same in every state; only the text and the field behind it
    // say that a control is disabled, as on the classic desktop: grey text, no white field.
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Midlight})
        palette.setColor(role, face);
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Dark, shadow);
    palette.setColor(QPalette::Mid, shadow);
    palette.setColor(QPalette::Shadow, Qt::black);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(group, role, Qt::black);
        palette.setColor(group, QPalette::Base, Qt::white);
    }
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, shadow);
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    return palette;
}

namespace {

// A desktop's style sheet cuts the palette off from the children of a widget, and its colour
// rules outrank any palette: the labels took the dark theme's light text onto the grey, and a
// sheet that paints every widget dark made the panels dark and the bevels vanish. A sheet of our
// own outranks the desktop's inside our windows.
const char* const ClassicSheet =
    "QDialog, QWidget[classicFace=\"grey\"] { background-color: #c0c0c0; }"
    "QWidget[classicFace=\"olive\"] { background-color: #808000; }"
    // A list's white field, behind and below its rows.
    "QAbstractScrollArea[classicFace=\"field\"] { background-color: #ffffff; }"
    "QLabel { color: #000000; background: transparent; }"
    "QRadioButton { color: #000000; background-color: #c0c0c0; }"
    // A sheet's background also lands in the round of a choice: the classic round drawn.
    "QRadioButton::indicator { width: 12px; height: 12px; border: 1px solid #808080;"
    " border-radius: 7px; background-color: #ffffff; }"
    "QRadioButton::indicator:checked { background-color: qradialgradient(cx: 0.5, cy: 0.5,"
    " radius: 0.5, fx: 0.5, fy: 0.5, stop: 0 #000000, stop: 0.4 #000000, stop: 0.5 #ffffff,"
    " stop: 1 #ffffff); }"
    "QRadioButton::indicator:disabled { background-color: #c0c0c0; }"
    "QLabel:disabled, QRadioButton:disabled { color: #808080; }";

// Without a desktop sheet nothing needs ours, and the windows are drawn exactly as they were.
// Once given, ours stays: a desktop sheet taken away leaves the labels with the colours and faces
// it gave them.
void ApplyClassicSheet(QWidget* root) {
    if (qApp->styleSheet().isEmpty() || !root->styleSheet().isEmpty()) return;
    // A sheet put on a window already built gives the labels in it the application's face in
    // place of the one they took from the window: each is given back the face it showed.
    std::vector<std::pair<QPointer<QWidget>, QFont>> faces;
    for (QWidget* widget : root->findChildren<QWidget*>())
        faces.emplace_back(widget, widget->font());
    root->setStyleSheet(ClassicSheet);
    for (const auto& [widget, face] : faces)
        if (widget) widget->setFont(face);
}

// A desktop's theme may give the application its sheet once the program runs, after the main
// window is built: every widget then hears of a style change.
class ClassicSheetKeeper : public QObject {
public:
    explicit ClassicSheetKeeper(QWidget* root) : QObject(root), root_(root) {
        root->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == root_ && event->type() == QEvent::StyleChange) ApplyClassicSheet(root_);
        return false;
    }

private:
    QWidget* root_;
};

}  // namespace

void KeepClassicLook(QWidget* root) {
    new ClassicSheetKeeper(root);
    ApplyClassicSheet(root);
}

BevelPanel::BevelPanel(Bevel outer, Bevel inner, QWidget* parent)
    : QWidget(parent), outer_(outer), inner_(inner) {
    setProperty("classicFace", "grey");
    setPalette(ClassicPalette());
    setAutoFillBackground(true);
}

void BevelPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DevicePixels pixels(painter);
    // The edges in the classic colours whatever a desktop's style sheet made of the palette.
    const QPalette classic = ClassicPalette();
    const QRect inside = DrawBevel(pixels, FrameOnDevice(pixels, *this), outer_, classic);
    DrawBevel(pixels, inside, inner_, classic);
}

}  // namespace quintrix
