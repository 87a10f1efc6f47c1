// The level kind of the mission window: it asks for the quest's progress on entering, skips
// sub-missions for ruby, follows their links, replays the opening story, and claims the reward,
// which opens the completion popup whose OK (or back key) plays the closing story and ends it.
// The tutorial points arrows through it and may hide its close button.
#pragma once

#include "game/ui/mission/MissionDescLayer.h"

class LevelMissionDescLayerDelegate;
class LevelQuestHandler;
class LevelQuestRewardHandler;
class LevelQuestSubClearHandler;
class MissionCompleteLayer;

class LevelMissionDescLayerListItemDelegate {
public:
    virtual void levelSubMissionSkip(int subNo) = 0;
    virtual void levelSubMissionLink(int subNo) = 0;

protected:
    ~LevelMissionDescLayerListItemDelegate() = default;
};

// One sub-mission: the base row with a skip button (its price, or free) and a link button.
class LevelMissionDescLayerListItem : public MissionDescLayerListItem {
public:
    static constexpr float kWidth = 1236, kHeight = 212;
    // Null when the sub-mission has no data row.
    static LevelMissionDescLayerListItem* create(LevelMissionDescLayerListItemDelegate* delegate, int subNo);
    void setState(int state) override;
    using MissionDescLayerListItem::init;
    virtual bool init(LevelMissionDescLayerListItemDelegate* delegate, int subNo);

    void menuSkipCallback(engine::Ref* sender);
    void menuSkipOkCallback(engine::Ref* sender);
    void menuLinkCallback(engine::Ref* sender);
    bool isLinkVisible() const;
    void focusLink();
    void unfocusLink();
    void unfocusLinkForce(bool suppressed);
    void refreshFocus();

    engine::MenuItem* getSkipButton() const { return _skipButton; }
    engine::MenuItem* getLinkButton() const { return _linkButton; }
    engine::Node* getLinkFocusArrow() const { return _linkFocusArrow; }
    int getSkipPrice() const { return _skipPrice; }

private:
    LevelMissionDescLayerListItemDelegate* _delegate = nullptr;
    engine::MenuItem* _skipButton = nullptr;
    engine::MenuItem* _linkButton = nullptr;
    int _skipPrice = -1;
    engine::Node* _linkFocusArrow = nullptr;
    bool _linkFocusSuppressed = false;
};

class LevelMissionDescLayer : public MissionDescLayer, public LevelMissionDescLayerListItemDelegate {
public:
    static constexpr float kStoryButtonDrop = 127;
    static constexpr float kTitleMarginWithStory = 438, kTitleMargin = 250;

    // Null when the quest has no data row.
    static LevelMissionDescLayer* create(LevelMissionDescLayerDelegate* delegate, int questNo);
    void onEnter() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;
    void menuRewrdCallback(engine::Ref* sender) override;
    void levelSubMissionSkip(int subNo) override;
    void levelSubMissionLink(int subNo) override;
    using MissionDescLayer::init;
    virtual bool init(LevelMissionDescLayerDelegate* delegate, int questNo);

    void menuStoryCallback(engine::Ref* sender);
    void endStoryCallback(engine::Ref* sender);
    void startStoryStart();
    void endStoryStart(int questNo);
    void startStoryEnd();
    void focusStory();
    void unfocusStory();
    void sendDataLevelQuest();
    void onRecvDataLevelQuest(LevelQuestHandler* request);
    void sendDataLevelQuestReward();
    void onRecvDataLevelQuestReward(LevelQuestRewardHandler* request);
    void sendDataLevelQuestSubClear(int subNo);
    void onRecvDataLevelQuestSubClear(LevelQuestSubClearHandler* request);

    engine::MenuItem* getStoryButton() const { return _storyButton; }
    engine::Node* getStoryFocusArrow() const { return _storyFocusArrow; }
    bool isCloseButtonShown() const;

private:
    bool allRowsComplete() const;
    // After all rows are complete: the reward arrow; otherwise the link arrows' close-button rule.
    void applyCompletionFocus(bool complete);
    void showCompletion(bool tutorialReward);

    LevelMissionDescLayerDelegate* _delegate = nullptr;
    engine::MenuItem* _storyButton = nullptr;
    engine::Node* _storyFocusArrow = nullptr;
    bool _ending = false;
};
