// The product cell of every shop list: a card with the product's name, icon, price and badge, covered
// by the overlay of its state (ShopCellState); one subclass per product type, each with its own
// refresh rule. Also the six product sorts of the shop lists and the fixed cell size.
#pragma once

#include <string>
#include <vector>

#include "common/CostInfo.h"
#include "engine/2d/MenuItem.h"
#include "game/manager/InvenPackageManager.h"
#include "game/ui/shop/ShopCellState.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class ExpandData;
class ProductData;

class ShopItem : public engine::MenuItemSprite {
public:
    static constexpr int kStars = 4;
    static constexpr float kWidth = 340;
    static constexpr float kHeight = 535;

    // The cell of the product type; null (with an assertion line) for a type without a cell class.
    static ShopItem* create(int productType, int productNo, const engine::ccMenuCallback& callback);
    static engine::Size GetSize() { return engine::Size(kWidth, kHeight); }

    // Re-evaluates the state; nothing in the cells without a rule.
    virtual void refresh() {}
    virtual bool isLevelLocked() const { return _state.is(ShopCellState::LevelLocked); }
    virtual void setLevelLocked(bool locked, int unlockLevel) { _state.setLevelLocked(locked, unlockLevel); }
    // The "buy: count/limit" label, then sold out when the count reaches the limit.
    virtual void setSold(int count, int limit);
    virtual bool isSoldout() const { return _state.is(ShopCellState::Soldout); }
    virtual void setSoldout(bool soldout) { _state.setSoldout(soldout); }
    virtual bool isCompleted() const { return _state.is(ShopCellState::Completed); }
    virtual void setCompleted(bool completed) { _state.setCompleted(completed); }
    using engine::MenuItemSprite::init;
    // The card cell: "shop_itemtable.png" (grey while pressed), name, icon, price bar, badge.
    virtual bool init(int productType, int productNo, const engine::ccMenuCallback& callback);
    // A cell of the given pictures only.
    virtual bool initWithFullImage(int productType, int productNo, engine::Node* normal,
                                   engine::Node* pressed, const engine::ccMenuCallback& callback);
    virtual int getProductType() const { return _productType; }
    virtual int getProductNo() const { return _productNo; }
    virtual const CostInfo& getCostInfo() const { return _costInfo; }

    bool isRebuyLocked() const { return _state.is(ShopCellState::RebuyLocked); }
    void setRebuyLocked(bool locked, long remainSeconds) { _state.setRebuyLocked(locked, remainSeconds); }
    void rebuyRemainTimeStep(float dt) { _state.rebuyStep(dt); }
    // The bobbing arrow over the cell; a second focus is a caller error.
    void focus();
    void unfocus();
    // The empty stars of the award's steps (made on the first call).
    void setAwardNo(int awardNo);
    // The full stars up to the level.
    void setAwardCompleteLevel(int level);

    // Sorts of list entries whose first child is a cell (unstable, one key each, no tie-break).
    static void SortNew(std::vector<engine::Node*>& entries);
    static void SortOld(std::vector<engine::Node*>& entries);
    static void SortLevelHigh(std::vector<engine::Node*>& entries);
    static void SortLevelLow(std::vector<engine::Node*>& entries);
    static void SortPriceHigh(std::vector<engine::Node*>& entries);
    static void SortPriceLow(std::vector<engine::Node*>& entries);
    static bool compareNew(engine::Node* a, engine::Node* b);
    static bool compareOld(engine::Node* a, engine::Node* b);
    static bool compareLevelHigh(engine::Node* a, engine::Node* b);
    static bool compareLevelLow(engine::Node* a, engine::Node* b);
    static bool comparePriceHigh(engine::Node* a, engine::Node* b);
    static bool comparePriceLow(engine::Node* a, engine::Node* b);
    // The sort of a ShopSortManager sort type (0 keeps the table order).
    static void sortBy(int sortType, std::vector<engine::Node*>& entries);

