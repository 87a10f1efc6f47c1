// The watchdog on the virtual clock: popup row 99 once, 1200 s after the last success.
#include "NetTestSupport.h"
#include "engine/Random.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "network/NetworkTimeoutManager.h"
#include "network/requests/MissionRequests.h"

namespace {

class NetworkTimeoutManagerTest : public NetTest {
protected:
    // Advances the virtual clock by whole checks; returns the check numbers after which a new
    // message popup stood on the scene.
    std::vector<int> runChecks(int checks) {
        std::vector<int> fired;
        for (int i = 1; i <= checks; ++i) {
            const int before = popups();
            engine::TestDriver::advance(60.0f, 1.0f);
            if (popups() > before) fired.push_back(i);
        }
        return fired;
    }
    int popups() const {
        int n = 0;
        for (auto* child : scene->getChildren()) n += dynamic_cast<BasePopupLayer*>(child) != nullptr;
        return n;
    }
    NetworkTimeoutManager* watchdog() { return NetworkTimeoutManager::getInstance(); }
};

TEST_F(NetworkTimeoutManagerTest, FiresOnceAtTheTwentiethCheckWithoutSuccess) {
    watchdog()->reset();
    EXPECT_EQ(runChecks(30), std::vector<int>{20});
    EXPECT_EQ(popupsShown(99), 1) << "the message popup of row 99";
    EXPECT_FALSE(watchdog()->isRunning()) << "off after firing";
}

TEST_F(NetworkTimeoutManagerTest, ASuccessPushesTheFiringToTheFirstCheckFrom1200sAfterIt) {
    watchdog()->reset();
    const int64_t start = engine::Clock::now();
    EXPECT_TRUE(runChecks(16).empty());
    engine::TestDriver::advance(40.0f, 1.0f);  // 1000 s after the reset
    ASSERT_EQ(engine::Clock::now() - start, 1000);
    watchdog()->updateSuccessTime();
    // Checks at 1020 s, 1080 s, ... ; the first at least 1200 s after 1000 s is the one at 2220 s.
    std::vector<int> fired;
    for (int i = 0; i < 70 && fired.empty(); ++i) {
        const int before = popups();
        engine::TestDriver::advance(20.0f, 1.0f);
        if (popups() > before) fired.push_back(static_cast<int>(engine::Clock::now() - start));
    }
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_GE(fired[0], 2200);
    EXPECT_LT(fired[0], 2260);
}

TEST_F(NetworkTimeoutManagerTest, NoChecksAfterFiringUntilReset) {
    watchdog()->reset();
    EXPECT_EQ(runChecks(20), std::vector<int>{20});
    watchdog()->updateSuccessTime();
    EXPECT_TRUE(runChecks(40).empty()) << "a success brings no checks back";
    watchdog()->reset();
    EXPECT_EQ(runChecks(20), std::vector<int>{20});
}

TEST_F(NetworkTimeoutManagerTest, StopAPauseAndResetDoesNotFireAtOnce) {
    watchdog()->reset();
    runChecks(5);
    watchdog()->stop();
    EXPECT_TRUE(runChecks(60).empty());
    watchdog()->reset();
    EXPECT_EQ(runChecks(20), std::vector<int>{20});
}

TEST_F(NetworkTimeoutManagerTest, OnlyParsedRepliesCountAsSuccess) {
    watchdog()->reset();
    runChecks(10);
    server->setMode(GameServerStub::Mode::Http500);
    AwardHandler::create([](RequestHandler*) {})->request();
    pump();
    EXPECT_EQ(runChecks(10), std::vector<int>{10}) << "a failed exchange is no success";

    watchdog()->reset();
    runChecks(19);
    server->setMode(GameServerStub::Mode::Reply);
    AwardHandler::create([](RequestHandler*) {})->request();
    pump();
    EXPECT_TRUE(runChecks(19).empty()) << "the reply restamped the count";
    EXPECT_EQ(runChecks(1), std::vector<int>{1});
}

}  // namespace
