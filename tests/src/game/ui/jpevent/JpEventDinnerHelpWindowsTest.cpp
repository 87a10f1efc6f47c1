// The dinner's help windows over the loopback game server: the help-accept list and its one gift,
// the helped-buddies list in two columns, the guest reward window and the help cool-time window.
#include <gtest/gtest.h>

#include "JpEventDinnerFixture.h"
#include "base/ui/UserPhoto.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "engine/2d/Menu.h"
#include "engine/text/Label.h"
#include "engine/ui/ListView.h"
#include "game/ui/balloon/Balloon.h"
#include "game/ui/jpevent/JpEventDinnerHelpLayer.h"
#include "game/ui/jpevent/JpEventDinnerPopups.h"
#include "gamecenter/util/GCCommonUtil.h"

using namespace engine;

namespace {

// Runs the dinner's help windows against queued server replies and checks what they show, send and
// call back. A test sets the reply with answer(), puts a window up with show(), calls pump() and
// then reads the window's getters, the recorded request bodies and the counters. The spy keeps the
// point and next help time of a completed gift as a pair, so a test can check both the values and
// how often the delegate was called. Reply before window is the order that matters, because the
// list windows ask for their data once they are up.
struct DelegateSpy : JpEventDinnerHelpDelegate {
    std::vector<std::pair<int, long>> calls;
    void jpEventDinnerHelpCompleted(int point, long nextHelpTime) override {
        calls.emplace_back(point, nextHelpTime);
    }
};

// The help window gets a pointer to spy and a lambda that captures this. Both are fixture members
// and not locals of a test, so they outlive the test body and TearDown.
class JpEventDinnerHelpWindowsTest : public JpEventDinnerFixture {
protected:
    // Opens a help window on the given list reply. The reply is set before show() so that it is in
    // place for the list request. A test may call this more than once; the windows then share spy
    // and closed.
    JpEventDinnerHelpLayer* openHelp(const Json::Value& list) {
        answer(script("dinner_help_list"), list);
        auto* w = show(JpEventDinnerHelpLayer::create(&spy, dinnertest::kEventNo, [this] { ++closed; }));
        pump();
        return w;
    }
    // The food items of list row `row`, in order.
    static std::vector<JpEventDinnerHelpLayerListItem*> items(JpEventDinnerHelpLayer* w, size_t row) {
        std::vector<JpEventDinnerHelpLayerListItem*> out;
        // The row widget wraps one node, and the food items sit one level deeper, inside a Menu
        // among that node's children. Children of other types are skipped, so the result holds
        // food items only, in child order.
        Node* node = w->getListView()->getItems().at(row)->getChildren().at(0);
        for (Node* c : node->getChildren())
            if (dynamic_cast<Menu*>(c))
                for (Node* i : c->getChildren())
                    if (auto* item = dynamic_cast<JpEventDinnerHelpLayerListItem*>(i)) out.push_back(item);
        return out;
    }
    DelegateSpy spy;
    // Counts calls of the opener's callback, summed over the windows a test opens.
    int closed = 0;
};

TEST_F(JpEventDinnerHelpWindowsTest, TheHelpListShowsEachBuddysFoodsByStock) {
    JpEventDinnerHelpLayer* w = openHelp(reply("dinner_help_list.json"));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->getListView()->getItems().size(), 2u);
    // The stock area holds three of food 101 and nothing else, so the item for 101 gets state 1
    // and the others state 0.
    const auto first = items(w, 0);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0]->getHelpState(), 1) << "food 101 is in stock";
    EXPECT_EQ(first[1]->getHelpState(), 0);
    EXPECT_EQ(first[2]->getHelpState(), 0);
    EXPECT_EQ(first[1]->getFoodInfo().buddyId, "buddy_3");
    // The second item carries index 3: the food index comes from the reply and is not the item's
    // position in the row.
    EXPECT_EQ(first[1]->getFoodInfo().foodIndex, 3);
    EXPECT_EQ(first[1]->getFoodInfo().foodNo, 102);
    // Items stand 221 apart, at x 360, 581 and 802.
    for (size_t i = 0; i < first.size(); ++i) EXPECT_FLOAT_EQ(first[i]->getPosition().x, 360 + 221.0f * i);
    EXPECT_EQ(items(w, 1).size(), 1u);
    EXPECT_TRUE(first[0]->getEnableMark()->isVisible());
    EXPECT_FALSE(first[1]->getEnableMark()->isVisible());
}

