// The program in its real window as a screen reader sees it through Qt's accessibility API: the
// board's table, its cells' names as the game goes, the focus following the keyboard pointer,
// the words after each move and at a game's end, and the status line's names.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <memory>
#include <vector>

#include "app/Main.h"
#include "app/dialogs/Slikice.h"
#include "app/qt/ProgramWindow.h"
#include "platform/qt/board/BoardAccessible.h"
#include "platform/qt/dialogs/ColorDialog.h"
#include "platform/qt/dialogs/SwatchGrid.h"
#include "platform/qt/look/AccessibleEvents.h"
#include "platform/qt/window/QtPlatform.h"

// Readable failures.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace quintrix {
namespace {

// The accessibility events the program raised, as a screen reader would get them.
struct HeardEvent {
    QAccessible::Event Type;
    QAccessible::Role Role;
    QString Name;
    QString Description;
};
std::vector<HeardEvent> heard;

void RecordEvent(QAccessibleEvent* event) {
    QAccessibleInterface* iface = event->accessibleInterface();
    if (!iface) return;
    heard.push_back({event->type(), iface->role(), iface->text(QAccessible::Name),
                     iface->text(QAccessible::Description)});
}

// While one lives, every accessibility event the program raises is recorded in Events(), as a
// screen reader would hear it: the offscreen platform has no bridge to one.
struct ListeningReader {
    static std::vector<HeardEvent>& Events() {
        static std::vector<HeardEvent> events;
        return events;
    }
    ListeningReader() {
        Events().clear();
        WatchAccessibleEvents([](QAccessibleEvent* event) {
            QAccessibleInterface* iface = event->accessibleInterface();
            if (!iface) return;
            Events().push_back({event->type(), iface->role(), iface->text(QAccessible::Name),
                                iface->text(QAccessible::Description)});
        });
    }
    ~ListeningReader() {
        WatchAccessibleEvents({});
        Events().clear();
    }
    ListeningReader(const ListeningReader&) = delete;
    ListeningReader& operator=(const ListeningReader&) = delete;

    std::vector<HeardEvent> Heard(QAccessible::Event type) const {
        std::vector<HeardEvent> found;
        for (const HeardEvent& e : Events())
            if (e.Type == type) found.push_back(e);
        return found;
    }
};

// Every object under `root` (itself included) with the given role.
void FindByRole(QAccessibleInterface* root, QAccessible::Role role,
                std::vector<QAccessibleInterface*>& found) {
    if (!root) return;
    if (root->role() == role) found.push_back(root);
    for (int i = 0; i < root->childCount(); ++i)
        FindByRole(root->child(i), role, found);
}

// The names of every object under `root`, depth first.
QStringList NamesUnder(QAccessibleInterface* root) {
    QStringList names;
    if (!root) return names;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (!child) continue;
        names.push_back(child->text(QAccessible::Name));
        names += NamesUnder(child);
    }
    return names;
}

class ScreenReaderWindow : public ProgramWindow {
protected:
    void SetUp() override {
        // The offscreen platform has no accessibility bridge: this test is the listener.
        WatchBoardEvents(RecordEvent);
        ProgramWindow::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NE(Board(), nullptr) << "a reader has the board before the game goes on";
        // What the window's first focus queued, before the test's keys, which bypass the queue.
        QCoreApplication::processEvents();
        heard.clear();
    }
    void TearDown() override {
        ProgramWindow::TearDown();
        WatchBoardEvents({});
        heard.clear();
    }

    QAccessibleInterface* Board() const {
        return QAccessible::queryAccessibleInterface(platform_->Board());
    }
    QAccessibleTableInterface* Table() const { return Board()->tableInterface(); }
    // The cell of crossing (x, y): rows run from the top line down.
    QAccessibleInterface* Cell(int x, int y) const { return Table()->cellAt(y - 1, x - 1); }
    QString CellName(int x, int y) const { return Cell(x, y)->text(QAccessible::Name); }

    std::vector<HeardEvent> Heard(QAccessible::Event type) const {
        std::vector<HeardEvent> found;
        for (const HeardEvent& e : heard)
            if (e.Type == type) found.push_back(e);
        return found;
    }
};

