// The buddy list over buddy fixtures: the filter table, promotion shops first, never-visited before
// visited with the first three visited ranked, the next-buddy list, the long press and the quick tap,
// the observer reactions, the refresh against the loopback game server (additions, unchanged
// closeness and visits, the server time offset, a failure), the column count of wide windows, the
// saved scroll position and the social button by platform and edition.
#include <json/json.h>

#include <set>
#include <string>
#include <vector>

#include "../control/ShopWindowFixture.h"
#include "engine/ui/TableView.h"
#include "game/manager/BuddyFilterManager.h"
#include "game/manager/BuddyManager.h"
#include "game/manager/BuddySortManager.h"
#include "game/manager/GameManager.h"
#include "game/manager/NextBuddyManager.h"
#include "game/ui/buddy/BuddyMenuItem.h"
#include "game/ui/buddy/BuddyMenuLayer.h"
#include "gamecenter/layer/RidivFriendsManagerLayer.h"
#include "gamecenter/layerUtil/GCMiniProfilePopUp.h"
#include "support/SeamLog.h"

using namespace engine;

namespace {

// One row of test data, filled by position, so the order of the fields matters to each table
// below. Values that it lacks, such as login time and the minigame flag, are fixed in setBuddies.
struct Buddy {
    const char* id;
    int userType, relation, level;
    bool help, alba, visit;
    int closeness;
};

class NextBuddySpy : public BuddyMenuLayerDelegate {
public:
    void buddyMenuLayerNextBuddyUpdated(BuddyInfo* next) override {
        ++calls;
        // Keeps the id as a copy and not the pointer, so a test can read it after the list behind
        // it has been replaced.
        lastId = next ? next->getId() : "";
    }
    int calls = 0;
    std::string lastId = "<none>";
};

// Collects the nodes that announce a control update. It is attached to the GameManager singleton
// by hand, so a test must detach it before the spy goes out of scope.
class ControlSpy : public IControlObserver {
public:
    void onControlUpdate(Node* control) override { sources.push_back(control); }
    std::vector<Node*> sources;
};

class BuddyMenuLayerTest : public ShopWindowFixture {
protected:
    // The sort type and the filters live in singletons that a previous test may have changed. Both
    // are put back to type 0, which orders by closeness from high to low, and to no filter.
    void SetUp() override {
        ShopWindowFixture::SetUp();
        BuddySortManager::getInstance()->setType(0);
        BuddyFilterManager::getInstance()->set(false, false, false, false);
    }
    static void setBuddies(const std::vector<Buddy>& buddies) {
        std::vector<BuddyInfo*> list;
        for (const Buddy& b : buddies)
            list.push_back(BuddyInfo::create(b.id, std::string("nick-") + b.id, b.userType, b.relation,
                                             b.level, b.help, b.alba, false, "", b.closeness, 0, 0, b.visit));
        // Replaces the whole list, also under an open panel: the panel hears of it and drops the
        // cards of the previous list.
        BuddyManager::getInstance()->setBuddyList(list);
    }
    // A panel for the shop of `id`, on the scene and built.
    BuddyMenuLayer* open(const std::string& id = "player-1") {
        // The two callbacks write into the fixture: a visit stores the card's id and the add
        // button raises a counter. Both capture this, so the panel must not call them once the
        // fixture is gone.
        BuddyMenuLayer* layer = BuddyMenuLayer::create(
            &spy, id, [this](Ref* s) { visits.push_back(dynamic_cast<BuddyMenuItem*>(s)->getId()); },
            [this](Ref*) { ++adds; });
        EXPECT_NE(layer, nullptr);
        if (!layer) return nullptr;
        // Entering the scene is what builds the cards. The frame stepped after it lets the panel
        // settle before a test reads positions or sends touches.
        scene->addChild(layer);
        TestDriver::step();
        return layer;
    }
    static std::vector<std::string> shown(BuddyMenuLayer* layer) {
        std::vector<std::string> ids;
        for (BuddyMenuItem* card : layer->getShownCards()) ids.push_back(card->getId());
        return ids;
    }
    static std::vector<std::string> nextList() {
        std::vector<std::string> ids;
        for (BuddyInfo* info : NextBuddyManager::getInstance()->getList()) ids.push_back(info->getId());
        return ids;
    }
    BuddyMenuItem* cardOf(BuddyMenuLayer* layer, const std::string& id) {
        for (BuddyMenuItem* card : layer->getShownCards())
            if (card->getId() == id) return card;
        // Fails the test with the id in the message and returns null. Callers use the result
        // directly, so they should ask just for ids they expect on screen.
        ADD_FAILURE() << id << " not shown";
        return nullptr;
    }
    int miniProfiles() const {
        int n = 0;
        // The comparison adds 1 for a profile window and 0 for other children. Only direct
        // children of the scene are counted, which is where the profile windows are put.
        for (Node* child : scene->getChildren()) n += dynamic_cast<GCMiniProfilePopUp*>(child) != nullptr;
        return n;
    }
    // The profile windows lie over the panel; the next touches are for the panel.
    void closeMiniProfiles() {
        // Gathers the windows first and removes them in a second loop, because removing a child
        // changes the list being walked.
        std::vector<Node*> open;
        for (Node* child : scene->getChildren())
            if (dynamic_cast<GCMiniProfilePopUp*>(child)) open.push_back(child);
        for (Node* node : open) node->removeFromParent();
    }
    // The entry of the buddy list reply for an ordinary buddy.
    static Json::Value entry(const std::string& id, int relation, int point, int visit, long loginTime = 0) {
        // Numbers are written as strings, the form these replies use. The level is fixed at 10, so
        // a test that wants an unchanged level for an existing buddy has to overwrite it.
        Json::Value e(Json::objectValue);
        e["id"] = id;
        e["nick"] = "nick-" + id;
        e["type"] = "0";
        e["level"] = "10";
        e["relation"] = std::to_string(relation);
        e["point"] = std::to_string(point);
        e["login_time"] = std::to_string(loginTime);
        e["visit"] = std::to_string(visit);
        e["help"] = "0";
        e["alba"] = "0";
        e["minigame"] = "0";
        e["photo_time"] = "0";
        return e;
    }
    void answerList(const Json::Value& buddies,
                    const Json::Value& promotion = Json::Value(Json::arrayValue)) {
        // The lambda holds copies of both lists. Changing the caller's Json afterwards has no
        // effect on the answer until answerList is called again. It gives the same reply whatever
        // the request is.
        server->setAnswer([buddies, promotion](const std::string&, const Json::Value&) {
            Json::Value reply(Json::objectValue);
            reply["result"] = "0";
            reply["buddy_list"] = buddies;
            reply["promotion"] = promotion;
            return reply;
        });
    }

