/*
 * Builds the quest event's window and sends its quest button one of three ways by the state of the
 * event's current quest: 0 asks the server to start it, 5 opens the pass popup, and other states
 * open the description popup. A successful start reply is written into the mission manager first,
 * then the description opens. Both popups report back to this window, which adds the points to its
 * first tab, hands links on to its delegate, and leaves the scene after a delegated link or a
 * pass.
 */
#include "game/ui/jpevent/JpEventLayerQuest.h"

#include "base/util/JsonValue.h"
#include "engine/Log.h"
#include "game/manager/SoundManager.h"
#include "game/mission/JpEventMissionManager.h"
#include "game/ui/control/ControlRows.h"
#include "game/ui/jpevent/JpEventPointRewardTab.h"
#include "game/ui/jpevent/JpEventRankTab.h"
#include "game/ui/mission/JpEventMissionDescLayer.h"
#include "game/ui/popup/PopupLayer.h"
#include "network/requests/JpQuestEventRequests.h"

using namespace engine;

namespace {
constexpr int kNotStarted = 0;
constexpr int kPassing = 5;
}  // namespace

JpEventLayerQuest* JpEventLayerQuest::create(int eventNo, JpEventMissionDescLayerDelegate* delegate) {
    return jpevent::createNode<JpEventLayerQuest>(eventNo, delegate);
}

bool JpEventLayerQuest::init(int eventNo, JpEventMissionDescLayerDelegate* delegate) {
    if (!JpEventLayer::init(eventNo)) return false;
    _delegate = delegate;
    _infoTab = JpEventTabLayerQuestInfo::create(eventNo, [this](Ref* sender) { questCallback(sender); });
    return setInfoAndRankTabs(_infoTab, JpEventTabLayerQuestRank::create(eventNo));
}

void JpEventLayerQuest::questCallback(Ref*) {
    JpEventMission* quest = JpEventMissionManager::getInstance()->getMissionByEventNo(_eventNo);
    // With no quest for the event the tap does nothing, and not even the sound plays.
    if (!quest) return;
    const int state = quest->getState();
    if (state == kNotStarted) {
        sendDataStartJpEventMission(_eventNo, quest->getNo());
    } else if (state == kPassing) {
        jpevent::addToRunningScene(
            JpEventMissionPassLayer::create(this, _eventNo, quest->getNo(), quest->getPassEndTime()));
    } else {
        jpevent::addToRunningScene(JpEventMissionDescLayer::create(this, _eventNo, quest->getNo()));
    }
    SoundManager::getInstance()->playSoundByNo(kSoundQuest, false);
}

void JpEventLayerQuest::sendDataStartJpEventMission(int eventNo, int questNo) {
    if (RequestHandler* request = JpEventQuestQuestStartHandler::create(
            eventNo, questNo, controlrow::replyTo(this, &JpEventLayerQuest::onRecvDataStartJpEventMission)))
        request->requestWithBlock();
}

void JpEventLayerQuest::onRecvDataStartJpEventMission(Ref* sender) {
    auto* request = dynamic_cast<JpEventQuestQuestStartHandler*>(sender);
    if (!request) return;
    const Json::Value& reply = request->getResponseData();
    const int result = replyval::resultOf(reply);
    // On either kind of failure the manager's quest is left untouched and no description opens.
    if (result != 0) {
        if (result != kResultSilent) netFailPopup(result);
        return;
    }
    // The numbers come from the request, so the reply is applied to the quest it was sent for.
    const int eventNo = request->getEventNo();
    const int questNo = request->getQuestNo();
    GAME_ASSERT(replyval::intOf(reply, "quest_no") == questNo, "quest start reply names another quest");
    JpEventMissionManager* manager = JpEventMissionManager::getInstance();
    if (JpEventMission* quest = manager->getMissionByEventNo(eventNo)) {
        quest->setRateNo(replyval::intOf(reply, "rate_no"));
        quest->setState(replyval::intOf(reply, "state"));
        quest->setRewardEnableNum(replyval::intOf(reply, "reward"));
        // Called after the three setters, so the manager is handed the quest with the whole reply
        // in it.
        manager->modifyMission(quest);
    }
    jpevent::addToRunningScene(JpEventMissionDescLayer::create(this, eventNo, questNo));
}

void JpEventLayerQuest::jpEventMissionDescLayerLinkTouched(JpEventMissionDescLayer* window, int linkType,
                                                           int linkNo) {
    // Without a delegate the link is ignored and the window stays open.
    if (!_delegate) return;
    // The main scene may drop the window's last holder; keep it until the removal is done.
    retain();
    _delegate->jpEventMissionDescLayerLinkTouched(window, linkType, linkNo);
    removeFromParent();
    release();
}

void JpEventLayerQuest::jpEventMissionDescLayerPointRewarded(JpEventMissionDescLayer*, int points) {
    if (_infoTab) _infoTab->addNumPoint(points);
}

void JpEventLayerQuest::JpEventMissionPassLayerPassed(JpEventMissionPassLayer*, int point) {
    // The points go in before the removal, which may free the window.
    if (_infoTab) _infoTab->addNumPoint(point);
    removeFromParent();
}
