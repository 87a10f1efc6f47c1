/*
 * Fills the product selection window for one product, driven by a table of rows. build looks up
 * the reward's property for object products, picks a row with rowFor, makes the cells and hands
 * them to the layer as a list or as a single cell beside a panel. The row's function pointers then
 * supply the limit days and the bottom-column lines, looked up by the reward number. No state is
 * kept here between calls: results go into the layer, including its _columns, _albaToggle and
 * _dropStrip.
 */
#include "game/ui/shop/ProductSelectContents.h"

#include <algorithm>

#include "base/ui/ArmatureEx.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/CostInfoWidgets.h"
#include "common/RewardInfoWidgets.h"
#include "db/DataDB.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "game/ui/popup/AlbaPopupParts.h"
#include "game/ui/popup/PopupKit.h"
#include "game/ui/shop/ProductSelectItem.h"
#include "game/ui/shop/ProductSelectLayer.h"

using namespace engine;

using Contents = ProductSelectContents;
using Line = Contents::Line;
using Show = Contents::Show;
using Format = Contents::Format;

namespace {

constexpr float kIconScale = 1.5f;
const Size kIconPlaceholder(100, 100);
const Size kUnitIcon(52, 52);
constexpr int kKindIngredient = 8;
constexpr int kKindItem = 10;

// The part-timer toggle's second image and its three values.
constexpr const char* kAlbaFrame = "shopinfo_btn_alba_p.png";
const Size kAlbaPlaceholder(240, 260);
constexpr float kAlbaTextX = 54;
constexpr float kAlbaGoldY = 193, kAlbaXpY = 141, kAlbaTimeY = 89;

// The drop strip under the panel.
constexpr const char* kDropFrame = "popup_listtable9.png";
constexpr const char* kCollectionFrame = "shop_icon_collection.png";
const Size kDropSize(326, 84);
// An offset from the origin of the layer's table rectangle, not a position inside the panel.
const Vec2 kDropAt(871, 105);
constexpr float kCollectionHeight = 54;
// Icon centres run 54, 128, 202, 276, so four lie within the strip's width of 326.
constexpr float kDropFirstX = 54, kDropStep = 74;
const Size kDropIcon(64, 0);

// ---- the lines of each record ----

std::vector<Line> expandLines(int no) {
    // A missing record gives no lines, so build needs no null check of its own.
    ExpandData* e = DataDB::getInstance()->getExpandData(no);
    if (!e) return {};
    return {{2, "#", e->getWidth(), e->getHeight(), Show::Always, Format::Size},
            {3, "C", e->getCookwareLimitNum(), 0, Show::AboveZero, Format::Number},
            {3, "B", e->getKeepstandLimitNum(), 0, Show::AboveZero, Format::Number},
            {4, "A", e->getAlbaLimitNum(), 0, Show::AboveZero, Format::Number}};
}

// The letter of an ability type; null for a type that shows nothing.
const char* abilityLetter(int abilityType) {
    static const char* const kLetters[] = {"A", "C", "B", "V"};
    // Types count from 1, so type 3 reads index 2 and gives B; the range test keeps 0, negative
    // and larger types off the array.
    return abilityType >= 1 && abilityType <= 4 ? kLetters[abilityType - 1] : nullptr;
}

std::vector<Line> objectLines(int no) {
    ObjectPropertyData* p = DataDB::getInstance()->getObjectPropertyData(no);
    if (!p) return {};
    std::vector<Line> lines = {{2, "#", p->getWidth(), p->getHeight(), Show::Always, Format::Size},
                               {3, "Y", p->getPurify(), 0, Show::NotZero, Format::Number},
                               {3, "Z", p->getPopularity(), 0, Show::NotZero, Format::Number}};
    // Show::Always writes an ability value of 0 too, whereas the two lines above vanish at 0 but
    // keep negative values.
    if (const char* letter = abilityLetter(p->getAbilityType()))
        lines.push_back({4, letter, p->getAbilityValue(), 0, Show::Always, Format::Number});
    return lines;
}

std::vector<Line> costumeLines(int no) {
    CostumeData* c = DataDB::getInstance()->getCostumeData(no);
    if (!c) return {};
    return {{2, "t", c->getAlbaXpRate(), 0, Show::AboveZero, Format::Percent},
            {3, "u", c->getAlbaGoldRate(), 0, Show::AboveZero, Format::Percent},
            {4, "w", c->getFoodHarvestXpRate(), 0, Show::AboveZero, Format::Percent}};
}

// The three limit-day lookups share one signature so the table can hold them as plain function
// pointers. A missing record gives 0, which build still passes to setLimitDay; only a null pointer
// in the row skips that call.
int objectLimitDays(int no) {
    ObjectPropertyData* p = DataDB::getInstance()->getObjectPropertyData(no);
    return p ? p->getLimitDays() : 0;
}
int backgroundLimitDays(int no) {
    BackgroundData* b = DataDB::getInstance()->getBackgroundData(no);
    return b ? b->getLimitDays() : 0;
}
int costumeLimitDays(int no) {
    CostumeData* c = DataDB::getInstance()->getCostumeData(no);
    return c ? c->getLimitDays() : 0;
}

using Cells = Contents::Cells;
using Panel = Contents::Panel;

// Order matters: rowFor takes the first match, so the object rows for function types 1 and 2 must
// stand before the one with 0, which accepts any function type. The row with product type 0 must
// stay last, as it is the fallback. A row with a panel shows one cell, so it goes with
// Cells::FirstObject.
const Contents::TypeRow kTypeRows[] = {
    {Contents::kTypeExpand, 0, Cells::Product, false, Panel::None, nullptr, expandLines},
    {Contents::kTypeObject, 1, Cells::FirstObject, true, Panel::Material, objectLimitDays, objectLines},
    {Contents::kTypeObject, 2, Cells::FirstObject, true, Panel::Cook, objectLimitDays, objectLines},
    {Contents::kTypeObject, 0, Cells::EveryObject, true, Panel::None, objectLimitDays, objectLines},
    {Contents::kTypeBackground, 0, Cells::Product, true, Panel::None, backgroundLimitDays, nullptr},
    {Contents::kTypeCostume, 0, Cells::Product, true, Panel::None, costumeLimitDays, costumeLines},
    {0, 0, Cells::Product, false, Panel::None, nullptr, nullptr},
};

Label* textLabel(const std::string& text) {
    return popupkit::iconFontLabel(text);
}

// ---- the panels ----

// The material producer: its production time left, the ingredient and the help bonus right.
Node* materialPanel(ProductSelectLayer& layer, ObjectPropertyData& p) {
    // The time is for the whole output, not one unit: 30 per unit with an output of 20 gives 600.
    std::vector<Node*> left = {Contents::letterText(
        "T", timeStrBM(static_cast<long>(p.getIngredientProduceTimePerUnit()) * p.getIngredientOutput()))};
    std::vector<Node*> right = {
        layer.createInfoNodeUnit(
            CostInfoIcon::createWithSize(CostInfo(kKindIngredient, p.getIngredientNo(), 0), kUnitIcon),
            textLabel(fmtStr("%s", commifyStr(p.getIngredientOutput()).c_str()))),
        layer.createInfoNodeUnit(textLabel("U"),
                                 textLabel(fmtStr("+%s", commifyStr(p.getHelpBonusOutput()).c_str())))};
    return layer.createInfoNode(left, right, nullptr);
}

// The toggle between the part-timer animation and the part-timer's values.
MenuItemToggle* albaToggle(ObjectCookData& cook) {
    Sprite* values = albapopup::frameSprite(kAlbaFrame, kAlbaPlaceholder);
    Node* animation = ArmatureEx::create(ProductSelectLayer::kAlbaArmature);
    if (auto* armature = dynamic_cast<ArmatureEx*>(animation))
        armature->animationPlayWithIndex(0);
    else  // without the armature file a box of the values' size stands in
        animation = albapopup::frameSprite(ProductSelectLayer::kAlbaArmatureFile, values->getContentSize());
    const struct {
        const char* letter;
        std::string number;
        float y;
    } texts[] = {{"G", commifyStr(cook.getAlbaRewardGold()), kAlbaGoldY},
                 {"X", commifyStr(cook.getAlbaRewardXp()), kAlbaXpY},
                 {"T", timeStrBM(cook.getAlbaProduceTime()), kAlbaTimeY}};
    // The labels are children of the values picture, so they show and hide with it when the toggle
    // switches.
    for (const auto& t : texts) {
        Label* label = Contents::letterText(t.letter, t.number);
        label->setAnchorPoint(Vec2(0, 0.5f));
        label->setPosition(Vec2(kAlbaTextX, t.y));
        values->addChild(label);
    }
    // The order fixes the toggle's indices: 0 is the animation, 1 the values.
    Vector<MenuItem*> items;
    items.pushBack(MenuItemSprite::create(animation, nullptr));
    items.pushBack(MenuItemSprite::create(values, nullptr));
    return MenuItemToggle::createWithCallback([](Ref*) {}, items);
}

// The items cooking may drop, on a strip at the bottom band's right end.
Node* dropStrip(const std::vector<int>& drops) {
    Scale9Sprite* strip = albapopup::table9(kDropFrame, kDropSize);
    if (!strip) return nullptr;
    const Size s = strip->getContentSize();
    Sprite* mark = albapopup::frameSprite(kCollectionFrame, Size(kCollectionHeight, kCollectionHeight));
    FitNodeByHeight(mark, kCollectionHeight);
    mark->setName("collection");
    mark->setPosition(Vec2(-4, s.height - 3));
    strip->addChild(mark);
    float x = kDropFirstX;
    for (int no : drops) {
        // x moves on only after an icon is added, so skipped entries leave no gap: drops 5, 0, 9
        // stand at 54 and 128.
        if (no <= 0) continue;
        Sprite* icon = RewardInfoIcon::createWithSize(RewardInfo(kKindItem, no, 1), kDropIcon);
        if (!icon) continue;
        icon->setTag(no);
        icon->setPosition(Vec2(x, s.height / 2));
        strip->addChild(icon);
        x += kDropStep;
    }
    return strip;
}

}  // namespace

