// The friends tab of the stand-alone edition's social hub: the Ridiv edition's five side tabs, and
// the Facebook sign-out its error code asks for.
#pragma once

#include <memory>

#include "gamecenter/http/GCReplySeams.h"
#include "gamecenter/layer/GCFriendsManagerBody.h"

class FriendsManagerLayerKrFree : public GCFriendsManagerOf<FriendsManagerLayerKrFree> {
    friend class GCFriendsManagerOf<FriendsManagerLayerKrFree>;

public:
    static constexpr const char* kSeamName = "FriendsManagerLayerKrFree";
    static FriendsManagerLayerKrFree* create(int tab) { return make(tab); }
    static const GCFriendsManagerEdition& table();
    ~FriendsManagerLayerKrFree() override;

    // Signs out of Facebook; once signed out, the setting goes off and text 703 shows.
    void facebookLogout();
    void facebookLogoutCompleted(const Json::Value& result);

    // The Facebook lists of the packet router; no screen of this edition sends them. Recorded
    // until the Facebook rows land beside the global edition's tab.
    virtual void setJsonSocialFriendsListDataByServer(const Json::Value& reply) {
        replyseam::note(kSeamName, "setJsonSocialFriendsListDataByServer", reply);
    }
    virtual void setJsonSocialFriendsListDataByClient(const Json::Value& reply) {
        replyseam::note(kSeamName, "setJsonSocialFriendsListDataByClient", reply);
    }

private:
    FriendsManagerLayerKrFree();
    // Cleared when the screen goes: a late sign-out answer does nothing.
    std::shared_ptr<bool> alive;
};
