// The master's hand-over popup over the loopback server: the member list it asks for, ticking one
// member at a time, the leave request's target, the empty list, the event guard and the success.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/util/Edition.h"
#include "engine/Random.h"
#include "engine/TestDriver.h"
#include "franchise/FranChiseChangeMasterPopUp.h"
#include "game/manager/JpEventManager.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/layerUtil/GCTapLayer.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "gamecenter/util/GCTextDb.h"
#include "src/gamecenter/GCPacketTestSupport.h"
#include "src/support/SceneQuery.h"

namespace {

using engine::TestDriver;
constexpr auto kUp = engine::extension::Control::EventType::TOUCH_UP_INSIDE;

// Rows 0, 1 and 2 of the list become m-a, m-b and m-c, and the tests tick members by these row
// numbers.
const char kThree[] = R"({"result":"0","user_list":[)"
                      R"({"user_id":"m-a","nickname":"A","level":"9","member_type":"1"},)"
                      R"({"user_id":"m-b","nickname":"B","level":"4","member_type":"2"},)"
                      R"({"user_id":"m-c","nickname":"C","level":"2","member_type":"3"}]})";

// A test opens the popup on a given member list, ticks rows and calls leave(), which goes through
// the confirming question and reports the target that was sent.
class FranChiseChangeMasterTest : public GCPacketTest {
protected:
    // One test switches to the Japanese edition, and the setting would otherwise reach the tests
    // that run after it.
    void TearDown() override {
        edition::set(edition::Korea);
        GCPacketTest::TearDown();
    }
    // An empty `done` stands for a popup without a callback. The member list has arrived and its
    // rows are built by the time this returns.
    FranChiseChangeMasterPopUp* open(const char* members, const std::function<void()>& done = {}) {
        answerJson("30_frn_member_list.php", members);
        FranChiseChangeMasterPopUp* p = FranChiseChangeMasterPopUp::create(done);
        EXPECT_NE(p, nullptr);
        scene->addChild(p);
        GCSceneTest::deliver();
        return p;
    }
    // Taps a row's check box as the player does: the item switches, then the popup hears of it.
    static void tick(FranChiseChangeMasterPopUp* p, size_t row) {
        GCToggleLayer* t = p->getToggles().at(row);
        t->getToggleItem()->activate();
    }
    // Completes and confirms; the target the leave request carried, or "" when none went out.
    std::string leave(FranChiseChangeMasterPopUp* p) {
        // sent() returns the requests of the whole test, so the count before the tap is what tells
        // a new request from an earlier case's. Without it a leave that sent nothing would return
        // the previous target.
        const size_t before = sent("30_frn_leave.php").size();
        p->clickComplete(nullptr, kUp);
        // The request goes out after OK on the question, so confirming has to come before the
        // delivery. The question is expected under the franchise event too, where the leave is
        // stopped only afterwards.
        confirm();
        GCSceneTest::deliver();
        const auto all = sent("30_frn_leave.php");
        return all.size() > before ? all.back().body["target_id"].asString() : std::string();
    }
    void confirm() {
        GCPopUp* ask = nullptr;
        // The hand-over popup is a GCPopUp itself and has to be passed over. Of the others the
        // last in child order is taken as the question.
        for (engine::Node* child : scene->getChildren()) {
            auto* popup = dynamic_cast<GCPopUp*>(child);
            if (popup && !dynamic_cast<FranChiseChangeMasterPopUp*>(child)) ask = popup;
        }
        // A failed assertion here leaves only this helper. leave() goes on and returns "" if
        // nothing was sent.
        ASSERT_NE(ask, nullptr);
        // Text 223 shows that the popup found is the leave question and not some other message.
        EXPECT_TRUE(gctest::hasLabel(ask, GCTextDb::getInstance()->getGameCenterText(223)));
        ask->clickOk(nullptr, kUp);
    }
};

// Ticking A and then B leaves B alone, so m-b is sent. Ticking A twice takes the tick off again
// and sends "0", the same as ticking nobody.
TEST_F(FranChiseChangeMasterTest, TheTargetIsTheOneTickedMember) {
    const struct {
        const char* name;
        std::vector<size_t> ticks;
        const char* target;
    } cases[] = {{"none", {}, "0"}, {"A then B", {0, 1}, "m-b"}, {"A twice", {0, 0}, "0"}, {"C", {2}, "m-c"}};
    for (const auto& c : cases) {
        FranChiseChangeMasterPopUp* p = open(kThree);
        ASSERT_EQ(p->getMemberList()->getItemSize(), 3) << c.name;
        ASSERT_EQ(p->getToggles().size(), 3u);
        for (size_t row : c.ticks) tick(p, row);
        // Holds for "A then B" alone: "A twice" has two ticks as well, but on the same row. Row 0
        // must have switched back when row 1 was ticked.
        if (c.ticks.size() == 2 && c.ticks[0] != c.ticks[1]) {
            EXPECT_EQ(p->getToggles()[c.ticks[0]]->getToggleItem()->getSelectedIndex(), 0u) << "A unticked";
        }
        answerJson("30_frn_leave.php", R"({"result":"1"})");  // refused: the popup stays for the next case
        EXPECT_EQ(leave(p), c.target) << c.name;
        p->close();
    }
    // The first list request stands for the four of them, since each case asks in the same way.
    const Json::Value body = sent("30_frn_member_list.php").at(0).body;
    EXPECT_EQ(body["user_id"].asString(), "u-1");
    EXPECT_EQ(body["session"].asString(), "s-1");
    // The cases make 5 ticks in all (0, 2, 2 and 1). The check asks for at least 3 sounds and
    // leaves the exact number open.
    EXPECT_GE(sounds("fx_ui_button_03_checkbox.ogg"), 3u);
}

TEST_F(FranChiseChangeMasterTest, AnEmptyListAsksAtOnceAndStaysHiddenOnCancel) {
    FranChiseChangeMasterPopUp* p = open(R"({"result":"0","user_list":[]})");
    // With nobody to choose there is nothing to show, so the popup hides itself and the leave
    // question comes up without a tap on the complete button.
    EXPECT_FALSE(p->isVisible());
    // Cancel: the hidden popup is the top of the back-key stack; the next back key closes it.
    GCPopUp* ask = dynamic_cast<GCPopUp*>(GCKeyBackManager::getInstance()->topKeyBackLayer());
    ASSERT_NE(ask, nullptr);
    ASSERT_NE(ask, p);
    ask->clickClose(ask, kUp);
    EXPECT_EQ(GCKeyBackManager::getInstance()->topKeyBackLayer(), p);
    // The back key takes the popup out of the scene, which may hold the last reference. The extra
    // one keeps it alive for the getParent() check and is given back right after.
    p->retain();
    TestDriver::keyRelease(static_cast<engine::EventKeyboard::KeyCode>(6));
    TestDriver::step();
    EXPECT_EQ(p->getParent(), nullptr);
    p->release();
    EXPECT_TRUE(sent("30_frn_leave.php").empty());

    // OK sends "0", even with a tick remembered from nothing.
    p = open(R"({"result":"0"})");
    answerJson("30_frn_leave.php", R"({"result":"1"})");
    confirm();
    GCSceneTest::deliver();
    // Cancelling sent nothing in the first half, so this is the test's one leave request.
    ASSERT_EQ(sent("30_frn_leave.php").size(), 1u);
    EXPECT_EQ(sent("30_frn_leave.php")[0].body["target_id"].asString(), "0");
}

TEST_F(FranChiseChangeMasterTest, SuccessRunsTheCallbackThenCloses) {
    bool stillShown = false;
    int calls = 0;
    FranChiseChangeMasterPopUp* p = nullptr;
    // The callback captures p by reference because open() has not returned yet when the lambda is
    // made. By the time it runs, p has been assigned.
    p = open(kThree, [&] {
        ++calls;
        stillShown = p->getParent() != nullptr;
    });
    tick(p, 1);
    // No reply is set for the leave script in this test, so the success comes from the default
    // one.
    EXPECT_EQ(leave(p), "m-b");
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(stillShown) << "the callback runs before the removal";
    EXPECT_EQ(testsupport::findNode<FranChiseChangeMasterPopUp>(scene), nullptr);
    EXPECT_TRUE(logged("FranChiseChangeMasterPopUp complete"));

    // Without a callback it just closes.
    FranChiseChangeMasterPopUp* plain = open(kThree);
    ASSERT_NE(plain, nullptr);
    // Nobody is ticked here, and the leave still goes out with "0" and closes the popup when it
    // succeeds.
    EXPECT_EQ(leave(plain), "0");
    EXPECT_EQ(testsupport::findNode<FranChiseChangeMasterPopUp>(scene), nullptr);
}

TEST_F(FranChiseChangeMasterTest, TheFranchiseEventStopsTheLeave) {
    FranChiseChangeMasterPopUp* p = open(kThree);
    // Edition, clock and event are set after the list is up, so they bear on the leave alone.
    edition::set(edition::Japan);
    engine::Clock::setFixed(1700000000);
    JpEventManager::getInstance()->addJpEvent(
        JpEvent::create(4, 1700000000 - 10, 1700000000 + 100, 1700000000 + 200, false));
    tick(p, 0);
    // "" means that the number of leave requests didn't grow, although the question was confirmed.
    EXPECT_EQ(leave(p), "");
    EXPECT_NE(testsupport::findNode<BasePopupLayer>(scene), nullptr);
    // The popup stays behind the notice, so the player can try again or close it.
    EXPECT_NE(p->getParent(), nullptr);
}

// The left button and the back key close it without a request.
TEST_F(FranChiseChangeMasterTest, ClosingSendsNothing) {
    FranChiseChangeMasterPopUp* p = open(kThree);
    p->clickClose(p, kUp);
    EXPECT_EQ(testsupport::findNode<FranChiseChangeMasterPopUp>(scene), nullptr);
    open(kThree);
    // Code 47 must close the popup just as code 6 does in the empty-list test.
    TestDriver::keyRelease(static_cast<engine::EventKeyboard::KeyCode>(47));
    TestDriver::step();
    EXPECT_EQ(testsupport::findNode<FranChiseChangeMasterPopUp>(scene), nullptr);
    GCSceneTest::deliver();
    EXPECT_TRUE(sent("30_frn_leave.php").empty());
}

}  // namespace
