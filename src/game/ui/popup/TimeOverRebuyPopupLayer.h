// The offer for one expired unit to buy its time again (rebuy) or to remove it: its icon, name, days
// and price when a product sells it again, else the not-for-sale texts with Rebuy disabled. The two
// kinds, a placed object and an inventory unit, differ only in their requests and reply effects.
#pragma once

#include <string>

#include "engine/2d/MenuItem.h"
#include "game/ui/popup/PopupLayer.h"

class InvenUnitManager;
class ProductData;
class RequestHandler;
class TimeOverRebuyInvenObjectHandler;
class TimeOverRemoveInvenObjectHandler;

namespace timeover {

// Unit kinds.
constexpr int kObject = 7;
constexpr int kBackground = 11;
constexpr int kCostume = 12;

// What a unit is: its name, icon and limit in days; `known` false for another kind or a missing row.
struct Unit {
    bool known = false;
    std::string name;
    std::string icon;
    int days = 0;
};
Unit unitOf(int type, int no);
// The product that sells the unit again: for objects searched by the object's property number, for
// backgrounds and costumes by the unit's own number; the first number found. Null when none.
ProductData* productOf(int type, int no);
// The inventory that holds units of the kind; null for another kind.
InvenUnitManager* inventoryOf(int type);

}  // namespace timeover

class TimeOverRebuyPopupLayer : public PopupLayer {
public:
    virtual void menuRebuyCallback(engine::Ref* sender) = 0;
    virtual void menuRemoveCallback(engine::Ref* sender) = 0;
    using PopupLayer::init;
    virtual bool init(int type, int no, long endTime);

    ProductData* getProduct() const { return _product; }
    bool isRebuyable() const { return _rebuyable; }
    engine::MenuItem* getRebuyButton() const { return _rebuyButton; }
    engine::MenuItem* getRemoveButton() const { return _removeButton; }

protected:
    // Spends the price and tells both analytics services of the rebuy.
    void chargeRebuy();

    ProductData* _product = nullptr;
    bool _rebuyable = false;
    engine::MenuItem* _rebuyButton = nullptr;
    engine::MenuItem* _removeButton = nullptr;
};

class TimeOverRebuyInvenPopupLayer : public TimeOverRebuyPopupLayer {
public:
    static TimeOverRebuyInvenPopupLayer* create(int type, int no, long endTime);

    void menuRebuyCallback(engine::Ref* sender) override;
    void menuRemoveCallback(engine::Ref* sender) override;
    bool init(int type, int no, long endTime) override;

    void sendDataRebuyInven(int type, int no, long endTime);
    void sendDataRemoveInven(int type, int no, long endTime);
    void onRecvDataRebuyInven(TimeOverRebuyInvenObjectHandler* sender);
    void onRecvDataRemoveInven(TimeOverRemoveInvenObjectHandler* sender);

private:
    int _type = 0;
    int _no = 0;
    long _endTime = 0;
};
