// The object exchange of the own shop on the virtual clock: when a reply is acted on, the time-out
// and its cancel road, replies that do not count, two objects' own clocks, late replies and the
// refresh bar, and a request that cannot be made.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "UserGameExchangeSupport.h"
#include "engine/2d/Scale9Sprite.h"
#include "game/area/FarmArea.h"
#include "game/area/StoreArea.h"
#include "game/manager/AreaManager.h"
#include "game/manager/InvenObjectManager.h"
#include "game/object/FixedObject.h"
#include "network/requests/PlacementRequests.h"
#include "scene/UserGame.h"
#include "src/support/SceneQuery.h"

using namespace engine;

namespace {

using exchtest::kFrame;
using exchtest::kTable;
using exchtest::kTablePrice;
using exchtest::kTableProduct;

class UserGameExchangeTest : public exchtest::ShopTest {
protected:
    UserGameExchangeTest() : ShopTest(exchtest::rows(), {{kTableProduct, 2, kTablePrice, kTable}}) {}
    void SetUp() override {
        ShopTest::SetUp();
        silent.insert("10_object.php");
    }
    Json::Value success() const {
        return parse(R"({"result":"0","obj_state":"1","obj_time":"0","touch_time":"0"})");
    }
};

// When the table's normal install reply is acted on: the reply stored at `replyAt` (< 0: never),
// checked just before and at the moment it should be handled.
struct Timing {
    const char* name;
    double replyAt;
    const char* reply;
    double handledAt;  // the install ends (success) or its cancel road has run (failure)
    bool placed;       // still on its area once handled
};

TEST_F(UserGameExchangeTest, ActsOnTheReplyOnTheVirtualClock) {
    const Timing cases[] = {
        {"reply at 0.5 s waits for the gauge", 0.5, R"({"result":"0","obj_state":"1"})", 3.0, true},
        {"reply at 10 s is taken on the next frame", 10.0, R"({"result":"0","obj_state":"1"})", 10.0 + kFrame,
         true},
        {"no reply: cancel road at 34 s", -1, "", 34.0, false},
        {"{} has not arrived", 0.5, "{}", 34.0, false},
        {"missing result fails", 0.5, R"({"obj_state":"1"})", 6.0, false},
        {"result 7 fails", 0.5, R"({"result":"7"})", 6.0, false},
    };
    int x = 2;
    for (const Timing& c : cases) {
        SCOPED_TRACE(c.name);
        const int goldBefore = gold();
        FixedObject* o = insert(store, kTable, kTableProduct, Vec2(static_cast<float>(x), 3));
        x += 2;
        ASSERT_NE(o, nullptr);
        const double start = now();
        game->sendDataInstallObject(o);
        EXPECT_EQ(sentCount("10_object.php"), 1);
        EXPECT_EQ(gold(), goldBefore - kTablePrice);
        EXPECT_TRUE(o->isNetworking());
        EXPECT_TRUE(onArea(store, o));
        if (c.replyAt >= 0) {
            runUntil(start, c.replyAt);
            deliver(o, parse(c.reply));
        }
        runUntil(start, c.handledAt - kFrame);
        EXPECT_TRUE(o->isNetworking()) << "before " << c.handledAt;
        EXPECT_TRUE(onArea(store, o));
        runUntil(start, c.handledAt + 3 * kFrame);
        EXPECT_FALSE(o->isNetworking());
        EXPECT_EQ(onArea(store, o), c.placed);
        EXPECT_EQ(gold(), c.placed ? goldBefore - kTablePrice : goldBefore);
        if (c.placed) {
            EXPECT_EQ(o->getState(), 1);
        }
        EXPECT_FALSE(refreshShown());
        sent.clear();
    }
}

TEST_F(UserGameExchangeTest, TheWaitLimitIsTwentyEightSecondsWaited) {
    // 3.0 s of filling, then 28.0 s of waiting: a success stored just before is read, one stored
    // just after is not (the gauge drains and the cancel road runs at 34 s).
    struct Case {
        double replyAt;
        bool read;
    } cases[] = {{31.0 - 2 * kFrame, true}, {31.0 + 2 * kFrame, false}};
    int x = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.replyAt);
        game->getRefreshBar()->setVisible(false);
        FixedObject* o = insert(store, kTable, kTableProduct, Vec2(static_cast<float>(x), 3));
        x += 2;
        ASSERT_NE(o, nullptr);
        const double start = now();
        game->sendDataInstallObject(o);
        runUntil(start, c.replyAt);
        deliver(o, success());
        TestDriver::step();
        EXPECT_EQ(o->isNetworking(), !c.read);
        runUntil(start, 34.0 + 4 * kFrame);
        EXPECT_FALSE(o->isNetworking());
        EXPECT_EQ(onArea(store, o), c.read);
        EXPECT_EQ(refreshShown(), !c.read);
    }
}

