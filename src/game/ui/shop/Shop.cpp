/*
 * Runs a shop window's buy flow: taps and dialog answers come in, the product's type or price
 * picks a route, and the server's reply changes the player's state. Real-money buys pass through
 * startPurchase, the store, deliverPurchase, sendDataChargeInapp and onRecvDataChargeInapp; other
 * requests go from a send method to its onRecv method. _selectedProductNo carries a package from
 * the tap to its confirmation, while startPurchase binds the number into the store handler. Steps
 * shared with other windows are in shopbuy; expansions and backgrounds are applied here.
 */
#include "game/ui/shop/Shop.h"

#include <memory>

#include "base/util/Edition.h"
#include "base/util/StringUtil.h"
#include "db/DataDB.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "game/area/Area.h"
#include "game/manager/AreaManager.h"
#include "game/manager/SoundManager.h"
#include "game/ui/SceneDelegates.h"
#include "game/ui/control/ControlRows.h"
#include "game/ui/popup/AlbaPopupParts.h"
#include "game/ui/popup/AreaExpandPopupLayer.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/shop/ShopBuy.h"
#include "game/user/PlayerUser.h"
#include "network/requests/InappRequests.h"
#include "network/requests/ShopRequests.h"
#include "platform/AdManager.h"
#include "platform/IAPManager.h"
#include "platform/ProgressManager.h"

using namespace engine;

namespace {
// Compared with ProductData::getType(), so the values must match the static data.
enum ProductType {
    kGold = 3,
    kRuby = 5,
    kExpand = 6,
    kObject = 7,
    kItem = 10,
    kBackground = 11,
    kCostume = 12,
    kGiftbox = 14
};
}  // namespace

bool Shop::init(ShopDelegate* delegate) {
    if (!TouchBlockLayer::init()) return false;
    IAPManager::getInstance();
    _delegate = delegate;
    if (Node* body = createBackground()) addChild(body);
    MenuItemSprite* close = MenuItemSprite::create(albapopup::frameSprite("btn_close.png", Size(96, 96)),
                                                   albapopup::frameSprite("btn_close_p.png", Size(96, 96)),
                                                   [this](Ref* sender) { menuCloseCallback(sender); });
    close->setAnchorPoint(Vec2(1, 1));
    const Size size = getContentSize();
    close->setPosition(Vec2(size.width - 8, size.height - 8));
    close->setName("btn_close");
    Menu* menu = Menu::create();
    menu->setPosition(Vec2::ZERO);
    menu->addChild(close);
    addChild(menu);
    return true;
}

// Clears the selection each time the window enters a scene, so a number from an earlier showing
// does not carry over.
void Shop::onEnter() {
    _selectedProductNo = 0;
    TouchBlockLayer::onEnter();
}

void Shop::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    if (code == EventKeyboard::KeyCode::KEY_BACK) menuCloseCallback(nullptr);
}

void Shop::menuCloseCallback(Ref*) {
    if (edition::is(edition::KoreaFree)) AdManager::getInstance()->showInterstitialAd(AdManager::SHOP_CLOSE);
    // Comes last, because leaving the parent may drop the final reference to this window.
    removeFromParent();
}

void Shop::menuItemCallback(Ref* sender) {
    shopbuy::tapCell(this, sender, false, [this](ProductData* product, bool buyEnabled) {
        if (!buyEnabled) return;
        // The number is stored once the box is up, which is early enough because the Yes handler
        // reads it on a later tap. When no box could be shown, the earlier selection stays.
        if (shopbuy::confirmPackage(product->getNo(), [this] { buyCheckYesCallback(nullptr); }))
            _selectedProductNo = product->getNo();
    });
}

void Shop::buyCheckYesCallback(Ref*) {
    // One copy feeds the price check and both routes: a real-money price goes to startPurchase,
    // any other to the product-buy request.
    const int productNo = _selectedProductNo;
    shopbuy::confirmBuy(
        productNo, [this, productNo] { startPurchase(productNo); },
        [this, productNo] { sendDataProductBuy(productNo); });
}

// Routes by product type, not by price, and makes no cost check of its own. An unknown product
// counts as type 0, which matches no case: its number is stored and nothing is sent.
void Shop::productSelectItemCallback(int productNo, int objectNo) {
    ProductData* product = DataDB::getInstance()->getProductData(productNo);
    const int type = product ? product->getType() : 0;
    // A gold or ruby buy while the store is busy changes nothing.
    if ((type == kGold || type == kRuby) && !IAPManager::getInstance()->acceptsPurchase()) return;
    _selectedProductNo = productNo;
    switch (type) {
        case kGold:
        case kRuby:
            startPurchase(productNo);
            break;
        case kExpand:
        case kItem:
            sendDataProductBuy(productNo);
            break;
        case kObject:
            // No request is sent for an object here; the owner receives both numbers and the shop
            // closes.
            if (_delegate) _delegate->shopObjectItemCallback(productNo, objectNo);
            runAction(RemoveSelf::create());
            break;
        case kBackground:
            sendDataBackgroundBuy(productNo);
            break;
        case kCostume:
        case kGiftbox:
            GAME_ASSERT(false, "costumes and gift boxes are bought in their own shops");
            break;
        default:
            break;
    }
}

