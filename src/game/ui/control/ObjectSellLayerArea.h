// The popup that asks the player to confirm selling one object standing on the map: the object's
// name as title, its icon and the gold one object brings. The sell button plays the sell sound,
// runs the opener's callback (which does the selling) with this popup and closes; the close button
// and the back key close without it. The popup sends nothing itself.
#pragma once

#include "engine/2d/MenuItem.h"
#include "game/ui/popup/PopupLayer.h"

class CostInfoBar;

class ObjectSellLayerArea : public PopupLayer {
public:
    static constexpr float kIconSide = 230;

    // The end time of the placed object is accepted and not read.
    static ObjectSellLayerArea* create(int objectNo, long endTime, const engine::ccMenuCallback& callback);
    virtual bool init(int objectNo, long endTime, const engine::ccMenuCallback& callback);
    using PopupLayer::init;

    void okCallback(engine::Ref* sender);

    engine::Node* getIcon() const { return _icon; }
    CostInfoBar* getPriceBar() const { return _priceBar; }
    engine::MenuItem* getSellItem() const { return _sellItem; }

private:
    engine::ccMenuCallback _callback;
    engine::Node* _icon = nullptr;
    CostInfoBar* _priceBar = nullptr;
    engine::MenuItem* _sellItem = nullptr;
};