// The cook station: the food line, gold, experience and time left, the recipe right, the toggle when
// part-timers may cook, and the drop strip.
Node* Contents::cookPanel(ProductSelectLayer& layer, ObjectPropertyData& p) {
    DataDB* db = DataDB::getInstance();
    // Either record may be missing. Without the cook record the food is null too and the right
    // side stays empty, but experience and time still show because they come from the property.
    ObjectCookData* cook = db->getObjectCookData(p.getNo());
    FoodData* food = cook ? db->getFoodData(cook->getFoodNo()) : nullptr;
    std::vector<Node*> left;
    static const char* const kFoodLetters[] = {"p", "q", "r", "s"};
    // The letter array covers types 1 to 4; a food of another type loses this line but keeps its
    // total below. For type 1, an output of 120 at a price of 25 reads p 120 * G 25.
    if (food && food->getType() >= 1 && food->getType() <= 4)
        left.push_back(textLabel(fmtStr("%s %s * %s %s", kFoodLetters[food->getType() - 1],
                                        commifyStr(p.getFoodOutput()).c_str(), "G",
                                        commifyStr(food->getSellCostGold()).c_str())));
    // The gold for the whole output, 25 * 120 = 3000. The price is widened before the
    // multiplication so that a large total does not overflow an int.
    if (food)
        left.push_back(Contents::letterText(
            "G", commifyStr(static_cast<long long>(food->getSellCostGold()) * p.getFoodOutput())));
    left.push_back(Contents::letterText("X", commifyStr(p.getFoodProduceRewardXp())));
    left.push_back(Contents::letterText("T", timeStrBM(p.getFoodProduceTime())));

    std::vector<Node*> right;
    MenuItemToggle* toggle = nullptr;
    if (cook) {
        for (int i = 0; i < 5; ++i) {
            const CostInfo& cost = cook->getCostInfo(i);
            // A slot with a number of 0 or less is empty; skipping it lets the filled ones close
            // up.
            if (cost.no <= 0) continue;
            right.push_back(layer.createInfoNodeUnit(
                CostInfoIcon::createWithSize(CostInfo(cost.type, cost.no, 0), kUnitIcon),
                textLabel(fmtStr("%s", commifyStr(cost.count).c_str()))));
        }
        if (cook->getIsAlba()) toggle = albaToggle(*cook);
    }
    layer._albaToggle = toggle;
    Node* panel = layer.createInfoNode(left, right, toggle);
    if (cook && !cook->getDropItemNoList().empty()) {
        layer._dropStrip = dropStrip(cook->getDropItemNoList());
        if (layer._dropStrip) {
            // The strip is a child of the layer, not of the panel, so it is placed from the
            // table's origin: (10, 20) puts it at (881, 125).
            const Rect r = layer.getTableRect();
            layer._dropStrip->setName("drop_strip");
            layer._dropStrip->setPosition(r.origin + kDropAt);
            layer.addChild(layer._dropStrip);
        }
    }
    return panel;
}

