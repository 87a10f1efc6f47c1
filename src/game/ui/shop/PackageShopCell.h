// What the package cells of the package windows share: the package's full picture as a menu item
// tagged with its product number, and the three states of the one cell state model (level lock, sold
// out only with an own limit above 0, rebuy lock until the stored rebuy time), tappable only when
// none is set. Each cell class gives its overlay style.
#pragma once

#include "engine/2d/MenuItem.h"
#include "game/ui/shop/ShopCellState.h"

namespace engine {
class Label;
}  // namespace engine
class ProductData;

// The information button of a package cell: a 120 x 120 item showing "shop_iteminfo.png" fitted to
// 48 x 48, anchored middle right at the cell's right edge 52 below its top, tagged with the product
// number, in its own menu on the cell.
engine::MenuItem* addPackageInfoButton(engine::Node* cell, int productNo,
                                       const engine::ccMenuCallback& callback);

class PackageShopCell : public engine::MenuItemSprite {
public:
    virtual int getProductNo() const { return _productNo; }

    // Recomputes the three states from the package inventory and the player's level.
    void refresh();
    bool isLevelLocked() const { return _state.is(ShopCellState::LevelLocked); }
    bool isSoldout() const { return _state.is(ShopCellState::Soldout); }
    bool isRebuyLocked() const { return _state.is(ShopCellState::RebuyLocked); }
    void setLevelLocked(bool locked, int unlockLevel) { _state.setLevelLocked(locked, unlockLevel); }
    void setSoldout(bool soldout) { _state.setSoldout(soldout); }
    void setRebuyLocked(bool locked, long remainSeconds) { _state.setRebuyLocked(locked, remainSeconds); }
    void rebuyRemainTimeStep(float dt) { _state.rebuyStep(dt); }

    ProductData* getProductData() const { return _product; }
    const ShopCellState& getState() const { return _state; }
    engine::Node* getStateOverlay() const { return _state.getOverlay(); }
    // The countdown of the rebuy overlay; null while another overlay shows.
    engine::Label* getRebuyTimeLabel() const {
        return _state.shown() == ShopCellState::RebuyLocked ? _state.getBarLabel() : nullptr;
    }

protected:
    explicit PackageShopCell(const ShopCellState::Style* style);
    // The full picture of the product's package, the tap callback and the tag; false for a product
    // without a row.
    bool initCell(int productNo, const engine::ccMenuCallback& callback);

    int _productNo = 0;
    ProductData* _product = nullptr;  // not owned
    ShopCellState _state;
};
