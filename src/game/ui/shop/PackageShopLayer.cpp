/*
 * Fills a horizontal list with one cell per offered product of a table and turns list selections
 * into cell activations. A tap goes from the list's selection event to the cell, and from the
 * cell's callback to the buy confirmation, with the product number read from the sender's tag. The
 * window is attached to the package inventory from construction to destruction, so a change there
 * refreshes the existing cells in place and the list is not rebuilt.
 */
#include "game/ui/shop/PackageShopLayer.h"

#include "base/util/DownFileUtils.h"
#include "base/util/StringUtil.h"
#include "db/DataDB.h"
#include "engine/2d/Sprite.h"
#include "engine/FileUtils.h"
#include "game/ui/popup/AlbaPopupParts.h"
#include "game/ui/popup/PopupKit.h"
#include "game/ui/popup/RewardInfoPopupLayer.h"
#include "game/ui/shop/PackageShopItem.h"
#include "platform/IAPManager.h"

using namespace engine;

Sprite* packageShopBanner(const std::string& file) {
    const std::string path = DownFileUtils::getInstance()->getUiPath(file);
    if (!FileUtils::getInstance()->isFileExist(path)) return nullptr;
    return Sprite::create(path);
}

PackageShopLayer::PackageShopLayer() {
    InvenPackageManager::getInstance()->attach(this);
}

PackageShopLayer::~PackageShopLayer() {
    // Pairs with the attach in the constructor; without it the manager would go on notifying a
    // destroyed window.
    InvenPackageManager::getInstance()->detach(this);
}

bool PackageShopLayer::init(Sprite* banner, const std::string& table) {
    if (!PopupLayer::init(Size(kWidth, kHeight), nullptr, "", true)) return false;
    IAPManager::getInstance();
    const Rect r = getTableRect();
    const Size listSize(r.size.width - 60, PackageShopItem::kHeight);
    // Centring a list 60 narrower than the table leaves 30 free on each side: a table 1000 wide
    // gives a list 940 wide that starts 30 in.
    const Rect list(r.origin.x + r.size.width / 2 - listSize.width / 2, r.origin.y + 52, listSize.width,
                    listSize.height);
    if (banner) {
        banner->setPosition(Vec2(r.origin.x + r.size.width / 2, r.origin.y + r.size.height - 197));
        addChild(banner);
        _banner = banner;
    }
    _listView = popupkit::horizontalList(
        list, kItemMargin,
        [this](Ref* sender, ui::ListView::EventType type) { selectedItemEvent(sender, type); });
    addChild(_listView);

    const std::vector<int> products = DataDB::getInstance()->getDataNoList(
        fmtStr("SELECT product_no FROM %s ORDER BY show_order", table.c_str()));
    for (int productNo : products) {
        // A product left out here or without a cell gets no row, so a row index is not an index
        // into products.
        if (!shopbuy::offeredInEdition(productNo)) continue;
        PackageShopItem* cell = PackageShopItem::create(
            productNo, [this](Ref* s) { listItemCallback(s); }, [this](Ref* s) { listItemInfoCallback(s); });
        if (!cell) continue;
        // The list takes widgets, so each cell sits in the middle of a touchable row of its own
        // size. getItem relies on the cell being the row's first child.
        ui::Widget* row = ui::Widget::create();
        row->setContentSize(cell->getContentSize());
        row->setTouchEnabled(true);
        cell->setPosition(Vec2(row->getContentSize().width / 2, row->getContentSize().height / 2));
        row->addChild(cell);
        _listView->pushBackCustomItem(row);
    }
    _listView->doLayout();
    return true;
}

int PackageShopLayer::getItemCount() const {
    return _listView ? static_cast<int>(_listView->getItems().size()) : 0;
}

PackageShopItem* PackageShopLayer::getItem(int index) const {
    // Out-of-range indexes, negative ones included, give null, so selectedItemEvent can pass on
    // the list's index unchecked. Before init there is no list and the count is 0.
    if (index < 0 || index >= getItemCount()) return nullptr;
    ui::Widget* row = _listView->getItem(static_cast<ssize_t>(index));
    return row && !row->getChildren().empty() ? dynamic_cast<PackageShopItem*>(row->getChildren().at(0))
                                              : nullptr;
}

void PackageShopLayer::selectedItemEvent(Ref*, ui::ListView::EventType type) {
    // Only the end of a selection counts, and only with exactly one row highlighted; the start of
    // a touch does nothing.
    if (type != ui::ListView::EventType::ON_SELECTED_ITEM_END) return;
    if (_listView->getHighlightedItemCount() != 1) return;
    PackageShopItem* cell = getItem(static_cast<int>(_listView->getCurSelectedIndex()));
    // Activating the cell runs the callback given to it in init, which leads to listItemCallback
    // with the cell as sender.
    if (cell && cell->isEnabled()) cell->activate();
}

void PackageShopLayer::listItemCallback(Ref* sender) {
    auto* cell = dynamic_cast<Node*>(sender);
    if (!cell) return;
    openBuyConfirm(cell->getTag());
    shopbuy::playSound(shopbuy::kTapSound);
}

void PackageShopLayer::listItemInfoCallback(Ref* sender) {
    auto* button = dynamic_cast<Node*>(sender);
    ProductData* product = button ? DataDB::getInstance()->getProductData(button->getTag()) : nullptr;
    if (product)
        albapopup::addToRunningScene(RewardInfoPopupLayerPackage::create(product->getRewardInfo().no));
}

void PackageShopLayer::onInvenPackageUpdate(InvenPackage*, InvenPackage*, InvenPackage*) {
    // The three packages are ignored: whatever changed, each cell works out its state anew.
    for (int i = 0; i < getItemCount(); ++i)
        if (PackageShopItem* cell = getItem(i)) cell->refresh();
}