    NextBuddySpy spy;
    std::vector<std::string> visits;
    int adds = 0;
};

// Relations: a and b each other, c following, d follower, e none; b and c help, d part-timer.
const std::vector<Buddy> kFiltered = {
    {"a", 0, 3, 1, false, false, true, 50}, {"b", 0, 3, 1, true, false, true, 40},
    {"c", 0, 1, 1, true, false, true, 30},  {"d", 0, 2, 1, false, true, true, 20},
    {"e", 0, 0, 1, false, false, true, 10},
};

// The panel is opened once and hears each filter change through BuddyFilterManager. No call is
// made on the panel itself, so the rows also show that it reacts to the notification.
TEST_F(BuddyMenuLayerTest, FilterTable) {
    setBuddies(kFiltered);
    BuddyMenuLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    struct Case {
        bool each, following, alba, help;
        std::vector<std::string> ids;
    };
    // The filters form two groups: relation (each, following) and state (part-timer, help). Within
    // a group either match is enough, and across groups both are needed. Following with help keeps
    // c, the one buddy in {c} and {b, c}; each with part-timer leaves {a, b} against {d}, so
    // nobody. A group with nothing set lets everybody through.
    const Case cases[] = {
        {false, false, false, false, {"a", "b", "c", "d", "e"}},
        {true, false, false, false, {"a", "b"}},
        {true, true, false, false, {"a", "b", "c"}},
        {false, true, false, false, {"c"}},
        {false, false, false, true, {"b", "c"}},
        {false, false, true, false, {"d"}},
        {false, false, true, true, {"b", "c", "d"}},
        {false, true, false, true, {"c"}},
        {true, false, true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.each << c.following << c.alba << c.help);
        BuddyFilterManager::getInstance()->set(c.each, c.following, c.alba, c.help);
        EXPECT_EQ(shown(layer), c.ids);
        // Used cells are the ones on screen. With five cards at most they all fit, so the two
        // counts can be compared.
        EXPECT_EQ(layer->getGrid()->getCellsUsed().size(), c.ids.size()) << "the grid reloaded";
    }
}

TEST_F(BuddyMenuLayerTest, PromotionShopsFirstThenNotVisitedThenVisitedWithThreeRanks) {
    // The rows are mixed on purpose, so that the added order matches no group. p2 has closeness 99
    // and p1 has 0, which would swap them if promotion shops were sorted like the others.
    setBuddies({{"v1", 0, 3, 1, false, false, true, 10},
                {"p1", 8, 0, 1, false, false, true, 0},
                {"n1", 0, 3, 1, false, false, false, 5},
                {"v2", 0, 1, 1, false, false, true, 90},
                {"v3", 0, 1, 1, false, false, true, 50},
                {"p2", 8, 0, 1, false, false, true, 99},
                {"n2", 0, 1, 1, false, false, false, 70},
                {"v4", 0, 1, 1, false, false, true, 30}});
    BuddyMenuLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    // Three groups follow one another: p1, p2 as added, then the unvisited by closeness 70, 5,
    // then the visited by 90, 50, 30, 10.
    const std::vector<std::string> expected = {"p1", "p2", "n2", "n1", "v2", "v3", "v4", "v1"};
    EXPECT_EQ(shown(layer), expected);
    // Ranks count within the visited group alone: v2, v3 and v4 get 1 to 3 and v1, the fourth,
    // gets 0. The unvisited n2 has closeness 70, more than v3, and still has no rank.
    const std::vector<std::pair<std::string, int>> ranks = {{"p1", 0}, {"p2", 0}, {"n2", 0}, {"n1", 0},
                                                            {"v2", 1}, {"v3", 2}, {"v4", 3}, {"v1", 0}};
    for (const auto& r : ranks) EXPECT_EQ(cardOf(layer, r.first)->getRank(), r.second) << r.first;
    EXPECT_EQ(nextList(), expected) << "the next-buddy list follows the shown order";
    for (BuddyInfo* copy : NextBuddyManager::getInstance()->getList()) {
        EXPECT_FALSE(copy->getIsHelp() || copy->getIsAlba() || copy->getIsMini());
        // Compares addresses: the next-buddy list must hold its own objects, so changing one there
        // does not alter the manager's record of the same id.
        EXPECT_NE(copy, BuddyManager::getInstance()->getBuddy(copy->getId())) << "copies, not the records";
    }
    EXPECT_EQ(spy.lastId, "") << "the player's own id is not listed";

    // Ordered by level instead, the promotion shops stay first in added order.
    BuddySortManager::getInstance()->setType(5);
    // All eight buddies share level 1, so the level order says nothing about the rest, and just
    // the two leading places are checked.
    EXPECT_EQ(shown(layer).front(), "p1");
    EXPECT_EQ(shown(layer)[1], "p2");
}

TEST_F(BuddyMenuLayerTest, AFilterHidingEveryoneLeavesThePromotionShops) {
    std::vector<Buddy> buddies = kFiltered;
    buddies.push_back({"promo", 8, 0, 1, false, false, true, 0});
    setBuddies(buddies);
    BuddyMenuLayer* layer = open("b");
    ASSERT_NE(layer, nullptr);
    // The promotion shop comes first, so the order is promo, a, b, c, d, e and the one after b is
    // c.
    EXPECT_EQ(spy.lastId, "c") << "the buddy after the shop on screen";
    // Each together with part-timer matches nobody in the table. The promotion shop is not put
    // through the filter and stays, and since b has left the list the delegate is told null,
    // stored as "".
    BuddyFilterManager::getInstance()->set(true, false, true, false);
    EXPECT_EQ(shown(layer), std::vector<std::string>{"promo"});
    EXPECT_EQ(nextList(), std::vector<std::string>{"promo"});
    EXPECT_EQ(spy.lastId, "") << "b is no longer listed";
}

// Goes through the manager's notices one after another on a single open panel: add, modify,
// update, remove and a whole new list. Each step builds on the state left by the one before, so
// their order can't be changed freely.
TEST_F(BuddyMenuLayerTest, ObserverReactions) {
    setBuddies({{"a", 0, 3, 1, false, false, true, 50}, {"b", 0, 3, 1, false, false, true, 40}});
    BuddyMenuLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    BuddyManager* buddies = BuddyManager::getInstance();
    buddies->addBuddy(BuddyInfo::create("c", "nick-c", 0, 3, 1, false, false, false, "", 45, 0, 0, true));
    // Closeness 45 places c between 50 and 40. The extra parentheses keep the commas in the braces
    // from being read as separate macro arguments.
    EXPECT_EQ(shown(layer), (std::vector<std::string>{"a", "c", "b"}));
    EXPECT_EQ(layer->getAllCards().size(), 3u);
    // A modified record updates its card without a new order or new ranks.
    BuddyInfo* b = buddies->getBuddy("b");
    b->setCloseness(99);
    b->setLevel(77);
    // The record is changed in place first and then announced. The notice refreshes the card's
    // texts but does not sort, so b stays last with rank 3 although its closeness is now 99.
    buddies->notifyModify(b);
    EXPECT_EQ(shown(layer), (std::vector<std::string>{"a", "c", "b"}));
    EXPECT_EQ(cardOf(layer, "b")->getLevelLabel()->getString(), "L77");
    EXPECT_EQ(cardOf(layer, "b")->getRank(), 3);
    // A general update sorts again, and only now does 99 bring b in front of a with 50 and c with
    // 45.
    buddies->notifyUpdate();
    EXPECT_EQ(shown(layer), (std::vector<std::string>{"b", "a", "c"}));
    buddies->removeBuddyById("a");
    EXPECT_EQ(shown(layer), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(layer->getAllCards().size(), 2u);
    setBuddies({{"z", 0, 0, 1, false, false, false, 1}});
    EXPECT_EQ(shown(layer), std::vector<std::string>{"z"});
    EXPECT_EQ(layer->getAllCards().size(), 1u);
}

TEST_F(BuddyMenuLayerTest, NothingIsBuiltBeforeTheFirstEntry) {
    setBuddies({{"a", 0, 3, 1, false, false, true, 50}});
    BuddyMenuLayer* layer = BuddyMenuLayer::create(&spy, "player-1", nullptr, nullptr);
    ASSERT_NE(layer, nullptr);
    // Adding a buddy and changing the sort type before the panel enters the scene must neither
    // build cards nor reach the delegate. Both changes still have to count once it does enter.
    BuddyManager::getInstance()->addBuddy(
        BuddyInfo::create("b", "b", 0, 3, 1, false, false, false, "", 1, 0, 0, true));
    BuddySortManager::getInstance()->setType(1);
    EXPECT_FALSE(layer->isBuilt());
    EXPECT_TRUE(layer->getAllCards().empty());
    EXPECT_EQ(spy.calls, 0);
    // No frame is stepped here, because building happens during addChild itself. Sort type 1 runs
    // from low to high closeness, so the late b with 1 comes before a with 50.
    scene->addChild(layer);
    EXPECT_TRUE(layer->isBuilt());
    EXPECT_EQ(shown(layer), (std::vector<std::string>{"b", "a"}));
}

TEST_F(BuddyMenuLayerTest, AHeldFingerOpensTheMiniProfileAndAQuickTapVisits) {
    setBuddies({{"a", 0, 3, 1, false, false, true, 50}, {"b", 0, 3, 1, false, false, true, 40}});
    BuddyMenuLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    // The point is stored as a plain position, so it can be touched again later without going back
    // to the card.
    const Vec2 a = centreOf(cardOf(layer, "a"));

    TestDriver::touchDown(0, a);
    // The hold is checked on both sides of the 0.5 s limit: 0.3 s opens nothing, and 0.6 s in
    // total has opened the profile with the finger still down.
    TestDriver::advance(0.3f);
    EXPECT_EQ(miniProfiles(), 0);
    TestDriver::advance(0.3f);
    EXPECT_EQ(miniProfiles(), 1) << "held 0.5 s";
    TestDriver::touchUp(0, a);
    TestDriver::step();
    EXPECT_TRUE(visits.empty()) << "lifting after the long press does not visit";
    TestDriver::advance(1);
    EXPECT_EQ(miniProfiles(), 1) << "one profile per press";
    pump();  // the profile's answer lands and takes the loading cover away
    ASSERT_EQ(bodies("8_get_profile.php").size(), 1u) << "the profile asked for the buddy";
    EXPECT_EQ(bodies("8_get_profile.php")[0]["buddy_id"].asString(), "a");
    // The profile window lies over the card and would take the next tap, so it has to go before
    // the quick tap is tried.
    closeMiniProfiles();

    // Empties the record of sounds, so that the count below belongs to this tap alone.
    TestDriver::clearJournal();
    TestDriver::tap(a);
    EXPECT_EQ(visits, std::vector<std::string>{"a"});
    EXPECT_EQ(sounds(32), 1);
    EXPECT_EQ(miniProfiles(), 0);

    // Scrolling while holding cancels the long press.
    TestDriver::touchDown(0, a);
    TestDriver::step();
    // Moves the finger well away from where it came down and then waits a full second. That is
    // longer than the long press needs, so a press still pending would show itself.
    TestDriver::touchMove(0, a + Vec2(0, 120));
    TestDriver::advance(1);
    TestDriver::touchUp(0, a + Vec2(0, 120));
    TestDriver::step();
    EXPECT_EQ(miniProfiles(), 0);
    // The one visit is from the earlier tap; the drag has added none when the finger lifts.
    EXPECT_EQ(visits.size(), 1u);
}

TEST_F(BuddyMenuLayerTest, ACardDroppedUnderAHeldFingerOpensNothing) {
    setBuddies({{"a", 0, 3, 1, false, false, true, 50}, {"b", 0, 3, 1, false, false, true, 40}});
    BuddyMenuLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    const Vec2 a = centreOf(cardOf(layer, "a"));
    TestDriver::touchDown(0, a);
    TestDriver::advance(0.2f);
    // The card goes at 0.2 s and the finger stays until 0.7 s, past the long-press limit. The
    // pending press must neither fire for the dropped card nor pass to b, which is now first in
    // the list.
    BuddyManager::getInstance()->removeBuddyById("a");
    TestDriver::advance(0.5f);
    TestDriver::touchUp(0, a);
    TestDriver::step();
    EXPECT_EQ(miniProfiles(), 0);
    EXPECT_TRUE(visits.empty());
}

TEST_F(BuddyMenuLayerTest, ScrollingTellsTheOtherFoldOutsOnlyWhileOnScreen) {
    std::vector<Buddy> many;
    static const char* ids[] = {"b0", "b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8", "b9",
                                "c0", "c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8", "c9"};
    // Closeness falls from 100 to 81, so the shown order is that of the ids, and twenty cards give
    // the grid something to scroll.
    for (int i = 0; i < 20; ++i) many.push_back({ids[i], 0, 3, 1, false, false, true, 100 - i});
    setBuddies(many);
    ControlSpy control;
    GameManager::getInstance()->attachControl(&control);
    BuddyMenuLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    // Drops anything announced while the panel was opening, so what follows comes from the drag.
    control.sources.clear();
    const Vec2 from = centreOf(layer->getGrid());
    TestDriver::touchDown(0, from);
    TestDriver::step();
    TestDriver::touchMove(0, from + Vec2(0, 150));
    TestDriver::step();
    TestDriver::touchUp(0, from + Vec2(0, 150));
    TestDriver::advance(1);
    EXPECT_FALSE(control.sources.empty());
    for (Node* source : control.sources) EXPECT_EQ(source, layer);
    // Keeps the panel alive after it leaves the scene, since removeFromParent gives up the scene's
    // hold on it. The release further down matches this retain.
    layer->retain();
    layer->removeFromParent();
    control.sources.clear();
    BuddySortManager::getInstance()->setType(1);  // a reload while folded away
    // The changed sort type makes the list reload, but a panel off the scene must not announce it,
    // or windows opened elsewhere would fold in for no visible reason.
    EXPECT_TRUE(control.sources.empty());
    layer->release();
    // The spy is a local of this test, so the singleton must let go of it before the function
    // returns.
    GameManager::getInstance()->detachControl(&control);
}

TEST_F(BuddyMenuLayerTest, RefreshAddsNewBuddiesAndLeavesClosenessAndVisitsAlone) {
    setBuddies({{"a", 0, 3, 5, false, false, true, 50}, {"b", 0, 3, 5, false, false, false, 40}});
    // Puts the server clock 1000 s ahead of the local one. The login time of the new buddy is
    // later expected to be moved back by that difference.
    ServerManager::getInstance()->setServerTime(static_cast<long>(Clock::now()) + 1000);
    BuddyMenuLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    Json::Value list(Json::arrayValue);
    list.append(entry("a", 3, 1, 0));  // only point and visit differ
    // The reply claims closeness 99 and a visit for b, but the record must keep 40 and unvisited.
    // For known buddies those two values are not taken from the reply.
    list.append(entry("b", 3, 99, 1));
    // Overwrites the level 10 that entry() writes, so that levels match the records and just the
    // closeness and visit values differ.
    list[1]["level"] = "5";
    list[0]["level"] = "5";
    list[0]["nick"] = "nick-a";
    list[1]["nick"] = "nick-b";
    list.append(entry("n", 1, 7, 0, 1800001000));
    Json::Value promotion(Json::arrayValue);
    Json::Value promo(Json::objectValue);
    promo["id"] = "promo";
    promo["nick"] = "shop";
    promo["level"] = "3";
    promo["help"] = "1";
    promo["alba"] = "0";
    promo["photo_time"] = "0";
    promotion.append(promo);
    answerList(list, promotion);
    tap(layer->getRefreshButton());
    pump();
    const std::vector<Json::Value> sent = bodies("7_buddy_list.php");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["user_id"].asString(), "player-1");
    EXPECT_EQ(sent[0]["session"].asString(), "sess-1");

    // The promotion shop leads, then the unvisited b with 40 and n with 7, then the visited a. Had
    // the reply's visit values been taken over, a and b would have changed groups.
    EXPECT_EQ(shown(layer), (std::vector<std::string>{"promo", "b", "n", "a"}));
    BuddyManager* buddies = BuddyManager::getInstance();
    EXPECT_EQ(buddies->getBuddy("a")->getCloseness(), 50);
    EXPECT_TRUE(buddies->getBuddy("a")->getIsVisit());
    EXPECT_EQ(buddies->getBuddy("b")->getCloseness(), 40);
    EXPECT_FALSE(buddies->getBuddy("b")->getIsVisit());
    EXPECT_TRUE(cardOf(layer, "b")->isNew());
    BuddyInfo* added = buddies->getBuddy("n");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->getCloseness(), 7);
    // The reply says 1800001000 and the server runs 1000 s ahead, which gives 1800000000 in local
    // time.
    EXPECT_EQ(added->getLoginTime(), 1800000000) << "the server time less the offset";
    BuddyInfo* shop = buddies->getBuddy("promo");
    ASSERT_NE(shop, nullptr);
    // The promotion entry carries neither a type nor a visit value. The refresh itself gives the
    // record type 8 and marks it visited, so it gets no new mark.
    EXPECT_EQ(shop->getUserType(), 8);
    EXPECT_TRUE(shop->getIsVisit());
    EXPECT_TRUE(shop->getIsHelp());

