// The logout notice.
#include <gtest/gtest.h>

#include "ResetStateTest.h"
#include "game/manager/LogoutManager.h"

namespace {

using LogoutManagerTest = gametest::ResetStateTest;

struct LogoutSpy : ILogoutObserver {
    int count = 0;
    void onLogout() override { ++count; }
};

// Two attachments give two entries, so one notice counts 2. A detach drops one entry, the next
// notice makes 3, and detaching an observer that is no longer listed changes nothing.
TEST_F(LogoutManagerTest, LogoutIsToldOncePerAttachment) {
    LogoutManager* lm = LogoutManager::getInstance();
    LogoutSpy spy;
    lm->attach(&spy);
    lm->attach(&spy);
    lm->notifyLogout();
    EXPECT_EQ(spy.count, 2);
    lm->detach(&spy);
    lm->notifyLogout();
    EXPECT_EQ(spy.count, 3);
    lm->detach(&spy);
    lm->detach(&spy);
    lm->notifyLogout();
    EXPECT_EQ(spy.count, 3);
}

}  // namespace
