// The point-reward tabs of the event windows: the player's nickname, event points and rank over the
// event's reward ladder, one row per threshold, claimed one by one or all at once. One body; what a
// kind says (requests, reply keys, when it asks again, the rank caption, the not-played notice, the
// current-quest button, the group's mode) is a row of the table in the .cpp.
#pragma once

#include <json/json.h>

#include <functional>
#include <vector>

#include "game/manager/JpEventManager.h"
#include "game/ui/jpevent/JpEventPointRewardRow.h"
#include "game/ui/jpevent/JpEventTabLayer.h"

class RequestHandler;

namespace engine {
class Label;
class Menu;
namespace ui {
class ListView;
}  // namespace ui
}  // namespace engine

namespace jpevent {

// The body shared by the five point-reward tabs.
class PointRewardTab : public JpEventTabLayer {
public:
    using JpEventTabLayer::init;

    void onEnter() override;

    void sendDataInfo();
    void onRecvDataInfo(RequestHandler* request);
    void sendDataReward(int point);
    void onRecvDataReward(RequestHandler* request);
    void sendDataRewardAll();
    void onRecvDataRewardAll(RequestHandler* request);

    // Shows claim-all exactly while a row is in state 1.
    void refresh();
    // The first row of that threshold, or null.
    PointRewardRow* getListNode(int point) const;
    void setNumPoint(int point);

    void rewardInfoCallback(engine::Ref* sender);
    void rewardCallback(engine::Ref* sender);
    void rewardAllCallback(engine::Ref* sender);

    // True while the tab shows the not-played notice in place of the ladder.
    bool isNotice() const { return _rewardList == nullptr; }
    int getNumPoint() const { return _numPoint; }
    // The mode whose ladder is listed (group only; 0 before the first reply).
    int getModeShown() const { return _modeShown; }
    engine::ui::ListView* getRewardList() const { return _rewardList; }
    engine::Label* getNickLabel() const { return _nickLabel; }
    engine::Label* getNumPointLabel() const { return _numPointLabel; }
    engine::Label* getRankLabel() const { return _rankLabel; }
    engine::Label* getRankTitle() const { return _rankTitle; }
    engine::Menu* getRewardAllMenu() const { return _rewardAllMenu; }

protected:
    explicit PointRewardTab(PointRowKind kind) : _kind(kind) {}
    bool initPointTab(int eventNo);
    // The quest's points between replies, in 64 bits and kept within the int range.
    void addPoints(int delta);

    PointRowKind _kind;
    engine::Menu* _questMenu = nullptr;

private:
    // Replaces the rows by those of the thresholds.
    void buildRows(const std::vector<int>& points);
    void markClaimed(const Json::Value& reply);
    void onClaimReply(RequestHandler* request);

    bool _entered = false;
    int _modeShown = 0;
    int _numPoint = 0;
    engine::ui::ListView* _rewardList = nullptr;
    engine::Label* _nickLabel = nullptr;
    engine::Label* _numPointLabel = nullptr;
    engine::Label* _rankLabel = nullptr;
    engine::Label* _rankTitle = nullptr;
    engine::Menu* _rewardAllMenu = nullptr;
};

template <class Self, PointRowKind Kind>
class PointRewardTabOf : public PointRewardTab {
public:
    static Self* create(int eventNo) { return createNode<Self>(eventNo); }
    bool init(int eventNo) override { return initPointTab(eventNo); }

protected:
    PointRewardTabOf() : PointRewardTab(Kind) {}
};

}  // namespace jpevent

class JpEventSubTabLayerDinnerAchieveInfo final
    : public jpevent::PointRewardTabOf<JpEventSubTabLayerDinnerAchieveInfo, jpevent::PointRowKind::Dinner> {};
class JpEventSubTabLayerFranchiseAchieveInfo final
    : public jpevent::PointRewardTabOf<JpEventSubTabLayerFranchiseAchieveInfo,
                                       jpevent::PointRowKind::Franchise> {};
class JpEventSubTabLayerGroupAchieveInfo final
    : public jpevent::PointRewardTabOf<JpEventSubTabLayerGroupAchieveInfo, jpevent::PointRowKind::Group> {};
class JpEventTabLayerThemaInfo final
    : public jpevent::PointRewardTabOf<JpEventTabLayerThemaInfo, jpevent::PointRowKind::Thema> {};

// The quest's tab also carries the current-quest button, kept in step with the manager's notices.
class JpEventTabLayerQuestInfo final : public jpevent::PointRewardTab, public IJpEventObserver {
public:
    using QuestCallback = std::function<void(engine::Ref*)>;

    static JpEventTabLayerQuestInfo* create(int eventNo, const QuestCallback& questCallback) {
        return jpevent::createNode<JpEventTabLayerQuestInfo>(eventNo, questCallback);
    }
    JpEventTabLayerQuestInfo();
    ~JpEventTabLayerQuestInfo() override;
    void onJpEventUpdate(JpEvent* added, JpEvent* removed, JpEvent* modified) override;
    virtual bool init(int eventNo, const QuestCallback& questCallback);
    using jpevent::PointRewardTab::init;

    void addNumPoint(int delta) { addPoints(delta); }
    // Null while the not-played notice is shown.
    engine::Menu* getQuestMenu() const { return _questMenu; }

private:
    void showQuestMenu(JpEvent* event);
};
