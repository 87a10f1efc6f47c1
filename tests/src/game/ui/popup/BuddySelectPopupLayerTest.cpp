// The buddy select popup: only the asked relation listed, first buddy on top, complete and cancel
// reporting once, at most one toggle on, the back key ignored, the row texts, a long list that
// scrolls and starts at its top row, and a screenshot.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/ui/popup/BuddySelectPopupLayer.h"
#include "src/game/ui/popup/AlbaPopupTestSupport.h"

using namespace engine;

namespace {

// Records what the buddy list reports while the tests tap through it. The fixture fills the buddy
// manager before a popup is created, and tests that need other buddies clear it and add their own
// before calling open(). Taps on row toggles change the selection, and the complete or cancel
// button then hands one id to onBuddySelected(), an empty one for nobody. The ids are kept in
// order, so a second report shows up as a second element. Rows and texts are read from the popup's
// own row list.
struct Owner : BuddySelectDelegate {
    std::vector<std::string> told;
    void onBuddySelected(const std::string& id) override { told.push_back(id); }
};

class BuddySelectPopupLayerTest : public albapopuptest::AlbaPopupFixture {
protected:
    // The buddies of relation 3 are added between those of relations 1 and 2, so a list that
    // skipped the filter or changed the order would not come out as b-each-1, b-each-2, b-each-3.
    void SetUp() override {
        AlbaPopupFixture::SetUp();
        addBuddy("b-each-1", "Anna", 3);
        addBuddy("b-follow", "Fritz", 1);
        addBuddy("b-each-2", "Bert", 3);
        addBuddy("b-follower", "Greta", 2);
        addBuddy("b-each-3", "Clara", 3);
    }
    BuddySelectPopupLayer* open(int relation = 3) {
        return showPopup(BuddySelectPopupLayer::create(&owner, relation));
    }
    // The toggle's name carries the buddy id, so the ids come out in the order of getRows() and
    // not by position on screen. The order on screen needs its own check of the y positions.
    static std::vector<std::string> ids(BuddySelectPopupLayer* p) {
        std::vector<std::string> out;
        for (BuddySelectListItem* row : p->getRows()) out.push_back(row->getToggle()->getName());
        return out;
    }
    // The texts of a row's labels, left to right.
    static std::vector<std::string> texts(BuddySelectListItem* row) {
        std::vector<std::pair<float, std::string>> found;
        for (Node* child : row->getChildren())
            if (auto* l = dynamic_cast<Label*>(child)) found.push_back({l->getPositionX(), l->getString()});
        // Pairs compare by x first, so the labels end up left to right whatever order they were
        // added in. Two labels at the same x would be ordered by their text.
        std::sort(found.begin(), found.end());
        std::vector<std::string> out;
        for (auto& f : found) out.push_back(f.second);
        return out;
    }
    // The popups get the address of this one object, so a test that opens several clears the
    // record before each.
    Owner owner;
};

TEST_F(BuddySelectPopupLayerTest, OnlyTheAskedRelationInListOrderFirstOnTop) {
    // No buddy has relation 0, so that case must give an empty list and not the whole one.
    const struct {
        int relation;
        std::vector<std::string> ids;
    } cases[] = {{3, {"b-each-1", "b-each-2", "b-each-3"}}, {1, {"b-follow"}}, {2, {"b-follower"}}, {0, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.relation);
        BuddySelectPopupLayer* p = open(c.relation);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(ids(p), c.ids);
        // Each row lies above the next, 16 apart.
        for (size_t i = 1; i < p->getRows().size(); ++i)
            EXPECT_FLOAT_EQ(p->getRows()[i - 1]->getPositionY(),
                            p->getRows()[i]->getPositionY() + BuddySelectListItem::kHeight + 16);
        p->removeFromParent();
    }
}

TEST_F(BuddySelectPopupLayerTest, CompleteAndCancelReportOnceAndClose) {
    struct Case {
        std::vector<int> taps;  // row toggles tapped, in order
        bool cancel;
        std::string told;
    };
    // Taps {0, 2} move the mark from the first row to the third, so b-each-3 is reported. Taps {0,
    // 2, 2} take it off again without falling back to row 0. Cancel reports the empty id even
    // though row 1 is marked.
    const Case cases[] = {
        {{}, false, ""},     {{0}, false, "b-each-1"}, {{0, 2}, false, "b-each-3"},
        {{1, 1}, false, ""}, {{0, 2, 2}, false, ""},   {{1}, true, ""},
    };
    for (const Case& c : cases) {
        // The number in a failure message holds the taps in the tens and cancel in the units: 11
        // is one tap followed by cancel.
        SCOPED_TRACE(c.taps.size() * 10 + c.cancel);
        owner.told.clear();
        BuddySelectPopupLayer* p = open();
        ASSERT_NE(p, nullptr);
        // The popup leaves the scene before its rows are done with, so this reference keeps the
        // later calls on it valid.
        p->retain();
        for (int i : c.taps) tap(p->getRows()[static_cast<size_t>(i)]->getToggle());
        int on = 0;
        // Index 1 is the checked state, and the comparison adds 1 or 0 for each row.
        for (BuddySelectListItem* row : p->getRows()) on += row->getToggle()->getSelectedIndex() == 1;
        EXPECT_LE(on, 1) << "at most one toggle on";
        tap(c.cancel ? p->getCancelButton() : p->getCompleteButton());
        // A second press during the closing zoom reports nothing more.
        p->menuCompleteCallback(nullptr);
        settle();
        // Comparing with a list of exactly one element checks the id and also that the direct
        // callback above added no second report. Nobody chosen is one empty string, not an empty
        // list.
        EXPECT_EQ(owner.told, std::vector<std::string>{c.told});
        EXPECT_EQ(p->getParent(), nullptr);
        p->release();
    }
    // The journal is read after the loop, so the sum covers the taps of all six cases.
    EXPECT_EQ(sounds(32) + sounds(28) + sounds(55), 0) << "no button of this popup sounds";
}

TEST_F(BuddySelectPopupLayerTest, WithoutBuddiesBothButtonsReportNobody) {
    BuddyManager::getInstance()->clear();
    for (bool cancel : {false, true}) {
        owner.told.clear();
        BuddySelectPopupLayer* p = open();
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->getRows().empty());
        tap(cancel ? p->getCancelButton() : p->getCompleteButton());
        // Compared before settle(), so the report has to come with the tap itself and not with the
        // end of the closing.
        EXPECT_EQ(owner.told, std::vector<std::string>{""}) << cancel;
        settle();
    }
}