    ProductData* getProductData() const { return _product; }
    const ShopCellState& getState() const { return _state; }
    engine::Node* getStateOverlay() const { return _state.getOverlay(); }
    engine::Label* getSoldLabel() const { return _soldLabel; }
    engine::Label* getRebuyTimeLabel() const {
        return _state.shown() == ShopCellState::RebuyLocked ? _state.getBarLabel() : nullptr;
    }
    float getRebuyRemainTime() const { return _state.getRebuyRemain(); }
    engine::Sprite* getBadge() const { return _badge; }
    engine::Sprite* getFocusArrow() const { return _focusArrow; }
    int getAwardNo() const { return _awardNo; }
    engine::Sprite* getStar(int i, bool full) const;

protected:
    ShopItem();
    // The level rule: locked while the player's level is below the product's unlock level.
    void applyLevelRule();

    int _productType = 0;
    int _productNo = 0;
    ProductData* _product = nullptr;  // not owned
    CostInfo _costInfo;
    ShopCellState _state;
    engine::Label* _soldLabel = nullptr;
    engine::Sprite* _badge = nullptr;
    engine::Sprite* _focusArrow = nullptr;
    int _awardNo = 0;
    bool _starsMade = false;
    engine::Sprite* _starEmpty[kStars] = {};
    engine::Sprite* _starFull[kStars] = {};

private:
    void storeProduct(int productType, int productNo);
};

// What a cell class adds to ShopItem: its product type, whether it refreshes by the level rule, and
// its own create and init (the card, then extra parts and the first refresh).
template <class Self, int kType, bool kLevelRule>
class ShopItemKind : public ShopItem {
public:
    static constexpr int kProductType = kType;
    static Self* create(int productNo, const engine::ccMenuCallback& callback) {
        auto* cell = new Self();
        if (!cell->init(productNo, callback)) {
            delete cell;
            return nullptr;
        }
        cell->autorelease();
        return cell;
    }
    using ShopItem::init;
    virtual bool init(int productNo, const engine::ccMenuCallback& callback) {
        if (!build(productNo, callback) || !addParts()) return false;
        if (refreshes()) refresh();
        return true;
    }
    void refresh() override {
        if (kLevelRule) applyLevelRule();
    }

protected:
    virtual bool build(int productNo, const engine::ccMenuCallback& callback) {
        return ShopItem::init(kType, productNo, callback);
    }
    virtual bool addParts() { return true; }
    virtual bool refreshes() const { return kLevelRule; }
};

class ShopItemGold final : public ShopItemKind<ShopItemGold, 3, false> {};
class ShopItemRuby final : public ShopItemKind<ShopItemRuby, 5, false> {};
class ShopItemItem final : public ShopItemKind<ShopItemItem, 10, true> {};
class ShopItemBackground final : public ShopItemKind<ShopItemBackground, 11, true> {};
class ShopItemCostume final : public ShopItemKind<ShopItemCostume, 12, true> {};
class ShopItemGiftbox final : public ShopItemKind<ShopItemGiftbox, 14, true> {};

// Its picture is the product's icon file, with no pressed image.
class ShopItemAdbrixOfferWall final : public ShopItemKind<ShopItemAdbrixOfferWall, 16, false> {
protected:
    bool build(int productNo, const engine::ccMenuCallback& callback) override;
};

// Only the current area's expansions: sold out when reached, the level rule for the next step, locked
// beyond it.
class ShopItemAreaExpand final : public ShopItemKind<ShopItemAreaExpand, 6, false> {
public:
    void refresh() override;
    ExpandData* getExpandData() const { return _expand; }

protected:
    bool addParts() override;
    bool refreshes() const override { return true; }

private:
    ExpandData* _expand = nullptr;
};

// The sold count against the own limit, the level rule, the area mark and the award stars.
class ShopItemObject final : public ShopItemKind<ShopItemObject, 7, false> {
public:
    void refresh() override;

protected:
    bool addParts() override;
    bool refreshes() const override { return true; }
};

// The package's own picture with an information button; refreshes on every package-inventory change.
class ShopItemPackage final : public ShopItemKind<ShopItemPackage, 15, false>, public IInvenPackageObserver {
public:
    ShopItemPackage();
    ~ShopItemPackage() override;
    void onInvenPackageUpdate(InvenPackage* added, InvenPackage* removed, InvenPackage* modified) override;
    void refresh() override;
    void menuInfoCallback(engine::Ref* sender);

protected:
    bool build(int productNo, const engine::ccMenuCallback& callback) override;
    bool addParts() override;
    bool refreshes() const override { return true; }
};
