// The level-up popup: reward bars by the level's row, the unlocked products in table and number
// order, object tiles opening the mini shop at its seam, fireworks on the virtual clock, the
// edition follow-ups at their seams, and a screenshot.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/DownDic.h"
#include "engine/2d/Image.h"
#include "engine/UserDefault.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/ui/popup/EvaluatePopupLayer.h"
#include "game/ui/popup/LevelUpPopupLayer.h"
#include "game/ui/popup/ReviewLeadPopupLayer.h"
#include "game/ui/shop/MiniShopLayer.h"
#include "src/game/ui/main/StateBarTestSupport.h"
#include "src/platform/PlatformTestUtil.h"

using namespace engine;
using namespace statebartest;

namespace {

// Opens the level-up popup on the fixture's scene and checks its layout, its tiles and what
// follows when it closes. open() creates the popup for a level, adds it and runs the virtual clock
// a little, so positions are read after the opening has begun. close() goes through the popup's
// own close callback and waits for the animation, which the follow-up and fireworks tests need;
// tests that loop over layouts just remove the popup. Level rows, dictionary values and the
// edition have to be set before open().
class LevelUpPopupTest : public StateBarFixture {
protected:
    // Uses EXPECT and a null return because ASSERT cannot be used in a function that returns a
    // value; callers assert on the result.
    LevelUpPopupLayer* open(int level) {
        LevelUpPopupLayer* p = LevelUpPopupLayer::create(level);
        EXPECT_NE(p, nullptr) << level;
        if (!p) return nullptr;
        scene->addChild(p);
        TestDriver::advance(0.15f);
        return p;
    }
    void close(LevelUpPopupLayer* p) {
        // Keeps the popup alive after the scene drops it, so getParent() can still be read;
        // release() gives this reference back.
        p->retain();
        p->menuCloseCallback(nullptr);
        TestDriver::advance(0.5f);
        EXPECT_EQ(p->getParent(), nullptr) << "the closing animation removes it";
        p->release();
    }
    template <class T>
    int countOnScene() const {
        // Looks at direct children of the scene. The cast also accepts classes derived from T.
        int n = 0;
        for (Node* child : scene->getChildren()) n += dynamic_cast<T*>(child) != nullptr;
        return n;
    }
};

TEST_F(LevelUpPopupTest, RewardBarsByTheLevelRow) {
    // Rows are numbered level - 1.
    addDataRows(
        "UPDATE t_level SET reward_gold = 0, reward_ruby = 0 WHERE no = 10;"
        "UPDATE t_level SET reward_gold = 0, reward_ruby = 7 WHERE no = 11;"
        "UPDATE t_level SET reward_gold = 2600, reward_ruby = 0 WHERE no = 12;"
        "UPDATE t_level SET reward_gold = 2800, reward_ruby = 3 WHERE no = 13;");
    struct Case {
        int level;
        std::vector<float> dx;  // bar centres from the table's middle, gold first
    };
    // Level 12 reads row 11, with 0 gold and 7 ruby, and gets one bar in the middle. Level 14
    // reads row 13, which has both, and gets gold at -240 and ruby at 240. An amount of 0 gives no
    // bar, so level 11 has none.
    const Case cases[] = {{11, {}}, {12, {0}}, {13, {0}}, {14, {-240, 240}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        LevelUpPopupLayer* p = open(c.level);
        ASSERT_NE(p, nullptr);
        const Rect t = p->getTableRect();
        const std::vector<Node*>& bars = p->getRewardBars();
        ASSERT_EQ(bars.size(), c.dx.size());
        for (size_t i = 0; i < bars.size(); ++i) {
            ASSERT_NE(bars[i], nullptr);
            EXPECT_EQ(bars[i]->getPosition(), Vec2(t.getMidX() + c.dx[i], t.origin.y + 685));
            EXPECT_FLOAT_EQ(bars[i]->getScale(), 2.0f);
        }
        p->removeFromParent();
    }
}

TEST_F(LevelUpPopupTest, UnlockedProductsInTableAndNumberOrder) {
    LevelUpPopupLayer* p = open(5);
    ASSERT_NE(p, nullptr);
    std::vector<int> tags;
    // Carries the right edge of the tiles seen so far. The next tile must begin exactly there, so
    // a gap or an overlap fails at the first wrong tile.
    float x = 0;
    for (MenuItem* tile : p->getTiles()) {
        tags.push_back(tile->getTag());
        // Left to right without gaps, each across the middle of the row's container.
        const Rect box = tile->getBoundingBox();
        EXPECT_FLOAT_EQ(box.getMinX(), x) << tile->getTag();
        ASSERT_NE(tile->getParent(), nullptr);
        ASSERT_NE(tile->getParent()->getParent(), nullptr);
        // Two parents up, because the tile's direct parent is not the container that sets the
        // row's height.
        EXPECT_FLOAT_EQ(box.getMidY(), tile->getParent()->getParent()->getContentSize().height / 2)
            << tile->getTag();
        x += tile->getContentSize().width;
    }
    // Expansions, objects, backgrounds, costumes of level 5 in the sample data.
    const std::vector<int> expected = {60102,   60202,   60302,   1500101, 3800101, 7200201,
                                       7300401, 8000201, 8400101, 110001,  120003};
    EXPECT_EQ(tags, expected);

    // Object tiles open their mini shop over the popup; the other kinds do nothing.
    for (MenuItem* tile : p->getTiles()) tile->activate();
    // Gathers property numbers by way of each shop's object, since the shop knows an object number
    // and not the product number of the tile.
    std::vector<int> properties;  // of the objects the mini shops show
    for (Node* child : scene->getChildren())
        if (auto* shop = dynamic_cast<MiniShopLayer*>(child))
            properties.push_back(DataDB::getInstance()->getObjectData(shop->getObjectNo())->getPropertyNo());
    // Of the 11 tiles, 3 are expansions, 6 are objects and 1 each is a background and a costume,
    // so 6 shops open and sound 32 plays 6 times.
    EXPECT_EQ(properties.size(), 6u);
    // Follows one product through its reward to the property, to show that its tile opened the
    // shop of its own object.
    const int property7300401 = DataDB::getInstance()->getProductData(7300401)->getRewardInfo().no;
    EXPECT_EQ(std::count(properties.begin(), properties.end(), property7300401), 1);
    EXPECT_EQ(sounds(32), 6);
    EXPECT_EQ(p->getParent(), scene) << "the popup stays open";
}

// Level 89, where the demo player arrives, unlocks one product of each kind, listed under the level
// and the caption, both large enough to read and between the title and the list.
TEST_F(LevelUpPopupTest, TheDemoPlayersNextLevelOffersAProductOfEachKindUnderReadableHeadings) {
    LevelUpPopupLayer* p = open(89);
    ASSERT_NE(p, nullptr);
    std::vector<int> tags;
    for (MenuItem* tile : p->getTiles()) tags.push_back(tile->getTag());
    EXPECT_EQ(tags, (std::vector<int>{60305, 2200101, 110003, 120004}))
        << "expansion, object, background, costume";
    // The two headings are found by their text among the popup's children; a wrong text leaves the
    // pointer null.
    const Label* level = nullptr;
    const Label* caption = nullptr;
    for (Node* c : p->getChildren()) {
        auto* l = dynamic_cast<Label*>(c);
        if (l && l->getString() == "Level 89") level = l;
        if (l && l->getString() == DownDic::getInstance()->get("product_new")) caption = l;
    }
    ASSERT_NE(level, nullptr);
    ASSERT_NE(caption, nullptr);
    EXPECT_NE(caption->getString(), "NEW") << "a Korean caption, as the other texts";
    EXPECT_GE(level->getContentSize().height, 60);
    EXPECT_GE(caption->getContentSize().height, 40);
    const Rect t = p->getTableRect();
    EXPECT_LT(level->getBoundingBox().getMaxY(), t.getMaxY());
    // The order from the top is level, bars, caption. Without bars this loop compares nothing, so
    // the checks before and after it tie the headings to the table and the list.
    for (Node* bar : p->getRewardBars()) {
        ASSERT_NE(bar, nullptr);
        EXPECT_GT(level->getBoundingBox().getMinY(), bar->getBoundingBox().getMaxY());
        EXPECT_LT(caption->getBoundingBox().getMaxY(), bar->getBoundingBox().getMinY());
    }
    // The list's top edge lies 27 + 508 = 535 above the table's bottom, and the caption's lower
    // edge must be higher than that.
    EXPECT_GT(caption->getBoundingBox().getMinY(), t.origin.y + 27 + 508) << "above the list";
}

TEST_F(LevelUpPopupTest, LevelThatUnlocksNothingShowsAnEmptyRow) {
    LevelUpPopupLayer* p = open(9);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getTiles().size(), 0u);
    int scrolls = 0;
    // The scroll view is there even without tiles, so an empty row is still a row and not a
    // missing part.
    for (Node* c : p->getChildren()) scrolls += dynamic_cast<extension::ScrollView*>(c) != nullptr;
    EXPECT_EQ(scrolls, 1);
}

TEST_F(LevelUpPopupTest, LevelLabelAndTileText) {
    LevelUpPopupLayer* p = open(12);
    ASSERT_NE(p, nullptr);
    bool found = false;
    for (Node* c : p->getChildren())
        if (auto* l = dynamic_cast<Label*>(c)) found = found || l->getString() == "Level 12";
    EXPECT_TRUE(found);
    ASSERT_FALSE(p->getTiles().empty());
    MenuItem* tile = p->getTiles().at(0);
    // Takes the text of the last label among the tile's children, which must be the product's
    // name.
    std::string name;
    for (Node* c : tile->getChildren())
        if (auto* l = dynamic_cast<Label*>(c)) name = l->getString();
    EXPECT_EQ(name, DataDB::getInstance()->getProductData(tile->getTag())->getName());
}

TEST_F(LevelUpPopupTest, FireworksEveryFifthToHalfSecond) {
    LevelUpPopupLayer* p = open(3);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(sounds(51), 1);
    TestDriver::advance(5.0f);
    const int bursts = sounds(49);
    // Bursts 0.5 s apart give 10 in 5 s, bursts 0.2 s apart give 25; the upper bound leaves room
    // for one more from the opening.
    EXPECT_GE(bursts, 10);
    EXPECT_LE(bursts, 26);
    // Each particle lasts 2 s: at most the bursts of the last 2 s are still there.
    const size_t live = p->getEffectLayer()->getChildren().size();
    // The same reckoning over 2 s: 2 / 0.5 = 4 at the slowest, 2 / 0.2 = 10 at the fastest, plus
    // one at the edge.
    EXPECT_GE(live, 4u);
    EXPECT_LE(live, 11u);
    close(p);
    // Counted after the close. A timer still running would add at least 4 bursts in the 2 s that
    // follow.
    const int after = sounds(49);
    TestDriver::advance(2.0f);
    EXPECT_EQ(sounds(49), after) << "the fireworks stop with the popup";
}

TEST_F(LevelUpPopupTest, EditionFollowUpWhenClosed) {
    struct Case {
        const char* name;
        edition::Type edition;
        int level;
        int evaluate, review, interstitial;
    };
    // Level 7 is the third global target, while 8 is none of 3, 5, 7, 20 and 30. In the
    // stand-alone edition 9 is the review level, and there the review lead takes the place of the
    // interstitial.
    const Case cases[] = {
        {"global, a target level", edition::Global, 7, 1, 0, 0},
        {"global, another level", edition::Global, 8, 0, 0, 0},
        {"stand-alone, a review level: the review lead", edition::KoreaFree, 9, 0, 1, 0},
        {"stand-alone, another level: the interstitial", edition::KoreaFree, 8, 0, 0, 1},
        {"Korean: nothing", edition::Korea, 7, 0, 0, 0},
        {"Japanese: nothing", edition::Japan, 7, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useEdition(c.edition);
        writeDictionary({{"gl_evaluate_targetlevel_1", "3"},
                         {"gl_evaluate_targetlevel_2", "5"},
                         {"gl_evaluate_targetlevel_3", "7"},
                         {"gl_evaluate_targetlevel_4", "20"},
                         {"gl_evaluate_targetlevel_5", "30"},
                         {"krfree_review_targetlevel_1", "9"},
                         {"krfree_interstitialad_level", "0"},
                         {"krfree_interstitialad_pct", "99"}});
        // The flag is kept in the store, so it is reset each round to keep an earlier value from
        // deciding whether the review lead shows.
        UserDefault::getInstance()->setBoolForKey(ReviewLeadPopupLayer::kClickedKey, false);
        TestDriver::clearJournal();
        LevelUpPopupLayer* p = open(c.level);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(countOnScene<EvaluatePopupLayerNoReward>() + countOnScene<ReviewLeadPopupLayer>(), 0)
            << "nothing before it closes";
        close(p);
        EXPECT_EQ(countOnScene<EvaluatePopupLayerNoReward>(), c.evaluate);
        EXPECT_EQ(countOnScene<ReviewLeadPopupLayer>(), c.review);
        // The ad is counted from the log, where its manager leaves a line. The journal was cleared
        // before the popup opened, so an ad shown too early would count as well.
        int shown = 0;
        for (const std::string& l : TestDriver::journal("log"))
            shown += l.find("[AdMobManager] showInterstitialAd") != std::string::npos;
        EXPECT_EQ(shown, c.interstitial);
        // Collected first and removed afterwards, because removing a child inside the loop would
        // change the list being walked.
        std::vector<Node*> followUps;
        for (Node* child : scene->getChildren())
            if (dynamic_cast<EvaluatePopupLayerNoReward*>(child) ||
                dynamic_cast<ReviewLeadPopupLayer*>(child))
                followUps.push_back(child);
        for (Node* child : followUps) child->removeFromParent();
    }
}

TEST_F(LevelUpPopupTest, Screenshot) {
    LevelUpPopupLayer* p = open(5);
    ASSERT_NE(p, nullptr);
    // Gives the opening more time before the picture is taken, so the pixels show the popup at
    // rest.
    TestDriver::advance(0.3f);
    screenshot("levelup_popup");
    auto* image = new Image();
    ASSERT_TRUE(image->initWithImageFile(screenshotPath("levelup_popup")));
    // Image rows count from the top and world y from the bottom, hence the flip: in an image 1080
    // high, world y 40 is row 1039.
    auto pixel = [&](const Vec2& world) {
        const Color4B c =
            image->getPixel(static_cast<int>(world.x), image->getHeight() - 1 - static_cast<int>(world.y));
        return Color3B(c.r, c.g, c.b);
    };
    const Rect t = p->getTableRect();
    // Height 700 lies above the list, whose top is at 535, and height 40 lies inside it; both
    // points share one x near the left edge.
    const Color3B table = pixel(Vec2(t.origin.x + 30, t.origin.y + 700));
    const Color3B list = pixel(Vec2(t.origin.x + 30, t.origin.y + 40));
    EXPECT_NE(table, list) << "the list background lies on the table";
    MenuItem* first = p->getTiles().at(0);
    // The point is given in the tile's own coordinates and converted, so it follows the tile if
    // the row moves.
    const Color3B tile = pixel(first->convertToWorldSpace(Vec2(10, 400)));
    EXPECT_NE(tile, list) << "the first tile in the row";
    const Color3B outside = pixel(Vec2(t.origin.x - 20, t.getMidY()));
    EXPECT_NE(outside, table) << "the dimmed backdrop around the table";
    image->release();
}

}  // namespace
