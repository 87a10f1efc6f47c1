/*
 * Drives a level quest's window by server replies: a button press sends a request, and rows, cost
 * and rewards change once the reply is accepted. Entering the scene asks for progress; the reply
 * sets the rows, and applyCompletionFocus then shows the reward button or decides about the close
 * button. A row sends nothing itself but hands its number to the window through the delegate
 * interface. A claimed reward leads to showCompletion, whose popup calls back into startStoryEnd,
 * which removes the window. Tutorial arrows depend on the step the tutorial manager reports.
 */
#include "game/ui/mission/LevelMissionDescLayer.h"

#include <memory>

#include "base/util/JsonValue.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/CostInfo.h"
#include "db/DataDB.h"
#include "db/MissionRecords.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "engine/text/Label.h"
#include "game/manager/SoundManager.h"
#include "game/mission/LevelMissionManager.h"
#include "game/mission/LevelMissionTutorialManager.h"
#include "game/ui/SceneDelegates.h"
#include "game/ui/control/ControlRows.h"
#include "game/ui/mission/LevelMissionCompleteLayer.h"
#include "game/ui/mission/LevelQuestStoryLayer.h"
#include "game/ui/mission/MissionUi.h"
#include "game/user/PlayerUser.h"
#include "network/requests/MissionRequests.h"

using namespace engine;

namespace {

// This exact spelling is the stored key; changing it would bring the replay arrow back for players
// who have already had it.
const char* const kStoryReplayedKey = "gm_tuto_sotry_replayed";

LevelMissionTutorialManager* tutorial() {
    return LevelMissionTutorialManager::getInstance();
}

// A null node is ignored, so a caller may pass the result of a create that can fail, as
// startStoryEnd does.
void addToScene(Node* node) {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (scene && node) scene->addChild(node);
}

void buttonSound() {
    SoundManager::getInstance()->playSoundByNo(32, false);
}

}  // namespace

// ---- rows ----

LevelMissionDescLayerListItem* LevelMissionDescLayerListItem::create(
    LevelMissionDescLayerListItemDelegate* delegate, int subNo) {
    return createWithInit<LevelMissionDescLayerListItem>(delegate, subNo);
}

bool LevelMissionDescLayerListItem::init(LevelMissionDescLayerListItemDelegate* delegate, int subNo) {
    LevelSubMissionData* sub = DataDB::getInstance()->getLevelSubMissionData(subNo);
    if (!sub) return false;
    Node* icon = Sprite::createOrPlaceholder(sub->getIconFullPath(), Size(100, 100));
    // The null callback leaves the base row without a reward of its own, so in state 2 it shows
    // the complete cover instead of a reward button. The quest's reward is claimed from the
    // window.
    if (!MissionDescLayerListItem::init(Size(kWidth, kHeight), subNo, icon, sub->getDesc(),
                                        sub->getMissionTarget().count, nullptr))
        return false;
    _delegate = delegate;
    _skipPrice = sub->getSkipCostRuby();
    // A link type of 0 or less asks for no link button, which is why the link methods below check
    // _linkButton for null.
    const missionui::SkipLinkButtons buttons = missionui::addSkipLinkButtons(
        this, _skipPrice, sub->getLinkType() > 0, [this](Ref* s) { menuSkipCallback(s); },
        [this](Ref* s) { menuLinkCallback(s); });
    _skipButton = buttons.skip;
    _linkButton = buttons.link;
    return true;
}

void LevelMissionDescLayerListItem::setState(int state) {
    MissionDescLayerListItem::setState(state);
    missionui::SkipLinkButtons{_skipButton, _linkButton}.showFor(state);
    // Must come last: it reads whether the link button is visible, which the line above has just
    // decided for the new state.
    refreshFocus();
}

void LevelMissionDescLayerListItem::menuSkipCallback(Ref*) {
    buttonSound();
    // Pressing skip only opens the confirmation with the price; the request starts from
    // menuSkipOkCallback once the player agrees.
    missionui::openSkipBox(_skipPrice, [this](Ref* s) { menuSkipOkCallback(s); });
}

void LevelMissionDescLayerListItem::menuSkipOkCallback(Ref*) {
    if (_delegate) _delegate->levelSubMissionSkip(getNo());
}

void LevelMissionDescLayerListItem::menuLinkCallback(Ref*) {
    buttonSound();
    if (_delegate) _delegate->levelSubMissionLink(getNo());
}

bool LevelMissionDescLayerListItem::isLinkVisible() const {
    return _linkButton && _linkButton->isVisible();
}

void LevelMissionDescLayerListItem::focusLink() {
    if (!_linkButton) return;
    // Any earlier arrow goes first, since setState can bring the row here many times and the field
    // remembers just one.
    unfocusLink();
    _linkFocusArrow = LevelMissionTutorialManager::createFocusArrow(_linkButton, this, 2);
    if (_linkFocusArrow) addChild(_linkFocusArrow, 2);
}