void Shop::sendDataProductBuy(int productNo) {
    shopbuy::sendProductBuy(this, productNo);
}

void Shop::onRecvDataProductBuy(ProductBuyHandler* handler) {
    // An expansion sets the area's level, shows its popup and closes the shop.
    shopbuy::applyProductBuy(shopbuy::kShopReply, handler, [this](ProductData* product, long) {
        // False hands the product to the grant of kShopReply. True skips that grant and its
        // package box; the price has already been taken in both cases.
        if (product->getType() != kExpand) return false;
        ExpandData* expand = DataDB::getInstance()->getExpandData(product->getRewardInfo().no);
        // The expansion row names the area and its new level. If the row or the area is missing,
        // the level step is skipped, but the popup and the closing still follow.
        Area* area = expand ? AreaManager::getInstance()->getArea(expand->getAreaNo()) : nullptr;
        if (area) {
            area->setLevel(expand->getLevel());
            AreaManager::getInstance()->modifyArea(area);
            area->effectExpand();
        }
        albapopup::addToRunningScene(AreaExpandPopupLayer::create(product->getNo()));
        runAction(RemoveSelf::create());
        return true;
    });
}

void Shop::sendDataBackgroundBuy(int productNo) {
    Area* area = AreaManager::getInstance()->getCurrArea();
    // The area number travels with the request; it is 0 when there is no current area.
    if (BackgroundBuyHandler* handler =
            BackgroundBuyHandler::create(productNo, area ? area->getNo() : 0, true,
                                         controlrow::replyTo(this, &Shop::onRecvDataBackgroundBuy)))
        handler->requestWithBlock();
}

void Shop::onRecvDataBackgroundBuy(BackgroundBuyHandler* handler) {
    if (!controlrow::accepted(handler)) return;
    const long objTime = shopbuy::timeOf(handler, "obj_time");
    ProductData* product = DataDB::getInstance()->getProductData(handler->getProductNo());
    if (!product) return;
    // Looked up by the handler's number and not through getCurrArea, since the current area may
    // have changed while the request was under way.
    Area* area = AreaManager::getInstance()->getArea(handler->getAreaNo());
    // Reached after the result and product checks, so a refused reply or an unknown product takes
    // no payment.
    PlayerUser::getInstance()->minusCost(product->getCostInfo());
    ProgressManager* progress = ProgressManager::getInstance();
    progress->showProgressWheel();
    if (area) area->setBackground(product->getRewardInfo().no, objTime);
    progress->hideProgressWheel();
    runAction(RemoveSelf::create());
}

void Shop::startPurchase(int productNo) {
    ProductData* product = DataDB::getInstance()->getProductData(productNo);
    if (!product) return;
    // keep and the handler's copies of it share this one extra reference, and the last of them to
    // go gives it back. If shopbuy::purchase starts nothing, that happens when this method
    // returns, so retain and release stay paired.
    retain();
    std::shared_ptr<Shop> keep(this, [](Shop* shop) { shop->release(); });
    // For a store product the price's number is the store row to buy, not an amount.
    shopbuy::purchase(product->getCostInfo().no,
                      [keep, productNo](const IAPProduct& p) { keep->deliverPurchase(productNo, p); });
}

void Shop::onPurchaseComplete(const IAPProduct& purchase) {
    deliverPurchase(_selectedProductNo, purchase);
}

void Shop::deliverPurchase(int productNo, const IAPProduct& purchase) {
    // charge finds the store row again from productNo and has already put the payment fields in
    // order, so the lambda passes them on as received.
    shopbuy::charge(productNo, purchase,
                    [this](int inappNo, const std::string& orderNo, const std::string& data,
                           const std::string& sign) { sendDataChargeInapp(inappNo, orderNo, data, sign); });
}

void Shop::sendDataChargeInapp(int inappNo, const std::string& orderNo, const std::string& paymentData,
                               const std::string& paymentSign) {
    if (ChargeInappHandler* handler =
            ChargeInappHandler::create(inappNo, orderNo, paymentData, paymentSign,
                                       controlrow::replyTo(this, &Shop::onRecvDataChargeInapp)))
        handler->requestWithBlock();
}

void Shop::onRecvDataChargeInapp(ChargeInappHandler* handler) {
    // This row grants the reward, adds a unit for a package reward and ends with box 5102.
    shopbuy::deliver(shopbuy::kShopDelivery, handler);
}
