// The regions of the product selection window, placed against its table rectangle: the list of cells,
// the single cell with its information panel, the four bottom columns and the limit-day line.
#include <string>

#include "base/util/DownFileUtils.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/ui/popup/AlbaPopupParts.h"
#include "game/ui/popup/PopupKit.h"
#include "game/ui/shop/ProductSelectItem.h"
#include "game/ui/shop/ProductSelectLayer.h"
#include "game/ui/shop/ShopTabList.h"

using namespace engine;

namespace {

constexpr float kListWidth = 1009;
constexpr float kListCentreY = 419;
constexpr float kListFrameExtraW = 48, kListFrameExtraH = 40;
// Distance of the outer marks from the middle one. The frame is 1009 + 48 = 1057 wide, so the
// marks stand at 166.5, 528.5 and 890.5.
constexpr float kMarkOffset = 362;
constexpr float kListItemMargin = 8;
constexpr const char* kListFrame = "popup_listtable9.png";
constexpr const char* kListMark = "listback_icon/icon_listback_productinfo.png";
const Size kMarkPlaceholder(80, 80);

const Vec2 kSingleCellAt(234, 420);
const Vec2 kPanelAt(729, 420);
constexpr const char* kPanelFrame = "shopinfo_table.png";
const Size kPanelPlaceholder(600, 340);
constexpr float kPanelMargin = 48;
// Also decides how the rows are centred, see firstY in createInfoNode.
constexpr float kPanelRow = 58;
const Vec2 kToggleAt(20, 278);

const Size kUnitSize(192, 52);

constexpr float kBottomCentreY = 105;
constexpr int kBottomRow = 50;
const Vec2 kLimitDayAt(72, 189);

// Nodes stacked around a centre line, `step` apart, the first at the top, anchored at `anchor`.
void stack(Node* parent, const std::vector<Node*>& nodes, float x, float firstY, float step,
           const Vec2& anchor) {
    float y = firstY;
    for (Node* node : nodes) {
        // A null entry takes no row: the next node gets the y it would have had.
        if (!node) continue;
        node->setAnchorPoint(anchor);
        node->setPosition(Vec2(x, y));
        parent->addChild(node);
        y -= step;
    }
}

}  // namespace

// Builds the variant with several cells: frame, marks, then the scrolling list. It leaves
// _singleItem null, so the tutorial arrow does not appear here.
void ProductSelectLayer::setListItems(const std::vector<MenuItem*>& cells) {
    const Rect r = getTableRect();
    const Size cell = ProductSelectItem::GetSize();
    // The list is centred across the table and is exactly one cell high, with its middle
    // kListCentreY above the table's bottom edge.
    const Rect list(r.origin.x + (r.size.width - kListWidth) / 2, r.origin.y + kListCentreY - cell.height / 2,
                    kListWidth, cell.height);

    // The frame reaches 24 beyond the list on the left and right and 20 above and below. It is
    // added before the list so that it lies behind the cells.
    Scale9Sprite* frame =
        albapopup::table9(kListFrame, Size(kListWidth + kListFrameExtraW, cell.height + kListFrameExtraH));
    if (frame) {
        frame->setName("list_frame");
        frame->setPosition(list.origin + Vec2(list.size.width / 2, list.size.height / 2));
        addChild(frame);
        const Size f = frame->getContentSize();
        const std::string mark = DownFileUtils::getInstance()->getUiPath(kListMark);
        for (float dx : {0.0f, -kMarkOffset, kMarkOffset}) {
            Sprite* sprite = Sprite::createOrPlaceholder(mark, kMarkPlaceholder);
            sprite->setPosition(Vec2(f.width / 2 + dx, f.height / 2));
            frame->addChild(sprite);
        }
    }

    _listView = popupkit::horizontalList(
        list, kListItemMargin,
        [this](Ref* sender, ui::ListView::EventType type) { selectedItemEvent(sender, type); });
    _listView->setName("list");
    addChild(_listView);

    for (MenuItem* item : cells) {
        if (!item) continue;
        ui::Layout* entry = ShopListFrame::wrap(item);
        // Touch follows _buyEnabled, so in a view-only window the entries themselves take no
        // touches.
        entry->setTouchEnabled(_buyEnabled);
        _listView->pushBackCustomItem(entry);
    }
    // Runs after the last entry is in, so the layout covers all of them.
    _listView->doLayout();
}

// The list takes the touch, not the cell, so the selection event has to be passed on to activate
// the chosen cell.
void ProductSelectLayer::selectedItemEvent(Ref*, ui::ListView::EventType type) {
    ShopListFrame::activateSelectedIn(_listView, type);
}

// Builds the variant with one cell. Both nodes are required: if either is missing nothing is added
// and _singleItem stays as it was, so getCells and the arrow do not see a half-built region.
void ProductSelectLayer::setListItemWithInfo(MenuItem* cell, Node* panel) {
    GAME_ASSERT(cell && panel, "the single cell and its panel must both be given");
    if (!cell || !panel) return;
    const Rect r = getTableRect();
    _singleItem = cell;
    cell->setAnchorPoint(Vec2(0.5f, 0.5f));
    cell->setPosition(r.origin + kSingleCellAt);
    // The cell needs a menu as its parent to receive touches; the menu sits at the origin so that
    // the cell's position counts in window coordinates.
    Menu* menu = Menu::createWithItem(cell);
    menu->setName("single_menu");
    menu->setPosition(Vec2::ZERO);
    addChild(menu);
    panel->setPosition(r.origin + kPanelAt);
    addChild(panel);
    _infoPanel = panel;
}

