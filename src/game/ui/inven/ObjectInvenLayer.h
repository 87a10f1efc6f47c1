// The object storage window: the stored objects and backgrounds of one area kind (the farm's tabs or
// the store's, a background tab when the dictionary enables it), each tab with its sub-tabs of storage
// lists. It carries out the cards' actions: placing after the placement checks (the main scene puts
// the object on the area), enchanting, selling, applying a background with one request, and going to
// the shop. As the enchant window's delegate it swaps the stored units after a successful enchant.
#pragma once

#include <cstdint>

#include "base/ui/ProductListLayer.h"
#include "game/ui/SceneDelegates.h"

class BackgroundEquipHandler;
class InvenDelegate;

class ObjectInvenLayer : public ProductListLayer, public ObjectEnchantDelegate {
public:
    static constexpr int kFarm = 1;
    static constexpr int kStore = 2;

    // The area type: 1 the farm, 2 the store.
    static ObjectInvenLayer* create(InvenDelegate* delegate, int areaType);
    // Asks the interstitial of locale type 4 first.
    void menuCloseCallback(engine::Ref* sender) override;
    void farmObjectEnchantSuccess(ObjectEnchantLayer*, FixedObject*, int, int, int64_t, int64_t,
                                  int) override {}
    void storeObjectEnchantSuccess(ObjectEnchantLayer*, FixedObject*, int) override {}
    // The old unit -1 and the new number +1 at the same end time; the enchant window is handed the
    // new unit.
    void invenObjectEnchantSuccess(ObjectEnchantLayer* window, InvenUnit* unit, int newObjectNo) override;
    virtual bool init(InvenDelegate* delegate, int areaType);
    using ProductListLayer::init;

    // The enchanted stored unit swapped: its number -1 and the new number +1 at the same end time
    // (the old unit is destroyed at 0); the unit of the new number, null when none.
    static InvenUnit* swapEnchantedUnit(InvenUnit* unit, int newObjectNo);

    // Shows the tab of subCategory / 100 and its sub-tab of that number; a number this window lacks
    // changes nothing.
    void focusCategory(int subCategory);

    // The cards' buttons, each carrying the unit's id as its name.
    void menuObjectPlaceCallback(engine::Ref* sender);
    void menuObjectEnchantCallback(engine::Ref* sender);
    void menuObjectSellCallback(engine::Ref* sender);
    void menuBackgroundEquipCallback(engine::Ref* sender);
    void menuBackgroundSellCallback(engine::Ref* sender);
    void menuShopCallback(engine::Ref* sender);

    void sendDataBackgroundEquip(int no, int64_t endTime, int areaNo);
    void onRecvDataBackgroundEquip(BackgroundEquipHandler* handler);

    InvenDelegate* getDelegate() const { return _delegate; }
    engine::MenuItem* getShopButton() const { return _shopButton; }

private:
    // The first failed placement check shows its box; true when all pass.
    bool checkPlacement(int objectNo);

    InvenDelegate* _delegate = nullptr;  // not owned
    engine::MenuItem* _shopButton = nullptr;
};
