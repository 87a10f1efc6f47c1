/*
 * Shows one object or costume in a popup: a picture cell, for producing objects a table of figures
 * beside it, and a row of four figure columns at the bottom. init finds the title, sets up the
 * popup, then lets buildObject or buildCostume read the data rows. The builders place the upper
 * part themselves but only collect the bottom figures in _bottom, which init lays out at the end
 * through setBottomInfos. Positions are relative to the popup's table and pass through at() or the
 * origin given to stack.
 */
#include "game/ui/inven/GoodsInfoLayer.h"

#include "base/util/DownFileUtils.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/CostInfo.h"
#include "common/CostInfoWidgets.h"
#include "db/DataDB.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Widget.h"
#include "factory/LabelFactory.h"
#include "game/ui/popup/PopupKit.h"
#include "game/ui/shop/ProductSelectItem.h"

using namespace engine;

namespace {
constexpr float kTableWidth = 1128;
constexpr float kTableHeight = 819;
constexpr const char* kIconFont = "bmfonticon_b43.fnt";
// Indexed by food type minus one, so the caller must first check that the type is 1 to 4.
constexpr const char* kFoodLetters[] = {"p", "q", "r", "s"};
constexpr int kMaterialKind = 8;
constexpr int kNameStyle = 22;
constexpr float kUnitWidth = 192;
constexpr float kUnitHeight = 52;

// The ability letter of ability types 1 to 4, else null.
const char* abilityLetter(int type) {
    switch (type) {
        case 1:
            return "A";
        case 2:
            return "C";
        case 3:
            return "B";
        case 4:
            return "V";
        default:
            return nullptr;
    }
}

// A text in the icon font.
Label* iconText(const std::string& text) {
    // Letters in this font stand for icons, which is why figures are built from single letters
    // such as "G" or "T".
    return Label::createWithBMFont(DownFileUtils::getInstance()->getFontPath(kIconFont), text,
                                   TextHAlignment::LEFT);
}

void addRate(std::vector<Node*>& column, const char* letter, int rate) {
    // A rate of 15 reads "+15%"; a rate of zero or less adds no row, so the column closes up
    // around it.
    if (rate > 0) column.push_back(GoodsInfoLayer::figure(letter, fmtStr("+%d%%", rate)));
}

// Rows `pitch` apart centred on `midY`, anchored at `anchorX` of each node, at x.
void stack(Node* host, const std::vector<Node*>& nodes, float x, float anchorX, float midY, float pitch,
           const Vec2& origin) {
    // Three nodes at a pitch of 50 around 105 start at 105 + 2 * 50 / 2 = 155 and follow at 105
    // and 55. The count is cast before the subtraction, since an unsigned zero minus one would
    // wrap.
    const float first = midY + (static_cast<float>(nodes.size()) - 1) * pitch / 2;
    for (size_t i = 0; i < nodes.size(); ++i) {
        Node* n = nodes[i];
        // A null node is skipped but its row stays blank, because the positions were counted with
        // it.
        if (!n) continue;
        n->setAnchorPoint(Vec2(anchorX, 0.5f));
        n->setPosition(origin + Vec2(x, first - static_cast<float>(i) * pitch));
        host->addChild(n);
    }
}
}  // namespace

// ---- the cell ----

GoodsInfoItem* GoodsInfoItem::create(const std::string& name, Sprite* picture,
                                     const ccMenuCallback& callback) {
    auto* item = new GoodsInfoItem();
    if (!item->init(name, picture, callback)) {
        delete item;
        return nullptr;
    }
    // The caller gets an autoreleased cell and must add it to a parent or retain it to keep it.
    item->autorelease();
    return item;
}

bool GoodsInfoItem::init(const std::string& name, Sprite* picture, const ccMenuCallback& callback) {
    Sprite* normal = Sprite::createWithSpriteFrameName("popup_listitem_table.png");
    // With the frame missing, a placeholder of the usual cell size keeps the layout below valid,
    // as it is all measured from the content size.
    if (!normal)
        normal = Sprite::createOrPlaceholder("popup_listitem_table.png", ProductSelectItem::GetSize());
    if (!normal || !initWithNormalSprite(normal, nullptr, nullptr, callback)) return false;
    NamedButton(this, "popup_listitem_table.png");
    const Size size = getContentSize();
    // The text box is 32 narrower than the cell, leaving 16 free on either side of the centred
    // name.
    if (Label* label = LabelFactory::create(kNameStyle, name, Size(size.width - 32, 0),
                                            TextHAlignment::CENTER, TextVAlignment::TOP)) {
        label->setPosition(Vec2(size.width / 2, size.height - 51));
        addChild(label);
    }
    if (picture) {
        picture->setScale(1.5f);
        picture->setPosition(Vec2(size.width / 2, 150));
        addChild(picture);
    }
    return true;
}

