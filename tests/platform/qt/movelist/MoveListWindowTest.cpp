// Tests of the move list in the main window: the window's size with it and without it, a hidden
// list leaving the window as it was, the rows and the highlight, what a screen reader is given,
// and the clicks and keys that choose a row or stay the board's.
#include <QAccessible>
#include <QApplication>
#include <QListView>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include "draw/BoardSurface.h"
#include "platform/qt/QtTestSupport.h"
#include "platform/qt/look/AccessibleEvents.h"
#include "platform/qt/movelist/MoveListView.h"

namespace quintrix {

namespace {

using MoveListWindow = QtWindowTest;

// Rows count from 0 and moves from 1: row 3 holds move 4. A longer game begins with the same rows
// as a shorter one, so Game(31) is Game(30) with one move more.
std::vector<MoveListRow> Game(int moves) {
    std::vector<MoveListRow> rows;
    for (int k = 1; k <= moves; ++k)
        rows.push_back({std::to_string(k), "K" + std::to_string(k % 19 + 1),
                        k % 2 ? "Human" : "Computer", "00:00:0" + std::to_string(k % 10)});
    return rows;
}

// Lets a list that was taken away go for good.
void Settle() {
    // Deferred deletions are sent by name because processEvents alone doesn't carry them out when
    // no event loop is running, as in a test body. The null receiver means those of all objects.
    // What the deletions set off is handled by the call after it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The window's accessible objects, depth first, as "role name" lines.
void Walk(QAccessibleInterface* iface, const std::string& indent, std::vector<std::string>& out) {
    // A child may come back null, and the walk then passes over it. The indent grows by one space
    // a level, so an object that moved to another parent changes the lines even if its role and
    // name stay the same.
    if (!iface) return;
    out.push_back(indent + std::to_string(iface->role()) + " " +
                  iface->text(QAccessible::Name).toStdString());
    for (int k = 0; k < iface->childCount(); ++k)
        Walk(iface->child(k), indent + " ", out);
}

// Everything of the window that a hidden list must leave as it was.
struct WindowState {
    QSize Size;
    QSize ClientSize;
    QImage Picture;
    std::vector<std::string> Children;
    std::vector<std::string> TabOrder;
    std::vector<std::string> Accessible;
    bool operator==(const WindowState&) const = default;
};

// The window must have descendants named "Client" and "Board", since both are used without a test
// for null. Callers run Settle first, so that widgets still waiting to be deleted are not counted.
WindowState StateOf(QWidget* window) {
    WindowState state;
    state.Size = window->size();
    state.ClientSize = window->findChild<QWidget*>("Client")->size();
    state.Picture = window->grab().toImage();
    // The search goes through all levels below the window, not just its direct children, so the
    // parts inside the list would show up too.
    for (QWidget* child : window->findChildren<QWidget*>())
        state.Children.push_back(child->metaObject()->className() +
                                 (" " + child->objectName()).toStdString());
    QWidget* start = window->findChild<QWidget*>("Board");
    QWidget* w = start;
    // The focus chain is a ring that also holds widgets Tab skips, hence the test of the policy.
    // The board is handled before the end condition is looked at, so that the walk doesn't stop
    // where it starts. The limit of 50 names ends the walk if the chain never leads back to the
    // board.
    do {
        if (w->focusPolicy() & Qt::TabFocus)
            state.TabOrder.push_back(w->objectName().toStdString());
        w = w->nextInFocusChain();
    } while (w && w != start && state.TabOrder.size() < 50);
    Walk(QAccessible::queryAccessibleInterface(window), "", state.Accessible);
    return state;
}

// Null while the list is hidden, so each test asserts the result before using it. A pointer got
// here is good only until the list is hidden: after it is shown again, ask anew.
QListView* RowsOf(QtPlatform& platform) {
    return platform.MoveList() ? platform.MoveList()->Rows() : nullptr;
}

TEST_F(MoveListWindow, WindowIsWiderByTheListOnlyWhileItIsShown) {
    const QSize designed = window_->size();
    const QRect board = platform_->Board()->geometry();
    EXPECT_EQ(platform_->MoveList(), nullptr) << "off until shown";

    platform_->ShowMoveList(true);
    ASSERT_NE(platform_->MoveList(), nullptr);
    EXPECT_EQ(window_->size(), designed + QSize(MoveListView::Width, 0));
    // Equal minimum and maximum sizes are what keeps the user from resizing the window, so both
    // have to follow when the list widens it.
    EXPECT_EQ(window_->minimumSize(), window_->maximumSize()) << "still of a fixed size";
    // The list begins at x 393, the board's width, and is 419 high: 392 for the board and 27 for
    // the status line below it.
    EXPECT_EQ(platform_->MoveList()->geometry(), QRect(393, 0, MoveListView::Width, 419))
        << "right of the board, down to the window's bottom";
    EXPECT_EQ(platform_->Board()->geometry(), board);
    EXPECT_TRUE(platform_->MoveList()->isVisible());

    // Showing a list already shown must not add its width a second time.
    platform_->ShowMoveList(true);
    EXPECT_EQ(window_->size(), designed + QSize(MoveListView::Width, 0)) << "shown twice";

    platform_->ShowMoveList(false);
    EXPECT_EQ(platform_->MoveList(), nullptr);
    EXPECT_EQ(window_->size(), designed);
    // Both limits must come back as well as the size. A minimum left at the wider value would keep
    // the window from narrowing.
    EXPECT_EQ(window_->minimumSize(), designed);
    EXPECT_EQ(window_->maximumSize(), designed);
    platform_->ShowMoveList(false);
    EXPECT_EQ(window_->size(), designed) << "hidden twice";
}

// The coordinates' margin and the list share the client area: the list stands right of the
// margin, as tall as the board with its margin and the status line, in whichever order they come.
TEST_F(MoveListWindow, ListAndCoordinatesTogetherEachKeepTheirPlace) {
    const QSize designed = window_->size();
    const int margin = 18;
    // With 18 on each side the framed picture is 429 by 428, against 393 by 392 for the board
    // alone.
    const Bitmap framed(393 + 2 * margin, 392 + 2 * margin);
    PlainBoardSurface frame(framed);
    QWidget* status = window_->findChild<QWidget*>("Panel1");
    ASSERT_NE(status, nullptr);
    // Each order starts from the plain window, because the pass before it takes both off again and
    // checks the designed size.
    for (const bool listFirst : {true, false}) {
        SCOPED_TRACE(listFirst ? "list, then coordinates" : "coordinates, then list");
        if (listFirst) platform_->ShowMoveList(true);
        platform_->SetBoardFrame(&frame, margin);
        if (!listFirst) platform_->ShowMoveList(true);
        ASSERT_NE(platform_->MoveList(), nullptr);
        EXPECT_EQ(window_->size(), designed + QSize(MoveListView::Width + 2 * margin, 2 * margin));
        // The list moves right to x 429 and grows to 455, which is the framed board's 428 and the
        // status line's 27.
        EXPECT_EQ(platform_->MoveList()->geometry(),
                  QRect(393 + 2 * margin, 0, MoveListView::Width, 419 + 2 * margin));
        EXPECT_EQ(platform_->Board()->pos(), QPoint(margin, margin));
        EXPECT_EQ(status->geometry(), QRect(0, 392 + 2 * margin, 393 + 2 * margin, 27))
            << "the status line under the board, not under the list";

        // The list goes first while the margin stays, which shows that hiding it takes off only
        // its own width and not a size remembered from before the margin came.
        platform_->ShowMoveList(false);
        EXPECT_EQ(window_->size(), designed + QSize(2 * margin, 2 * margin)) << "list hidden";
        // The surface is a local of this test and is handed over by pointer, so it is taken back
        // while it still exists.
        platform_->SetBoardFrame(nullptr, 0);
        EXPECT_EQ(window_->size(), designed) << "both off";
        EXPECT_EQ(status->geometry(), QRect(0, 392, 393, 27));
        // Without this the list of the first pass could still be waiting for its deletion when the
        // second pass makes another.
        Settle();
    }
}

TEST_F(MoveListWindow, HiddenListLeavesNothingOfItselfInTheWindow) {
    // Pending events are worked off first, so that they can't alter the window between the two
    // states compared.
    Settle();
    const WindowState before = StateOf(window_);
    platform_->SetMoveList(Game(30), 29);
    platform_->ShowMoveList(true);
    Settle();
    const WindowState shown = StateOf(window_);
    // This guards the comparisons further down: it proves that StateOf notices a shown list, so
    // that equal states later do mean the list is gone.
    EXPECT_NE(shown.TabOrder, before.TabOrder) << "the shown list takes the focus by Tab";
    EXPECT_EQ(shown.TabOrder, (std::vector<std::string>{"Board", "MoveListRows"}));
    ASSERT_NE(platform_->MoveList(), nullptr);
    // The hardest case for hiding: the widget that holds the keyboard is the one taken away, and
    // the focus must not be left on nothing.
    platform_->MoveList()->Rows()->setFocus();
    platform_->ShowMoveList(false);
    // A list still waiting for its deferred deletion would be found among the window's children.
    Settle();
    EXPECT_EQ(QApplication::focusWidget(), platform_->Board())
        << "the focus goes back to the board";
    const WindowState after = StateOf(window_);
    // The parts are compared one at a time, so that a failure names the part that differs.
    EXPECT_EQ(after.Size, before.Size);
    EXPECT_EQ(after.ClientSize, before.ClientSize);
    EXPECT_EQ(after.Picture, before.Picture) << "pixels";
    EXPECT_EQ(after.Children, before.Children);
    EXPECT_EQ(after.TabOrder, before.TabOrder);
    EXPECT_EQ(after.Accessible, before.Accessible);
    // The rows are kept for the next showing, but telling them must not paint anything in the
    // window now.
    platform_->SetMoveList(Game(31), 30);
    EXPECT_EQ(StateOf(window_).Picture, before.Picture) << "rows told to a hidden list";
}

TEST_F(MoveListWindow, RowsToldWhileHiddenShowWhenShown) {
    platform_->SetMoveList(Game(3), 1);
    platform_->ShowMoveList(true);
    QListView* rows = RowsOf(*platform_);
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->model()->rowCount(), 3);
    // The selection has to hold exactly one index, the current row's. A further row selected would
    // fail as well.
    EXPECT_EQ(rows->selectionModel()->selectedIndexes(),
              QModelIndexList{rows->model()->index(1, 0)});
    platform_->ShowMoveList(false);
    platform_->SetMoveList(Game(5), 4);
    platform_->ShowMoveList(true);
    // Hiding took the earlier view away, so the old pointer can't be used for the list shown now.
    rows = RowsOf(*platform_);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->model()->rowCount(), 5);
    EXPECT_EQ(rows->selectionModel()->selectedIndexes(),
              QModelIndexList{rows->model()->index(4, 0)});
}

TEST_F(MoveListWindow, ScreenReaderWalksAListOfNamedRowsWithTheCurrentSelected) {
    platform_->ShowMoveList(true);
    platform_->SetMoveList({{"1", "J10", "Human", "00:00:02"},
                            {"2", "K9", "Computer", "00:00:03"},
                            {"3", "K11", "Human", "00:00:07"}},
                           1);
    ASSERT_NE(RowsOf(*platform_), nullptr);
    // This interface is kept for the whole test. After the rows are replaced below, it must give
    // the new children without being asked for again.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(RowsOf(*platform_));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name), "Move list");
    ASSERT_EQ(list->childCount(), 3);
    const char* names[] = {"1, J10, Human, 00:00:02", "2, K9, Computer, 00:00:03",
                           "3, K11, Human, 00:00:07"};
    for (int k = 0; k < 3; ++k) {
        QAccessibleInterface* item = list->child(k);
        ASSERT_NE(item, nullptr) << k;
        EXPECT_EQ(item->role(), QAccessible::ListItem) << k;
        EXPECT_EQ(item->text(QAccessible::Name).toStdString(), names[k]) << k;
        // Only row 1 may report itself selected. A reader that hears two selected rows can't tell
        // which move is shown.
        EXPECT_EQ(item->state().selected, k == 1) << k;
    }
    // The list shrinks from three rows to two and the current row moves from 1 to 0 in the same
    // call, and the accessible children must follow both.
    platform_->SetMoveList(Game(2), 0);
    ASSERT_EQ(list->childCount(), 2) << "a pair taken back";
    EXPECT_TRUE(list->child(0)->state().selected);
    EXPECT_FALSE(list->child(1)->state().selected);
}

TEST_F(MoveListWindow, ListTakingTheFocusTellsAScreenReaderItsRow) {
    platform_->ShowMoveList(true);
    platform_->SetMoveList(Game(10), 6);
    QListView* rows = RowsOf(*platform_);
    ASSERT_NE(rows, nullptr);
    // Each entry is the object the event is about and the number of its child, which for the list
    // is the row counted from 0.
    std::vector<std::pair<QObject*, int>> focused;
    WatchAccessibleEvents([&](QAccessibleEvent* event) {
        if (event->type() == QAccessible::Focus)
            focused.emplace_back(event->object(), event->child());
    });
    // The focus starts on the board, so that one Tab leads to the list, the next in the order.
    platform_->Board()->setFocus();
    QTest::keyClick(platform_->Board(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), rows);
    // The event may come after the key has been handled, so events are run until it arrives or the
    // time is up.
    RunEventsUntil([&] { return !focused.empty(); }, 500);
    // The watcher writes into a local vector, so it is replaced by an empty one before the test
    // can end.
    WatchAccessibleEvents({});
    // The whole list is compared: exactly one focus event, for row 6. An event for the list as a
    // whole, or the same row told twice, would fail.
    EXPECT_EQ(focused, (std::vector<std::pair<QObject*, int>>{{rows, 6}}));
    QAccessibleInterface* row = QAccessible::queryAccessibleInterface(rows)->child(6);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->state().focused) << "the row the keyboard is on";
}

