// The window in which the player buys several units of one item product: the product's icon, the
// chosen count and the total cost; the buy button checks that the player can pay, sends the
// product-buy request and, once the server accepts it, pays, adds the items and closes.
#pragma once

#include "common/CostInfo.h"
#include "common/CostInfoWidgets.h"
#include "game/ui/control/ControlLayer.h"

namespace engine {
class Label;
}  // namespace engine
class ProductBuyHandler;

class ItemBuyLayer : public ControlLayerBuy {
public:
    static constexpr int kMaxUnits = 99;

    // Null when the product is not an item product or the frame cannot be built.
    static ItemBuyLayer* create(int productNo);
    virtual bool init(int productNo);
    using ControlLayerBuy::init;

    void valueChanged(engine::Ref* sender, engine::extension::Control::EventType eventType) override;
    void menuBuyCallback(engine::Ref* sender);
    void sendDataProductBuy(int productNo, int count);
    void onRecvDataProductBuy(ProductBuyHandler* handler);

    // Units that fit into the inventory: min(99, free / pieces per unit), a piece count below 1
    // taken as 1.
    static int maxUnits(int freeNum, int piecesPerUnit);

    int getProductNo() const { return _productNo; }
    int getBuyNum() const { return _buyNum; }
    int getMax() const { return _max; }
    const CostInfo& getUnitCost() const { return _unitCost; }
    engine::Label* getCountLabel() const { return _countLabel; }
    CostInfoBar* getCostBar() const { return _costBar; }

private:
    int _productNo = 0;
    int _buyNum = 0;
    int _min = 0;
    int _max = 0;
    CostInfo _unitCost;
    engine::Label* _countLabel = nullptr;
    CostInfoBar* _costBar = nullptr;
};