TEST_F(ScreenReaderWindow, BoardAnswersAsATableOfGridSizeSquaredCells) {
    QAccessibleInterface* board = Board();
    ASSERT_NE(board, nullptr);
    // By its role a panel: a screen reader reads a table's whole row at every step up or down.
    EXPECT_EQ(board->role(), QAccessible::Pane);
    EXPECT_EQ(board->text(QAccessible::Name), "Board, 19 by 19");
    ASSERT_NE(Table(), nullptr);
    EXPECT_EQ(Table()->rowCount(), 19);
    EXPECT_EQ(Table()->columnCount(), 19);
    int cells = 0;
    for (int i = 0; i < board->childCount(); ++i) {
        QAccessibleInterface* child = board->child(i);
        ASSERT_NE(child, nullptr) << i;
        EXPECT_EQ(child->parent(), board) << i;
        EXPECT_EQ(board->indexOfChild(child), i);
        cells += child->role() == QAccessible::Cell;
    }
    EXPECT_EQ(cells, 19 * 19);
    EXPECT_EQ(CellName(1, 1), "A19, empty");
    EXPECT_EQ(CellName(19, 19), "S1, empty");

    QAccessibleTableCellInterface* corner = Cell(1, 19)->tableCellInterface();
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->rowIndex(), 18);
    EXPECT_EQ(corner->columnIndex(), 0);
    // The name says the crossing; headers would only make a reader say it twice.
    EXPECT_TRUE(corner->columnHeaderCells().isEmpty());
    EXPECT_TRUE(corner->rowHeaderCells().isEmpty());
    EXPECT_EQ(board->child(19 * 19)->text(QAccessible::Name), "A") << "the edge's letters";
    EXPECT_EQ(board->child(19 * 19 + 19)->text(QAccessible::Name), "19") << "and numbers";
    EXPECT_EQ(Table()->columnDescription(10), "K");
    EXPECT_EQ(Table()->rowDescription(9), "10");
}

TEST_F(ScreenReaderWindow, ACellLiesOverItsCrossing) {
    const QRect place = Cell(11, 10)->rect();
    EXPECT_TRUE(place.contains(ScreenOf(11, 10)));
    EXPECT_EQ(Board()->childAt(ScreenOf(11, 10).x(), ScreenOf(11, 10).y()), Cell(11, 10));
}

TEST_F(ScreenReaderWindow, CellNamesFollowTheMoves) {
    QCursor::setPos(ScreenOf(11, 10));
    QTest::keyClick(window_, Qt::Key_Return);
    ASSERT_EQ(form_->Game.MoveNumber, 3);
    const MoveCode reply = form_->Game.MoveList[2];
    EXPECT_EQ(CellName(11, 10), "K10, black stone");
    EXPECT_TRUE(CellName(MoveX(reply), MoveY(reply)).endsWith(", white stone"));
    // The changed cells were renamed for the reader.
    const auto renamed = Heard(QAccessible::NameChanged);
    ASSERT_EQ(renamed.size(), 2u);
    EXPECT_EQ(renamed[0].Name, "K10, black stone");

    QTest::keyClick(window_, Qt::Key_Backspace);
    EXPECT_EQ(CellName(11, 10), "K10, empty");
}

TEST_F(ScreenReaderWindow, FocusedCellFollowsTheKeyboardPointer) {
    QCursor::setPos(ScreenOf(10, 10));
    QTest::keyClick(window_, Qt::Key_Right);
    QTest::keyClick(window_, Qt::Key_PageUp);
    const auto focus = Heard(QAccessible::Focus);
    ASSERT_EQ(focus.size(), 2u);
    EXPECT_EQ(focus[0].Role, QAccessible::Cell);
    EXPECT_EQ(focus[0].Name, "K10, empty");
    EXPECT_EQ(focus[1].Name, "L11, empty");
    EXPECT_EQ(Board()->focusChild(), Cell(12, 9));
    EXPECT_TRUE(Cell(12, 9)->state().focused);
    EXPECT_FALSE(Cell(11, 10)->state().focused);
}

