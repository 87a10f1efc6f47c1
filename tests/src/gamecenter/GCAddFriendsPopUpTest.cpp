// The followers list after the game login: the rows by relation, adding from a row, the
// mini-profile's close report, and a reply without followers that removes the popup unseen.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "GCSceneTest.h"
#include "ListLayoutCheck.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/Json.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layerUtil/GCAddFriendsPopUp.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "gamecenter/util/GCTextDb.h"
#include "support/TestPaths.h"

namespace {

// EXPECT is used because ASSERT cannot be used in a function that returns a value. On bad text the
// test is marked as failed with that text, and the value is still returned.
Json::Value json(const std::string& text) {
    Json::Value v;
    EXPECT_TRUE(engine::parseJson(text, &v)) << text;
    return v;
}

// The game-login reply of the fixture with six followers: relations 0, 1, 2, 3, 5 and none.
Json::Value followers() {
    std::ifstream in(std::string(TEST_DATA_DIR) + "/gamecenter/login_followers.json");
    std::stringstream text;
    text << in.rdbuf();
    return json(text.str());
}

// The tests build the popup from a JSON reply, reach its rows through the scroll view, and judge
// each row by whether its add button or its added mark is visible. What a row sends is read from
// the request journal of GCPacketUtil.
class GCAddFriendsPopUpTest : public GCSceneTest {
protected:
    bool onScene(engine::Node* node) const {
        for (engine::Node* child : scene->getChildren())
            if (child == node) return true;
        return false;
    }
    // Gives null when the item is not a follower row, so tests assert the result before using it.
    static GCAddFreindsNode* row(GCAddFriendsPopUp* popup, int index) {
        return dynamic_cast<GCAddFreindsNode*>(popup->getScrollView()->getItemIndex(index));
    }
    // A row without a button and a row with a hidden one both count as not shown; markShown treats
    // the mark the same way.
    static bool buttonShown(GCAddFreindsNode* r) {
        return r->getAddButton() && r->getAddButton()->isVisible();
    }
    static bool markShown(GCAddFreindsNode* r) { return r->getAddedMark() && r->getAddedMark()->isVisible(); }
};

TEST_F(GCAddFriendsPopUpTest, RowsShowTheButtonOrTheMarkByRelation) {
    GCAddFriendsPopUp* popup = GCAddFriendsPopUp::create(followers(), nullptr);
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup);
    engine::TestDriver::step();
    EXPECT_TRUE(popup->isVisible());
    ASSERT_EQ(popup->getScrollView()->getItemSize(), 6);
    // In fixture order: relations 0 and 2 show the button, 1 and 3 the mark, and 5 neither. The
    // last row has no relation and is treated like 0.
    const struct {
        const char* nick;
        const char* level;
        bool button, mark;
    } expected[] = {{"Ann", "Lv 7", true, false},   {"Bob", "Lv 8", false, true},
                    {"Cid", "Lv 9", true, false},   {"Dee", "Lv 10", false, true},
                    {"Eve", "Lv 11", false, false}, {"Fay", "Lv 0", true, false}};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(expected[i].nick);
        GCAddFreindsNode* r = row(popup, i);
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(gctest::hasLabel(r, expected[i].nick));
        EXPECT_TRUE(gctest::hasLabel(r, expected[i].level));
        EXPECT_EQ(buttonShown(r), expected[i].button);
        EXPECT_EQ(markShown(r), expected[i].mark);
    }
    EXPECT_TRUE(gctest::hasLabel(popup, GCTextDb::getInstance()->getGameCenterText(271)));
}

// The rows of the reply laid out at once stand as a layout after each row did: in reply order from
// the top, their buttons registered once.
TEST_F(GCAddFriendsPopUpTest, TheRowsStandInReplyOrderFromTheTop) {
    GCAddFriendsPopUp* popup = GCAddFriendsPopUp::create(followers(), nullptr);
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup);
    GCScrollView* v = popup->getScrollView();
    // No frame has been stepped yet, so the rows must be in place from create on.
    ASSERT_EQ(v->getItemSize(), 6);
    gctest::expectStackedFromTheTop(v, 10);
    // Ann, Cid and Fay have visible add buttons, which gives the lower bound of three.
    EXPECT_GE(v->getScrollContainer()->getMoveCheck().size(), 3u) << "the three add buttons at least";
    // A second reply into the same popup lists its rows alone, laid out the same way.
    popup->pareseJson(json(R"({"follower":[{"id":"x","nick":"Xan","level":"1","relation":"0"},
                                           {"id":"y","nick":"Yul","level":"2","relation":"1"}]})"));
    // Two and not eight: a new reply replaces the six earlier rows instead of adding to them.
    ASSERT_EQ(v->getItemSize(), 2);
    EXPECT_TRUE(gctest::hasLabel(row(popup, 0), "Xan"));
    gctest::expectStackedFromTheTop(v, 10);
}