TEST_F(UserGameExchangeTest, TwoObjectsKeepTheirOwnClocks) {
    FixedObject* a = insert(store, kTable, kTableProduct, Vec2(3, 3));
    ASSERT_NE(a, nullptr);
    const double start = now();
    game->sendDataInstallObject(a);
    runUntil(start, 1.0);
    FixedObject* b = insert(store, kTable, kTableProduct, Vec2(6, 3));
    ASSERT_NE(b, nullptr);
    game->sendDataInstallObject(b);
    EXPECT_EQ(store->getObjectNumNetworking(), 2);
    runUntil(start, 1.5);
    deliver(a, success());
    deliver(b, success());
    runUntil(start, 3.0 + 2 * kFrame);
    EXPECT_FALSE(a->isNetworking());
    EXPECT_TRUE(b->isNetworking());
    EXPECT_EQ(store->getObjectNumNetworking(), 1);
    runUntil(start, 4.0 + 3 * kFrame);
    EXPECT_FALSE(b->isNetworking());
    EXPECT_EQ(store->getObjectNumNetworking(), 0);
    // Silent from here: the second keeps its own 28 s, the first is done.
    FixedObject* c = insert(store, kTable, kTableProduct, Vec2(9, 3));
    ASSERT_NE(c, nullptr);
    const double third = now();
    game->sendDataInstallObject(c);
    runUntil(third, 34.0 + 4 * kFrame);
    EXPECT_FALSE(onArea(store, c));
    EXPECT_TRUE(onArea(store, a));
    EXPECT_TRUE(onArea(store, b));
}

// A reply after the exchange gave up: while the gauge drains (the object reports it) or once the
// cancel road took the object off its area (onRecvDataObject drops it).
struct Late {
    const char* name;
    double replyAt;
    const char* reply;
    bool refresh;
};

TEST_F(UserGameExchangeTest, ALateSuccessShowsTheRefreshBar) {
    const Late cases[] = {
        {"success while draining", 32.0, R"({"result":"0"})", true},
        {"success after the cancel road", 40.0, R"({"result":"0"})", true},
        {"failure while draining", 32.0, R"({"result":"3"})", false},
        {"failure after the cancel road", 40.0, R"({"result":"3"})", false},
        {"no result after the cancel road", 40.0, "{}", false},
    };
    int x = 2;
    for (const Late& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(game->getRefreshBar(), nullptr);
        game->getRefreshBar()->setVisible(false);
        FixedObject* o = insert(store, kTable, kTableProduct, Vec2(static_cast<float>(x), 5));
        x += 2;
        ASSERT_NE(o, nullptr);
        const double start = now();
        game->sendDataInstallObject(o);
        runUntil(start, c.replyAt);
        deliver(o, parse(c.reply));
        EXPECT_EQ(refreshShown(), c.refresh);
        runUntil(start, 41.0);
        EXPECT_FALSE(onArea(store, o)) << "the late reply is never applied";
        EXPECT_EQ(refreshShown(), c.refresh);
    }
}

TEST_F(UserGameExchangeTest, TheObjectLivesUntilItsRequestIsFinished) {
    // The test keeps the request's callback, as the transport keeps a request that is still out;
    // the test itself holds no reference to the object.
    FixedObject* o = game->createObject(kTable, false, 0);
    ASSERT_NE(o, nullptr);
    o->setProductNo(kTableProduct);
    store->insertObject(o, Vec2(3, 3), false, false);
    RequestHandler::Callback kept;
    game->preInstallObject(o);
    const bool posted = game->sendObjectExchange(
        o, &UserGame::onObjectRecvDataInstallObjectNormal, &UserGame::unpreInstallObjectCallback,
        [o, &kept](const RequestHandler::Callback& callback) {
            kept = callback;
            return static_cast<RequestHandler*>(InstallObjectNormalHandler::create(o, callback));
        });
    EXPECT_TRUE(posted);
    const double start = now();
    runUntil(start, 34.0 + 4 * kFrame);
    // The cancel road took it off its area and the area let go of it: only the request holds it.
    EXPECT_FALSE(onArea(store, o));
    EXPECT_EQ(o->getReferenceCount(), 1u);
    // Its late success reaches it through the road's own callback.
    kept(exchtest::ReplyOf::make(o, parse(R"({"result":"0"})")));
    EXPECT_TRUE(refreshShown());
    kept = nullptr;
}

TEST_F(UserGameExchangeTest, ANullRequestCancelsAtOnce) {
    // An object in no area: the request class refuses it, the gauge drains at once and the cancel
    // road gives the price back.
    FixedObject* o = game->createObject(kTable, false, 0);
    ASSERT_NE(o, nullptr);
    o->retain();
    held.push_back(o);
    o->setProductNo(kTableProduct);
    game->addChild(o);  // running, so its gauge steps
    const int before = gold();
    const double start = now();
    game->sendDataInstallObjectNormal(o);
    EXPECT_EQ(sentCount("10_object.php"), 0);
    EXPECT_EQ(gold(), before - kTablePrice);
    EXPECT_TRUE(o->isNetworking());
    runUntil(start, 3.0 + 3 * kFrame);
    EXPECT_FALSE(o->isNetworking());
    EXPECT_EQ(gold(), before);
}

TEST_F(UserGameExchangeTest, RepliesFollowTheSkeleton) {
    struct Case {
        const char* reply;
        int result;
    } cases[] = {{R"({"result":"0"})", 0},  {R"({"result":0})", 0},   {R"({"result":"12"})", 12}, {"{}", 1},
                 {R"({"result":null})", 1}, {R"({"result":"5x"})", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        EXPECT_EQ(UserGame::replyResult(parse(c.reply)), c.result);
    }
}

}  // namespace
