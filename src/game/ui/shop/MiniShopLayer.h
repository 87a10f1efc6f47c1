// The mini shop: a small popup that sells the area shop's product of one object kind, tells in one
// line why it cannot be bought when it cannot, and otherwise buys it through the product selection
// window straight into the player's storage, then confirms and closes.
#pragma once

#include "game/ui/popup/PopupLayer.h"
#include "game/ui/shop/ProductSelectDelegate.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class ProductBuyHandler;
class ShopItem;

class MiniShopLayer : public PopupLayer, public ProductSelectDelegate {
public:
    static constexpr float kWidth = 544;
    static constexpr float kHeight = 863;

    // By a t_object row; null when the row is missing.
    static MiniShopLayer* createByObject(int objectNo);
    // By a product: the first object row of its reward's property; null (logged) when there is none.
    static MiniShopLayer* createByProduct(int productNo);
    bool initByObject(int objectNo);
    bool initByProduct(int productNo);

    void buyCallback(engine::Ref* sender);
    void productSelectItemCallback(int productNo, int objectNo) override;
    void sendDataProductBuy(int productNo, int objectNo);
    void onRecvDataProductBuy(ProductBuyHandler* handler);

    int getObjectNo() const { return _objectNo; }
    int getProductNo() const { return _productNo; }
    engine::MenuItem* getBuyButton() const { return _buyButton; }
    engine::Label* getMessageLabel() const { return _messageLabel; }
    // The product's cell, or the no-product card.
    ShopItem* getCell() const { return _cell; }
    engine::Sprite* getCard() const { return _card; }

protected:
    MiniShopLayer() = default;

private:
    static MiniShopLayer* createBy(bool (MiniShopLayer::*init)(int), int no);
    void showCard(const engine::Vec2& at);
    // The first buy limit that holds, or none: the button shows.
    void applyBuyLimits();

    int _objectNo = 0;
    int _productNo = 0;
    engine::MenuItem* _buyButton = nullptr;
    engine::Label* _messageLabel = nullptr;
    ShopItem* _cell = nullptr;
    engine::Sprite* _card = nullptr;
};
