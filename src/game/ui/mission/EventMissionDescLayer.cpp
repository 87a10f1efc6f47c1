/*
 * Runs the event mission window, whose content comes from the server. init builds the frame with
 * hidden placeholder rows and zero rewards; onEnter sends the quest request, and its reply
 * supplies title, story button, time limit, rewards and the real rows. Rows have no reward of
 * their own but may carry a link, which goes through the window to its delegate. When the rows are
 * all in state 2, the single reward button appears. The accepted claim pays, swaps the finished
 * mission for a follow-up if one is named, and opens the completion popup.
 */
#include "game/ui/mission/EventMissionDescLayer.h"

#include "base/util/JsonValue.h"
#include "base/util/OutsideUrl.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/manager/SoundManager.h"
#include "game/mission/EventMissionManager.h"
#include "game/ui/SceneDelegates.h"
#include "game/ui/control/ControlRows.h"
#include "game/ui/mission/MissionUi.h"
#include "gamecenter/layerUtil/GCListWebView.h"
#include "network/requests/MissionRequests.h"

using namespace engine;

namespace {

void buttonSound() {
    SoundManager::getInstance()->playSoundByNo(32, false);
}

// A picture of a full path; none for an empty path or a file that does not load.
Sprite* pictureOf(const std::string& fullPath) {
    return fullPath.empty() ? nullptr : Sprite::create(fullPath);
}

}  // namespace

// ---- rows ----

EventMissionDescLayerListItem* EventMissionDescLayerListItem::create(
    EventMissionDescLayerListItemDelegate* delegate, int subNo, Node* icon, const std::string& text,
    int targetCount, int linkType, int linkNo) {
    return createWithInit<EventMissionDescLayerListItem>(delegate, subNo, icon, text, targetCount, linkType,
                                                         linkNo);
}

// Creation is done by hand because this row is set up by initWithEmpty instead of init. The result
// is autoreleased, so the caller must attach or retain it to keep it.
EventMissionDescLayerListItem* EventMissionDescLayerListItem::createWithEmpty() {
    auto* row = new EventMissionDescLayerListItem();
    if (row->initWithEmpty()) {
        row->autorelease();
        return row;
    }
    delete row;
    return nullptr;
}

bool EventMissionDescLayerListItem::initWithEmpty() {
    return MissionDescLayerListItem::initWithEmpty(Size(kWidth, kHeight));
}

bool EventMissionDescLayerListItem::init(EventMissionDescLayerListItemDelegate* delegate, int subNo,
                                         Node* icon, const std::string& text, int targetCount, int linkType,
                                         int linkNo) {
    // The null callback stands where the daily rows pass their reward handler: an event row is not
    // claimed by itself.
    if (!MissionDescLayerListItem::init(Size(kWidth, kHeight), subNo, icon, text, targetCount, nullptr))
        return false;
    _delegate = delegate;
    _linkType = linkType;
    _linkNo = linkNo;
    // A linkType of 0 or below makes no link and leaves _linkMenu null, which setState checks for.
    if (linkType > 0) {
        MenuItemSprite* link =
            popupart::frameButton("mission_btn_link.png", [this](Ref* s) { menuLinkCallback(s); });
        link->setAnchorPoint(Vec2::ANCHOR_BOTTOM_RIGHT);
        link->setPosition(kWidth - 17, 14);
        _linkMenu = missionui::menuOf(link);
        addChild(_linkMenu);
    }
    return true;
}

void EventMissionDescLayerListItem::setState(int state) {
    MissionDescLayerListItem::setState(state);
    // The link is offered in state 1 and hidden in the others, so an achieved row loses it. The
    // state is read back through getState after the base has taken it.
    if (_linkMenu) _linkMenu->setVisible(getState() == 1);
}

void EventMissionDescLayerListItem::menuLinkCallback(Ref*) {
    if (_delegate) _delegate->eventSubMissionLink(_linkType, _linkNo);
}

// ---- the window ----

EventMissionDescLayer* EventMissionDescLayer::create(EventMissionDescLayerDelegate* delegate, int no) {
    return createWithInit<EventMissionDescLayer>(delegate, no);
}

