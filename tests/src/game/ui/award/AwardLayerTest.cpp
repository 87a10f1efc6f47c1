// The award window: the list reply built into rows sorted by show order, the filter table, the
// header totals, a claim with its popups, grant and row and record changes, failed replies, the
// reward picture, the close path, and a screenshot.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "base/ui/FilterLayer.h"
#include "db/DataDB.h"
#include "engine/2d/Image.h"
#include "engine/2d/SpriteFrameCache.h"
#include "game/manager/AwardFilterManager.h"
#include "game/manager/AwardManager.h"
#include "game/manager/ServerManager.h"
#include "game/ui/award/AwardCompleteEffectLayer.h"
#include "game/ui/award/AwardLayer.h"
#include "game/ui/award/AwardRewardLayer.h"
#include "game/ui/popup/LevelUpPopupLayer.h"
#include "game/ui/popup/RewardInfoPopupLayer.h"
#include "game/user/PlayerUser.h"
#include "platform/ToastManager.h"
#include "src/game/ui/award/AwardTestSupport.h"
#include "src/platform/PlatformTestUtil.h"
#include "support/TestPaths.h"

using namespace engine;
using namespace awardtest;

namespace {

// Reads the list reply from the test data. Each test gets its own copy in the fixture and may
// change or replace it without touching the others.
Json::Value listReply() {
    std::ifstream in(std::string(TEST_DATA_DIR) + "/award/9_award.json");
    std::stringstream text;
    text << in.rdbuf();
    Json::Value v;
    Json::CharReaderBuilder b;
    std::string errors;
    std::unique_ptr<Json::CharReader> reader(b.newCharReader());
    const std::string s = text.str();
    // The parser takes a start and an end pointer, and both must point into the same string. That
    // is why the text is first put into s: two calls of str() would give two separate temporaries.
    reader->parse(s.data(), s.data() + s.size(), &v, &errors);
    return v;
}

class AwardLayerTest : public AwardFixture {
protected:
    // The base set-up runs first, since the server used here comes with it. The filter manager is
    // a singleton, so a filter left by an earlier test is cleared, or it would hide rows in this
    // one.
    void SetUp() override {
        AwardFixture::SetUp();
        AwardFilterManager::getInstance()->set(false, false, false, false);
        claimReply["result"] = "0";
        // The answer looks up the two members at the moment of the request, so a test may change
        // them at any time before the window asks. Any script other than the list gets the claim
        // reply.
        server->setAnswer([this](const std::string& script, const Json::Value&) {
            return script == "9_award.php" ? list : claimReply;
        });
    }
    // Adds the window, then lets the list reply arrive, so what is returned has its rows already
    // if the reply was good. The scene owns the window.
    AwardLayer* open() {
        AwardLayer* w = AwardLayer::create();
        EXPECT_NE(w, nullptr);
        if (!w) return nullptr;
        scene->addChild(w);
        pump();
        TestDriver::advance(0.1f);
        return w;
    }
    // Reads the list view, that is, the rows that pass the filter, from top to bottom.
    static std::vector<int> shown(AwardLayer* w) {
        std::vector<int> out;
        for (ui::Widget* c : w->getListView()->getItems()) out.push_back(AwardLayer::rowOf(c)->getNo());
        return out;
    }
    // Searches all the rows of the window, also those the filter hides, by their current number.
    // After a claim that number has changed, so the old one finds nothing.
    static AwardItem* row(AwardLayer* w, int no) {
        for (ui::Widget* c : w->getRows())
            if (AwardLayer::rowOf(c)->getNo() == no) return AwardLayer::rowOf(c);
        return nullptr;
    }
    // Gives the place of the first child of type T on the scene, or -1 if there is none. The tests
    // also use it to tell which of two popups comes later in the child order.
    template <class T>
    int indexOnScene() const {
        int i = 0;
        for (Node* c : scene->getChildren()) {
            if (dynamic_cast<T*>(c)) return i;
            ++i;
        }
        return -1;
    }

