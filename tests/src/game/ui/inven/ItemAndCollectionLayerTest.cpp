// The item and collection window: rows by show order, the layout of the list and a row, the claim
// button and the item counts following the untimed units of the item inventory, the claim against
// the loopback game server (its body, the effects at the tap, the exchange, the flying icons, the
// reward's end time, the level-up popup, a refusal), the product window of an item, closing, and a
// screenshot with a claimable row.
#include <gtest/gtest.h>
#include <json/json.h>

#include <string>
#include <vector>

#include "base/ui/Bar.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/manager/InvenItemManager.h"
#include "game/manager/ServerManager.h"
#include "game/object/DropObject.h"
#include "game/ui/inven/ItemAndCollectionLayer.h"
#include "game/ui/main/PlayerStatusBars.h"
#include "game/ui/popup/LevelUpPopupLayer.h"
#include "game/ui/shop/ProductSelectLayerItem.h"
#include "game/user/PlayerUser.h"
#include "host/ScriptedHost.h"
#include "src/game/ui/control/ShopWindowFixture.h"
#include "src/support/SceneQuery.h"
#include "support/GameServerBase.h"

using namespace engine;
using engine::extension::ScrollView;

namespace {

// Collection 1 of the sample data: items 1201, 1202 and 1203 (products 100201 to 100203).
constexpr int kSet = 1;
// In the order of the row's cells, so index k here is also cell k and entry k of the arrays in
// NoticeCase.
const int kItems[] = {1201, 1202, 1203};
// The inventory finds a unit by item number and end time, and 0 stands for untimed. A nonzero end
// time therefore names a second, separate unit of the same item.
constexpr long kTimed = 1900000000L;

// Adds the player's starting state and the lookups in the window to the shop window fixture, which
// brings the scene, the loopback server and the sound and popup counters.
class ItemAndCollectionLayerTest : public ShopWindowFixture {
protected:
    // The base set-up runs first. The recorded host calls are cleared last, so retentions() counts
    // calls made by the test and not by the set-up.
    void SetUp() override {
        ShopWindowFixture::SetUp();
        PlayerUser* player = PlayerUser::getInstance();
        player->setMaxLevel(100);
        player->setLevel(5);
        player->setXp(0);
        player->setGold(1000);
        player->setRuby(10);
        host::ScriptedHost::clearCalls();
    }
    static InvenItemManager* items() { return InvenItemManager::getInstance(); }
    // Sets the untimed count and does not add to it, so calling it again after a claim brings
    // every item back to n.
    static void holdEach(int n) {
        for (int item : kItems) items()->setNum(item, 0, n);
    }
    // Adds the window to the scene and runs one frame. A null window is recorded as a failure but
    // still returned, so callers assert on the result before they use it. Tests set data rows and
    // starting counts before this call.
    ItemAndCollectionLayer* open() {
        ItemAndCollectionLayer* w = ItemAndCollectionLayer::create();
        EXPECT_NE(w, nullptr);
        if (w) scene->addChild(w);
        TestDriver::step();
        return w;
    }
    // Looks the row up by its collection number and not by its place in the list, so it does not
    // depend on the show order.
    static CollectionLayerItem* row(ItemAndCollectionLayer* w, int no) {
        return w->getCollectionLayer()->getRow(no);
    }
    static std::vector<int> rowNumbers(ItemAndCollectionLayer* w) {
        std::vector<int> out;
        for (CollectionLayerItem* r : w->getCollectionLayer()->getRows()) out.push_back(r->getCollectionNo());
        return out;
    }
    // The texts as shown, grouping included: a count of 1234 is compared as "1,234".
    static std::vector<std::string> counts(CollectionLayerItem* r) {
        std::vector<std::string> out;
        for (CollectionLayerItemItem* c : r->getCells()) out.push_back(c->getCountLabel()->getString());
        return out;
    }
    static bool claimShown(CollectionLayerItem* r) { return r->getRewardMenu()->isVisible(); }
    // Answers the claim with result 0 and the given extra members.
    void answerClaim(const Json::Value& extra = Json::Value(Json::objectValue)) {
        // The answer runs later, when the request reaches the server, so it holds its own copy of
        // the extra members. The result is written after that copy and replaces one that extra
        // might contain.
        server->setAnswer([extra](const std::string&, const Json::Value&) {
            Json::Value reply = extra;
            reply["result"] = "0";
            return reply;
        });
    }
    // Looks at direct children of the window alone, so an icon put on the list inside it would not
    // be found.
    std::vector<DropObjectReward*> icons(Node* window) const {
        std::vector<DropObjectReward*> out;
        for (Node* child : window->getChildren())
            if (auto* d = dynamic_cast<DropObjectReward*>(child)) out.push_back(d);
        return out;
    }
    // Changes collection 1, the one kSet names. The tests call it before open(), so the window is
    // built on the changed reward.
    static void setReward(int type, int no, int count) {
        addDataRows("UPDATE t_collection SET reward_type = " + std::to_string(type) + ", reward_no = " +
                    std::to_string(no) + ", reward_count = " + std::to_string(count) + " WHERE no = 1;");
    }
    // Counts the recorded calls whose first argument is the name. The empty check stands first
    // because args[0] may be read only when there is an argument.
    static int retentions(const std::string& name) {
        int n = 0;
        for (const auto& call : host::ScriptedHost::callsTo(host::classes::kIgaw, "retention"))
            n += !call.args.empty() && call.args[0].s == name;
        return n;
    }
};

TEST_F(ItemAndCollectionLayerTest, RowsFollowTheShowOrderAndHiddenCollectionsHaveNone) {
    struct Case {
        const char* sql;
        std::vector<int> rows;
    } cases[] = {
        {"", {1, 2, 3}},  // collection 4 is not shown
        {"UPDATE t_collection SET show_order = 9 WHERE no = 1; UPDATE t_collection SET show_order = 0 WHERE "
         "no = 3;",
         {3, 2, 1}},
        // On the order above: collection 4 (show order 4) stands between 3 (0) and 1 (9).
        {"UPDATE t_collection SET is_show = 0 WHERE no = 2; UPDATE t_collection SET is_show = 1 WHERE no = "
         "4;",
         {3, 4, 1}},
    };
    // The changes are not undone between the cases, so each builds on those before it. After the
    // second one collection 3 has order 0 and collection 1 has order 9, with collection 2 between
    // them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        if (*c.sql) addDataRows(c.sql);
        ItemAndCollectionLayer* w = open();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(rowNumbers(w), c.rows);
        // The next pass opens a new window on the changed data, so the old one leaves the scene
        // first.
        w->removeFromParent();
    }
}

