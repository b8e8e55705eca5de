// The menu bar built from the menu model.
#include "platform/qt/window/MenuBinder.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QVariant>

#include "platform/qt/window/ShortcutKeys.h"

namespace quintrix {

namespace {

// Builds Qt menus and actions from a tree of menu items and copies the state of the items onto
// them. The constructor makes one node per item, then Sync brings over captions, marks, enabling
// and visibility; a later change in the model shows only after another Sync. Clicks travel the
// other way, through invoke_ to the item. F1 in an open menu closes the popups and hands a help
// topic to the handler. An item's description rides on its action as a property, from which the
// accessibility factory makes a richer interface.
constexpr const char* DescriptionProperty = "quintrixDescription";

// An action lists every object it was added to, and one with a shortcut is also held by the main
// window, so the holders are searched for a menu. Null when SyncChildren has taken the item out of
// its menu.
QMenu* MenuHolding(const QAction* action) {
    for (QObject* holder : action->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(holder)) return menu;
    return nullptr;
}

// A menu item that says more to a screen reader than its caption: Qt's own menu items have no
// description. It answers as Qt's do, with the description added.
class DescribedMenuItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit DescribedMenuItem(QAction* action) : action_(action) {}

    bool isValid() const override { return action_ && MenuHolding(action_); }
    QObject* object() const override { return action_; }
    QWindow* window() const override {
        QMenu* menu = MenuHolding(action_);
        return menu ? menu->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(MenuHolding(action_));
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name: {
                QString caption = action_->text();
                // Removes an ampersand that no other follows: "&Save" becomes "Save", and "A && B"
                // loses only the second of the pair and becomes "A & B".
                caption.remove(QRegularExpression("&(?!&)"));
                return caption;
            }
            case QAccessible::Description:
                return action_->property(DescriptionProperty).toString();
            case QAccessible::Accelerator:
                return action_->shortcut().toString(QKeySequence::NativeText);
            default:
                return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        QMenu* menu = MenuHolding(action_);
        if (!menu) return {};
        // The geometry is relative to the menu, while accessibility wants screen coordinates.
        const QRect place = menu->actionGeometry(action_);
        return QRect(menu->mapToGlobal(place.topLeft()), place.size());
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        QMenu* menu = MenuHolding(action_);
        s.focusable = true;
        s.disabled = !action_->isEnabled();
        s.invisible = !action_->isVisible() || !menu || !menu->isVisible();
        s.focused = menu && menu->activeAction() == action_;
        s.checkable = action_->isCheckable();
        s.checked = action_->isChecked();
        return s;
    }
    // Qt reaches actionNames and doAction through this cast; without it a screen reader could read
    // the item but not press it.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override {
        if (!action_->isEnabled()) return {};
        return {pressAction()};
    }
    void doAction(const QString& name) override {
        // Enabling is tested again here, as it may have changed since the names were asked for.
        if (name == pressAction() && action_->isEnabled()) action_->trigger();
    }
    // The caption's underlined letter, as Qt's own items give it.
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name != pressAction()) return {};
        const QKeySequence mnemonic = QKeySequence::mnemonic(action_->text());
        if (mnemonic.isEmpty()) return {};
        return {mnemonic.toString()};
    }

private:
    // Becomes null when the action is deleted, which isValid reports; the methods that read the
    // action count on isValid holding.
    QPointer<QAction> action_;
};

// Null leaves the object to Qt's other factories, so an action without a description keeps the
// standard interface. Qt's accessibility cache takes over the interface returned.
QAccessibleInterface* DescribedMenuItemFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QAction")) return nullptr;
    auto* action = qobject_cast<QAction*>(object);
    if (!action || action->property(DescriptionProperty).toString().isEmpty()) return nullptr;
    return new DescribedMenuItem(action);
}

}  // namespace

MenuBinder::MenuBinder(MainMenu& menu, QMenuBar* bar, QWidget* window, Invoke invoke)
    : QObject(window), model_(menu), bar_(bar), window_(window), invoke_(std::move(invoke)) {
    // Factories serve the whole process, so the static's initialiser installs this one once,
    // however many binders are made.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(DescribedMenuItemFactory);
        return true;
    }();
    (void)factoryInstalled;
    Build(model_.Root());
    Sync();
}