TEST_F(JpEventDinnerHelpWindowsTest, AFoodThePlayerLacksShowsItsNameAndSendsNothing) {
    JpEventDinnerHelpLayer* w = openHelp(reply("dinner_help_list.json"));
    ASSERT_NE(w, nullptr);
    // The second item is food 102, which the stock area does not hold, so its state is 0.
    JpEventDinnerHelpLayerListItem* lacking = items(w, 0).at(1);
    lacking->touchEventFood(lacking->getFoodIcon(), ui::Widget::TouchEventType::BEGAN);
    EXPECT_TRUE(lacking->getNameBalloon()->isVisible());
    EXPECT_EQ(lacking->getNameBalloon()->getText(), "치즈버거");
    lacking->touchEventFood(lacking->getFoodIcon(), ui::Widget::TouchEventType::CANCELED);
    EXPECT_FALSE(lacking->getNameBalloon()->isVisible());
    // The callback is called directly, as a press on the item would do. With state 0 it must end
    // before the request and before sound 32.
    w->listHelpAcceptCallback(lacking);
    EXPECT_EQ(sent(script("dinner_accept")), 0);
    EXPECT_EQ(sounds(32), 0);
}

TEST_F(JpEventDinnerHelpWindowsTest, OneGiftReportsToTheDelegateAndCloses) {
    answer(script("dinner_accept"), reply("dinner_gift.json"));
    JpEventDinnerHelpLayer* w = openHelp(reply("dinner_help_list.json"));
    ASSERT_NE(w, nullptr);
    JpEventDinnerHelpLayerListItem* item = items(w, 0).at(0);
    // The window closes itself after the gift, yet w and its item are read afterwards. The extra
    // reference keeps both alive until the release at the end; without it onScene(w) could be
    // given a dangling pointer.
    w->retain();
    w->listHelpAcceptCallback(item);
    pump();
    const Json::Value body = bodies(script("dinner_accept")).at(0);
    EXPECT_EQ(body["buddy_id"].asString(), "buddy_3");
    EXPECT_EQ(body["event_no"].asInt(), 2);
    EXPECT_EQ(body["char_day"].asInt(), 1);
    EXPECT_EQ(body["char_idx"].asInt(), 1);
    EXPECT_EQ(body["food_index"].asInt(), 0);
    // Point 3 and a next help time 300 seconds ahead come from the reply, and the delegate hears
    // of them exactly once.
    ASSERT_EQ(spy.calls.size(), 1u);
    EXPECT_EQ(spy.calls[0].first, 3);
    EXPECT_EQ(spy.calls[0].second, kNow + 300);
    EXPECT_EQ(item->getHelpState(), 4);
    // Checked before time is advanced: the opener's callback does not wait for the 0.3 seconds
    // after which the window is gone.
    EXPECT_EQ(closed, 1) << "the opener refreshes";
    BasePopupLayer* box = lastBox();
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->getMsgLabel()->getString().find("3"), std::string::npos);
    TestDriver::advance(0.3f);
    EXPECT_FALSE(onScene(w)) << "closed after one gift";
    // The area started with three of food 101, and the gift takes none of them away.
    EXPECT_EQ(AreaManager::getInstance()->getFoodNum(101), 3) << "the stock stays";
    w->release();
}

