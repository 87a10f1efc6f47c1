/*
 * Turns the sub-tab rows of one main tab into a row of toggle buttons over one product list each,
 * and leaves the switching between them to _subTabs. Buttons and lists are made by two separate
 * walks over the same filtered numbers, so the order of those numbers is what ties a button to its
 * list.
 */
#include "game/ui/shop/AreaShopTabLayer.h"

#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "game/ui/shop/AreaShopSubTabLayer.h"

using namespace engine;

namespace {
constexpr float kTableHeight = 849;

// A sprite menu item of the two frames, the second shown while pressed.
MenuItem* framePair(const std::string& normal, const std::string& pressed) {
    return FramePairMenuItem(normal, pressed);
}
}  // namespace

AreaShopTabLayer* AreaShopTabLayer::create(int category, const ccMenuCallback& callback) {
    auto* layer = new AreaShopTabLayer();
    if (!layer->init(category, callback)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

std::vector<int> AreaShopTabLayer::subTabNumbers(int category) {
    // Only the exact text "1" keeps the two background sub-tabs. With another value, rows 14101,
    // 14102 and 14103 would yield 14101 and 14103.
    const bool backgrounds = std::string(DownDic::getInstance()->get("is_product_bg")) == "1";
    std::vector<int> kept;
    for (int s : DataDB::getInstance()->getDataNoList(
             fmtStr("SELECT no FROM t_shop_area_category WHERE category=%d ORDER BY no", category))) {
        if (!backgrounds && (s == 14102 || s == 14202)) continue;
        kept.push_back(s);
    }
    return kept;
}

Vector<MenuItem*> AreaShopTabLayer::createTabItems(int category) {
    Vector<MenuItem*> items;
    for (int s : subTabNumbers(category)) {
        const std::string off = fmtStr("areashop_subtap_%d.png", s);
        const std::string on = fmtStr("areashop_subtap_%d_p.png", s);
        // A toggle holds two items, the unselected one first. Each is itself a pair, so a press
        // previews the opposite picture: the off state shows the _p frame while held, the on state
        // the plain one.
        Vector<MenuItem*> states;
        states.pushBack(framePair(off, on));
        states.pushBack(framePair(on, off));
        if (MenuItemToggle* item = MenuItemToggle::createWithCallback(
                [this](Ref* sender) { menuTabCallback(sender); }, states)) {
            // The name comes from the off frame and does not follow the toggle's state.
            NamedButton(item, off);
            items.pushBack(item);
        }
    }
    return items;
}

Vector<Layer*> AreaShopTabLayer::createTabLayers(int category, const ccMenuCallback& callback) {
    Vector<Layer*> lists;
    for (int s : subTabNumbers(category))
        if (AreaShopSubTabLayer* list = AreaShopSubTabLayer::create(s, callback)) lists.pushBack(list);
    return lists;
}

bool AreaShopTabLayer::init(int category, const ccMenuCallback& callback) {
    if (!Layer::init()) return false;
    setContentSize(Size(Director::getInstance()->getVisibleSize().width, kTableHeight));
    _category = category;
    _subTabs.build(this, createTabItems(category), createTabLayers(category, callback));
    return true;
}

AreaShopSubTabLayer* AreaShopTabLayer::getSelectedTabLayer() const {
    return dynamic_cast<AreaShopSubTabLayer*>(_subTabs.getCurrentList());
}

void AreaShopTabLayer::onEnter() {
    Layer::onEnter();
    _subTabs.enter();
}

void AreaShopTabLayer::onExit() {
    // The reverse order of onEnter: the sub-tabs leave before this layer does.
    _subTabs.leave();
    Layer::onExit();
}

void AreaShopTabLayer::switchTab(int subTab) {
    _subTabs.switchToIndex(_subTabs.indexOf<AreaShopSubTabLayer>(subTab));
}
