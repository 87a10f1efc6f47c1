/*
 * Builds the popup for one level quest from its data row and makes sure the creator hears of the
 * close whichever way it goes. OK runs the callback at once through the base class, while the back
 * key sets a flag that onExit reads to run it later. The tutorial arrow doubles as state: while it
 * exists, OK also moves the tutorial's focus to the mission menu.
 */
#include "game/ui/mission/LevelMissionCompleteLayer.h"

#include "db/DataDB.h"
#include "db/MissionRecords.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "game/mission/LevelMissionManager.h"
#include "game/mission/LevelMissionTutorialManager.h"
#include "game/ui/mission/MissionUi.h"

using namespace engine;

LevelMissionCompleteLayer* LevelMissionCompleteLayer::create(int questNo, const Callback& callback) {
    return createWithInit<LevelMissionCompleteLayer>(questNo, callback);
}

bool LevelMissionCompleteLayer::init(int questNo, const Callback& callback) {
    LevelMissionData* quest = DataDB::getInstance()->getLevelMissionData(questNo);
    if (!quest) return false;
    Node* icon = Sprite::createOrPlaceholder(quest->getIconFullPath(), Size(100, 100));
    Node* content = missionui::completeContent(quest->getName(), icon);
    return MissionCompleteLayer::init(content, quest->getRewardInfo1(), quest->getRewardInfo2(),
                                      quest->getRewardInfo3(), quest->getRewardInfo4(),
                                      quest->getRewardInfo5(), callback);
}

void LevelMissionCompleteLayer::focusOk() {
    unfocusOk();
    // unfocusOk has just cleared any earlier arrow, so repeated calls leave at most one.
    _okFocusArrow = LevelMissionTutorialManager::createFocusArrow(getOkButton(), this, 2);
    if (_okFocusArrow) addChild(_okFocusArrow, kCloseMenuOrder);
}

void LevelMissionCompleteLayer::unfocusOk() {
    if (!_okFocusArrow) return;
    _okFocusArrow->removeFromParent();
    _okFocusArrow = nullptr;
}

void LevelMissionCompleteLayer::menuOkCallback(Ref* sender) {
    if (_okFocusArrow) {
        // The window that opens this popup has already taken the claimed quest out of the manager,
        // so the front entry is a quest still to be played. This runs before the base call, which
        // runs the callback and removes the popup.
        const auto& missions = LevelMissionManager::getInstance()->getMissions();
        if (!missions.empty())
            LevelMissionMenuManager::getInstance()->setFocus(missions.front()->getNo(), true);
    }
    MissionCompleteLayer::menuOkCallback(sender);
}

// The back key closes with the popup's animation; once the popup has left the scene the callback
// runs (on the next frame), so the closing story plays and the level window leaves as after OK.
void LevelMissionCompleteLayer::onKeyReleased(EventKeyboard::KeyCode code, Event* event) {
    if (code == EventKeyboard::KeyCode::KEY_BACK) _backClosing = true;
    MissionCompleteLayer::onKeyReleased(code, event);
}

void LevelMissionCompleteLayer::onExit() {
    MissionCompleteLayer::onExit();
    // After OK _backClosing is normally still false, so the callback is not run a second time
    // here.
    if (!_backClosing || _callbackDone) return;
    _callbackDone = true;
    // Leaving the scene may drop the last reference, so the popup holds itself until the queued
    // function has run and released it.
    retain();
    Director::getInstance()->getScheduler()->performFunctionInGameThread([this] {
        runCallback();
        release();
    });
}
