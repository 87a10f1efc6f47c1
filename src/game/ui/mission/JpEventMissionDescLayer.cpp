/*
 * Builds one main quest's window from its database records, then keeps it current through four
 * server exchanges: progress, pass, sub-quest skip and reward. Progress and skip replies change
 * row states, and applyCompletion then decides between the pass and the reward button. Row taps
 * return through the row delegate with just a sub-quest number, and the window looks the record up
 * again. Pass and reward replies update the shared JpEventMissionManager before the window removes
 * itself. A reply that is not accepted changes nothing.
 */
#include "game/ui/mission/JpEventMissionDescLayer.h"

#include <string>
#include <vector>

#include "base/util/JsonValue.h"
#include "base/util/StringUtil.h"
#include "common/CostInfo.h"
#include "db/DataDB.h"
#include "db/InterfaceRecords.h"
#include "db/JpQuestRecords.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "game/manager/SoundManager.h"
#include "game/mission/JpEventMissionManager.h"
#include "game/ui/SceneDelegates.h"
#include "game/ui/control/ControlRows.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/user/PlayerUser.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "network/requests/JpQuestEventRequests.h"

using namespace engine;

namespace {

// Popup record that supplies the title, icon and message of the pass confirmation; the message is
// a format string that takes the wait text.
constexpr int kPassPopupRow = 6003;

// Does nothing for a null node or when no scene is running, so the result of a create call can be
// handed over unchecked.
void addToScene(Node* node) {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (scene && node) scene->addChild(node);
}

void buttonSound() {
    SoundManager::getInstance()->playSoundByNo(32, false);
}

// This lookup and subQuest give null for a number without a record, and their callers test for
// that before using the result.
JpEventQuestMainData* mainQuest(int questNo) {
    return DataDB::getInstance()->getJpEventQuestMainData(questNo);
}

JpEventQuestSubData* subQuest(int subQuestNo) {
    return DataDB::getInstance()->getJpEventQuestSubData(subQuestNo);
}

Node* questIcon(const std::string& path) {
    return Sprite::createOrPlaceholder(path, Size(100, 100));
}

}  // namespace

namespace jpquest {

int collectReward(const Json::Value& reply, int eventNo) {
    missionui::payRewardSlots(missionui::readRewardSlots(reply));
    JpEventMissionManager* manager = JpEventMissionManager::getInstance();
    // The removal has to come before the next quest is added: both missions carry the same event
    // number, so in the other order the removal by event number could take the new one.
    manager->removeMissionByEventNo(eventNo);
    const int next = replyval::intOf(reply, "next_quest");
    if (next > 0) addWaitOrFree(manager, JpEventMission::create(eventNo, next, 0, 0, 0, 0));
    // The null test separates a missing "point" from one sent as 0: a reply with 0 gives 0, a
    // reply without the member gives 1.
    return jsonval::member(reply, "point").isNull() ? 1 : replyval::intOf(reply, "point");
}

}  // namespace jpquest

// ---- rows ----

JpEventMissionDescLayerListItem* JpEventMissionDescLayerListItem::create(
    JpEventMissionDescLayerListItemDelegate* delegate, int subQuestNo) {
    return createWithInit<JpEventMissionDescLayerListItem>(delegate, subQuestNo);
}

// Fails before anything is built when the sub-quest has no record. The null from create then makes
// the window leave this row out.
bool JpEventMissionDescLayerListItem::init(JpEventMissionDescLayerListItemDelegate* delegate,
                                           int subQuestNo) {
    JpEventQuestSubData* sub = subQuest(subQuestNo);
    if (!sub) return false;
    if (!MissionDescLayerListItem::init(Size(kWidth, kHeight), subQuestNo, questIcon(sub->getIconFullPath()),
                                        sub->getTitle(), sub->getMissionTarget().count, nullptr))
        return false;
    _delegate = delegate;
    _skipCost = sub->getSkipCostRuby();
    // The second argument tells whether the sub-quest has a link: a link type of 0 gives false, 3
    // gives true.
    _buttons = missionui::addSkipLinkButtons(
        this, _skipCost, sub->getLinkType() > 0, [this](Ref* s) { menuSkipCallback(s); },
        [this](Ref* s) { menuLinkCallback(s); });
    return true;
}

