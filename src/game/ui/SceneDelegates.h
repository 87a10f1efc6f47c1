// How windows and panels report back to the scene that opened them. Each interface holds no data;
// a window keeps its delegate as a plain pointer for its life and never owns it.
#pragma once

#include <cstdint>
#include <string>

class BatchHarvestCheckPopupLayer;
class EventMissionDescLayer;
class FixedObject;
class InvenUnit;
class JpEventMissionDescLayer;
class LevelMissionDescLayer;
class ObjectEnchantLayer;
class ObjectStateBar;

// The buttons of the object state bar shown for a tapped object. The scene may remove and release
// the bar inside any of these calls.
class ObjectStateBarDelegate {
public:
    virtual void objectStateBarEnchantCallback(ObjectStateBar* bar, FixedObject* object) = 0;
    virtual void objectStateBarInstantlyCompleteCallback(ObjectStateBar* bar, FixedObject* object) = 0;
    virtual void objectStateBarInstantlySellFoodCallback(ObjectStateBar* bar, FixedObject* object) = 0;
    virtual void objectStateBarCookFastCallback(ObjectStateBar* bar, FixedObject* object, int itemNo) = 0;
    virtual void objectStateBarProfileCallback(ObjectStateBar* bar, const std::string& userId) = 0;
    virtual void objectStateBarAlbaTypeCallback(ObjectStateBar* bar, int albaType,
                                                const std::string& reservedUserId) = 0;
    virtual void objectStateBarInstantlyCompleteByAdCallback(ObjectStateBar* bar, FixedObject* object) = 0;
    virtual void objectStateBarInstantlySellFoodByAdCallback(ObjectStateBar* bar, FixedObject* object) = 0;

protected:
    ~ObjectStateBarDelegate() = default;
};

// A successful enchant: exactly one call, by what the window was opened for.
class ObjectEnchantDelegate {
public:
    virtual void farmObjectEnchantSuccess(ObjectEnchantLayer* window, FixedObject* object, int newObjectNo,
                                          int state, int64_t growStart, int64_t growEnd, int helpState) = 0;
    virtual void storeObjectEnchantSuccess(ObjectEnchantLayer* window, FixedObject* object,
                                           int newObjectNo) = 0;
    virtual void invenObjectEnchantSuccess(ObjectEnchantLayer* window, InvenUnit* unit, int newObjectNo) = 0;

protected:
    ~ObjectEnchantDelegate() = default;
};

class ShopDelegate {
public:
    // A product of type 7 (an object to place) was chosen; the shop then closes.
    virtual void shopObjectItemCallback(int productNo, int objectNo) = 0;
    // The area shop's inventory button.
    virtual void shopInvenCallback() = 0;

protected:
    ~ShopDelegate() = default;
};

class InvenDelegate {
public:
    // The place button of an inventory row, with the stored unit's id ("number:end time").
    virtual void invenObjectItemCallback(const std::string& unitId) = 0;
    // The inventory's shop button.
    virtual void invenShopCallback() = 0;

protected:
    ~InvenDelegate() = default;
};

class LevelMissionDescLayerDelegate {
public:
    virtual void levelMissionDescLayerLinkTouched(LevelMissionDescLayer* window, int linkType,
                                                  int linkNo) = 0;

protected:
    ~LevelMissionDescLayerDelegate() = default;
};

class EventMissionDescLayerDelegate {
public:
    virtual void eventMissionDescLayerLinkTouched(EventMissionDescLayer* window, int linkType,
                                                  int linkNo) = 0;

protected:
    ~EventMissionDescLayerDelegate() = default;
};

class JpEventMissionDescLayerDelegate {
public:
    virtual void jpEventMissionDescLayerLinkTouched(JpEventMissionDescLayer* window, int linkType,
                                                    int linkNo) = 0;
    // The event points a successful quest-reward reply granted.
    virtual void jpEventMissionDescLayerPointRewarded(JpEventMissionDescLayer* window, int points) = 0;

protected:
    ~JpEventMissionDescLayerDelegate() = default;
};

class BatchHarvestCheckPopupLayerDelegate {
public:
    // The confirmation's OK button.
    virtual void batchHarvestCheckPopupLayerHarvest(BatchHarvestCheckPopupLayer* popup,
                                                    FixedObject* object) = 0;

protected:
    ~BatchHarvestCheckPopupLayerDelegate() = default;
};
