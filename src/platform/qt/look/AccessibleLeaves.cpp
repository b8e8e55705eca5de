// The accessible leaves a widget's object keeps.
#include "platform/qt/look/AccessibleLeaves.h"

namespace quintrix {

int AccessibleLeaves::IndexOf(const QAccessibleInterface* leaf) const {
    // The hash is keyed by index, so finding an index from a leaf means comparing ids one by one.
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(leaf));
    for (auto it = ids_.constBegin(); it != ids_.constEnd(); ++it)
        if (it.value() == id) return it.key();
    return -1;
}

void AccessibleLeaves::Drop(int index) {
    const auto found = ids_.find(index);
    if (found == ids_.end()) return;
    // Deleted before the erase, since `found` no longer points to the id afterwards.
    QAccessible::deleteAccessibleInterface(*found);
    ids_.erase(found);
}

void AccessibleLeaves::DropAll() {
    for (QAccessible::Id id : std::as_const(ids_))
        QAccessible::deleteAccessibleInterface(id);
    // Leaves no id behind, so At makes each leaf anew.
    ids_.clear();
}

}  // namespace quintrix
