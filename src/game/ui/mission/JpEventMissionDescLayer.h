// The Japanese-event kind of the mission window: one main quest of a quest event. It asks for the
// sub-quests' progress on entering, skips them for ruby, hands their links to its opener, passes
// the quest for a wait, and collects the reward, which reports the event points to the opener and
// opens the completion popup with the quest's configured rewards.
#pragma once

#include <json/json.h>

#include "game/ui/mission/MissionCompleteLayer.h"
#include "game/ui/mission/MissionDescLayer.h"
#include "game/ui/mission/MissionUi.h"

class JpEventMissionDescLayerDelegate;
class JpEventQuestQuestInfoHandler;
class JpEventQuestQuestPassHandler;
class JpEventQuestQuestRewardHandler;
class JpEventQuestQuestSubClearHandler;

class JpEventMissionDescLayerListItemDelegate {
public:
    virtual void jpEventSubMissionSkip(int subQuestNo) = 0;
    virtual void jpEventSubMissionLink(int subQuestNo) = 0;

protected:
    ~JpEventMissionDescLayerListItemDelegate() = default;
};

// One sub-quest: the base row with a skip button (its price, or free) and a link button.
class JpEventMissionDescLayerListItem : public MissionDescLayerListItem {
public:
    static constexpr float kWidth = 1236, kHeight = 212;
    // Null when the sub-quest has no record.
    static JpEventMissionDescLayerListItem* create(JpEventMissionDescLayerListItemDelegate* delegate,
                                                   int subQuestNo);
    void setState(int state) override;
    using MissionDescLayerListItem::init;
    virtual bool init(JpEventMissionDescLayerListItemDelegate* delegate, int subQuestNo);

    void menuSkipCallback(engine::Ref* sender);
    void menuSkipOkCallback(engine::Ref* sender);
    void menuLinkCallback(engine::Ref* sender);

    engine::MenuItem* getSkipButton() const { return _buttons.skip; }
    engine::MenuItem* getLinkButton() const { return _buttons.link; }
    int getSkipCost() const { return _skipCost; }

private:
    JpEventMissionDescLayerListItemDelegate* _delegate = nullptr;
    missionui::SkipLinkButtons _buttons;
    int _skipCost = -1;
};

class JpEventMissionDescLayer : public MissionDescLayer, public JpEventMissionDescLayerListItemDelegate {
public:
    static constexpr int kSkipCostKind = 4;

    // Null when the quest has no main record.
    static JpEventMissionDescLayer* create(JpEventMissionDescLayerDelegate* delegate, int eventNo,
                                           int questNo);
    void onEnter() override;
    void menuRewrdCallback(engine::Ref* sender) override;
    void jpEventSubMissionSkip(int subQuestNo) override;
    void jpEventSubMissionLink(int subQuestNo) override;
    using MissionDescLayer::init;
    virtual bool init(JpEventMissionDescLayerDelegate* delegate, int eventNo, int questNo);

    void menuPassCallback(engine::Ref* sender);
    void menuPassYesCallback(engine::Ref* sender);
    void sendDataJpEventQuest();
    void onRecvDataJpEventQuest(JpEventQuestQuestInfoHandler* request);
    void sendDataJpEventQuestPass();
    void onRecvDataJpEventQuestPass(JpEventQuestQuestPassHandler* request);
    void sendDataJpEventQuestSubClear(int subQuestNo);
    void onRecvDataJpEventQuestSubClear(JpEventQuestQuestSubClearHandler* request);
    void sendDataJpEventQuestReward();
    void onRecvDataJpEventQuestReward(JpEventQuestQuestRewardHandler* request);

    int getEventNo() const { return _eventNo; }
    engine::Menu* getPassMenu() const { return _passMenu; }

private:
    // Every row achieved (or no rows): the reward button; otherwise the pass button.
    void applyCompletion();

    int _eventNo = 0;
    JpEventMissionDescLayerDelegate* _delegate = nullptr;
    engine::Menu* _passMenu = nullptr;
};

// The completion popup of a main quest: its title and icon, and the rewards its record names.
class JpEventMissionCompleteLayer : public MissionCompleteLayer {
public:
    // Null when the quest has no main record.
    static JpEventMissionCompleteLayer* create(int eventNo, int questNo, const Callback& callback);
    using MissionCompleteLayer::init;
    virtual bool init(int eventNo, int questNo, const Callback& callback);
};

// What both Japanese-event windows do with a successful quest reward reply: the five slots are
// paid (a level-up popup per slot that raised the level), the event's mission is removed, and a
// "next_quest" above 0 waits as a new mission of state 0. Gives the event points earned ("point",
// 1 when absent).
namespace jpquest {
int collectReward(const Json::Value& reply, int eventNo);
}  // namespace jpquest
