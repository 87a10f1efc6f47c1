/*
 * Gives event tabs their common start and a few helpers for menus, units and popups. A derived tab
 * calls the base init before its own work, because that call checks the event and fills the
 * number, info row and rectangles the tab builds on. The notice builder returns a loose layer,
 * which the tab adds and shows or hides itself.
 */
#include "game/ui/jpevent/JpEventTabLayer.h"

#include <cstdlib>

#include "base/util/Edition.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "db/JpEventRecords.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/manager/JpEventManager.h"
#include "game/ui/balloon/Balloon.h"
#include "gamecenter/GCInfo.h"

using namespace engine;

namespace {
constexpr float kWindowHeight = 914;
constexpr int kNoticeStyle = 57;
constexpr int kBalloonKind = 2;
}  // namespace

namespace jpevent {

Rect windowRect() {
    const Size win = Director::getInstance()->getWinSize();
    return Rect(0, 0, win.width, kWindowHeight);
}

// Follows the window's width but not its height: a window 1920 wide gives x from 30 to 1890, and y
// always runs from 40 to 770.
Rect contentRect() {
    const Size win = Director::getInstance()->getWinSize();
    return Rect(30, 40, win.width - 60, 730);
}

JpEventInfoData* heldEventInfo(int eventNo) {
    // The manager is asked before the database, so an event that still has a row but is no longer
    // held is refused.
    if (!JpEventManager::getInstance()->getJpEvent(eventNo)) {
        engine::log("JpEvent: event %d is not held", eventNo);
        return nullptr;
    }
    JpEventInfoData* info = DataDB::getInstance()->getJpEventInfoData(eventNo);
    if (!info) engine::log("JpEvent: event %d has no info row", eventNo);
    return info;
}

Menu* menuAtOrigin(MenuItem* item) {
    Menu* menu = Menu::createWithItem(item);
    menu->setPosition(Vec2::ZERO);
    return menu;
}

bool questCountsPoints() {
    return std::strtol(DownDic::getInstance()->get("is_jpevent_quest_achievetype_point"), nullptr, 10) != 0;
}

std::string pointUnit(bool byQuestFlag) {
    DownDic* dic = DownDic::getInstance();
    if (!byQuestFlag) return dic->get("point_simple");
    return dic->get(questCountsPoints() ? "point_simple" : "num");
}

bool addToRunningScene(Node* node) {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene || !node) return false;
    scene->addChild(node);
    return true;
}

}  // namespace jpevent

bool JpEventTabLayer::init(int eventNo) {
    if (!Layer::init()) return false;
    _eventInfo = jpevent::heldEventInfo(eventNo);
    // The fields below are set only after this check; on false, createNode deletes the node and
    // returns null.
    if (!_eventInfo) return false;
    _windowRect = jpevent::windowRect();
    _contentRect = jpevent::contentRect();
    _eventNo = eventNo;
    return true;
}

Layer* JpEventTabLayer::createTabLayerNotice(const std::string& imagePath, const std::string& text) {
    const float w = GCInfo::getInstance()->getAdditionalWidth();
    Layer* layer = Layer::create();
    Scale9Sprite* panel = Scale9Sprite::createWithSpriteFrameName("jpevent_table9_y2.png");
    // Without the panel picture the layer comes back empty, not null, so a caller can add it
    // without a check.
    if (!panel) return layer;
    panel->setContentSize(Size(w + 1178, 678));
    // Half of the additional width goes into the centre, which keeps the left edge fixed: for w =
    // 100 the panel is 1278 wide around 1318, so it still starts at 679.
    panel->setPosition(Vec2(w / 2 + 1268, 405));
    layer->addChild(panel);
    const Size size = panel->getContentSize();
    // The path alone selects this form. If the picture fails to load, the balloon is still placed
    // as if it were there.
    if (!imagePath.empty()) {
        if (Sprite* image = Sprite::create(imagePath)) {
            image->setPosition(Vec2(195, size.height / 2));
            panel->addChild(image);
        }
        TextBalloon* balloon =
            TextBalloon::create(kBalloonKind, kNoticeStyle, text, Size(w + 681, 0), Size(64, 64),
                                Balloon::kTailLeft, 0.5f, TextHAlignment::CENTER, TextVAlignment::CENTER);
        if (balloon) {
            // Anchored at its left middle, the balloon keeps its tail side at x 342, next to the
            // picture, whatever its width.
            balloon->setAnchorPoint(Vec2(0, 0.5f));
            balloon->setPosition(Vec2(342, size.height / 2));
            panel->addChild(balloon);
        }
        return layer;
    }
    // Only the text-only form depends on the edition; the balloon above centres its text in all of
    // them.
    const TextHAlignment align = edition::is(edition::Japan) ? TextHAlignment::LEFT : TextHAlignment::CENTER;
    Label* label = LabelFactory::create(kNoticeStyle, text, Size(w + 1000, 0), align, TextVAlignment::CENTER);
    if (label) {
        label->setPosition(Vec2(size.width / 2, size.height / 2));
        panel->addChild(label);
    }
    return layer;
}
