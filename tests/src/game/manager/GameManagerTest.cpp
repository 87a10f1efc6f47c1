// The game manager: edition, game type, current game and its control and area-touch lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ResetStateTest.h"
#include "game/manager/GameManager.h"

namespace {

using Log = std::vector<std::string>;

using GameManagerTest = gametest::ResetStateTest;

// Logs text for both kinds of notice. With `detachOnControl` set it detaches itself from inside a
// notice through `gm`, so `gm` must be set first.
struct ControlSpy : IControlObserver, IAreaTouchedObserver {
    Log log;
    GameManager* gm = nullptr;
    bool detachOnControl = false;
    void onControlUpdate(engine::Node* control) override {
        log.push_back(control ? "control" : "control null");
        if (detachOnControl) gm->detachControl(this);
    }
    void onAreaTouchedUpdate(bool a, bool b, bool c) override {
        log.push_back(std::string("touched ") + (a ? "1" : "0") + (b ? "1" : "0") + (c ? "1" : "0"));
    }
};

TEST_F(GameManagerTest, GameManagerStartsInTheKoreanEditionOutsideAnyGame) {
    GameManager* gm = GameManager::getInstance();
    EXPECT_EQ(gm->getLocaleType(), 1);
    EXPECT_EQ(gm->getGameType(), 0);
    EXPECT_FALSE(gm->isPlayerGame());
    EXPECT_EQ(gm->getCurrentGame(), nullptr);
    gm->setGameType(2);
    gm->setVisitBuddyId("b1");
    EXPECT_FALSE(gm->isPlayerGame());
    gm->setGameType(1);
    gm->setVisitBuddyId("");
    EXPECT_TRUE(gm->isPlayerGame());
}

TEST_F(GameManagerTest, GameManagerListsRemoveEveryEntryAndSurviveSelfDetach) {
    GameManager* gm = GameManager::getInstance();
    ControlSpy a, b;
    a.gm = gm;
    gm->attachControl(&a);
    // The list keeps duplicates: with two entries for `a`, the single notice below is logged
    // twice.
    gm->attachControl(&a);
    gm->attachControl(&b);
    gm->notifyControl(nullptr);
    EXPECT_EQ(a.log.size(), 2u);
    // One detach drops both entries of `a`, so its log stays at 2 while `b` goes from 1 to 2.
    gm->detachControl(&a);
    gm->notifyControl(nullptr);
    EXPECT_EQ(a.log.size(), 2u);
    EXPECT_EQ(b.log.size(), 2u);

    b.gm = gm;
    b.detachOnControl = true;
    // `b` logs its third entry here and detaches during the notice. The second call no longer
    // reaches it, so 2 + 1 = 3.
    gm->notifyControl(nullptr);
    gm->notifyControl(nullptr);
    EXPECT_EQ(b.log.size(), 3u);

    gm->attachAreaTouched(&a);
    gm->notifyAreaTouched(false, true, false);
    gm->notifyAreaTouched(false, false, true);
    gm->detachAreaTouched(&a);
    gm->notifyAreaTouched(true, true, true);
    // Skips the two "control null" entries logged earlier. The all-true touch came after the
    // detach and so leaves no entry.
    EXPECT_EQ(Log(a.log.begin() + 2, a.log.end()), (Log{"touched 010", "touched 001"}));
}

}  // namespace