// Follows one row through its states: relation 0 with the button, the request on a tap, 3 with the
// mark, 2 with the button again, and finally 1 with the mark.
TEST_F(GCAddFriendsPopUpTest, AddingSendsTheRowsIdAndTheProfilesReportSetsTheRow) {
    GCAddFriendsPopUp* popup = GCAddFriendsPopUp::create(
        json(R"({"follower":[{"id":"a-1","nick":"Ann","level":"7","relation":"0"}]})"), nullptr);
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup);
    GCAddFreindsNode* r = row(popup, 0);
    ASSERT_NE(r, nullptr);
    ASSERT_NE(r->getAddButton(), nullptr);
    // Triggers the button directly, without a touch; the drag test below covers real touches.
    r->getAddButton()->activate();
    const auto added = GCPacketUtil::getInstance()->requestsOf("requestAddFriend");
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].args, std::vector<std::string>{"a-1"});
    // The row itself is the target, so the reply reaches the row that asked and not the popup.
    EXPECT_EQ(added[0].target, r);
    EXPECT_EQ(sounds("fx_ui_button_06_confirm.ogg"), 1u);
    EXPECT_TRUE(buttonShown(r)) << "until the reply";
    // The router's success: the mark replaces the button.
    r->refreshButton(3);
    EXPECT_FALSE(buttonShown(r));
    EXPECT_TRUE(markShown(r));
    // The mini-profile's close reports "<id>/<relation>"; without "/" nothing changes.
    r->closeMiniProfile(engine::RefString::create("a-1/2"));
    EXPECT_TRUE(buttonShown(r));
    r->closeMiniProfile(engine::RefString::create("a-1"));
    // The report had no "/", so the row keeps the button it got from relation 2.
    EXPECT_TRUE(buttonShown(r));
    EXPECT_FALSE(markShown(r));
    r->closeMiniProfile(engine::RefString::create("a-1/1"));
    EXPECT_TRUE(markShown(r));
}

// A tap on a row's add button sends; a touch that starts there and drags the list sends nothing.
TEST_F(GCAddFriendsPopUpTest, ADragFromTheAddButtonSendsNothing) {
    GCAddFriendsPopUp* popup = GCAddFriendsPopUp::create(followers(), nullptr);
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup);
    engine::TestDriver::step();
    GCAddFreindsNode* first = row(popup, 0);
    ASSERT_NE(first, nullptr);
    engine::MenuItemSprite* button = first->getAddButton();
    // The button's position is relative to its parent, so the parent does the conversion to the
    // screen point that the touch needs.
    const engine::Vec2 at = button->getParent()->convertToWorldSpace(button->getPosition());
    engine::TestDriver::touchDown(1, at);
    engine::TestDriver::step();
    // Six moves of 20 up to 120, each with a frame of its own, so the list sees a gradual drag and
    // not one jump.
    for (int dy = 20; dy <= 120; dy += 20) {
        engine::TestDriver::touchMove(1, at + engine::Vec2(0, static_cast<float>(dy)));
        engine::TestDriver::step();
    }
    engine::TestDriver::touchUp(1, at + engine::Vec2(0, 120));
    engine::TestDriver::step();
    EXPECT_EQ(GCPacketUtil::getInstance()->requestsOf("requestAddFriend").size(), 0u) << "a drag";
    // The drag may have scrolled the list, so the button's place is read again before the tap.
    const engine::Vec2 now = button->getParent()->convertToWorldSpace(button->getPosition());
    engine::TestDriver::touchDown(2, now);
    engine::TestDriver::step();
    engine::TestDriver::touchUp(2, now);
    engine::TestDriver::step();
    // The journal was not cleared, so a total of one means that the tap sent a request and the
    // drag did not.
    EXPECT_EQ(GCPacketUtil::getInstance()->requestsOf("requestAddFriend").size(), 1u) << "a tap";
}

// Three ways to have no followers: the key is missing, the list is empty, or the reply is an array
// and not an object. Each must end the same way, without an error.
TEST_F(GCAddFriendsPopUpTest, NoFollowersRemovesThePopupUnseenAndRunsTheCallbackAtOnce) {
    for (const char* reply : {R"({"result":"0"})", R"({"follower":[]})", "[]"}) {
        SCOPED_TRACE(reply);
        // The size is compared with its value before create, so the check holds whatever else is
        // registered for the back key.
        const size_t stacked = GCKeyBackManager::getInstance()->size();
        int called = 0;
        GCAddFriendsPopUp* popup = GCAddFriendsPopUp::create(json(reply), [&called] { ++called; });
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(called, 1) << "during create";
        EXPECT_FALSE(popup->isVisible());
        EXPECT_EQ(GCKeyBackManager::getInstance()->size(), stacked);
        scene->addChild(popup);
        // Keeps the popup alive after the scene drops it. Its address then cannot be reused by
        // another node, and the check by pointer stays meaningful.
        popup->retain();
        engine::TestDriver::step();
        engine::TestDriver::step();
        EXPECT_FALSE(onScene(popup));
        popup->release();
    }
}

}  // namespace

namespace {

// The list as a player sees it: the rows' tiny buttons (yellow) and the added marks (green).
TEST_F(GCAddFriendsPopUpTest, ScreenshotOfTheList) {
    GCAddFriendsPopUp* popup = GCAddFriendsPopUp::create(followers(), nullptr);
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup);
    engine::TestDriver::step();
    engine::Image shot;
    ASSERT_TRUE(shoot("gc_add_friends.png", shot));
    GCAddFreindsNode* first = row(popup, 0);
    ASSERT_NE(first, nullptr);
    const engine::Vec2 at =
        first->getAddButton()->getParent()->convertToWorldSpace(first->getAddButton()->getPosition());
    // Image rows count from the top while world coordinates count from the bottom of the 1080-high
    // screen, so y is flipped: a button at y 700 is read at row 380.
    const engine::Color4B button = shot.getPixel(static_cast<int>(at.x), 1080 - static_cast<int>(at.y));
    // The first row has relation 0, so its button is sure to be there. High red and green with low
    // blue make the yellow.
    EXPECT_GT(button.r, 200) << "the yellow add button";
    EXPECT_GT(button.g, 150);
    EXPECT_LT(button.b, 120);
}

}  // namespace