    // A second reply changing a known promotion shop's level updates its card.
    promotion[0]["level"] = "30";
    answerList(list, promotion);
    layer->sendDataRefreshBuddy();
    pump();
    EXPECT_EQ(cardOf(layer, "promo")->getLevelLabel()->getString(), "L30");
    // Still promo, a, b and n: a second reply with known ids updates their cards and adds none.
    EXPECT_EQ(layer->getAllCards().size(), 4u);
}

TEST_F(BuddyMenuLayerTest, AFailedRefreshShowsItsRowAndChangesNothing) {
    setBuddies({{"a", 0, 3, 5, false, false, true, 50}});
    BuddyMenuLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    server->setAnswer([](const std::string&, const Json::Value&) {
        Json::Value reply(Json::objectValue);
        // The refused reply carries a well-formed buddy on purpose. The result has to be looked at
        // before the list, or x would be added in spite of the failure.
        reply["result"] = "3";
        Json::Value list(Json::arrayValue);
        list.append(entry("x", 3, 1, 0));
        reply["buddy_list"] = list;
        return reply;
    });
    layer->sendDataRefreshBuddy();
    pump();
    EXPECT_EQ(popupsShown(3), 1);
    EXPECT_EQ(BuddyManager::getInstance()->getBuddy("x"), nullptr);
    EXPECT_EQ(shown(layer), std::vector<std::string>{"a"});
}

