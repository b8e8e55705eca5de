// The colour dialog, laid out at fixed pixel places in the classic grey of the other dialogs.
#include "platform/qt/dialogs/ColorDialog.h"

#include <QLabel>
#include <QPushButton>
#include <array>

#include "platform/qt/dialogs/SwatchGrid.h"

namespace quintrix {

namespace {

// Light tints on top, the full colours, then darker shades, down to a row of greys; it holds
// every colour the game uses by default: white, black, olive and red.
constexpr std::array<QRgb, ColorDialog::Columns* ColorDialog::BasicRows> BasicPalette = {
    0xFFFF8080, 0xFFFFFF80, 0xFF80FF80, 0xFF00FF80, 0xFF80FFFF, 0xFF0080FF, 0xFFFF80C0, 0xFFFF80FF,
    0xFFFF0000, 0xFFFFFF00, 0xFF80FF00, 0xFF00FF40, 0xFF00FFFF, 0xFF0080C0, 0xFF8080C0, 0xFFFF00FF,
    0xFF804040, 0xFFFF8040, 0xFF00FF00, 0xFF008080, 0xFF004080, 0xFF8080FF, 0xFF800040, 0xFFFF0080,
    0xFF800000, 0xFFFF8000, 0xFF008000, 0xFF008040, 0xFF0000FF, 0xFF0000A0, 0xFF800080, 0xFF8000FF,
    0xFF400000, 0xFF804000, 0xFF004000, 0xFF004040, 0xFF000080, 0xFF000040, 0xFF400040, 0xFF400080,
    0xFF000000, 0xFF808000, 0xFF808040, 0xFF808080, 0xFF408080, 0xFFC0C0C0, 0xFF400040, 0xFFFFFFFF,
};

// Each place builds on the one above it, so a change to a row count or a cell size moves
// everything below. With a cell height of h, the custom label stands at 24 + 6h + 8, the custom
// grid 16 lower at 48 + 6h, the buttons at 60 + 8h, and the dialog ends at 97 + 8h.
constexpr int Margin = 8;
constexpr int BasicLabelTop = 8;
constexpr int BasicTop = 24;
constexpr int CustomLabelTop = BasicTop + ColorDialog::BasicRows * SwatchGrid::CellHeight + 8;
constexpr int CustomTop = CustomLabelTop + 16;
constexpr int ButtonTop = CustomTop + ColorDialog::CustomRows * SwatchGrid::CellHeight + 12;
constexpr int DialogWidth = 2 * Margin + ColorDialog::Columns * SwatchGrid::CellWidth;
constexpr int DialogHeight = ButtonTop + 27 + 10;
constexpr int ButtonWidth = 77;
constexpr int ButtonGap = 8;

// The ampersand in `text` makes an Alt shortcut that moves the focus to `buddy`, so the grid has
// to exist before its label is made.
QLabel* AddLabel(const char* name, const char* text, int top, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->move(Margin, top);
    label->adjustSize();
    label->setBuddy(buddy);
    return label;
}

}  // namespace

// The span views a constant array that lasts as long as the program, so callers may keep it.
std::span<const QRgb> ColorDialog::BasicColors() {
    return BasicPalette;
}

ColorDialog::ColorDialog(QWidget* parent)
    : FixedDialog(parent, "ColorDialog", "Color", {DialogWidth, DialogHeight}) {
    basic_ = new SwatchGrid(Columns, BasicRows, this);
    basic_->setObjectName("BasicColors");
    basic_->setAccessibleName("Basic colors");
    basic_->move(Margin, BasicTop);
    // The grid and the palette are both sized from Columns and BasicRows; changing either constant
    // means changing the table too.
    for (int i = 0; i < basic_->Count(); ++i)
        basic_->SetColorAt(i, BasicPalette[i]);

    custom_ = new SwatchGrid(Columns, CustomRows, this);
    custom_->setObjectName("CustomColors");
    custom_->setAccessibleName("Custom colors");
    custom_->move(Margin, CustomTop);

    AddLabel("BasicLabel", "&Basic colors:", BasicLabelTop, basic_, this);
    AddLabel("CustomLabel", "&Custom colors:", CustomLabelTop, custom_, this);

    // The two buttons and their gap take 2 * 77 + 8 = 162 pixels, centred in the width.
    const int buttonsLeft = (DialogWidth - 2 * ButtonWidth - ButtonGap) / 2;
    ok_ = new QPushButton("OK", this);
    ok_->setObjectName("OKBtn");
    ok_->setGeometry(buttonsLeft, ButtonTop, ButtonWidth, 27);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    cancel_ = new QPushButton("Cancel", this);
    cancel_->setObjectName("CancelBtn");
    cancel_->setGeometry(buttonsLeft + ButtonWidth + ButtonGap, ButtonTop, ButtonWidth, 27);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    // The lambdas copy `grid`, since the loop variable is gone by the time they run. Activation
    // picks the swatch before accepting, so that current_ is already right when Run reads it.
    for (SwatchGrid* grid : {basic_, custom_}) {
        grid->OnSelected = [this, grid](int index) { Picked(grid, index); };
        grid->OnActivated = [this, grid](int index) {
            Picked(grid, index);
            accept();
        };
    }
    setTabOrder(basic_, custom_);
    setTabOrder(custom_, ok_);
    setTabOrder(ok_, cancel_);
}

bool ColorDialog::Run(QRgb& color) {
    // Selecting comes before the dialog opens, because showEvent gives the focus to the grid that
    // holds the selection. A new custom colour keeps its place even after Cancel.
    SelectColor(color);
    if (!ExecCentred()) return false;
    color = current_;
    return true;
}

void ColorDialog::SelectColor(QRgb color) {
    // Rebuilding the colour forces its alpha to 255, as in the palette: 0x00FF0000 becomes
    // 0xFFFF0000 and matches the first swatch of the second row.
    current_ = qRgb(qRed(color), qGreen(color), qBlue(color));
    int index = basic_->IndexOf(current_);
    if (index >= 0) {
        basic_->SetSelected(index);
        custom_->SetSelected(-1);
        return;
    }
    index = custom_->IndexOf(current_);
    if (index < 0) {
        index = nextCustom_;
        // The 16 custom places are filled in turn; after place 15 comes place 0, whose earlier
        // colour is overwritten.
        nextCustom_ = (nextCustom_ + 1) % custom_->Count();
        custom_->SetColorAt(index, current_);
    }
    custom_->SetSelected(index);
    basic_->SetSelected(-1);
}

// Clearing the other grid keeps one selection across the two.
void ColorDialog::Picked(SwatchGrid* grid, int index) {
    current_ = grid->ColorAt(index);
    (grid == basic_ ? custom_ : basic_)->SetSelected(-1);
}

void ColorDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    (custom_->Selected() >= 0 ? custom_ : basic_)->setFocus(Qt::OtherFocusReason);
}

}  // namespace quintrix