TEST_F(ItemAndCollectionLayerTest, TheListStacksTheRowsFromTheTopAndOpensAtTheFirst) {
    ItemAndCollectionLayer* w = open();
    ASSERT_NE(w, nullptr);
    CollectionLayer* list = w->getCollectionLayer();
    ASSERT_EQ(list->getRows().size(), 3u);
    // Each row takes 235 plus a gap of 8, and the last row has no gap below it: 729 - 8 = 721.
    const float height = 3 * 243.f - 8;
    ScrollView* view = list->getScrollView();
    EXPECT_EQ(view->getContainer()->getContentSize(), Size(1726, height));
    EXPECT_EQ(view->getViewSize(), Size(1920 - 198, 692));
    EXPECT_EQ(view->getPosition(), Vec2(99, 68));
    // Coordinates start at the bottom, so the top of the content shows when the container is
    // pushed down as far as it goes. Here that is 692 - 721 = -29 in y; an offset of 0 would show
    // the last row's end.
    EXPECT_EQ(view->getContainer()->getPosition(), view->minContainerOffset()) << "the first row is shown";
    for (size_t i = 0; i < 3; ++i) {
        CollectionLayerItem* r = list->getRows()[i];
        EXPECT_EQ(r->getContentSize(), Size(1726, 235));
        // The positions are the rows' centres: 721 - 117.5 = 603.5 for the first, then 360.5 and
        // 117.5, so the last row ends exactly at the bottom of the content.
        EXPECT_EQ(r->getPosition(), Vec2(863, height - 117.5f - 243.f * static_cast<float>(i))) << i;
    }
    // The frame: the top with its close button on the window, the panels, title and bars on the list.
    ASSERT_NE(w->getFrame().header, nullptr);
    ASSERT_NE(w->getFrame().close, nullptr);
    EXPECT_EQ(list->getFrame().panel->getContentSize(), Size(1920, 849));
    EXPECT_EQ(list->getFrame().innerRect, Rect(65, 44, 1790, 740));
    ASSERT_NE(list->getFrame().title, nullptr);
    EXPECT_EQ(list->getFrame().title->getPosition(), Vec2(202, 965));
    ASSERT_EQ(list->getBars().size(), 5u);
    EXPECT_NE(dynamic_cast<PlayerLevelBar*>(list->getBars()[0]), nullptr);
    EXPECT_NE(dynamic_cast<PlayerRubyBar*>(list->getBars()[4]), nullptr);
    EXPECT_EQ(list->getBars()[0]->getPosition(), Vec2(235, 1072));
}

