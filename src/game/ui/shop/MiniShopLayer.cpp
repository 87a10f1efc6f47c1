/*
 * Opens a small window for one object kind, finds the product that the area shop lists for it and
 * shows either a buy button or the reason there is none. Both ways of creating it end in
 * initByObject, which picks the product and applies the buy limits. A tap on buy opens the product
 * selection window with this window as its delegate; the choice comes back through
 * productSelectItemCallback, becomes a buy request, and a successful reply shows a confirmation
 * and closes the window.
 */
#include "game/ui/shop/MiniShopLayer.h"

#include "base/util/Edition.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/ui/control/ControlRows.h"
#include "game/ui/popup/AlbaPopupParts.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/shop/ProductSelectLayer.h"
#include "game/ui/shop/ShopBuy.h"
#include "game/ui/shop/ShopItem.h"
#include "game/user/PlayerUser.h"
#include "network/requests/ShopRequests.h"
#include "platform/IgawManager.h"

using namespace engine;

namespace {
constexpr int kMessageStyle = 58;
constexpr int kCardNameStyle = 22;
constexpr float kCellY = 449;
constexpr float kButtonY = 92;
constexpr int kRowBought = 5106;
enum { kPackage = 15, kOfferWall = 16 };

// The lowest-numbered product of the property that the area shop lists, 0 for none.
int listedProductOf(int propertyNo) {
    // The inner join keeps only products that have a row in t_shop_area as well, and the ordering
    // makes the front row the lowest number. If products 40 and 57 both give the property and are
    // both listed, the result is 40.
    const std::vector<int> rows = DataDB::getInstance()->getDataNoList(fmtStr(
        "SELECT prodT.no FROM t_product_object AS prodT \t\t\t\t\t\t\t INNER JOIN t_shop_area AS shopT "
        "\t\t\t\t\t\t\t ON prodT.reward_no = %d AND prodT.no = shopT.product_no \t\t\t\t\t\t\t ORDER BY "
        "prodT.no",
        propertyNo));
    return rows.empty() ? 0 : rows.front();
}

std::string text(const char* key) {
    return DownDic::getInstance()->get(key);
}
}  // namespace

// Both factories share this, with the init to run passed as a member pointer. The window is handed
// to autorelease only after init succeeds; until then it is owned here, so a failed init deletes
// it and the caller gets null.
MiniShopLayer* MiniShopLayer::createBy(bool (MiniShopLayer::*init)(int), int no) {
    auto* window = new MiniShopLayer();
    if (!(window->*init)(no)) {
        delete window;
        return nullptr;
    }
    window->autorelease();
    return window;
}

MiniShopLayer* MiniShopLayer::createByObject(int objectNo) {
    return createBy(&MiniShopLayer::initByObject, objectNo);
}

MiniShopLayer* MiniShopLayer::createByProduct(int productNo) {
    return createBy(&MiniShopLayer::initByProduct, productNo);
}

// Goes from the product to its reward number, takes that as a property number and uses the
// lowest-numbered object row with it. Only the object number is passed on, so initByObject looks
// up the listed product afresh, and _productNo can differ from the number given here. A missing
// product and a property without objects both end in the same failure.
bool MiniShopLayer::initByProduct(int productNo) {
    ProductData* product = DataDB::getInstance()->getProductData(productNo);
    const std::vector<int> objects =
        product
            ? DataDB::getInstance()->getDataNoList(fmtStr(
                  "SELECT no FROM t_object WHERE property_no=%d ORDER BY no", product->getRewardInfo().no))
            : std::vector<int>{};
    if (objects.empty()) {
        GAME_ASSERT(false, "the mini shop's product has no object row");
        return false;
    }
    return initByObject(objects.front());
}

bool MiniShopLayer::initByObject(int objectNo) {
    if (!PopupLayer::init(Size(kWidth, kHeight), text("minishop_title"), true)) return false;
    ObjectData* object = DataDB::getInstance()->getObjectData(objectNo);
    // Returning false here makes createBy delete the window, frame included.
    if (!object) return false;
    _objectNo = objectNo;
    const Rect r = getTableRect();
    const Vec2 centre(r.origin.x + r.size.width / 2, 0);

    _messageLabel =
        LabelFactory::create(kMessageStyle, "", Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP);
    // The message and the buy button share one position. The button starts hidden and the message
    // starts empty, and every path through the rest of init fills in the message or shows the
    // button, not both.
    _messageLabel->setPosition(Vec2(centre.x, r.origin.y + kButtonY));
    addChild(_messageLabel);

    _buyButton = SpriteMenuItem("popup_btn_buy", [this](Ref* s) { buyCallback(s); });
    _buyButton->setPosition(Vec2(centre.x, r.origin.y + kButtonY));
    _buyButton->setVisible(false);
    Menu* menu = Menu::create();
    menu->setPosition(Vec2::ZERO);
    menu->addChild(_buyButton);
    addChild(menu);

    _productNo = listedProductOf(object->getPropertyNo());
    ProductData* product = DataDB::getInstance()->getProductData(_productNo);
    const Vec2 cellAt(centre.x, r.origin.y + kCellY);
    // The cell's own tap does nothing; buying goes through the button below it.
    _cell = product ? ShopItem::create(product->getType(), _productNo, [](Ref*) {}) : nullptr;
    // Having nothing to sell is not a failure: the window still opens, with a plain card and the
    // no-product message, and the button stays hidden. Returning here also keeps applyBuyLimits
    // from running, since it uses the product and the cell without checking them.
    if (!_cell) {
        showCard(cellAt);
        _messageLabel->setString(text("minishop_buylimit_no_product"));
        return true;
    }
    _cell->setPosition(cellAt);
    addChild(_cell);
    applyBuyLimits();
    return true;
}

