// The player whose shop is being visited. It notifies nobody.
#pragma once

#include "game/user/User.h"

class BuddyUser : public User {
public:
    static BuddyUser* getInstance();
    static void destroyInstance();
    bool init() override;
};
