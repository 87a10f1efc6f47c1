// The wait of a passed Japanese-event quest: the quest's icon and title and the time left until the
// pass ends, counted down once a second. OK unlocks at zero and collects the quest's reward: the
// player is paid, the next quest waits, the delegate hears the event points, and the window closes.
#pragma once

#include "engine/2d/MenuItem.h"
#include "game/ui/mission/MissionSheets.h"
#include "game/ui/popup/PopupLayer.h"

namespace engine {
class Label;
}  // namespace engine

class JpEventMissionPassLayer;
class JpEventQuestQuestRewardHandler;

class JpEventMissionPassLayerDelegate {
public:
    // The quest's reward was collected through the window and earned that many event points.
    virtual void JpEventMissionPassLayerPassed(JpEventMissionPassLayer* layer, int point) = 0;

protected:
    ~JpEventMissionPassLayerDelegate() = default;
};

class JpEventMissionPassLayer : public PopupLayer {
public:
    static constexpr float kWidth = 1000, kHeight = 766;
    static constexpr float kPanelWidth = 952, kPanelHeight = 180;

    // passEndTime is server time (0 for none): the window counts down to its device time. Null
    // when the quest has no main record.
    static JpEventMissionPassLayer* create(JpEventMissionPassLayerDelegate* delegate, int eventNo,
                                           int questNo, long passEndTime);
    using PopupLayer::init;
    bool init(JpEventMissionPassLayerDelegate* delegate, int eventNo, int questNo, long passEndTime);

    // The countdown tick: the label shows the whole seconds left; at zero the tick stops and OK
    // unlocks.
    void remainTimeStep(float elapsed);
    void okCallback(engine::Ref* sender);
    void sendDataJpEventQuestReward();
    void onRecvDataJpEventQuestReward(JpEventQuestQuestRewardHandler* request);

    float getRemainTime() const { return _remainTime; }
    engine::MenuItem* getOkButton() const { return _okButton; }
    engine::Label* getTimeLabel() const { return _timeLabel; }
    engine::Node* getPanel() const { return _panel; }
    engine::Node* getIcon() const { return _icon; }

private:
    MissionSheets _sheets;
    JpEventMissionPassLayerDelegate* _delegate = nullptr;
    int _eventNo = 0;
    int _questNo = 0;
    engine::MenuItem* _okButton = nullptr;
    float _remainTime = 0;
    engine::Label* _timeLabel = nullptr;
    engine::Node* _panel = nullptr;
    engine::Node* _icon = nullptr;
};
