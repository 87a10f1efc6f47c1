/*
 * Runs the daily mission window from local data plus server replies. Row texts and the rewards on
 * show come from DataDB, while row states and counts arrive with the request sent on entering. A
 * tapped button sends a request; an accepted sub-mission reply pays, moves rows to state 3 and
 * ends in refreshButtons, which decides what buttons show. State 2 is a row whose reward can be
 * taken, 3 one already taken. The final claim instead removes the mission from its manager, opens
 * the completion popup and detaches the window.
 */
#include "game/ui/mission/DailyMissionDescLayer.h"

#include "base/util/JsonValue.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "common/RewardInfoWidgets.h"
#include "db/DataDB.h"
#include "db/MissionRecords.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/manager/SoundManager.h"
#include "game/mission/DailyMissionManager.h"
#include "game/ui/control/ControlRows.h"
#include "game/ui/mission/MissionUi.h"
#include "game/ui/popup/RewardAchievePopupLayer.h"
#include "network/requests/MissionRequests.h"
#include "platform/AdjustManager.h"
#include "platform/IgawManager.h"
#include "platform/RakutenManager.h"

using namespace engine;

namespace {

void buttonSound() {
    SoundManager::getInstance()->playSoundByNo(32, false);
}

// The reward popup of one sub-mission reward, then the reward itself (with its level-up popup).
void announceAndPay(const RewardInfo& reward, long time) {
    missionui::addToRunningScene(RewardAchievePopupLayer::create(reward, time));
    missionui::payReward(reward, time);
}

}  // namespace

// ---- rows ----

DailyMissionDescLayerListItem* DailyMissionDescLayerListItem::create(
    DailyMissionDescLayerListItemDelegate* delegate, int subNo) {
    return createWithInit<DailyMissionDescLayerListItem>(delegate, subNo);
}

bool DailyMissionDescLayerListItem::init(DailyMissionDescLayerListItemDelegate* delegate, int subNo) {
    DailySubMissionData* sub = DataDB::getInstance()->getDailySubMissionData(subNo);
    // A sub-mission without data fails here, so create gives null and the window leaves that row
    // out.
    if (!sub) return false;
    const std::string& iconPath = sub->getIconFullPath();
    Sprite* icon = iconPath.empty() ? nullptr : Sprite::create(iconPath);
    if (!MissionDescLayerListItem::init(Size(kWidth, kHeight), subNo, icon, sub->getDesc(),
                                        sub->getMissionTarget().count,
                                        [this](Ref* s) { menuRewardCallback(s); }))
        return false;
    _delegate = delegate;
    if (Label* caption = LabelFactory::createOld(104, DownDic::getInstance()->get("reward"))) {
        caption->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        caption->setPosition(535, 14);
        addChild(caption);
    }
    if (RewardInfoBar* bar = RewardInfoBar::create(sub->getRewardInfo())) {
        bar->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        bar->setPosition(673, 14);
        addChild(bar);
    }
    return true;
}

void DailyMissionDescLayerListItem::menuRewardCallback(Ref*) {
    // The row sends nothing itself: it hands its number to the window, which makes the requests
    // and updates the states.
    if (_delegate) _delegate->dailySubMissionReward(getNo());
}

// ---- the window ----

DailyMissionDescLayer* DailyMissionDescLayer::create(int no) {
    return createWithInit<DailyMissionDescLayer>(no);
}

