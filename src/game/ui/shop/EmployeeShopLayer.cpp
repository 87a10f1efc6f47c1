/*
 * Runs the staff shop window: a product tab and an inventory tab under one tab switcher, with
 * callbacks that turn a tapped cell into a purchase, a sale, a placement or an enchantment.
 * Purchases go to the shopbuy helpers, sales and enchantments open a further window, and
 * placements are passed to the inventory owner. Either owner may be null, and the inventory
 * owner's presence decides whether both tabs are created with their object sub-tab. The two sprite
 * sheets are held for the whole life of the window.
 */
#include "game/ui/shop/EmployeeShopLayer.h"

#include "base/util/DownFileUtils.h"
#include "base/util/Edition.h"
#include "base/util/NodeHelper.h"
#include "db/DataDB.h"
#include "db/ObjectPropertyData.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "game/manager/AreaManager.h"
#include "game/manager/InvenEmployeeManager.h"
#include "game/manager/InvenObjectManager.h"
#include "game/manager/SoundManager.h"
#include "game/ui/control/ControlRows.h"
#include "game/ui/control/InvenSellLayer.h"
#include "game/ui/inven/ObjectEnchantLayer.h"
#include "game/ui/inven/ObjectInvenLayer.h"
#include "game/ui/popup/AlbaPopupParts.h"
#include "game/ui/popup/PopupKit.h"
#include "game/ui/shop/EmployeeShopTabLayerInven.h"
#include "game/ui/shop/EmployeeShopTabLayerShop.h"
#include "game/ui/shop/ProductSelectLayer.h"
#include "game/ui/shop/ShopBuy.h"
#include "network/requests/ShopRequests.h"
#include "platform/AdManager.h"

using namespace engine;

namespace {
constexpr int kMainTabSound = 23;
constexpr int kCloseZOrder = 9999;
enum ProductType { kObject = 7, kCostume = 12 };

const char* const kSheets[] = {"ui_image/ui_employeeshop.plist", "ui_image/ui_employeeshop_lang.plist"};

popupkit::SharedFile& sheet(int i) {
    // The entries are made at the first call and shared by all windows of this class. The index i
    // is 0 or 1.
    static popupkit::SharedFile files[] = {
        popupkit::SharedFile(popupkit::SharedFile::Kind::SpriteSheet, kSheets[0]),
        popupkit::SharedFile(popupkit::SharedFile::Kind::SpriteSheet, kSheets[1])};
    return files[i];
}

void playSound(int no) {
    SoundManager::getInstance()->playSoundByNo(no, false);
}

// The id an inventory cell's button carries as its name.
std::string unitIdOf(Ref* sender) {
    // The cast also accepts a null sender. That and a sender that is no node give an empty id,
    // which the callbacks look up like any other.
    auto* node = dynamic_cast<Node*>(sender);
    return node ? node->getName() : std::string();
}

}  // namespace

EmployeeShopLayer* EmployeeShopLayer::create(ShopDelegate* shop, InvenDelegate* inven) {
    return controlrow::create<EmployeeShopLayer>(shop, inven);
}

EmployeeShopLayer::EmployeeShopLayer() {
    // Held before init runs, because init builds the window from named sprite frames. The
    // destructor gives back both holds, also when init has failed.
    sheet(0).hold();
    sheet(1).hold();
}

EmployeeShopLayer::~EmployeeShopLayer() {
    sheet(0).release();
    sheet(1).release();
}

bool EmployeeShopLayer::init(ShopDelegate* shop, InvenDelegate* inven) {
    if (!initWithColor(Color4B(0, 0, 0, 255))) return false;
    _shopOwner = shop;
    _invenOwner = inven;
    buildFrame();

    const Size win = Director::getInstance()->getVisibleSize();
    MenuItem* shopTab = ToggleMenuItem("employeeshop_tap_0", "employeeshop_tap_0_p",
                                       [this](Ref* sender) { menuTabCallback(sender); });
    MenuItem* invenTab = ToggleMenuItem("employeeshop_tap_1", "employeeshop_tap_1_p",
                                        [this](Ref* sender) { menuTabCallback(sender); });
    if (!shopTab || !invenTab) return false;
    // Both buttons are anchored at their right edge and placed from the right side of the screen.
    // At a width of 720 the product button ends at x 366 and the inventory button at 550, 184
    // apart whatever the width.
    shopTab->setAnchorPoint(Vec2(1, 0));
    shopTab->setPosition(Vec2(win.width - 354, kFrameHeight - 20));
    shopTab->setTag(0);
    invenTab->setAnchorPoint(Vec2(1, 0));
    invenTab->setPosition(Vec2(win.width - 170, kFrameHeight - 20));
    invenTab->setTag(1);
    Menu* tabMenu = Menu::create(shopTab, invenTab, nullptr);
    tabMenu->setPosition(Vec2::ZERO);
    addChild(tabMenu);

    // One flag serves both tabs, so the object sub-tab is asked for in both or in neither.
    const bool objectSubTab = inven != nullptr;
    auto* shopLayer =
        EmployeeShopTabLayerShop::create(objectSubTab, [this](Ref* sender) { menuShopItemCallback(sender); });
    auto* invenLayer = EmployeeShopTabLayerInven::create(
        objectSubTab, [this](Ref* sender) { menuInvenItemEmployeeSellCallback(sender); },
        [this](Ref* sender) { menuInvenItemObjectPlaceCallback(sender); },
        [this](Ref* sender) { menuInvenItemObjectEnchantCallback(sender); },
        [this](Ref* sender) { menuInvenItemObjectSellCallback(sender); });
    if (!shopLayer || !invenLayer) return false;
    // The order has to match the tags above and the indexes used by switchTabByIndex: products at
    // 0, inventory at 1.
    Vector<Layer*> layers;
    layers.pushBack(shopLayer);
    layers.pushBack(invenLayer);

    _statusBars = productlist::addStatusBars(this);
    // The product tab is current and shown from the start.
    _tabs.setUp(this, tabMenu, layers);
    return true;
}