    // Filled anew for each test, as the fixture object is; what a test writes here before open()
    // is what the window receives.
    Json::Value list = listReply();
    Json::Value claimReply;
};

// Show order: cook 1, farm 2, gold 3, burger 11, regulars 14, then the client awards.
const std::vector<int> kAll = {101, 202, 302, 1103, 1403, 200601, 200701, 201201};

TEST_F(AwardLayerTest, RowsSortedByShowOrderInTheirLooks) {
    TestDriver::clearJournal();
    AwardLayer* w = open();
    ASSERT_NE(w, nullptr);
    const auto sent = bodies("9_award.php");
    // Opening the window asks for the list exactly once.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["user_id"].asString(), "player-1");
    EXPECT_TRUE(w->isListBuilt());
    EXPECT_EQ(shown(w), kAll);
    struct Case {
        int no;
        const char* look;
        int count;
    };
    // Each look follows the state of its award and not the count alone: 302 and 201201 are
    // completed, 202 and 200701 wait for their claim, the others are still counting.
    const Case cases[] = {{101, "counting", 0},     {202, "reached", 500},   {302, "completed", 1000000},
                          {1103, "counting", 1234}, {1403, "counting", 10},  {200601, "counting", 0},
                          {200701, "reached", 1},   {201201, "completed", 1}};
    for (const Case& c : cases) {
        AwardItem* r = row(w, c.no);
        ASSERT_NE(r, nullptr) << c.no;
        EXPECT_EQ(look(r), c.look) << c.no;
        EXPECT_EQ(r->getCount(), c.count) << c.no;
    }
    // Finished steps over all steps. A reached step counts as finished before it is claimed, so
    // the rows give 0 + 2 + 2 + 2 + 2 + 0 + 1 + 1 = 10, out of 3 + 3 + 2 + 4 + 5 + 1 + 1 + 1 = 20.
    EXPECT_EQ(w->getTotalLabel()->getString(), "10/20");
    // Reached awards in the list are not news: the toast and the burst belong to replies that
    // report progress, and opening the window must not set them off.
    EXPECT_EQ(scene->getChildByTag(ToastManager::kToastTag), nullptr) << "the list raises no toast";
    for (Node* c : scene->getChildren()) EXPECT_EQ(dynamic_cast<AwardCompleteEffectLayer*>(c), nullptr);
}

TEST_F(AwardLayerTest, TheFilterTable) {
    AwardLayer* w = open();
    ASSERT_NE(w, nullptr);
    struct Case {
        bool run, complete, rewarded, cookTable;
        std::vector<int> rows;
    };
    // With no flag set all rows show. The first three flags pick the counting, the reached and the
    // completed rows, and two of them together give both sets, still in show order. The fourth
    // leaves the burger row alone.
    const Case cases[] = {
        {false, false, false, false, kAll},         {true, false, false, false, {101, 1103, 1403, 200601}},
        {false, true, false, false, {202, 200701}}, {false, false, true, false, {302, 201201}},
        {false, false, false, true, {1103}},        {false, true, true, false, {202, 302, 200701, 201201}},
    };
    for (const Case& c : cases) {
        // The window is already open, so the change has to reach it through the manager and refill
        // the list at once.
        AwardFilterManager::getInstance()->set(c.run, c.complete, c.rewarded, c.cookTable);
        EXPECT_EQ(shown(w), c.rows) << c.run << c.complete << c.rewarded << c.cookTable;
        EXPECT_EQ(w->getTotalLabel()->getString(), "10/20") << "the totals take every row";
        // Hidden rows are kept and not destroyed; the totals and a later change of filter still
        // need them.
        EXPECT_EQ(w->getRows().size(), kAll.size());
    }
}

TEST_F(AwardLayerTest, TotalsByStepAndCount) {
    struct Case {
        const char* level;
        const char* count;
        const char* state;
        const char* total;
    };
    // The regulars alone: five steps.
    const Case cases[] = {{"3", "10", "1", "2/5"}, {"3", "1000", "2", "3/5"}, {"5", "100000", "3", "5/5"}};
    // On step 3 two steps lie behind, which gives 2. A reached step 3 counts itself as well,
    // giving 3, and state 3 means all five are done.
    for (const Case& c : cases) {
        Json::Value e;
        e["no"] = "14";
        e["level"] = c.level;
        e["count"] = c.count;
        e["state"] = c.state;
        // The whole reply is replaced before open(), since the window reads it when it asks for
        // the list.
        list = Json::Value(Json::objectValue);
        list["result"] = "0";
        list["award_list"].append(e);
        AwardLayer* w = open();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->getTotalLabel()->getString(), c.total);
        w->removeFromParent();
    }
}