TEST_F(BuddyMenuLayerTest, WideWindowsGetMoreColumns) {
    struct Case {
        float width;
        int columns;
    };
    // The widths lie on both sides of each step. They fit whole columns of 259 after taking off
    // 107: 2178 leaves 2071, just short of eight columns (2072), and 2179 reaches it. One more
    // column needs 259 more, at 2438.
    for (const Case& c : {Case{1920, 7}, Case{2178, 7}, Case{2179, 8}, Case{2437, 8}, Case{2438, 9}}) {
        // Dropped before the window changes size, so that nothing it holds from the previous row's
        // width carries over into this one.
        GCInfo::destroyInstance();
        TestDriver::setFrameSize(c.width, 1080);
        Director::getInstance()->getOpenGLView()->setDesignResolutionSize(c.width, 1080,
                                                                          ResolutionPolicy::FIXED_WIDTH);
        // The panel is not added to the scene: the grid exists from creation, and just the cards
        // wait for the first entry.
        BuddyMenuLayer* layer = BuddyMenuLayer::create(&spy, "player-1", nullptr, nullptr);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getGrid()->getColNum(), c.columns) << c.width;
        EXPECT_EQ(layer->getGrid()->getViewSize(), Size(c.columns * 259.f, 664)) << c.width;
    }
}

