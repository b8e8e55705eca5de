// The program's own grey dialogs and the status line on a dark desktop: a dark palette, alone or
// with a style sheet for the whole application, as dark themes bring. Every text stays readable
// where it is shown, in the face it has on a light desktop.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/qt/DarkDesktopLook.h"
#include "platform/qt/dialogs/AboutBoxDialog.h"
#include "platform/qt/dialogs/ColorDialog.h"
#include "platform/qt/dialogs/EditNumberDialog.h"
#include "platform/qt/dialogs/LicenseDialog.h"
#include "platform/qt/dialogs/OpponentDialog.h"
#include "platform/qt/dialogs/SlikiceBoxDialog.h"
#include "platform/qt/look/BevelPanel.h"
#include "platform/qt/statusline/FaceButton.h"
#include "platform/qt/statusline/StatusClient.h"
#include "platform/qt/statusline/StatusLine.h"

namespace quintrix {
namespace {

struct Desktop {
    const char* Name;
    bool DarkPalette;
    const char* Sheet;
    // The sheet comes once the windows are built, as a theme tool may give it once the program
    // runs.
    bool Late = false;
};

const Desktop Desktops[] = {
    {"DarkPalette", true, ""},
    // A theme's sheet that gives every widget its text and background colour.
    {"BlanketSheet", true, "QWidget { color: #eee; background: #222; }"},
    // One that gives every widget the light text of the dark palette and leaves the backgrounds.
    {"TextSheet", true, "QWidget { color: #e0e0e0; }"},
    // A milder one that only darkens the buttons.
    {"ButtonSheet", true,
     "QPushButton { background-color: #303030; color: #E8E8E8; border: 1px solid #555; }"},
    {"LateTextSheet", true, "QWidget { color: #e0e0e0; }", true},
    {"LateBlanketSheet", true, "QWidget { color: #eee; background: #222; }", true},
};

struct Window {
    const char* Name;
    std::function<std::unique_ptr<QWidget>()> Make;
    // The widget drawn in the classic look; the whole window when none is named.
    const char* Classic = nullptr;
};

template <typename T>
std::unique_ptr<QWidget> Make() {
    return std::make_unique<T>(nullptr);
}

const Window Windows[] = {
    {"About", Make<AboutBoxDialog>},        {"Pictures", Make<SlikiceBoxDialog>},
    {"License", Make<LicenseDialog>},       {"GridSize", Make<EditNumberDialog>},
    {"Opponent", Make<OpponentDialog>},     {"Colour", Make<ColorDialog>},
    {"StatusLine", StatusClient, "Panel1"},
};

// The window with a text in every label and field that its Run would fill.
std::unique_ptr<QWidget> Filled(const Window& window) {
    std::unique_ptr<QWidget> made = window.Make();
    for (QLabel* label : made->findChildren<QLabel*>()) {
        if (!label->text().isEmpty() || label->objectName().startsWith("Image") ||
            label->objectName() == "ProgramIcon")
            continue;
        label->setText("Computer playing");
        if (!label->wordWrap()) label->adjustSize();
    }
    for (QLineEdit* edit : made->findChildren<QLineEdit*>())
        if (edit->text().isEmpty()) edit->setText("1500");
    // One choice taken, as the dialog always shows one: the last, which leaves every field
    // enabled (a disabled one is greyed on purpose).
    if (const auto radios = made->findChildren<QRadioButton*>(); !radios.empty())
        radios.back()->setChecked(true);
    return made;
}

// A widget with a text, and the part of it where the text is drawn.
struct Text {
    QWidget* Widget;
    QRect Area;
    // A graphical mark rather than words: the guidelines ask 3:1 of those.
    bool Mark = false;
};

std::vector<Text> TextsOf(QWidget* window) {
    std::vector<Text> texts;
    for (QLabel* label : window->findChildren<QLabel*>())
        if (!label->text().isEmpty() && label->isVisibleTo(window))
            texts.push_back({label, label->contentsRect()});
    for (QRadioButton* radio : window->findChildren<QRadioButton*>()) {
        QStyleOptionButton option;
        option.initFrom(radio);
        texts.push_back({radio, radio->style()->subElementRect(QStyle::SE_RadioButtonContents,
                                                               &option, radio)});
        // The round that shows the choice is as much to be seen as the words.
        texts.push_back(
            {radio, radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio),
             true});
    }
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        texts.push_back({button, button->style()->subElementRect(QStyle::SE_PushButtonContents,
                                                                 &option, button)});
    }
    for (QLineEdit* edit : window->findChildren<QLineEdit*>())
        texts.push_back({edit, edit->rect().adjusted(2, 2, -2, -2)});
    return texts;
}

