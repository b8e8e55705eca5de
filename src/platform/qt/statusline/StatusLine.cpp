// The status line's panels at their designed pixel places.
#include "platform/qt/statusline/StatusLine.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

#include "platform/qt/look/AccessibleEvents.h"
#include "platform/qt/look/BevelPanel.h"
#include "platform/qt/statusline/FaceButton.h"
#include "platform/qt/statusline/StatusSwatch.h"

namespace quintrix {

namespace {

QLabel* AddLabel(const char* name, const QString& text, int x, int y, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->move(x, y);
    label->adjustSize();
    return label;
}

BevelPanel* AddPanel(const char* name, QRect place, QWidget* parent) {
    auto* panel = new BevelPanel(Bevel::Raised, Bevel::Lowered, parent);
    panel->setObjectName(name);
    panel->setGeometry(place);
    return panel;
}

StatusSwatch* AddShape(const char* name, QWidget* parent) {
    auto* shape = new StatusSwatch(parent);
    shape->setObjectName(name);
    shape->setGeometry(8, 8, 20, 12);
    return shape;
}

// A label's text changes only when it differs: the clock tells the same second ten times. A
// screen reader keeps the names it has read, so it hears of each change, and reads the clock's
// time as it stands when it looks at the status bar or reviews the window.
void ShowText(QLabel* label, const QString& text) {
    if (!label || label->text() == text) return;
    label->setText(text);
    label->adjustSize();
    QAccessibleEvent changed(label, QAccessible::NameChanged);
    RaiseAccessibleEvent(&changed);
}

constexpr const char* StatusBarName = "Panel1";

// The line's panel is a status bar to a screen reader, which has a command that reads the status
// bar's parts: the face button, the two sides, the board size and the game time.
QAccessibleInterface* StatusBarFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QWidget") || object->objectName() != StatusBarName)
        return nullptr;
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !widget->parentWidget() || widget->parentWidget()->objectName() != "Client")
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::StatusBar);
}

}  // namespace

void StatusLine::Build(QWidget* client) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(StatusBarFactory);
        return true;
    }();
    (void)factoryInstalled;
    auto* status = new BevelPanel(Bevel::None, Bevel::None, client);
    status->setObjectName(StatusBarName);
    status->setAccessibleName("Status line");
    status->setGeometry(0, client->height() - Height, client->width(), Height);
    KeepClassicLook(status);

    faceButton_ = new FaceButton(status);
    faceButton_->setObjectName("ButtonStartGame");
    faceButton_->setGeometry(0, 0, 28, 28);
    faceButton_->setToolTip("Does this button look familiar?");
    faceButton_->setAccessibleName("New game");

    BevelPanel* human = AddPanel("StatusLineHuman", {28, 0, 96, 28}, status);
    human->setAccessibleName("Human");
    humanShape_ = AddShape("ShapeHumanColor", human);
    AddLabel("WhoLabel", "Human", 32, 7, human);

    BevelPanel* computer = AddPanel("StatusLineComputer", {122, 0, 96, 28}, status);
    computer->setAccessibleName("Computer");
    computerShape_ = AddShape("ShapeComputerColor", computer);
    AddLabel("Label2", "Computer", 32, 7, computer);

    BevelPanel* size = AddPanel("Panel2", {216, 0, 54, 28}, status);
    size->setAccessibleName("Board size");
    // Velikost ('size'): the board size, as "19x19".
    sizeLabel_ = AddLabel("LabelVelikost", sizeText_, 8, 7, size);

    BevelPanel* elapsed = AddPanel("Panel3", {268, 0, 126, 28}, status);
    elapsed->setAccessibleName("Game time");
    elapsedLabel_ = AddLabel("LabelElapsedTime", elapsedText_, 8, 7, elapsed);

    SetColors(humanColor_, computerColor_);
    SetFace(faceStrip_, numGlyphs_, drawAt_);
}

void StatusLine::SetColors(const QColor& human, const QColor& computer) {
    humanColor_ = human;
    computerColor_ = computer;
    if (!humanShape_) return;
    humanShape_->SetColor(human);
    computerShape_->SetColor(computer);
}

void StatusLine::SetSizeText(const QString& text) {
    sizeText_ = text;
    ShowText(sizeLabel_, text);
}

void StatusLine::SetElapsedText(const QString& text) {
    elapsedText_ = text;
    ShowText(elapsedLabel_, text);
}

void StatusLine::SetFace(const Bitmap& strip, int numGlyphs,
                         std::function<Bitmap(double ratio)> drawAt) {
    faceStrip_ = strip;
    numGlyphs_ = numGlyphs;
    drawAt_ = std::move(drawAt);
    if (faceButton_) faceButton_->SetFaces(strip, numGlyphs, drawAt_);
}

}  // namespace quintrix
