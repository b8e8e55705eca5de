// The bevels and frames of the program's own widgets as the window shows them on a scaled
// screen (QT_SCALE_FACTOR, set per run by the test registration): every edge present on all four
// sides, each Round(ratio) device pixels wide, where Qt places the widget inside its window. At
// factor 1 the same checks hold for the designed one-pixel edges.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPainter>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/DarkDesktopLook.h"
#include "platform/qt/dialogs/AboutBoxDialog.h"
#include "platform/qt/dialogs/ColorDialog.h"
#include "platform/qt/dialogs/EditNumberDialog.h"
#include "platform/qt/dialogs/MessageBox.h"
#include "platform/qt/dialogs/SwatchGrid.h"
#include "platform/qt/look/DialogLook.h"
#include "platform/qt/movelist/MoveListModel.h"
#include "platform/qt/movelist/MoveListView.h"
#include "platform/qt/statusline/StatusClient.h"
#include "platform/qt/statusline/StatusLine.h"

namespace quintrix {

namespace {

constexpr QRgb White = 0xFFFFFF;
constexpr QRgb Grey = 0x808080;
constexpr QRgb Black = 0x000000;
constexpr QRgb Face = 0xC0C0C0;

double Ratio() {
    return qApp->devicePixelRatio();
}

int Pen() {
    return std::max(1, static_cast<int>(std::lround(Ratio())));
}

// The device pixel where Qt starts or ends a widget edge at logical position `v` of the window.
int DeviceEdge(int v) {
    return static_cast<int>(std::floor(v * Ratio() + 0.5 + 1e-9));
}

// The device pixels of the part of a logical rectangle of `widget` that its parents leave in
// sight, inside its window's picture.
QRect DeviceRectOf(QWidget* widget, QRect local) {
    for (QWidget* w = widget; !w->isWindow(); w = w->parentWidget()) {
        const QPoint offset = widget->mapTo(w->parentWidget(), QPoint(0, 0));
        local &= w->parentWidget()->rect().translated(-offset);
    }
    const QPoint at = widget->mapTo(widget->window(), local.topLeft());
    const int left = DeviceEdge(at.x());
    const int top = DeviceEdge(at.y());
    return {left, top, DeviceEdge(at.x() + local.width()) - left,
            DeviceEdge(at.y() + local.height()) - top};
}

// From outside in, on each side: the colours of the bevels shown there, each Pen() pixels wide,
// and the colour just inside them. A side under another widget is left out (no colours).
struct Bevels {
    std::vector<QRgb> Top, Left, Bottom, Right;
    QRgb Inside;
};

// Walks in from the middle of each side of `device` and reports every run that is not the
// expected colour for Pen() pixels, and a wrong pixel after the runs.
std::vector<std::string> BevelFaults(const QImage& shown, const QRect& device, const Bevels& b) {
    std::vector<std::string> faults;
    const int midX = device.x() + device.width() / 2;
    const int midY = device.y() + device.height() / 2;
    const struct {
        const char* Name;
        int X, Y, Dx, Dy;
        const std::vector<QRgb>& Colours;
    } sides[] = {
        {"top", midX, device.top(), 0, 1, b.Top},
        {"left", device.left(), midY, 1, 0, b.Left},
        {"bottom", midX, device.y() + device.height() - 1, 0, -1, b.Bottom},
        {"right", device.x() + device.width() - 1, midY, -1, 0, b.Right},
    };
    auto at = [&](int x, int y) { return shown.pixel(x, y) & 0xFFFFFF; };
    for (const auto& side : sides) {
        if (side.Colours.empty()) continue;
        int x = side.X;
        int y = side.Y;
        bool whole = true;
        for (std::size_t i = 0; i < side.Colours.size() && whole; ++i) {
            int run = 0;
            while (shown.rect().contains(x, y) && at(x, y) == side.Colours[i]) {
                ++run;
                x += side.Dx;
                y += side.Dy;
            }
            if (run != Pen()) {
                faults.push_back(std::string(side.Name) + " edge " + std::to_string(i + 1) + ": " +
                                 std::to_string(run) + " px, not " + std::to_string(Pen()));
                whole = false;
            }
        }
        if (whole && shown.rect().contains(x, y) && at(x, y) != b.Inside)
            faults.push_back(std::string(side.Name) + ": a gap inside the edges");
    }
    return faults;
}

// One framed widget of one window: how to make the window, which widget, which rectangle of it
// (empty: the whole widget), and its bevels.
struct FrameCase {
    const char* Name;
    std::unique_ptr<QWidget> (*Window)();
    const char* Widget;
    QRect Local;
    Bevels Expected;
};

void PrintTo(const FrameCase& c, std::ostream* out) {
    *out << c.Name;
}

std::unique_ptr<QWidget> AboutBox() {
    return std::make_unique<AboutBoxDialog>(nullptr);
}

std::unique_ptr<QWidget> NumberDialog() {
    return std::make_unique<EditNumberDialog>(nullptr);
}

std::unique_ptr<QWidget> ColourDialog() {
    return std::make_unique<ColorDialog>(nullptr);
}

const Bevels LoweredRaised{{Grey, White}, {Grey, White}, {White, Grey}, {White, Grey}, Face};
const Bevels Raised{{White}, {White}, {Grey}, {Grey}, Face};
const Bevels Lowered{{Grey}, {Grey}, {White}, {White}, Face};
// A status panel: raised outside, lowered inside; its outer bottom edge lies below the line, and
// its right side under the next panel.
const Bevels StatusPanel{{White, Grey}, {White, Grey}, {White}, {}, Face};

const FrameCase FrameCases[] = {
    {"AboutFrame", AboutBox, "Panel1", {}, LoweredRaised},
    {"AboutAuthors", AboutBox, "Panel2", {}, Raised},
    {"AboutComputer", AboutBox, "Panel4", {}, Raised},
    {"AboutAuthorsParts", AboutBox, "Panel3", {}, Lowered},
    {"AboutComputerParts", AboutBox, "Panel5", {}, Lowered},
    // The separator above the addresses: dark grey over white, on the panel's face.
    {"AboutAuthorsLine", AboutBox, "Bevel1", {}, {{Grey, White}, {}, {}, {}, Face}},
    {"AboutComputerLine", AboutBox, "Bevel2", {}, {{Grey, White}, {}, {}, {}, Face}},
    {"NumberFrame", NumberDialog, "Panel1", {}, LoweredRaised},
    {"StatusHuman", StatusClient, "StatusLineHuman", {}, StatusPanel},
    {"StatusComputer", StatusClient, "StatusLineComputer", {}, StatusPanel},
    {"StatusSize", StatusClient, "Panel2", {}, StatusPanel},
    // The last panel's outer right edge lies beyond the window's.
    {"StatusTime",
     StatusClient,
     "Panel3",
     {},
     {{White, Grey}, {White, Grey}, {White}, {White}, Face}},
    // The face button: white, then the face colour, along the top and left; black, then dark
    // grey, along the right; its black bottom edge lies below the line.
    {"FaceButton",
     StatusClient,
     "ButtonStartGame",
     {},
     {{White}, {White}, {Grey}, {Black, Grey}, Face}},
    // The first basic colour, light red, in its two-line sunken border three pixels in.
    {"ColourSwatch",
     ColourDialog,
     "BasicColors",
     {3, 3, 20, 16},
     {{Grey, Black}, {Grey, Black}, {White, Face}, {White, Face}, 0xFF8080}},
};

class ScaledFrame : public ::testing::TestWithParam<FrameCase> {};

TEST_P(ScaledFrame, EveryEdgeIsThePensWidthOnEverySide) {
    const FrameCase& c = GetParam();
    std::unique_ptr<QWidget> window = c.Window();
    QWidget* widget = window->findChild<QWidget*>(c.Widget);
    ASSERT_NE(widget, nullptr) << c.Widget;
    const QRect local = c.Local.isNull() ? widget->rect() : c.Local;
    const QImage shown = Shown(window.get());
    ASSERT_NEAR(shown.width(), window->width() * Ratio(), 1);
    for (const std::string& fault : BevelFaults(shown, DeviceRectOf(widget, local), c.Expected))
        ADD_FAILURE() << c.Widget << " " << fault;
}

INSTANTIATE_TEST_SUITE_P(Widgets, ScaledFrame, ::testing::ValuesIn(FrameCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The part of the window's picture that shows `widget`.
QImage ShownPart(const QImage& shown, QWidget* widget) {
    return shown.copy(DeviceRectOf(widget, widget->rect()));
}

int ColoursIn(const QImage& image) {
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y) & 0xFFFFFF);
    }
    return static_cast<int>(colours.size());
}

// The two panel titles of the About box are lettered at the screen's resolution and shown one
// to one, in as few colours as at factor 1 (enlarged, they were smoothed into hundreds).
TEST(ScaledAboutBox, PanelTitlesAreLetteredAtTheScreensResolution) {
    AboutBoxDialog box(nullptr);
    AboutBoxContent content;
    content.Authors[0].Name = "The Quintrix authors";
    content.Authors[1].Name = "The computer player";
    QImage shown;
    QTimer::singleShot(0, &box, [&] {
        shown = Shown(&box);
        box.reject();
    });
    box.Run(content, nullptr);
    ASSERT_FALSE(shown.isNull());
    const int designedColours = ColoursIn(
        LetteredName("The Quintrix authors").toImage().convertToFormat(QImage::Format_RGB32));
    const struct {
        const char* Image;
        const char* Name;
    } titles[] = {{"Image1", "The Quintrix authors"}, {"Image2", "The computer player"}};
    for (const auto& t : titles) {
        QWidget* label = box.findChild<QWidget*>(t.Image);
        ASSERT_NE(label, nullptr) << t.Image;
        const QImage title = ShownPart(shown, label);
        // One to one: the lettering drawn at this ratio, as far as the label's pixels reach.
        const QImage drawn =
            LetteredName(t.Name, Ratio()).toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(title == drawn.copy(0, 0, title.width(), title.height()))
            << t.Image << " is not the lettering drawn at the screen's resolution";
        EXPECT_LE(ColoursIn(title), 2 * designedColours + 8)
            << t.Image << ": " << ColoursIn(title) << " colours, at factor 1 " << designedColours;
    }
}

// How soft a glyph's edges are: of the pixels of its colour family, the share that are blends
// rather than the glyph's own colour. A glyph drawn at the screen's resolution has edges about
// one device pixel wide, so the share falls as the ratio grows; a designed bitmap enlarged keeps
// its share, or more when it is smoothed.
struct Softness {
    int Full = 0;
    int Blended = 0;
    double Share() const { return Full + Blended ? double(Blended) / (Full + Blended) : 1; }
};

Softness SoftnessOf(const QImage& image, QRgb colour, bool (*family)(QColor)) {
    Softness s;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y) & 0xFFFFFF;
            if (p == colour)
                ++s.Full;
            else if (family(QColor(p)))
                ++s.Blended;
        }
    }
    return s;
}

