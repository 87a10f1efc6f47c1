// The enchant check: row 5302's yes/no box naming the object, with the chosen price on the second
// line. It cannot be muted.
#pragma once

#include "common/CostInfo.h"
#include "engine/2d/MenuItem.h"
#include "game/ui/popup/BasePopupLayer.h"

class ObjectEnchantCheckPopupLayer : public BasePopupLayer {
public:
    static constexpr int kRow = 5302;

    // Null without the object's rows or row 5302.
    static ObjectEnchantCheckPopupLayer* create(int objectNo, const CostInfo& price,
                                                const engine::ccMenuCallback& yesCallback);

    using BasePopupLayer::init;
    virtual bool init(int objectNo, const CostInfo& price, const engine::ccMenuCallback& yesCallback);

    engine::Node* getPriceBar() const { return _priceBar; }

private:
    engine::Node* _priceBar = nullptr;
};