TEST_F(BuddySelectPopupLayerTest, TheBackKeyIsIgnoredWhileOnTop) {
    BuddySelectPopupLayer* p = open();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->getCloseItem()->isVisible());
    TestDriver::keyRelease(EventKeyboard::KeyCode::KEY_BACK);
    settle();
    // Checked after settle(), because a popup that had begun to close would still be on the scene
    // right after the key.
    EXPECT_EQ(p->getParent(), scene);
    EXPECT_TRUE(owner.told.empty());
}

TEST_F(BuddySelectPopupLayerTest, RowTexts) {
    BuddyManager::getInstance()->clear();
    // The last two numbers are the level and the closeness. A nickname of seven letters stays
    // whole, while "Eighteen" with eight is cut to "Eighte" plus the ellipsis. 1000 gets a
    // separator and 999 does not.
    addBuddy("b-7", "Seventh", 3, 1000, 1000);
    addBuddy("b-8", "Eighteen", 3, 7, 999);
    BuddySelectPopupLayer* p = open();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->getRows().size(), 2u);
    const std::string closeness = DownDic::getInstance()->get("closeness");
    const std::string ellipsis = DownDic::getInstance()->get("text_ellipsis");
    EXPECT_EQ(texts(p->getRows()[0]),
              (std::vector<std::string>{"Lv 1,000", "Seventh", closeness + " : 1,000"}));
    EXPECT_EQ(texts(p->getRows()[1]),
              (std::vector<std::string>{"Lv 7", "Eighte" + ellipsis, closeness + " : 999"}));
    BuddySelectListItem* row = p->getRows()[0];
    EXPECT_EQ(row->getContentSize(), Size(1191, 148));
    // 74 is half the row height of 148, so the toggle sits in the vertical middle.
    EXPECT_EQ(row->getToggle()->getPosition(), Vec2(72, 74));
}

TEST_F(BuddySelectPopupLayerTest, ALongListScrollsAndStartsAtItsTopRow) {
    BuddyManager::getInstance()->clear();
    // Nine rows of 148 with eight gaps of 16 need 1,460, well over the view height of 640, so the
    // list has to scroll.
    for (int i = 0; i < 9; ++i) addBuddy("b-" + std::to_string(i), "Nick" + std::to_string(i), 3);
    BuddySelectPopupLayer* p = open();
    ASSERT_NE(p, nullptr);
    extension::ScrollView* view = p->getScrollView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getDirection(), extension::ScrollView::Direction::VERTICAL);
    EXPECT_TRUE(view->isBounceable());
    EXPECT_EQ(view->getViewSize().height, 640);
    EXPECT_GT(view->getContainer()->getContentSize().height, 640);
    // The rows run downwards from the top of the container, so the view has to start at the lowest
    // offset to show the first one. An offset of zero would show the end of a long list.
    EXPECT_EQ(view->getContentOffset(), view->minContainerOffset());
    // The first row stands at the view's left edge with its top at the view's top.
    const Vec2 viewCorner = view->convertToWorldSpace(Vec2::ZERO);
    BuddySelectListItem* first = p->getRows()[0];
    // The zero point of a node is its lower left corner. Adding the height gives the top edge,
    // which is compared because row and view differ in height.
    const Vec2 firstCorner = first->convertToWorldSpace(Vec2::ZERO);
    EXPECT_FLOAT_EQ(firstCorner.x, viewCorner.x);
    EXPECT_FLOAT_EQ(firstCorner.y + first->getContentSize().height,
                    viewCorner.y + view->getViewSize().height);
}

// At 1920 x 1080, probed at the list background, a checked toggle against an unchecked one, and the
// complete button.
TEST_F(BuddySelectPopupLayerTest, Screenshot) {
    BuddySelectPopupLayer* p = open();
    ASSERT_NE(p, nullptr);
    // Only the second row is ticked, so one picture holds both toggle states for the comparison
    // below.
    tap(p->getRows()[1]->getToggle());
    shoot("buddy_select");
    MenuItemToggle* on = p->getRows()[1]->getToggle();
    MenuItemToggle* off = p->getRows()[0]->getToggle();
    EXPECT_EQ(on->getSelectedIndex(), 1u) << "the checked mark";
    EXPECT_NE(shotAt(centreOf(on)), shotAt(centreOf(off)));
    EXPECT_EQ(shotAt(centreOf(p->getCompleteButton())), alone(p->getCompleteButton()))
        << "the complete button";
}

}  // namespace
