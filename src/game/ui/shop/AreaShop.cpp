/*
 * Builds the shop window of one area type: a row of main tabs, one product layer behind each, and
 * sort, filter and inventory buttons. Tab items and layers are made from the same category list,
 * so an index means the same category in both, and _tabs switches between them. Entering and
 * leaving the scene is passed on to _tabs inside the base class's own calls. To jump to a sub-tab
 * or product, the focus methods look up its categories in t_shop_area, switch the main tab, and
 * then go down through the layer that has become current.
 */
#include "game/ui/shop/AreaShop.h"

#include <string>

#include "base/ui/FilterLayer.h"
#include "base/ui/ListOptionMenuItem.h"
#include "base/ui/SortLayer.h"
#include "base/util/DownFileUtils.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "db/DataDB.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "game/manager/SoundManager.h"
#include "game/mission/LevelMissionTutorialManager.h"
#include "game/ui/SceneDelegates.h"
#include "game/ui/popup/AlbaPopupParts.h"
#include "game/ui/shop/AreaShopSubTabLayer.h"
#include "game/ui/shop/AreaShopTabLayer.h"

using namespace engine;

namespace {
constexpr int kMainTabSound = 23;
constexpr int kButtonSound = 32;
const Vec2 kSortAt(57, 23);
const Vec2 kFilterAt(393, 23);
// Gap between the inventory button and the right edge, equal to kSortAt.x, so the button row has
// the same margin on both sides. At a visible width of 1080 the button ends at x = 1023.
constexpr float kInvenRight = 57;

void playSound(int no) {
    SoundManager::getInstance()->playSoundByNo(no, false);
}

// The menu sits at the host's origin, so an item's position reads directly in the host's
// coordinates. The item must not be null; callers check it first.
Menu* ownMenu(Node* host, MenuItem* item) {
    Menu* menu = Menu::createWithItem(item);
    menu->setPosition(Vec2::ZERO);
    host->addChild(menu);
    return menu;
}
}  // namespace

// The order is the order of the tabs, and the second entry is the one opened first. Each number
// also forms the tab's image name and is compared with category_1 of t_shop_area.
std::vector<int> AreaShop::mainTabs(int areaType) {
    switch (areaType) {
        case 1:
            return {100, 101, 102, 103, 141, 151, 181};
        case 2:
            return {120, 121, 122, 123, 124, 142, 152, 181};
        default:
            return {};
    }
}

// The result is autoreleased: a caller has to add it to a parent or retain it, or it is freed. A
// failed init deletes the shop at once and gives null.
AreaShop* AreaShop::create(ShopDelegate* delegate, int areaType) {
    auto* shop = new AreaShop();
    if (!shop->init(delegate, areaType)) {
        delete shop;
        return nullptr;
    }
    shop->autorelease();
    return shop;
}

Node* AreaShop::createBackground() {
    const Size win = Director::getInstance()->getVisibleSize();
    LayerColor* body = LayerColor::create(Color4B(0, 0, 0, 255), win.width, win.height);
    if (Sprite* top = Sprite::createWithSpriteFrameName("mainareashop_bg_top.png")) {
        FitNodeByWidth(top, win.width);
        // Anchored at its top centre, so the art hangs from the upper edge whatever height the
        // width fit gives it; black shows below.
        top->setAnchorPoint(Vec2(0.5f, 1));
        top->setPosition(Vec2(body->getContentSize().width / 2, body->getContentSize().height));
        body->addChild(top);
    }
    return body;
}

Vector<MenuItem*> AreaShop::createTabItems(int areaType) {
    Vector<MenuItem*> items;
    for (int c : mainTabs(areaType)) {
        // Category 100 uses the images areashop_tap_100 and areashop_tap_100_p. A tab that cannot
        // be made is left out, and the count check in init then catches the difference to the
        // layers.
        const std::string name = fmtStr("areashop_tap_%d", c);
        if (MenuItemToggle* item =
                ToggleMenuItem(name, name + "_p", [this](Ref* sender) { menuTabCallback(sender); }))
            items.pushBack(item);
    }
    return items;
}

Vector<Layer*> AreaShop::createTabLayers(int areaType) {
    Vector<Layer*> layers;
    for (int c : mainTabs(areaType))
        if (AreaShopTabLayer* layer =
                AreaShopTabLayer::create(c, [this](Ref* sender) { menuItemCallback(sender); }))
            layers.pushBack(layer);
    return layers;
}