TEST_F(JpEventDinnerHelpWindowsTest, AGiftWithoutPointOrNextHelpGivesOneAndZero) {
    // This reply has a result code but neither a point nor a next help time, so the delegate gets
    // the fallbacks 1 and 0, where the full gift reply gave 3 and kNow + 300.
    answer(script("dinner_accept"), result("0"));
    JpEventDinnerHelpLayer* w = openHelp(reply("dinner_help_list.json"));
    ASSERT_NE(w, nullptr);
    w->listHelpAcceptCallback(items(w, 0).at(0));
    pump();
    ASSERT_EQ(spy.calls.size(), 1u);
    EXPECT_EQ(spy.calls[0], (std::pair<int, long>(1, 0)));
}

TEST_F(JpEventDinnerHelpWindowsTest, AFailedGiftKeepsTheItemAndTheWindow) {
    // A result other than 0 shows the popup for that code, here 4, and leaves everything else as
    // it was: the item stays in state 1, not 4, so the gift can be tried again, and neither the
    // delegate nor the opener is called.
    answer(script("dinner_accept"), result("4"));
    JpEventDinnerHelpLayer* w = openHelp(reply("dinner_help_list.json"));
    ASSERT_NE(w, nullptr);
    JpEventDinnerHelpLayerListItem* item = items(w, 0).at(0);
    w->listHelpAcceptCallback(item);
    pump();
    EXPECT_EQ(popupsShown(4), 1);
    EXPECT_EQ(item->getHelpState(), 1);
    EXPECT_TRUE(spy.calls.empty());
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(onScene(w));
}

TEST_F(JpEventDinnerHelpWindowsTest, AnEmptyListReentryAndTheOwnPhoto) {
    Json::Value empty = result("0");
    // The list is present but empty, which must give a window without rows and without a message
    // box.
    empty["dinner"] = Json::Value(Json::arrayValue);
    JpEventDinnerHelpLayer* w = openHelp(empty);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->getListView()->getItems().empty());
    EXPECT_EQ(boxes(), 0);
    // The window is used again after reenter(), so the test takes its own reference and hands it
    // to held.
    w->retain();
    held.push_back(w);
    reenter(w);
    // The one request is that of the first opening; entering the scene again must not add another.
    EXPECT_EQ(sent(script("dinner_help_list")), 1) << "no second list request";

    // The profile callback reads the buddy's id from the name of the node it is given. The
    // player's own id adds nothing to the scene, another id adds a child.
    Node* own = Node::create();
    Node* other = Node::create();
    own->setName("player-1");
    other->setName("buddy_3");
    const size_t before = scene->getChildren().size();
    w->listProfileCallback(own);
    EXPECT_EQ(scene->getChildren().size(), before);
    w->listProfileCallback(other);
    EXPECT_GT(scene->getChildren().size(), before) << "the mini-profile";
    // One sound in total for the two calls above.
    EXPECT_EQ(sounds(32), 1);
}

TEST_F(JpEventDinnerHelpWindowsTest, TheCloseButtonRefreshesTheOpenerAndTheBackKeyDoesNot) {
    JpEventDinnerHelpLayer* w = openHelp(reply("dinner_help_list.json"));
    ASSERT_NE(w, nullptr);
    w->onKeyReleased(EventKeyboard::KeyCode::KEY_BACK, nullptr);
    // Must be read before the second window opens, since both windows count into closed. The 1 at
    // the end then belongs to the close button alone.
    EXPECT_EQ(closed, 0);
    JpEventDinnerHelpLayer* again = openHelp(reply("dinner_help_list.json"));
    ASSERT_NE(again, nullptr);
    again->menuCloseCallback(nullptr);
    EXPECT_EQ(closed, 1);
}