TEST_F(ItemAndCollectionLayerTest, ARowShowsItsItemsRightToLeftWithTheirProducts) {
    ItemAndCollectionLayer* w = open();
    ASSERT_NE(w, nullptr);
    CollectionLayerItem* r = row(w, kSet);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->getCells().size(), 3u);
    // The product number is the cell's tag, and the product window test below relies on it: cell 1
    // opens product 100202.
    const int products[] = {100201, 100202, 100203};
    for (int k = 0; k < 3; ++k) {
        CollectionLayerItemItem* cell = r->getCells()[static_cast<size_t>(k)];
        EXPECT_EQ(cell->getItemNo(), kItems[k]);
        EXPECT_EQ(cell->getTag(), products[k]);
        EXPECT_EQ(cell->getAnchorPoint(), Vec2(1, 0));
        // With the bottom right corner as anchor, x is the cell's right edge: 1664, 1461 and 1258.
        // The first item is therefore the one furthest right.
        EXPECT_EQ(cell->getPosition(), Vec2(1726 - 62 - 203.f * static_cast<float>(k), 16)) << k;
        EXPECT_EQ(cell->getCountLabel()->getString(), "0");
    }
    ASSERT_NE(r->getRewardButton(), nullptr);
    EXPECT_EQ(r->getRewardButton()->getTag(), kSet);
    EXPECT_EQ(r->getRewardButton()->getPosition(), Vec2(879, 117.5f));
    EXPECT_FALSE(claimShown(r)) << "nothing held";
    // Collection 3 names three items now, so it can be completed.
    CollectionLayerItem* third = row(w, 3);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->getCells().back()->getItemNo(), 1207);
    EXPECT_EQ(third->getCells().back()->getTag(), 100207);
}

TEST_F(ItemAndCollectionLayerTest, AWiderWindowWidensTheRowsAndCentresTheReward) {
    // The frame and the design resolution change first and the store is made anew after them, so
    // it finds 2160 - 1920 = 240 of extra width. In the other order it would keep the normal
    // width.
    TestDriver::setFrameSize(2160, 1080);
    Director::getInstance()->getOpenGLView()->setDesignResolutionSize(2160, 1080,
                                                                      ResolutionPolicy::FIXED_WIDTH);
    // The extra width is taken when the store is made.
    GCInfo::destroyInstance();
    // The new store has none of what the fixture gave the old one, so the server's address, the
    // session and the user id are set again before the window opens.
    GCInfo* gc = GCInfo::getInstance();
    gametest::nameGameServer(server->base());
    gc->setSession("sess-1");
    gc->setUserId("gc-user-1");
    ASSERT_FLOAT_EQ(gc->getAdditionalWidth(), 240);
    ItemAndCollectionLayer* w = open();
    ASSERT_NE(w, nullptr);
    CollectionLayerItem* r = row(w, kSet);
    ASSERT_NE(r, nullptr);
    // The row takes the whole extra width, 1726 + 240 = 1966. The reward moves by half of it, to x
    // = 999, and the cells move with the right end, to 1904.
    EXPECT_EQ(r->getContentSize(), Size(1966, 235));
    EXPECT_EQ(r->getRewardButton()->getPosition(), Vec2(120 + 879, 117.5f));
    EXPECT_EQ(r->getCells().front()->getPosition(), Vec2(1966 - 62, 16)) << "item 1 stays at the right end";
    ScrollView* view = w->getCollectionLayer()->getScrollView();
    EXPECT_EQ(view->getViewSize(), Size(2160 - 198, 692));
    EXPECT_EQ(view->getPosition(), Vec2(99, 68));
}