bool Greenish(QColor c) {
    return c.green() > c.red() + 24 && c.green() > c.blue() + 24;
}

bool Bluish(QColor c) {
    return c.blue() > c.red() + 24 && c.blue() > c.green() + 24;
}

// The ✓ and ? of the About box's buttons, as the box shows them, against the same glyphs as the
// design draws them at 16 x 16 on a plain background.
TEST(ScaledGlyphs, AboutButtonGlyphsHaveDeviceSharpEdges) {
    AboutBoxDialog box(nullptr);
    const QImage shown = Shown(&box);
    const struct {
        const char* Button;
        QIcon Glyph;
        QRgb Colour;
        bool (*Family)(QColor);
    } glyphs[] = {{"OKButton", OkGlyph(), 0x008000, Greenish},
                  {"BitBtn1", HelpGlyph(), 0x0000C0, Bluish}};
    for (const auto& g : glyphs) {
        QWidget* button = box.findChild<QWidget*>(g.Button);
        ASSERT_NE(button, nullptr) << g.Button;
        const Softness seen = SoftnessOf(ShownPart(shown, button), g.Colour, g.Family);
        QImage designed(16, 16, QImage::Format_RGB32);
        designed.fill(Qt::white);
        QPainter painter(&designed);
        g.Glyph.paint(&painter, designed.rect());
        painter.end();
        const Softness atOne = SoftnessOf(designed, g.Colour, g.Family);
        // Sharper as the ratio grows: at 2 and more, clearly sharper than the design at 1.
        const double allowed = atOne.Share() * (Ratio() >= 2 ? 0.75 : 1) + 0.1;
        EXPECT_LE(seen.Share(), allowed)
            << g.Button << ": " << seen.Blended << " blended pixels of " << seen.Full + seen.Blended
            << ", at factor 1 " << atOne.Blended << " of " << atOne.Full + atOne.Blended;
    }
}