void EmployeeShopLayer::buildFrame() {
    const Size win = Director::getInstance()->getVisibleSize();
    if (Sprite* top = Sprite::createWithSpriteFrameName("employeeshop_bg_top.png")) {
        top->setAnchorPoint(Vec2(0.5f, 1));
        top->setPosition(Vec2(win.width / 2, win.height));
        FitNodeByWidth(top, win.width);
        addChild(top);
    }
    if (MenuItemSprite* close =
            SpriteMenuItem("btn_close", [this](Ref* sender) { menuCloseCallback(sender); })) {
        close->setName("btn_close");
        close->setAnchorPoint(Vec2(1, 1));
        close->setPosition(Vec2(win.width - 8, win.height - 8));
        Menu* closeMenu = Menu::createWithItem(close);
        closeMenu->setPosition(Vec2::ZERO);
        // The high z-order keeps the close button above the table and the tab buttons, which are
        // added after it.
        addChild(closeMenu, kCloseZOrder);
    }
    Sprite* backdrop = Sprite::create(
        DownFileUtils::getInstance()->getUiPath("listback_icon/icon_listback_employee_shop.png"));
    productlist::addTable(this, backdrop, Sprite::createWithSpriteFrameName("employeeshop_title.png"),
                          "share_listtable9.png", "share_listtableinner9.png");
}

EmployeeShopTabLayer* EmployeeShopLayer::getCurrentTabLayer() const {
    return dynamic_cast<EmployeeShopTabLayer*>(_tabs.currentLayer());
}

EmployeeShopTabLayer* EmployeeShopLayer::getTabLayer(int index) const {
    // The bounds are tested before at(), so an index such as -1 or 2 gives null instead of an
    // invalid access.
    if (index < 0 || index >= static_cast<int>(_tabs.layers().size())) return nullptr;
    return dynamic_cast<EmployeeShopTabLayer*>(_tabs.layers().at(static_cast<size_t>(index)));
}

void EmployeeShopLayer::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    // The close callback ignores its sender, so null will do for the back key.
    if (code == EventKeyboard::KeyCode::KEY_BACK) menuCloseCallback(nullptr);
}

void EmployeeShopLayer::menuCloseCallback(Ref*) {
    if (edition::is(edition::KoreaFree))
        AdManager::getInstance()->showInterstitialAd(AdManager::EMPLOYEE_SHOP_CLOSE);
    // Comes last because it can destroy this window; no member may be used after it.
    removeFromParent();
}

void EmployeeShopLayer::menuTabCallback(Ref* sender) {
    // The sound depends on switchTo reporting a switch. switchTabByIndex ignores that result, so a
    // switch made by code is silent.
    if (_tabs.switchTo(dynamic_cast<MenuItem*>(sender))) playSound(kMainTabSound);
}

void EmployeeShopLayer::switchTabByIndex(int index) {
    // The index counts the menu's children in the order they were added. With two tabs, index 2
    // equals the size and ends in the assertion, leaving the current tab as it is.
    const auto& items = _tabs.menu()->getChildren();
    if (index < 0 || index >= static_cast<int>(items.size())) {
        GAME_ASSERT(false, "the staff shop has main tabs 0 and 1");
        return;
    }
    _tabs.switchTo(dynamic_cast<MenuItem*>(items.at(static_cast<size_t>(index))));
}

void EmployeeShopLayer::focusCategoryShop(int subTab) {
    // The main tab has to change first, since getCurrentTabLayer then returns the product tab,
    // which is the one that knows this sub-tab number.
    switchTabByIndex(0);
    if (EmployeeShopTabLayer* layer = getCurrentTabLayer()) layer->switchTab(subTab);
}

void EmployeeShopLayer::focusCategoryInven(int subTab) {
    switchTabByIndex(1);
    if (EmployeeShopTabLayer* layer = getCurrentTabLayer()) layer->switchTab(subTab);
}

