// The window of one item product: its name as the title, its icon in a box, its price and its
// description; the buy button replaces it with the quantity buy window of the same product.
#pragma once

#include "game/ui/popup/PopupLayer.h"

class CostInfoBar;

class ProductSelectLayerItem : public PopupLayer {
public:
    static constexpr int kRewardItem = 10;
    static constexpr int kDescStyle = 26;
    static constexpr float kDescWidth = 560;
    static constexpr float kPriceScale = 1.5f;
    static constexpr int kBuySound = 32;
    inline static const engine::Size kBoxSize{250, 250};
    inline static const engine::Vec2 kBoxAt{226, 419};
    inline static const engine::Vec2 kDescAt{676, 419};
    static constexpr float kPriceBelowBox = 170;
    static constexpr float kBuyY = 92;

    // Null, logged, for a product that is missing or whose reward is not an item.
    static ProductSelectLayerItem* create(int productNo);
    virtual bool init(int productNo);
    using PopupLayer::init;

    // Opens the quantity buy window, plays 32 and removes this window at once.
    void menuBuyCallback(engine::Ref* sender);

    int getProductNo() const { return _productNo; }
    engine::Node* getIconBox() const { return _iconBox; }
    engine::Node* getIcon() const { return _icon; }
    CostInfoBar* getPriceBar() const { return _priceBar; }
    engine::Label* getDescLabel() const { return _descLabel; }
    engine::MenuItem* getBuyItem() const { return _buyItem; }

private:
    int _productNo = 0;
    engine::Node* _iconBox = nullptr;
    engine::Node* _icon = nullptr;
    CostInfoBar* _priceBar = nullptr;
    engine::Label* _descLabel = nullptr;
    engine::MenuItem* _buyItem = nullptr;
};
