// The enchant storage list: the full-screen window, opened by the enchant window, from which the player
// picks a stored object to enchant. Two tabs (farm 101, store 121) with one sub-tab per storage
// sub-category list every stored object that has an enchant record; a selected card shows its one
// enchant button, whose tap hands the unit's id to the delegate and closes the list.
#pragma once

#include <string>

#include "base/ui/ProductListLayer.h"
#include "game/ui/inven/ObjectInvenItemLayer.h"
#include "game/ui/inven/ObjectInvenMenuItem.h"

class EnchantObjectInvenLayer;

class EnchantObjectInvenDelegate {
public:
    // The picked unit's id ("%d:%ld" of its number and end time).
    virtual void enchantObjectInvenItemEnchant(EnchantObjectInvenLayer* list, const std::string& id) = 0;

protected:
    ~EnchantObjectInvenDelegate() = default;
};

class EnchantObjectInvenLayer : public ProductListLayer {
public:
    static EnchantObjectInvenLayer* create(EnchantObjectInvenDelegate* delegate);
    virtual bool init(EnchantObjectInvenDelegate* delegate);
    using ProductListLayer::init;

    // A card's enchant button: sound 32, the delegate told of the button's id, the list closed.
    void menuEnchantCallback(engine::Ref* sender);

    EnchantObjectInvenDelegate* getDelegate() const { return _delegate; }

private:
    EnchantObjectInvenDelegate* _delegate = nullptr;  // not owned
};

class EnchantObjectInvenTabLayer : public ProductListTabLayer {
public:
    static EnchantObjectInvenTabLayer* create(int category, const engine::ccMenuCallback& enchantCallback);
    void menuTabCallback(engine::Ref* sender) override;
    virtual bool init(int category, const engine::ccMenuCallback& enchantCallback);
    using ProductListTabLayer::init;
};

class EnchantObjectInvenItemLayer : public InvenStorageList,
                                    public IInvenObjectObserver,
                                    public IInvenSortObserver {
public:
    static constexpr float kSortX = 57;
    static constexpr float kSortY = 23;

    static EnchantObjectInvenItemLayer* create(int subCategory,
                                               const engine::ccMenuCallback& enchantCallback);
    EnchantObjectInvenItemLayer();
    ~EnchantObjectInvenItemLayer() override;
    EnchantObjectInvenItemLayer(const EnchantObjectInvenItemLayer&) = delete;
    EnchantObjectInvenItemLayer& operator=(const EnchantObjectInvenItemLayer&) = delete;

    virtual bool init(int subCategory, const engine::ccMenuCallback& enchantCallback);
    using engine::Layer::init;

    void onInvenObjectUpdate(InvenObject* added, InvenObject* removed, InvenObject* modified) override {
        followInventory(added, removed, modified);
    }
    void onInvenSortUpdate(int) override { followSort(); }

    engine::ui::Layout* createListItem(InvenObject* unit);

protected:
    engine::ui::Layout* createItem(InvenUnit* unit) override {
        return createListItem(static_cast<InvenObject*>(unit));
    }

private:
    engine::ccMenuCallback _enchantCallback;
};

// The object card's face (enchant mark, information button, area mark, award stars) with a menu of
// the one enchant button.
class EnchantObjectInvenMenuItem : public ObjectInvenMenuItemObject {
public:
    static EnchantObjectInvenMenuItem* create(InvenObject* unit, const engine::ccMenuCallback& selectCallback,
                                              const engine::ccMenuCallback& enchantCallback);
    virtual bool init(InvenObject* unit, const engine::ccMenuCallback& selectCallback,
                      const engine::ccMenuCallback& enchantCallback);
    using ObjectInvenMenuItemObject::init;

    void setMenuVisible(bool visible) override;
    // A plain 337-wide node with the enchant button centred 24 points from its top and bottom; the
    // button carries the number as its tag and the id as its name.
    static engine::Node* createMenuNode(int no, long endTime, const engine::ccMenuCallback& callback);

    engine::Node* getMenuNode() const { return _menuNode; }

private:
    engine::Node* _menuNode = nullptr;
};