// The claim button and the cells count the untimed units alone; a notice about a timed unit changes
// neither, and the untimed unit's removal hides the button and shows "0" while it is still listed.
struct NoticeCase {
    const char* name;
    int untimed[3];  // held of each item before the window opens
    // Units of the same three items with the end time kTimed, also held before the window opens.
    int timed[3];
    int item;  // then the count of this item's unit of the end time becomes num (0: no change)
    long endTime;
    int num;
    // Whether the claim button shows once the window is open, and again after the change.
    bool shownBefore, shownAfter;
    const char* cells;  // the three cells' counts after, joined by "|"
};

// Runs one test body over the table of NoticeCase values below, on the same fixture as the other
// tests.
class CollectionNotices : public ItemAndCollectionLayerTest,
                          public ::testing::WithParamInterface<NoticeCase> {};

// Part of the stock is there when the window is built and one change comes while it is open, so
// the build and the notice are both covered.
TEST_P(CollectionNotices, FollowTheUntimedUnits) {
    const NoticeCase& c = GetParam();
    for (int k = 0; k < 3; ++k) {
        // A zero in the table means that the unit does not exist, so setNum is not called for it.
        if (c.untimed[k]) items()->setNum(kItems[k], 0, c.untimed[k]);
        if (c.timed[k]) items()->setNum(kItems[k], kTimed, c.timed[k]);
    }
    ItemAndCollectionLayer* w = open();
    ASSERT_NE(w, nullptr);
    CollectionLayerItem* r = row(w, kSet);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(claimShown(r), c.shownBefore);
    // No frame runs between this change and the checks, so the row must have followed the notice
    // inside setNum itself.
    if (c.item) items()->setNum(c.item, c.endTime, c.num);
    EXPECT_EQ(claimShown(r), c.shownAfter);
    const std::vector<std::string> shown = counts(r);
    EXPECT_EQ(shown[0] + "|" + shown[1] + "|" + shown[2], c.cells);
    // Collection 2 shares none of these items.
    EXPECT_EQ(counts(row(w, 2)), (std::vector<std::string>{"0", "0", "0"}));
}

// In UntimedRemovedWhileTimedRemains, item 1202 has one untimed and three timed units. Taking the
// untimed count to 0 turns "1|1|1" into "1|0|1" and hides the button, though three timed ones are
// left. The case names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Notices, CollectionNotices,
    ::testing::Values(
        NoticeCase{"UntimedAddedCompletes", {0, 1, 1}, {0, 0, 0}, 1201, 0, 1, false, true, "1|1|1"},
        NoticeCase{"TimedAddedCountsNothing", {0, 1, 1}, {0, 0, 0}, 1201, kTimed, 4, false, false, "0|1|1"},
        NoticeCase{"OnlyTimedHeldAtTheBuild", {0, 1, 1}, {2, 0, 0}, 0, 0, 0, false, false, "0|1|1"},
        NoticeCase{"UntimedChanged", {1, 1, 1}, {0, 0, 0}, 1202, 0, 1234, true, true, "1|1,234|1"},
        NoticeCase{
            "UntimedChangedWhileAnotherIsMissing", {1, 0, 1}, {0, 0, 0}, 1201, 0, 3, false, false, "3|0|1"},
        NoticeCase{"TimedChanged", {1, 1, 1}, {0, 0, 5}, 1203, kTimed, 7, true, true, "1|1|1"},
        NoticeCase{
            "TimedRemovedWhileUntimedRemains", {1, 1, 1}, {0, 0, 5}, 1203, kTimed, 0, true, true, "1|1|1"},
        NoticeCase{"UntimedRemovedWhileTimedRemains", {1, 1, 1}, {0, 3, 0}, 1202, 0, 0, true, false, "1|0|1"},
        NoticeCase{"AnotherItemChangesNothing", {1, 1, 1}, {0, 0, 0}, 1001, 0, 2, true, true, "1|1|1"}),
    [](const ::testing::TestParamInfo<NoticeCase>& info) { return std::string(info.param.name); });

