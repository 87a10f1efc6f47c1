// The cook-fast popups: the confirmation's mute line stored at every toggle, and the item choice:
// entries by stock, a tap against a drag, the countdown and its end, row 221 once the time is up,
// the list filled once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ui/Bar.h"
#include "base/util/StringUtil.h"
#include "engine/text/Label.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/InvenItemManager.h"
#include "game/ui/popup/CookFastPopupLayer.h"
#include "src/game/object/ObjectTestSupport.h"
#include "src/game/ui/popup/PopupTestSupport.h"
#include "src/support/CountdownFrames.h"
#include "src/support/SceneQuery.h"
#include "support/TestPaths.h"

using namespace engine;
using popuptest::centreOf;

namespace {

// Plays the two cook-fast popups against a small data set of their own, by touches, keys and
// driver time. These rows, the picture frames and the stock are in place before a popup is
// created, because its entries and texts come from them. The item list hands a chosen entry to a
// callback that records it, and the countdown tests advance time and read the label, the gauge and
// the scheduled step. The confirmation tests follow one stored flag from the toggle to the
// configuration and back.
const char* kCookFastSql = R"SQL(
CREATE TABLE t_jpcookfast_multi (no INTEGER PRIMARY KEY, name TEXT, item_no INTEGER);
INSERT INTO t_jpcookfast_multi VALUES (3, 'half time', 1003), (1, 'ten minutes', 1001), (2, 'an hour', 1002),
    (4, 'a day', 1004), (5, 'a week', 1005);
INSERT INTO t_item VALUES (1001, 'ten minutes', 1, 0, 0, 0, 0, 'item_1001.png'),
    (1002, 'an hour', 1, 0, 0, 0, 0, 'item_1002.png'), (1003, 'half time', 1, 0, 0, 0, 0, 'item_1003.png'),
    (1004, 'a day', 1, 0, 0, 0, 0, 'item_1004.png'), (1005, 'a week', 1, 0, 0, 0, 0, 'item_1005.png');
INSERT INTO t_popup VALUES (5802, 0, 'Cook fast', 'Finish the cooking now?', '', 'ok', '', 0, 0, 0),
    (221, 0, 'Done', 'The cooking is over', '', 'ok', '', 0, 0, 0);
INSERT INTO t_object VALUES (5101, 5101, 'icon.png', 'obj_anim/obj_cook.ExportJson', 'null', 0, 0);
INSERT INTO t_object_property (no, name, type, function_type, fixed_type) VALUES (5101, 'grill', 51, 2, 8);
)SQL";

// Two opaque colours that differ clearly, so an entry and the list background behind it can be
// told apart.
const Color4B kEntryColor(240, 200, 120, 255);
const Color4B kListBackColor(90, 140, 200, 255);

class CookFastPopupTest : public popuptest::PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        // The second script creates only its own table and also inserts into the object tables, so
        // the script that makes those has to stand first.
        gametest::execDataSql(objecttest::objectTablesSql() + kCookFastSql);
        popuptest::addCheckFrames();
        popuptest::addFrame("objectstatebar_gaugetable.png", Color4B(40, 40, 40, 255), 180, 28);
        popuptest::addFrame("objectstatebar_gauge.png", Color4B(80, 220, 80, 255), 172, 20);
        popuptest::addFrame("shop_itemtable_small.png", kEntryColor, 219, 264);
        popuptest::addFrame("popup_listtable9.png", kListBackColor, 30, 30);
        InvenItemManager* items = InvenItemManager::getInstance();
        // Item 1002 gets no stock, which makes it the one disabled entry. The others hold 1200,
        // enough to need a thousands separator.
        for (int no : {1001, 1002, 1003, 1004, 1005}) items->setNum(no, 0, no == 1002 ? 0 : 1200);
    }
    // Both times are in seconds, and the gauge shows total less remain. The callback captures the
    // fixture and stores the bare pointer, so an entry in chosen is valid only as long as its
    // popup lives.
    CookFastItemSelectPopupLayerJp* choice(long remain, long total = 3600) {
        return show(CookFastItemSelectPopupLayerJp::create(5101, remain, total,
                                                           [this](Ref* s) { chosen.push_back(s); }));
    }
    // A list cell wraps the entry as its first child, so the cell itself is not what gets tapped
    // or reported. An index without a cell gives null.
    static CookFastItemSelectItem* entry(CookFastItemSelectPopupLayerJp* p, int index) {
        ui::Widget* cell = p->getListView()->getItem(index);
        return cell ? dynamic_cast<CookFastItemSelectItem*>(cell->getChildren().at(0)) : nullptr;
    }
    // Counts journal lines for that popup row, so several boxes of the same row are counted one by
    // one.
    int boxesOf(int row) { return popuptest::count("popup", "BasePopupLayer row " + std::to_string(row)); }
    std::vector<Ref*> chosen;
};

