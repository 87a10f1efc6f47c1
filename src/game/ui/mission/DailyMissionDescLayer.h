// The daily kind of the mission window: it asks for the sub-missions' progress on entering, takes
// each achieved sub-mission's reward (one by one or all at once), and once every row is finished
// claims the all-clear reward, which removes the daily mission and ends in the completion popup.
#pragma once

#include "game/ui/mission/MissionCompleteLayer.h"
#include "game/ui/mission/MissionDescLayer.h"

class DailyQuestHandler;
class DailyQuestRewardHandler;
class DailyQuestSubRewardHandler;
class DailyQuestSubRewardAllHandler;

class DailyMissionDescLayerListItemDelegate {
public:
    virtual void dailySubMissionReward(int subNo) = 0;

protected:
    ~DailyMissionDescLayerListItemDelegate() = default;
};

// One sub-mission: the base row with its reward button and the sub-mission's own reward.
class DailyMissionDescLayerListItem : public MissionDescLayerListItem {
public:
    static constexpr float kWidth = 1236, kHeight = 156;
    // Null when the sub-mission has no data row.
    static DailyMissionDescLayerListItem* create(DailyMissionDescLayerListItemDelegate* delegate, int subNo);
    using MissionDescLayerListItem::init;
    virtual bool init(DailyMissionDescLayerListItemDelegate* delegate, int subNo);

    void menuRewardCallback(engine::Ref* sender);

private:
    DailyMissionDescLayerListItemDelegate* _delegate = nullptr;
};

class DailyMissionDescLayer : public MissionDescLayer, public DailyMissionDescLayerListItemDelegate {
public:
    // Null when the daily mission has no data row or no sub-missions.
    static DailyMissionDescLayer* create(int no);
    void onEnter() override;
    void menuRewrdCallback(engine::Ref* sender) override;
    void dailySubMissionReward(int subNo) override;
    using MissionDescLayer::init;
    virtual bool init(int no);

    void menuSubRewardAllCallback(engine::Ref* sender);
    void sendDataDailyQuest();
    void onRecvDataDailyQuest(DailyQuestHandler* request);
    void sendDataDailySubQuestReward(int subNo);
    void onRecvDataDailySubQuestReward(DailyQuestSubRewardHandler* request);
    void sendDataDailySubQuestRewardAll();
    void onRecvDataDailySubQuestRewardAll(DailyQuestSubRewardAllHandler* request);
    void sendDataDailyQuestReward();
    void onRecvDataDailyQuestReward(DailyQuestRewardHandler* request);

    engine::Menu* getSubRewardAllMenu() const { return _subRewardAllMenu; }

private:
    // The all-rewards button follows the rows in state 2; all rows in state 3 show the reward button.
    void refreshButtons();

    engine::Menu* _subRewardAllMenu = nullptr;
};

// The daily completion popup: a fixed text and the daily mission's rewards.
class DailyMissionCompleteLayer : public MissionCompleteLayer {
public:
    // Null when the daily mission has no data row.
    static DailyMissionCompleteLayer* create(int no);
    using MissionCompleteLayer::init;
    virtual bool init(int no);
};
