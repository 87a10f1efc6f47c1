// The franchise and group play-info sub-tabs: the player's own ranking row pinned over the members'
// ranking, read once on the first showing. One body; the franchise adds its header (name, emblem,
// points and rank), the group its rank reward.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/manager/JpEventManager.h"
#include "game/ui/jpevent/JpEventRankRow.h"
#include "game/ui/jpevent/JpEventTabLayer.h"

class FranChiseMark;
class RequestHandler;

namespace Json {
class Value;
}  // namespace Json

namespace engine {
class Label;
class MenuItemSprite;
class Sprite;
namespace ui {
class ListView;
}  // namespace ui
}  // namespace engine

class JpEventSubTabLayerFranchisePlayInfoListNode final
    : public jpevent::PlayerRankRowOf<JpEventSubTabLayerFranchisePlayInfoListNode, false> {};
class JpEventSubTabLayerGroupPlayInfoListNode final
    : public jpevent::PlayerRankRowOf<JpEventSubTabLayerGroupPlayInfoListNode, false> {};

namespace jpevent {

// The body shared by the two play-info sub-tabs.
class PlayInfoTab : public JpEventTabLayer {
public:
    using JpEventTabLayer::init;

    // The first showing sends the info request; later ones send nothing.
    void onEnter() override;
    void sendDataInfo();
    void onRecvDataInfo(RequestHandler* request);

    RankRow* getMyRankNode() const { return _myRankNode; }
    engine::ui::ListView* getRankList() const { return _rankList; }
    // The list's rows in order.
    std::vector<RankRow*> getRankRows() const;

    // Where the own row goes on the tab, and the list panel's height, centre and list height.
    struct Layout {
        float ownRowY;
        float panelHeight;
        float panelY;
        float listHeight;
        float listY;
    };

protected:
    explicit PlayInfoTab(const Layout& layout) : _layout(layout) {}
    bool initPlayInfo(int eventNo);
    virtual RequestHandler* makeInfoRequest(const std::function<void(RequestHandler*)>& done) = 0;
    virtual RankRow* makeRow(int rank, const std::string& id, const std::string& nick, int level, int point,
                             bool mine) = 0;
    // The kind's part of a successful reply, before the own row.
    virtual void onInfoHeader(const Json::Value&) {}
    // The kind's part of a successful reply, after the own row.
    virtual void onInfoReward(const Json::Value&) {}

private:
    Layout _layout;
    bool _sent = false;
    RankRow* _myRankNode = nullptr;
    engine::ui::ListView* _rankList = nullptr;
};

}  // namespace jpevent

class JpEventSubTabLayerFranchisePlayInfo final : public jpevent::PlayInfoTab {
public:
    static JpEventSubTabLayerFranchisePlayInfo* create(int eventNo) {
        return jpevent::createNode<JpEventSubTabLayerFranchisePlayInfo>(eventNo);
    }
    bool init(int eventNo) override;
    JpEventSubTabLayerFranchisePlayInfo();

    engine::Label* getNameLabel() const { return _nameLabel; }
    engine::Label* getPointLabel() const { return _pointLabel; }
    engine::Label* getRankLabel() const { return _rankLabel; }
    FranChiseMark* getMark() const { return _mark; }

protected:
    RequestHandler* makeInfoRequest(const std::function<void(RequestHandler*)>& done) override;
    jpevent::RankRow* makeRow(int rank, const std::string& id, const std::string& nick, int level, int point,
                              bool mine) override;
    void onInfoHeader(const Json::Value& reply) override;

private:
    engine::Label* _nameLabel = nullptr;
    engine::Label* _pointLabel = nullptr;
    engine::Label* _rankLabel = nullptr;
    FranChiseMark* _mark = nullptr;
};

class JpEventSubTabLayerGroupPlayInfo final : public jpevent::PlayInfoTab, public IJpEventObserver {
public:
    static JpEventSubTabLayerGroupPlayInfo* create(int eventNo) {
        return jpevent::createNode<JpEventSubTabLayerGroupPlayInfo>(eventNo);
    }
    bool init(int eventNo) override;
    JpEventSubTabLayerGroupPlayInfo();
    ~JpEventSubTabLayerGroupPlayInfo() override;

    void rankRewardInfoCallback(engine::Ref* sender);
    void rankRewardCallback(engine::Ref* sender);
    int getRankRewardState() const { return _rankRewardState; }
    // 0 shows the button disabled, 1 enabled, 2 the received mark; any other value is only stored.
    void setRankRewardState(int state);
    void sendDataRankReward();
    void onRecvDataRankReward(RequestHandler* request);
    // The event turning to its results period makes a reward not yet available available.
    void onJpEventUpdate(JpEvent* added, JpEvent* removed, JpEvent* modified) override;

    engine::MenuItemSprite* getRankRewardInfoButton() const { return _rankRewardInfoButton; }
    engine::MenuItemSprite* getRankRewardButton() const { return _rankRewardButton; }
    engine::Sprite* getRankRewardCompleteSprite() const { return _rankRewardCompleteSprite; }

protected:
    RequestHandler* makeInfoRequest(const std::function<void(RequestHandler*)>& done) override;
    jpevent::RankRow* makeRow(int rank, const std::string& id, const std::string& nick, int level, int point,
                              bool mine) override;
    void onInfoReward(const Json::Value& reply) override;

private:
    int _rankRewardState = 0;
    engine::MenuItemSprite* _rankRewardInfoButton = nullptr;
    engine::MenuItemSprite* _rankRewardButton = nullptr;
    engine::Sprite* _rankRewardCompleteSprite = nullptr;
};