TEST_F(AwardLayerTest, AClaimShowsThePopupGrantsAndAdvancesTheRow) {
    // The manager's record is separate from the window's row. It is set to match row 202, step 2
    // with 500 of 500, so that the claim can be seen to move both.
    AwardManager::getInstance()->setAwardList({Award::create(2, 2, 2, 500, 500)});
    AwardLayer* w = open();
    ASSERT_NE(w, nullptr);
    // The filter for reached rows is set before the claim, to see what happens to a row that stops
    // matching it.
    AwardFilterManager::getInstance()->set(false, true, false, false);
    ASSERT_EQ(shown(w), (std::vector<int>{202, 200701}));
    const int gold = PlayerUser::getInstance()->getGold();
    claimReply["reward_type"] = "2";
    claimReply["reward_no"] = "0";
    claimReply["reward_qty"] = "3000";
    claimReply["reward_time"] = "0";
    TestDriver::clearJournal();
    AwardItem* farm = row(w, 202);
    // The callback gets the button itself and finds the row by its tag, 202. The request then
    // names the award without the step: 2.
    w->menuRewardCallback(farm->getRewardButton());
    pump();
    TestDriver::advance(0.3f);
    const auto sent = bodies("9_award_reward.php");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["award_no"].asString(), "2");
    EXPECT_EQ(sounds(32), 1);
    EXPECT_GE(indexOnScene<AwardRewardLayer>(), 0);
    EXPECT_EQ(PlayerUser::getInstance()->getGold(), gold + 3000);
    // The row is changed in place and not built again, so the pointer taken before the claim still
    // leads to it.
    EXPECT_EQ(farm->getStep(), 3);
    EXPECT_EQ(farm->getCount(), 0);
    EXPECT_EQ(look(farm), "counting");
    Award* record = AwardManager::getInstance()->getAward(2);
    EXPECT_EQ(record->getLevel(), 3);
    EXPECT_EQ(record->getState(), 1);
    EXPECT_EQ(shown(w), (std::vector<int>{203, 200701})) << "the shown set stays until the filter changes";
    // Before the claim the reached step 2 counted as two finished steps. Now the row is on step 3
    // with count 0, which is again two, so the sum does not move.
    EXPECT_EQ(w->getTotalLabel()->getString(), "10/20") << "the next step starts at 0";
}

TEST_F(AwardLayerTest, ALastStepClaimCompletesTheRecord) {
    AwardManager::getInstance()->setAwardList({Award::create(2012, 1, 2, 1, 1)});
    AwardLayer* w = open();
    ASSERT_NE(w, nullptr);
    claimReply["reward_type"] = "2";
    claimReply["reward_qty"] = "100";
    AwardItem* client = row(w, 200701);
    ASSERT_NE(client, nullptr);
    // Sent directly, without a button. The award has a single step, so the claim completes the row
    // instead of moving it on.
    w->sendDataAwardReward(200701);
    pump();
    EXPECT_TRUE(client->isCompleted());
    EXPECT_EQ(look(client), "completed");
    // The step was already counted as finished when it was reached, so claiming it adds nothing.
    EXPECT_EQ(w->getTotalLabel()->getString(), "10/20");
}

TEST_F(AwardLayerTest, InLocaleType3TheHeaderFollowsACarriedCount) {
    // The edition is set before the window opens, because it decides whether the claim carries the
    // count into the next step.
    useEdition(edition::Global);
    Json::Value e;
    e["no"] = "14";
    e["level"] = "2";
    e["count"] = "1000";
    e["state"] = "2";
    list = Json::Value(Json::objectValue);
    list["result"] = "0";
    list["award_list"].append(e);
    AwardLayer* w = open();
    ASSERT_NE(w, nullptr);
    // Step 1 is behind and step 2 is reached with 1000, well over its target, so two of the five
    // steps are finished.
    EXPECT_EQ(w->getTotalLabel()->getString(), "2/5");
    claimReply["reward_type"] = "2";
    claimReply["reward_qty"] = "1";
    w->sendDataAwardReward(1402);
    pump();
    // Looked up as 1403: the claim of 1402 moved the row to step 3 and changed its number with it.
    AwardItem* r = row(w, 1403);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(look(r), "reached") << "1000 carried reaches step 3 at once";
    // Unlike a claim that starts the next step at 0, this one raises the total, since the carried
    // 1000 finishes step 3 as well.
    EXPECT_EQ(w->getTotalLabel()->getString(), "3/5");
}

