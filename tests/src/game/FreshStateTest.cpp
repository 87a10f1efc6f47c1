// Every test of the program starts with no live game singleton and in the build's edition: each of
// these asserts that, then leaves state behind for whichever runs next.
#include <gtest/gtest.h>

#include "base/util/Edition.h"
#include "game/manager/ServerManager.h"
#include "game/user/PlayerUser.h"
#include "gamecenter/util/GCKeyBackManager.h"

namespace {

void expectFreshThenDirty(int edition) {
    EXPECT_EQ(edition::current(), edition::Korea);
    EXPECT_FALSE(PlayerUser::hasInstance());
    EXPECT_FALSE(ServerManager::hasInstance());
    EXPECT_FALSE(GCKeyBackManager::hasInstance());
    edition::set(edition);
    PlayerUser::getInstance();
    ServerManager::getInstance()->setMaxLevel(99);
    GCKeyBackManager::getInstance();
}

TEST(FreshStateTest, FirstStartsFreshAndLeavesJapan) {
    expectFreshThenDirty(edition::Japan);
}

TEST(FreshStateTest, SecondStartsFreshAndLeavesKoreaFree) {
    expectFreshThenDirty(edition::KoreaFree);
}

}  // namespace