// The function type counts only for objects. Type 7 with function 2 takes the cook row and with
// function 9 the plain object row, type 11 ignores the function type, and an unlisted type such as
// 3 falls to the last row.
const Contents::TypeRow& Contents::rowFor(int productType, int functionType) {
    const TypeRow* fallback = &kTypeRows[sizeof(kTypeRows) / sizeof(kTypeRows[0]) - 1];
    for (const TypeRow& row : kTypeRows) {
        if (row.productType != productType) continue;
        if (row.productType != kTypeObject || row.functionType == functionType || row.functionType == 0)
            return row;
    }
    return *fallback;
}

Label* Contents::letterText(const std::string& letter, const std::string& number) {
    return textLabel(fmtStr("%s %s", letter.c_str(), number.c_str()));
}

// A value of -5 is hidden by AboveZero but shown by NotZero; 0 is hidden by both. value2 is read
// only for Size, where 3 and 2 give # 3*2.
std::string Contents::lineText(const Line& line) {
    if ((line.show == Show::AboveZero && line.value <= 0) || (line.show == Show::NotZero && line.value == 0))
        return std::string();
    switch (line.format) {
        case Format::Size:
            return fmtStr("%s %d*%d", line.letter, line.value, line.value2);
        case Format::Percent:
            return fmtStr("%s +%d%%", line.letter, line.value);
        case Format::Number:
            break;
    }
    return fmtStr("%s %s", line.letter, commifyStr(line.value).c_str());
}