TEST_F(ItemAndCollectionLayerTest, AClaimSendsTheNumberAndPlaysItsEffectsAtTheTap) {
    holdEach(1);
    ItemAndCollectionLayer* w = open();
    ASSERT_NE(w, nullptr);
    CollectionLayerItem* r = row(w, kSet);
    MenuItem* button = r->getRewardButton();
    // Keeps the reply back, so the state between the tap and the answer can be checked: the
    // pending button, the effects and the untouched stock.
    server->hold();
    // A real tap at the button's centre, while the later claim tests call the callback directly.
    // This also shows that the button can be reached by touch.
    TestDriver::tap(centreOf(button));
    EXPECT_EQ(w->getCollectionLayer()->getPendingRewardButton(), button);
    EXPECT_EQ(sounds(37), 1);
    EXPECT_EQ(retentions("item_exchange_1"), 1);
    ParticleSystemQuad* particle = testsupport::findNode<ParticleSystemQuad>(w->getCollectionLayer());
    ASSERT_NE(particle, nullptr) << "particle 305 at the button";
    EXPECT_EQ(particle->getParent(), w->getCollectionLayer());
    // The particle's position is relative to the list and centreOf gives a point on the screen, so
    // both are compared in world space.
    const Vec2 at = w->getCollectionLayer()->convertToWorldSpace(particle->getPosition());
    EXPECT_NEAR(at.x, centreOf(button).x, 0.5f);
    EXPECT_NEAR(at.y, centreOf(button).y, 0.5f);
    EXPECT_EQ(items()->getNum(1201, 0), 1) << "nothing is taken before the reply";
    // Lets the held reply go, and pump() then carries it to the window. The pending button is
    // cleared by that reply, not by the tap.
    server->release();
    pump();
    const auto sent = bodies("13_collection.php");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0]["collection"].isInt()) << "a JSON integer";
    EXPECT_EQ(sent[0]["collection"], Json::Value(kSet));
    EXPECT_EQ(sent[0]["user_id"], Json::Value("player-1"));
    EXPECT_EQ(sent[0]["session"], Json::Value("sess-1"));
    EXPECT_EQ(w->getCollectionLayer()->getPendingRewardButton(), nullptr);
    EXPECT_EQ(sounds(37), 1) << "the reply plays nothing more";
}

// Type 1 is experience, 2 gold, 4 ruby and 10 an item. The field no holds the item number for type
// 10 and is 0 for the others; icons is how many must fly.
struct RewardCase {
    const char* name;
    int type, no, count;
    size_t icons;
    const char* target;  // "xp", "gold", "ruby" or "below" the button
};

class CollectionRewards : public ItemAndCollectionLayerTest,
                          public ::testing::WithParamInterface<RewardCase> {};

TEST_P(CollectionRewards, TakeOneOfEachAndFlyTheIcons) {
    const RewardCase& c = GetParam();
    setReward(c.type, c.no, c.count);
    // Two of each, so that one remains after the claim and the button has to stay.
    holdEach(2);
    ItemAndCollectionLayer* w = open();
    ASSERT_NE(w, nullptr);
    CollectionLayer* list = w->getCollectionLayer();
    CollectionLayerItem* r = row(w, kSet);
    // Gold and ruby are read before the claim. The checks below compare both for every reward
    // type, so a reward that also went to the wrong purse would be noticed.
    const int gold = PlayerUser::getInstance()->getGold();
    const int ruby = PlayerUser::getInstance()->getRuby();
    answerClaim();
    list->collectionRewardCallback(r->getRewardButton());
    pump();

    for (int item : kItems) EXPECT_EQ(items()->getNum(item, 0), 1) << item;
    EXPECT_EQ(counts(r), (std::vector<std::string>{"1", "1", "1"}));
    EXPECT_TRUE(claimShown(r)) << "one of each is still held: a second claim can follow";
    EXPECT_EQ(PlayerUser::getInstance()->getGold(), gold + (c.type == 2 ? c.count : 0));
    EXPECT_EQ(PlayerUser::getInstance()->getRuby(), ruby + (c.type == 4 ? c.count : 0));
    if (c.type == 10) {
        // The reply names no reward time here, so the item arrives as an untimed unit, under end
        // time 0.
        EXPECT_EQ(items()->getNum(c.no, 0), c.count);
    }

    // The icons start at the button, on the window above the list, and end at their target.
    std::vector<DropObjectReward*> flying = icons(w);
    ASSERT_EQ(flying.size(), c.icons);
    MenuItem* button = r->getRewardButton();
    const Vec2 start = button->getParent()->convertToWorldSpace(button->getPosition());
    // Used as it stands for "below", 64 under the button. No bar gives that kind, so the loop
    // replaces the point just for experience, gold and ruby.
    Vec2 end = start - Vec2(0, 64);
    for (Node* bar : list->getBars()) {
        auto* value = dynamic_cast<ValueBar*>(bar);
        const std::string kind = dynamic_cast<PlayerXpBar*>(bar)     ? "xp"
                                 : dynamic_cast<PlayerGoldBar*>(bar) ? "gold"
                                 : dynamic_cast<PlayerRubyBar*>(bar) ? "ruby"
                                                                     : "";
        // The drop position is relative to its bar, so the bar converts it to world space for the
        // comparison with where the icons land.
        if (value && kind == c.target) end = bar->convertToWorldSpace(value->getDropPosition());
    }
    for (DropObjectReward* icon : flying) {
        EXPECT_EQ(w->convertToWorldSpace(icon->getPosition()), start);
        // An icon leaves the window when its flight ends, and its last position is read after
        // that. The retain keeps it alive until the release in the loop below.
        icon->retain();
    }
    // The time allowed grows with the number of icons: four get 2.3 seconds and ten get 3.5.
    TestDriver::advance(0.2f * static_cast<float>(c.icons) + 1.5f);
    for (DropObjectReward* icon : flying) {
        EXPECT_EQ(icon->getParent(), nullptr) << "removed once it has flown";
        const Vec2 landed = w->convertToWorldSpace(icon->getPosition());
        EXPECT_NEAR(landed.x, end.x, 0.5f);
        EXPECT_NEAR(landed.y, end.y, 0.5f);
        icon->release();
    }
}