TEST_F(MoveListWindow, CurrentRowIsScrolledIntoView) {
    platform_->ShowMoveList(true);
    QListView* rows = RowsOf(*platform_);
    ASSERT_NE(rows, nullptr);
    // Each row is reached from where the one before left the scrolling: to the end, back to the
    // top, to the middle and down again, so both directions are tried. The row's whole rectangle
    // must be inside the viewport, not just a part of it.
    for (int current : {399, 0, 200, 398}) {
        platform_->SetMoveList(Game(400), current);
        QCoreApplication::processEvents();
        const QRect shown = rows->visualRect(rows->model()->index(current, 0));
        EXPECT_TRUE(rows->viewport()->rect().contains(shown)) << "row " << current;
    }
    // Without a current row the selection must be cleared. Otherwise row 398 would stay
    // highlighted from the last pass.
    platform_->SetMoveList(Game(400), -1);
    EXPECT_TRUE(rows->selectionModel()->selectedIndexes().isEmpty()) << "no current row";
}

TEST_F(MoveListWindow, ListShownWithTheCurrentRowInSightStaysAtTheTop) {
    // Row 5 can be seen without scrolling, so the list must not scroll to centre it, which would
    // push the first moves out of sight.
    platform_->SetMoveList(Game(40), 5);
    platform_->ShowMoveList(true);
    QListView* rows = RowsOf(*platform_);
    ASSERT_NE(rows, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(rows->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(rows->viewport()->rect().contains(rows->visualRect(rows->model()->index(0, 0))));
}

TEST_F(MoveListWindow, WindowGrownAtTheScreensEdgeMovesBackOntoIt) {
    const QRect room = window_->screen()->availableGeometry();
    // The frame's right edge comes to room.right() - 11, since right() is left + width - 1. The
    // list therefore has only 11 pixels to grow into before the window would leave the screen.
    window_->move(room.right() - window_->frameGeometry().width() - 10, room.top() + 20);
    const QPoint before = window_->frameGeometry().topLeft();
    platform_->ShowMoveList(true);
    EXPECT_LE(window_->frameGeometry().right(), room.right());
    EXPECT_EQ(window_->frameGeometry().top(), before.y()) << "it moves only sideways";
    // This left edge puts the right edge exactly on the last column of the room. With room.right()
    // at 1919 and a frame 600 wide, left is 1320 and right is 1320 + 600 - 1 = 1919.
    EXPECT_EQ(window_->frameGeometry().left(), room.right() + 1 - window_->frameGeometry().width())
        << "no further than it must";

    // The list is hidden before the window moves, so that the next showing makes it grow again,
    // this time with the free room on its right.
    platform_->ShowMoveList(false);
    window_->move(room.left() + 5, room.top() + 20);
    platform_->ShowMoveList(true);
    EXPECT_EQ(window_->frameGeometry().topLeft(), QPoint(room.left() + 5, room.top() + 20))
        << "a window with room to grow stays where it is";
}

// As at start-up with the list's option on: the list is shown, and told its rows, before the
// window first appears.
TEST(MoveListBeforeTheWindow, ShowsTheCurrentRowWhenTheWindowAppears) {
    RecordingForm form;
    MainMenu menu;
    bool markLast = false;
    BuildTestMenu(menu, form, markLast);
    Bitmap board(393, 392, Pixel(0x00808000));
    // Declared after the form, the menu and the board, so it is destroyed before them and they
    // outlive the platform they are handed to.
    QtPlatform platform("Quintrix Test");
    platform.CreateMainWindow(form, menu, board);
    platform.ShowMoveList(true);
    // The list is told to show row 399 before the window has appeared. The scrolling must still
    // hold once the view has its final size.
    platform.SetMoveList(Game(400), 399);
    platform.ShowMainWindow();
    QWidget* window = platform.MainWindow();
    // The rows' places mean little before the window is really on the screen, so the test waits
    // for that.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Only the width is tested here, as the height expected is the window's own.
    EXPECT_EQ(window->size(), QSize(393 + MoveListView::Width, window->height()));
    QListView* rows = RowsOf(platform);
    ASSERT_NE(rows, nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(rows->viewport()->rect().contains(rows->visualRect(rows->model()->index(399, 0))));
    const QRect screen = window->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(window->frameGeometry())) << "centred with the list";
}

TEST_F(MoveListWindow, HighlightedRowIsPaintedAndTheOthersAreNot) {
    platform_->ShowMoveList(true);
    platform_->SetMoveList(Game(4), 2);
    QListView* rows = RowsOf(*platform_);
    ASSERT_NE(rows, nullptr);
    // The viewport is grabbed rather than the whole list because visualRect gives places in the
    // viewport, so both use the same coordinates.
    const QImage shot = rows->viewport()->grab().toImage();
    auto colourAt = [&](int row) {
        // The left edge of the row, clear of the text, the focus line and the number.
        const QRect r = rows->visualRect(rows->model()->index(row, 0));
        // The mask takes off the alpha byte, which leaves the plain colour to compare.
        return shot.pixel(r.left() + 2, r.center().y()) & 0x00FFFFFFu;
    };
    // Navy for the current row and white for the rows just above and below it, so a highlight
    // painted too high or too low would show.
    EXPECT_EQ(colourAt(2), 0x000080u);
    EXPECT_EQ(colourAt(1), 0xFFFFFFu);
    EXPECT_EQ(colourAt(3), 0xFFFFFFu);
}

TEST_F(MoveListWindow, ClickOnARowChoosesItAndTheBoardTakesTheKeysBack) {
    platform_->ShowMoveList(true);
    platform_->SetMoveList(Game(10), 9);
    QListView* rows = RowsOf(*platform_);
    ASSERT_NE(rows, nullptr);
    // Row 3 counted from 0, which is the fourth row in the list and holds move 4.
    const QPoint third = rows->visualRect(rows->model()->index(3, 0)).center();
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, third);
    // The form only logs the choice here and gives no new rows. That separates the list's report
    // of a click from the highlight, which moves only when SetMoveList says so.
    EXPECT_EQ(form_.Log, std::vector<std::string>{"MoveListRowChosen 3"});
    EXPECT_EQ(QApplication::focusWidget(), platform_->Board());
    EXPECT_EQ(rows->selectionModel()->selectedIndexes(),
              QModelIndexList{rows->model()->index(9, 0)})
        << "the highlight stays on the move shown until the game shows another";

    form_.Log.clear();
    // Now the form answers as a game would, by calling SetMoveList while the list is still
    // handling the click. The list must bear having its rows set at that point, and the highlight
    // moves from 9 to 3.
    form_.OnRowChosen = [this](int row) { platform_->SetMoveList(Game(10), row); };
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, third);
    EXPECT_EQ(form_.Log, std::vector<std::string>{"MoveListRowChosen 3"});
    EXPECT_EQ(rows->selectionModel()->selectedIndexes(),
              QModelIndexList{rows->model()->index(3, 0)});

    form_.Log.clear();
    // Ten rows leave an empty strip at the bottom of the viewport, and this point lies in it. A
    // click there has no row to report and must not fall to the last one.
    const QPoint belowTheRows(20, rows->viewport()->height() - 3);
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, belowTheRows);
    EXPECT_TRUE(form_.Log.empty()) << "a click below the last row";
}

