// The point-reward rows of the event windows: a threshold, the reward it pays (tappable for details)
// and a claim button or a claimed mark by the row's reward state. One body for every kind; what a
// kind says is its reward lookup and its unit word (a row of the table in the .cpp).
#pragma once

#include <functional>

#include "engine/2d/Sprite.h"
#include "game/ui/jpevent/JpEventTabLayer.h"

class RewardInfo;

namespace engine {
class Menu;
}  // namespace engine

namespace jpevent {

using RowCallback = std::function<void(engine::Ref*)>;

enum class PointRowKind { Dinner, Franchise, Group, Quest, Thema };

// The reward paid at a threshold of the kind's ladder (the mode only for the group); null when the
// ladder has no such step.
const RewardInfo* pointReward(PointRowKind kind, int eventNo, int mode, int point);
// Whether the kind's unit and titles follow the quest flag.
bool unitByQuestFlag(PointRowKind kind);

// The body shared by the five row classes.
class PointRewardRow : public engine::Sprite {
public:
    // State 0 hides both, 1 shows the button, 2 the mark; any other value is only stored.
    int getRewardState() const { return _rewardState; }
    void setRewardState(int state);

    engine::Menu* getRewardMenu() const { return _rewardMenu; }
    engine::Sprite* getClearMark() const { return _clearMark; }
    engine::MenuItem* getRewardItem() const { return _rewardItem; }

protected:
    // Both taps hand over an item tagged with the point. False only when the sprite fails.
    bool initRow(PointRowKind kind, int eventNo, int mode, int point, const RowCallback& infoCallback,
                 const RowCallback& rewardCallback);

    int _eventNo = 0;
    int _mode = 0;
    int _point = 0;

private:
    int _rewardState = 0;
    engine::Menu* _rewardMenu = nullptr;
    engine::Sprite* _clearMark = nullptr;
    engine::MenuItem* _rewardItem = nullptr;
};

// A row keyed by event and point.
template <class Self, PointRowKind Kind>
class PointRewardRowOf : public PointRewardRow {
public:
    static Self* create(int eventNo, int point, const RowCallback& infoCallback,
                        const RowCallback& rewardCallback) {
        return createNode<Self>(eventNo, point, infoCallback, rewardCallback);
    }
    bool init(int eventNo, int point, const RowCallback& infoCallback, const RowCallback& rewardCallback) {
        return initRow(Kind, eventNo, 0, point, infoCallback, rewardCallback);
    }
    using engine::Sprite::init;
    virtual int getEventNo() const { return _eventNo; }
    virtual int getPoint() const { return _point; }
};

}  // namespace jpevent

class JpEventSubTabLayerDinnerAchieveInfoListNode final
    : public jpevent::PointRewardRowOf<JpEventSubTabLayerDinnerAchieveInfoListNode,
                                       jpevent::PointRowKind::Dinner> {};
class JpEventSubTabLayerFranchiseAchieveInfoListNode final
    : public jpevent::PointRewardRowOf<JpEventSubTabLayerFranchiseAchieveInfoListNode,
                                       jpevent::PointRowKind::Franchise> {};
class JpEventTabLayerQuestInfoListNode final
    : public jpevent::PointRewardRowOf<JpEventTabLayerQuestInfoListNode, jpevent::PointRowKind::Quest> {};
class JpEventTabLayerThemaInfoListNode final
    : public jpevent::PointRewardRowOf<JpEventTabLayerThemaInfoListNode, jpevent::PointRowKind::Thema> {};

// The group's rows are keyed by mode too.
class JpEventSubTabLayerGroupAchieveInfoListNode final : public jpevent::PointRewardRow {
public:
    static JpEventSubTabLayerGroupAchieveInfoListNode* create(int eventNo, int mode, int point,
                                                              const jpevent::RowCallback& infoCallback,
                                                              const jpevent::RowCallback& rewardCallback) {
        return jpevent::createNode<JpEventSubTabLayerGroupAchieveInfoListNode>(eventNo, mode, point,
                                                                               infoCallback, rewardCallback);
    }
    bool init(int eventNo, int mode, int point, const jpevent::RowCallback& infoCallback,
              const jpevent::RowCallback& rewardCallback) {
        return initRow(jpevent::PointRowKind::Group, eventNo, mode, point, infoCallback, rewardCallback);
    }
    using engine::Sprite::init;
    virtual int getEventNo() const { return _eventNo; }
    virtual int getMode() const { return _mode; }
    virtual int getPoint() const { return _point; }
};