// The window holds its rows as base pointers, so this override is what makes the buttons follow a
// state change from a progress or skip reply.
void JpEventMissionDescLayerListItem::setState(int state) {
    MissionDescLayerListItem::setState(state);
    _buttons.showFor(state);
}

// Only asks for confirmation, at the price read in init. The delegate hears of the skip once the
// box is confirmed.
void JpEventMissionDescLayerListItem::menuSkipCallback(Ref*) {
    buttonSound();
    missionui::openSkipBox(_skipCost, [this](Ref* s) { menuSkipOkCallback(s); });
}

// The row does not mark itself achieved here; its state changes when the window receives an
// accepted reply.
void JpEventMissionDescLayerListItem::menuSkipOkCallback(Ref*) {
    if (_delegate) _delegate->jpEventSubMissionSkip(getNo());
}

void JpEventMissionDescLayerListItem::menuLinkCallback(Ref*) {
    buttonSound();
    if (_delegate) _delegate->jpEventSubMissionLink(getNo());
}

// ---- the window ----

JpEventMissionDescLayer* JpEventMissionDescLayer::create(JpEventMissionDescLayerDelegate* delegate,
                                                         int eventNo, int questNo) {
    return createWithInit<JpEventMissionDescLayer>(delegate, eventNo, questNo);
}

bool JpEventMissionDescLayer::init(JpEventMissionDescLayerDelegate* delegate, int eventNo, int questNo) {
    JpEventQuestMainData* quest = mainQuest(questNo);
    if (!quest) return false;
    DataDB* db = DataDB::getInstance();
    // The fallback makes sure the base window gets a header node even when the sprite frame is not
    // loaded.
    Sprite* header = Sprite::createWithSpriteFrameName("levelmission_desc_titletable.png");
    if (!header) header = Sprite::createOrPlaceholder("levelmission_desc_titletable.png", Size(1000, 120));
    Sprite* rewardTitle = Sprite::createWithSpriteFrameName("mission_reward_title.png");
    std::vector<MissionDescLayerListItem*> rows;
    // Rows follow quest_index, not the sub-quest number. A number whose row cannot be created is
    // left out, and a progress entry for it is later passed over in onRecvDataJpEventQuest.
    for (int subNo : db->getDataNoList(
             fmtStr("SELECT sub_quest_no FROM t_jpevent_quest WHERE main_quest_no=%d ORDER BY quest_index",
                    questNo))) {
        if (JpEventMissionDescLayerListItem* row = JpEventMissionDescLayerListItem::create(this, subNo))
            rows.push_back(row);
    }
    // A quest without sub-quests keeps the list's geometry of one row and shows none.
    const bool noRows = rows.empty();
    if (noRows)
        rows.push_back(MissionDescLayerListItem::createEmpty(
            Size(JpEventMissionDescLayerListItem::kWidth, JpEventMissionDescLayerListItem::kHeight)));
    if (!MissionDescLayer::init(questNo, header, quest->getTitle(), rows, rewardTitle,
                                quest->getRewardInfo1(), quest->getRewardInfo2(), quest->getRewardInfo3(),
                                quest->getRewardInfo4(), quest->getRewardInfo5()))
        return false;
    // The filler row has served its purpose once the base init has laid out the list. Left in, it
    // would be counted by applyCompletion, which loops over every list item.
    if (noRows) setListItems({});
    _eventNo = eventNo;
    _delegate = delegate;

    const Rect& r = getRewardTableRect();
    MenuItemSprite* pass =
        popupart::frameButton("popup_btn_pass.png", [this](Ref* s) { menuPassCallback(s); });
    pass->setPosition(r.origin.x + 146, r.origin.y + r.size.height / 2);
    _passMenu = missionui::menuOf(pass);
    // Row states are unknown until the first reply, so the pass button stays hidden until
    // applyCompletion has something to judge.
    _passMenu->setVisible(false);
    addChild(_passMenu, 1);
    return true;
}

