/*
 * Lays out a fixed window for one item product and, on the buy button, gives way to ItemBuyLayer.
 * init checks the product, then places the icon, price, description and button by offsets from the
 * table rectangle's lower left corner. The product number stored there is what menuBuyCallback
 * passes on.
 */
#include "game/ui/shop/ProductSelectLayerItem.h"

#include "base/util/NodeHelper.h"
#include "common/CostInfoWidgets.h"
#include "db/DataDB.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/manager/SoundManager.h"
#include "game/ui/control/ItemBuyLayer.h"
#include "game/ui/popup/AlbaPopupParts.h"
#include "game/ui/popup/PopupKit.h"

using namespace engine;

namespace {

// The icon is fitted to 250 * 0.8 = 200 on a side, which leaves a rim of the box visible.
constexpr float kIconFit = 0.8f;

}  // namespace

ProductSelectLayerItem* ProductSelectLayerItem::create(int productNo) {
    return createWithInit<ProductSelectLayerItem>(productNo);
}

bool ProductSelectLayerItem::init(int productNo) {
    ProductData* product = DataDB::getInstance()->getProductData(productNo);
    // The product is tested before the base window is set up, so a wrong number builds nothing.
    // The null test must come first, as the reward is read through the pointer.
    if (!product || product->getRewardInfo().type != kRewardItem) {
        log("%s(%d) product %d is no item product", __FILE__, __LINE__, productNo);
        return false;
    }
    if (!PopupLayer::init(Size(1000, 766), product->getName(), true)) return false;
    _productNo = productNo;
    const Rect t = getTableRect();
    // Centre shared by the box and the icon; the price hangs below it, at 419 - 170 = 249 above
    // the table's bottom edge.
    const Vec2 box(t.origin.x + kBoxAt.x, t.origin.y + kBoxAt.y);

    // Added before the icon so that it lies behind it.
    _iconBox = albapopup::table9("popup_listtable9.png", kBoxSize);
    if (_iconBox) {
        _iconBox->setName("icon_box");
        _iconBox->setPosition(box);
        addChild(_iconBox);
    }
    _icon = Sprite::createOrPlaceholder(product->getIconFullPath(), kBoxSize);
    _icon->setName("icon");
    FitNodeRelative(_icon, Size(kBoxSize.width * kIconFit, kBoxSize.height * kIconFit));
    _icon->setPosition(box);
    addChild(_icon);

    _priceBar = CostInfoBar::create(product->getCostInfo());
    if (_priceBar) {
        _priceBar->setName("price");
        _priceBar->setScale(kPriceScale);
        _priceBar->setPosition(Vec2(box.x, box.y - kPriceBelowBox));
        addChild(_priceBar);
    }

    _descLabel = LabelFactory::create(kDescStyle, product->getInfoDesc(), Size(kDescWidth, 0),
                                      popupkit::textAlign(), TextVAlignment::CENTER);
    if (_descLabel) {
        _descLabel->setName("desc");
        _descLabel->setPosition(Vec2(t.origin.x + kDescAt.x, t.origin.y + kDescAt.y));
        addChild(_descLabel);
    }

    _buyItem = SpriteMenuItem("popup_btn_buy", [this](Ref* sender) { menuBuyCallback(sender); });
    _buyItem->setPosition(Vec2(t.origin.x + t.size.width / 2, t.origin.y + kBuyY));
    Menu* menu = Menu::createWithItem(_buyItem);
    // With the menu at the origin, the button's position counts in window coordinates.
    menu->setPosition(Vec2::ZERO);
    addChild(menu);
    return true;
}

void ProductSelectLayerItem::menuBuyCallback(Ref*) {
    albapopup::addToRunningScene(ItemBuyLayer::create(_productNo));
    SoundManager::getInstance()->playSoundByNo(kBuySound, false);
    // Comes last, because the removal can destroy this window and _productNo is read above.
    removeFromParent();
}