// The number of icons does not simply follow the count: 100 gold sends 4, 10000 gold sends 10 and
// 16 experience sends 2. With a count of 0 the claim still takes the items, but no icon flies.
INSTANTIATE_TEST_SUITE_P(Rewards, CollectionRewards,
                         ::testing::Values(RewardCase{"Gold100", 2, 0, 100, 4, "gold"},
                                           RewardCase{"Gold10000", 2, 0, 10000, 10, "gold"},
                                           RewardCase{"Ruby1", 4, 0, 1, 1, "ruby"},
                                           RewardCase{"Experience16", 1, 0, 16, 2, "xp"},
                                           RewardCase{"ThreeItems", 10, 1001, 3, 3, "below"},
                                           RewardCase{"NoCount", 2, 0, 0, 0, "gold"}),
                         [](const ::testing::TestParamInfo<RewardCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ItemAndCollectionLayerTest, TheLastOfAnItemGoesWithTheClaimButton) {
    holdEach(1);
    // Overrides one of the three, so the claim leaves 1 - 1 = 0, 3 - 1 = 2 and 0 again. Two items
    // at zero are enough to hide the button.
    items()->setNum(1202, 0, 3);
    ItemAndCollectionLayer* w = open();
    ASSERT_NE(w, nullptr);
    CollectionLayerItem* r = row(w, kSet);
    answerClaim();
    w->getCollectionLayer()->collectionRewardCallback(r->getRewardButton());
    pump();
    EXPECT_EQ(counts(r), (std::vector<std::string>{"0", "2", "0"}));
    EXPECT_FALSE(claimShown(r));
    // At 0 the unit itself is gone from the inventory, so a lookup gives null and not a unit with
    // count 0.
    EXPECT_EQ(items()->get(1201, 0), nullptr);
}

TEST_F(ItemAndCollectionLayerTest, TheRewardsEndTimeIsTheRepliesInDeviceTime) {
    // The server's clock runs 1000 s ahead of the device's.
    const long now = static_cast<long>(Clock::now());
    // Must come before the table below, whose expected end times go through getTime() and so
    // depend on the difference between the two clocks.
    ServerManager::getInstance()->setServerTime(now + 1000);
    setReward(10, 1001, 2);
    struct Case {
        const char* name;
        Json::Value rewardTime;  // null: missing
        long endTime;
    } cases[] = {
        {"text", Json::Value(std::to_string(now + 5000)), ServerManager::getInstance()->getTime(now + 5000)},
        {"number", Json::Value(static_cast<Json::Int64>(now + 7000)),
         ServerManager::getInstance()->getTime(now + 7000)},
        {"missing", Json::Value(), 0},
        {"empty", Json::Value(""), 0},
        {"zero", Json::Value("0"), 0},
    };
    // Checks the conversion by its number: now + 5000 on the server's clock is 1000 less on the
    // device's. Without this, a getTime() that returned its argument would pass unnoticed.
    ASSERT_EQ(cases[0].endTime, now + 4000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the inventory, so rewards of an earlier case do not add to this one. The loop
        // runs over a copy of the list because setNum with 0 takes the unit out of the list
        // itself.
        for (InvenUnit* u : std::vector<InvenUnit*>(items()->getList()))
            items()->setNum(u->getNo(), u->getEndTime(), 0);
        holdEach(1);
        ItemAndCollectionLayer* w = open();
        ASSERT_NE(w, nullptr);
        Json::Value extra(Json::objectValue);
        // A null case leaves the member out of the reply altogether, so "missing" differs from the
        // empty text and from "0", though all three give an untimed reward.
        if (!c.rewardTime.isNull()) extra["reward_time"] = c.rewardTime;
        answerClaim(extra);
        w->getCollectionLayer()->collectionRewardCallback(row(w, kSet)->getRewardButton());
        pump();
        EXPECT_EQ(items()->getNum(1001, c.endTime), 2);
        // For a timed reward the untimed unit must not exist as well. For an untimed one the line
        // compares 0 with 0, since the check above has already covered it.
        EXPECT_EQ(c.endTime == 0 ? 0 : items()->getNum(1001, 0), 0) << "no untimed unit for a timed reward";
        w->removeFromParent();
    }
}

TEST_F(ItemAndCollectionLayerTest, ARewardThatRaisesTheLevelShowsTheLevelUpPopup) {
    PlayerUser::getInstance()->setLevel(1);
    // 25 is past the 20 that level 1 needs, so this one reward raises the level to 2.
    setReward(1, 0, 25);  // level 1 needs 20
    holdEach(1);
    ItemAndCollectionLayer* w = open();
    ASSERT_NE(w, nullptr);
    answerClaim();
    w->getCollectionLayer()->collectionRewardCallback(row(w, kSet)->getRewardButton());
    pump();
    ASSERT_EQ(PlayerUser::getInstance()->getLevel(), 2);
    auto* popup = testsupport::findInRunningScene<LevelUpPopupLayer>();
    ASSERT_NE(popup, nullptr);
    // The popup is a child of the scene and not of the window that sent the claim.
    EXPECT_EQ(popup->getParent(), scene);
    EXPECT_FALSE(icons(w).empty()) << "the icons have started";

    // Gold raises no level.
    popup->removeFromParent();
    setReward(2, 0, 50);
    // The first claim used up the items, so they are given back; without them the new window's row
    // would not be complete.
    holdEach(1);
    ItemAndCollectionLayer* again = open();
    answerClaim();
    again->getCollectionLayer()->collectionRewardCallback(row(again, kSet)->getRewardButton());
    pump();
    EXPECT_EQ(testsupport::findInRunningScene<LevelUpPopupLayer>(), nullptr);
}

TEST_F(ItemAndCollectionLayerTest, ARefusedClaimShowsItsPopupAndTakesNothing) {
    struct Case {
        Json::Value result;  // null: missing
        int popup;
    } cases[] = {{Json::Value("3"), 3}, {Json::Value(), 1}};
    // The first case is refused by result "3", which is also the popup's number. The second reply
    // has no result at all and shows popup 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popup);
        holdEach(1);
        ItemAndCollectionLayer* w = open();
        ASSERT_NE(w, nullptr);
        const int gold = PlayerUser::getInstance()->getGold();
        // Cleared in every pass, so the popup and the sound are counted for one claim and both
        // passes can expect exactly 1.
        TestDriver::clearJournal();
        answerResult(c.result);
        w->getCollectionLayer()->collectionRewardCallback(row(w, kSet)->getRewardButton());
        pump();
        EXPECT_EQ(popupsShown(c.popup), 1);
        for (int item : kItems) EXPECT_EQ(items()->getNum(item, 0), 1);
        EXPECT_EQ(PlayerUser::getInstance()->getGold(), gold);
        EXPECT_TRUE(icons(w).empty());
        // A refusal clears the pending button just as a successful claim does.
        EXPECT_EQ(w->getCollectionLayer()->getPendingRewardButton(), nullptr);
        EXPECT_EQ(sounds(37), 1) << "the tap's sound has played all the same";
        w->removeFromParent();
    }
}