// Stands in for the product cell, at the same position and with the size of a ShopItem. It needs
// _objectNo to name an existing object row, which initByObject has checked before calling it.
void MiniShopLayer::showCard(const Vec2& at) {
    ObjectData* object = DataDB::getInstance()->getObjectData(_objectNo);
    _card = albapopup::frameSprite("shop_itemtable.png", ShopItem::GetSize());
    _card->setPosition(at);
    addChild(_card);
    const Size card = _card->getContentSize();
    ObjectPropertyData* property = DataDB::getInstance()->getObjectPropertyData(object->getPropertyNo());
    if (Label* name =
            LabelFactory::create(kCardNameStyle, property ? property->getName() : "",
                                 Size(card.width - 32, 0), TextHAlignment::CENTER, TextVAlignment::TOP)) {
        // Anchored at the middle of its top edge, so the name's top stays 51 below the card's top
        // however tall the text is. A missing property row leaves the name empty.
        name->setAnchorPoint(Vec2(0.5f, 1));
        name->setPosition(Vec2(card.width / 2, card.height - 51));
        _card->addChild(name);
    }
    Sprite* icon = Sprite::createOrPlaceholder(object->getIconFullPath());
    if (icon) {
        icon->setScale(1.5f);
        icon->setPosition(Vec2(card.width / 2, card.height / 2));
        _card->addChild(icon);
    }
}

// The checks run in order and the first that holds sets the message, so a product that is not for
// sale says so even when the player's level is also too low. The level test is strict: with an
// unlock level of 12, a level 11 player gets the message and a locked cell, while a level 12
// player gets the button.
void MiniShopLayer::applyBuyLimits() {
    ProductData* product = DataDB::getInstance()->getProductData(_productNo);
    const int unlock = product->getUnlockLevel();
    if (!product->getIsPurchase()) {
        _messageLabel->setString(text("minishop_buylimit_no_product"));
    } else if (product->getOwnLimit() > 0) {
        _messageLabel->setString(text("minishop_buylimit_only_mytown"));
    } else if (unlock > PlayerUser::getInstance()->getLevel()) {
        _messageLabel->setString(text("minishop_buylimit_under_level"));
        _cell->setLevelLocked(true, unlock);
    } else {
        _buyButton->setVisible(true);
    }
}

void MiniShopLayer::buyCallback(Ref*) {
    shopbuy::playSound(shopbuy::kTapSound);
    // The product is looked up again from its number, as no pointer to it is kept between calls.
    ProductData* product = DataDB::getInstance()->getProductData(_productNo);
    if (!product) return;
    // Packages stop here with an assertion, and an offer wall product opens the platform's wall
    // without any buy request. Every other type goes on to the selection window.
    switch (product->getType()) {
        case kPackage:
            GAME_ASSERT(false, "a package reached the mini shop's buy button");
            return;
        case kOfferWall:
            IgawManager::getInstance()->showOfferWall();
            return;
        default:
            // Passing this window as the delegate is what brings the chosen product and object
            // back to productSelectItemCallback.
            albapopup::addToRunningScene(ProductSelectLayer::create(this, _productNo, true, true, false));
    }
}

void MiniShopLayer::productSelectItemCallback(int productNo, int objectNo) {
    sendDataProductBuy(productNo, objectNo);
}

void MiniShopLayer::sendDataProductBuy(int productNo, int objectNo) {
    // The same kMiniShopReply is used again when the reply is applied; change the two together.
    shopbuy::sendBuy(shopbuy::kMiniShopReply, productNo, objectNo,
                     controlrow::replyTo(this, &MiniShopLayer::onRecvDataProductBuy));
}

void MiniShopLayer::onRecvDataProductBuy(ProductBuyHandler* handler) {
    ProductData* product = shopbuy::applyProductBuy(shopbuy::kMiniShopReply, handler);
    // Without a product from the reply there is no confirmation and the window stays open.
    if (!product) return;
    // The confirmation depends on its popup row, but closing does not: if the row is missing, the
    // window still closes. The product's name is filled into the row's message.
    if (PopupData* row = DataDB::getInstance()->getPopupData(kRowBought))
        albapopup::addToRunningScene(
            BasePopupLayer::createWithOk(row->getTitle(), fmtChecked(row->getMsg(), product->getName()),
                                         row->getIconFullPath(), [](Ref*) {}));
    closeWithAnim();
}
