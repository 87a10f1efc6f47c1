// The friends tab of the global edition's social hub: the Ridiv edition's five side tabs and the
// Facebook friends, over the shared friends body.
#pragma once

#include "gamecenter/layer/GCFriendsManagerBody.h"

class FriendsManagerLayerGl : public GCFriendsManagerOf<FriendsManagerLayerGl> {
    friend class GCFriendsManagerOf<FriendsManagerLayerGl>;

public:
    static FriendsManagerLayerGl* create(int tab) { return make(tab); }
    static const GCFriendsManagerEdition& table();

    using GCFriendsManagerBody::addSocialList;
    using GCFriendsManagerBody::createSocialListNode;
    using GCFriendsManagerBody::facebookCheckLogin;
    using GCFriendsManagerBody::facebookGetFriends;
    using GCFriendsManagerBody::facebookLogin;
    using GCFriendsManagerBody::facebookLogout;
    using GCFriendsManagerBody::facebookLogoutCompleted;
    using GCFriendsManagerBody::requestSocialFriendsListByClient;
    using GCFriendsManagerBody::requestSocialFriendsListByServer;
    using GCFriendsManagerBody::setJsonSocialFriendsListDataByClient;
    using GCFriendsManagerBody::setJsonSocialFriendsListDataByServer;

protected:
    FriendsManagerLayerGl() = default;
};