std::string NameOf(const QWidget* widget) {
    const QString text = qobject_cast<const QLabel*>(widget)
                             ? static_cast<const QLabel*>(widget)->text()
                         : qobject_cast<const QAbstractButton*>(widget)
                             ? static_cast<const QAbstractButton*>(widget)->text()
                             : QString();
    return widget->objectName().toStdString() + " \"" + text.toStdString() + "\"";
}

// The contrast of the text's strongest pixel, the core of its strokes, with the background.
double TextContrast(const QImage& part) {
    const QColor background(Background(part));
    double best = 1;
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x)
            best = std::max(best, Contrast(QColor(part.pixel(x, y)), background));
    return best;
}

QImage ShownPart(const QImage& shown, QWidget* window, const Text& text) {
    const QRect area(text.Widget->mapTo(window, text.Area.topLeft()), text.Area.size());
    const qreal ratio = shown.devicePixelRatio();
    return shown.copy(QRect(qRound(area.x() * ratio), qRound(area.y() * ratio),
                            qRound(area.width() * ratio), qRound(area.height() * ratio)));
}

void PrintTo(const Desktop& desktop, std::ostream* out) {
    *out << desktop.Name;
}

void PrintTo(const Window& window, std::ostream* out) {
    *out << window.Name;
}

// The desktop's palette and sheet for as long as it lives.
std::unique_ptr<DarkDesktopLook> LookOf(const Desktop& desktop) {
    return std::make_unique<DarkDesktopLook>(
        desktop.Sheet, desktop.DarkPalette ? DarkColours::Plain : DarkColours::None);
}

// A window on a desktop: made under the desktop's look, or before it for a late one.
class OnDesktop {
public:
    OnDesktop(const Desktop& desktop, const Window& window) {
        if (!desktop.Late) look_ = LookOf(desktop);
        window_ = Filled(window);
        if (desktop.Late) look_ = LookOf(desktop);
    }
    QWidget* get() const { return window_.get(); }

private:
    std::unique_ptr<DarkDesktopLook> look_;
    std::unique_ptr<QWidget> window_;
};

using Case = std::tuple<Desktop, Window>;

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return std::string(std::get<0>(info.param).Name) + "_" + std::get<1>(info.param).Name;
}

class DarkDesktop : public ::testing::TestWithParam<Case> {};

// Every text stands out from what it is drawn on as the guidelines ask of body text (4.5:1);
// the desktop's light text on the classic grey came to 1.4:1.
TEST_P(DarkDesktop, EveryTextIsReadableOnItsBackground) {
    const auto& [desktop, window] = GetParam();
    const OnDesktop shownWindow(desktop, window);
    const QImage shown = Shown(shownWindow.get());
    const std::vector<Text> texts = TextsOf(shownWindow.get());
    ASSERT_FALSE(texts.empty());
    for (const Text& text : texts) {
        const QImage part = ShownPart(shown, shownWindow.get(), text);
        EXPECT_GE(TextContrast(part), text.Mark ? 3.0 : 4.5)
            << NameOf(text.Widget) << (text.Mark ? " mark" : "") << " on "
            << QColor(Background(part)).name().toStdString();
    }
}

struct Face {
    QString Family;
    int PixelSize;
    int Weight;
    int Stretch;
    bool Italic;
    bool operator==(const Face&) const = default;
};

Face FaceOf(const QWidget* widget) {
    const QFont font = widget->font();
    return {font.family(), font.pixelSize(), font.weight(), font.stretch(), font.italic()};
}

std::string Described(const Face& face) {
    return face.Family.toStdString() + " " + std::to_string(face.PixelSize) + "px weight " +
           std::to_string(face.Weight) + " stretch " + std::to_string(face.Stretch) +
           (face.Italic ? " italic" : "");
}

