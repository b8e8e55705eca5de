// The message boxes on QMessageBox.
#include "platform/qt/dialogs/MessageBox.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QStyle>

#include "platform/qt/look/DialogLook.h"

namespace quintrix {

namespace {

struct ButtonChoice {
    MsgButtons Flag;
    QMessageBox::StandardButton Button;
    MsgButton Result;
};

// In the order the buttons stand in a box.
constexpr ButtonChoice ButtonChoices[] = {
    {MbYes, QMessageBox::Yes, MsgButton::Yes},
    {MbNo, QMessageBox::No, MsgButton::No},
    {MbOk, QMessageBox::Ok, MsgButton::Ok},
    {MbCancel, QMessageBox::Cancel, MsgButton::Cancel},
    {MbHelp, QMessageBox::Help, MsgButton::Help},
};

// What Esc and the window's Close answer: Cancel, else No, else OK, else the first button there.
const ButtonChoice& EscapeChoice(MsgButtons buttons) {
    for (MsgButtons preferred : {MbCancel, MbNo, MbOk}) {
        for (const ButtonChoice& choice : ButtonChoices) {
            if (choice.Flag == preferred && (buttons & preferred)) return choice;
        }
    }
    for (const ButtonChoice& choice : ButtonChoices) {
        if (buttons & choice.Flag) return choice;
    }
    return ButtonChoices[2];
}

// A message box whose question mark is drawn at the screen's resolution: the style's is a bitmap
// of a few fixed sizes, enlarged and blurred on a scaled screen. The box keeps its type, which
// screen readers read; the box sets its type's picture again when it is shown or its style or
// screen changes, and the glyph goes back in after it each time.
class AskingBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    bool event(QEvent* event) override {
        const bool handled = QMessageBox::event(event);
        switch (event->type()) {
            case QEvent::Show:
            case QEvent::StyleChange:
            case QEvent::ScreenChangeInternal:
            case QEvent::Polish:
                ShowGlyph();
                break;
            default:
                break;
        }
        return handled;
    }

private:
    void ShowGlyph() {
        if (icon() != QMessageBox::Question) return;
        auto* label = findChild<QLabel*>("qt_msgboxex_icon_label");
        if (!label) return;
        const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        label->setPixmap(QuestionGlyph().pixmap(QSize(side, side), devicePixelRatioF()));
    }
};

}  // namespace

MsgButton RunMessageBox(QWidget* parent, const QString& plainCaption, const std::string& text,
                        MsgType type, MsgButtons buttons, const std::function<void()>& onHelp,
                        const QString& news) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString caption = plainCaption;
    switch (type) {
        case MsgType::Warning:
            icon = QMessageBox::Warning;
            caption = "Warning";
            break;
        case MsgType::Error:
            icon = QMessageBox::Critical;
            caption = "Error";
            break;
        case MsgType::Information:
            icon = QMessageBox::Information;
            caption = "Information";
            break;
        case MsgType::Confirmation:
            icon = QMessageBox::Question;
            caption = "Confirm";
            break;
        case MsgType::Plain:
            break;
    }
    if ((buttons & (MbOk | MbCancel | MbYes | MbNo | MbHelp)) == 0) buttons = MbOk;

    AskingBox box(icon, caption, QString::fromStdString(text), QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    // A screen reader reads a box's text from its label, but the box can take the focus before
    // the label shows: the box's name carries the text as well (a reader skips a label that the
    // name already holds), after the news, if any.
    QString name = caption + ". ";
    if (!news.isEmpty()) name += news + (news.endsWith('.') ? " " : ". ");
    box.setAccessibleName(name + QString::fromStdString(text));
    for (const ButtonChoice& choice : ButtonChoices) {
        if (buttons & choice.Flag) box.addButton(choice.Button);
    }
    if (buttons & MbHelp) {
        // The box's own Help would answer it; this one only opens the help.
        QAbstractButton* help = box.button(QMessageBox::Help);
        QObject::disconnect(help, &QAbstractButton::clicked, nullptr, nullptr);
        QObject::connect(help, &QAbstractButton::clicked, &box, [&onHelp] {
            if (onHelp) onHelp();
        });
        box.setWindowModality(Qt::WindowModal);
    }
    const ButtonChoice& escape = EscapeChoice(buttons);
    box.setEscapeButton(box.button(escape.Button));
    // A plain box belongs to the program rather than to the window: it opens mid-screen.
    if (type == MsgType::Plain) {
        box.adjustSize();
        CentreOnScreen(&box);
    }
    box.exec();
    const QAbstractButton* clicked = box.clickedButton();
    for (const ButtonChoice& choice : ButtonChoices) {
        if (clicked && clicked == box.button(choice.Button)) return choice.Result;
    }
    return escape.Result;
}

}  // namespace quintrix