// The question mark of a box that asks, as the box shows it: the glyph drawn at the screen's
// resolution, one to one, not the style's bitmap enlarged.
TEST(ScaledGlyphs, QuestionBoxIconIsDrawnAtTheScreensResolution) {
    QImage shown;
    QRect place;
    int side = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        if (auto* label = box->findChild<QLabel*>("qt_msgboxex_icon_label")) {
            shown = Shown(box);
            place = DeviceRectOf(label, label->rect());
            side = box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box);
        }
        box->reject();
    });
    RunMessageBox(nullptr, "Quintrix Test", "Start a new game?", MsgType::Confirmation,
                  MbYes | MbNo, nullptr, QString());
    ASSERT_FALSE(shown.isNull()) << "no question box seen";
    // The glyph at this resolution on the box's own background.
    const QPixmap glyph = QuestionGlyph().pixmap(QSize(side, side), Ratio());
    QImage expected(glyph.size(), QImage::Format_RGB32);
    expected.fill(shown.pixel(place.topLeft()));
    QPainter painter(&expected);
    QImage pixels = glyph.toImage().convertToFormat(QImage::Format_ARGB32);
    pixels.setDevicePixelRatio(1);  // one of its pixels on one of the expected picture's
    painter.drawImage(0, 0, pixels);
    painter.end();
    bool found = false;
    for (int oy = place.top(); oy + expected.height() <= place.bottom() + 1 && !found; ++oy) {
        for (int ox = place.left(); ox + expected.width() <= place.right() + 1 && !found; ++ox)
            found = shown.copy(ox, oy, expected.width(), expected.height()) == expected;
    }
    EXPECT_TRUE(found) << "the question mark drawn at the screen's resolution, one to one";
}

