/*
 * Builds a package cell in two steps, the shared cell setup and then the information button, and
 * draws its state once before handing it out.
 */
#include "game/ui/shop/PackageShopItem.h"

using namespace engine;

PackageShopItem::PackageShopItem() : PackageShopCell(&ShopCellState::kPackageCells) {}

PackageShopItem* PackageShopItem::create(int productNo, const ccMenuCallback& callback,
                                         const ccMenuCallback& infoCallback) {
    return createWithInit<PackageShopItem>(productNo, callback, infoCallback);
}

bool PackageShopItem::init(int productNo, const ccMenuCallback& callback,
                           const ccMenuCallback& infoCallback) {
    // A failed cell setup stops here, before any button is added.
    if (!initCell(productNo, callback)) return false;
    _infoButton = addPackageInfoButton(this, productNo, infoCallback);
    refresh();
    return true;
}