bool DailyMissionDescLayer::init(int no) {
    DataDB* db = DataDB::getInstance();
    Sprite* header = Sprite::createWithSpriteFrameName("dailymission_desc_titletable.png");
    // The header falls back to a 1000 by 120 placeholder when its frame is missing; rewardTitle
    // has no such fallback and may reach the base as null.
    if (!header) header = Sprite::createOrPlaceholder("dailymission_desc_titletable.png", Size(1000, 120));
    Sprite* rewardTitle = Sprite::createWithSpriteFrameName("mission_reward_title_all.png");
    DailyMissionData* mission = db->getDailyMissionData(no);
    if (!mission) return false;
    std::vector<MissionDescLayerListItem*> rows;
    for (int subNo : db->getDataNoList(
             fmtStr("SELECT no FROM t_daily_sub_quest WHERE daily_quest_no=%d ORDER BY show_order", no))) {
        if (DailyMissionDescLayerListItem* row = DailyMissionDescLayerListItem::create(this, subNo))
            rows.push_back(row);
    }
    // A window without rows is refused: refreshButtons starts from allFinished = true, so an empty
    // list would count as finished and show the reward button.
    if (rows.empty()) return false;
    if (!MissionDescLayer::init(no, header, mission->getName(), rows, rewardTitle, mission->getRewardInfo1(),
                                mission->getRewardInfo2(), mission->getRewardInfo3(),
                                mission->getRewardInfo4(), mission->getRewardInfo5()))
        return false;
    // Asked for after the base init has succeeded, since the button is placed against the table:
    // its right edge 115 left of the table's right edge, its middle 66 below the top.
    const Rect table = getTableRect();
    MenuItemSprite* all =
        popupart::frameButton("mission_btn_reward_all.png", [this](Ref* s) { menuSubRewardAllCallback(s); });
    all->setAnchorPoint(Vec2::ANCHOR_MIDDLE_RIGHT);
    all->setPosition(table.origin.x + table.size.width - 115, table.origin.y + table.size.height - 66);
    _subRewardAllMenu = missionui::menuOf(all);
    // Hidden until a reply has set the row states; before that no row is known to have a reward
    // waiting.
    _subRewardAllMenu->setVisible(false);
    addChild(_subRewardAllMenu, 1);
    return true;
}

void DailyMissionDescLayer::onEnter() {
    MissionDescLayer::onEnter();
    sendDataDailyQuest();
    AdjustManager::getInstance()->retention("today_all_reward");
    IgawManager::getInstance()->retention("today_all_reward");
}

void DailyMissionDescLayer::menuRewrdCallback(Ref*) {
    buttonSound();
    sendDataDailyQuestReward();
}

void DailyMissionDescLayer::menuSubRewardAllCallback(Ref*) {
    buttonSound();
    sendDataDailySubQuestRewardAll();
}

void DailyMissionDescLayer::dailySubMissionReward(int subNo) {
    buttonSound();
    sendDataDailySubQuestReward(subNo);
}

// Call after each change of row states. With states 3, 2, 1 one row is achieved, so the
// all-rewards button shows and the final one is left alone; with 3, 3, 3 the count is 0, the
// all-rewards button hides and the final one appears. This method shows the final button but does
// not hide it; that happens when the claim is accepted.
void DailyMissionDescLayer::refreshButtons() {
    int achieved = 0;
    bool allFinished = true;
    for (MissionDescLayerListItem* row : getListItems()) {
        achieved += row->getState() == 2;
        allFinished = allFinished && row->getState() == 3;
    }
    _subRewardAllMenu->setVisible(achieved > 0);
    if (allFinished) getRewardButtonMenu()->setVisible(true);
}

void DailyMissionDescLayer::sendDataDailyQuest() {
    if (auto* handler = DailyQuestHandler::create(
            getMissionNo(), controlrow::replyTo(this, &DailyMissionDescLayer::onRecvDataDailyQuest)))
        handler->requestWithBlock();
}

// Updates the existing rows in place instead of rebuilding them. Entries are matched by sub_quest,
// so their order in the reply does not matter, and a row the reply omits keeps its state.
void DailyMissionDescLayer::onRecvDataDailyQuest(DailyQuestHandler* request) {
    if (!controlrow::accepted(request)) return;
    const Json::Value& list = jsonval::member(request->getResponseData(), "quest");
    if (list.isArray()) {
        for (const Json::Value& e : list) {
            MissionDescLayerListItem* row = getListItem(replyval::intOf(e, "sub_quest"));
            if (!GAME_ASSERT(row, "onRecvDataDailyQuest")) continue;
            row->setState(replyval::intOf(e, "state"));
            row->setCurrCount(replyval::intOf(e, "current"));
        }
    }
    refreshButtons();
}

void DailyMissionDescLayer::sendDataDailySubQuestReward(int subNo) {
    if (auto* handler = DailyQuestSubRewardHandler::create(
            getMissionNo(), subNo,
            controlrow::replyTo(this, &DailyMissionDescLayer::onRecvDataDailySubQuestReward)))
        handler->requestWithBlock();
}