TEST_F(AwardLayerTest, AClaimRaisingTheLevelShowsLevelUpAboveTheRewardPopup) {
    AwardLayer* w = open();
    ASSERT_NE(w, nullptr);
    // Level 1 with no experience and a maximum of 100 leaves room to rise, so the 100000 of the
    // claim must bring a level-up.
    PlayerUser::getInstance()->setMaxLevel(100);
    PlayerUser::getInstance()->setLevel(1);
    PlayerUser::getInstance()->setXp(0);
    claimReply["reward_type"] = "1";
    claimReply["reward_qty"] = "100000";
    w->sendDataAwardReward(202);
    pump();
    ASSERT_GE(indexOnScene<LevelUpPopupLayer>(), 0);
    // Both popups are children of the scene, and the later one is drawn over the earlier.
    EXPECT_GT(indexOnScene<LevelUpPopupLayer>(), indexOnScene<AwardRewardLayer>());
}

TEST_F(AwardLayerTest, AFailedClaimChangesNothing) {
    AwardLayer* w = open();
    ASSERT_NE(w, nullptr);
    const int gold = PlayerUser::getInstance()->getGold();
    // Two ways to fail: a result other than "0", and a reply with no result at all, which is
    // reported as code 1.
    for (Json::Value result : {Json::Value("402"), Json::Value()}) {
        // Started from an empty object each time, so the case without a result does not inherit
        // the "0" from the set-up.
        claimReply = Json::Value(Json::objectValue);
        if (!result.isNull()) claimReply["result"] = result;
        // The reward is filled in although the claim fails: if the window granted it regardless,
        // the gold would differ by 3000.
        claimReply["reward_type"] = "2";
        claimReply["reward_qty"] = "3000";
        TestDriver::clearJournal();
        w->sendDataAwardReward(202);
        pump();
        EXPECT_EQ(popupsShown(result.isNull() ? 1 : 402), 1);
        EXPECT_EQ(indexOnScene<AwardRewardLayer>(), -1);
        EXPECT_EQ(PlayerUser::getInstance()->getGold(), gold);
        // The row stays on step 2, still there to be claimed again.
        EXPECT_EQ(row(w, 202)->getStep(), 2);
    }
}

TEST_F(AwardLayerTest, AFailedListLeavesItEmptyAndFilterChangesInert) {
    list = Json::Value(Json::objectValue);
    list["result"] = "2";
    TestDriver::clearJournal();
    AwardLayer* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(popupsShown(2), 1);
    EXPECT_FALSE(w->isListBuilt());
    EXPECT_TRUE(w->getRows().empty());
    // Without a built list there are no rows to filter, and the change must pass without filling
    // or breaking anything.
    AwardFilterManager::getInstance()->set(true, false, false, false);
    EXPECT_TRUE(w->getListView()->getItems().empty());
    EXPECT_EQ(w->getTotalLabel()->getString(), "0/0");
}

TEST_F(AwardLayerTest, TheRewardPictureOpensOnlyAnObject) {
    AwardLayer* w = open();
    ASSERT_NE(w, nullptr);
    struct Case {
        int tag;
        bool popup;
    };
    // Burger step 4 rewards an object; cook step 1 gold; regulars step 5 ruby.
    const Case cases[] = {{1104, true}, {101, false}, {1405, false}};
    for (const Case& c : cases) {
        TestDriver::clearJournal();
        // A bare item that carries nothing but a tag is enough, because the callback works out the
        // step from the tag: 1104 is step 4 of award 11.
        MenuItem* item = MenuItemSprite::create(Sprite::create(), nullptr);
        item->setTag(c.tag);
        w->menuRewardInfoCallback(item);
        EXPECT_EQ(indexOnScene<RewardInfoPopupLayer>() >= 0, c.popup) << c.tag;
        // The sound goes with the popup; a press on a gold or ruby picture stays silent.
        EXPECT_EQ(sounds(32), c.popup ? 1 : 0) << c.tag;
        for (Node* n : scene->getChildren())
            if (auto* p = dynamic_cast<RewardInfoPopupLayer*>(n)) p->removeFromParent();
    }
}

