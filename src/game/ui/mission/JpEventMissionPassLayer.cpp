/*
 * Turns a pass end time into a local countdown and then into a reward claim. The seconds left are
 * worked out once in init and kept in _remainTime, which remainTimeStep lowers on each tick until
 * it reaches zero and OK is enabled. OK sends the reward request, and an accepted reply goes
 * through the same jpquest::collectReward as the quest window before the delegate is told and the
 * popup closes.
 */
#include "game/ui/mission/JpEventMissionPassLayer.h"

#include <string>

#include "base/util/Countdown.h"
#include "base/util/JsonValue.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "db/JpQuestRecords.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Random.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/manager/ServerManager.h"
#include "game/manager/SoundManager.h"
#include "game/ui/control/ControlRows.h"
#include "game/ui/mission/JpEventMissionDescLayer.h"
#include "game/ui/mission/MissionUi.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "network/requests/JpQuestEventRequests.h"

using namespace engine;

namespace {

// Names the timer: schedule and unschedule must use the same key, or the tick would go on after
// zero.
const char* const kCountdownKey = "jp_pass_countdown";
constexpr int kTitleStyle = 26, kTimeStyle = 58;

// May give null, so callers test the result before placing it.
Label* label(int style, const std::string& text) {
    return LabelFactory::create(style, text, Size::ZERO, TextHAlignment::LEFT, TextVAlignment::CENTER);
}

}  // namespace

JpEventMissionPassLayer* JpEventMissionPassLayer::create(JpEventMissionPassLayerDelegate* delegate,
                                                         int eventNo, int questNo, long passEndTime) {
    return createWithInit<JpEventMissionPassLayer>(delegate, eventNo, questNo, passEndTime);
}

bool JpEventMissionPassLayer::init(JpEventMissionPassLayerDelegate* delegate, int eventNo, int questNo,
                                   long passEndTime) {
    JpEventQuestMainData* quest = DataDB::getInstance()->getJpEventQuestMainData(questNo);
    if (!quest) return false;
    if (!PopupLayer::init(Size(kWidth, kHeight), DownDic::getInstance()->get("pass_check"), true))
        return false;
    const Rect t = getTableRect();
    _delegate = delegate;
    _eventNo = eventNo;
    _questNo = questNo;
    // The end is server time; 0 (no pass end) leaves nothing to wait.
    const long end = ServerManager::getInstance()->getTime(passEndTime);
    // Both times are device time by now, so the difference is the wait in seconds. An end 90
    // seconds ahead gives 90; one that passed 5 seconds ago gives -5 and is held at 0.
    const long left = end - static_cast<long>(Clock::now());
    _remainTime = left > 0 ? static_cast<float>(left) : 0;

    const float midX = t.origin.x + t.size.width / 2, headY = t.origin.y + t.size.height - 268;
    _icon = Sprite::createOrPlaceholder(quest->getIconFullPath(), Size(100, 100));
    _icon->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    _icon->setPosition(t.origin.x + 210, headY);
    addChild(_icon);
    if (Label* title = LabelFactory::create(kTitleStyle, quest->getTitle(), Size::ZERO,
                                            TextHAlignment::CENTER, TextVAlignment::CENTER)) {
        title->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        title->setPosition(midX, headY);
        addChild(title);
    }

    _panel = missionui::ninePatch("popup_listtable9.png", Size(kPanelWidth, kPanelHeight));
    _panel->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    _panel->setPosition(midX, t.origin.y + 279);
    addChild(_panel);
    // Children of the panel use its own coordinates, so h / 2, here 90, is its middle line
    // wherever the panel stands.
    const float h = kPanelHeight;
    Sprite* clock = Sprite::createWithSpriteFrameName("jpevent_icon_time.png");
    if (!clock) clock = Sprite::createOrPlaceholder("jpevent_icon_time.png", Size(40, 40));
    clock->setPosition(120, h / 2);
    _panel->addChild(clock);
    float timeX = 204;
    if (Label* caption = label(kTimeStyle, fmtStr("%s :", DownDic::getInstance()->get("remain_time")))) {
        caption->setAnchorPoint(Vec2::ANCHOR_MIDDLE_LEFT);
        caption->setPosition(204, h / 2);
        _panel->addChild(caption);
        // The time starts 26 past the caption's right edge, which works because the caption is
        // anchored at its left: a caption 180 wide gives 204 + 180 + 26 = 410. Without a caption
        // the time takes its place at 204.
        timeX = caption->getPositionX() + caption->getContentSize().width + 26;
    }
    _timeLabel = label(kTimeStyle, "00:00:00");
    if (_timeLabel) {
        _timeLabel->setAnchorPoint(Vec2::ANCHOR_MIDDLE_LEFT);
        _timeLabel->setPosition(timeX, h / 2);
        _panel->addChild(_timeLabel);
    }

    MenuItemSprite* ok = SpriteMenuItemWithDisabled("popup_btn_ok", [this](Ref* s) { okCallback(s); });
    if (!ok) ok = popupart::frameButton("popup_btn_ok.png", [this](Ref* s) { okCallback(s); });
    ok->setAnchorPoint(Vec2::ANCHOR_MIDDLE_BOTTOM);
    ok->setPosition(midX, t.origin.y + 26);
    ok->setEnabled(false);
    // Must be set before the first remainTimeStep call below, which uses the button without a null
    // test when no time is left.
    _okButton = ok;
    addChild(missionui::menuOf(ok), 1);

    schedule([this](float dt) { remainTimeStep(dt); }, 1.0f, kCountdownKey);
    // Run once by hand so the real time replaces 00:00:00 without a second's delay. When the wait
    // is already over, this call enables OK and stops the timer, so it has to follow schedule.
    remainTimeStep(0);
    return true;
}

// The text drops fractions but the test for the end does not: with 0.4 left the label is made from
// 0 whole seconds, while OK stays locked until the next tick.
void JpEventMissionPassLayer::remainTimeStep(float elapsed) {
    _remainTime = countdownLeft(_remainTime, elapsed);
    std::string text;
    GCCommonUtil::splitRemainTimeData(static_cast<int>(_remainTime), text);
    if (_timeLabel) _timeLabel->setString(text);
    if (_remainTime > 0) return;
    unschedule(kCountdownKey);
    _okButton->setEnabled(true);
}

void JpEventMissionPassLayer::okCallback(Ref*) {
    SoundManager::getInstance()->playSoundByNo(32, false);
    sendDataJpEventQuestReward();
}

void JpEventMissionPassLayer::sendDataJpEventQuestReward() {
    if (auto* handler = JpEventQuestQuestRewardHandler::create(
            _eventNo, _questNo,
            controlrow::replyTo(this, &JpEventMissionPassLayer::onRecvDataJpEventQuestReward)))
        handler->requestWithBlock();
}

// A refused reply leaves the window open with OK still enabled, so the player can try again. On
// success the reward is paid and the mission list changed before the delegate hears of it, and
// closing comes last because the delegate is handed this window.
void JpEventMissionPassLayer::onRecvDataJpEventQuestReward(JpEventQuestQuestRewardHandler* request) {
    if (!controlrow::accepted(request)) return;
    const int point = jpquest::collectReward(request->getResponseData(), request->getEventNo());
    if (_delegate) _delegate->JpEventMissionPassLayerPassed(this, point);
    closeWithAnim();
}