// The texts keep the faces they have on a light desktop: the bold and the condensed faces are
// what the designed widths hold.
TEST_P(DarkDesktop, EveryTextKeepsItsFace) {
    const auto& [desktop, window] = GetParam();
    std::map<std::string, Face> light;
    {
        const std::unique_ptr<QWidget> made = Filled(window);
        Shown(made.get());  // polished as when shown
        for (const Text& text : TextsOf(made.get()))
            light[NameOf(text.Widget)] = FaceOf(text.Widget);
    }
    const OnDesktop made(desktop, window);
    Shown(made.get());
    for (const Text& text : TextsOf(made.get())) {
        const Face face = FaceOf(text.Widget);
        const Face& wanted = light[NameOf(text.Widget)];
        EXPECT_EQ(face, wanted) << NameOf(text.Widget) << ": " << Described(face) << ", not "
                                << Described(wanted);
    }
}

// The colours of a classic panel as shown: its face and the middle of its top and left edges.
std::vector<QRgb> PanelColours(const QImage& part) {
    if (part.isNull()) return {};
    return {Background(part), part.pixel(part.width() / 2, 0) & 0xFFFFFF,
            part.pixel(0, part.height() / 2) & 0xFFFFFF};
}

// On the light desktop when `desktop` is none.
std::map<std::string, std::vector<QRgb>> PanelsOf(const Window& window,
                                                  const Desktop* desktop = nullptr) {
    std::map<std::string, std::vector<QRgb>> panels;
    const std::unique_ptr<QWidget> light = desktop ? nullptr : Filled(window);
    const std::unique_ptr<OnDesktop> dark =
        desktop ? std::make_unique<OnDesktop>(*desktop, window) : nullptr;
    QWidget* made = desktop ? dark->get() : light.get();
    const QImage shown = Shown(made);
    panels["window"] = {Background(shown)};
    for (QWidget* widget : made->findChildren<QWidget*>())
        if (dynamic_cast<BevelPanel*>(widget) || dynamic_cast<FaceButton*>(widget))
            panels[widget->objectName().toStdString()] =
                PanelColours(ShownPart(shown, made, {widget, widget->rect()}));
    return panels;
}

std::string Described(const std::vector<QRgb>& colours) {
    std::string text;
    for (QRgb c : colours)
        text += QColor(c).name().toStdString() + " ";
    return text;
}

// The windows keep their classic faces and bevels on every desktop: a sheet that painted every
// widget dark turned the grey panels dark and their white edges into lines on black.
TEST_P(DarkDesktop, EveryPanelKeepsItsClassicFace) {
    const auto& [desktop, window] = GetParam();
    const std::map<std::string, std::vector<QRgb>> light = PanelsOf(window);
    const std::map<std::string, std::vector<QRgb>> dark = PanelsOf(window, &desktop);
    for (const auto& [name, colours] : light) {
        const auto found = dark.find(name);
        ASSERT_NE(found, dark.end()) << name;
        if (window.Classic && name == "window") continue;  // the board's place, not ours
        EXPECT_EQ(found->second, colours)
            << name << ": " << Described(found->second) << "not " << Described(colours);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, DarkDesktop,
                         ::testing::Combine(::testing::ValuesIn(Desktops),
                                            ::testing::ValuesIn(Windows)),
                         CaseName);

// The part of the window drawn in the classic look, as shown.
QImage ClassicPart(const Window& window) {
    const std::unique_ptr<QWidget> made = Filled(window);
    const QImage shown = Shown(made.get());
    if (!window.Classic) return shown;
    QWidget* classic = made->findChild<QWidget*>(window.Classic);
    return classic ? ShownPart(shown, made.get(), {classic, classic->rect()}) : QImage();
}

// With a dark palette alone the classic windows look exactly as on a light desktop, pixel for
// pixel.
TEST(DarkPalette, ClassicWindowsLookAsOnALightDesktop) {
    for (const Window& window : Windows) {
        const QImage light = ClassicPart(window);
        const auto look = LookOf(Desktops[0]);
        const QImage dark = ClassicPart(window);
        ASSERT_FALSE(light.isNull()) << window.Name;
        EXPECT_TRUE(dark == light) << window.Name;
    }
}

}  // namespace
}  // namespace quintrix
