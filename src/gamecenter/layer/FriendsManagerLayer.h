// The friends tab of the Ridiv edition's social hub: five side tabs over the shared friends body.
#pragma once

#include "gamecenter/layer/GCFriendsManagerBody.h"

class FriendsManagerLayer : public GCFriendsManagerOf<FriendsManagerLayer> {
    friend class GCFriendsManagerOf<FriendsManagerLayer>;

public:
    static FriendsManagerLayer* create() { return make(0); }
    static const GCFriendsManagerEdition& table();
};