Node* ProductSelectLayer::createInfoNode(const std::vector<Node*>& left, const std::vector<Node*>& right,
                                         MenuItemToggle* toggle) {
    Sprite* panel = albapopup::frameSprite(kPanelFrame, kPanelPlaceholder);
    panel->setName("info_panel");
    const Size s = panel->getContentSize();
    // Centres n rows on the panel's middle. For 3 rows on a panel 340 high the first y is 170 +
    // (174 - 58) / 2 = 228, followed by 170 and 112. kPanelRow is a float, so an empty list gives
    // no unsigned wrap-around.
    auto firstY = [&](size_t n) { return s.height / 2 + (n * kPanelRow - kPanelRow) / 2; };
    // The left nodes line up on their left edges and the right nodes on their right edges, each
    // group centred by its own count.
    stack(panel, left, kPanelMargin, firstY(left.size()), kPanelRow, Vec2(0, 0.5f));
    stack(panel, right, s.width - kPanelMargin, firstY(right.size()), kPanelRow, Vec2(1, 0.5f));
    if (toggle) {
        toggle->setName("alba_toggle");
        toggle->setAnchorPoint(Vec2(0.5f, 0));
        toggle->setPosition(kToggleAt);
        Menu* menu = Menu::createWithItem(toggle);
        menu->setPosition(Vec2::ZERO);
        panel->addChild(menu);
    }
    return panel;
}

Node* ProductSelectLayer::createInfoNodeUnit(Node* icon, Label* label) {
    Node* unit = Node::create();
    // The size must be set explicitly: stack aligns the unit by its anchor, which works on the
    // content size, and the label is placed against the right edge.
    unit->setContentSize(kUnitSize);
    // Either part may be missing; the unit keeps its full size, so the other part stays in its
    // place.
    if (icon) {
        icon->setName("unit_icon");
        icon->setAnchorPoint(Vec2(0, 0.5f));
        icon->setPosition(Vec2(0, kUnitSize.height / 2));
        unit->addChild(icon);
    }
    if (label) {
        label->setName("unit_label");
        label->setAnchorPoint(Vec2(1, 0.5f));
        label->setPosition(Vec2(kUnitSize.width, kUnitSize.height / 2));
        unit->addChild(label);
    }
    return unit;
}

// `column` counts from 1 to 4, the arrays from 0. Three nodes stand at 105 + (150 - 50) / 2 = 155,
// then 105 and 55 above the table's bottom edge. The integer division loses nothing, as the
// dividend is a multiple of 50.
void ProductSelectLayer::setBottomInfos(int column, std::vector<Node*> nodes) {
    const Rect r = getTableRect();
    const int n = static_cast<int>(nodes.size());
    const float firstY = r.origin.y + kBottomCentreY + (n * kBottomRow - kBottomRow) / 2;
    stack(this, nodes, r.origin.x + kColumnX[column - 1], firstY, kBottomRow, Vec2(0, 0.5f));
    // Moved after stack has read the nodes. This replaces the record but does not take earlier
    // nodes off the window, so a second call for the same column would leave both sets showing.
    _columns[column - 1] = std::move(nodes);
}

void ProductSelectLayer::setBottomInfos1(std::vector<Node*> nodes) {
    setBottomInfos(1, std::move(nodes));
}
void ProductSelectLayer::setBottomInfos2(std::vector<Node*> nodes) {
    setBottomInfos(2, std::move(nodes));
}
void ProductSelectLayer::setBottomInfos3(std::vector<Node*> nodes) {
    setBottomInfos(3, std::move(nodes));
}
void ProductSelectLayer::setBottomInfos4(std::vector<Node*> nodes) {
    setBottomInfos(4, std::move(nodes));
}

void ProductSelectLayer::setLimitDay(int days) {
    // Zero days means no limit line, and getLimitDayLabel then stays null.
    if (days == 0) return;
    const Rect r = getTableRect();
    // The dictionary text is the format and must have a place for the one integer argument.
    _limitDayLabel =
        LabelFactory::create(kLimitDayStyle, fmtChecked(DownDic::getInstance()->get("limitday_desc"), days),
                             Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP);
    if (!_limitDayLabel) return;
    _limitDayLabel->setName("limit_day");
    _limitDayLabel->setAnchorPoint(Vec2(0, 0.5f));
    _limitDayLabel->setPosition(r.origin + kLimitDayAt);
    addChild(_limitDayLabel);
}

// A list, if there is one, decides alone; the single cell is looked at just without it. With
// neither, the result is empty.
std::vector<ProductSelectItem*> ProductSelectLayer::getCells() const {
    std::vector<ProductSelectItem*> cells;
    if (_listView) {
        // Relies on the cell being the first child of its wrapped entry; entries without children
        // or with another kind of node are left out.
        for (ui::Widget* entry : _listView->getItems())
            if (!entry->getChildren().empty())
                if (auto* cell = dynamic_cast<ProductSelectItem*>(entry->getChildren().at(0)))
                    cells.push_back(cell);
    } else if (auto* single = dynamic_cast<ProductSelectItem*>(_singleItem)) {
        cells.push_back(single);
    }
    return cells;
}
