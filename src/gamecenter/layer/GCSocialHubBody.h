// The social hub, said once: a full-screen window with the friends, ranking and board tabs over one
// table, its title, close button and back key. Each edition's hub is a thin leaf over this body
// with its own row of GCSocialHubEdition; no hub class derives from another.
#pragma once

#include <string>

#include "engine/ui/Control.h"
#include "gamecenter/layerUtil/GCModalLayer.h"
#include "gamecenter/layerUtil/GCPopUp.h"

namespace engine {
class Label;
}
class BoardLayer;
class GCFriendsManagerBody;
class GCTapLayer;
class RankingLayer;

struct GCSocialHubEdition {
    const char* logLine;                              // written when a key is released
    GCFriendsManagerBody* (*makeFriends)(int start);  // the edition's friends tab for the create argument
    bool boardStart;                                  // create(2) opens on the board
};

class GCSocialHubBody : public GCModalLayer, public GCCloseDelegate {
public:
    using EventType = engine::extension::Control::EventType;

    ~GCSocialHubBody() override;
    void setTap(int tag);
    void clickTap(engine::Ref* toggle);
    void clickClose(engine::Ref* sender, EventType event);
    void close() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;

    GCFriendsManagerBody* getFriendsManager() const { return friendsManager; }
    RankingLayer* getRankingLayer() const { return rankingLayer; }
    BoardLayer* getBoardLayer() const { return boardLayer; }
    engine::Label* getTitleLabel() const { return titleLabel; }
    GCTapLayer* getTabBar() const { return tabBar; }

protected:
    explicit GCSocialHubBody(const GCSocialHubEdition& edition) : edition(edition) {}
    void setImage(int start);

private:
    void leaveKeyBackStack();

    const GCSocialHubEdition& edition;
    GCFriendsManagerBody* friendsManager = nullptr;
    RankingLayer* rankingLayer = nullptr;
    BoardLayer* boardLayer = nullptr;
    engine::Label* titleLabel = nullptr;
    GCTapLayer* tabBar = nullptr;
    bool onKeyBackStack = false;
};

// An edition's hub class: its create argument goes to the body once, while building.
template <class Self>
class GCSocialHubOf : public GCSocialHubBody {
protected:
    GCSocialHubOf() : GCSocialHubBody(Self::table()) {}

    static Self* make(int start) {
        auto* hub = new Self();
        if (!hub->engine::LayerColor::init()) {
            delete hub;
            return nullptr;
        }
        hub->setImage(start);
        hub->autorelease();
        return hub;
    }
};