bool EventMissionDescLayer::init(EventMissionDescLayerDelegate* delegate, int no) {
    Sprite* header = Sprite::createWithSpriteFrameName("eventmission_desc_titletable.png");
    if (!header) header = Sprite::createOrPlaceholder("eventmission_desc_titletable.png", Size(1000, 120));
    Sprite* rewardTitle = Sprite::createWithSpriteFrameName("mission_reward_title.png");
    // The reply is not there yet, so the base window is built on kPlaceholderRows invisible rows;
    // setListItems puts the real ones in their place later.
    std::vector<MissionDescLayerListItem*> placeholders;
    for (int i = 0; i < kPlaceholderRows; ++i) {
        EventMissionDescLayerListItem* row = EventMissionDescLayerListItem::createWithEmpty();
        if (!row) return false;
        row->setVisible(false);
        placeholders.push_back(row);
    }
    const RewardInfo& none = RewardInfo::ZERO;
    if (!MissionDescLayer::init(no, header, "", placeholders, rewardTitle, none, none, none, none, none))
        return false;
    _delegate = delegate;
    const Rect table = getTableRect();
    _limitTimeLabel =
        LabelFactory::create(20, "", Size::ZERO, TextHAlignment::CENTER, TextVAlignment::CENTER);
    if (_limitTimeLabel) {
        _limitTimeLabel->setPosition(table.origin.x + table.size.width * 0.5f,
                                     table.origin.y + table.size.height - 94);
        addChild(_limitTimeLabel, 1);
    }
    return true;
}

void EventMissionDescLayer::onEnter() {
    MissionDescLayer::onEnter();
    sendDataEventQuest();
}

void EventMissionDescLayer::menuRewrdCallback(Ref*) {
    buttonSound();
    sendDataEventQuestReward();
}

void EventMissionDescLayer::menuStoryCallback(Ref*) {
    buttonSound();
    startStory();
}

void EventMissionDescLayer::eventSubMissionLink(int linkType, int linkNo) {
    if (_delegate) _delegate->eventMissionDescLayerLinkTouched(this, linkType, linkNo);
}

void EventMissionDescLayer::startStory() {
    Mission* mission = EventMissionManager::getInstance()->getMission(getMissionNo());
    // If getMission gives null or another kind of mission, the cast yields null either way, so one
    // check covers both.
    auto* event = dynamic_cast<EventMission*>(mission);
    if (!GAME_ASSERT(event, "startStory")) return;
    const std::string url = event->getStoryUrl();
    if (url.empty()) return;
    // The address comes from the server: only a web page opens.
    if (!outsideurl::isWebAddress(url)) {
        logLevel(LogLevel::Warn, "%s: not a web address, not opened: \"%s\"", __func__, url.c_str());
        return;
    }
    missionui::addToRunningScene(GCEventMissionStoryViewLayer::create(url));
}

void EventMissionDescLayer::setStoryButton(Node* sprite) {
    // Each accepted quest reply calls this again, so the old menu goes first; otherwise a second
    // showing would stack two buttons. The pointer is cleared too, because a null sprite returns
    // below and leaves no button.
    if (_storyMenu) {
        _storyMenu->removeFromParent();
        _storyMenu = nullptr;
    }
    if (!sprite) return;
    MenuItemSprite* story = MenuItemSprite::create(sprite, nullptr, [this](Ref* s) { menuStoryCallback(s); });
    story->setName("mission_btn_story");
    const Rect bar = getTitleTableRect();
    story->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    story->setPosition(bar.origin.x + 84, bar.origin.y + bar.size.height - 127);
    _storyMenu = missionui::menuOf(story);
    addChild(_storyMenu, 1);
}

// The start time is accepted but not used. The text is the time left at the moment of the call:
// with end 5000 and now 1400, timeStr gets 3600. Nothing here repeats it, so it changes when the
// next quest reply comes.
void EventMissionDescLayer::setLimitTime(long, long end) {
    if (!_limitTimeLabel) return;
    const long now = static_cast<long>(Clock::now());
    _limitTimeLabel->setString(
        fmtStr("%s : %s", DownDic::getInstance()->get("eventmission_limittime"), timeStr(end - now).c_str()));
}

void EventMissionDescLayer::sendDataEventQuest() {
    if (auto* handler = EventQuestHandler::create(
            getMissionNo(), controlrow::replyTo(this, &EventMissionDescLayer::onRecvDataEventQuest)))
        handler->requestWithBlock();
}