void DailyMissionDescLayer::onRecvDataDailySubQuestReward(DailyQuestSubRewardHandler* request) {
    if (!controlrow::accepted(request)) return;
    const Json::Value& reply = request->getResponseData();
    const RewardInfo reward(replyval::intOf(reply, "reward_type"), replyval::intOf(reply, "reward_no"),
                            replyval::intOf(reply, "reward_qty"));
    // Paid before the row is looked up, so a missing row costs the state change but not the
    // reward.
    announceAndPay(reward, missionui::deviceTime(static_cast<long>(replyval::int64Of(reply, "reward_time"))));
    // The row is found by the number kept in the request, not by a field of the reply.
    MissionDescLayerListItem* row = getListItem(request->getSubNo());
    if (GAME_ASSERT(row, "onRecvDataDailySubQuestReward")) row->setState(3);
    refreshButtons();
}

void DailyMissionDescLayer::sendDataDailySubQuestRewardAll() {
    if (auto* handler = DailyQuestSubRewardAllHandler::create(
            getMissionNo(),
            controlrow::replyTo(this, &DailyMissionDescLayer::onRecvDataDailySubQuestRewardAll)))
        handler->requestWithBlock();
}

void DailyMissionDescLayer::onRecvDataDailySubQuestRewardAll(DailyQuestSubRewardAllHandler* request) {
    if (!controlrow::accepted(request)) return;
    const Json::Value& list = jsonval::member(request->getResponseData(), "reward");
    if (list.isArray()) {
        for (const Json::Value& e : list) {
            if (!e.isObject()) continue;
            announceAndPay(RewardInfo(replyval::intOf(e, "type"), replyval::intOf(e, "object"),
                                      replyval::intOf(e, "qty")),
                           missionui::deviceTime(static_cast<long>(replyval::int64Of(e, "obj_time"))));
        }
    }
    // No sub-mission number is read from the entries above, so the rows are settled by state: 3,
    // 2, 1 becomes 3, 3, 1, and the row in state 1 stays open.
    for (MissionDescLayerListItem* row : getListItems())
        if (row->getState() == 2) row->setState(3);
    refreshButtons();
}

void DailyMissionDescLayer::sendDataDailyQuestReward() {
    if (auto* handler = DailyQuestRewardHandler::create(
            getMissionNo(), controlrow::replyTo(this, &DailyMissionDescLayer::onRecvDataDailyQuestReward)))
        handler->requestWithBlock();
}

void DailyMissionDescLayer::onRecvDataDailyQuestReward(DailyQuestRewardHandler* request) {
    if (!controlrow::accepted(request)) return;
    getRewardButtonMenu()->setVisible(false);
    // The rewards paid are those in the reply; the popup opened below shows the ones in the local
    // data.
    missionui::payRewardSlots(missionui::readRewardSlots(request->getResponseData()));
    const int no = request->getNo();
    DailyMissionManager::getInstance()->removeMissionByNo(no);
    RakutenManager::getInstance()->action("daily_quest_all_clear_reward");
    missionui::addToRunningScene(DailyMissionCompleteLayer::create(no));
    // Comes last: detaching may release this window, so no member is touched afterwards. The popup
    // hangs on the running scene, not on the window, and so stays.
    removeFromParent();
}

// ---- the completion popup ----

DailyMissionCompleteLayer* DailyMissionCompleteLayer::create(int no) {
    return createWithInit<DailyMissionCompleteLayer>(no);
}

// Looks the mission up by number in DataDB, so it does not depend on the entry that the claim has
// just removed from DailyMissionManager. No icon is passed to the content.
bool DailyMissionCompleteLayer::init(int no) {
    DailyMissionData* mission = DataDB::getInstance()->getDailyMissionData(no);
    if (!mission) return false;
    Node* content =
        missionui::completeContent(DownDic::getInstance()->get("dailymission_complete_desc"), nullptr);
    return MissionCompleteLayer::init(content, mission->getRewardInfo1(), mission->getRewardInfo2(),
                                      mission->getRewardInfo3(), mission->getRewardInfo4(),
                                      mission->getRewardInfo5(), nullptr);
}