// The query goes out on each entry, so a window that is entered again also refreshes its rows.
void JpEventMissionDescLayer::onEnter() {
    MissionDescLayer::onEnter();
    sendDataJpEventQuest();
}

void JpEventMissionDescLayer::menuRewrdCallback(Ref*) {
    buttonSound();
    sendDataJpEventQuestReward();
}

void JpEventMissionDescLayer::jpEventSubMissionSkip(int subQuestNo) {
    sendDataJpEventQuestSubClear(subQuestNo);
}

// The row sends just its number; link type and link number are read from the record here. Without
// an opener or a record the tap has no effect.
void JpEventMissionDescLayer::jpEventSubMissionLink(int subQuestNo) {
    if (!_delegate) return;
    if (JpEventQuestSubData* sub = subQuest(subQuestNo))
        _delegate->jpEventMissionDescLayerLinkTouched(this, sub->getLinkType(), sub->getLinkNo());
}

// Shows exactly one of the two buttons. States 2, 2, 1 leave complete false, so pass is shown and
// reward hidden; 2, 2, 2 swap them. Call it after any change to a row's state, as setState does
// not.
void JpEventMissionDescLayer::applyCompletion() {
    bool complete = true;
    for (MissionDescLayerListItem* row : getListItems())
        if (row->getState() != 2) complete = false;
    _passMenu->setVisible(!complete);
    getRewardButtonMenu()->setVisible(complete);
}

// Needs both the popup record and the quest. The quest's pass time, in seconds, is turned into
// text and put into the message, so the player sees the wait before agreeing. No request is sent
// until Yes is pressed.
void JpEventMissionDescLayer::menuPassCallback(Ref*) {
    PopupData* row = DataDB::getInstance()->getPopupData(kPassPopupRow);
    JpEventQuestMainData* quest = mainQuest(getMissionNo());
    if (!GAME_ASSERT(row && quest, "pass box row missing")) return;
    std::string wait;
    GCCommonUtil::splitRemainTimeData(quest->getPassTimeSec(), wait);
    addToScene(BasePopupLayer::createWithYesNo(
        row->getTitle(), fmtChecked(row->getMsg(), wait), row->getIconFullPath(),
        [this](Ref* s) { menuPassYesCallback(s); }, nullptr));
}

void JpEventMissionDescLayer::menuPassYesCallback(Ref*) {
    buttonSound();
    sendDataJpEventQuestPass();
}

void JpEventMissionDescLayer::sendDataJpEventQuest() {
    if (auto* handler = JpEventQuestQuestInfoHandler::create(
            _eventNo, getMissionNo(),
            controlrow::replyTo(this, &JpEventMissionDescLayer::onRecvDataJpEventQuest)))
        handler->requestWithBlock();
}

// Entries are matched to rows by sub-quest number, so their order is free. An unknown number skips
// that entry alone, and a row the reply does not name keeps its state. The buttons are set even
// when "quest" is not an array, which is how a quest without rows gets its reward button.
void JpEventMissionDescLayer::onRecvDataJpEventQuest(JpEventQuestQuestInfoHandler* request) {
    if (!controlrow::accepted(request)) return;
    const Json::Value& list = jsonval::member(request->getResponseData(), "quest");
    if (list.isArray()) {
        for (const Json::Value& e : list) {
            MissionDescLayerListItem* row = getListItem(replyval::intOf(e, "sub_quest"));
            if (!GAME_ASSERT(row, "onRecvDataJpEventQuest")) continue;
            row->setState(replyval::intOf(e, "state"));
            row->setCurrCount(replyval::intOf(e, "current"));
        }
    }
    applyCompletion();
}

void JpEventMissionDescLayer::sendDataJpEventQuestPass() {
    if (auto* handler = JpEventQuestQuestPassHandler::create(
            _eventNo, getMissionNo(),
            controlrow::replyTo(this, &JpEventMissionDescLayer::onRecvDataJpEventQuestPass)))
        handler->requestWithBlock();
}

