// The menu as data: items with captions, shortcuts, check marks, visibility, help context
// numbers with the help topic each opens, and the handler each runs. The window builds its real
// menu from this tree and keeps it in step with it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quintrix {

struct MenuItem {
    std::string Name;      // the item's own name, such as "New1"
    std::string Caption;   // "&New"; "-" is a separator line
    std::string ShortCut;  // "F2", "H", "BkSp", "Ctrl+C", "Esc", "Left", "PgUp", "Enter", ...
    int HelpContext = 0;
    std::string HelpTopic;  // the topic of HelpContext ("game_menu#new"); "" without one
    // What a screen reader says of the item beyond its caption ("21 by 21"); "" for nothing.
    std::string Description;
    bool Visible = true;
    bool Checked = false;
    bool Enabled = true;
    // On an item with a submenu this runs each time the submenu opens.
    std::function<void()> OnClick;

    MenuItem* Parent = nullptr;
    std::vector<std::unique_ptr<MenuItem>> Items;

    bool IsSeparator() const { return Caption == "-"; }
    MenuItem& Add(std::unique_ptr<MenuItem> child) {
        child->Parent = this;
        Items.push_back(std::move(child));
        return *Items.back();
    }
    void Click() const {
        if (OnClick) OnClick();
    }
};

// The item whose help an item gives: itself when it has a help context number, or else the
// nearest item above it in the tree that has one; nullptr when none has.
inline const MenuItem* HelpItemOf(const MenuItem& item) {
    for (const MenuItem* at = &item; at; at = at->Parent) {
        if (at->HelpContext != 0) return at;
    }
    return nullptr;
}

// The help context of an item, as found above; 0 when it has none.
inline int HelpContextOf(const MenuItem& item) {
    const MenuItem* help = HelpItemOf(item);
    return help ? help->HelpContext : 0;
}

// The help topic that F1 on an item opens: that of its help context number; "" for none.
inline std::string HelpTopicOf(const MenuItem& item) {
    const MenuItem* help = HelpItemOf(item);
    return help ? help->HelpTopic : std::string();
}

// The menu bar: its items are the top-level menus.
class MainMenu {
public:
    MenuItem& Root() { return root_; }
    const MenuItem& Root() const { return root_; }

    // The item of that name anywhere in the tree, or nullptr.
    MenuItem* Find(const std::string& name) { return FindIn(root_, name); }
    const MenuItem* Find(const std::string& name) const {
        return FindIn(const_cast<MenuItem&>(root_), name);
    }
    // Every item in display order, depth first.
    template <typename F>
    void ForEach(F&& f) const {
        ForEachIn(root_, f);
    }

private:
    static MenuItem* FindIn(MenuItem& item, const std::string& name) {
        for (auto& child : item.Items) {
            if (child->Name == name) return child.get();
            if (MenuItem* found = FindIn(*child, name)) return found;
        }
        return nullptr;
    }
    template <typename F>
    static void ForEachIn(const MenuItem& item, F& f) {
        for (const auto& child : item.Items) {
            f(*child);
            ForEachIn(*child, f);
        }
    }

    MenuItem root_;
};

}  // namespace quintrix