TEST_F(MoveListWindow, EnterOrSpaceChoosesTheRowTheArrowsMovedTo) {
    platform_->ShowMoveList(true);
    platform_->SetMoveList(Game(10), 5);
    QListView* rows = RowsOf(*platform_);
    ASSERT_NE(rows, nullptr);
    rows->setFocus();
    // Two steps up from row 5 lead to row 3. The arrows move the keyboard's row but not the
    // selection, which still marks the move shown.
    QTest::keyClick(rows, Qt::Key_Up);
    QTest::keyClick(rows, Qt::Key_Up);
    // The message after << is put together only when the check fails, so front() is never called
    // on an empty log.
    EXPECT_TRUE(form_.Log.empty()) << "moving in the list chooses nothing: " << form_.Log.front();
    EXPECT_EQ(rows->selectionModel()->selectedIndexes(),
              QModelIndexList{rows->model()->index(5, 0)});
    // Return chooses the row the keyboard is on, 3, not the highlighted row 5, and then the board
    // gets the focus back as after a click.
    QTest::keyClick(rows, Qt::Key_Return);
    EXPECT_EQ(form_.Log, std::vector<std::string>{"MoveListRowChosen 3"});
    EXPECT_EQ(QApplication::focusWidget(), platform_->Board());

    // The keypad's Enter is a key of its own in Qt and arrives with the keypad modifier, so it is
    // tried apart from Return.
    for (auto [key, modifiers, row] :
         {std::tuple{Qt::Key_Enter, Qt::KeypadModifier, "MoveListRowChosen 9"},
          std::tuple{Qt::Key_Space, Qt::NoModifier, "MoveListRowChosen 9"}}) {
        form_.Log.clear();
        // The choice before sent the focus to the board, so the list needs it again before End can
        // move to the last row, 9.
        rows->setFocus();
        QTest::keyClick(rows, Qt::Key_End);
        QTest::keyClick(rows, key, modifiers);
        EXPECT_EQ(form_.Log, std::vector<std::string>{row})
            << QKeySequence(key).toString().toStdString();
    }
}