// ---- the popup ----

GoodsInfoLayer* GoodsInfoLayer::create(int type, int no) {
    auto* layer = new GoodsInfoLayer();
    if (!layer->init(type, no)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

Label* GoodsInfoLayer::figure(const std::string& letter, const std::string& value) {
    return iconText(fmtStr("%s %s", letter.c_str(), value.c_str()));
}

Vec2 GoodsInfoLayer::at(float x, float y) const {
    return _tableRect.origin + Vec2(x, y);
}

bool GoodsInfoLayer::init(int type, int no) {
    // The title is looked up ahead of the popup's own init because that call takes it. A missing
    // row leaves it empty and the popup still opens.
    std::string title;
    if (type == kTypeObject) {
        if (ObjectPropertyData* p = DataDB::getInstance()->getObjectPropertyDataByObjectNo(no))
            title = p->getName();
    } else if (type == kTypeCostume) {
        if (CostumeData* c = DataDB::getInstance()->getCostumeData(no)) title = c->getName();
    } else {
        GAME_ASSERT(false, "GoodsInfoLayer::init: no goods of this type");
    }
    if (!PopupLayer::init(Size(kTableWidth, kTableHeight), title, true)) return false;
    // The builders add children and place them by _tableRect, so they run after the base init.
    // When one returns early for a missing row, init still succeeds.
    if (type == kTypeObject) {
        buildObject(no);
    } else if (type == kTypeCostume) {
        buildCostume(no);
    } else {
        GAME_ASSERT(false, "GoodsInfoLayer::init: nothing to show for this type");
    }
    // Column c lives in _bottom[c - 1]. A copy is passed because setBottomInfos writes to that
    // same slot; an empty column simply adds nothing.
    for (int c = 1; c <= 4; ++c) setBottomInfos(c, std::vector<Node*>(_bottom[c - 1]));
    return true;
}

void GoodsInfoLayer::buildObject(int no) {
    DataDB* db = DataDB::getInstance();
    ObjectData* object = db->getObjectData(no);
    ObjectPropertyData* p = db->getObjectPropertyDataByObjectNo(no);
    // Both rows are needed, the object's for the icon and the property's for everything else, so
    // nothing is built when either is absent.
    if (!object || !p) {
        log("[GoodsInfoLayer] object %d has no row", no);
        return;
    }
    GoodsInfoItem* cell =
        GoodsInfoItem::create(p->getName(), Sprite::create(object->getIconFullPath()), nullptr);
    std::vector<Node*> left, right;
    MenuItemToggle* toggle = nullptr;
    const int function = p->getFunctionType();
    if (function == 1) {
        // The time covers the whole batch: 30 seconds a unit and an output of 4 show the time for
        // 120 seconds. The cast makes the product a long before it is multiplied.
        left.push_back(figure("T", timeStrBM(static_cast<long>(p->getIngredientProduceTimePerUnit()) *
                                             p->getIngredientOutput())));
        right.push_back(createInfoNodeUnit(
            CostInfoIcon::createWithSize(CostInfo(kMaterialKind, p->getIngredientNo(), 0), Size(52, 52)),
            iconText(commifyStr(p->getIngredientOutput()))));
        right.push_back(
            createInfoNodeUnit(iconText("U"), iconText("+" + commifyStr(p->getHelpBonusOutput()))));
    } else if (function == 2) {
        FoodData* food = db->getFoodData(p->getFoodNo());
        // A missing food row counts as price 0 and type 0, which drops the unit price line below
        // while the total still shows, as zero.
        const int sellGold = food ? food->getSellCostGold() : 0;
        const int foodType = food ? food->getType() : 0;
        if (foodType >= 1 && foodType <= 4) {
            // For food type 1, an output of 5 and a price of 20 this reads "p 5 * G 20", and the
            // next row gives the total, "G 100".
            left.push_back(figure(kFoodLetters[foodType - 1],
                                  fmtStr("%s * %s %s", commifyStr(p->getFoodOutput()).c_str(), "G",
                                         commifyStr(sellGold).c_str())));
        }
        left.push_back(figure("G", commifyStr(static_cast<long>(sellGold) * p->getFoodOutput())));
        left.push_back(figure("X", commifyStr(p->getFoodProduceRewardXp())));
        left.push_back(figure("T", timeStrBM(p->getFoodProduceTime())));
        // The recipe is found by the property row's own number, not by the object number passed
        // in.
        if (ObjectCookData* cook = db->getObjectCookData(p->getNo())) {
            for (int i = 0; i < 5; ++i) {
                const CostInfo& cost = cook->getCostInfo(i);
                // Slots without a number are unused; skipping them here leaves no gap in the
                // column.
                if (cost.no <= 0) continue;
                right.push_back(createInfoNodeUnit(
                    CostInfoIcon::createWithSize(CostInfo(cost.type, cost.no, 0), Size(52, 52)),
                    iconText(commifyStr(cost.count))));
            }
            if (cook->getIsAlba())
                toggle = createAlbaToggle(cook->getAlbaRewardGold(), cook->getAlbaRewardXp(),
                                          cook->getAlbaProduceTime());
        }
    }
    // Only functions 1 and 2 filled the columns, so only they get the table; other objects show
    // their cell alone in a list.
    if (function == 1 || function == 2) {
        setListItemWithInfo(cell, createInfoNode(left, right, toggle));
    } else if (cell) {
        setListItems({cell});
    }
    _bottom[1].push_back(figure("#", fmtStr("%d*%d", p->getWidth(), p->getHeight())));
    // Tested against zero, not for being positive, so negative values are shown too. With both
    // present the column has two rows, at 130 and 80.
    if (p->getPurify() != 0) _bottom[2].push_back(figure("Y", commifyStr(p->getPurify())));
    if (p->getPopularity() != 0) _bottom[2].push_back(figure("Z", commifyStr(p->getPopularity())));
    if (const char* letter = abilityLetter(p->getAbilityType()))
        _bottom[3].push_back(figure(letter, commifyStr(p->getAbilityValue())));
}

void GoodsInfoLayer::buildCostume(int no) {
    CostumeData* costume = DataDB::getInstance()->getCostumeData(no);
    if (!costume) {
        log("[GoodsInfoLayer] costume %d has no row", no);
        return;
    }
    if (GoodsInfoItem* cell =
            GoodsInfoItem::create(costume->getName(), Sprite::create(costume->getIconFullPath()), nullptr))
        setListItems({cell});
    // The costume type picks both the rates and their letters: the same experience rate is marked
    // "z" for type 1 and "t" for type 2. Other types show no figures.
    if (costume->getType() == 1) {
        addRate(_bottom[1], "z", costume->getAlbaXpRate());
    } else if (costume->getType() == 2) {
        addRate(_bottom[1], "t", costume->getAlbaXpRate());
        addRate(_bottom[2], "u", costume->getAlbaGoldRate());
        addRate(_bottom[3], "w", costume->getFoodHarvestXpRate());
    }
}

MenuItemToggle* GoodsInfoLayer::createAlbaToggle(int gold, int xp, int seconds) {
    Sprite* closed = Sprite::createWithSpriteFrameName("shopinfo_btn_alba.png");
    Sprite* open = Sprite::createWithSpriteFrameName("shopinfo_btn_alba_p.png");
    // Checked before any figure is made; a null result is accepted by createInfoNode, which then
    // leaves the toggle out.
    if (!closed || !open) return nullptr;
    const std::pair<Label*, float> rows[] = {{figure("G", commifyStr(gold)), 193},
                                             {figure("X", commifyStr(xp)), 141},
                                             {figure("T", timeStrBM(seconds)), 89}};
    for (const auto& row : rows) {
        if (!row.first) continue;
        row.first->setAnchorPoint(Vec2(0, 0.5f));
        row.first->setPosition(Vec2(54, row.second));
        // The figures are children of the open picture, so they appear and vanish with that state
        // and need no callback.
        open->addChild(row.first);
    }
    Vector<MenuItem*> states;
    states.pushBack(MenuItemSprite::create(closed, nullptr));
    states.pushBack(MenuItemSprite::create(open, nullptr));
    return NamedButton(MenuItemToggle::createWithCallback(nullptr, states), "shopinfo_btn_alba.png");
}

Node* GoodsInfoLayer::createInfoNode(const std::vector<Node*>& left, const std::vector<Node*>& right,
                                     MenuItemToggle* toggle) {
    Sprite* table = Sprite::createWithSpriteFrameName("shopinfo_table.png");
    if (!table) table = Sprite::createOrPlaceholder("shopinfo_table.png", Size(560, 380));
    if (!table) return nullptr;
    const Size size = table->getContentSize();
    // Both columns are centred on the table's height on their own, so they need not have the same
    // number of rows. On the 380 high placeholder three rows sit at 248, 190 and 132.
    stack(table, left, 48, 0, size.height / 2, 58, Vec2::ZERO);
    stack(table, right, size.width - 48, 1, size.height / 2, 58, Vec2::ZERO);
    if (toggle) {
        _albaToggle = toggle;
        toggle->setAnchorPoint(Vec2(0.5f, 0));
        toggle->setPosition(Vec2(20, 278));
        // A menu item takes touches only inside a menu; the menu sits at zero so that the toggle's
        // position counts from the table's corner.
        Menu* menu = Menu::createWithItem(toggle);
        menu->setPosition(Vec2::ZERO);
        table->addChild(menu);
    }
    return table;
}

Node* GoodsInfoLayer::createInfoNodeUnit(Node* icon, Node* label) {
    Node* unit = Node::create();
    // The fixed size lines up icons on the left edge and amounts on the right in stacked units,
    // and holds even if one part is null.
    unit->setContentSize(Size(kUnitWidth, kUnitHeight));
    if (icon) {
        icon->setAnchorPoint(Vec2(0, 0.5f));
        icon->setPosition(Vec2(0, kUnitHeight / 2));
        unit->addChild(icon);
    }
    if (label) {
        label->setAnchorPoint(Vec2(1, 0.5f));
        label->setPosition(Vec2(kUnitWidth, kUnitHeight / 2));
        unit->addChild(label);
    }
    return unit;
}

void GoodsInfoLayer::setListItems(const std::vector<MenuItem*>& items) {
    const Size cellSize = ProductSelectItem::GetSize();
    // Kept relative to the table, since at() adds the origin back below: a table 1128 wide gives x
    // = 564 - 504.5 = 59.5.
    const Rect list(_tableRect.getMidX() - 1009.f / 2 - _tableRect.origin.x, 419 - cellSize.height / 2, 1009,
                    cellSize.height);
    if (auto* back = Scale9Sprite::createWithSpriteFrameName("popup_listtable9.png")) {
        // Larger than the list by 24 at each side and 20 above and below. It is added before the
        // list so that it is drawn behind it.
        back->setContentSize(Size(list.size.width + 48, list.size.height + 40));
        back->setPosition(at(list.getMidX(), list.getMidY()));
        addChild(back);
        const Size b = back->getContentSize();
        for (float dx : {-362.f, 0.f, 362.f}) {
            if (Sprite* mark = Sprite::create(
                    DownFileUtils::getInstance()->getUiPath("listback_icon/icon_listback_productinfo.png"))) {
                mark->setPosition(Vec2(b.width / 2 + dx, b.height / 2));
                back->addChild(mark);
            }
        }
    }
    _listView = popupkit::horizontalList(Rect(at(list.origin.x, list.origin.y), list.size), 8, nullptr);
    for (MenuItem* item : items) {
        if (!item) continue;
        // The list view holds widgets, so each menu item is wrapped in a layout of its own size
        // and centred there.
        ui::Layout* box = ui::Layout::create();
        box->setContentSize(item->getContentSize());
        item->setPosition(Vec2(item->getContentSize().width / 2, item->getContentSize().height / 2));
        box->addChild(item);
        _listView->pushBackCustomItem(box);
        // Remembers the first item that is not null.
        if (!_cell) _cell = item;
    }
    addChild(_listView);
}

void GoodsInfoLayer::setListItemWithInfo(MenuItem* item, Node* info) {
    if (!item) GAME_ASSERT(false, "GoodsInfoLayer::setListItemWithInfo: no cell");
    if (!info) GAME_ASSERT(false, "GoodsInfoLayer::setListItemWithInfo: no information table");
    // Each part is tested again after the asserts, so one can be placed without the other if an
    // assert does not stop the program.
    if (item) {
        item->setPosition(at(234, 420));
        addChild(item);
        _cell = item;
    }
    if (info) {
        info->setPosition(at(729, 420));
        addChild(info);
        _info = info;
    }
}

void GoodsInfoLayer::setBottomInfos(int column, const std::vector<Node*>& nodes) {
    static const float kX[] = {72, 597, 816, 1073};
    // Column must be 1 to 4, as it indexes both arrays unchecked. The stored pointers hold no
    // reference; the nodes live on as children of this layer once stack has added them.
    _bottom[column - 1] = nodes;
    // Column 1 grows rightward from its x, while the others end at theirs, so their figures align
    // on the right edge.
    stack(this, nodes, kX[column - 1], column == 1 ? 0.f : 1.f, 105, 50, _tableRect.origin);
}

// This and the three methods after it only fix the column number, so the rules of setBottomInfos
// hold for them as well.
void GoodsInfoLayer::setBottomInfos1(const std::vector<Node*>& nodes) {
    setBottomInfos(1, nodes);
}
void GoodsInfoLayer::setBottomInfos2(const std::vector<Node*>& nodes) {
    setBottomInfos(2, nodes);
}
void GoodsInfoLayer::setBottomInfos3(const std::vector<Node*>& nodes) {
    setBottomInfos(3, nodes);
}
void GoodsInfoLayer::setBottomInfos4(const std::vector<Node*>& nodes) {
    setBottomInfos(4, nodes);
}