TEST_F(CookFastPopupTest, EntriesInRowOrderWithTheirStock) {
    CookFastItemSelectPopupLayerJp* p = choice(600);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->getListView()->getItems().size(), 5u);
    // The data rows are inserted as 3, 1, 2, 4, 5, but the entries must follow the row number, so
    // item 1001 comes first and 1003 third. An item without stock stays in the list and is only
    // disabled.
    const struct {
        int tag;
        const char* stock;
        bool enabled;
    } expected[] = {{1001, "*1,200", true},
                    {1002, "*0", false},
                    {1003, "*1,200", true},
                    {1004, "*1,200", true},
                    {1005, "*1,200", true}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        CookFastItemSelectItem* e = entry(p, i);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->getTag(), expected[i].tag);
        ASSERT_NE(e->getStockLabel(), nullptr);
        EXPECT_EQ(e->getStockLabel()->getString(), expected[i].stock);
        EXPECT_EQ(e->isEnabled(), expected[i].enabled);
        EXPECT_EQ(e->getContentSize(), CookFastItemSelectItem::GetSize());
    }
    const Rect t = p->getTableRect();
    EXPECT_FLOAT_EQ(p->getListView()->getPosition().y, t.origin.y + 275);
    EXPECT_FLOAT_EQ(p->getListView()->getContentSize().width, t.size.width - 100);
    EXPECT_EQ(p->getChildByName("station_name")
                  ? static_cast<Label*>(p->getChildByName("station_name"))->getString()
                  : std::string(),
              "grill");
}

TEST_F(CookFastPopupTest, ATapChoosesAnEnabledEntryAndADragNothing) {
    CookFastItemSelectPopupLayerJp* p = choice(600);
    // A choice removes the popup at once. The reference keeps the popup and its entries alive for
    // the checks after the tap.
    p->retain();
    // A disabled entry does nothing.
    TestDriver::tap(centreOf(entry(p, 1)));
    EXPECT_TRUE(chosen.empty());
    EXPECT_NE(p->getParent(), nullptr);
    // A drag across an entry scrolls and chooses nothing.
    const Vec2 from = centreOf(entry(p, 2));
    TestDriver::touchDown(0, from);
    // Eight moves of 25 take the finger 200 to the left. A frame runs after each, so the list sees
    // a drag in progress and not a single jump.
    for (int i = 1; i <= 8; ++i) {
        TestDriver::touchMove(0, from - Vec2(25.0f * i, 0));
        TestDriver::step();
    }
    TestDriver::touchUp(0, from - Vec2(200, 0));
    TestDriver::step();
    EXPECT_TRUE(chosen.empty()) << "a drag never chooses";
    // A plain tap hands the entry over and removes the popup at once, without sound.
    CookFastItemSelectItem* fourth = entry(p, 3);
    // The centre is worked out only now, because the drag may have moved the entries.
    TestDriver::tap(centreOf(fourth));
    ASSERT_EQ(chosen.size(), 1u);
    // The callback receives the entry itself as sender, and its tag is the item number, so the
    // caller can tell what was chosen.
    EXPECT_EQ(chosen[0], fourth);
    EXPECT_EQ(static_cast<Node*>(chosen[0])->getTag(), 1004);
    EXPECT_EQ(p->getParent(), nullptr) << "removed at once";
    EXPECT_EQ(popuptest::count("audio", ".ogg"), 0);
    p->release();
}