void LevelMissionDescLayerListItem::unfocusLink() {
    if (!_linkFocusArrow) return;
    _linkFocusArrow->removeFromParent();
    _linkFocusArrow = nullptr;
}

// The window sets this while its story arrow is up, so that the player sees one arrow at a time.
// Lifting it brings the link arrow back through refreshFocus if the tutorial step still asks for
// it.
void LevelMissionDescLayerListItem::unfocusLinkForce(bool suppressed) {
    _linkFocusSuppressed = suppressed;
    refreshFocus();
}

void LevelMissionDescLayerListItem::refreshFocus() {
    // Outside the link step of the tutorial an arrow is neither added nor taken away here.
    if (!tutorial()->isFocusDescLink() || !_linkButton) return;
    if (_linkButton->isVisible() && !_linkFocusSuppressed) {
        focusLink();
    } else {
        unfocusLink();
    }
}

// ---- the window ----

LevelMissionDescLayer* LevelMissionDescLayer::create(LevelMissionDescLayerDelegate* delegate, int questNo) {
    return createWithInit<LevelMissionDescLayer>(delegate, questNo);
}

// Fails, so that create gives no window, when the quest has no data row or when no sub-mission row
// could be built.
bool LevelMissionDescLayer::init(LevelMissionDescLayerDelegate* delegate, int questNo) {
    DataDB* db = DataDB::getInstance();
    LevelMissionData* quest = db->getLevelMissionData(questNo);
    if (!quest) return false;
    Sprite* header = Sprite::createWithSpriteFrameName("levelmission_desc_titletable.png");
    if (!header) header = Sprite::createOrPlaceholder("levelmission_desc_titletable.png", Size(1000, 120));
    Sprite* rewardTitle = Sprite::createWithSpriteFrameName("mission_reward_title.png");
    std::vector<MissionDescLayerListItem*> rows;
    for (int subNo : db->getDataNoList(fmtStr(
             "SELECT no FROM t_level_sub_quest WHERE level_quest_no=%d ORDER BY show_order", questNo))) {
        // A sub-mission without a data row is left out, and the others keep their show_order.
        if (LevelMissionDescLayerListItem* row = LevelMissionDescLayerListItem::create(this, subNo))
            rows.push_back(row);
    }
    if (rows.empty()) return false;
    // The base init must run before the code below, which places the story button and the title
    // limit by the title bar it lays out.
    if (!MissionDescLayer::init(questNo, header, quest->getName(), rows, rewardTitle, quest->getRewardInfo1(),
                                quest->getRewardInfo2(), quest->getRewardInfo3(), quest->getRewardInfo4(),
                                quest->getRewardInfo5()))
        return false;
    _delegate = delegate;
    const std::string replayIcon = quest->getIconReplyFullPath();
    const Rect bar = getTitleTableRect();
    if (!replayIcon.empty()) {
        Sprite* picture = Sprite::createOrPlaceholder(replayIcon, Size(100, 100));
        MenuItemSprite* story =
            MenuItemSprite::create(picture, nullptr, [this](Ref* s) { menuStoryCallback(s); });
        story->setName("mission_btn_story");
        story->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        // The anchor is the button's bottom left corner, measured down from the top of the bar:
        // with a bar 120 high, the button's lower edge lies 7 below the bar's.
        story->setPosition(bar.origin.x, bar.origin.y + bar.size.height - kStoryButtonDrop);
        _storyButton = story;
        addChild(missionui::menuOf(story), 1);
    }
    // A story button takes room from the title. With a bar 1000 wide the title may take 750, or
    // 562 when the button is there.
    const float limit = bar.size.width - (replayIcon.empty() ? kTitleMargin : kTitleMarginWithStory);
    if (Label* title = getTitleLabel()) {
        // Only a title over the limit is fitted; a shorter one keeps its size instead of being
        // stretched.
        if (title->getContentSize().width > limit) FitNodeByWidth(title, limit);
    }
    return true;
}

void LevelMissionDescLayer::onEnter() {
    MissionDescLayer::onEnter();
    // Asked on every entry, not once in init, so a window that enters the scene again gets fresh
    // progress.
    sendDataLevelQuest();
}

bool LevelMissionDescLayer::isCloseButtonShown() const {
    return getCloseItem() && getCloseItem()->isVisible();
}

void LevelMissionDescLayer::onKeyReleased(EventKeyboard::KeyCode code, Event* event) {
    // With the close button hidden the back key is swallowed too; otherwise it would be a way
    // round the tutorial step that hid the button.
    if (isCloseButtonShown()) MissionDescLayer::onKeyReleased(code, event);
}

void LevelMissionDescLayer::menuRewrdCallback(Ref*) {
    buttonSound();
    sendDataLevelQuestReward();
}

