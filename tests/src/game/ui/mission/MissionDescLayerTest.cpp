// The mission window every kind shows: list geometry, the reward table's slots and button, the
// reward details, the rows' states, marks and counts, the tutorial arrow and the mission sheets.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MissionTestSupport.h"
#include "common/RewardInfoWidgets.h"
#include "engine/2d/Menu.h"
#include "engine/2d/SpriteFrameCache.h"
#include "game/ui/mission/MissionDescLayer.h"
#include "game/ui/popup/RewardInfoPopupLayer.h"

using namespace engine;

namespace {

// A window of the base alone; a tap on its reward button is counted.
class PlainDesc : public MissionDescLayer {
public:
    // The header is an empty placeholder 120 high, which is the 120 in the window heights expected
    // below. The list r must hold five rewards, since r[0] to r[4] are passed on.
    static PlainDesc* create(std::vector<MissionDescLayerListItem*> rows, const MissionRewards& r) {
        auto* w = new PlainDesc();
        Sprite* header = Sprite::createOrPlaceholder("", Size(1000, 120));
        if (w->init(5, header, "title", rows, nullptr, r[0], r[1], r[2], r[3], r[4])) {
            w->autorelease();
            return w;
        }
        delete w;
        return nullptr;
    }
    void menuRewrdCallback(Ref*) override { ++claims; }
    int claims = 0;
};

// The row is autoreleased, so it lasts past the pool's next drain only if something such as a
// window's list holds it. Without a callback a row in state 2 shows its cover in place of the
// button.
MissionDescLayerListItem* row(int no, float height = 212, const ccMenuCallback& callback = nullptr,
                              int target = 5) {
    auto* r = new MissionDescLayerListItem();
    EXPECT_TRUE(r->init(Size(1266, height), no, nullptr, "row " + std::to_string(no), target, callback));
    r->autorelease();
    return r;
}

// Rows are numbered from 1, so the row at index 4 has number 5.
std::vector<MissionDescLayerListItem*> rows(int n) {
    std::vector<MissionDescLayerListItem*> out;
    for (int i = 1; i <= n; ++i) out.push_back(row(i));
    return out;
}

MissionRewards noRewards() {
    return MissionRewards(5, RewardInfo());
}

class MissionDescLayerTest : public MissionUiTest {
protected:
    // The vector is taken by value: a caller passing a named list keeps its own copy of the
    // pointers for later comparison. The 0.3 s pass before a test looks at the window.
    PlainDesc* open(std::vector<MissionDescLayerListItem*> list, const MissionRewards& r = noRewards()) {
        PlainDesc* w = PlainDesc::create(std::move(list), r);
        EXPECT_NE(w, nullptr);
        if (w) scene->addChild(w);
        TestDriver::advance(0.3f);
        return w;
    }
};

TEST_F(MissionDescLayerTest, TheListShowsThreeRowsAndHalfAFourth) {
    struct Case {
        int rows;
        float listHeight;
    };
    // Rows are 212 high with 16 between them: three give 3 * 212 + 2 * 16 = 668. From five rows
    // the list stops at 668 plus half a row, 106, which is 774.
    for (const Case& c : {Case{1, 212}, Case{3, 668}, Case{5, 774}}) {
        PlainDesc* w = open(rows(c.rows));
        ASSERT_NE(w, nullptr);
        EXPECT_FLOAT_EQ(w->getListView()->getContentSize().height, c.listHeight) << c.rows;
        // The window is the header's 120, the list and a fixed 230 below: with one row 120 + 212 +
        // 230 = 562.
        EXPECT_FLOAT_EQ(w->getTableRect().size.height, 120 + c.listHeight + 230) << c.rows;
        EXPECT_FLOAT_EQ(w->getTableRect().size.width, 1318);
        EXPECT_EQ(w->getListItems().size(), static_cast<size_t>(c.rows));
        w->removeFromParent();
    }
    std::vector<MissionDescLayerListItem*> placeholders;
    for (int i = 0; i < 3; ++i)
        placeholders.push_back(MissionDescLayerListItem::createEmpty(Size(1266, 212)));
    PlainDesc* w = open(placeholders);
    // Five rows would have given 774 at creation. Replacing the three placeholders keeps 668, so a
    // window can open before its real rows are known without changing size later.
    w->setListItems(rows(5));
    EXPECT_FLOAT_EQ(w->getListView()->getContentSize().height, 668) << "the list keeps its first size";
    EXPECT_EQ(w->getListView()->getItems().size(), 5u);
    EXPECT_EQ(w->getListItems()[4]->getNo(), 5);
}

TEST_F(MissionDescLayerTest, RewardSlotsKeepTheirPlacesAndTheLastTwoNeverShow) {
    // The second reward has count 0 and the last two have counts but no slot, so two items are
    // expected from five entries.
    MissionRewards r = {RewardInfo(2, 0, 500), RewardInfo(8, 1, 0), RewardInfo(1, 0, 30), RewardInfo(2, 0, 9),
                        RewardInfo(3, 0, 9)};
    PlainDesc* w = open(rows(1), r);
    const Rect table = w->getRewardTableRect();
    EXPECT_FLOAT_EQ(table.size.width, 1266);
    EXPECT_FLOAT_EQ(table.size.height, 182);
    EXPECT_FLOAT_EQ(table.origin.y, w->getTableRect().origin.y + 16);
    std::vector<float> centres;
    for (Node* item : w->getRewardMenu()->getChildren())
        centres.push_back(item->getPosition().x - table.origin.x);
    // The slots stand 362 apart at 392, 754 and 1116. The empty second slot stays open at 754; the
    // third reward does not move up into it.
    EXPECT_EQ(centres, (std::vector<float>{392, 1116}));
    w->setRewards(RewardInfo(1, 0, 1), RewardInfo(2, 0, 2), RewardInfo(3, 0, 3), RewardInfo(1, 0, 4),
                  RewardInfo(1, 0, 5));
    // setRewards replaces the menu's items, so the centres are collected afresh; with three counts
    // above 0 the middle slot fills as well.
    centres.clear();
    for (Node* item : w->getRewardMenu()->getChildren())
        centres.push_back(item->getPosition().x - table.origin.x);
    EXPECT_EQ(centres, (std::vector<float>{392, 754, 1116}));
    EXPECT_FALSE(w->getRewardButtonMenu()->isVisible());
}

TEST_F(MissionDescLayerTest, TheRewardButtonBobsInLocaleTypesOneAndFourOnly) {
    for (int locale : {1, 2, 3, 4}) {
        edition::set(static_cast<edition::Type>(locale));
        PlainDesc* w = open(rows(1));
        Node* button = w->getRewardButtonMenu()->getChildren().at(0);
        // The resting height is the middle of the reward table, half of its 182.
        const float spot = w->getRewardTableRect().origin.y + 91;
        float low = button->getPosition().y, high = low;
        // Thirty samples 0.05 s apart watch the button for 1.5 s, long enough to meet both ends of
        // its movement.
        for (int i = 0; i < 30; ++i) {
            TestDriver::advance(0.05f);
            low = std::min(low, button->getPosition().y);
            high = std::max(high, button->getPosition().y);
        }
        if (locale == 1 || locale == 4) {
            // A sample can fall just beside a turning point, so the ends at 8 below and above the
            // middle get a tolerance of 1. The still button in types 2 and 3 is compared without
            // one.
            EXPECT_NEAR(low, spot - 8, 1.0f) << locale;
            EXPECT_NEAR(high, spot + 8, 1.0f) << locale;
        } else {
            EXPECT_FLOAT_EQ(low, spot) << locale;
            EXPECT_FLOAT_EQ(high, spot) << locale;
        }
        w->removeFromParent();
    }
}

TEST_F(MissionDescLayerTest, DetailsOpenForObjectsItemsBackgroundsAndCostumesOnly) {
    PlainDesc* w = open(rows(1));
    // The window is a child of the scene too, so the cast picks out the detail popups by type.
    auto details = [this] {
        int n = 0;
        for (Node* child : scene->getChildren()) n += dynamic_cast<RewardInfoPopupLayer*>(child) != nullptr;
        return n;
    };
    for (const RewardInfo& r :
         {RewardInfo(8, 1, 3), RewardInfo(1, 0, 5), RewardInfo(3, 0, 5), RewardInfo(5, 0, 2)}) {
        RewardInfoMenuItem* item = RewardInfoMenuItem::create(r, nullptr);
        // The handler is called directly with the item as sender, and the item carries the reward
        // that decides whether details open. Types 8, 1, 3 and 5 open nothing, whatever their
        // count.
        w->menuRewardInfoCallback(item);
        EXPECT_EQ(details(), 0) << r.type;
    }
    // Of the kinds that do open details, type 10 stands for the rest here.
    RewardInfoMenuItem* item = RewardInfoMenuItem::create(RewardInfo(10, 1003, 1), nullptr);
    w->menuRewardInfoCallback(item);
    EXPECT_EQ(details(), 1);
}

TEST_F(MissionDescLayerTest, RowStatesShowCountButtonOrCover) {
    struct Case {
        int state;
        bool callback;
        bool count, button, cover;
    };
    // Exactly one of the three parts shows in each case. State 2 depends on the callback: with one
    // the reward can be taken and the button shows, without one the row is covered like a finished
    // one. State 3 is covered either way.
    const Case cases[] = {
        {1, true, true, false, false}, {2, true, false, true, false},  {2, false, false, false, true},
        {3, true, false, false, true}, {3, false, false, false, true},
    };
    for (const Case& c : cases) {
        MissionDescLayerListItem* r =
            row(1, 212, c.callback ? ccMenuCallback([](Ref*) {}) : ccMenuCallback());
        r->setState(c.state);
        EXPECT_EQ(r->getState(), c.state);
        EXPECT_EQ(r->getCountLabel()->isVisible(), c.count) << c.state << c.callback;
        EXPECT_EQ(r->getRewardButtonMenu()->isVisible(), c.button) << c.state << c.callback;
        EXPECT_EQ(r->getCompleteCover()->isVisible(), c.cover) << c.state << c.callback;
    }
    // A row that was given no state yet looks like state 1: count visible, no cover.
    MissionDescLayerListItem* fresh = row(1);
    EXPECT_TRUE(fresh->getCountLabel()->isVisible());
    EXPECT_FALSE(fresh->getCompleteCover()->isVisible());
    fresh->setState(3);
    TestDriver::clearJournal();
    // The refused value must leave both the stored state and the cover as state 3 set them.
    fresh->setState(0);
    EXPECT_EQ(fresh->getState(), 3) << "state 0 is refused";
    EXPECT_TRUE(fresh->getCompleteCover()->isVisible());
    // Order 1 draws the cover above children left at the default order 0.
    EXPECT_EQ(fresh->getCompleteCover()->getLocalZOrder(), 1);
    EXPECT_EQ(fresh->getCompleteCover()->getTag(), 1);
}

TEST_F(MissionDescLayerTest, RowHeightPicksTheMarkAndCountsAreGrouped) {
    // The limit is inclusive: a row 130 high still takes the small mark, one unit more takes the
    // large one.
    EXPECT_EQ(row(1, 130)->getCompleteMarkFrame(), "mission_mark_complete_s.png");
    EXPECT_EQ(row(1, 131)->getCompleteMarkFrame(), "mission_mark_complete_l.png");
    MissionDescLayerListItem* r = row(1, 212, nullptr, 20000);
    EXPECT_EQ(r->getCountLabel()->getString(), "0 / 20,000");
    // The label is rewritten by the setter itself, with both numbers grouped in thousands; the
    // getter below returns the plain number.
    r->setCurrCount(12345);
    EXPECT_EQ(r->getCountLabel()->getString(), "12,345 / 20,000");
    EXPECT_EQ(r->getTagetCount(), 20000);
}

TEST_F(MissionDescLayerTest, FocusRewardTwiceLeavesOneArrowAndListItemsFindTheFirst) {
    std::vector<MissionDescLayerListItem*> list = {row(4), row(7), row(4)};
    PlainDesc* w = open(list);
    // Starts from a window without an arrow, so the one read next was made by the focusReward call
    // just before it.
    w->unfocusReward();
    w->focusReward();
    Node* first = w->getRewardFocusArrow();
    w->focusReward();
    ASSERT_NE(w->getRewardFocusArrow(), nullptr);
    EXPECT_NE(w->getRewardFocusArrow(), first);
    EXPECT_EQ(first->getParent(), nullptr) << "the first arrow is gone";
    // Two rows have number 4, and the search returns the one nearer the top. An unknown number
    // gives null, which callers have to check.
    EXPECT_EQ(w->getListItem(4), list[0]);
    EXPECT_EQ(w->getListItem(9), nullptr);
}

TEST_F(MissionDescLayerTest, TheMissionSheetsStayWhileAWindowLives) {
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    // This holds only if no earlier window is still alive, because the frame cache is shared by
    // the whole process.
    EXPECT_EQ(cache->getSpriteFrameByName("mission_btn_reward.png"), nullptr);
    PlainDesc* w = open(rows(1));
    EXPECT_NE(cache->getSpriteFrameByName("mission_btn_reward.png"), nullptr);
    EXPECT_NE(cache->getSpriteFrameByName("popup_btn_reward.png"), nullptr);
    w->removeFromParent();
    // The check for unloaded frames comes one step after the removal, once objects still held by
    // the autorelease pool have been freed.
    TestDriver::step();
    EXPECT_EQ(cache->getSpriteFrameByName("mission_btn_reward.png"), nullptr);
}

}  // namespace
