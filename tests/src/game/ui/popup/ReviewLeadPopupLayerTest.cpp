// The review lead: offered at the dictionary's target levels until the player has opened the review
// page once (kept in the settings store); later leaves it for the next target level.
#include <gtest/gtest.h>

#include "NoticePopupFixture.h"
#include "game/ui/popup/ReviewLeadPopupLayer.h"
#include "src/platform/PlatformTestUtil.h"

using engine::TestDriver;

namespace {

// Each test starts with the review page not yet opened and target levels 5, 10, 20, 30 and 50.
// Whether the popup is offered shows in create returning a layer or null, which depends on both
// the stored flag and the dictionary.
class ReviewLeadPopupLayerTest : public NoticePopupFixture {
protected:
    void SetUp() override {
        NoticePopupFixture::SetUp();
        // The flag stays in the settings store after a test; left true, it would make create
        // return null at every level.
        engine::UserDefault::getInstance()->setBoolForKey(ReviewLeadPopupLayer::kClickedKey, false);
        targets({"5", "10", "20", "30", "50"}, "https://store.example/review");
    }
    // The five target levels (an empty text is left out of the dictionary) and the review address.
    static void targets(const std::vector<std::string>& levels, const std::string& url) {
        std::vector<std::pair<std::string, std::string>> entries{{"krfree_review_url_aos", url}};
        // Keys count from 1 while the vector counts from 0. For {"5", "", "20", "", ""} only
        // targetlevel_1 = 5 and targetlevel_3 = 20 are written.
        for (size_t i = 0; i < levels.size(); ++i)
            if (!levels[i].empty())
                entries.emplace_back("krfree_review_targetlevel_" + std::to_string(i + 1), levels[i]);
        writeDictionary(entries);
    }
    // Whether a level-up to this level offers the popup; an offered popup is left on the scene.
    ReviewLeadPopupLayer* offered(int level) {
        // A null result is the normal answer for a level that isn't offered, so it is passed on
        // without a failure and nothing is shown.
        ReviewLeadPopupLayer* popup = ReviewLeadPopupLayer::create(level);
        if (popup) show(popup);
        return popup;
    }
};

TEST_F(ReviewLeadPopupLayerTest, OfferedOnlyAtTargetLevels) {
    // 11 and 51 lie just past a target and 1 lies below them all, so the level has to equal a
    // target; reaching or passing one is not enough.
    const std::pair<int, bool> cases[] = {{5, true},  {10, true}, {11, false}, {20, true}, {30, true},
                                          {50, true}, {1, false}, {0, false},  {51, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        ReviewLeadPopupLayer* popup = offered(c.first);
        EXPECT_EQ(popup != nullptr, c.second);
        if (popup) popup->removeFromParent();
    }
}

TEST_F(ReviewLeadPopupLayerTest, AMissingTargetTextCountsZero) {
    targets({"5", "", "20", "", ""}, "https://store.example/review");
    // 10 was the second target in the default setup. With that text left out it no longer matches,
    // while 20 in the third place still does.
    EXPECT_EQ(ReviewLeadPopupLayer::create(10), nullptr);
    EXPECT_NE(ReviewLeadPopupLayer::create(20), nullptr);
    EXPECT_NE(ReviewLeadPopupLayer::create(0), nullptr) << "a missing text reads as level 0";
}

TEST_F(ReviewLeadPopupLayerTest, AfterReviewNeverAgain) {
    ReviewLeadPopupLayer* popup = offered(10);
    ASSERT_NE(popup, nullptr);
    // Closing takes the popup off the scene, which could free it. The extra reference keeps
    // getParent() valid afterwards and is given back by release() below.
    popup->retain();
    press(popup, "popup_btn_reivew");
    EXPECT_EQ(sounds(28), 1);
    EXPECT_EQ(opened(), std::vector<std::string>{"https://store.example/review"});
    // Lets the closing finish before the parent is checked.
    settle();
    EXPECT_EQ(popup->getParent(), nullptr);
    popup->release();
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey(ReviewLeadPopupLayer::kClickedKey, false));
    // All three are target levels, so null can only come from the stored flag. 10 is the level
    // just used, 20 and 50 are later ones.
    for (int level : {10, 20, 50}) EXPECT_EQ(ReviewLeadPopupLayer::create(level), nullptr) << level;
}

TEST_F(ReviewLeadPopupLayerTest, AfterLaterOfferedAtTheNextTarget) {
    ReviewLeadPopupLayer* popup = offered(10);
    ASSERT_NE(popup, nullptr);
    popup->retain();
    press(popup, "popup_btn_later");
    EXPECT_EQ(sounds(28), 1);
    settle();
    EXPECT_EQ(popup->getParent(), nullptr);
    popup->release();
    EXPECT_TRUE(opened().empty());
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey(ReviewLeadPopupLayer::kClickedKey, false));
    // The same popup was offered at 10 and put off, so an offer at 20 shows that choosing later
    // did not end the offers.
    EXPECT_NE(offered(20), nullptr);
}

TEST_F(ReviewLeadPopupLayerTest, ARefusedReviewAddressStillStoresAndCloses) {
    for (const char* url : {"javascript:alert(1)", "market://details?id=x", ""}) {
        SCOPED_TRACE(url);
        // The previous pass ends with the flag stored as true, so without this reset offered(5)
        // would return null from the second address on.
        engine::UserDefault::getInstance()->setBoolForKey(ReviewLeadPopupLayer::kClickedKey, false);
        targets({"5", "10", "20", "30", "50"}, url);
        TestDriver::clearJournal();
        ReviewLeadPopupLayer* popup = offered(5);
        ASSERT_NE(popup, nullptr);
        popup->retain();
        press(popup, "popup_btn_reivew");
        settle();
        EXPECT_TRUE(opened().empty()) << "nothing opens";
        EXPECT_EQ(popup->getParent(), nullptr);
        popup->release();
        // The flag does not depend on the page opening: pressing the button is enough to end the
        // offers, even though no address was opened.
        EXPECT_TRUE(
            engine::UserDefault::getInstance()->getBoolForKey(ReviewLeadPopupLayer::kClickedKey, false));
    }
}

TEST_F(ReviewLeadPopupLayerTest, LayoutOfRow8001) {
    ReviewLeadPopupLayer* popup = offered(5);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popupsShown(8001), 1);
    const engine::Rect t = popup->getTableRect();
    // Positions are taken from the table's own rectangle. With a left edge of 100 and a width of
    // 600 the middle is 400, which puts the buttons at x 200 and 600, both 86 above the bottom
    // edge.
    EXPECT_EQ(named(popup, "popup_btn_later")->getPosition(),
              engine::Vec2(t.getMidX() - 200, t.origin.y + 86));
    EXPECT_EQ(named(popup, "popup_btn_reivew")->getPosition(),
              engine::Vec2(t.getMidX() + 200, t.origin.y + 86));
    EXPECT_EQ(named(popup, "row_message")->getPosition(), engine::Vec2(t.getMidX(), t.getMidY()));
}

}  // namespace