TEST_F(ScreenReaderWindow, MoveAndReplyAreSaidTogether) {
    QCursor::setPos(ScreenOf(11, 10));
    QTest::keyClick(window_, Qt::Key_Up);  // onto K11, which takes the focus
    const QAccessible::Id before = QAccessible::uniqueId(Cell(11, 9));
    heard.clear();
    QTest::keyClick(window_, Qt::Key_Return);
    ASSERT_EQ(form_->Game.MoveNumber, 3);
    const MoveCode reply = form_->Game.MoveList[2];
    const QString expected =
        "You: K11. Computer: " + CellName(MoveX(reply), MoveY(reply)).section(',', 0, 0);
    EXPECT_EQ(Board()->text(QAccessible::Description), expected);
    EXPECT_EQ(Cell(11, 9)->text(QAccessible::Description), expected)
        << "the focused cell carries the news";
    const auto said = Heard(QAccessible::DescriptionChanged);
    ASSERT_EQ(said.size(), 1u) << "the board's, once";
    EXPECT_EQ(said[0].Description, expected);
    // A reader reads neither a description's change nor the same object's focus again: the cell
    // takes the focus once more as a new object, and its words are what is read.
    const auto focus = Heard(QAccessible::Focus);
    ASSERT_EQ(focus.size(), 1u) << "one focus for the move and its reply";
    EXPECT_EQ(focus[0].Role, QAccessible::Cell);
    EXPECT_EQ(focus[0].Name, "K11, black stone");
    EXPECT_EQ(focus[0].Description, expected);
    EXPECT_NE(QAccessible::uniqueId(Cell(11, 9)), before);

    QTest::keyClick(window_, Qt::Key_Left);
    EXPECT_EQ(Cell(10, 9)->text(QAccessible::Description), "")
        << "news already told is not repeated on the next cell";
}

// pbrain-quintrix answers within a few milliseconds: its reply and the player's move are told in
// one piece, on one focus, never the move alone to be replaced before a reader has read it.
TEST_F(ScreenReaderWindow, MoveAndAQuickProgramsReplyAreSaidTogether) {
    form_->RunOpponent.Program = PBRAIN_PATH;
    platform_->RunGuarded([this] { form_->StartGame(); });
    EXPECT_EQ(Board()->text(QAccessible::Description),
              "New game, 19 by 19, against pbrain-quintrix. You move first, with black.");
    QCursor::setPos(ScreenOf(11, 10));
    QTest::keyClick(window_, Qt::Key_Up);
    heard.clear();
    QTest::keyClick(window_, Qt::Key_Return);
    ASSERT_TRUE(RunEventsUntil([this] { return form_->Game.MoveNumber == 3; }, WindowWaitMs))
        << "pbrain-quintrix replied";
    QCoreApplication::processEvents();
    const MoveCode reply = form_->Game.MoveList[2];
    const QString expected =
        "You: K11. Computer: " + CellName(MoveX(reply), MoveY(reply)).section(',', 0, 0);
    const auto focus = Heard(QAccessible::Focus);
    ASSERT_EQ(focus.size(), 1u) << "one focus for the move and its reply: " << focus.size();
    EXPECT_EQ(focus[0].Name, "K11, black stone");
    EXPECT_EQ(focus[0].Description, expected);
    EXPECT_TRUE(platform_->SayingNews()) << "a reader is still saying it";
    form_->RunOpponent.Program.clear();
    platform_->RunGuarded([this] { form_->StartGame(); });
}

TEST_F(ScreenReaderWindow, TheBoardTakesItsShortcutKeysWhileFocused) {
    QWidget* board = platform_->Board();
    ASSERT_TRUE(board->hasFocus()) << "the board has the keyboard from the start";
    // Taken as key presses, which pass a screen reader before the game, so that the reader can
    // cut its speech short and keep its own commands (keypad Enter: Where Am I) to itself.
    const auto taken = [board](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent override(QEvent::ShortcutOverride, key, modifiers);
        QCoreApplication::sendEvent(board, &override);
        return override.isAccepted();
    };
    EXPECT_TRUE(taken(Qt::Key_Up, Qt::NoModifier)) << "Up";
    EXPECT_TRUE(taken(Qt::Key_Return, Qt::NoModifier)) << "Enter";
    EXPECT_TRUE(taken(Qt::Key_Enter, Qt::KeypadModifier)) << "keypad Enter";
    EXPECT_TRUE(taken(Qt::Key_Backspace, Qt::NoModifier)) << "BkSp";
    EXPECT_TRUE(taken(Qt::Key_C, Qt::ControlModifier)) << "Ctrl+C";
    EXPECT_FALSE(taken(Qt::Key_Insert, Qt::NoModifier)) << "no menu item's key";
    EXPECT_FALSE(taken(Qt::Key_Up, Qt::AltModifier)) << "Alt+Up is no menu item's key";

    // The press itself runs the menu item.
    QCursor::setPos(ScreenOf(10, 10));
    QTest::keyClick(board, Qt::Key_Right);
    EXPECT_EQ(Board()->focusChild(), Cell(11, 10));
    QTest::keyClick(board, Qt::Key_Space);
    EXPECT_EQ(form_->Game.MoveNumber, 3);
    EXPECT_EQ(CellName(11, 10), "K10, black stone");
}

