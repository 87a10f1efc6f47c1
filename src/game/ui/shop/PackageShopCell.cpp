/*
 * Fills a package cell and derives whether it can be bought. initCell must succeed before refresh,
 * which reads the product; the state model also gets refresh as a callback from the constructor.
 */
#include "game/ui/shop/PackageShopCell.h"

#include "base/util/NodeHelper.h"
#include "db/DataDB.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/Random.h"
#include "game/manager/InvenPackageManager.h"
#include "game/ui/popup/AlbaPopupParts.h"
#include "game/user/PlayerUser.h"

using namespace engine;

MenuItem* addPackageInfoButton(Node* cell, int productNo, const ccMenuCallback& callback) {
    const Size size = cell->getContentSize();
    Node* holder = Node::create();
    // The 120 x 120 holder makes the touch area larger than the 48 x 48 icon centred in it.
    holder->setContentSize(Size(120, 120));
    Sprite* info = albapopup::frameSprite("shop_iteminfo.png", Size(48, 48));
    FitNodeRelative(info, Size(48, 48));
    info->setPosition(Vec2(60, 60));
    holder->addChild(info);
    MenuItemSprite* button =
        NamedButton(MenuItemSprite::create(holder, nullptr, callback), "shop_iteminfo.png");
    button->setAnchorPoint(Vec2(1, 0.5f));
    button->setPosition(Vec2(size.width, size.height - 52));
    button->setTag(productNo);
    Menu* menu = Menu::create();
    menu->setPosition(Vec2::ZERO);
    menu->addChild(button);
    cell->addChild(menu);
    return button;
}

PackageShopCell::PackageShopCell(const ShopCellState::Style* style) {
    _state.attach(
        this, [this] { refresh(); }, style);
}

bool PackageShopCell::initCell(int productNo, const ccMenuCallback& callback) {
    DataDB* db = DataDB::getInstance();
    _product = db->getProductData(productNo);
    if (!_product) return false;
    _productNo = productNo;
    // A missing package row doesn't fail the cell: the product stays and createOrPlaceholder
    // supplies the picture.
    PackageData* package = db->getPackageData(_product->getRewardInfo().no);
    Sprite* picture =
        Sprite::createOrPlaceholder(package ? package->getFullIconFullPath() : std::string(), Size(340, 535));
    if (!picture || !initWithNormalSprite(picture, nullptr, nullptr, callback)) return false;
    setTag(productNo);
    setName("package_" + std::to_string(productNo));
    return true;
}

void PackageShopCell::refresh() {
    const int packageNo = _product->getRewardInfo().no, limit = _product->getOwnLimit();
    InvenPackageManager* packages = InvenPackageManager::getInstance();
    // A limit of 0 means no limit, so the sold-out state is left untouched. With a limit of 2,
    // owning 2 sells it out.
    if (limit > 0) setSoldout(packages->getNum(packageNo, 0) >= limit);
    // A rebuy time of 1000 at clock 940 locks for 60 seconds; 0 or less unlocks.
    const long left = packages->getRebuyEnableTime(packageNo) - static_cast<long>(Clock::now());
    setRebuyLocked(left > 0, left);
    // Sold out and rebuy lock come before the level lock, which is not recomputed while either is
    // set. A player exactly at the unlock level may buy.
    if (!isSoldout() && !isRebuyLocked()) {
        const int unlock = _product->getUnlockLevel();
        setLevelLocked(PlayerUser::getInstance()->getLevel() < unlock, unlock);
    }
    // Must stay last, since it reads the states set above.
    setEnabled(!_state.blocksBuy());
}