TEST_F(BuddyMenuLayerTest, TheListReopensAtItsOffsetPulledBackWhenShorter) {
    std::vector<Buddy> many;
    static const char* ids[] = {"b0", "b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8", "b9", "c0", "c1",
                                "c2", "c3", "c4", "c5", "c6", "c7", "c8", "c9", "d0", "d1", "d2", "d3",
                                "d4", "d5", "d6", "d7", "d8", "d9", "e0", "e1", "e2", "e3", "e4"};
    for (int i = 0; i < 35; ++i) many.push_back({ids[i], 0, 3, 1, false, false, true, 100 - i});
    setBuddies(many);
    BuddyMenuLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    GridView* grid = layer->getGrid();
    const Vec2 top = grid->getContentOffset();
    // The saved offset belongs to the class and not to one panel, so it can be read without an
    // instance and passes from one panel to the next.
    EXPECT_EQ(BuddyMenuLayer::getSavedOffset(), top) << "the first entry keeps the offset it found";
    // Half of the grid's 664 view height, so the offset clearly differs from the starting one.
    const Vec2 scrolled(top.x, top.y + 332);
    grid->setContentOffset(scrolled);
    // Holds the panel through its removal, as the same object is put back afterwards. Leaving the
    // scene is the moment at which the offset is saved.
    layer->retain();
    layer->removeFromParent();
    EXPECT_EQ(BuddyMenuLayer::getSavedOffset(), scrolled);
    scene->addChild(layer);
    EXPECT_EQ(grid->getContentOffset(), scrolled) << "reopened where it was left";

    // Another panel of the process reopens there too, pulled back once its list is shorter.
    layer->removeFromParent();
    layer->release();
    // Three cards make a far shorter list than the thirty-five for which the offset was saved.
    // Used unchanged, it would leave the grid scrolled beyond its content, so the new panel has to
    // stop at the minimum offset.
    setBuddies({many[0], many[1], many[2]});
    BuddyMenuLayer* other = open();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->getGrid()->getContentOffset().y, other->getGrid()->minContainerOffset().y);
}

