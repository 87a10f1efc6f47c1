/*
 * Shows the figures of each shop area in its own sub-tab. The tab's init makes a button for each
 * area index and a layer that at first holds nothing but its area number. A layer reads the live
 * area and creates its labels on its first onEnter, and keeps them as they are from then on. Which
 * rows appear depends on the area's type, and addRow stacks them downwards in the order of the
 * calls.
 */
#include "game/ui/manage/ManageInfoTabLayerArea.h"

#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "db/AreaRecords.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/Director.h"
#include "engine/text/Label.h"
#include "game/area/Area.h"
#include "game/manager/AreaManager.h"
#include "game/ui/FullScreenFrame.h"

using namespace engine;

namespace {
constexpr int kFarm = 1;
constexpr int kStore = 2;
constexpr float kSubTabGap = 22;
constexpr float kFontSize = 44;
const Color3B kNameColour(43, 147, 199);
const Color3B kValueColour(0, 69, 103);

std::string dic(const char* key) {
    return DownDic::getInstance()->get(key);
}

// Placed stands, then the normal and the extra maximum: 3, 12 and 2 give "3 / 12+2".
std::string standText(int placed, int normal, int extra) {
    return fmtStr("%s / %s+%s", commifyStr(placed).c_str(), commifyStr(normal).c_str(),
                  commifyStr(extra).c_str());
}
}  // namespace

// ---- one area's figures ----

ManageInfoSubTabLayerArea* ManageInfoSubTabLayerArea::create(int areaNo) {
    return createWithInit<ManageInfoSubTabLayerArea>(areaNo);
}

bool ManageInfoSubTabLayerArea::init(int areaNo) {
    if (!Layer::init()) return false;
    _areaNo = areaNo;
    return true;
}

void ManageInfoSubTabLayerArea::onEnter() {
    Layer::onEnter();
    // Entering again must not build again, since addRow would put a second set of labels below the
    // first.
    if (_isBuilt) return;
    _isBuilt = true;
    build();
}

void ManageInfoSubTabLayerArea::addRow(const std::string& nameKey, const std::string& value) {
    const Size win = Director::getInstance()->getWinSize();
    // The number of rows so far sets the height, so the pair must be added to _rows at the end or
    // the next row would land on this one. The third row has two before it: 612 - 2 * 111 = 390.
    const float y = kFirstRowY - kRowGap * static_cast<float>(_rows.size());
    Label* name = Label::createWithTTF(dic(nameKey.c_str()), "fonts/NanumGothic.ttf", kFontSize);
    name->setColor(kNameColour);
    name->setAnchorPoint(Vec2(0, 0.5f));
    name->setPosition(Vec2(170, y));
    addChild(name);
    Label* shown = Label::createWithTTF(value, "fonts/NanumGothic.ttf", kFontSize);
    shown->setColor(kValueColour);
    // Anchored at its right edge, so a longer value grows to the left and stays 170 from the
    // window's side.
    shown->setAnchorPoint(Vec2(1, 0.5f));
    shown->setPosition(Vec2(win.width - 170, y));
    addChild(shown);
    _rows.emplace_back(name, shown);
}

void ManageInfoSubTabLayerArea::build() {
    const Size win = Director::getInstance()->getWinSize();
    Area* area = AreaManager::getInstance()->getArea(_areaNo);
    // The table is drawn before the area is checked, so an unknown area or another type still
    // shows an empty table.
    if (Scale9Sprite* table = Scale9Sprite::createWithSpriteFrameName("manageinfo_area_table.png")) {
        SpriteFrame* frame =
            SpriteFrameCache::getInstance()->getSpriteFrameByName("manageinfo_area_table.png");
        // Only the width follows the window; the height stays that of the picture's frame.
        table->setContentSize(Size(win.width - 264, frame ? frame->getOriginalSize().height : 0));
        table->setAnchorPoint(Vec2::ZERO);
        table->setPosition(Vec2(132, 108));
        addChild(table);
    }
    if (!area) return;
    const int type = area->getType();
    if (type != kFarm && type != kStore) return;
    ExpandData* expand = area->getExpandData();
    // Level 3 with 12 by 10 reads as the "expand" word, then 3 joined to the "level" word, then
    // "12 x 10". Without expand data the size reads 0 x 0.
    addRow("mnginfo_size",
           fmtStr("%s %d%s %d x %d", dic("expand").c_str(), area->getLevel(), dic("level").c_str(),
                  expand ? expand->getWidth() : 0, expand ? expand->getHeight() : 0));
    addRow("mnginfo_object", commifyStr(static_cast<int>(area->getObjectList().size())) + dic("num"));
    // A farm ends after three rows; a store goes on to five, with popularity and the two kinds of
    // stands in place of purity.
    if (type == kFarm) {
        addRow("mnginfo_purify", commifyStr(area->getPurify()));
        return;
    }
    addRow("mnginfo_popular", commifyStr(area->getPopular()));
    addRow("mnginfo_cooktable", standText(area->getCookStandNum(), area->getMaxCookStandNumNormal(),
                                          area->getMaxCookStandNumExtra()));
    addRow("mnginfo_keeptable", standText(area->getKeepStandNum(), area->getMaxKeepStandNumNormal(),
                                          area->getMaxKeepStandNumExtra()));
}

// ---- the tab ----

ManageInfoTabLayerArea* ManageInfoTabLayerArea::create() {
    return createWithInit<ManageInfoTabLayerArea>();
}

bool ManageInfoTabLayerArea::init() {
    if (!Layer::init()) return false;
    const Size win = Director::getInstance()->getWinSize();
    fullscreen::addInner(this, Rect(65, 44, win.width - 130, 694));

    AreaManager* areas = AreaManager::getInstance();
    const int count = areas->getAreaCount();
    Vector<MenuItem*> items;
    float x = 0;
    for (int i = 0; i < count; ++i) {
        MenuItemToggle* item =
            ToggleMenuItem(fmtStr("manageinfo_area_subtab_%d", i), fmtStr("manageinfo_area_subtab_%d_p", i),
                           [this](Ref* sender) { menuTabCallback(sender); });
        item->setAnchorPoint(Vec2::ZERO);
        item->setPosition(Vec2(x, 0));
        x += item->getContentSize().width + kSubTabGap;
        items.pushBack(item);
    }
    Vector<Layer*> layers;
    // Creating the layers reads no figures yet; each takes just the area's number and looks the
    // area up again when it builds.
    for (int j = 0; j < count; ++j)
        if (Area* area = areas->getAreaByIndex(j)) {
            ManageInfoSubTabLayerArea* layer = ManageInfoSubTabLayerArea::create(area->getNo());
            layer->setPosition(Vec2::ZERO);
            layers.pushBack(layer);
        }
    Menu* menu = nullptr;
    // Without areas there are no buttons, and the menu goes to setUp as null.
    if (!items.empty()) {
        menu = Menu::createWithArray(items);
        // Ends the buttons 50 from the right edge, without the gap after the last one: three
        // buttons 180 wide give x = 606 and a width of 584, so in a 1280 wide window the menu
        // starts at 646.
        menu->setPosition(Vec2(win.width - 50 - (x - kSubTabGap), 754));
        addChild(menu, 1);
    }
    _tabs.setUp(this, menu, layers, ManageInfoTabRow::kAreaSubTab);
    return true;
}

void ManageInfoTabLayerArea::menuTabCallback(Ref* sender) {
    _tabs.select(sender);
}
