// The window every mission kind shows its mission in: a header picture and title, a list of
// sub-mission rows, and below it the reward table with its title, up to three rewards and the
// reward button. The kinds supply the pictures, rows and rewards and drive the states.
#pragma once

#include <string>
#include <vector>

#include "common/RewardInfo.h"
#include "engine/2d/MenuItem.h"
#include "engine/ui/ListView.h"
#include "game/ui/mission/MissionSheets.h"
#include "game/ui/popup/PopupLayer.h"

namespace engine {
class Label;
class Menu;
class Sprite;
}  // namespace engine

// One sub-mission row: icon, text, progress and either its reward button or the completion cover.
class MissionDescLayerListItem : public engine::Node {
public:
    static constexpr float kSmallMarkHeight = 130;
    virtual int getNo() const { return _no; }
    virtual int getState() const { return _state; }
    // 1 in progress, 2 achieved, 3 finished; 0 is refused with a log line.
    virtual void setState(int state);
    virtual int getCurrCount() const { return _currCount; }
    virtual void setCurrCount(int count);
    virtual int getTagetCount() const { return _targetCount; }
    virtual void setTargetCount(int count);
    using engine::Node::init;
    virtual bool init(const engine::Size& size, int no, engine::Node* icon, const std::string& text,
                      int targetCount, const engine::ccMenuCallback& callback);
    virtual bool initWithEmpty(const engine::Size& size);

    static MissionDescLayerListItem* createEmpty(const engine::Size& size);

    bool isRewardEnabled() const { return _rewardEnabled; }
    engine::Label* getCountLabel() const { return _countLabel; }
    engine::Menu* getRewardButtonMenu() const { return _rewardButtonMenu; }
    engine::Node* getCompleteCover() const { return _completeCover; }
    // The mark on the cover: "mission_mark_complete_l.png" or "_s.png".
    const std::string& getCompleteMarkFrame() const { return _markFrame; }

protected:
    void showCount();

    int _no = 0;
    bool _rewardEnabled = false;
    int _state = 0;
    int _currCount = 0;
    int _targetCount = 0;
    engine::Label* _countLabel = nullptr;
    engine::Menu* _rewardButtonMenu = nullptr;
    engine::Node* _completeCover = nullptr;
    std::string _markFrame;
};

// The five reward slots of a window; the base shows the first three.
using MissionRewards = std::vector<RewardInfo>;

class MissionDescLayer : public PopupLayer {
public:
    static constexpr float kWidth = 1318;
    static constexpr float kRowMargin = 16;
    static constexpr float kRewardTableWidth = 1266, kRewardTableHeight = 182;
    static constexpr int kShownRows = 3;
    static constexpr int kShownRewards = 3;

    virtual void menuRewrdCallback(engine::Ref* sender) = 0;
    virtual void menuRewardInfoCallback(engine::Ref* sender);
    virtual void show();
    virtual void hide();
    using PopupLayer::init;
    virtual bool init(int missionNo, engine::Node* header, const std::string& title,
                      const std::vector<MissionDescLayerListItem*>& rows, engine::Node* rewardTitle,
                      const RewardInfo& reward1, const RewardInfo& reward2, const RewardInfo& reward3,
                      const RewardInfo& reward4, const RewardInfo& reward5);

    MissionDescLayerListItem* getListItem(int no) const;
    void focusReward();
    void unfocusReward();
    void setListItems(const std::vector<MissionDescLayerListItem*>& rows);
    void setRewards(const RewardInfo& reward1, const RewardInfo& reward2, const RewardInfo& reward3,
                    const RewardInfo& reward4, const RewardInfo& reward5);

    int getMissionNo() const { return _missionNo; }
    const std::vector<MissionDescLayerListItem*>& getListItems() const { return _listItems; }
    engine::ui::ListView* getListView() const { return _listView; }
    engine::Menu* getRewardButtonMenu() const { return _rewardButtonMenu; }
    engine::Menu* getRewardMenu() const { return _rewardMenu; }
    const engine::Rect& getRewardTableRect() const { return _rewardTableRect; }
    engine::Node* getRewardFocusArrow() const { return _rewardFocusArrow; }

protected:
    MissionDescLayer() = default;
    void buildRewardMenu(const RewardInfo& reward1, const RewardInfo& reward2, const RewardInfo& reward3);

    int _missionNo = 0;
    std::vector<MissionDescLayerListItem*> _listItems;
    engine::ui::ListView* _listView = nullptr;
    engine::Menu* _rewardButtonMenu = nullptr;
    engine::Rect _rewardTableRect;
    engine::Menu* _rewardMenu = nullptr;
    engine::Node* _rewardFocusArrow = nullptr;

private:
    MissionSheets _sheets;
};
