// The staff shop: a full-screen window with a product tab (staff costumes and staff objects) and an
// inventory tab (the staff and staff objects owned). It repeats the shop base's buy flow with its own
// reply row, takes the actions the inventory cells hand up, and owns the enchant window's results.
#pragma once

#include "base/ui/ProductListLayer.h"
#include "base/ui/TouchBlockLayer.h"
#include "engine/Ref.h"
#include "game/ui/SceneDelegates.h"
#include "game/ui/shop/ProductSelectDelegate.h"

class EmployeeShopTabLayer;
class InvenDelegate;
class ProductBuyHandler;
class ShopDelegate;

class EmployeeShopLayer : public TouchBlockLayer, public ProductSelectDelegate, public ObjectEnchantDelegate {
public:
    // Null when the window cannot be built. The caller adds it to the running scene.
    static EmployeeShopLayer* create(ShopDelegate* shop, InvenDelegate* inven);

    EmployeeShopLayer();
    ~EmployeeShopLayer() override;
    EmployeeShopLayer(const EmployeeShopLayer&) = delete;
    EmployeeShopLayer& operator=(const EmployeeShopLayer&) = delete;

    void productSelectItemCallback(int productNo, int objectNo) override;
    void farmObjectEnchantSuccess(ObjectEnchantLayer* window, FixedObject* object, int newObjectNo, int state,
                                  int64_t growStart, int64_t growEnd, int helpState) override;
    void storeObjectEnchantSuccess(ObjectEnchantLayer* window, FixedObject* object, int newObjectNo) override;
    void invenObjectEnchantSuccess(ObjectEnchantLayer* window, InvenUnit* unit, int newObjectNo) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;

    using TouchBlockLayer::init;
    bool init(ShopDelegate* shop, InvenDelegate* inven);

    // The product tab (index 0) or the inventory tab (1), without sound.
    void switchTabByIndex(int index);
    // That tab, then its sub-tab of the number.
    void focusCategoryShop(int subTab);
    void focusCategoryInven(int subTab);

    void menuCloseCallback(engine::Ref* sender);
    void menuTabCallback(engine::Ref* sender);
    // The product lists' cell callback; the sender is the tapped ShopItem.
    void menuShopItemCallback(engine::Ref* sender);
    // The inventory cells' buttons; the sender's name is the id of the unit.
    void menuInvenItemEmployeeSellCallback(engine::Ref* sender);
    void menuInvenItemObjectPlaceCallback(engine::Ref* sender);
    void menuInvenItemObjectEnchantCallback(engine::Ref* sender);
    void menuInvenItemObjectSellCallback(engine::Ref* sender);

    void sendDataProductBuy(int productNo);
    void onRecvDataProductBuy(ProductBuyHandler* handler);

    ShopDelegate* getShopDelegate() const { return _shopOwner; }
    InvenDelegate* getInvenDelegate() const { return _invenOwner; }
    engine::Menu* getTabMenu() const { return _tabs.menu(); }
    engine::MenuItem* getCurrentTabItem() const { return _tabs.currentButton(); }
    EmployeeShopTabLayer* getCurrentTabLayer() const;
    EmployeeShopTabLayer* getTabLayer(int index) const;
    // The status bars in order: level, experience, hearts, gold, ruby.
    const std::vector<engine::Node*>& getStatusBars() const { return _statusBars; }

    static constexpr float kFrameHeight = 849;
    static constexpr int kInterstitialClose = 5;

private:
    void buildFrame();

    ShopDelegate* _shopOwner = nullptr;    // not owned
    InvenDelegate* _invenOwner = nullptr;  // not owned
    // The two main tabs and their layers; only the current layer is a child.
    TabSwitcher _tabs;
    std::vector<engine::Node*> _statusBars;
};