TEST_F(JpEventDinnerHelpWindowsTest, TheHelpedListFillsTwoColumns) {
    // Two buddies fill a row, and an odd one stands alone in the last: 3 buddies give 2 rows with
    // 1 cell in the last, 2 buddies give 1 full row.
    const struct {
        const char* name;
        int buddies;
        size_t rows;
        size_t lastRowCells;
    } cases[] = {{"empty", 0, 0, 0}, {"three", 3, 2, 1}, {"two", 2, 1, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Json::Value list = reply("dinner_helped_list.json");
        // Cuts the sample reply's buddies down to the number of the case.
        list["buddy"].resize(static_cast<Json::Value::ArrayIndex>(c.buddies));
        answer(script("dinner_accept_list"), list);
        auto* w = show(JpEventDinnerHelperLayer::create(dinnertest::kEventNo));
        pump();
        ASSERT_NE(w, nullptr);
        auto& rows = w->getListView()->getItems();
        ASSERT_EQ(rows.size(), c.rows);
        // Without rows there is no last row or first cell to look at.
        if (!c.rows) continue;
        EXPECT_EQ(rows.back()->getChildren().size(), c.lastRowCells);
        Node* left = rows.at(0)->getChildren().at(0);
        Node* right = rows.at(0)->getChildren().at(1);
        // The cells touch the row's edges, in the row's own coordinates: the left one starts at 0,
        // the right one ends at 876.
        EXPECT_FLOAT_EQ(left->getBoundingBox().getMinX(), 0);
        EXPECT_FLOAT_EQ(right->getBoundingBox().getMaxX(), 876);
        // The loop overwrites the text at each label, so what remains is the cell's last label,
        // the count.
        std::string count;
        for (Node* n : left->getChildren())
            if (auto* l = dynamic_cast<Label*>(n)) count = l->getString();
        EXPECT_EQ(count, "4번 도와줌") << "the first buddy's count";
        // Requests of earlier cases stay recorded, so the newest one is read.
        EXPECT_EQ(bodies(script("dinner_accept_list")).back()["event_no"].asInt(), 2);
    }
}

TEST_F(JpEventDinnerHelpWindowsTest, AFailedHelpedListStaysOpenAndEmpty) {
    // Result 8 brings up its popup, but the window neither closes nor gets rows.
    answer(script("dinner_accept_list"), result("8"));
    auto* w = show(JpEventDinnerHelperLayer::create(dinnertest::kEventNo));
    pump();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(popupsShown(8), 1);
    EXPECT_TRUE(w->getListView()->getItems().empty());
    EXPECT_TRUE(onScene(w));
}

TEST_F(JpEventDinnerHelpWindowsTest, TheGuestRewardWindowShowsTheGuestAndThePoints) {
    int next = 0;
    auto* w = show(JpEventDinnerGuestRewardLayer::create(2, 1, 1, 12345, [&next] { ++next; }));
    ASSERT_NE(w, nullptr);
    // The points are shown with a leading asterisk and thousands separators.
    EXPECT_EQ(w->getPointLabel()->getString(), "*12,345");
    ASSERT_NE(w->getNameLabel(), nullptr);
    EXPECT_EQ(w->getNameLabel()->getString(), "미식가 김씨");
    EXPECT_NE(w->getGuestPicture(), nullptr);
    // A missing close item counts as hidden, so the check holds whether the item is absent or only
    // invisible.
    EXPECT_EQ(w->getCloseItem() ? w->getCloseItem()->isVisible() : false, false) << "no close button";
    w->onKeyReleased(EventKeyboard::KeyCode::KEY_BACK, nullptr);
    EXPECT_EQ(next, 0) << "the back key calls nothing";
    // A second window is opened for the button; next is still 0 here, so the 1 below comes from
    // the press.
    auto* again = show(JpEventDinnerGuestRewardLayer::create(2, 1, 1, 5, [&next] { ++next; }));
    press(again->getNextButton());
    EXPECT_EQ(next, 1);
    EXPECT_EQ(sounds(32), 1);
}

TEST_F(JpEventDinnerHelpWindowsTest, TheCoolTimeWindowByPriceAndTimeLeft) {
    // The skip button needs both a price above 0 and time left, while the countdown needs only
    // time left. Price 0 with 90 seconds therefore counts down without a skip, and price 5 with 0
    // seconds has neither.
    const struct {
        const char* name;
        float left;
        int price;
        bool skip;
        bool scheduled;
    } cases[] = {{"price 0", 90, 0, false, true},
                 {"price 5", 90, 5, true, true},
                 {"no time left", 0, 5, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int skips = 0;
        auto* w =
            show(JpEventDinnerHelpSendCoolTimeLimitLayer::create(c.left, c.price, [&skips] { ++skips; }));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->getTitleLabel()->getString(), "도움 대기 시간");
        EXPECT_EQ(w->getSkipButton() != nullptr, c.skip);
        const Rect t = w->getTableRect();
        // With a skip button the two stand 200 to either side of the table's middle; alone, the OK
        // button takes the middle.
        EXPECT_FLOAT_EQ(w->getOkButton()->getPosition().x, t.getMidX() + (c.skip ? 200 : 0));
        if (c.skip) {
            EXPECT_FLOAT_EQ(w->getSkipButton()->getPosition().x, t.getMidX() - 200);
        }
        const float before = w->getRemainTime();
        // A little over one second, enough for the countdown to move. Where nothing is scheduled
        // the time must stay at 0 and not go below it.
        TestDriver::advance(1.05f);
        EXPECT_EQ(w->getRemainTime() < before, c.scheduled);
        EXPECT_EQ(skips, 0);
    }
}

TEST_F(JpEventDinnerHelpWindowsTest, AtZeroTheCoolTimeWindowDropsTheSkip) {
    int skips = 0;
    auto* w = show(JpEventDinnerHelpSendCoolTimeLimitLayer::create(2, 5, [&skips] { ++skips; }));
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->getSkipButton(), nullptr);
    std::string text;
    // The expected text is built with the same helper and the same format, so this checks that the
    // label shows 2 seconds left, not how a time is worded.
    GCCommonUtil::splitRemainTimeData(2, text);
    EXPECT_EQ(w->getRemainTimeLabel()->getString(),
              fmtChecked("%s : %s", DownDic::getInstance()->get("remain_time"), text));
    // Three steps of 1.05 seconds outlast the 2 seconds given. The time must stop at exactly 0 and
    // not run on to a negative value.
    for (int i = 0; i < 3; ++i) TestDriver::advance(1.05f);
    EXPECT_FLOAT_EQ(w->getRemainTime(), 0);
    EXPECT_EQ(w->getSkipButton(), nullptr) << "no ruby skip for a wait that is over";
    // With the skip gone the OK button moves from 200 right of the middle back to the middle.
    EXPECT_FLOAT_EQ(w->getOkButton()->getPosition().x, w->getTableRect().getMidX());
    EXPECT_TRUE(onScene(w)) << "the window stays";
    EXPECT_EQ(skips, 0);
}

TEST_F(JpEventDinnerHelpWindowsTest, TheCoolTimeMessageIsLeftAlignedInEditionTwoOnly) {
    for (edition::Type e : {edition::Japan, edition::Korea}) {
        SCOPED_TRACE(static_cast<int>(e));
        useEdition(e);
        // The window is never put on the scene: the label and its alignment are already there
        // after create().
        auto* w = JpEventDinnerHelpSendCoolTimeLimitLayer::create(30, 0, nullptr);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->getMessageLabel()->getHorizontalAlignment(),
                  e == edition::Japan ? TextHAlignment::LEFT : TextHAlignment::CENTER);
    }
    // The loop ends in the Korean edition, so the Japanese one is set again for what still runs
    // after it.
    useEdition(edition::Japan);
}

TEST_F(JpEventDinnerHelpWindowsTest, WithoutItsRowThereIsNoCoolTimeWindow) {
    // The window depends on row 6005 of t_popup. Without it create() returns null, so callers have
    // to check the result.
    addDataRows("DELETE FROM t_popup WHERE no = 6005;");
    EXPECT_EQ(JpEventDinnerHelpSendCoolTimeLimitLayer::create(30, 5, nullptr), nullptr);
}

}  // namespace
