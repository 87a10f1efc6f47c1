// The rank tabs of the event windows: the player's own row over the ranking, loaded page by page
// through a "more" row at the list's end, and for the kinds with a rank reward its claim button, the
// claimed mark and the reward page. One body; what a kind says is a row of the table in the .cpp.
#pragma once

#include "engine/Types.h"
#include "game/manager/JpEventManager.h"
#include "game/ui/jpevent/JpEventTabLayer.h"

class RequestHandler;

namespace engine {
class MenuItemSprite;
class Sprite;
namespace ui {
class ListView;
}  // namespace ui
}  // namespace engine

namespace jpevent {

class RankRow;

enum class RankTabKind { Dinner, Franchise, Group, Quest, Thema };

// The body shared by the five rank tabs.
class RankTab : public JpEventTabLayer {
public:
    ~RankTab() override;
    using JpEventTabLayer::init;

    void onEnter() override;

    void sendDataRank(int pageNo);
    void onRecvDataRank(RequestHandler* request);
    // Nothing for a kind without a rank reward.
    void sendDataRankReward();
    void onRecvDataRankReward(RequestHandler* request);

    int getRewardState() const { return _rewardState; }
    // 0 shows the button disabled, 1 enabled, 2 the claimed mark; any other value is only stored.
    void setRewardState(int state);

    void rankCallback(engine::Ref* sender);
    void rankMoreCallback(engine::Ref* sender);
    void rewardInfoCallback(engine::Ref* sender);
    void rewardCallback(engine::Ref* sender);

    int getRankCount() const { return _rankCount; }
    RankRow* getMyRankNode() const { return _myRankNode; }
    engine::ui::ListView* getRankList() const { return _rankList; }
    engine::Node* getMoreNode() const { return _moreNode; }
    // Null for a kind without a rank reward.
    engine::MenuItemSprite* getRewardItem() const { return _rewardItem; }
    engine::Sprite* getRewardCompleteSprite() const { return _rewardCompleteSprite; }

protected:
    explicit RankTab(RankTabKind kind) : _kind(kind) {}
    bool initRankTab(int eventNo);
    // Empties the list and forgets the own row.
    void clearRanks();
    // Rows outside the list's view are hidden, so that a long list costs no more to draw than its view.
    void cullRows();
    // A notice of the event turning to its results period makes a reward not yet claimable claimable.
    void rewardOnUpdate(JpEvent* modified);

private:
    RankTabKind _kind;
    bool _entered = false;
    int _rewardState = 0;
    int _rankCount = 0;
    RankRow* _myRankNode = nullptr;
    engine::ui::ListView* _rankList = nullptr;
    engine::Node* _moreNode = nullptr;  // retained
    engine::MenuItemSprite* _rewardItem = nullptr;
    engine::Sprite* _rewardCompleteSprite = nullptr;
};

// A rank tab that observes the manager for its reward.
template <class Self, RankTabKind Kind>
class ObservingRankTabOf : public RankTab, public IJpEventObserver {
public:
    static Self* create(int eventNo) { return createNode<Self>(eventNo); }
    bool init(int eventNo) override { return initRankTab(eventNo); }
    void onJpEventUpdate(JpEvent*, JpEvent*, JpEvent* modified) override { rewardOnUpdate(modified); }

protected:
    ObservingRankTabOf() : RankTab(Kind) { JpEventManager::getInstance()->attach(this); }
    ~ObservingRankTabOf() override { JpEventManager::getInstance()->detach(this); }
};

}  // namespace jpevent

class JpEventTabLayerDinnerRank final
    : public jpevent::ObservingRankTabOf<JpEventTabLayerDinnerRank, jpevent::RankTabKind::Dinner> {
public:
    void claerList() { clearRanks(); }
};
class JpEventTabLayerQuestRank final
    : public jpevent::ObservingRankTabOf<JpEventTabLayerQuestRank, jpevent::RankTabKind::Quest> {
public:
    void claerList() { clearRanks(); }
};
class JpEventTabLayerFranchiseRank final
    : public jpevent::ObservingRankTabOf<JpEventTabLayerFranchiseRank, jpevent::RankTabKind::Franchise> {};
class JpEventTabLayerThemaRank final
    : public jpevent::ObservingRankTabOf<JpEventTabLayerThemaRank, jpevent::RankTabKind::Thema> {};

// The group's total rank: the ranking alone, no reward, no observer.
class JpEventTabLayerGroupRank final : public jpevent::RankTab {
public:
    static JpEventTabLayerGroupRank* create(int eventNo) {
        return jpevent::createNode<JpEventTabLayerGroupRank>(eventNo);
    }
    bool init(int eventNo) override { return initRankTab(eventNo); }
    JpEventTabLayerGroupRank() : RankTab(jpevent::RankTabKind::Group) {}
};
