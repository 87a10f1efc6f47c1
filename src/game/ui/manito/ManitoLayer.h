// The manito window: the player's manito partners as the server lists them (asked each time the
// window is shown and on refresh), one blocking request per tapped card, a timed item paid on success.
#pragma once

#include "game/ui/help/BuddyHelpLayer.h"

class ManitoListHandler;
class ManitoRequestHandler;

class ManitoLayerItem : public BuddyHelpLayerItem {
public:
    static ManitoLayerItem* create(const std::string& userId, const std::string& nickName, int userType,
                                   int relationType, int level, bool completed,
                                   const engine::ccMenuCallback& profileCallback,
                                   const engine::ccMenuCallback& helpCallback);
};

class ManitoLayer : public BuddyHelpLayer {
public:
    static const BuddyHelpKind kKind;
    static constexpr int kRewardItem = 5003;

    ManitoLayer() : BuddyHelpLayer(kKind) {}
    static ManitoLayer* create();
    void onEnter() override;
    void refreshCallback(engine::Ref* sender) override;
    void sendDataManitoList();
    void onRecvDataManitoList(ManitoListHandler* request);
    void sendDataManitoRequest(const std::string& buddyId, BuddyHelpLayerItem* card);
    void onRecvDataManitoRequest(ManitoRequestHandler* request);

protected:
    void sendRequest(const std::string& buddyId, BuddyHelpLayerItem* card) override {
        sendDataManitoRequest(buddyId, card);
    }
};
