// The quest event's window: the point-reward and rank tabs, and the event's current quest, started
// here or opened in its description or pass popup, whose reports come back to the window.
#pragma once

#include "game/ui/SceneDelegates.h"
#include "game/ui/jpevent/JpEventLayer.h"
#include "game/ui/mission/JpEventMissionPassLayer.h"

class JpEventTabLayerQuestInfo;

class JpEventLayerQuest : public JpEventLayer,
                          public JpEventMissionDescLayerDelegate,
                          public JpEventMissionPassLayerDelegate {
public:
    static constexpr int kSoundQuest = 32;
    // A start refused so is dropped without a word.
    static constexpr int kResultSilent = 905;

    // Null (logged) for an event the manager does not hold or without its info row.
    static JpEventLayerQuest* create(int eventNo, JpEventMissionDescLayerDelegate* delegate);
    bool init(int eventNo, JpEventMissionDescLayerDelegate* delegate);
    using JpEventLayer::init;

    void questCallback(engine::Ref* sender);
    void sendDataStartJpEventMission(int eventNo, int questNo);
    void onRecvDataStartJpEventMission(engine::Ref* sender);

    void jpEventMissionDescLayerLinkTouched(JpEventMissionDescLayer* window, int linkType,
                                            int linkNo) override;
    void jpEventMissionDescLayerPointRewarded(JpEventMissionDescLayer* window, int points) override;
    void JpEventMissionPassLayerPassed(JpEventMissionPassLayer* layer, int point) override;

    JpEventTabLayerQuestInfo* getInfoTab() const { return _infoTab; }

private:
    JpEventMissionDescLayerDelegate* _delegate = nullptr;
    JpEventTabLayerQuestInfo* _infoTab = nullptr;
};
