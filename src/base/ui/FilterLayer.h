// The filter windows: a popup titled "filter" with one check box per shown flag in two columns, an
// All and an Apply button. The boxes start from the manager's flags; Apply hands every flag to the
// manager in one call, All clears them, both play sound 32 and leave at once. Close and back store
// nothing.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "game/ui/popup/PopupLayer.h"

class FilterLayerListItem : public engine::MenuItemToggle {
public:
    // Index 0 unchecked, 1 checked; its tag is the flag number; a tap only flips it.
    static FilterLayerListItem* create(const std::string& text, int tag, bool checked);
    bool init(const std::string& text, int tag, bool checked);
    using engine::MenuItemToggle::init;
    bool isChecked() const { return getSelectedIndex() == 1; }
};

class FilterLayer : public PopupLayer {
public:
    virtual void menuApplyCallback(engine::Ref* sender) = 0;
    virtual void menuAllCallback(engine::Ref* sender) = 0;
    virtual bool init(const std::vector<FilterLayerListItem*>& items, std::string title);
    using PopupLayer::init;

    engine::Menu* getCheckMenu() const { return _checkMenu; }

protected:
    struct Flag {
        const char* key;  // null: no box for this flag
        bool value;
    };
    // The boxes of the shown flags, in flag order, and the window around them.
    bool initWithFlags(const std::vector<Flag>& flags);
    // Flag n is true when the box tagged n is checked; `count` flags in all.
    std::vector<bool> checkedFlags(size_t count) const;
    // Sound 32 and removal at once.
    void finish();

private:
    engine::Menu* _checkMenu = nullptr;
};

class AwardFilterLayer : public FilterLayer {
public:
    static AwardFilterLayer* create() { return engine::createWithInit<AwardFilterLayer>(); }
    using FilterLayer::init;
    bool init() override;
    void menuApplyCallback(engine::Ref* sender) override;
    void menuAllCallback(engine::Ref* sender) override;
};

class BuddyFilterLayer : public FilterLayer {
public:
    static BuddyFilterLayer* create() { return engine::createWithInit<BuddyFilterLayer>(); }
    using FilterLayer::init;
    bool init() override;
    void menuApplyCallback(engine::Ref* sender) override;
    void menuAllCallback(engine::Ref* sender) override;
};

class ShopFilterLayer : public FilterLayer {
public:
    static ShopFilterLayer* create() { return engine::createWithInit<ShopFilterLayer>(); }
    using FilterLayer::init;
    bool init() override;
    void menuApplyCallback(engine::Ref* sender) override;
    void menuAllCallback(engine::Ref* sender) override;
};