TEST_F(BuddyMenuLayerTest, TheSocialButtonFollowsThePlatformAndEdition) {
    struct Case {
        int platform, locale;
        bool button;
        bool ridiv;  // the Ridiv friends window opens
    };
    // On platform 4 the button appears in both editions tested and opens the friends window. On
    // platform 1 it depends on the edition: 2 and 3 have a button that opens something else, 1 and
    // 4 have none.
    const Case cases[] = {{4, 1, true, true},  {4, 3, true, true},   {1, 2, true, false},
                          {1, 3, true, false}, {1, 1, false, false}, {1, 4, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.platform << "/" << c.locale);
        // Edition and platform are set before the panel is opened, so that they are in place when
        // it decides about its button.
        useEdition(static_cast<edition::Type>(c.locale));
        GCInfo::getInstance()->setPlatformType(c.platform);
        SeamLog::getInstance()->clear();
        BuddyMenuLayer* layer = open();
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getSocialButton() != nullptr, c.button);
        if (layer->getSocialButton()) {
            // New children are looked for from this index on. Windows left in the scene by an
            // earlier row lie below it and can't be mistaken for the one opened now.
            const size_t before = scene->getChildren().size();
            TestDriver::clearJournal();
            layer->getSocialButton()->activate();
            EXPECT_EQ(sounds(32), 1);
            // The Ridiv window's friend-list request also puts the loading image up.
            EXPECT_GE(scene->getChildren().size(), before + 1) << "the edition's social screen";
            bool ridiv = false;
            for (size_t i = before; i < scene->getChildren().size(); ++i)
                ridiv =
                    ridiv || dynamic_cast<RidivFriendsManagerLayer*>(scene->getChildren().at(i)) != nullptr;
            EXPECT_EQ(ridiv, c.ridiv);
        }
        // Takes the panel away, so the next row opens its own under other settings.
        layer->removeFromParent();
    }
}