TEST_F(AwardLayerTest, ClosingAndTheFilterButton) {
    // With these two values the cases below expect KoreaFree to show its advertisement on each
    // close, so the outcome does not depend on chance.
    writeDictionary({{"krfree_interstitialad_level", "0"}, {"krfree_interstitialad_pct", "100"}});
    ServerManager::getInstance()->setInappCount(0);
    struct Case {
        edition::Type edition;
        bool backKey;
        bool interstitial;
    };
    // The back key and the close button must end the same way in KoreaFree, with the
    // advertisement, while Korea closes without it.
    const Case cases[] = {
        {edition::Korea, true, false}, {edition::KoreaFree, true, true}, {edition::KoreaFree, false, true}};
    for (const Case& c : cases) {
        edition::set(c.edition);
        AwardLayer* w = open();
        ASSERT_NE(w, nullptr);
        TestDriver::clearJournal();
        // Any key reaches this handler, so one that is not the back key is tried first and must
        // leave the window open.
        w->onKeyReleased(EventKeyboard::KeyCode::KEY_F1, nullptr);
        EXPECT_TRUE(onScene(w));
        if (c.backKey)
            w->onKeyReleased(EventKeyboard::KeyCode::KEY_BACK, nullptr);
        else
            w->menuCloseCallback(nullptr);
        EXPECT_FALSE(onScene(w));
        EXPECT_EQ(TestDriver::journalContains("log", "[AdMobManager] showInterstitialAd"), c.interstitial);
        EXPECT_EQ(sounds(32), 0) << "closing plays no sound";
    }
    edition::set(edition::Korea);
    AwardLayer* w = open();
    w->menuFilterCallback(nullptr);
    EXPECT_GE(indexOnScene<AwardFilterLayer>(), 0);
    EXPECT_EQ(sounds(32), 1);
}

TEST_F(AwardLayerTest, TheSheetsGoWithTheWindow) {
    // The fixture holds the sheets for the other tests. It lets go here so that the window is the
    // one keeping them loaded, and their leaving can be seen.
    sheets.release();
    AwardLayer* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_NE(SpriteFrameCache::getInstance()->getSpriteFrameByName("award_star.png"), nullptr);
    w->removeFromParent();
    TestDriver::step();
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameByName("award_star.png"), nullptr);
    // Taken again, so the fixture ends the test with the hold it started with.
    sheets.hold();
}

TEST_F(AwardLayerTest, Screenshot) {
    AwardLayer* w = open();
    ASSERT_NE(w, nullptr);
    TestDriver::advance(0.5f);
    // The first rows: counting, reached (the claim button in the gauge's place), completed.
    screenshot("award_window");
    auto* image = new Image();
    ASSERT_TRUE(image->initWithImageFile(screenshotPath("award_window")));
    // Takes a point in the row's own coordinates, so the checks do not depend on where the list
    // has placed the row. The image is captured by reference and must still be loaded when this is
    // called.
    auto pixel = [&](Node* row, const Vec2& p) {
        const Vec2 world = row->convertToWorldSpace(p);
        // The height is turned round because image rows count from the top and scene y from the
        // bottom.
        const Color4B c =
            image->getPixel(static_cast<int>(world.x), image->getHeight() - 1 - static_cast<int>(world.y));
        return Color3B(c.r, c.g, c.b);
    };
    AwardItem* completed = row(w, 302);
    // Both points lie in the same row at the same height, one in the middle and one near the edge,
    // so a difference means something is drawn in the middle.
    EXPECT_NE(pixel(completed, Vec2(236, 309)), pixel(completed, Vec2(20, 309))) << "the completion mark";
    AwardItem* reached = row(w, 202);
    AwardItem* counting = row(w, 101);
    // The same point is read in two rows, so what differs there comes from their looks and not
    // from the place within the row.
    EXPECT_NE(pixel(reached, Vec2(236, 474)), pixel(counting, Vec2(236, 474)))
        << "the claim button where the other row shows its gauge";
    // Released before the pointer is used for the second picture, which is a new object with its
    // own reference.
    image->release();

    claimReply["reward_type"] = "2";
    claimReply["reward_qty"] = "3000";
    w->sendDataAwardReward(202);
    pump();
    TestDriver::advance(0.5f);
    screenshot("award_window_reward");
    image = new Image();
    ASSERT_TRUE(image->initWithImageFile(screenshotPath("award_window_reward")));
    const Color4B dimmed = image->getPixel(20, 540);
    // Image row 1080 - 1 - 540 + 200 = 739, which is 200 below the middle and inside the popup,
    // while the other point lies near the left edge, outside it.
    const Color4B panel = image->getPixel(960, 1080 - 1 - 540 + 200);
    EXPECT_NE(Color3B(dimmed.r, dimmed.g, dimmed.b), Color3B(panel.r, panel.g, panel.b));
    image->release();
}

}  // namespace
