// The event kind of the mission window: built empty, it takes its title, story button, time left,
// rewards and rows from the reply to its query on entering. Rows in progress link to where they are
// done; once every row is achieved the reward claim removes the mission, queues the next one and
// ends in the completion popup.
#pragma once

#include <string>

#include "game/ui/mission/MissionCompleteLayer.h"
#include "game/ui/mission/MissionDescLayer.h"

class EventMissionDescLayerDelegate;
class EventQuestHandler;
class EventQuestRewardHandler;

class EventMissionDescLayerListItemDelegate {
public:
    virtual void eventSubMissionLink(int linkType, int linkNo) = 0;

protected:
    ~EventMissionDescLayerListItemDelegate() = default;
};

// One sub-mission as the server describes it: no reward button of its own, and a link button
// while it is in progress when it has a link.
class EventMissionDescLayerListItem : public MissionDescLayerListItem {
public:
    static constexpr float kWidth = 1236, kHeight = 212;
    static EventMissionDescLayerListItem* create(EventMissionDescLayerListItemDelegate* delegate, int subNo,
                                                 engine::Node* icon, const std::string& text, int targetCount,
                                                 int linkType, int linkNo);
    // A hidden-size placeholder row of 1236 x 212.
    static EventMissionDescLayerListItem* createWithEmpty();
    void setState(int state) override;
    using MissionDescLayerListItem::init;
    using MissionDescLayerListItem::initWithEmpty;
    virtual bool init(EventMissionDescLayerListItemDelegate* delegate, int subNo, engine::Node* icon,
                      const std::string& text, int targetCount, int linkType, int linkNo);
    virtual bool initWithEmpty();

    void menuLinkCallback(engine::Ref* sender);

    int getLinkType() const { return _linkType; }
    int getLinkNo() const { return _linkNo; }
    engine::Menu* getLinkMenu() const { return _linkMenu; }

private:
    EventMissionDescLayerListItemDelegate* _delegate = nullptr;
    int _linkType = 0;
    int _linkNo = 0;
    engine::Menu* _linkMenu = nullptr;
};

class EventMissionDescLayer : public MissionDescLayer, public EventMissionDescLayerListItemDelegate {
public:
    static constexpr int kPlaceholderRows = 3;

    static EventMissionDescLayer* create(EventMissionDescLayerDelegate* delegate, int no);
    void onEnter() override;
    void menuRewrdCallback(engine::Ref* sender) override;
    void eventSubMissionLink(int linkType, int linkNo) override;
    using MissionDescLayer::init;
    virtual bool init(EventMissionDescLayerDelegate* delegate, int no);

    // Replaces the story button with one of that picture; none without a picture.
    void setStoryButton(engine::Node* sprite);
    // The time-left line, from now to `end` (device times); `start` is not shown.
    void setLimitTime(long start, long end);
    void menuStoryCallback(engine::Ref* sender);
    // Opens the mission's story page over the scene.
    void startStory();
    void sendDataEventQuest();
    void onRecvDataEventQuest(EventQuestHandler* request);
    void sendDataEventQuestReward();
    void onRecvDataEventQuestReward(EventQuestRewardHandler* request);

    engine::Label* getLimitTimeLabel() const { return _limitTimeLabel; }
    engine::Menu* getStoryMenu() const { return _storyMenu; }
    const std::string& getQuestTitle() const { return _questTitle; }
    const std::string& getIconFullPath() const { return _iconFullPath; }

private:
    EventMissionDescLayerDelegate* _delegate = nullptr;
    engine::Label* _limitTimeLabel = nullptr;
    std::string _questTitle;
    std::string _iconFullPath;
    engine::Menu* _storyMenu = nullptr;
};

// The event completion popup: the event's title beside its icon, and the rewards the claim paid.
class EventMissionCompleteLayer : public MissionCompleteLayer {
public:
    static EventMissionCompleteLayer* create(int no, const std::string& text, engine::Node* icon,
                                             const RewardInfo& reward1, const RewardInfo& reward2,
                                             const RewardInfo& reward3, const RewardInfo& reward4,
                                             const RewardInfo& reward5);
    using MissionCompleteLayer::init;
    virtual bool init(int no, const std::string& text, engine::Node* icon, const RewardInfo& reward1,
                      const RewardInfo& reward2, const RewardInfo& reward3, const RewardInfo& reward4,
                      const RewardInfo& reward5);
};
