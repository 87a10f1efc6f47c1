// The product details and buy window the shops open for a tapped product cell: the name as title, the
// description, the unlock level and price, the product's cells (in a horizontal list, or one cell
// beside an information panel), the type's details in four bottom columns and the limit-day line.
// A tap on a cell runs the cost and area tests and the confirmation, then hands the buy to the
// opener through ProductSelectDelegate.
#pragma once

#include <string>
#include <vector>

#include "common/CostInfo.h"
#include "common/RewardInfo.h"
#include "engine/2d/MenuItem.h"
#include "engine/ui/ListView.h"
#include "game/ui/popup/PopupLayer.h"

class Area;
class ObjectPropertyData;
class ProductSelectDelegate;
class ProductSelectItem;

namespace engine {
class Label;
}

class ProductSelectLayer : public PopupLayer {
public:
    static constexpr float kWidth = 1128;
    static constexpr float kHeight = 819;
    static constexpr int kDescStyle = 13;
    static constexpr int kLimitDayStyle = 39;
    static constexpr const char* kAlbaArmatureFile = "effect_anim/alba_activate.ExportJson";
    static constexpr const char* kAlbaArmature = "alba_activate";

    static ProductSelectLayer* create(ProductSelectDelegate* delegate, int productNo, bool buyEnabled,
                                      bool confirmObjectBuy, bool checkAreaLimits);
    // An object of another store area (2 to 6) than `area` is refused with box 5903 naming its area;
    // true when it was. Areas 0, 1 and above 6 pass everywhere.
    static bool refuseOtherArea(const ObjectPropertyData& property, Area* area);
    // The checks of putting an object on the area, the first that fails showing its box (true then):
    // the farm's purify, the area binding, full cook stands and the food award's level in areas 3 to 5,
    // full keeps. An award the player does not hold passes, or counts as level 0 with `unheldAsLevel0`.
    static bool refusePlacement(const ObjectPropertyData& property, Area* area, bool unheldAsLevel0);
    ~ProductSelectLayer() override;

    using PopupLayer::init;
    virtual bool init(ProductSelectDelegate* delegate, int productNo, bool buyEnabled, bool confirmObjectBuy,
                      bool checkAreaLimits);

    // The callback of every cell, the sender the activated cell.
    void menuListItemCallback(engine::Ref* sender);
    // Yes of the confirmation boxes.
    void buyCheckYesCallback(engine::Ref* sender);
    // The preview button of a cell, the sender the cell.
    void previewCallback(engine::Ref* sender);
    // The buy button of a preview: activates the preview cell.
    void previewBuyCallback(engine::Ref* sender);
    void menuCloseCallback(engine::Ref* sender) override;

    // The tutorial arrow, only beside a single cell.
    void focusListItemSingle();
    void unfocusListItem();

    // ---- the regions ----
    void setListItems(const std::vector<engine::MenuItem*>& cells);
    void selectedItemEvent(engine::Ref* sender, engine::ui::ListView::EventType type);
    void setListItemWithInfo(engine::MenuItem* cell, engine::Node* panel);
    engine::Node* createInfoNode(const std::vector<engine::Node*>& left,
                                 const std::vector<engine::Node*>& right, engine::MenuItemToggle* toggle);
    engine::Node* createInfoNodeUnit(engine::Node* icon, engine::Label* label);
    void setBottomInfos1(std::vector<engine::Node*> nodes);
    void setBottomInfos2(std::vector<engine::Node*> nodes);
    void setBottomInfos3(std::vector<engine::Node*> nodes);
    void setBottomInfos4(std::vector<engine::Node*> nodes);
    void setLimitDay(int days);

    int getProductNo() const { return _productNo; }
    int getSelectedTag() const { return _selectedTag; }
    bool isBuyEnabled() const { return _buyEnabled; }
    bool isConfirmObjectBuy() const { return _confirmObjectBuy; }
    bool isCheckAreaLimits() const { return _checkAreaLimits; }
    ProductSelectItem* getPreviewItem() const { return _previewItem; }
    engine::MenuItem* getSingleItem() const { return _singleItem; }
    engine::Node* getListFocusArrow() const { return _listFocusArrow; }
    // Null when the window shows a single cell.
    engine::ui::ListView* getListView() const { return _listView; }
    // The cells in their order, in the list or the single one.
    std::vector<ProductSelectItem*> getCells() const;
    engine::Node* getInfoPanel() const { return _infoPanel; }
    engine::MenuItemToggle* getAlbaToggle() const { return _albaToggle; }
    engine::Node* getDropStrip() const { return _dropStrip; }
    engine::Label* getDescLabel() const { return _descLabel; }
    engine::Label* getLimitDayLabel() const { return _limitDayLabel; }
    // The nodes of bottom column 1 to 4, in their order.
    const std::vector<engine::Node*>& getBottomColumn(int column) const { return _columns[column - 1]; }

    // The bottom columns' x against the table's left edge.
    static constexpr float kColumnX[4] = {63, 443 - 60, 682 - 60, 920 - 60};

private:
    void setBottomInfos(int column, std::vector<engine::Node*> nodes);
    // The decisions of a tapped cell once the cost and area tests passed.
    void decideByCost(const CostInfo& price);
    // An area test failed: its box is shown; true stops the buy.
    bool areaLimitStops();
    void handOver();
    void showConfirm(int row, const std::string& argument);

    ProductSelectDelegate* _delegate = nullptr;
    int _productNo = 0;
    int _selectedTag = 0;
    bool _buyEnabled = false;
    bool _confirmObjectBuy = false;
    bool _checkAreaLimits = false;
    ProductSelectItem* _previewItem = nullptr;
    engine::MenuItem* _singleItem = nullptr;
    engine::Node* _listFocusArrow = nullptr;

    RewardInfo _reward;
    std::vector<engine::Node*> _columns[4];
    engine::ui::ListView* _listView = nullptr;
    engine::Node* _infoPanel = nullptr;
    engine::MenuItemToggle* _albaToggle = nullptr;
    engine::Node* _dropStrip = nullptr;
    engine::Label* _descLabel = nullptr;
    engine::Label* _limitDayLabel = nullptr;
    bool _armatureHeld = false;

    friend struct ProductSelectContents;
};
