// The coupon tab against the loopback game server: the code typed in the entry popup (kept on a
// cancel, limited by edition), the body sent, success and refusal by reply, the missing row 600,
// the code in no log line, and a reply that comes after the tab has gone.
#include <gtest/gtest.h>

#include <string>

#include "OptionTestSupport.h"
#include "engine/text/Label.h"
#include "game/ui/option/OptionCouponLayer.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "gamecenter/layerUtil/GCEditBoxLayer.h"
#include "src/support/SceneQuery.h"

using namespace engine;
using EditEvent = extension::Control::EventType;

namespace {

const char* const kCode = "SPRING-2024-XQ7";

class OptionCouponLayerTest : public OptionFixture {
protected:
    // Opens the entry popup with the field, types the text and confirms or cancels.
    void enter(OptionCouponLayer* tab, const std::string& text, bool confirm) {
        // Called directly with no sender. The popup is then looked up from the scene, not from the
        // tab. A failed ASSERT in this helper returns from the helper alone, and the calling test
        // goes on.
        tab->menuInputCallback(nullptr);
        GCEditBoxLayer* entry = testsupport::findNode<GCEditBoxLayer>(scene);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->getString(), tab->getCodeLabel()->getString()) << "it starts with the code";
        // The keyboard has to be open on this field before text can be typed into it.
        entry->getEditBox()->openKeyboard();
        ASSERT_TRUE(TestDriver::typeText(text));
        if (confirm)
            entry->complete(nullptr, EditEvent::TOUCH_UP_INSIDE);
        else
            entry->cancel(nullptr, EditEvent::TOUCH_UP_INSIDE);
        // One frame passes before the caller reads the tab's label.
        TestDriver::step();
    }
    std::string code(OptionCouponLayer* tab) const { return tab->getCodeLabel()->getString(); }
    // The reply must be set with answerResult before this call, as the request is sent and
    // answered within it.
    void redeem(OptionCouponLayer* tab) {
        tap(tradeButton(tab));
        pump();
    }
    static Node* tradeButton(OptionCouponLayer* tab) { return named(tab, "popup_btn_coupon_trade"); }
};

TEST_F(OptionCouponLayerTest, PageStandsWhereItShould) {
    OptionCouponLayer* tab = showTab<OptionCouponLayer>();
    ASSERT_NE(tab, nullptr);
    Node* trade = tradeButton(tab);
    ASSERT_NE(trade, nullptr);
    EXPECT_EQ(trade->getPosition(), Vec2(501, 158));
    EXPECT_EQ(tab->getCodeLabel()->getPosition(), Vec2(501, 350));
    EXPECT_EQ(code(tab), "");
}

