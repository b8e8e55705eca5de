// The About box, laid out at its designed pixel places.
#include "platform/qt/dialogs/AboutBoxDialog.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStringList>
#include <cmath>

#include "platform/qt/look/BevelLine.h"
#include "platform/qt/look/BevelPanel.h"
#include "platform/qt/look/DialogLook.h"

namespace quintrix {

// The names and places of one author's panel and of what it holds.
struct AboutBoxDialog::PanelLayout {
    const char* Panel;
    int Left;
    const char* PicturePanel;
    const char* Image;
    const char* PartsPanel;
    std::vector<const char*> Parts;
    const char* Bevel;
    std::array<const char*, 2> AddressLines;
    int AddressLeft;
};

namespace {

QLabel* AddLabel(const char* name, int x, int y, QWidget* parent, const QFont& font) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(font);
    label->move(x, y);
    return label;
}

void SetText(QLabel* label, const std::string& text) {
    label->setText(QString::fromStdString(text));
    label->adjustSize();
}

// The program's icon; a board corner with two stones when the program has none of its own.
QPixmap ProgramIconPicture() {
    const QIcon icon = QApplication::windowIcon();
    if (!icon.isNull()) return icon.pixmap(32, 32);
    QPixmap pixmap(32, 32);
    pixmap.fill(QColor(0x80, 0x80, 0x00));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    for (int at = 4; at < 32; at += 8) {
        painter.drawLine(0, at, 31, at);
        painter.drawLine(at, 0, at, 31);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(12, 12), 5.5, 5.5);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(20, 20), 5.5, 5.5);
    return pixmap;
}

}  // namespace

QPixmap LetteredName(const QString& name, double ratio) {
    // Lettered at the screen's resolution and shown one to one: enlarged, the letters blur.
    if (!(ratio > 0)) ratio = 1;
    QPixmap pixmap(static_cast<int>(std::ceil(150 * ratio - 1e-9)),
                   static_cast<int>(std::ceil(20 * ratio - 1e-9)));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(QColor(0xFF, 0xF8, 0xE0));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font("DejaVu Serif");
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(13);
    font.setBold(true);
    font.setItalic(true);
    font.setStretch(QFont::SemiCondensed);
    painter.setFont(font);
    // A soft shadow one pixel down and right, then the letters.
    painter.setPen(QColor(0xC0, 0xB0, 0x90));
    const QRect area(0, 0, 150, 20);
    painter.drawText(area.translated(1, 1), Qt::AlignCenter, name);
    painter.setPen(QColor(0x20, 0x30, 0x90));
    painter.drawText(area, Qt::AlignCenter, name);
    return pixmap;
}

AboutBoxDialog::AboutBoxDialog(QWidget* parent)
    : FixedDialog(parent, "FormAboutBox", "About", {ClientWidth, ClientHeight}) {
    auto* panel1 = new BevelPanel(Bevel::Lowered, Bevel::Raised, this);
    panel1->setObjectName("Panel1");
    panel1->setGeometry(9, 10, 569, 217);

    icon_ = new QLabel(panel1);
    icon_->setObjectName("ProgramIcon");
    icon_->setGeometry(16, 12, 32, 32);
    productName_ = AddLabel("ProductName", 64, 12, panel1, font());
    version_ = AddLabel("Version", 64, 31, panel1, font());

    const PanelLayout layouts[] = {
        {"Panel2",
         16,
         "Panel6",
         "Image1",
         "Panel3",
         {"Label4", "Label5", "Label6"},
         "Bevel1",
         {"Label2", "Label3"},
         35},
        {"Panel4",
         288,
         "Panel7",
         "Image2",
         "Panel5",
         {"Label10", "Label11"},
         "Bevel2",
         {"Label8", "Label9"},
         13},
    };
    for (std::size_t i = 0; i < authors_.size(); ++i)
        authors_[i] = BuildAuthorPanel(panel1, layouts[i]);

    ok_ = new QPushButton("OK", this);
    ok_->setIcon(OkGlyph(ok_));
    ok_->setObjectName("OKButton");
    ok_->setGeometry(154, 244, 77, 27);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    pictures_ = new QPushButton("&How do we look like...", this);
    pictures_->setIcon(HelpGlyph(pictures_));
    pictures_->setObjectName("BitBtn1");
    pictures_->setGeometry(262, 244, 172, 27);
    connect(pictures_, &QPushButton::clicked, this, [this] {
        if (bitBtn1Click_) bitBtn1Click_();
    });
}

