// The picture window, laid out at its designed pixel places.
#include "platform/qt/dialogs/SlikiceBoxDialog.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>

#include "platform/qt/look/BevelPanel.h"
#include "platform/qt/look/BitmapImage.h"
#include "platform/qt/look/DialogLook.h"

namespace quintrix {

SlikiceBoxDialog::SlikiceBoxDialog(QWidget* parent)
    : FixedDialog(parent, "SlikiceBox", QString(), {ClientWidth, ClientHeight},
                  Qt::Dialog | Qt::FramelessWindowHint, DesignFont(13, true)) {
    auto* panel1 = new BevelPanel(Bevel::Lowered, Bevel::Raised, this);
    panel1->setObjectName("Panel1");
    panel1->setGeometry(0, 0, ClientWidth, ClientHeight);
    QPalette olive = panel1->palette();
    olive.setColor(QPalette::Window, QColor(0x80, 0x80, 0x00));
    panel1->setPalette(olive);
    panel1->setProperty("classicFace", "olive");

    const struct {
        const char* Panel;
        const char* Image;
        int Left;
    } frames[] = {{"Panel2", "Image1", 15}, {"Panel3", "Image2", 135}};
    for (std::size_t i = 0; i < images_.size(); ++i) {
        auto* frame = new BevelPanel(Bevel::None, Bevel::Lowered, panel1);
        frame->setObjectName(frames[i].Panel);
        frame->setGeometry(frames[i].Left, 14, 106, 139);
        images_[i] = new QLabel(frame);
        images_[i]->setObjectName(frames[i].Image);
        images_[i]->setGeometry(2, 2, 102, 135);
        // A portrait drawn for a scaled screen may be a fraction of a pixel larger than the
        // designed one: it starts at the corner, never shifted by a half.
        images_[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    ok_ = new QPushButton("OK", panel1);
    ok_->setObjectName("OKButton");
    ok_->setGeometry(89, 180, 77, 27);
    // The button takes the classic colours from the panel, and under a desktop's style sheet,
    // which cuts it off from them, the desktop's, as the other dialogs' buttons do.
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
}

void SlikiceBoxDialog::Run(const SlikiceBoxContent& content) {
    // The window has no caption: a screen reader names it, and each picture, by whom it shows.
    QStringList names;
    for (std::size_t i = 0; i < images_.size(); ++i) {
        const QString name = QString::fromStdString(content.Names[i]);
        const double ratio = images_[i]->devicePixelRatioF();
        if (ratio != 1 && content.PortraitsAt[i]) {
            // Drawn at the screen's resolution and shown one to one, as the faces are.
            QImage portrait = ImageOf(content.PortraitsAt[i](ratio));
            portrait.setDevicePixelRatio(ratio);
            images_[i]->setPixmap(QPixmap::fromImage(portrait));
        } else {
            images_[i]->setPixmap(PixmapOf(content.Portraits[i]));
        }
        images_[i]->setToolTip(name);
        images_[i]->setAccessibleName(name);
        images_[i]->setAccessibleDescription(QString::fromStdString(content.Descriptions[i]));
        names << name;
    }
    setAccessibleName(names.join(" and "));
    ok_->setFocus(Qt::OtherFocusReason);
    ExecCentred();
}

}  // namespace quintrix
