// The friends tab of the Japanese edition's social hub: favourites, the three relation lists,
// search, recommendations and the share page over the shared friends body, with the help button
// and, on the Ridiv platform, the Ridiv button.
#pragma once

#include "gamecenter/layer/GCFriendsManagerBody.h"

class FriendsManagerLayerJp : public GCFriendsManagerOf<FriendsManagerLayerJp> {
    friend class GCFriendsManagerOf<FriendsManagerLayerJp>;

public:
    static FriendsManagerLayerJp* create(int tab) { return make(tab); }
    static const GCFriendsManagerEdition& table();

protected:
    FriendsManagerLayerJp() = default;
};
