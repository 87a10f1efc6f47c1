// The ranking tab over the loopback server: the own row pinned above a shorter list and gone again,
// rank marks and texts, the size bar and its requests, the size type kept across tab switches,
// rebuilt lists, the profile popup a row opens and the screenshot with the own row pinned.
#include <gtest/gtest.h>

#include <string>

#include "base/util/StringUtil.h"
#include "engine/Director.h"
#include "franchise/FranChiseMainLayer.h"
#include "franchise/FranChiseRankingLayer.h"
#include "franchise/FranChiseRecommendLayer.h"
#include "franchise/FranChiseSearchLayer.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/franchise/FranChiseProfileInfo.h"
#include "gamecenter/layerUtil/GCScrollMenu.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/layerUtil/GCTapLayer.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "src/franchise/FranChiseListTestSupport.h"
#include "src/gamecenter/GCPacketTestSupport.h"
#include "src/support/InkOverlap.h"
#include "src/support/SceneQuery.h"

namespace {

using engine::TestDriver;
using engine::Vec2;
using franchiselisttest::fixture;
using franchiselisttest::text;
constexpr auto kUp = engine::extension::Control::EventType::TOUCH_UP_INSIDE;

// Every test here builds on open(), which leaves the tab in the scene with one answered request
// behind it. Counts from asked() therefore start at one, and later checks count from there or
// compare with a count taken just before the step under test.
class FranChiseRankingLayerTest : public GCPacketTest {
protected:
    // The base SetUp runs first and the frame size is set after it, the reverse of the wide
    // fixture below. The screenshot test needs the 1920 x 1080 frame, because its probes turn
    // world points into pixels.
    void SetUp() override {
        GCPacketTest::SetUp();
        TestDriver::setFrameSize(1920, 1080);
    }
    // The tab in the scene, its first reply applied.
    FranChiseRankingLayer* open(const std::string& reply) {
        // The reply has to be in place before the tab exists, since the tab sends its first
        // request without a call to requestRankData. GCSceneTest::deliver then hands the reply
        // over, so the caller gets a tab whose rows are already built.
        answerJson("30_rank_list.php", reply);
        FranChiseRankingLayer* tab = FranChiseRankingLayer::create();
        EXPECT_NE(tab, nullptr);
        tab->setPosition(Vec2(960, 459));
        scene->addChild(tab);
        GCSceneTest::deliver();
        return tab;
    }
    // Asks again with the reply set first.
    void again(FranChiseRankingLayer* tab, const std::string& reply) {
        answerJson("30_rank_list.php", reply);
        tab->requestRankData();
        GCSceneTest::deliver();
    }
    std::vector<gcpackettest::Seen> asked() { return sent("30_rank_list.php"); }
    // Read at each call, so the expected positions follow the design width. Parts that stay
    // centred move by half of it, as in extra() / 2 + 991, and right-aligned parts move by all of
    // it.
    static float extra() { return GCInfo::getInstance()->getAdditionalWidth(); }
};

// The band and the list share one area. With the own row pinned the list is 540 high around y 330,
// so it spans 60 to 600. Without it the list is 720 high around 420, so it spans 60 to 780. The
// lower edge stays put and the top gives way to the band, which sits around 680.
TEST_F(FranChiseRankingLayerTest, TheOwnRowIsPinnedAboveAShorterListUntilAReplyWithoutIt) {
    FranChiseRankingLayer* tab = open(fixture("ranking_own"));
    ASSERT_EQ(asked().size(), 1u);
    // Json::Value equality compares the type as well as the value, so this demands the number 0. A
    // size type sent as the string "0" would fail.
    EXPECT_EQ(asked()[0].body["size_type"], Json::Value(0));
    EXPECT_EQ(asked()[0].body["user_id"].asString(), "u-1");
    EXPECT_EQ(asked()[0].body["session"].asString(), "s-1");

    GCScrollView* list = tab->getRankScrollView();
    EXPECT_EQ(list->getViewSize().height, 540);
    EXPECT_EQ(list->getPosition(), Vec2(extra() / 2 + 991, 330));
    EXPECT_EQ(list->getItemSize(), 6);
    // A fatal check, because the next line takes child 0 and an empty layer has none.
    ASSERT_EQ(tab->getOwnRankLayer()->getChildrenCount(), 1u);
    engine::Node* own = tab->getOwnRankLayer()->getChildren().at(0);
    const engine::Size band = tab->getOwnRankLayer()->getContentSize();
    // The row's bounding box is in the band's coordinates, so its middle is compared with half the
    // band's content size, not with the band's position in the tab.
    EXPECT_EQ(own->getBoundingBox().getMidX(), band.width / 2);
    EXPECT_EQ(own->getBoundingBox().getMidY(), band.height / 2);
    EXPECT_EQ(tab->getOwnRankLayer()->getPosition(), Vec2(extra() / 2 + 991, 680));
    engine::Sprite* you = franchiselisttest::spriteOf(own, "franchise/icon_you.png");
    ASSERT_NE(you, nullptr);
    EXPECT_EQ(you->getPosition(), Vec2(30, own->getContentSize().height - 20));
    EXPECT_EQ(franchiselisttest::spriteOf(own, "buddyitem_rankmark_1.png"), nullptr);
    EXPECT_NE(franchiselisttest::labelWith(own, "우리 식당"), nullptr);
    // The expected text is built from the same downloaded format the tab uses, number 138, so the
    // check follows the wording in the text database and pins just the rank, 12.
    EXPECT_NE(franchiselisttest::labelWith(own, fmtChecked(text(138), 12)), nullptr);

    // The same tab gets a reply without an own row. Both halves of the change must be undone, the
    // pinned row removed and the list grown back, or a stale row would stand over the taller list.
    again(tab, fixture("ranking_plain"));
    EXPECT_EQ(tab->getOwnRankLayer()->getChildrenCount(), 0u);
    EXPECT_EQ(list->getViewSize().height, 720);
    EXPECT_EQ(list->getPosition(), Vec2(extra() / 2 + 991, 420));
    EXPECT_EQ(list->getItemSize(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(franchiselisttest::spriteOf(list->getItemIndex(i), "franchise/icon_you.png"), nullptr) << i;
}

TEST_F(FranChiseRankingLayerTest, RanksOneToFiveShowTheirMarkAndAllShowTheirPlace) {
    FranChiseRankingLayer* tab = open(fixture("ranking_plain"));
    GCScrollView* list = tab->getRankScrollView();
    ASSERT_EQ(list->getItemSize(), 6);
    // Ranks count from 1 and rows from 0, so rank 1 is item 0 and rank 6 is item 5. Rank 6 is the
    // first one past the marks and must show its place text without a picture.
    for (int rank = 1; rank <= 6; ++rank) {
        engine::Node* row = list->getItemIndex(rank - 1);
        // Counts how many of the five mark pictures the row holds, each comparison adding 0 or 1.
        // Rank 3 must give exactly 1, which also catches a row that carries its own mark and a
        // second one.
        int marks = 0;
        for (int m = 1; m <= 5; ++m)
            marks += franchiselisttest::spriteOf(row, "buddyitem_rankmark_" + std::to_string(m) + ".png") !=
                     nullptr;
        engine::Sprite* own =
            franchiselisttest::spriteOf(row, "buddyitem_rankmark_" + std::to_string(rank) + ".png");
        EXPECT_EQ(marks, rank <= 5 ? 1 : 0) << rank;
        if (rank <= 5) {
            ASSERT_NE(own, nullptr) << rank;
            // In row coordinates the mark's left side is at 0 and its top at the row's height, so
            // it fills the upper left corner without a gap.
            EXPECT_EQ(own->getBoundingBox().getMinX(), 0) << rank;
            EXPECT_EQ(own->getBoundingBox().getMaxY(), row->getContentSize().height) << rank;
        }
        engine::Label* place = franchiselisttest::labelWith(row, fmtChecked(text(138), rank));
        ASSERT_NE(place, nullptr) << rank;
        // An anchor of (1, 0.5) makes 181 the right end of the text. A longer rank such as 12
        // grows to the left and keeps clear of what follows it.
        EXPECT_EQ(place->getAnchorPoint(), Vec2(1, 0.5f));
        EXPECT_EQ(place->getPosition(), Vec2(181, 67));
    }
    // Rank 0, a negative one and a missing one get no mark either.
    for (const char* rank : {R"("rank":"0",)", R"("rank":"-2",)", ""}) {
        // Each rank fragment brings its own trailing comma, so the empty one still leaves valid
        // JSON: {"frn_id":"X"}. The row is built directly through addRankNode, without a request
        // or a change to the reply.
        engine::Node* row =
            tab->addRankNode(false, gcpackettest::parse(std::string("{") + rank + R"("frn_id":"X"})"));
        for (int m = 1; m <= 5; ++m)
            EXPECT_EQ(franchiselisttest::spriteOf(row, "buddyitem_rankmark_" + std::to_string(m) + ".png"),
                      nullptr)
                << rank;
    }
}

TEST_F(FranChiseRankingLayerTest, TheSizeBarAsksForTheTappedClass) {
    FranChiseRankingLayer* tab = open(fixture("ranking_plain"));
    engine::LayerColor* bar = tab->getSizeBarLayer();
    std::vector<engine::extension::ControlButton*> buttons;
    // Buttons are gathered in child order, and the loop below requires that order to match the
    // tags 0, 1 and 2. The tag matters because a tap on the button tagged 2 must send size type 2.
    for (engine::Node* child : bar->getChildren())
        if (auto* b = dynamic_cast<engine::extension::ControlButton*>(child)) buttons.push_back(b);
    ASSERT_EQ(buttons.size(), 3u);
    const char* captions[] = {"소형", "중형", "대형"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(buttons[i]->getTag(), i);
        EXPECT_EQ(GCCommonUtil::getControlButtonLabelName(buttons[i]), captions[i]);
    }
    ASSERT_NE(franchiselisttest::labelWith(bar, text(185)), nullptr);
    EXPECT_EQ(franchiselisttest::labelWith(bar, text(185))->getBoundingBox().getMinX(), 0);
    // Right-aligned at 1733 (plus the extra width): the last button ends at the bar's end.
    EXPECT_FLOAT_EQ(bar->getBoundingBox().getMaxX(), 1733 + extra());
    // The button's box is in the bar's coordinates, so its right side is compared with the bar's
    // width. The line above looks at the bar's own box, which is in the tab's coordinates.
    EXPECT_FLOAT_EQ(buttons[2]->getBoundingBox().getMaxX(), bar->getContentSize().width);
    // The caption, a gap of 40, then the buttons 20 apart.
    EXPECT_FLOAT_EQ(buttons[0]->getBoundingBox().getMinX(),
                    franchiselisttest::labelWith(bar, text(185))->getBoundingBox().getMaxX() + 40);
    EXPECT_FLOAT_EQ(buttons[1]->getBoundingBox().getMinX(), buttons[0]->getBoundingBox().getMaxX() + 20);
    EXPECT_FLOAT_EQ(buttons[2]->getBoundingBox().getMinX(), buttons[1]->getBoundingBox().getMaxX() + 20);

    // The third class: "size_type" 2; a reply without classes leaves the caption and the type.
    answerJson("30_rank_list.php", R"({"result":"0","size_list":[],"rank_list":[]})");
    // The reply to this tap empties the bar, so the pointers in buttons are not used again after
    // it. The bar's children are looked up afresh by tag further down.
    buttons[2]->sendActionsForControlEvents(kUp);
    GCSceneTest::deliver();
    ASSERT_EQ(asked().size(), 2u);
    EXPECT_EQ(asked()[1].body["size_type"], Json::Value(2));
    EXPECT_EQ(tab->getSizeType(), 2);
    // The one child left is the caption, so a rebuild has to remove the old buttons without
    // removing the label that shares the bar with them.
    EXPECT_EQ(bar->getChildrenCount(), 1u);
    EXPECT_NE(franchiselisttest::labelWith(bar, text(185)), nullptr);
    EXPECT_EQ(tab->getRankScrollView()->getItemSize(), 0);
    // Asks with no button on the bar at all. The type must come from the tab's own state, which
    // still holds 2 from the tap.
    tab->requestRankData();
    GCSceneTest::deliver();
    EXPECT_EQ(asked().back().body["size_type"], Json::Value(2));

    // Captions are shown as they come; a number is written out.
    tab->refreshFranchiseSizeImage(gcpackettest::parse(R"(["%d%s", 5])"));
    ASSERT_NE(bar->getChildByTag(0), nullptr);
    // Array index 0 becomes tag 0 and index 1 becomes tag 1. The caption "%d%s" coming back
    // unchanged shows that it is not run through a formatter, which would look for arguments that
    // do not exist.
    EXPECT_EQ(GCCommonUtil::getControlButtonLabelName(
                  dynamic_cast<engine::extension::ControlButton*>(bar->getChildByTag(0))),
              "%d%s");
    EXPECT_EQ(GCCommonUtil::getControlButtonLabelName(
                  dynamic_cast<engine::extension::ControlButton*>(bar->getChildByTag(1))),
              "5");
}

TEST_F(FranChiseRankingLayerTest, BackFromAnotherTabAsksWithTheLastSizeType) {
    // Both replies are set up front because the main layer asks for the ranking when it opens and
    // the walk through tab 1 uses the second script.
    answerJson("30_rank_list.php", fixture("ranking_plain"));
    answerJson("30_frn_rc.php", fixture("page_0"));
    FranChiseMainLayer* w = FranChiseMainLayer::create("u-1");
    ASSERT_NE(w, nullptr);
    w->setPosition(Vec2(960, 540));
    scene->addChild(w);
    GCSceneTest::deliver();
    // The handler is called with the button tagged 1 as its sender, just as a tap would call it,
    // so the size type has to be taken from the sender.
    w->getRankingLayer()->clickSize(w->getRankingLayer()->getSizeBarLayer()->getChildByTag(1), kUp);
    GCSceneTest::deliver();
    // Goes to tab 1 and back to tab 0. Delivering after each switch settles that tab's request
    // before the next one begins.
    for (int tab : {1, 0}) {
        GCToggleLayer* toggle = w->getTapLayer()->getToggleLayerIndex(tab);
        toggle->clickToggle(toggle->getToggleItem());
        GCSceneTest::deliver();
    }
    const auto requests = asked();
    // One request on opening, one from the size tap and one on the return. A fourth would mean
    // that leaving the tab, or coming back, asks once too often.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].body["size_type"], Json::Value(0));
    EXPECT_EQ(requests[1].body["size_type"], Json::Value(1));
    EXPECT_EQ(requests[2].body["size_type"], Json::Value(1));
    EXPECT_TRUE(w->getRankingLayer()->getRankScrollView()->isVisible());
}

TEST_F(FranChiseRankingLayerTest, IdenticalRepliesGiveTheSameListAtItsTop) {
    FranChiseRankingLayer* tab = open(fixture("ranking_plain"));
    GCScrollView* list = tab->getRankScrollView();
    // Collects the label texts row by row. Comparing the two vectors later checks contents, order
    // and count together, so leftover rows from the first reply would show up as extra strings.
    std::vector<std::string> first;
    for (int i = 0; i < list->getItemSize(); ++i)
        for (engine::Label* l : franchiselisttest::labels(list->getItemIndex(i)))
            first.push_back(l->getString());
    EXPECT_TRUE(franchiselisttest::atTop(list));
    // Scrolls away from the top, and the next line proves that it worked. Without this the last
    // check would pass even if a new reply left the scroll position alone.
    list->setContentOffset(Vec2(0, 0), false);
    ASSERT_FALSE(franchiselisttest::atTop(list));
    again(tab, fixture("ranking_plain"));
    std::vector<std::string> second;
    for (int i = 0; i < list->getItemSize(); ++i)
        for (engine::Label* l : franchiselisttest::labels(list->getItemIndex(i)))
            second.push_back(l->getString());
    EXPECT_EQ(second, first);
    EXPECT_EQ(list->getItemSize(), 6);
    EXPECT_TRUE(franchiselisttest::atTop(list));
}

// The join way in the profile's reply decides what closing it does. Way 2 makes the ranking ask
// once more, while ways 1 and 0 add no request.
TEST_F(FranChiseRankingLayerTest, ARowOpensItsProfileWhoseCloseAsksAgainForWayTwo) {
    FranChiseRankingLayer* tab = open(fixture("ranking_own"));
    const struct {
        const char* way;
        size_t requests;
    } cases[] = {{"2", 1}, {"1", 0}, {"0", 0}};
    for (const auto& c : cases) {
        answerJson("30_frn_info_win.php",
                   std::string(R"({"result":"0","name":"n","user_list":[],"join_way":")") + c.way + "\"}");
        // The tab lives through all three rounds and its requests add up, so each round compares
        // with the count taken here. Round "2" expects before + 1, the others expect before.
        const size_t before = asked().size();
        const size_t sounded = sounds("gamecenter/sound/fx_ui_button_06_confirm.ogg");
        // Fetched anew in each round, since the request that follows way 2 refreshes the list and
        // the row of the round before may be gone.
        engine::Node* row = tab->getRankScrollView()->getItemIndex(2);
        tab->clickFranChise(franchiselisttest::tapButtonOf(row));
        GCSceneTest::deliver();
        EXPECT_EQ(sounds("gamecenter/sound/fx_ui_button_06_confirm.ogg"), sounded + 1);
        auto* popup = testsupport::findNode<FranChiseProfileInfo>(scene);
        ASSERT_NE(popup, nullptr) << c.way;
        EXPECT_EQ(popup->getFranchiseId(), "R3");
        EXPECT_EQ(sent("30_frn_info_win.php").back().body["frn_id"].asString(), "R3");
        popup->clickClose(popup, kUp);
        GCSceneTest::deliver();
        EXPECT_EQ(asked().size(), before + c.requests) << c.way;
    }
    // The pinned row opens its own franchise.
    tab->clickFranChise(franchiselisttest::tapButtonOf(tab->getOwnRankLayer()->getChildren().at(0)));
    // Nothing is delivered between the tap and this search, so the popup has to be in the scene
    // and know its franchise id before its own reply arrives.
    auto* popup = testsupport::findNode<FranChiseProfileInfo>(scene);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getFranchiseId(), "F12");
}

TEST_F(FranChiseRankingLayerTest, AProfileClosedAfterTheTabIsGoneAsksForNothing) {
    FranChiseRankingLayer* tab = open(fixture("ranking_plain"));
    // Join way 2 is the one whose closing asks the ranking again, as the test above shows. With
    // another way the unchanged count at the end would prove nothing.
    answerJson("30_frn_info_win.php", R"({"result":"0","name":"n","user_list":[],"join_way":"2"})");
    tab->clickFranChise(franchiselisttest::tapButtonOf(tab->getRankScrollView()->getItemIndex(0)));
    GCSceneTest::deliver();
    auto* popup = testsupport::findNode<FranChiseProfileInfo>(scene);
    ASSERT_NE(popup, nullptr);
    const size_t before = asked().size();
    // The tab goes first and a frame passes before the popup is closed, so the close runs with its
    // opener gone. The popup must not hang under the tab, since it is still used afterwards.
    tab->removeFromParent();
    TestDriver::step();
    popup->clickClose(popup, kUp);
    GCSceneTest::deliver();
    EXPECT_EQ(asked().size(), before);
}

TEST_F(FranChiseRankingLayerTest, ScreenshotWithTheOwnRowPinned) {
    answerJson("30_rank_list.php", fixture("ranking_own"));
    FranChiseMainLayer* w = FranChiseMainLayer::create("u-1");
    ASSERT_NE(w, nullptr);
    w->setPosition(Vec2(960, 540));
    scene->addChild(w);
    GCSceneTest::deliver();
    FranChiseRankingLayer* tab = w->getRankingLayer();
    // Confirms that the layout with the band is on screen before any pixel is read; otherwise the
    // probes below would fail with misleading colours.
    ASSERT_EQ(tab->getOwnRankLayer()->getChildrenCount(), 1u);
    TestDriver::step();
    engine::Image image;
    ASSERT_TRUE(shoot("franchise_ranking.png", image));
    engine::Node* own = tab->getOwnRankLayer()->getChildren().at(0);
    const float h = own->getContentSize().height;
    // "icon_you.png" (magenta) at (30, h - 20) over the own row's green slot: its face left of the
    // word on it.
    const engine::Color4B you = franchiselisttest::at(image, own->convertToWorldSpace(Vec2(30 - 24, h - 20)));
    EXPECT_TRUE(you.r > 200 && you.g < 110 && you.b > 110) << franchiselisttest::rgb(you);
    const engine::Color4B slot = franchiselisttest::at(image, own->convertToWorldSpace(Vec2(250, 30)));
    // Green only has to lead the other two channels by more than 30, so shading does not matter. A
    // colour of (60, 120, 70) passes, because 120 is above both 90 and 100.
    EXPECT_TRUE(slot.g > slot.r + 30 && slot.g > slot.b + 30) << franchiselisttest::rgb(slot);
    // The first ranked row below the band: its slot brown under the white texts, cream under the
    // brown level at the right end, and the gold mark in its corner.
    engine::Node* first = tab->getRankScrollView()->getItemIndex(0);
    const engine::Color4B brown = franchiselisttest::at(image, first->convertToWorldSpace(Vec2(250, 30)));
    // The order red over green over blue gives the brown hue, and red below 200 keeps out the
    // cream that the right end of the same row must show.
    EXPECT_TRUE(brown.r < 200 && brown.r > brown.g && brown.g > brown.b) << franchiselisttest::rgb(brown);
    const float rw = first->getContentSize().width;
    const engine::Color4B cream = franchiselisttest::at(image, first->convertToWorldSpace(Vec2(rw - 60, 30)));
    EXPECT_TRUE(cream.r > 220 && cream.r > cream.b + 30) << franchiselisttest::rgb(cream);
    // Every text of both rows reads on its ground.
    EXPECT_EQ(testsupport::illegibleTexts(own, TestDriver::writablePath()), "");
    EXPECT_EQ(testsupport::illegibleTexts(first, TestDriver::writablePath()), "");
    const float rh = first->getContentSize().height;
    const engine::Color4B gold = franchiselisttest::at(image, first->convertToWorldSpace(Vec2(20, rh - 20)));
    EXPECT_TRUE(gold.r > 220 && gold.g > 180 && gold.b < 60) << franchiselisttest::rgb(gold);
    // World y grows upwards, so the own row's lower edge is compared with the first row's upper
    // edge. Any overlap of the two rows fails.
    EXPECT_GT(own->convertToWorldSpace(Vec2::ZERO).y, first->convertToWorldSpace(Vec2(0, rh)).y)
        << "the own row stands above the list";
}

// A wide screen: the parts that stretch take the extra width, the centred ones half of it.
class FranChiseListTabsWideTest : public GCPacketTest {
protected:
    // The wide design is in place before the base SetUp runs, so whatever that sets up already
    // sees 2220. The test first asserts an additional width of 2220 - 1920 = 300.
    void SetUp() override {
        TestDriver::setFrameSize(2220, 1080);
        engine::Director::getInstance()->getOpenGLView()->setDesignResolutionSize(
            2220, 1080, engine::ResolutionPolicy::FIXED_WIDTH);
        GCPacketTest::SetUp();
    }
};

// With 300 extra, the size bar's right end moves the full way, 1733 + 300 = 2033. The list and the
// band are centred parts and move by half, 991 + 150 = 1141.
TEST_F(FranChiseListTabsWideTest, StretchedAndCentredParts) {
    const float w = GCInfo::getInstance()->getAdditionalWidth();
    ASSERT_FLOAT_EQ(w, 300);
    answerJson("30_rank_list.php", fixture("ranking_own"));
    FranChiseRankingLayer* ranking = FranChiseRankingLayer::create();
    scene->addChild(ranking);
    GCSceneTest::deliver();
    EXPECT_EQ(ranking->getContentSize(), engine::Size(2220, 918));
    EXPECT_FLOAT_EQ(ranking->getSizeBarLayer()->getBoundingBox().getMaxX(), 2033);
    EXPECT_EQ(ranking->getRankScrollView()->getViewSize(), engine::Size(1887, 540));
    EXPECT_EQ(ranking->getRankScrollView()->getPosition(), Vec2(1141, 330));
    EXPECT_EQ(ranking->getOwnRankLayer()->getContentSize(), engine::Size(1887, 159));
    engine::Node* row = ranking->getRankScrollView()->getItemIndex(0);
    EXPECT_EQ(row->getContentSize().width, 1840);
    EXPECT_NE(franchiselisttest::labelWith(row, "Lv.11"), nullptr);
    // The level text is centred 23 above the middle of a row 159 high, so its y is 79.5 + 23 =
    // 102.5.
    EXPECT_EQ(franchiselisttest::labelWith(row, "Lv.11")->getPosition(), Vec2(1733, 159 / 2.0f + 23));

    // These two tabs are created but not put into the scene, since only their geometry is read and
    // that has to be right straight after create.
    FranChiseRecommendLayer* recommend = FranChiseRecommendLayer::create();
    FranChiseSearchLayer* search = FranChiseSearchLayer::create();
    EXPECT_EQ(recommend->getMoreMenu()->getContentSize(), engine::Size(1887, 158));
    EXPECT_EQ(search->getMoreMenu()->getContentSize(), engine::Size(1587, 158));
    EXPECT_EQ(search->getInputButton()->getPosition(), Vec2(1633, 844));
    EXPECT_EQ(search->getSearchButton()->getPosition(), Vec2(1975, 844));
    EXPECT_EQ(recommend->getListScrollView()->getPosition(), Vec2(1141, 420));
    EXPECT_EQ(search->getListScrollView()->getViewSize(), engine::Size(1887, 720));
}

}  // namespace
