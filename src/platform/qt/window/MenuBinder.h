// Builds the real menu bar from the menu model and keeps every action in step with it: captions,
// check marks, enabled state, and which items and menus are shown.
//
// A hidden menu, or a hidden item, fires no shortcut in Qt. So hidden entries are simply left out
// of the menu that would show them, and every action that has a shortcut is also added to the
// main window itself, where its shortcut works whether or not any menu shows it.
#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Menu.h"

class QAction;
class QEvent;
class QMenu;
class QMenuBar;
class QWidget;

namespace quintrix {

class MenuBinder : public QObject {
public:
    // Runs a handler of the menu; the caller guards it and syncs the menu afterwards.
    using Invoke = std::function<void(const std::function<void()>&)>;

    MenuBinder(MainMenu& menu, QMenuBar* bar, QWidget* window, Invoke invoke);

    // Copies the model into every action and menu.
    void Sync();

    // The action of the item `name` (a submenu's own action for an item with children).
    QAction* ActionOf(const std::string& name) const;
    // The submenu of the item `name`, or nullptr for an item without children.
    QMenu* MenuOf(const std::string& name) const;
    // The item an action stands for, or nullptr.
    const MenuItem* ItemOf(const QAction* action) const;

    // F1 pressed while a menu is open: all menus close, then `handler` gets the help topic of
    // the highlighted item (or of the open menu's own item when nothing is highlighted); an item
    // without a help context number takes the topic of the nearest item above it in the menu
    // tree that has one, and "" is given when none has.
    void SetHelpHandler(std::function<void(const std::string& topic)> handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Node {
        MenuItem* Item = nullptr;
        QAction* Action = nullptr;  // for a submenu: its menu action
        QMenu* Menu = nullptr;      // only for an item with children
    };

    void Build(MenuItem& parent);
    void SyncChildren(const MenuItem& parent, QWidget* container);
    void SyncAction(const Node& node);
    void ReportHelp(QMenu* menu);

    MainMenu& model_;
    QMenuBar* bar_;
    QWidget* window_;
    Invoke invoke_;
    std::vector<Node> nodes_;
    std::unordered_map<const MenuItem*, size_t> indexOfItem_;
    std::unordered_map<const QAction*, const MenuItem*> itemOfAction_;
    std::function<void(const std::string&)> helpHandler_;
};

}  // namespace quintrix