TEST_F(ItemAndCollectionLayerTest, AnItemOpensItsProductWindow) {
    ItemAndCollectionLayer* w = open();
    ASSERT_NE(w, nullptr);
    // The second cell, item 1202. It is passed to the callback as the sender, as a tap on it would
    // do.
    CollectionLayerItemItem* cell = row(w, kSet)->getCells()[1];
    w->getCollectionLayer()->itemCallback(cell);
    auto* product = testsupport::findInRunningScene<ProductSelectLayerItem>();
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->getProductNo(), 100202);
    EXPECT_EQ(sounds(32), 1);
    EXPECT_TRUE(onScene(w)) << "the window stays under it";
}

TEST_F(ItemAndCollectionLayerTest, TheBackKeyAndTheCloseButtonCloseAndAskTheInterstitialInLocaleType4) {
    struct Case {
        edition::Type edition;
        bool backKey, asked;
    } cases[] = {{edition::KoreaFree, true, true},
                 {edition::KoreaFree, false, true},
                 {edition::Korea, true, false},
                 {edition::Global, false, false}};
    // The four cases cover both ways to close with and without the interstitial, which is expected
    // in the KoreaFree edition alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.edition) + (c.backKey ? " back key" : " close button"));
        // The edition is set before the window opens, so the window spends its whole life in it.
        useEdition(c.edition);
        ItemAndCollectionLayer* w = open();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(SpriteFrameCache::getInstance()->hasSpriteFrame("collection_btn_getreward.png"));
        TestDriver::clearJournal();
        // Another key must leave the window open; without this check a handler that closed on
        // every key would pass. The handler is called directly and gets no event, so it has to
        // manage with the key code.
        w->onKeyReleased(EventKeyboard::KeyCode::KEY_F1, nullptr);
        EXPECT_TRUE(onScene(w));
        if (c.backKey) {
            w->onKeyReleased(EventKeyboard::KeyCode::KEY_BACK, nullptr);
        } else {
            w->getFrame().close->activate();
        }
        EXPECT_FALSE(onScene(w));
        // Compares the result with the expected flag, so the editions without the request fail if
        // the log line appears.
        EXPECT_EQ(TestDriver::journalContains("log", "[AdManager] interstitial 6"), c.asked);
        // The window has left the scene already inside the close call. The frame run here comes
        // before the sheets are checked.
        TestDriver::step();
        EXPECT_FALSE(SpriteFrameCache::getInstance()->hasSpriteFrame("collection_btn_getreward.png"))
            << "the sheets go with the window";
        EXPECT_FALSE(SpriteFrameCache::getInstance()->hasSpriteFrame("itemncollection_title.png"));
    }
    EXPECT_EQ(sounds(32), 0) << "closing plays no sound";
}

