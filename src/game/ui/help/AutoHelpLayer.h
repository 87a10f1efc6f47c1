// The window that helps many buddies at once: the buddies of user type 1 who can be helped now, one
// help request per tapped card (several out at once), the dropped reward paid on success.
#pragma once

#include "game/ui/help/BuddyHelpLayer.h"

class AutoHelpRequestHandler;

class AutoHelpLayerItem : public BuddyHelpLayerItem {
public:
    static AutoHelpLayerItem* create(const std::string& userId, const std::string& nickName, int userType,
                                     int relationType, int level, bool completed,
                                     const engine::ccMenuCallback& profileCallback,
                                     const engine::ccMenuCallback& helpCallback);
};

class AutoHelpLayer : public BuddyHelpLayer {
public:
    static const BuddyHelpKind kKind;
    // The codes after which the buddy cannot be helped again from this window.
    static bool isRefusal(int code) { return code == 401 || code == 402 || code == 404; }

    AutoHelpLayer() : BuddyHelpLayer(kKind) {}
    static AutoHelpLayer* create();
    void onEnter() override;
    void sendDataAutoHelpRequest(const std::string& buddyId, BuddyHelpLayerItem* card);
    void onRecvDataAutoHelpRequest(AutoHelpRequestHandler* request);

protected:
    void sendRequest(const std::string& buddyId, BuddyHelpLayerItem* card) override {
        sendDataAutoHelpRequest(buddyId, card);
    }

private:
    void clearHelpFlag(const std::string& buddyId);
};
