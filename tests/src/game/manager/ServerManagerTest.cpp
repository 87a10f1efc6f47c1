// Server time: the offset between the server and the device clock.
#include <gtest/gtest.h>

#include "ResetStateTest.h"
#include "game/manager/ServerManager.h"

namespace {

using ServerManagerTest = gametest::ResetStateTest;

TEST_F(ServerManagerTest, ServerTimeConvertsBothWaysAndKeepsZero) {
    ServerManager* sm = ServerManager::getInstance();
    EXPECT_EQ(sm->getTime(1700000500), 1700000500) << "no offset before the first server time";
    sm->setServerTime(1700000000 + 120);  // the server is 120 s ahead of the fixed device clock
    const long t = 1800000000;
    EXPECT_EQ(sm->getTime(t), t - 120);
    EXPECT_EQ(sm->getTimeForServer(sm->getTime(t)), t);
    EXPECT_EQ(sm->getTime(0), 0);
    EXPECT_EQ(sm->getTimeForServer(0), 0);
    sm->setServerTime(1700000000 - 50);
    EXPECT_EQ(sm->getTime(t), t + 50);
    EXPECT_EQ(sm->getTime(0), 0);
    EXPECT_EQ(sm->getTimeForServer(0), 0);
}

}  // namespace