AboutBoxDialog::Panel AboutBoxDialog::BuildAuthorPanel(QWidget* parent, const PanelLayout& layout) {
    Panel result;
    auto* panel = new BevelPanel(Bevel::None, Bevel::Raised, parent);
    panel->setObjectName(layout.Panel);
    panel->setGeometry(layout.Left, 60, 265, 145);
    // The authors' panels are in the regular face; the rest of the box is bold. Each label is
    // given its face itself: under a desktop's style sheet a label does not take its panel's.
    const QFont regular = DesignFont(11, false, true);
    panel->setFont(regular);

    auto* picturePanel = new BevelPanel(Bevel::None, Bevel::Lowered, panel);
    picturePanel->setObjectName(layout.PicturePanel);
    picturePanel->setGeometry(55, 8, 154, 24);
    result.NamePicture = new QLabel(picturePanel);
    result.NamePicture->setObjectName(layout.Image);
    result.NamePicture->setGeometry(2, 2, 150, 20);
    result.NamePicture->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* parts = new BevelPanel(Bevel::None, Bevel::Lowered, panel);
    parts->setObjectName(layout.PartsPanel);
    parts->setGeometry(55, 37, 154, 55);
    // The labels stand one under the other, the group in the middle of the panel.
    const int lineHeight = 15;
    int top = (55 - lineHeight * static_cast<int>(layout.Parts.size())) / 2;
    for (const char* name : layout.Parts) {
        result.Parts.push_back(AddLabel(name, 6, top, parts, regular));
        top += lineHeight;
    }

    auto* bevel = new BevelLine(panel);
    bevel->setObjectName(layout.Bevel);
    // The designed line is two pixels high; the widget has a third row, left clear, because two
    // lines of Round(ratio) device pixels need more than two pixels' height at factors such as
    // 1.5, and a widget cannot paint below its own rectangle.
    bevel->setGeometry(10, 98, 245, 3);

    result.AddressLines[0] =
        AddLabel(layout.AddressLines[0], layout.AddressLeft, 106, panel, regular);
    result.AddressLines[1] =
        AddLabel(layout.AddressLines[1], layout.AddressLeft, 122, panel, regular);
    return result;
}

namespace {

// A screen reader reads a dialog's labels of three words or more and skips the shorter ones, so
// every label of a group carries the whole group's words as its accessible name; the reader says
// a name shared by several labels once.
void NameTogether(const std::vector<QLabel*>& labels, const QString& words) {
    for (QLabel* label : labels)
        label->setAccessibleName(words);
}

QString JoinedLines(const std::vector<std::string>& lines) {
    QStringList said;
    for (const std::string& line : lines)
        if (!line.empty()) said << QString::fromStdString(line);
    return said.join(", ");
}

}  // namespace

void AboutBoxDialog::Fill(Panel& panel, const AuthorPanel& author) {
    const QString name = QString::fromStdString(author.Name);
    panel.NamePicture->setPixmap(LetteredName(name, panel.NamePicture->devicePixelRatioF()));
    panel.NamePicture->setToolTip(name);
    panel.NamePicture->setAccessibleName(name);
    for (std::size_t i = 0; i < panel.Parts.size(); ++i)
        SetText(panel.Parts[i], i < author.Parts.size() ? author.Parts[i] : std::string());
    for (std::size_t i = 0; i < panel.AddressLines.size(); ++i)
        SetText(panel.AddressLines[i], author.AddressLines[i]);
    std::vector<QLabel*> labels = panel.Parts;
    labels.insert(labels.end(), panel.AddressLines.begin(), panel.AddressLines.end());
    NameTogether(labels, name + ": " + JoinedLines(author.Parts) + ". " +
                             JoinedLines({author.AddressLines.begin(), author.AddressLines.end()}));
}

void AboutBoxDialog::Run(const AboutBoxContent& content, std::function<void()> bitBtn1Click) {
    setWindowTitle(QString::fromStdString(content.Caption));
    icon_->setPixmap(ProgramIconPicture());
    SetText(productName_, content.ProductName);
    SetText(version_, content.Version);
    NameTogether({productName_, version_}, JoinedLines({content.ProductName, content.Version}));
    for (std::size_t i = 0; i < authors_.size(); ++i)
        Fill(authors_[i], content.Authors[i]);
    bitBtn1Click_ = std::move(bitBtn1Click);
    ExecCentred();
    bitBtn1Click_ = nullptr;
}

void AboutBoxDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ok_->setFocus(Qt::OtherFocusReason);
}

}  // namespace quintrix
