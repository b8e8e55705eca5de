// The parts of a widget's accessible object that have no widget of their own (the board's
// cells, the colour dialog's swatches): each is a leaf Qt asks the same things of, and the
// object keeps the ones it has made, registered with Qt, by their index among its children.
#pragma once

#include <QAccessible>
#include <QHash>

namespace quintrix {

// A leaf under `owner`: no object, no children, no text to set; valid while its owner is.
class AccessibleLeaf : public QAccessibleInterface {
public:
    explicit AccessibleLeaf(QAccessibleInterface* owner) : owner_(owner) {}

    bool isValid() const override { return owner_ && owner_->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner_->window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return owner_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

private:
    QAccessibleInterface* owner_;
};

// The leaves made so far, by index. A registered interface is deleted through Qt, here when it
// is dropped, and all of them when this goes.
class AccessibleLeaves {
public:
    AccessibleLeaves() = default;
    AccessibleLeaves(const AccessibleLeaves&) = delete;
    AccessibleLeaves& operator=(const AccessibleLeaves&) = delete;
    ~AccessibleLeaves() { DropAll(); }

    // The leaf at `index`, made by `make()` and registered the first time it is asked for.
    template <typename Make>
    QAccessibleInterface* At(int index, Make make) {
        const auto found = ids_.constFind(index);
        if (found != ids_.constEnd()) return QAccessible::accessibleInterface(*found);
        QAccessibleInterface* leaf = make();
        ids_.insert(index, QAccessible::registerAccessibleInterface(leaf));
        return leaf;
    }

    // The index of a leaf made here, or -1.
    int IndexOf(const QAccessibleInterface* leaf) const;

    // The leaf at `index` is made afresh the next time it is asked for.
    void Drop(int index);
    void DropAll();

private:
    QHash<int, QAccessible::Id> ids_;
};

}  // namespace quintrix
