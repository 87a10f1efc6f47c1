// The visit scenes over the game server on loopback, whose replies come after the send: both
// scenes built from their reply, the touch rewards' timing against the progress bar, and the touch
// block of a help request.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "base/ui/TouchBlockLayer.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "game/object/FixedObjectMaterial.h"
#include "game/object/FixedObjectPromo.h"
#include "game/ui/ObjectProgress.h"
#include "game/ui/buddy/BuddyMenuBar.h"
#include "game/ui/main/PlayerProfileBar.h"
#include "src/scene/VisitFixture.h"

using namespace engine;
using visittest::objectsOf;

namespace {

int touchBlocks(const Node* node) {
    if (!node) return 0;
    int n = typeid(*node) == typeid(TouchBlockLayer) ? 1 : 0;
    for (const Node* child : node->getChildren()) n += touchBlocks(child);
    return n;
}

// The server's count of `script` once it has reached `n`, or after 2 s of wall time.
int receivedBy(const GameServerStub& server, const std::string& script, int n) {
    int count = 0;
    for (int i = 0; i < 200; ++i) {
        count = 0;
        for (const auto& r : server.received()) count += r.path.find(script) != std::string::npos;
        if (count >= n) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return count;
}

Vec2 worldCentre(const Node* node) {
    const Size& size = node->getContentSize();
    return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
}

class VisitLoopbackTest : public VisitFixture {
protected:
    void TearDown() override {
        server.release();
        settle();
        HttpClientHelper::getInstance()->setTestMode(true);
        TestServer::install();
        TestDriver::advance(0.1f);
        VisitFixture::TearDown();
    }
    GameServerStub server;
};

}  // namespace

TEST_F(VisitLoopbackTest, BothScenesAreBuiltFromAReplyThatComesAfterTheSend) {
    overLoopback(server);
    struct Visit {
        const char* id;
        const char* script;
        int areas;
    };
    for (const Visit& v :
         {Visit{"buddy_1", "7_buddy_visit.php", 3}, Visit{"promo_8", "19_buddy_visit.php", 3}}) {
        SCOPED_TRACE(v.id);
        host::ScriptedHost::clearCalls();
        const size_t before = server.received().size();
        VisitGame* game = visitOverLoopback(v.id);
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(game->isLogined());
        EXPECT_EQ(receivedCount(server, v.script), 1);
        const auto received = server.received();
        ASSERT_GT(received.size(), before);
        const GameServerStub::Received& visit = received[before];
        EXPECT_NE(visit.path.find(v.script), std::string::npos) << "the visit goes first";
        ASSERT_TRUE(visit.body["buddy_id"].isString());
        EXPECT_EQ(visit.body["buddy_id"].asString(), v.id);
        const std::vector<int> p = visittest::progress();
        ASSERT_FALSE(p.empty());
        EXPECT_EQ(p.front(), 15);
        EXPECT_EQ(p.back(), 100);
        EXPECT_EQ(AreaManager::getInstance()->getAreaCount(), v.areas);
        EXPECT_EQ(AreaManager::getInstance()->getCurrArea(), area(1));
        EXPECT_EQ(game->getLoadingLayer(), nullptr);
    }
    EXPECT_EQ(receivedCount(server, "7_buddy_list.php"), 2) << "after each visit";
}

// A touch reply is taken once the bar has run 3 s; one that comes later is taken at once; without
// one the bar gives up 28 s after its 3 s (its gauge runs back for 3 s) and the offer stays.
struct TimingCase {
    const char* name;
    float replyAt;     // seconds after the tap; below 0 none
    float stillAt;     // on the gauge, full, offering; below 0 not checked
    float runsBackAt;  // on the gauge, running back; below 0 not checked
    float doneAt;      // off the gauge
    bool taken;
};

void PrintTo(const TimingCase& c, std::ostream* os) {
    *os << c.name;
}

class VisitTouchTimingTest : public VisitLoopbackTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(VisitTouchTimingTest, TheBarTakesTheReplyAtThreeSecondsOrLaterAndGivesUpAt31) {
    const TimingCase& c = GetParam();
    replies["19_cooker_touch.php"] = visittest::readVisit("touch_ok.json");
    overLoopback(server);
    PromoGame* game = visitOverLoopback<PromoGame>("promo_8");
    ASSERT_NE(game, nullptr);
    AreaManager::getInstance()->setCurrAreaByNo(2);
    FixedObjectPromoCookStand* station = game->getPromoCookStands().at(0);
    ASSERT_EQ(station->getPromoState(), 1);
    const int gold = PlayerUser::getInstance()->getGold();
    server.hold();
    game->areaObjectTouched(area(2), station);
    float t = 0;
    const auto until = [&t](float at) {
        TestDriver::advance(at - t);
        t = at;
    };
    const auto gauge = [station] {
        ObjectProgress* bar = station->getProgressBar();
        return bar && bar->getGauge() ? bar->getGauge()->getPercentage() : -1.0f;
    };
    if (c.replyAt >= 0) {
        until(c.replyAt);
        EXPECT_TRUE(station->isNetworking());
        EXPECT_EQ(station->getPromoState(), 1) << "nothing before the reply";
        server.release();
        settle();
    }
    if (c.stillAt >= 0) {
        until(c.stillAt);
        EXPECT_TRUE(station->isNetworking());
        EXPECT_NEAR(gauge(), std::min(100.0f, 100.0f * c.stillAt / 3), 2.0f) << "filling, then full";
        EXPECT_EQ(station->getPromoState(), 1);
    }
    if (c.runsBackAt >= 0) {
        until(c.runsBackAt);
        EXPECT_TRUE(station->isNetworking());
        EXPECT_GT(gauge(), 0.0f);
        EXPECT_LT(gauge(), 100.0f) << "given up";
    }
    until(c.doneAt);
    EXPECT_FALSE(station->isNetworking());
    EXPECT_EQ(station->getPromoState(), c.taken ? 0 : 1);
    EXPECT_EQ(PlayerUser::getInstance()->getGold(), gold + (c.taken ? 30 : 0));
    EXPECT_EQ(receivedCount(server, "19_cooker_touch.php"), 1);
}

INSTANTIATE_TEST_SUITE_P(Replies, VisitTouchTimingTest,
                         ::testing::Values(TimingCase{"AtHalfASecond", 0.5f, 2.9f, -1.0f, 3.1f, true},
                                           TimingCase{"AtTenSeconds", 10.0f, -1.0f, -1.0f, 10.0f, true},
                                           TimingCase{"None", -1.0f, 30.9f, 31.5f, 34.1f, false}),
                         [](const ::testing::TestParamInfo<TimingCase>& i) {
                             return std::string(i.param.name);
                         });

// While the help request is out its touch block covers the scene: a second tap on the field's
// balloon sends nothing. Once the reply (19, the refresh bar only) is in, the same tap sends again.
TEST_F(VisitLoopbackTest, ASecondTapDuringTheHelpRequestIsBlocked) {
    replies["16_help_request.php"]["result"] = "19";
    overLoopback(server);
    BuddyGame* game = visitOverLoopback<BuddyGame>("buddy_1");
    ASSERT_NE(game, nullptr);
    auto* field = dynamic_cast<FixedObjectMaterial*>(objectsOf(area(1), 110010100).at(0));
    ASSERT_NE(field, nullptr);
    ASSERT_EQ(field->getCurrBalloon()->getTag(), BuddyGame::kTagHelp);
    game->getBuddyMenuBar()->setVisible(false);
    TestDriver::advance(3.0f);  // past the entering zoom, which takes no taps
    const Vec2 at = worldCentre(field->getCurrBalloon());
    Touch probe;
    probe.setTouchInfo(0, at);
    ASSERT_TRUE(field->containsTouch(&probe));
    server.hold();
    TestDriver::tap(at);
    TestDriver::step(2);
    ASSERT_EQ(receivedBy(server, "16_help_request.php", 1), 1) << "the tap reaches the field";
    EXPECT_EQ(touchBlocks(Director::getInstance()->getRunningScene()), 1);
    TestDriver::tap(at);
    TestDriver::step(2);
    EXPECT_EQ(receivedBy(server, "16_help_request.php", 2), 1) << "blocked";
    server.release();
    settle();
    TestDriver::step();
    EXPECT_EQ(touchBlocks(Director::getInstance()->getRunningScene()), 0);
    EXPECT_TRUE(game->getRefreshBar()->isVisible());
    EXPECT_EQ(field->getHelpState(), 1);
    TestDriver::tap(at);
    TestDriver::step(2);
    EXPECT_EQ(receivedBy(server, "16_help_request.php", 2), 2) << "free again";
}