// A desktop with a dark palette and a style sheet that paints every button dark, as a dark
// theme does, for the length of a test.
class DarkDesktop : public ::testing::Test {
private:
    DarkDesktopLook look_{
        "QWidget { color: #E0E0E0; }"
        "QPushButton { background-color: #303030; color: #E8E8E8; }"};
};

// The tick and the question mark of the About box stand out from the dark buttons as well as
// the buttons' own text does (the design's dark green and dark blue all but vanished there).
TEST_F(DarkDesktop, AboutButtonGlyphsAreReadableOnDarkButtons) {
    AboutBoxDialog box(nullptr);
    const QImage shown = Shown(&box);
    const struct {
        const char* Button;
        bool (*Family)(QColor);
    } glyphs[] = {{"OKButton", Greenish}, {"BitBtn1", Bluish}};
    for (const auto& g : glyphs) {
        QWidget* button = box.findChild<QWidget*>(g.Button);
        ASSERT_NE(button, nullptr) << g.Button;
        const QImage part = ShownPart(shown, button);
        const QColor background(Background(part));
        ASSERT_LT(background.lightnessF(), 0.5) << g.Button << ": the style sheet's dark button";
        double best = 1;
        for (int y = 0; y < part.height(); ++y) {
            for (int x = 0; x < part.width(); ++x) {
                const QColor p(part.pixel(x, y));
                if (g.Family(p)) best = std::max(best, Contrast(p, background));
            }
        }
        EXPECT_GE(best, 3.0) << g.Button << ": the glyph against its button";
    }
}