TEST_F(ScreenReaderWindow, ThePointersCellHasTheFocusAtStart) {
    QCursor::setPos(ScreenOf(4, 4));
    platform_->RunGuarded([this] { form_->FormShow(); });
    const auto focus = Heard(QAccessible::Focus);
    ASSERT_FALSE(focus.empty());
    EXPECT_EQ(focus.back().Name, "D16, empty");
    EXPECT_EQ(focus.back().Description, "New game, 19 by 19. You move first, with black.");
    EXPECT_EQ(Board()->focusChild(), Cell(4, 4));
}

TEST_F(ScreenReaderWindow, GameEndIsSaidBeforeTheQuestion) {
    // The human (code 1) has four on the top line, A19 to D19; the computer's stones lie far
    // away. The fifth, E19, is placed by the keys.
    for (MoveCode code : {101, 1501, 201, 1503, 301, 1701, 401, 1703}) {
        RecordMove(form_->Game, code, CellOfMove(form_->Game.MoveNumber));
        ++form_->Game.MoveNumber;
    }
    QString saidWhenAsked;
    QString boxName;
    QString boxText;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        saidWhenAsked = Board()->text(QAccessible::Description);
        boxName = QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name);
        boxText = box->text();
        box->button(QMessageBox::No)->click();
    });
    answer.start(10);
    QCursor::setPos(ScreenOf(5, 1));
    QTest::keyClick(window_, Qt::Key_Return);
    answer.stop();
    EXPECT_FALSE(form_->Game.GameRunning);
    EXPECT_EQ(saidWhenAsked, "You: E19. You win: A19 to E19");
    // A reader drops what it had still to read on the board when the box takes the focus: the
    // box's name says it, before the question, which it holds too, in case the box's label is
    // not showing yet when the reader reads the box.
    ASSERT_FALSE(boxText.isEmpty());
    EXPECT_EQ(boxName, "Confirm. You: E19. You win: A19 to E19. " + boxText);

    // Once the box is gone the board has the keyboard back and the pointer's cell is read
    // again, without the news already said.
    heard.clear();
    EXPECT_TRUE(RunEventsUntil([this] { return !Heard(QAccessible::Focus).empty(); }, WindowWaitMs))
        << "the pointer's cell takes the focus after the box";
    EXPECT_TRUE(platform_->Board()->hasFocus());
    const auto focus = Heard(QAccessible::Focus);
    ASSERT_EQ(focus.size(), 1u);
    EXPECT_EQ(focus[0].Name, "E19, black stone, in the five") << "the five keeps its mark";
    EXPECT_EQ(focus[0].Description, "");
}

TEST_F(ScreenReaderWindow, StatusLinePartsAreNamed) {
    const auto nameOf = [this](const char* objectName) {
        QWidget* w = window_->findChild<QWidget*>(objectName);
        return w ? QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name) : QString();
    };
    EXPECT_EQ(nameOf("ButtonStartGame"), "New game");
    EXPECT_EQ(nameOf("ShapeHumanColor"), "Your stones: black");
    EXPECT_EQ(nameOf("ShapeComputerColor"), "Computer's stones: white");
    EXPECT_EQ(nameOf("Panel2"), "Board size");
    EXPECT_EQ(nameOf("Panel3"), "Game time");
    EXPECT_EQ(nameOf("LabelVelikost"), "19x19");
}

