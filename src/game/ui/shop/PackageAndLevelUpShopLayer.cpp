/*
 * Builds a dimmed window whose pages all lie at one point, with the current one visible. init
 * collects the cells and shows the first; the arrows go through turnPage, which swaps visibility.
 * A tap passes the cell's tag to the buy steps of PackageShopBuy, and a change in the package
 * inventory comes back through onInvenPackageUpdate, which recomputes the state of each page.
 */
#include "game/ui/shop/PackageAndLevelUpShopLayer.h"

#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "db/DataDB.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/Layer.h"
#include "game/manager/PackageAndLevelUpShopManager.h"
#include "game/ui/shop/PackageAndLevelUpShopItem.h"
#include "platform/IAPManager.h"

using namespace engine;

// The window observes from construction to destruction. An update that arrives before init has
// made pages finds an empty list, and the destructor detaches even when init failed, so the
// manager keeps no pointer to a dead window.
PackageAndLevelUpShopLayer::PackageAndLevelUpShopLayer() {
    InvenPackageManager::getInstance()->attach(this);
}

PackageAndLevelUpShopLayer::~PackageAndLevelUpShopLayer() {
    InvenPackageManager::getInstance()->detach(this);
}

PackageAndLevelUpShopLayer* PackageAndLevelUpShopLayer::create(bool packageEnable, bool levelUpEnable,
                                                               int level, long levelUpTime) {
    return controlrow::create<PackageAndLevelUpShopLayer>(packageEnable, levelUpEnable, level, levelUpTime);
}

bool PackageAndLevelUpShopLayer::init(bool packageEnable, bool levelUpEnable, int level, long levelUpTime) {
    if (!TouchBlockLayer::initWithColor(Color4B(0, 0, 0, 192))) return false;
    IAPManager::getInstance();
    const Size win = getContentSize();
    _container = Layer::create();
    _container->setContentSize(Size(kWidth, kHeight));
    // A Layer ignores its anchor point by default; without this line the container would not be
    // centred.
    _container->setIgnoreAnchorPointForPosition(false);
    _container->setAnchorPoint(Vec2(0.5f, 0.5f));
    _container->setPosition(Vec2(win.width / 2, win.height / 2));
    addChild(_container);

    _closeButton = SpriteMenuItem("btn_close", [this](Ref* s) { menuCloseCallback(s); });
    _closeButton->setAnchorPoint(Vec2(1, 1));
    _closeButton->setPosition(Vec2(kWidth, kHeight));
    _prevArrow = SpriteMenuItem("share_arrowbtn_global_l", [this](Ref* s) { menuPrevCallback(s); });
    _prevArrow->setAnchorPoint(Vec2(1, 0.5f));
    // Both arrows stand 8 outside the container, beside the page.
    _prevArrow->setPosition(Vec2(-8, kHeight / 2));
    _prevArrow->setVisible(false);
    _nextArrow = SpriteMenuItem("share_arrowbtn_global_r", [this](Ref* s) { menuNextCallback(s); });
    _nextArrow->setAnchorPoint(Vec2(0, 0.5f));
    _nextArrow->setPosition(Vec2(kWidth + 8, kHeight / 2));
    _nextArrow->setVisible(false);
    Menu* buttons = Menu::create();
    buttons->setPosition(Vec2::ZERO);
    buttons->addChild(_closeButton);
    buttons->addChild(_prevArrow);
    buttons->addChild(_nextArrow);
    // The higher order keeps the close button and arrows above the pages, which are added later at
    // order 0.
    _container->addChild(buttons, 1);

    _pageMenu = Menu::create();
    _pageMenu->setPosition(Vec2::ZERO);
    collectPages(packageEnable, levelUpEnable, level, levelUpTime);
    _container->addChild(_pageMenu, 0);

    if (!_pages.empty()) {
        _currentPage = 0;
        _pages.front()->setVisible(true);
    }
    if (_pages.size() >= 2) _nextArrow->setVisible(true);
    // Opening the window clears the new mark, even if no page was found.
    PackageAndLevelUpShopManager::getInstance()->setNewMarkWithSave(false);
    return true;
}

