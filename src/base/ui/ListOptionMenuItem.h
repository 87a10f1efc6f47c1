// The filter and sort buttons of the list screens: a picture button showing one of several prepared
// texts, kept in step with its filter or sort setting for its whole life (attached on construction,
// detached on destruction). Tapping only runs the owner's callback.
#pragma once

#include <string>
#include <vector>

#include "engine/2d/MenuItem.h"
#include "engine/Ref.h"
#include "engine/text/Label.h"
#include "game/manager/AwardFilterManager.h"
#include "game/manager/BuddyFilterManager.h"
#include "game/manager/BuddySortManager.h"
#include "game/manager/InvenSortManager.h"
#include "game/manager/ShopFilterManager.h"
#include "game/manager/ShopSortManager.h"

// The shared part: one label per text, retained; only the shown one is a child.
class TextSwitchMenuItem : public engine::MenuItemSprite {
public:
    virtual int getIndex() const { return _index; }
    // An index outside the texts shows text 0.
    virtual void setIndex(int index);
    const engine::Vector<engine::Label*>& getLabels() const { return _labels; }
    engine::Label* getShownLabel() const { return _shown; }

protected:
    // The picture serves as normal and pressed look; labels in text style 19 at (195, half height).
    bool initWithTexts(const std::string& frameName, const std::vector<std::string>& texts, int index,
                       const engine::ccMenuCallback& callback);

private:
    engine::Vector<engine::Label*> _labels;
    int _index = 0;
    engine::Label* _shown = nullptr;
};

// Texts: "filterbar_noall" (index 0, a filter is on) and "filterbar_all" (index 1).
class FilterMenuItem : public TextSwitchMenuItem {
public:
    virtual bool init(const std::vector<std::string>& texts, int index,
                      const engine::ccMenuCallback& callback) {
        return initWithTexts("btn_filter.png", texts, index, callback);
    }
    using engine::MenuItemSprite::init;

protected:
    bool initForFilter(bool isAll, const engine::ccMenuCallback& callback);
    void showFilter(bool anySet) { setIndex(anySet ? 0 : 1); }
};

// Texts: the names of the kind's orders, the label at position k naming order k.
class SortMenuItem : public TextSwitchMenuItem {
public:
    virtual bool init(std::vector<std::string> texts, int index, const engine::ccMenuCallback& callback) {
        return initWithTexts("btn_sort.png", texts, index, callback);
    }
    using engine::MenuItemSprite::init;

protected:
    bool initForSort(const std::vector<const char*>& keys, int index, const engine::ccMenuCallback& callback);
};

class AwardFilterMenuItem : public FilterMenuItem, public IAwardFilterObserver {
public:
    static AwardFilterMenuItem* create(const engine::ccMenuCallback& callback);
    AwardFilterMenuItem() { AwardFilterManager::getInstance()->attach(this); }
    ~AwardFilterMenuItem() override { AwardFilterManager::getInstance()->detach(this); }
    bool init(const engine::ccMenuCallback& callback) {
        return initForFilter(AwardFilterManager::getInstance()->isAll(), callback);
    }
    using FilterMenuItem::init;
    void onAwardFilterUpdate(bool run, bool complete, bool rewarded, bool cookTable) override {
        showFilter(run || complete || rewarded || cookTable);
    }
};

class BuddyFilterMenuItem : public FilterMenuItem, public IBuddyFilterObserver {
public:
    static BuddyFilterMenuItem* create(const engine::ccMenuCallback& callback);
    BuddyFilterMenuItem() { BuddyFilterManager::getInstance()->attach(this); }
    ~BuddyFilterMenuItem() override { BuddyFilterManager::getInstance()->detach(this); }
    bool init(const engine::ccMenuCallback& callback) {
        return initForFilter(BuddyFilterManager::getInstance()->isAll(), callback);
    }
    using FilterMenuItem::init;
    void onBuddyFilterUpdate(bool each, bool following, bool albaEnable, bool helpEnable) override {
        showFilter(each || following || albaEnable || helpEnable);
    }
};

class ShopFilterMenuItem : public FilterMenuItem, public IShopFilterObserver {
public:
    static ShopFilterMenuItem* create(const engine::ccMenuCallback& callback);
    ShopFilterMenuItem() { ShopFilterManager::getInstance()->attach(this); }
    ~ShopFilterMenuItem() override { ShopFilterManager::getInstance()->detach(this); }
    bool init(const engine::ccMenuCallback& callback) {
        return initForFilter(ShopFilterManager::getInstance()->isAll(), callback);
    }
    using FilterMenuItem::init;
    void onShopFilterUpdate(bool buyEnable, bool gold, bool ruby, bool isNew, bool hot, bool event, bool sale,
                            bool bonus) override {
        showFilter(buyEnable || gold || ruby || isNew || hot || event || sale || bonus);
    }
};

class BuddySortMenuItem : public SortMenuItem, public IBuddySortObserver {
public:
    static BuddySortMenuItem* create(const engine::ccMenuCallback& callback);
    BuddySortMenuItem() { BuddySortManager::getInstance()->attach(this); }
    ~BuddySortMenuItem() override { BuddySortManager::getInstance()->detach(this); }
    bool init(const engine::ccMenuCallback& callback);
    using SortMenuItem::init;
    void onBuddySortUpdate(int type) override { setIndex(type); }
};

class InvenSortMenuItem : public SortMenuItem, public IInvenSortObserver {
public:
    static InvenSortMenuItem* create(const engine::ccMenuCallback& callback);
    InvenSortMenuItem() { InvenSortManager::getInstance()->attach(this); }
    ~InvenSortMenuItem() override { InvenSortManager::getInstance()->detach(this); }
    bool init(const engine::ccMenuCallback& callback);
    using SortMenuItem::init;
    void onInvenSortUpdate(int type) override { setIndex(type); }
};

class ShopSortMenuItem : public SortMenuItem, public IShopSortObserver {
public:
    static ShopSortMenuItem* create(const engine::ccMenuCallback& callback);
    ShopSortMenuItem() { ShopSortManager::getInstance()->attach(this); }
    ~ShopSortMenuItem() override { ShopSortManager::getInstance()->detach(this); }
    bool init(const engine::ccMenuCallback& callback);
    using SortMenuItem::init;
    void onShopSortUpdate(int type) override { setIndex(type); }
};

// The order keys of each sort kind, in order-number order (shared with the sort windows).
const std::vector<const char*>& buddySortKeys();
const std::vector<const char*>& invenSortKeys();
const std::vector<const char*>& shopSortKeys();