TEST_F(ScreenReaderWindow, StatusLineIsAStatusBarWithTheClocksTime) {
    std::vector<QAccessibleInterface*> bars;
    FindByRole(QAccessible::queryAccessibleInterface(window_), QAccessible::StatusBar, bars);
    ASSERT_EQ(bars.size(), 1u) << "one status bar in the window, for the reader's command";
    EXPECT_EQ(bars[0]->text(QAccessible::Name), "Status line");
    const ListeningReader reader;
    platform_->SetElapsedText("00:01:07");
    const QStringList parts = NamesUnder(bars[0]);
    for (const char* part : {"New game", "Your stones: black", "Computer's stones: white",
                             "Board size", "19x19", "Game time", "00:01:07"})
        EXPECT_TRUE(parts.contains(part)) << part << " in " << parts.join(" | ").toStdString();
    const auto renamed = reader.Heard(QAccessible::NameChanged);
    ASSERT_EQ(renamed.size(), 1u) << "the reader hears that the time changed";
    EXPECT_EQ(renamed[0].Name, "00:01:07");
    platform_->SetElapsedText("00:01:07");
    EXPECT_EQ(reader.Heard(QAccessible::NameChanged).size(), 1u) << "the same time: no news";
}

TEST_F(ScreenReaderWindow, GridSizeItemsSayTheirSizesBesideTheirCaptions) {
    QMenu* sizes = platform_->MenuOf("Gridsize1");
    ASSERT_NE(sizes, nullptr);
    platform_->SyncMenu();
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(sizes);
    ASSERT_NE(menu, nullptr);
    QStringList heard;
    for (int i = 0; i < menu->childCount(); ++i) {
        QAccessibleInterface* item = menu->child(i);
        ASSERT_NE(item, nullptr) << i;
        EXPECT_EQ(item->role(), QAccessible::MenuItem) << i;
        EXPECT_EQ(item->parent(), menu) << i;
        EXPECT_EQ(menu->indexOfChild(item), i) << i;
        heard << item->text(QAccessible::Name) + "/" + item->text(QAccessible::Description);
    }
    EXPECT_EQ(heard.join(", ").toStdString(),
              "Original/19 by 19, Largest/21 by 21, Medium/13 by 13, Smallest/5 by 5, Custom.../");
    QAccessibleInterface* largest = menu->child(1);
    ASSERT_NE(largest->actionInterface(), nullptr);
    EXPECT_EQ(
        largest->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
        QStringList{"Alt+L"});
    largest->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(form_->Game.GridSize, 21) << "pressed as a screen reader presses it";
}

TEST_F(ScreenReaderWindow, PortraitsSayWhatTheyShow) {
    const TSlikiceBox box;
    QStringList heard;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* shown = platform_->SlikiceBox();
        if (!shown || !shown->isVisible()) return;
        for (QLabel* label : shown->findChildren<QLabel*>()) {
            if (label->pixmap().isNull()) continue;
            QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(label);
            heard << picture->text(QAccessible::Name) + ": " +
                         picture->text(QAccessible::Description);
        }
        answer.stop();
        static_cast<QDialog*>(shown)->accept();
    });
    answer.start(10);
    platform_->ShowSlikiceBox(box.Content);
    heard.sort();
    ASSERT_EQ(heard.size(), 2);
    EXPECT_EQ(heard[0].toStdString(),
              "The Quintrix authors: A smiling face with brown hair and a blue shirt, against a "
              "light blue sky.");
    EXPECT_EQ(heard[1].toStdString(),
              "The computer player: A black stone with eyes and a smile on a corner of the board, "
              "a white stone beside it.");
}

TEST_F(ScreenReaderWindow, AMinimizedWindowKeepsItsName) {
    window_->showMinimized();
    ASSERT_TRUE(window_->isMinimized());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window_)->text(QAccessible::Name), "Quintrix");
}

TEST_F(ScreenReaderWindow, ANewSizeRebuildsTheTable) {
    ASSERT_EQ(Table()->rowCount(), 19);
    QAccessibleInterface* before = Cell(1, 1);
    ASSERT_NE(before, nullptr);
    platform_->RunGuarded([this] { form_->Smallest1Click(); });
    EXPECT_EQ(Table()->rowCount(), 5);
    EXPECT_EQ(Board()->childCount(), 5 * 5 + 2 * 5);
    EXPECT_EQ(CellName(1, 5), "A1, empty");
    EXPECT_EQ(Table()->cellAt(5, 0), nullptr);
    EXPECT_EQ(Board()->text(QAccessible::Description),
              "New game, 5 by 5. You move first, with black.");
}