TEST_F(CookFastPopupTest, TheCountdownRunsToZeroThenAChoiceShowsRow221) {
    CookFastItemSelectPopupLayerJp* p = choice(3, 10);
    EXPECT_EQ(p->getTimeLabel()->getString(), timeStr(3));
    // With 3 of 10 seconds left the gauge stands at 10 - 3 = 7.
    EXPECT_EQ(p->getGauge()->getValue(), 7);
    // Slightly more than a second, so that one full step surely passes: the label goes to 2 and
    // the gauge to 8.
    TestDriver::advance(1.05f);
    EXPECT_EQ(p->getTimeLabel()->getString(), timeStr(2));
    EXPECT_EQ(p->getGauge()->getValue(), 8);
    // Runs far past the end, 6.05 seconds in all against 3, so a countdown that was not stopped at
    // 0 would go negative and overfill the gauge.
    TestDriver::advance(5.0f);
    EXPECT_EQ(p->getRemainTime(), 0);
    EXPECT_EQ(p->getTimeLabel()->getString(), timeStr(0));
    EXPECT_EQ(p->getGauge()->getValue(), 10) << "stops full";
    EXPECT_FALSE(p->isScheduled("cookfast_remain")) << "the step is unscheduled at 0";
    TestDriver::tap(centreOf(entry(p, 0)));
    EXPECT_TRUE(chosen.empty());
    // A few frames pass before the boxes are counted.
    TestDriver::advance(0.2f);
    EXPECT_EQ(boxesOf(221), 1) << "row 221 over the list";
    EXPECT_NE(p->getParent(), nullptr) << "the list stays open";
}

// The countdown stops with the step that reaches 0, and a choice from then on is too late.
TEST_F(CookFastPopupTest, TheCountdownStopsOnItsLastStepAtSixtyFramesASecond) {
    for (const testsupport::CountdownEnd& end : testsupport::kCountdownEnds) {
        SCOPED_TRACE(end.seconds);
        // Created and added here directly, with no frame run by this test before the counting
        // starts, since the result is compared to the exact frame.
        CookFastItemSelectPopupLayerJp* p = CookFastItemSelectPopupLayerJp::create(
            5101, end.seconds, 3600, [this](Ref* s) { chosen.push_back(s); });
        ASSERT_NE(p, nullptr);
        scene->addChild(p);
        // Counts frames until the step is no longer scheduled, and compares with the frame listed
        // for that duration.
        EXPECT_EQ(testsupport::framesUntilEnd(end, [p] { return !p->isScheduled("cookfast_remain"); }),
                  end.frame);
        // The value must be exactly 0, with no small remainder left from adding up frame times.
        EXPECT_EQ(p->getRemainTime(), 0.0);
        EXPECT_EQ(p->getTimeLabel()->getString(), timeStr(0));
        EXPECT_EQ(p->getGauge()->getValue(), 3600);
        // Called directly in the state the last step left, with no touch and no further frame, so
        // a choice must already be refused at that moment.
        p->listItemCallback(entry(p, 0));
        EXPECT_TRUE(chosen.empty()) << "the time is over";
        p->removeFromParent();
    }
}

TEST_F(CookFastPopupTest, OpenedAtZeroNoCountdownAFullGaugeAndRow221) {
    // With nothing left of 600 seconds the gauge starts at its maximum, 600 - 0, and no step is
    // scheduled.
    CookFastItemSelectPopupLayerJp* p = choice(0, 600);
    EXPECT_FALSE(p->isScheduled("cookfast_remain"));
    EXPECT_EQ(p->getGauge()->getValue(), 600);
    EXPECT_EQ(p->getGauge()->getMaxValue(), 600);
    EXPECT_EQ(p->getTimeLabel()->getString(), timeStr(0));
    for (int i : {0, 3}) {
        SCOPED_TRACE(i);
        // activate() needs no touch, so a box opened by the first entry cannot get in the way of
        // the second. Two late choices give two boxes of row 221.
        entry(p, i)->activate();
    }
    TestDriver::advance(0.2f);
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(boxesOf(221), 2);
}

TEST_F(CookFastPopupTest, ReenteringTheSceneFillsTheListOnce) {
    CookFastItemSelectPopupLayerJp* p = choice(600);
    // Without this reference, taking the popup off the scene would destroy it before it can be
    // added again.
    p->retain();
    ASSERT_TRUE(p->isListBuilt());
    p->removeFromParent();
    scene->addChild(p);
    TestDriver::step();
    // Entering a second time must leave five entries. A list filled on each entry would hold ten.
    EXPECT_EQ(p->getListView()->getItems().size(), 5u);
    p->release();
}