void EmployeeShopLayer::menuShopItemCallback(Ref* sender) {
    // A package is bought at once: no box, no cost test, locked or not.
    shopbuy::tapCell(this, sender, false,
                     [this](ProductData* product, bool) { sendDataProductBuy(product->getNo()); });
}

void EmployeeShopLayer::productSelectItemCallback(int productNo, int objectNo) {
    ProductData* product = DataDB::getInstance()->getProductData(productNo);
    // An unknown product counts as type 0, which matches no case: nothing is sent and the window
    // stays open.
    switch (product ? product->getType() : 0) {
        case kObject:
            // Without owners the only list is of costumes, so no object can be confirmed.
            if (_shopOwner) _shopOwner->shopObjectItemCallback(productNo, objectNo);
            // The action removes the window on a later update of the action manager, not inside
            // this call, so the list that is reporting the choice still exists when control
            // returns to it.
            runAction(RemoveSelf::create());
            break;
        case kCostume:
            // A costume needs no object number, and the window stays open after the request.
            sendDataProductBuy(productNo);
            playSound(shopbuy::kTapSound);
            break;
        default:
            break;
    }
}

void EmployeeShopLayer::sendDataProductBuy(int productNo) {
    shopbuy::sendProductBuy(this, productNo);
}

void EmployeeShopLayer::onRecvDataProductBuy(ProductBuyHandler* handler) {
    shopbuy::applyProductBuy(shopbuy::kEmployeeShopReply, handler);
}

void EmployeeShopLayer::menuInvenItemEmployeeSellCallback(Ref* sender) {
    InvenUnit* unit = InvenEmployeeManager::getInstance()->getById(unitIdOf(sender));
    if (!unit) {
        GAME_ASSERT(false, "no staff unit with this id");
        return;
    }
    // Nothing is sold yet: the dialog is opened for the unit's number and end time, not for the id
    // that found it.
    albapopup::addToRunningScene(
        EmployeeSellLayer::create(unit->getNo(), static_cast<long>(unit->getEndTime())));
    playSound(shopbuy::kTapSound);
}

void EmployeeShopLayer::menuInvenItemObjectPlaceCallback(Ref* sender) {
    // Copied out of the sender at the start, so the id no longer depends on the cell, which goes
    // away with the window.
    const std::string id = unitIdOf(sender);
    InvenUnit* unit = InvenObjectManager::getInstance()->getById(id);
    if (!unit) return;
    ObjectPropertyData* property = DataDB::getInstance()->getObjectPropertyDataByObjectNo(unit->getNo());
    // A refusal leaves the window open, with no tap sound and no call to the owner. An object
    // without a property row skips the area test.
    if (property && ProductSelectLayer::refuseOtherArea(*property, AreaManager::getInstance()->getCurrArea()))
        return;
    if (_invenOwner) _invenOwner->invenObjectItemCallback(id);
    playSound(shopbuy::kTapSound);
    // The owner is told first and the window removed last. Without an owner the window closes all
    // the same.
    removeFromParent();
}

void EmployeeShopLayer::menuInvenItemObjectEnchantCallback(Ref* sender) {
    InvenUnit* unit = InvenObjectManager::getInstance()->getById(unitIdOf(sender));
    if (!unit) return;
    // Passing this window makes it the receiver of the result, which comes back through
    // invenObjectEnchantSuccess.
    albapopup::addToRunningScene(ObjectEnchantLayer::createWithInvenObject(this, unit));
    playSound(shopbuy::kTapSound);
}

void EmployeeShopLayer::menuInvenItemObjectSellCallback(Ref* sender) {
    InvenUnit* unit = InvenObjectManager::getInstance()->getById(unitIdOf(sender));
    if (!unit) return;
    albapopup::addToRunningScene(
        ObjectSellLayer::create(unit->getNo(), static_cast<long>(unit->getEndTime())));
    playSound(shopbuy::kTapSound);
}

// Empty, like storeObjectEnchantSuccess, because this window starts enchantments for inventory
// units only.
void EmployeeShopLayer::farmObjectEnchantSuccess(ObjectEnchantLayer*, FixedObject*, int, int, int64_t,
                                                 int64_t, int) {}

void EmployeeShopLayer::storeObjectEnchantSuccess(ObjectEnchantLayer*, FixedObject*, int) {}

void EmployeeShopLayer::invenObjectEnchantSuccess(ObjectEnchantLayer* window, InvenUnit* unit,
                                                  int newObjectNo) {
    if (!unit) return;
    // The swap returns the unit that stands for the new object number. The enchant window still
    // refers to the old unit, so it is given the new one before it can be used again; a null
    // window only skips that step.
    InvenUnit* enchanted = ObjectInvenLayer::swapEnchantedUnit(unit, newObjectNo);
    if (window) window->setInvenObject(enchanted);
}