TEST_F(OptionCouponLayerTest, EnteredCodeIsSentAndClearedOnSuccess) {
    struct Case {
        const char* name;
        Json::Value result;
    };
    // The server's result may come as a number or as text, and both forms of zero mean success.
    const Case cases[] = {{"number 0", Json::Value(0)}, {"text \"0\"", Json::Value("0")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Request bodies pile up over the cases, so each case counts from what was there before:
        // the second one starts at one and expects two.
        const size_t before = bodies("6_set_coupon.php").size();
        OptionCouponLayer* tab = showTab<OptionCouponLayer>();
        ASSERT_NE(tab, nullptr);
        enter(tab, kCode, true);
        EXPECT_EQ(code(tab), kCode);
        answerResult(c.result);
        // Cleared after the typing, so the log lines searched below are those written from the tap
        // on: sending, reply and message box.
        TestDriver::clearJournal();
        redeem(tab);
        const auto sent = bodies("6_set_coupon.php");
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_EQ(sent.back()["coupon_no"].asString(), kCode);
        EXPECT_EQ(sent.back()["user_id"].asString(), "player-1");
        EXPECT_EQ(sent.back()["session"].asString(), "sess-1");
        // The label is already empty when the reply has been handled, before the extra frame that
        // the message box is given.
        EXPECT_EQ(code(tab), "") << "the field empties";
        TestDriver::step();
        EXPECT_EQ(popupsShown(600), 1);
        // Every log line is searched for the code, because a coupon code is worth something to
        // whoever reads it there.
        for (const std::string& line : TestDriver::journal("log"))
            EXPECT_EQ(line.find(kCode), std::string::npos) << line;
        tab->removeFromParent();
        // The message box hangs in the scene and outlives the tab. The search starts afresh after
        // each removal until none is left, so the next case counts and finds only its own nodes.
        for (BasePopupLayer* box = testsupport::findNode<BasePopupLayer>(scene); box;
             box = testsupport::findNode<BasePopupLayer>(scene))
            box->removeFromParent();
    }
}

TEST_F(OptionCouponLayerTest, EmptyFieldSendsAnEmptyCode) {
    OptionCouponLayer* tab = showTab<OptionCouponLayer>();
    ASSERT_NE(tab, nullptr);
    answerResult(Json::Value(0));
    redeem(tab);
    // The callback is called directly because the box from the first reply now lies over the
    // button. A second request must still go out, which makes two bodies.
    tab->menuTradeCallback(nullptr);  // again, under the message box
    pump();
    const auto sent = bodies("6_set_coupon.php");
    ASSERT_EQ(sent.size(), 2u);
    for (const Json::Value& body : sent) {
        // The type is checked as well, since asString on a JSON null also gives an empty string
        // and would hide a field sent without text.
        EXPECT_TRUE(body["coupon_no"].isString());
        EXPECT_EQ(body["coupon_no"].asString(), "");
    }
}

TEST_F(OptionCouponLayerTest, RefusalShowsItsRowAndKeepsTheCode) {
    struct Case {
        const char* name;
        Json::Value result;
        int row;
    };
    // A refusal picks the popup row of its own number, here text 2 for row 2. A reply with a null
    // result falls to row 1.
    const Case cases[] = {{"refused", Json::Value("2"), 2}, {"no result", Json::Value(), 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OptionCouponLayer* tab = showTab<OptionCouponLayer>();
        ASSERT_NE(tab, nullptr);
        enter(tab, kCode, true);
        answerResult(c.result);
        TestDriver::clearJournal();
        redeem(tab);
        TestDriver::step();
        // Unlike on success, the code stays in the field, so the player can correct it instead of
        // typing it all again.
        EXPECT_EQ(code(tab), kCode);
        EXPECT_EQ(popupsShown(c.row), 1);
        EXPECT_EQ(popupsShown(600), 0);
        tab->removeFromParent();
        for (BasePopupLayer* box = testsupport::findNode<BasePopupLayer>(scene); box;
             box = testsupport::findNode<BasePopupLayer>(scene))
            box->removeFromParent();
    }
}

TEST_F(OptionCouponLayerTest, WithoutRow600TheFieldIsEmptiedAllTheSame) {
    // The row is taken out before the tab exists, so the success path finds no text for its
    // message. Emptying the field must not depend on that box.
    addDataRows("DELETE FROM t_popup WHERE no = 600;");
    OptionCouponLayer* tab = showTab<OptionCouponLayer>();
    ASSERT_NE(tab, nullptr);
    enter(tab, kCode, true);
    answerResult(Json::Value(0));
    // Popups journalled while the code was being entered are dropped here, so the empty journal at
    // the end speaks of the redemption alone.
    TestDriver::clearJournal();
    redeem(tab);
    TestDriver::step();
    EXPECT_EQ(code(tab), "");
    EXPECT_EQ(testsupport::findNode<BasePopupLayer>(scene), nullptr) << "no box, not even the fallback row";
    EXPECT_TRUE(TestDriver::journal("popup").empty());
}

TEST_F(OptionCouponLayerTest, CancelKeepsTheCode) {
    OptionCouponLayer* tab = showTab<OptionCouponLayer>();
    ASSERT_NE(tab, nullptr);
    enter(tab, kCode, true);
    // The second entry opens with the first code in it. What is typed there must not reach the
    // label when the popup is cancelled.
    enter(tab, "OTHER", false);
    EXPECT_EQ(code(tab), kCode);
}

TEST_F(OptionCouponLayerTest, EntryLimitByEdition) {
    struct Case {
        edition::Type edition;
        int limit;
    };
    for (const Case& c : {Case{edition::Korea, 100}, Case{edition::Global, 150}, Case{edition::Japan, 100}}) {
        SCOPED_TRACE(c.limit);
        // The edition is set before the tab and its popup are made, as the limit is expected to
        // follow it.
        edition::set(c.edition);
        OptionCouponLayer* tab = showTab<OptionCouponLayer>();
        ASSERT_NE(tab, nullptr);
        tab->menuInputCallback(nullptr);
        GCEditBoxLayer* entry = testsupport::findNode<GCEditBoxLayer>(scene);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->getMaxLength(), c.limit);
        entry->getEditBox()->openKeyboard();
        // Grows in steps of four characters until at least 20 over the limit: 120 for a limit of
        // 100, 172 for 150. The text is plain ASCII, so bytes and characters count the same in
        // substr. The first 100 characters end in a space, which must be kept too.
        std::string typed;
        while (typed.size() < static_cast<size_t>(c.limit) + 20) typed += "ABC ";
        ASSERT_TRUE(TestDriver::typeText(typed));
        entry->complete(nullptr, EditEvent::TOUCH_UP_INSIDE);
        TestDriver::step();
        EXPECT_EQ(code(tab), typed.substr(0, static_cast<size_t>(c.limit))) << "no more can be typed";
        tab->removeFromParent();
    }
}

TEST_F(OptionCouponLayerTest, ReplyAfterTheTabHasGoneIsDropped) {
    OptionCouponLayer* tab = showTab<OptionCouponLayer>();
    ASSERT_NE(tab, nullptr);
    answerResult(Json::Value(0));
    server->hold();  // the answer comes after the journal is cleared, however fast the server is
    // Sends without going through the field or the button. The tab is then removed while the
    // request is still waiting at the held server.
    tab->sendDataCoupon(kCode);
    tab->removeFromParent();
    TestDriver::step();
    // From here on only the late reply can write the log line looked for below.
    TestDriver::clearJournal();
    server->release();
    pump();
    EXPECT_TRUE(TestDriver::journalContains("log", "has gone, the answer is dropped"));
    EXPECT_EQ(popupsShown(600), 0);
}

}  // namespace