// Goes depth first and records each item's index before its children are built. The maps and the
// click handlers hold the item's address, so items must stay where they are while the binder is in
// use.
void MenuBinder::Build(MenuItem& parent) {
    for (auto& child : parent.Items) {
        MenuItem* item = child.get();
        Node node;
        node.Item = item;
        if (!item->Items.empty()) {
            node.Menu = new QMenu(window_);
            node.Menu->setObjectName(QString::fromStdString(item->Name));
            // Popups are windows of their own and take the main window's font only when asked.
            node.Menu->setAttribute(Qt::WA_WindowPropagation);
            node.Menu->setFont(window_->font());
            node.Menu->installEventFilter(this);
            node.Action = node.Menu->menuAction();
            // For an item with a submenu, a click means that the submenu is about to open.
            if (item->OnClick) {
                connect(node.Menu, &QMenu::aboutToShow, this,
                        [this, item] { invoke_([item] { item->Click(); }); });
            }
        } else {
            node.Action = new QAction(window_);
            if (item->IsSeparator()) {
                node.Action->setSeparator(true);
            } else {
                const QList<QKeySequence> keys = ShortcutKeys(item->ShortCut);
                if (!keys.isEmpty()) {
                    node.Action->setShortcuts(keys);
                    node.Action->setShortcutContext(Qt::WindowShortcut);
                    // A shortcut needs a widget that holds its action. The window goes on holding
                    // it when the item is hidden and leaves its menu.
                    window_->addAction(node.Action);
                }
                connect(node.Action, &QAction::triggered, this,
                        [this, item] { invoke_([item] { item->Click(); }); });
            }
        }
        node.Action->setObjectName(QString::fromStdString(item->Name));
        if (!item->Description.empty())
            node.Action->setProperty(DescriptionProperty,
                                     QString::fromStdString(item->Description));
        indexOfItem_[item] = nodes_.size();
        itemOfAction_[node.Action] = item;
        nodes_.push_back(node);
        Build(*item);
    }
}

void MenuBinder::Sync() {
    for (const Node& node : nodes_)
        SyncAction(node);
    // The root has no node of its own, since Build makes them for children only; its items go
    // straight on the bar.
    SyncChildren(model_.Root(), bar_);
    for (const Node& node : nodes_) {
        if (node.Menu) SyncChildren(*node.Item, node.Menu);
    }
}

void MenuBinder::SyncAction(const Node& node) {
    const MenuItem& item = *node.Item;
    if (item.IsSeparator()) return;
    const QString caption = QString::fromStdString(item.Caption);
    if (node.Menu) {
        if (node.Menu->title() != caption) node.Menu->setTitle(caption);
    } else if (node.Action->text() != caption) {
        node.Action->setText(caption);
    }
    // Only checked items are checkable, so unchecked ones draw no empty box; a triggered action
    // toggles its own mark, and the next sync puts the model's one back.
    node.Action->setCheckable(item.Checked);
    node.Action->setChecked(item.Checked);
    node.Action->setEnabled(item.Enabled);
}

void MenuBinder::SyncChildren(const MenuItem& parent, QWidget* container) {
    QList<QAction*> wanted;
    for (const auto& child : parent.Items) {
        if (child->Visible) wanted.push_back(nodes_[indexOfItem_.at(child.get())].Action);
    }
    // An unchanged list is left alone, so a Sync does not empty and refill every menu. Otherwise
    // all actions are taken out and put back to get the order right: with B hidden the menu holds
    // A, C, and once B is visible it is refilled as A, B, C. Removing an action does not delete
    // it.
    if (container->actions() == wanted) return;
    for (QAction* action : container->actions())
        container->removeAction(action);
    container->addActions(wanted);
}

QAction* MenuBinder::ActionOf(const std::string& name) const {
    const MenuItem* item = model_.Find(name);
    if (!item) return nullptr;
    return nodes_[indexOfItem_.at(item)].Action;
}

// Null for an unknown name and also for an item built without a submenu.
QMenu* MenuBinder::MenuOf(const std::string& name) const {
    const MenuItem* item = model_.Find(name);
    if (!item) return nullptr;
    return nodes_[indexOfItem_.at(item)].Menu;
}

// A null action, as from a menu with nothing highlighted, is simply not found.
const MenuItem* MenuBinder::ItemOf(const QAction* action) const {
    auto found = itemOfAction_.find(action);
    return found == itemOfAction_.end() ? nullptr : found->second;
}

void MenuBinder::SetHelpHandler(std::function<void(const std::string&)> handler) {
    helpHandler_ = std::move(handler);
}

// Build installs this on each menu. The event type is tested before the cast to a key event, and
// true keeps a handled F1 from the menu itself; F1 with a modifier, or with no handler set, passes
// through.
bool MenuBinder::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !helpHandler_) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
    auto* menu = qobject_cast<QMenu*>(watched);
    if (!menu) return false;
    ReportHelp(menu);
    return true;
}

void MenuBinder::ReportHelp(QMenu* menu) {
    // The highlighted item comes first, then the item that owns the menu; with neither, the topic
    // is empty. The topic is worked out before the popups close, as closing loses the highlight.
    const MenuItem* item = ItemOf(menu->activeAction());
    if (!item) item = ItemOf(menu->menuAction());
    const std::string topic = item ? HelpTopicOf(*item) : std::string();
    while (QWidget* popup = QApplication::activePopupWidget()) {
        // A popup that refuses to close would stay the active one and keep this loop going for
        // ever.
        if (!popup->close()) break;
    }
    // Help opens its own windows: let the menus finish closing first.
    QMetaObject::invokeMethod(
        this, [this, topic] { invoke_([this, topic] { helpHandler_(topic); }); },
        Qt::QueuedConnection);
}

}  // namespace quintrix