// The mission is found by the event number the request carried. If the manager no longer has it,
// there is nothing to update and the window just closes.
void JpEventMissionDescLayer::onRecvDataJpEventQuestPass(JpEventQuestQuestPassHandler* request) {
    if (!controlrow::accepted(request)) return;
    const long passTime = static_cast<long>(replyval::int64Of(request->getResponseData(), "pass_time"));
    JpEventMissionManager* manager = JpEventMissionManager::getInstance();
    if (JpEventMission* mission = manager->getMissionByEventNo(request->getEventNo())) {
        mission->pass(passTime);
        manager->modifyMission(mission);
    }
    // Removal may release the window, so it stays the last statement.
    removeFromParent();
}

// The sub-quest number travels with the request and is read back from it on reply, since the
// window does not remember which row is being skipped.
void JpEventMissionDescLayer::sendDataJpEventQuestSubClear(int subQuestNo) {
    if (auto* handler = JpEventQuestQuestSubClearHandler::create(
            _eventNo, getMissionNo(), subQuestNo,
            controlrow::replyTo(this, &JpEventMissionDescLayer::onRecvDataJpEventQuestSubClear)))
        handler->requestWithBlock();
}

void JpEventMissionDescLayer::onRecvDataJpEventQuestSubClear(JpEventQuestQuestSubClearHandler* request) {
    if (!controlrow::accepted(request)) return;
    const int subNo = request->getSubQuestNo();
    // The price is taken off the local balance only after the server has accepted the skip, so a
    // refused one costs the player nothing here.
    if (JpEventQuestSubData* sub = subQuest(subNo))
        PlayerUser::getInstance()->minusCost(CostInfo(kSkipCostKind, 0, sub->getSkipCostRuby()));
    // State 2 is what applyCompletion counts as achieved: with rows at 2 and 1, skipping the
    // second gives 2 and 2 and brings up the reward button.
    if (MissionDescLayerListItem* row = getListItem(subNo)) row->setState(2);
    applyCompletion();
}

void JpEventMissionDescLayer::sendDataJpEventQuestReward() {
    if (auto* handler = JpEventQuestQuestRewardHandler::create(
            _eventNo, getMissionNo(),
            controlrow::replyTo(this, &JpEventMissionDescLayer::onRecvDataJpEventQuestReward)))
        handler->requestWithBlock();
}

void JpEventMissionDescLayer::onRecvDataJpEventQuestReward(JpEventQuestQuestRewardHandler* request) {
    if (!controlrow::accepted(request)) return;
    const int point = jpquest::collectReward(request->getResponseData(), request->getEventNo());
    // The opener is told after the mission list has changed, so it can already read the new state,
    // and before the removal below, because it is handed this window.
    if (_delegate) _delegate->jpEventMissionDescLayerPointRewarded(this, point);
    getRewardButtonMenu()->setVisible(false);
    // The popup goes to the running scene rather than to this window, which is removed next and
    // would take a child with it.
    addToScene(JpEventMissionCompleteLayer::create(request->getEventNo(), request->getQuestNo(), nullptr));
    removeFromParent();
}

// ---- the completion popup ----

JpEventMissionCompleteLayer* JpEventMissionCompleteLayer::create(int eventNo, int questNo,
                                                                 const Callback& callback) {
    return createWithInit<JpEventMissionCompleteLayer>(eventNo, questNo, callback);
}

// The record is tested before the title and icon are joined into the content node, so a missing
// quest leaves nothing half built.
bool JpEventMissionCompleteLayer::init(int, int questNo, const Callback& callback) {
    JpEventQuestMainData* quest = mainQuest(questNo);
    if (!quest) return false;
    Node* content = missionui::completeContent(quest->getTitle(), questIcon(quest->getIconFullPath()));
    return MissionCompleteLayer::init(content, quest->getRewardInfo1(), quest->getRewardInfo2(),
                                      quest->getRewardInfo3(), quest->getRewardInfo4(),
                                      quest->getRewardInfo5(), callback);
}
