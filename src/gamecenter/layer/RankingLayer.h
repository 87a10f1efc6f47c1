// The ranking tab of the social hubs: six kinds of player ranking for this week, last week or in
// total and for one of two targets, a paged list with the player's own row pinned above it, and
// the ranking-reward pages where the server offers them.
#pragma once

#include <json/json.h>

#include "engine/Layer.h"
#include "engine/ui/Control.h"

class GCScrollMenu;
class GCScrollView;
class GCTapLayer;
class RankNodeData;
namespace engine {
class Label;
}

class RankingLayer : public engine::LayerColor {
public:
    using EventType = engine::extension::Control::EventType;

    static RankingLayer* create();
    ~RankingLayer() override;

    // The hub shows the tab and asks for its first page each time it is chosen.
    void setRankingVisible(bool visible);
    void requestRankingList();

    // The reply router's members (virtual so that the router's tests can record them).
    virtual void setJsonData(const Json::Value& reply);
    virtual void setJsonRankingRewardData(const Json::Value& reply);

    engine::Node* addList(const RankNodeData& data);
    void addMyRank(const RankNodeData& data);
    void requestPeriod(int period);
    void resetPeriod(int period);
    void requestTarget(int target);
    void resetTarget(int target);
    void setImage();
    void createAddListButton();

    void clickTap(engine::Ref* sender);
    void clickAddList(engine::Ref* sender);
    void clickRankingPeriod(engine::Ref* sender, EventType event);
    void clickRankingTarget(engine::Ref* sender, EventType event);
    void clickRankingRewardView(engine::Ref* sender, EventType event);

    GCScrollView* getScrollView() const { return _scrollView; }
    GCScrollMenu* getAddListButton() const { return _addListButton; }
    GCTapLayer* getTapLayer() const { return _tapLayer; }
    engine::Label* getInfoLabel() const { return _infoLabel; }
    engine::Node* getMyRankNode() const { return _myRankNode; }
    engine::extension::ControlButton* getPeriodButton() const { return _periodButton; }
    engine::extension::ControlButton* getTargetButton() const { return _targetButton; }
    engine::extension::ControlButton* getRewardButton() const { return _rewardButton; }

protected:
    friend RankingLayer* engine::createWithInit<RankingLayer>();
    RankingLayer() = default;
    // The transparent full-window layer, built and anchored at its own origin.
    bool init() override;

private:
    // The request of the chosen period for one page.
    void requestPage(int pageNo);
    int currentTab() const;

    bool _resetScroll = false;
    GCScrollView* _scrollView = nullptr;
    GCScrollMenu* _addListButton = nullptr;
    GCTapLayer* _tapLayer = nullptr;
    engine::Label* _infoLabel = nullptr;
    engine::Node* _myRankNode = nullptr;
    engine::extension::ControlButton* _periodButton = nullptr;
    engine::extension::ControlButton* _targetButton = nullptr;
    engine::extension::ControlButton* _rewardButton = nullptr;
};