TEST_F(MoveListWindow, ListTakesItsOwnKeysAndLeavesTheOthersToTheWindow) {
    platform_->ShowMoveList(true);
    platform_->SetMoveList(Game(10), 5);
    QListView* rows = RowsOf(*platform_);
    ASSERT_NE(rows, nullptr);
    rows->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), rows);
    // The window's own shortcuts for these keys move the board's pointer or place a stone.
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_PageUp, Qt::Key_PageDown,
                        Qt::Key_Down})
        QTest::keyClick(rows, key);
    // None of these keys may reach the window's shortcuts while the list has the focus, or moving
    // through the rows would also act on the board.
    EXPECT_TRUE(form_.Log.empty()) << form_.Log.front();
    // Qt's item views have a copy key of their own, so Ctrl+C shows that the list lets it through
    // to the window. Backspace and F2 must get past the list in the same way, and the log holds
    // the three in the order pressed.
    QTest::keyClick(rows, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(rows, Qt::Key_Backspace);
    QTest::keyClick(rows, Qt::Key_F2);
    EXPECT_EQ(form_.Log, (std::vector<std::string>{"Copy1", "Undomove1", "New1"}));
}

TEST_F(MoveListWindow, BoardKeepsItsKeysWhileTheListIsShown) {
    platform_->ShowMoveList(true);
    platform_->SetMoveList(Game(10), 5);
    platform_->Board()->setFocus();
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_Return, Qt::Key_Space})
        QTest::keyClick(platform_->Board(), key);
    // Left, Right and Home, which the list keeps for itself when focused, work the board here.
    // Return and Space place a stone instead of choosing row 5.
    EXPECT_EQ(form_.Log, (std::vector<std::string>{"Left1", "Right1", "LeftUp1", "Placestone1",
                                                   "Placestone2"}));
    QTest::keyClick(platform_->Board(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), RowsOf(*platform_)) << "Tab goes to the list";
}

TEST_F(MoveListWindow, ExceptionFromTheChoiceIsReportedAndTheListStays) {
    platform_->ShowMoveList(true);
    platform_->SetMoveList(Game(4), 3);
    // The exception starts in the form's handler, under a mouse event sent through Qt. It has to
    // be caught on the way, since Qt doesn't support exceptions passing through its event
    // handling.
    form_.OnRowChosen = [](int) { throw std::runtime_error("no such move"); };
    QListView* rows = RowsOf(*platform_);
    ASSERT_NE(rows, nullptr);
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                      rows->visualRect(rows->model()->index(0, 0)).center());
    // The form gets the exception's own text, once, and the test goes on after the click.
    EXPECT_EQ(form_.Exceptions, std::vector<std::string>{"no such move"});
    // The handler threw before it gave the list any rows, so the highlight is still on row 3 and
    // not on the clicked row 0.
    EXPECT_EQ(rows->selectionModel()->selectedIndexes(),
              QModelIndexList{rows->model()->index(3, 0)});
}

}  // namespace

}  // namespace quintrix
