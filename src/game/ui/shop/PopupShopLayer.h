// The popup shops: a popup frame with a title picture and one horizontal list of product cells from
// one table. A tapped cell opens the product selection window; a confirmed buy is paid with the
// product-buy request and granted from its reply; then the kind closes with its animation or
// refreshes its cells. The kinds differ by a row (table, title, closing after a buy) and an extra
// element of their own.
#pragma once

#include <string>

#include "engine/ui/ListView.h"
#include "game/ui/control/ControlRows.h"
#include "game/ui/popup/PopupLayer.h"
#include "game/ui/shop/ProductSelectDelegate.h"

class ProductBuyHandler;
namespace engine {
class Sprite;
}

struct PopupShopRow {
    const char* window;
    const char* query;  // lists the product numbers
    const char* title;  // picture in the UI folder
    bool closeAfterBuy;
};

class PopupShopLayer : public PopupLayer, public ProductSelectDelegate {
public:
    static constexpr float kWidth = 1314;
    static constexpr float kHeight = 1029;

    virtual void onRecvDataProductBuy(ProductBuyHandler* handler);
    void productSelectItemCallback(int productNo, int objectNo) override;
    using PopupLayer::init;
    // The title may be null (the window is built without it).
    virtual bool init(const std::string& query, engine::Sprite* title, bool closeAfterBuy);
    // Fills the list on the first entry.
    void onEnter() override;

    void listItemCallback(engine::Ref* sender);
    void sendDataProductBuy(int productNo, int objectNo);
    // Every cell re-evaluates its state.
    void refreshListItems();
    void selectedItemEvent(engine::Ref* sender, engine::ui::ListView::EventType type);

    const std::string& getQuery() const { return _query; }
    engine::ui::ListView* getListView() const { return _listView; }
    bool isFilled() const { return _filled; }
    bool isCloseAfterBuy() const { return _closeAfterBuy; }
    engine::Sprite* getTitleSprite() const { return _titleSprite; }

protected:
    // The row's title picture, then init with the query.
    bool initRow(const PopupShopRow& row, const std::string& query);
    // Anchored at its middle-right point at the table's top-right corner of the bar.
    void addBar(engine::Node* bar);

    std::string _query;
    engine::ui::ListView* _listView = nullptr;
    bool _filled = false;
    bool _closeAfterBuy = false;
    engine::Sprite* _titleSprite = nullptr;
};

// A kind made with no arguments, its row its whole difference.
template <class Self, const PopupShopRow& kRow>
class PopupShopKind : public PopupShopLayer {
public:
    static Self* create() { return controlrow::create<Self>(); }
    using PopupShopLayer::init;
    bool init() override { return initRow(kRow, kRow.query); }
};

namespace popupshop {
extern const PopupShopRow kPopup1;
extern const PopupShopRow kPopup2;
extern const PopupShopRow kAlbaTicket;
extern const PopupShopRow kRibbon;
extern const PopupShopRow kLevelUp;  // its query takes the level
extern const PopupShopRow kEvent;
}  // namespace popupshop

class PopupShopLayer1 final : public PopupShopKind<PopupShopLayer1, popupshop::kPopup1> {};
class PopupShopLayer2 final : public PopupShopKind<PopupShopLayer2, popupshop::kPopup2> {};
class PopupShopLayerAlbaTicket final
    : public PopupShopKind<PopupShopLayerAlbaTicket, popupshop::kAlbaTicket> {};