// The swatch grids of the colour dialog are lists whose items are named by their colours, the
// keyboard's swatch focused and the chosen one selected.
TEST(ColorDialogReader, SwatchesAreAListOfNamedColours) {
    ColorDialog dialog(nullptr);
    auto* basic = dialog.findChild<SwatchGrid*>("BasicColors");
    ASSERT_NE(basic, nullptr);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(basic);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name), "Basic colors");
    ASSERT_EQ(list->childCount(), basic->Count());
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface* item = list->child(i);
        ASSERT_NE(item, nullptr) << i;
        EXPECT_EQ(item->role(), QAccessible::ListItem) << i;
        EXPECT_EQ(item->parent(), list) << i;
        EXPECT_EQ(list->indexOfChild(item), i);
        EXPECT_EQ(item->text(QAccessible::Name), SwatchColorName(basic->ColorAt(i))) << i;
    }
    EXPECT_EQ(list->child(0)->text(QAccessible::Name), "Light red (red 255, green 128, blue 128)");
    EXPECT_EQ(list->child(47)->text(QAccessible::Name), "White (red 255, green 255, blue 255)");

    QRgb chosen = qRgb(0x80, 0x80, 0x00);
    const ListeningReader reader;
    QTimer answer;
    QString focusedName;
    QString selectedName;
    std::vector<HeardEvent> focus;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (!basic->hasFocus()) return;
        QTest::keyClick(basic, Qt::Key_Right);
        focus = reader.Heard(QAccessible::Focus);
        QAccessibleInterface* current = list->focusChild();
        focusedName = current ? current->text(QAccessible::Name) : QString();
        for (int i = 0; i < list->childCount(); ++i)
            if (list->child(i)->state().selected)
                selectedName = list->child(i)->text(QAccessible::Name);
        answer.stop();
        dialog.reject();
    });
    answer.start(10);
    dialog.Run(chosen);
    EXPECT_EQ(focusedName, "Olive (red 128, green 128, blue 64)") << "one right of the first olive";
    EXPECT_EQ(selectedName, focusedName);
    ASSERT_FALSE(focus.empty());
    EXPECT_EQ(focus.back().Role, QAccessible::ListItem);
    EXPECT_EQ(focus.back().Name, focusedName) << "the reader is told the swatch reached";
}

// Colour names a person knows, by the colour's hue and how light it is.
struct ColourNameCase {
    const char* Name;
    QRgb Colour;
    const char* Said;
};

class SwatchColourName : public testing::TestWithParam<ColourNameCase> {};

TEST_P(SwatchColourName, NamesTheColourAndItsValues) {
    EXPECT_EQ(SwatchColorName(GetParam().Colour).toStdString(), GetParam().Said);
}

const ColourNameCase ColourNames[] = {
    {"Black", 0xFF000000, "Black (red 0, green 0, blue 0)"},
    {"LightGrey", 0xFFC0C0C0, "Light grey (red 192, green 192, blue 192)"},
    {"Red", 0xFFFF0000, "Red (red 255, green 0, blue 0)"},
    {"DarkRed", 0xFF800000, "Dark red (red 128, green 0, blue 0)"},
    {"VeryDarkGreen", 0xFF004000, "Very dark green (red 0, green 64, blue 0)"},
    {"Olive", 0xFF808000, "Olive (red 128, green 128, blue 0)"},
    {"Brown", 0xFF804000, "Brown (red 128, green 64, blue 0)"},
    {"LightBlue", 0xFF8080FF, "Light blue (red 128, green 128, blue 255)"},
    {"Cyan", 0xFF00FFFF, "Cyan (red 0, green 255, blue 255)"},
    {"Magenta", 0xFFFF00FF, "Magenta (red 255, green 0, blue 255)"},
    {"Orange", 0xFFFF8000, "Orange (red 255, green 128, blue 0)"},
};

INSTANTIATE_TEST_SUITE_P(Swatch, SwatchColourName, testing::ValuesIn(ColourNames),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace quintrix