void LevelMissionDescLayer::levelSubMissionSkip(int subNo) {
    sendDataLevelQuestSubClear(subNo);
}

void LevelMissionDescLayer::levelSubMissionLink(int subNo) {
    LevelSubMissionData* sub = DataDB::getInstance()->getLevelSubMissionData(subNo);
    // The window neither follows the link nor closes itself; it passes itself along, and the
    // delegate decides what happens to it.
    if (sub && _delegate)
        _delegate->levelMissionDescLayerLinkTouched(this, sub->getLinkType(), sub->getLinkNo());
}

void LevelMissionDescLayer::menuStoryCallback(Ref*) {
    startStoryStart();
    buttonSound();
}

void LevelMissionDescLayer::endStoryCallback(Ref*) {
    startStoryEnd();
}

void LevelMissionDescLayer::startStoryStart() {
    LevelQuestStoryLayer* story = LevelQuestStoryLayer::create(
        getMissionNo(), LevelQuestStoryLayer::STORY_START, [this](int no) { endStoryStart(no); });
    // A quest without an opening story leaves the window as it is. Hiding it before this check
    // would leave nothing to show it again, as endStoryStart runs from the story's end callback.
    if (!story) return;
    // Taking the story arrow away also lets the rows show their link arrows again.
    if (tutorial()->isFocusDescStoryReplay() && _storyFocusArrow) unfocusStory();
    addToScene(story);
    hide();
}

void LevelMissionDescLayer::endStoryStart(int) {
    show();
}

void LevelMissionDescLayer::startStoryEnd() {
    // The ending runs once: a second call would add another closing story and remove the window
    // again.
    if (_ending) return;
    _ending = true;
    // Without a closing story create gives null, which addToScene ignores, and the window still
    // goes away.
    addToScene(LevelQuestStoryLayer::create(getMissionNo(), LevelQuestStoryLayer::STORY_END, nullptr));
    removeFromParent();
}

void LevelMissionDescLayer::focusStory() {
    if (!_storyButton) return;
    // Clears an old arrow before the rows are suppressed below; the other way round, unfocusStory
    // would lift the suppression just set.
    unfocusStory();
    _storyFocusArrow = LevelMissionTutorialManager::createFocusArrow(_storyButton, this, 3);
    if (_storyFocusArrow) addChild(_storyFocusArrow, kCloseMenuOrder);
    for (MissionDescLayerListItem* row : getListItems())
        static_cast<LevelMissionDescLayerListItem*>(row)->unfocusLinkForce(true);
}

void LevelMissionDescLayer::unfocusStory() {
    if (!_storyFocusArrow) return;
    _storyFocusArrow->removeFromParent();
    _storyFocusArrow = nullptr;
    for (MissionDescLayerListItem* row : getListItems())
        static_cast<LevelMissionDescLayerListItem*>(row)->unfocusLinkForce(false);
}

bool LevelMissionDescLayer::allRowsComplete() const {
    // Only state 2 counts as complete here. An empty list would also pass, but init refuses a
    // window without rows.
    for (MissionDescLayerListItem* row : getListItems())
        if (row->getState() != 2) return false;
    return true;
}

void LevelMissionDescLayer::applyCompletionFocus(bool complete) {
    if (complete) {
        // The reward button appears for every completed quest; the arrow and the hidden close
        // button belong to the tutorial's reward step.
        getRewardButtonMenu()->setVisible(true);
        if (!tutorial()->isFocusDescReward()) return;
        if (getRewardButtonMenu()->isVisible()) {
            focusReward();
            hideCloseButton();
        } else {
            unfocusReward();
            showCloseButton();
        }
        return;
    }
    if (!tutorial()->isFocusDescLink()) return;
    for (MissionDescLayerListItem* row : getListItems()) {
        // One visible link is enough to hide the close button, as the tutorial wants the player to
        // leave through a link. If no row has one, the button stays, so the window can still be
        // closed.
        if (static_cast<LevelMissionDescLayerListItem*>(row)->isLinkVisible()) {
            hideCloseButton();
            return;
        }
    }
}

void LevelMissionDescLayer::sendDataLevelQuest() {
    if (auto* handler = LevelQuestHandler::create(
            getMissionNo(), controlrow::replyTo(this, &LevelMissionDescLayer::onRecvDataLevelQuest)))
        handler->requestWithBlock();
}

