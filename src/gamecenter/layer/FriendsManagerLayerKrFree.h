// The friends tab of the stand-alone edition's social hub: the Ridiv edition's five side tabs, the
// Facebook sign-out its error code asks for, and the two Facebook list replies of the packet router
// (no screen of this edition sends them; they fill the list as the global edition's tab does).
#pragma once

#include "gamecenter/layer/GCFriendsManagerBody.h"

class FriendsManagerLayerKrFree : public GCFriendsManagerOf<FriendsManagerLayerKrFree> {
    friend class GCFriendsManagerOf<FriendsManagerLayerKrFree>;

public:
    static FriendsManagerLayerKrFree* create(int tab) { return make(tab); }
    static const GCFriendsManagerEdition& table();

    using GCFriendsManagerBody::facebookLogout;
    using GCFriendsManagerBody::facebookLogoutCompleted;
    using GCFriendsManagerBody::setJsonSocialFriendsListDataByClient;
    using GCFriendsManagerBody::setJsonSocialFriendsListDataByServer;

protected:
    FriendsManagerLayerKrFree() = default;
};
