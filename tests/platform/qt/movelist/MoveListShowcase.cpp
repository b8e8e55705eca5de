// The main window with the move list shown and a 40-move game in it, for the screen reader's
// test (tests/app/qt/ScreenReaderOrcaMoveList.py): choosing a row makes it the move shown, and
// Ctrl+Right and Ctrl+Left step to the next and the previous move, as a game steps through its
// record. Runs until its window is closed.
#include <QApplication>
#include <string>
#include <vector>

#include "draw/Bitmap.h"
#include "platform/Menu.h"
#include "platform/qt/window/QtPlatform.h"
#include "support/QuietForm.h"

namespace quintrix {
namespace {

class ShowcaseForm : public QuietForm {
public:
    explicit ShowcaseForm(QtPlatform& platform) : platform_(platform) {
        const char* columns = "ABCDEFGHJKLMNOPQRST";
        for (int k = 1; k <= 40; ++k)
            rows_.push_back({std::to_string(k), columns[k % 19] + std::to_string(k % 19 + 1),
                             k % 2 ? "Human" : "Computer", "00:00:0" + std::to_string(k % 10)});
    }
    void FormShow() override { Show(5); }
    void MoveListRowChosen(int row) override { Show(row); }

    void Step(int by) { Show(current_ + by); }

private:
    void Show(int row) {
        if (row < 0 || row >= static_cast<int>(rows_.size())) return;
        current_ = row;
        platform_.SetMoveList(rows_, current_);
    }

    QtPlatform& platform_;
    std::vector<MoveListRow> rows_;
    int current_ = 0;
};

int RunShowcase(int argc, char** argv) {
    QApplication app(argc, argv);
    Bitmap board(393, 392, Pixel(0x00808000));
    QtPlatform platform("Quintrix");
    ShowcaseForm form(platform);
    MainMenu menu;
    auto item = [](const char* name, const char* caption, const char* shortcut) {
        auto made = std::make_unique<MenuItem>();
        made->Name = name;
        made->Caption = caption;
        made->ShortCut = shortcut;
        return made;
    };
    MenuItem& review = menu.Root().Add(item("Review1", "&Review", ""));
    review.Add(item("Next1", "&Next move", "Ctrl+Right")).OnClick = [&form] { form.Step(1); };
    review.Add(item("Previous1", "&Previous move", "Ctrl+Left")).OnClick = [&form] {
        form.Step(-1);
    };
    platform.CreateMainWindow(form, menu, board);
    platform.ShowMoveList(true);
    platform.ShowMainWindow();
    return app.exec();
}

}  // namespace
}  // namespace quintrix

int main(int argc, char** argv) {
    return quintrix::RunShowcase(argc, argv);
}