void LevelMissionDescLayer::onRecvDataLevelQuest(LevelQuestHandler* request) {
    // A reply that is not accepted changes nothing, and the rows keep what they show.
    if (!controlrow::accepted(request)) return;
    const Json::Value& list = jsonval::member(request->getResponseData(), "quest");
    if (list.isArray()) {
        for (const Json::Value& e : list) {
            // Entries are matched by sub-mission number, not by position. An unknown number is
            // reported and skipped, and rows the reply does not mention stay untouched.
            MissionDescLayerListItem* row = getListItem(replyval::intOf(e, "sub_quest"));
            if (!GAME_ASSERT(row, "onRecvDataLevelQuest")) continue;
            row->setState(replyval::intOf(e, "state"));
            row->setCurrCount(replyval::intOf(e, "current"));
        }
    }
    const bool complete = allRowsComplete();
    // A complete quest returns before the replay hint, so the story arrow is not set up beside the
    // reward arrow.
    if (complete) {
        applyCompletionFocus(true);
        return;
    }
    UserDefault* settings = UserDefault::getInstance();
    if (tutorial()->isFocusDescStoryReplay() && _storyButton &&
        !settings->getBoolForKey(kStoryReplayedKey, false)) {
        // Recorded and flushed before the arrow is shown, so the hint appears once even if the
        // game is closed straight after.
        settings->setBoolForKey(kStoryReplayedKey, true);
        settings->flush();
        focusStory();
    }
    // Still needed after focusStory: it looks at the visibility of the link buttons, not of their
    // arrows, so the close button is hidden even while the link arrows are suppressed.
    applyCompletionFocus(false);
}

void LevelMissionDescLayer::sendDataLevelQuestSubClear(int subNo) {
    if (auto* handler = LevelQuestSubClearHandler::create(
            getMissionNo(), subNo,
            controlrow::replyTo(this, &LevelMissionDescLayer::onRecvDataLevelQuestSubClear)))
        handler->requestWithBlock();
}

void LevelMissionDescLayer::onRecvDataLevelQuestSubClear(LevelQuestSubClearHandler* request) {
    if (!controlrow::accepted(request)) return;
    const int subNo = request->getSubNo();
    if (LevelSubMissionData* sub = DataDB::getInstance()->getLevelSubMissionData(subNo)) {
        // The cost is taken after the server has accepted the skip, so a refused request costs the
        // player nothing on screen.
        PlayerUser::getInstance()->minusCost(CostInfo(4, 0, sub->getSkipCostRuby()));
    }
    // Sets the state locally without asking for progress again. With rows in states 2, 1 and 2,
    // skipping the middle one makes allRowsComplete true, and the reward button appears at once.
    if (MissionDescLayerListItem* row = getListItem(subNo)) row->setState(2);
    applyCompletionFocus(allRowsComplete());
}

void LevelMissionDescLayer::sendDataLevelQuestReward() {
    if (auto* handler = LevelQuestRewardHandler::create(
            getMissionNo(), controlrow::replyTo(this, &LevelMissionDescLayer::onRecvDataLevelQuestReward)))
        handler->requestWithBlock();
}

void LevelMissionDescLayer::onRecvDataLevelQuestReward(LevelQuestRewardHandler* request) {
    if (!controlrow::accepted(request)) return;
    const Json::Value& reply = request->getResponseData();
    const int next = replyval::intOf(reply, "next_quest");
    missionui::payRewardSlots(missionui::readRewardSlots(reply));
    // Read once and kept, because the arrow is cleared here while showCompletion still has to know
    // whether to point at OK.
    const bool tutorialReward = tutorial()->isFocusDescReward();
    if (tutorialReward) {
        unfocusReward();
        showCloseButton();
    }
    const int questNo = request->getNo();
    LevelMissionManager* manager = LevelMissionManager::getInstance();
    // The claimed quest leaves the manager before the popup opens, since the popup's OK focuses
    // the manager's first mission. A next_quest of 0 or less means that nothing follows.
    manager->removeMissionByNo(questNo);
    if (next > 0) addWaitOrFree(manager, LevelMission::create(next, 0, 0, 0));
    // Hidden so that the same reward cannot be claimed a second time from this window.
    getRewardButtonMenu()->setVisible(false);
    showCompletion(tutorialReward);
}

void LevelMissionDescLayer::showCompletion(bool tutorialReward) {
    // The popup's callback keeps the hidden window alive for as long as the popup lives.
    retain();
    // The deleter gives back the reference taken above when the last copy of the pointer goes.
    // This lets startStoryEnd remove the window from its parent while the callback is still
    // running on it.
    std::shared_ptr<LevelMissionDescLayer> keep(this, [](LevelMissionDescLayer* w) { w->release(); });
    LevelMissionCompleteLayer* done = LevelMissionCompleteLayer::create(
        getMissionNo(), [keep](MissionCompleteLayer* s) { keep->endStoryCallback(s); });
    if (!done) {
        // Without a completion popup the window ends at once, as after OK.
        startStoryEnd();
        return;
    }
    if (tutorialReward) done->focusOk();
    addToScene(done);
    // Hidden, not removed: the window comes to its end in startStoryEnd, when the popup reports
    // back.
    hide();
}
