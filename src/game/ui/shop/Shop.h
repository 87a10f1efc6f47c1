// The base of the tabbed shop windows that sell static-data products, and the one place where the buy
// flow is defined: a tapped cell opens the product selection window (or the package confirmation, or
// the offer wall), and a confirmed buy is routed by product type to the store, the product-buy
// request, the background-buy request or the owner's object placing.
#pragma once

#include "base/ui/TouchBlockLayer.h"
#include "game/ui/shop/ProductSelectDelegate.h"
#include "platform/IAPProduct.h"

class BackgroundBuyHandler;
class ChargeInappHandler;
class ProductBuyHandler;
class ShopDelegate;

class Shop : public TouchBlockLayer, public ProductSelectDelegate {
public:
    Shop(const Shop&) = delete;
    Shop& operator=(const Shop&) = delete;

    // The window body, built by the subclass.
    virtual engine::Node* createBackground() = 0;
    // Closes the window (the close button and the back key).
    virtual void menuCloseCallback(engine::Ref* sender);
    // The callback every product cell is made with; the sender is the tapped ShopItem.
    virtual void menuItemCallback(engine::Ref* sender);
    void productSelectItemCallback(int productNo, int objectNo) override;
    using TouchBlockLayer::init;
    virtual bool init(ShopDelegate* delegate);

    void onEnter() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;

    // The Yes of the package confirmation.
    void buyCheckYesCallback(engine::Ref* sender);
    void sendDataProductBuy(int productNo);
    void onRecvDataProductBuy(ProductBuyHandler* handler);
    void sendDataBackgroundBuy(int productNo);
    void onRecvDataBackgroundBuy(BackgroundBuyHandler* handler);
    // The store's success handler for the selected product.
    void onPurchaseComplete(const IAPProduct& purchase);
    void sendDataChargeInapp(int inappNo, const std::string& orderNo, const std::string& paymentData,
                             const std::string& paymentSign);
    void onRecvDataChargeInapp(ChargeInappHandler* handler);

    ShopDelegate* getDelegate() const { return _delegate; }
    int getSelectedProductNo() const { return _selectedProductNo; }

protected:
    Shop() = default;
    // Starts the store purchase of the product's price; its success handler keeps the product and this
    // window until the store has answered. Nothing while another purchase is pending.
    void startPurchase(int productNo);
    // The product whose buy started the purchase reaches the charge request.
    void deliverPurchase(int productNo, const IAPProduct& purchase);

    ShopDelegate* _delegate = nullptr;  // not owned
    int _selectedProductNo = 0;
};