void PackageAndLevelUpShopLayer::collectPages(bool packageEnable, bool levelUpEnable, int level,
                                              long levelUpTime) {
    DataDB* db = DataDB::getInstance();
    auto add = [this](const std::vector<int>& products, long endTime) {
        for (int productNo : products) {
            if (!shopbuy::offeredInEdition(productNo)) continue;
            // A cell that can't be made, for example because its product has no row, is left out
            // and takes no page number.
            PackageAndLevelUpShopItem* cell = PackageAndLevelUpShopItem::create(
                productNo, endTime, [this](Ref* s) { menuItemCallback(s); });
            if (!cell) continue;
            cell->setPosition(Vec2(kWidth / 2, kHeight / 2));
            cell->setVisible(false);
            // The menu holds the cells as children, while _pages has plain pointers. A cell taken
            // out of the menu must leave _pages too.
            _pageMenu->addChild(cell);
            _pages.push_back(cell);
        }
    };
    if (packageEnable)
        add(db->getDataNoList(fmtStr(
                "SELECT product_no FROM t_shop_package_n_levelup WHERE level=%d ORDER BY show_order", 0)),
            0);
    // Level-up offers also need a keep-time row for the level; without one they are skipped and
    // the packages remain.
    if (!levelUpEnable) return;
    ShopPackageAndLevelUpKeepTimeData* keep = db->getShopPackageAndLevelUpKeepTimeData(level);
    if (!keep) return;
    // The level!=0 condition keeps level 0 from listing the packages a second time. The end time
    // is the level-up second plus the keep time: 5000 + 3600 gives 8600.
    add(db->getDataNoList(fmtStr(
            "SELECT product_no FROM t_shop_package_n_levelup WHERE level!=0 AND level=%d ORDER BY show_order",
            level)),
        levelUpTime + keep->getKeepTimeSec());
}

PackageAndLevelUpShopItem* PackageAndLevelUpShopLayer::getPage(int index) const {
    return index >= 0 && index < getPageCount() ? _pages[static_cast<size_t>(index)] : nullptr;
}

// Removal may destroy the window, so nothing may use its members afterwards. A running buy request
// holds its own reference, so its reply still finds the window.
void PackageAndLevelUpShopLayer::menuCloseCallback(Ref*) {
    removeFromParent();
}

void PackageAndLevelUpShopLayer::menuPrevCallback(Ref*) {
    turnPage(-1);
}

void PackageAndLevelUpShopLayer::menuNextCallback(Ref*) {
    turnPage(1);
}

// Pages don't wrap. The sound plays even when the range check stops the turn, and that check also
// covers an empty list, where no index is valid. With 3 pages, a step from 1 to 2 hides the next
// arrow and keeps the previous one.
void PackageAndLevelUpShopLayer::turnPage(int step) {
    shopbuy::playSound(shopbuy::kTapSound);
    const int next = _currentPage + step;
    if (next < 0 || next >= getPageCount()) return;
    _pages[static_cast<size_t>(_currentPage)]->setVisible(false);
    _currentPage = next;
    _pages[static_cast<size_t>(_currentPage)]->setVisible(true);
    _prevArrow->setVisible(_currentPage > 0);
    _nextArrow->setVisible(_currentPage < getPageCount() - 1);
}

void PackageAndLevelUpShopLayer::menuItemCallback(Ref* sender) {
    auto* cell = dynamic_cast<Node*>(sender);
    // The tag is the product number that initCell set on the cell.
    if (cell) openBuyConfirm(cell->getTag());
}

void PackageAndLevelUpShopLayer::onInvenPackageUpdate(InvenPackage*, InvenPackage*, InvenPackage*) {
    for (PackageAndLevelUpShopItem* page : _pages) page->refresh();
}

void PackageAndLevelUpShopLayer::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    if (code == EventKeyboard::KeyCode::KEY_BACK) menuCloseCallback(nullptr);
}

void PackageAndLevelUpShopLayer::onTouchEnded(Touch*, Event*) {
    menuCloseCallback(nullptr);
}
