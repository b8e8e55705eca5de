// The Qt platform's client area as it is laid out: the board in the coordinates' margin while
// shown, the status line below, and the move list to the right while shown.
#include <QApplication>
#include <QLayout>
#include <QScreen>
#include <algorithm>
#include <utility>

#include "platform/qt/board/BoardFrame.h"
#include "platform/qt/board/BoardWidget.h"
#include "platform/qt/movelist/MoveListModel.h"
#include "platform/qt/movelist/MoveListView.h"
#include "platform/qt/window/MainWindow.h"
#include "platform/qt/window/QtPlatform.h"

namespace quintrix {

namespace {

// A window grown to the right moves left as far as it must to stay on its screen, and no
// further than the screen's left edge.
void KeepOnScreen(QWidget* window) {
    if (!window->isVisible()) return;
    QScreen* screen = window->screen();
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    const int over = frame.right() - room.right();
    if (over <= 0) return;
    window->move(std::max(room.left(), frame.left() - over), frame.top());
}

}  // namespace

void QtPlatform::SetBoardFrame(BoardSurface* frame, int margin) {
    if (!client_ || !board_) return;
    delete boardFrame_;
    boardFrame_ = nullptr;
    shownFrame_ = frame;
    const int m = frame ? margin : 0;
    // The board keeps its own widget, so its pixels, the pointer's positions on it and what a
    // screen reader reads of it are the same with the margin as without; it only moves.
    if (frame) {
        boardFrame_ = new BoardFrame(*frame, client_);
        boardFrame_->setObjectName("BoardFrame");
        // The labels name the crossings as the board's cells already do for a screen reader.
        boardFrame_->setAccessibleName("Coordinates");
        boardFrame_->setGeometry(0, 0, BoardPictureWidth + 2 * m, BoardPictureHeight + 2 * m);
        boardFrame_->lower();
        boardFrame_->show();
    }
    frameMargin_ = m;
    LayOutClient();
    if (window_) window_->adjustSize();
}

void QtPlatform::LayOutClient() {
    // The board in its margin over the status line, and the move list to the right of both.
    const int m = boardFrame_ ? frameMargin_ : 0;
    const int width = ClientWidth + 2 * m;
    const int height = ClientHeight + 2 * m;
    client_->setFixedSize(width + (moveList_ ? MoveListView::Width : 0), height);
    board_->move(m, m);
    if (auto* status = client_->findChild<QWidget*>("Panel1", Qt::FindDirectChildrenOnly))
        status->setGeometry(0, height - StatusLine::Height, width, StatusLine::Height);
    if (moveList_) moveList_->setGeometry(width, 0, MoveListView::Width, height);
}

void QtPlatform::ShowMoveList(bool shown) {
    if (!client_ || shown == (moveList_ != nullptr)) return;
    if (shown) {
        // Made last, so that it comes after the board in the order Tab goes round.
        moveList_ = new MoveListView(*moveRows_, client_);
        LayOutClient();
        moveList_->OnRowChosen = [this](int row) {
            RunGuarded([this, row] { form_->MoveListRowChosen(row); });
            // The move chosen shows on the board, where the keys go on, and a screen reader
            // says it from there.
            if (board_ && window_ && window_->isVisible()) board_->setFocus(Qt::OtherFocusReason);
        };
        moveList_->show();
        moveList_->ShowCurrent();
    } else {
        MoveListView* list = std::exchange(moveList_, nullptr);
        if (list->isAncestorOf(QApplication::focusWidget())) board_->setFocus(Qt::OtherFocusReason);
        list->hide();
        list->setParent(nullptr);
        // Later: this may run from one of the list's own clicks.
        list->deleteLater();
        delete hiddenList_.data();
        hiddenList_ = list;
        LayOutClient();
    }
    // The window takes its new size now, not when Qt next lays it out.
    window_->layout()->activate();
    if (shown) KeepOnScreen(window_.get());
}

void QtPlatform::SetMoveList(const std::vector<MoveListRow>& rows, int current) {
    moveRows_->SetRows(rows);
    moveRows_->SetCurrent(current);
    if (moveList_) moveList_->ShowCurrent();
}

}  // namespace quintrix
