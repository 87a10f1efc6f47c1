/*
 * Puts the window together in init: the common full-screen frame, a menu of three toggle items and
 * three tab layers, then hands menu and layers to the ManageInfoTabRow, which does the switching.
 * A tap on a toggle goes through menuTabCallback to that row; the close button and the back key
 * both end in menuCloseCallback.
 */
#include "game/ui/manage/ManageInfoLayer.h"

#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "engine/2d/Menu.h"
#include "engine/Director.h"
#include "game/ui/FullScreenFrame.h"
#include "game/ui/control/ControlRows.h"
#include "game/ui/manage/ManageInfoTabLayerAlba.h"
#include "game/ui/manage/ManageInfoTabLayerArea.h"
#include "game/ui/manage/ManageInfoTabLayerTerm.h"

using namespace engine;

namespace {
fullscreen::SharedSheets& sheets() {
    return fullscreen::SharedSheets::of("ui_manageinfo");
}
// The tabs' bottom-right corners from the right edge, by index.
constexpr float kTabRight[ManageInfoLayer::kTabCount] = {170 + 368, 170 + 184, 170};
}  // namespace

// The shared sheets are held before init builds sprites from them and released once in the
// destructor, which also covers a window whose init failed.
ManageInfoLayer::ManageInfoLayer() {
    sheets().hold();
}

ManageInfoLayer::~ManageInfoLayer() {
    sheets().release();
}

ManageInfoLayer* ManageInfoLayer::create() {
    return controlrow::create<ManageInfoLayer>();
}

bool ManageInfoLayer::init() {
    if (!initWithColor(Color4B(0, 0, 0, 255))) return false;
    const Size win = Director::getInstance()->getWinSize();
    const fullscreen::FrameParts parts =
        fullscreen::build(this, fullscreen::row(fullscreen::Kind::ManageInfo),
                          [this](Ref* sender) { menuCloseCallback(sender); });
    // Raised because the tab menu and the tab layers are added later and would otherwise lie over
    // the close button.
    if (parts.closeMenu) parts.closeMenu->setLocalZOrder(fullscreen::kCloseOnTop);

    Vector<MenuItem*> items;
    for (int i = 0; i < kTabCount; ++i) {
        MenuItemToggle* item =
            ToggleMenuItem(fmtStr("manageinfo_tap_%d", i), fmtStr("manageinfo_tap_%d_p", i),
                           [this](Ref* sender) { menuTabCallback(sender); });
        item->setAnchorPoint(Vec2(1, 0));
        // The right edges lie 538, 354 and 170 from the window's right side, so tabs 0 to 2 run
        // left to right in steps of 184. Their bottom is at 914 - 20 = 894, tucked 20 under the
        // panel's top.
        item->setPosition(Vec2(win.width - kTabRight[i], kPanelHeight - 20));
        items.pushBack(item);
    }
    Menu* menu = Menu::createWithArray(items);
    menu->setPosition(Vec2::ZERO);
    addChild(menu);

    Vector<Layer*> tabs;
    // The layers must be in the same order as the toggle items above, since index i stands for the
    // same tab in both.
    tabs.pushBack(ManageInfoTabLayerArea::create());
    tabs.pushBack(ManageInfoTabLayerAlba::create());
    tabs.pushBack(ManageInfoTabLayerTerm::create());
    for (Layer* tab : tabs) tab->setPosition(Vec2::ZERO);
    _tabs.setUp(this, menu, tabs, ManageInfoTabRow::kWindowTab);
    return true;
}

void ManageInfoLayer::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    if (code == EventKeyboard::KeyCode::KEY_BACK) menuCloseCallback(nullptr);
}

void ManageInfoLayer::menuTabCallback(Ref* sender) {
    _tabs.select(sender);
}

// The parent's reference usually keeps the window alive, so nothing may use its members after this
// call.
void ManageInfoLayer::menuCloseCallback(Ref*) {
    removeFromParent();
}