void EventMissionDescLayer::onRecvDataEventQuest(EventQuestHandler* request) {
    if (!controlrow::accepted(request)) return;
    const Json::Value& reply = request->getResponseData();
    const std::string title = replyval::textOf(reply, "quest_title");
    const std::string buttonPath = missionui::serverResourcePath(replyval::textOf(reply, "button_path"));
    // Server times pass through deviceTime before use, because setLimitTime subtracts Clock::now
    // from the end.
    const long start = missionui::deviceTime(static_cast<long>(replyval::int64Of(reply, "quest_start")));
    const long end = missionui::deviceTime(static_cast<long>(replyval::int64Of(reply, "quest_end")));
    const missionui::RewardSlots rewards = missionui::readRewardEntries(reply);
    std::vector<MissionDescLayerListItem*> rows;
    const Json::Value& list = jsonval::member(reply, "quest");
    if (list.isArray()) {
        for (const Json::Value& e : list) {
            Sprite* icon = pictureOf(missionui::serverResourcePath(replyval::textOf(e, "icon_path")));
            EventMissionDescLayerListItem* row = EventMissionDescLayerListItem::create(
                this, replyval::intOf(e, "sub_quest"), icon, replyval::textOf(e, "comment"),
                replyval::intOf(e, "target"), replyval::intOf(e, "store_type"),
                replyval::intOf(e, "store_no"));
            if (!row) continue;
            // The state goes in after create, because setState also switches the link menu that
            // init has just built.
            row->setState(replyval::intOf(e, "state"));
            row->setCurrCount(replyval::intOf(e, "current"));
            rows.push_back(row);
        }
    }
    setTitle(title);
    setStoryButton(pictureOf(buttonPath));
    setLimitTime(start, end);
    setRewards(rewards.reward[0], rewards.reward[1], rewards.reward[2], rewards.reward[3], rewards.reward[4]);
    // Replaces the whole list, be it placeholders or the rows of an earlier reply. The button
    // check below must come after it, since it reads getListItems.
    setListItems(rows);
    _questTitle = title;
    // Title and icon path are kept now for the completion popup: when the claim's reply opens it,
    // the mission has already been removed from the manager. If no event mission is found, the
    // path stays empty and the popup gets no icon.
    auto* event = dynamic_cast<EventMission*>(EventMissionManager::getInstance()->getMission(getMissionNo()));
    _iconFullPath = event ? event->getIconFullPath() : "";
    // State 2 is the goal here, where the daily window waits for 3, because event rows have no
    // claim of their own. States 2, 2, 1 leave the button as it is; 2, 2, 2 show it.
    bool allAchieved = true;
    for (MissionDescLayerListItem* row : getListItems()) allAchieved = allAchieved && row->getState() == 2;
    if (allAchieved) getRewardButtonMenu()->setVisible(true);
}

void EventMissionDescLayer::sendDataEventQuestReward() {
    if (auto* handler = EventQuestRewardHandler::create(
            getMissionNo(), controlrow::replyTo(this, &EventMissionDescLayer::onRecvDataEventQuestReward)))
        handler->requestWithBlock();
}

void EventMissionDescLayer::onRecvDataEventQuestReward(EventQuestRewardHandler* request) {
    if (!controlrow::accepted(request)) return;
    const Json::Value& reply = request->getResponseData();
    const missionui::RewardSlots slots = missionui::readRewardEntries(reply);
    missionui::payRewardSlots(slots);
    const int no = request->getNo();
    EventMissionManager* manager = EventMissionManager::getInstance();
    manager->removeMissionByNo(no);
    const int next = replyval::intOf(reply, "next_quest");
    // A next_quest above 0 names a follow-up, built from this reply's end_date, icon_path and
    // comment_url; with 0 the finished mission is removed and nothing replaces it.
    if (next > 0) {
        const long end = missionui::deviceTime(static_cast<long>(replyval::int64Of(reply, "end_date")));
        addWaitOrFree(
            manager, EventMission::create(next, 0, 0, 0, end,
                                          missionui::serverResourcePath(replyval::textOf(reply, "icon_path")),
                                          replyval::textOf(reply, "comment_url")));
    }
    getRewardButtonMenu()->setVisible(false);
    missionui::addToRunningScene(EventMissionCompleteLayer::create(
        no, _questTitle, pictureOf(_iconFullPath), slots.reward[0], slots.reward[1], slots.reward[2],
        slots.reward[3], slots.reward[4]));
    // Comes last, since the lines above still read _questTitle and _iconFullPath, and detaching
    // may release the window.
    removeFromParent();
}

// ---- the completion popup ----

EventMissionCompleteLayer* EventMissionCompleteLayer::create(
    int no, const std::string& text, Node* icon, const RewardInfo& reward1, const RewardInfo& reward2,
    const RewardInfo& reward3, const RewardInfo& reward4, const RewardInfo& reward5) {
    return createWithInit<EventMissionCompleteLayer>(no, text, icon, reward1, reward2, reward3, reward4,
                                                     reward5);
}

// The mission number is not used: text, icon and rewards come from the caller, whereas the daily
// popup looks its own up in DataDB.
bool EventMissionCompleteLayer::init(int, const std::string& text, Node* icon, const RewardInfo& reward1,
                                     const RewardInfo& reward2, const RewardInfo& reward3,
                                     const RewardInfo& reward4, const RewardInfo& reward5) {
    return MissionCompleteLayer::init(missionui::completeContent(text, icon), reward1, reward2, reward3,
                                      reward4, reward5, nullptr);
}