void Contents::build(ProductSelectLayer& layer, ProductData& product) {
    DataDB* db = DataDB::getInstance();
    const RewardInfo reward = product.getRewardInfo();
    // For an object product the reward number is a property number, and one property may have
    // several objects. A missing property counts as function type 0 below, which leads to the row
    // without a panel.
    ObjectPropertyData* property =
        product.getType() == kTypeObject ? db->getObjectPropertyData(reward.no) : nullptr;
    const TypeRow& row = rowFor(product.getType(), property ? property->getFunctionType() : 0);

    // The cells: the product's own, or the property's objects with their icons and numbers as tags.
    ProductSelectItem::Callback preview;
    // Left empty, the callback makes ProductSelectItem omit its preview button. The lambdas hold
    // the layer by reference, so the cells must not outlive it.
    if (row.preview) preview = [&layer](Ref* sender) { layer.previewCallback(sender); };
    // A tag of -1 leaves the cell untagged, as it stands for the product itself; any other tag is
    // an object number. The cell's own number is the product's either way.
    auto makeCell = [&](const std::string& icon, int tag) -> MenuItem* {
        Sprite* picture = Sprite::createOrPlaceholder(icon, kIconPlaceholder);
        picture->setScale(kIconScale);
        ProductSelectItem* cell = ProductSelectItem::create(
            product.getNo(), product.getName(), picture,
            [&layer](Ref* sender) { layer.menuListItemCallback(sender); }, preview);
        if (cell && tag != -1) cell->setTag(tag);
        return cell;
    };
    std::vector<MenuItem*> cells;
    if (row.cells == Cells::Product) {
        cells.push_back(makeCell(product.getIconFullPath(), -1));
    } else {
        std::vector<int> objects =
            db->getDataNoList(fmtStr("SELECT no FROM t_object WHERE property_no=%d ORDER BY no", reward.no));
        GAME_ASSERT(!objects.empty(), "the property has no object rows");
        // The query sorts by number, so the lowest object is kept: of 12, 13 and 14 only 12 gets a
        // cell.
        if (row.cells == Cells::FirstObject && objects.size() > 1) objects.resize(1);
        for (int no : objects) {
            ObjectData* object = db->getObjectData(no);
            cells.push_back(makeCell(object ? object->getIconFullPath() : std::string(), no));
        }
    }
    // Cells that could not be made are dropped here, so front() and setListItems below never meet
    // a null.
    cells.erase(std::remove(cells.begin(), cells.end(), nullptr), cells.end());

    // The region: the list, or the single cell beside its panel (none without a cell).
    if (row.panel == Panel::None) {
        layer.setListItems(cells);
    } else if (!cells.empty() && property) {
        // Built only when there is a cell to set beside it, because cookPanel also changes the
        // layer by storing the toggle and adding the drop strip.
        Node* panel =
            row.panel == Panel::Material ? materialPanel(layer, *property) : cookPanel(layer, *property);
        layer.setListItemWithInfo(cells.front(), panel);
    }

    if (row.limitDays) layer.setLimitDay(row.limitDays(reward.no));
    if (row.lines) {
        for (const Line& line : row.lines(reward.no)) {
            const std::string text = lineText(line);
            // Columns count from 1 and the index from 0, so a line for column 2 goes to
            // _columns[1]. Lines sharing a column keep their order.
            if (!text.empty()) layer._columns[line.column - 1].push_back(textLabel(text));
        }
    }
}
