// The player whose shop is being visited. It notifies nobody.
#pragma once

#include "engine/Singleton.h"
#include "game/user/User.h"

class BuddyUser : public User, public engine::Singleton<BuddyUser> {
    friend class engine::Singleton<BuddyUser>;

public:
    bool init() override;
};