bool AreaShop::init(ShopDelegate* delegate, int areaType) {
    // The second main tab is the first current one: a type without tabs has no window.
    if (mainTabs(areaType).size() < 2) return false;
    if (!Shop::init(delegate)) return false;
    _areaType = areaType;
    Vector<MenuItem*> items = createTabItems(areaType);
    Vector<Layer*> layers = createTabLayers(areaType);
    // Switching pairs the tab and the layer at the same index, so unequal counts would open the
    // wrong list. Two tabs are the minimum because the one at index 1 is opened below.
    if (items.size() < 2 || layers.size() != items.size()) return false;

    Sprite* backdrop = Sprite::createOrPlaceholder(
        DownFileUtils::getInstance()->getUiPath("listback_icon/icon_listback_shop.png"), Size(200, 200));
    productlist::addTable(this, backdrop, Sprite::createWithSpriteFrameName("mainareashop_title.png"));
    Menu* tabMenu = productlist::addMainTabRow(this, items);
    // The layers have to be handed over before the first switch. Area type 1 then starts on
    // category 101, type 2 on 121.
    _tabs.setUpLazy(this, tabMenu, layers);
    _tabs.switchTo(items.at(1));

    // The three buttons are optional: one that cannot be created is left out and the shop still
    // opens.
    if (ShopSortMenuItem* sort = ShopSortMenuItem::create([this](Ref* s) { menuSortBarCallback(s); })) {
        sort->setAnchorPoint(Vec2::ZERO);
        sort->setPosition(kSortAt);
        ownMenu(this, sort);
    }
    if (ShopFilterMenuItem* filter =
            ShopFilterMenuItem::create([this](Ref* s) { menuFilterBarCallback(s); })) {
        filter->setAnchorPoint(Vec2::ZERO);
        filter->setPosition(kFilterAt);
        ownMenu(this, filter);
    }
    MenuItemSprite* inven = SpriteMenuItem("shop_btn_inven", [this](Ref* s) { menuInvenCallback(s); });
    if (inven) {
        inven->setAnchorPoint(Vec2(1, 0));
        inven->setPosition(Vec2(Director::getInstance()->getVisibleSize().width - kInvenRight, kSortAt.y));
        inven->setName("btn_inven");
        ownMenu(this, inven);
    }
    _statusBars = productlist::addStatusBars(this);
    return true;
}

// Null when there is no current layer or it is of another class. The result changes with each
// switch, so fetch it again after switchTab.
AreaShopTabLayer* AreaShop::getCurrentTabLayer() const {
    return dynamic_cast<AreaShopTabLayer*>(_tabs.currentLayer());
}

void AreaShop::onEnter() {
    Shop::onEnter();
    _tabs.enter();
}

void AreaShop::onExit() {
    LevelMissionTutorialManager* tutorial = LevelMissionTutorialManager::getInstance();
    // Leaving while the tutorial points at product selection passes true when no product was
    // chosen (number 0) and false when one was.
    if (tutorial->isFocusProductSelectItem())
        LevelMissionMenuManager::getInstance()->setFocus(tutorial->getNo(), _selectedProductNo == 0);
    _tabs.leave();
    Shop::onExit();
}

void AreaShop::menuItemCallback(Ref* sender) {
    Shop::menuItemCallback(sender);
}

// The sound belongs to the tap, not to the switch, so switchTab and the focus methods change tabs
// without playing it here.
void AreaShop::menuTabCallback(Ref* sender) {
    _tabs.switchTo(dynamic_cast<MenuItem*>(sender));
    playSound(kMainTabSound);
}

// Finds the layer by category and presses on through the menu child at the same index: for area
// type 1, category 102 is index 2, the third tab. A category without a layer asserts and leaves
// the current tab as it is.
void AreaShop::switchTab(int category) {
    for (size_t i = 0; i < _tabs.layers().size(); ++i) {
        auto* layer = dynamic_cast<AreaShopTabLayer*>(_tabs.layers().at(i));
        if (!layer || layer->getCategoryNo() != category) continue;
        auto& children = _tabs.menu()->getChildren();
        if (i < children.size()) _tabs.switchTo(dynamic_cast<MenuItem*>(children.at(i)));
        return;
    }
    GAME_ASSERT(false, "no tab of this category");
}

// When several rows share the sub-tab, the first one decides the main tab. Without a row the shop
// keeps its current tab.
void AreaShop::focusCategory(int subTab) {
    const std::vector<int> rows = DataDB::getInstance()->getDataNoList2(
        fmtStr("SELECT category_1 FROM t_shop_area WHERE category_2=%d", subTab));
    GAME_ASSERT(!rows.empty(), "no shop row of this sub-tab");
    if (rows.empty()) return;
    switchTab(rows[0]);
    if (AreaShopTabLayer* layer = getCurrentTabLayer()) layer->switchTab(subTab);
}

void AreaShop::focusProduct(int productNo) {
    const std::vector<int> row = DataDB::getInstance()->getDataNoList2(
        fmtStr("SELECT category_1, category_2 FROM t_shop_area WHERE product_no=%d", productNo));
    GAME_ASSERT(row.size() >= 2, "no shop row of this product");
    if (row.size() < 2) return;
    // The two columns arrive one after the other, so a product in category 103 and sub-tab 5 gives
    // 103, 5. Main tab, sub-tab and item must follow in this order, since each step works on the
    // layer selected by the one before.
    switchTab(row[0]);
    AreaShopTabLayer* layer = getCurrentTabLayer();
    if (!layer) return;
    layer->switchTab(row[1]);
    if (AreaShopSubTabLayer* list = layer->getSelectedTabLayer()) list->focusItem(productNo);
}

// The sort layer is added to the running scene rather than to the shop, as is the filter layer
// below.
void AreaShop::menuSortBarCallback(Ref*) {
    albapopup::addToRunningScene(ShopSortLayer::create());
    playSound(kButtonSound);
}

void AreaShop::menuFilterBarCallback(Ref*) {
    albapopup::addToRunningScene(ShopFilterLayer::create());
    playSound(kButtonSound);
}

void AreaShop::menuInvenCallback(Ref*) {
    if (_delegate) _delegate->shopInvenCallback();
    playSound(kButtonSound);
    // Removal runs as an action instead of a direct call, so the shop is still there while this
    // callback, started by its own button, finishes. The delegate is told before that.
    runAction(RemoveSelf::create());
}