// The move list as the window shows it beside the board, with the widest fields it shows: the
// last move of the largest board, the longer side's name, a clock's time.
struct MoveListPanel {
    MoveListPanel() : View(Model, nullptr) {
        Model.SetRows(
            {{"440", "T19", "Computer", "00:00:00"}, {"441", "W21", "Human", "59:59:59"}});
        Model.SetCurrent(1);
        View.setGeometry(0, 0, MoveListView::Width, 392 + StatusLine::Height);
        // Shown, so that its rows have their place and width.
        View.show();
        View.ShowCurrent();
    }
    MoveListModel Model;
    MoveListView View;
};

// Each heading a raised button with edges of the pen's width, the text inside it.
TEST(ScaledMoveList, HeadingsAreRaisedWithEdgesOfThePensWidth) {
    MoveListPanel panel;
    const QImage shown = Shown(&panel.View);
    const char* headings[] = {"number", "crossing", "who", "time"};
    for (int k = 0; k < 4; ++k) {
        const QRect device = DeviceRectOf(&panel.View, panel.View.HeadingRect(k));
        for (const std::string& fault : BevelFaults(shown, device, Raised))
            ADD_FAILURE() << headings[k] << " heading " << fault;
    }
    // The list's own edge, lowered, down its left side beside the white rows.
    for (const std::string& fault : BevelFaults(shown, DeviceRectOf(&panel.View, panel.View.rect()),
                                                {{}, {Grey}, {}, {}, White}))
        ADD_FAILURE() << "list " << fault;
}

// At every scale the widest fields and the headings are shown whole, not cut short.
TEST(ScaledMoveList, WidestFieldsAndHeadingsFitTheirColumns) {
    MoveListPanel panel;
    const QFontMetrics rows(panel.View.Rows()->font());
    const QFontMetrics headings(panel.View.font());
    const struct {
        const char* Widest;
        const char* Heading;
    } columns[] = {{"441", "No."}, {"W21", "Move"}, {"Computer", "Who"}, {"00:00:00", "Time"}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_LE(rows.horizontalAdvance(columns[k].Widest), panel.View.ColumnTextWidth(k))
            << columns[k].Widest;
        EXPECT_LE(headings.horizontalAdvance(columns[k].Heading), panel.View.ColumnTextWidth(k))
            << columns[k].Heading;
    }
    // Rows stand apart: no row shorter than its text.
    EXPECT_GE(MoveListView::RowHeight, rows.height());
}

// The highlighted row fills its whole height in the highlight's navy at the screen's
// resolution, edge to edge: no row of pixels between it and the next is left half-painted.
TEST(ScaledMoveList, HighlightedRowIsNavyFromItsTopToItsBottom) {
    MoveListPanel panel;
    QListView* list = panel.View.Rows();
    const QImage shown = Shown(&panel.View);
    const QRect row = list->visualRect(panel.Model.index(1));
    const QRect device = DeviceRectOf(list->viewport(), row);
    int navy = 0;
    for (int y = device.top() - 2; y <= device.bottom() + 2; ++y)
        navy += (shown.pixel(device.left() + Pen(), y) & 0xFFFFFF) == 0x000080;
    EXPECT_EQ(navy, device.height());
}

}  // namespace

}  // namespace quintrix