TEST_F(BuddyMenuLayerTest, HeaderButtonsAndScreenshot) {
    // The rows mix promotion, help, part-timer, visited and unvisited buddies, so the picture
    // taken below shows many variants of the card at once.
    setBuddies({{"p", 8, 0, 3, true, true, true, 0},
                {"a", 0, 3, 12, true, false, false, 50},
                {"b", 0, 1, 9, false, true, true, 40},
                {"c", 0, 2, 30, false, false, true, 30}});
    BuddyMenuLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    const float W = Director::getInstance()->getWinSize().width, H = BuddyMenuLayer::kPanelHeight;
    // Checked with a fatal assertion, as the following lines call straight into these nodes.
    ASSERT_TRUE(layer->getAddButton() && layer->getRefreshButton() && layer->getSortButton() &&
                layer->getFilterButton() && layer->getAlbaInfoBar());
    EXPECT_EQ(layer->getAlbaInfoBar()->getPosition(), Vec2(45, H - 26));
    // The buttons are measured from the right edge and keep their distance to it in wider windows;
    // at a width of 1920 this one is at x 984. The part-timer bar is measured from the left edge.
    EXPECT_EQ(layer->getSortButton()->getPosition(), Vec2(W - 936, H - 26));
    EXPECT_EQ(layer->getFilterButton()->getPosition(), Vec2(W - 608, H - 26));
    EXPECT_EQ(layer->getAddButton()->getPosition(), Vec2(W - 149, H - 26));
    EXPECT_EQ(layer->getRefreshButton()->getPosition(), Vec2(W - 67, H - 70));
    TestDriver::clearJournal();
    tap(layer->getAddButton());
    EXPECT_EQ(adds, 1);
    EXPECT_EQ(sounds(32), 0) << "the add button plays no sound of its own";
    screenshot("buddy_menu_list");
    BuddyMenuItem* a = cardOf(layer, "a");
    const Vec2 card = centreOf(a);
    // Compares the pixel on screen with the one the card itself gives at the same point. Something
    // drawn over the card there would make them differ.
    EXPECT_EQ(TestDriver::pixelAt(card), TestDriver::nodePixelAt(a, card));
}

}  // namespace
