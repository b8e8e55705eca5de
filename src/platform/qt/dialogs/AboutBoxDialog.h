// The About box: the program's icon, title and version over the two authors' panels, OK, and
// the button that opens the authors' pictures.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/DialogContent.h"
#include "platform/qt/look/FixedDialog.h"

class QLabel;
class QPushButton;

namespace quintrix {

class AboutBoxDialog : public FixedDialog {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 587;
    static constexpr int ClientHeight = 281;

    explicit AboutBoxDialog(QWidget* parent);

    // Fills the box from `content`, then shows it modally, centred on the screen, with OK
    // focused; "&How do we look like..." runs `bitBtn1Click` while the box stays open.
    void Run(const AboutBoxContent& content, std::function<void()> bitBtn1Click);

    QPushButton* OkButton() const { return ok_; }
    QPushButton* PicturesButton() const { return pictures_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Panel {
        QLabel* NamePicture = nullptr;
        std::vector<QLabel*> Parts;
        std::array<QLabel*, 2> AddressLines{};
    };
    struct PanelLayout;
    static Panel BuildAuthorPanel(QWidget* parent, const PanelLayout& layout);
    static void Fill(Panel& panel, const AuthorPanel& author);

    QLabel* icon_;
    QLabel* productName_;
    QLabel* version_;
    std::array<Panel, 2> authors_;
    QPushButton* ok_;
    QPushButton* pictures_;
    std::function<void()> bitBtn1Click_;
};

// A panel's title, lettered on a 150 x 20 picture for a screen of `ratio` device pixels per
// pixel.
QPixmap LetteredName(const QString& name, double ratio = 1);

}  // namespace quintrix