TEST_F(CookFastPopupTest, TheConfirmationStoresNotice4AtEveryToggle) {
    struct Case {
        const char* name;
        int taps;
        bool ok;  // left by OK, else by the back key
        bool stored;
        int okCalls;
    };
    // The flag follows the number of taps and not the way out: one tap and the back key store it,
    // two taps clear it again. OK calls the handler once and the back key never does.
    const Case cases[] = {
        {"ticked, back key", 1, false, true, 0},
        {"ticked twice, back key", 2, false, false, 0},
        {"ticked, OK", 1, true, true, 1},
        {"unticked, OK", 0, true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag outlives the popup, so each case starts it from false. Otherwise the ticked
        // cases would leak into the ones after them.
        ConfigManager::getInstance()->setNotSeeAgain(4, false);
        int okCalls = 0;
        CookFastPopupLayer* p = show(CookFastPopupLayer::create([&okCalls](Ref*) { ++okCalls; }));
        ASSERT_NE(p, nullptr);
        p->retain();
        EXPECT_EQ(p->getPopupNo(), 5802);
        EXPECT_FALSE(p->getCloseItem()->isVisible()) << "no close button";
        MenuItemToggle* toggle = testsupport::findNode<MenuItemToggle>(p);
        ASSERT_NE(toggle, nullptr);
        for (int i = 0; i < c.taps; ++i) {
            TestDriver::tap(centreOf(toggle));
            // The first tap, i = 0, ticks the line and the second clears it. The flag is read
            // while the popup is still open, so it cannot depend on how the popup is closed.
            EXPECT_EQ(CookFastPopupLayer::IsNotSeeAgain(), i % 2 == 0) << "stored at once";
        }
        if (c.ok)
            TestDriver::tap(centreOf(p->getButton1()));
        else
            TestDriver::keyRelease(EventKeyboard::KeyCode::KEY_BACK);
        TestDriver::advance(0.2f);
        EXPECT_EQ(p->getParent(), nullptr);
        EXPECT_EQ(okCalls, c.okCalls);
        EXPECT_EQ(CookFastPopupLayer::IsNotSeeAgain(), c.stored);
        p->release();
    }
}

TEST_F(CookFastPopupTest, TheConfirmationNeedsItsRow) {
    gametest::execDataSql("DELETE FROM t_popup WHERE no = 5802;");
    // The screenshot test opens a box with the same null handler, so the null result here comes
    // from the deleted row.
    EXPECT_EQ(CookFastPopupLayer::create(nullptr), nullptr);
}

TEST_F(CookFastPopupTest, ScreenshotOfTheListAndTheConfirmation) {
    popuptest::usePackagedTree();
    CookFastItemSelectPopupLayerJp* list = choice(600);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(TestDriver::screenshot(std::string(TEST_BUILD_DIR) + "/cookfast_list.png"));
    ASSERT_NE(list->getTitleLabel(), nullptr);
    popuptest::expectTextShows(list->getTitleLabel(), "the title");
    popuptest::expectOnTop(list->getChildByName("list_back"), "the list background", 0.5f, 0.03f);
    popuptest::expectOnTop(entry(list, 0), "an entry's table", 0.1f, 0.5f);
    popuptest::expectTextShows(entry(list, 0)->getStockLabel(), "an entry's stock");
    // The list goes away and a frame is drawn without it, so the confirmation is not pictured over
    // it.
    list->removeFromParent();
    TestDriver::step();

    CookFastPopupLayer* box = show(CookFastPopupLayer::create(nullptr));
    ASSERT_NE(box, nullptr);
    MenuItemToggle* toggle = testsupport::findNode<MenuItemToggle>(box);
    ASSERT_NE(toggle, nullptr);
    // Taken before the tap, as the colour that the ticked toggle has to differ from at the same
    // point.
    const Color4B unticked = TestDriver::pixelAt(centreOf(toggle));
    TestDriver::tap(centreOf(toggle));
    ASSERT_TRUE(TestDriver::screenshot(std::string(TEST_BUILD_DIR) + "/cookfast_confirm.png"));
    popuptest::expectOnTop(toggle, "the check toggle");
    EXPECT_NE(TestDriver::pixelAt(centreOf(toggle)), unticked) << "the checked mark shows";
    popuptest::expectOnTop(box->getButton1(), "the OK button");
    popuptest::expectTextShows(box->getMsgLabel(), "the message");
}

}  // namespace