TEST_F(ItemAndCollectionLayerTest, Screenshot) {
    // One of each item completes the first collection and leaves the second one incomplete, so the
    // picture has a shown and a hidden button side by side.
    holdEach(1);
    items()->setNum(1204, 0, 12);
    items()->setNum(1205, 0, 1500);
    ItemAndCollectionLayer* w = open();
    ASSERT_NE(w, nullptr);
    screenshot("item_and_collection");
    // The claim button of the complete collection shows; the second row's is hidden.
    MenuItem* button = row(w, kSet)->getRewardButton();
    const Vec2 at = centreOf(button);
    auto* sprite = dynamic_cast<MenuItemSprite*>(button);
    ASSERT_NE(sprite, nullptr);
    // Equal colours mean that the button's own image is what shows at its centre, with nothing
    // drawn over it.
    EXPECT_EQ(TestDriver::pixelAt(at), TestDriver::nodePixelAt(sprite->getNormalImage(), at));
    MenuItem* hidden = row(w, 2)->getRewardButton();
    const Vec2 off = centreOf(hidden);
    // The hidden button's image can still be drawn alone, which gives the colour that must not be
    // on the screen at that place.
    EXPECT_NE(TestDriver::pixelAt(off),
              TestDriver::nodePixelAt(dynamic_cast<MenuItemSprite*>(hidden)->getNormalImage(), off));
    // The top spans the window's top edge.
    ASSERT_NE(w->getFrame().header, nullptr);
    // One point near each upper corner, 4 below the top of the 1080 high window. A header that was
    // too narrow or off centre would miss one of them.
    for (const Vec2& p : {Vec2(4, 1076), Vec2(1916, 1076)})
        EXPECT_EQ(TestDriver::pixelAt(p), TestDriver::nodePixelAt(w->getFrame().header, p));
}

}  // namespace
