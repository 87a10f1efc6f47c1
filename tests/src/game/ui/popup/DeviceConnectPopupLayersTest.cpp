// The account transfer windows: the code with its countdown and expiry, the code input with the
// lookup, the confirmation and the link of each edition, the back key, and replies that come after
// their window has closed.
#include <gtest/gtest.h>

#include "EditionPopupFixture.h"
#include "base/ui/UserPhoto.h"
#include "engine/Random.h"
#include "engine/UserDefault.h"
#include "game/ui/popup/DeviceConnectCodeCreatePopupLayerGl.h"
#include "game/ui/popup/DeviceConnectCodeInputPopupLayerGl.h"
#include "game/ui/popup/UserLoadCheckPopupLayerGl.h"
#include "gamecenter/GCInfo.h"

using engine::TestDriver;
using EditEvent = engine::extension::Control::EventType;

namespace {

// The global and the Korean free edition share the lookup script below; only their link scripts
// differ.
const char* const kCodeScript = "214_linkage_code.php";
const char* const kUserScript = "214_linkage_user.php";

// The tests register canned replies by script name, drive the windows like a player, and then read
// the recorded request bodies, the message boxes shown and the stored user id. Holding the server
// keeps a reply back until release() and pump(), so a test can act between request and answer.
class DeviceConnectTest : public EditionPopupFixture {
protected:
    // linkage_time is an absolute time in whole seconds, sent as text: the clock's value when the
    // reply is built plus expiresIn. A negative expiresIn gives a time already past. Without
    // withTime the field is missing altogether and expiresIn has no effect.
    static Json::Value codeReply(const char* code, long expiresIn, bool withTime = true) {
        Json::Value reply = result("0");
        reply["linkage_code"] = code;
        if (withTime)
            reply["linkage_time"] = std::to_string(static_cast<long>(engine::Clock::now()) + expiresIn);
        return reply;
    }
    // The level is text, as the other fields are. The id differs from the user ids in use before,
    // so a test can see when the device has changed over to the found account.
    static Json::Value foundReply() {
        Json::Value reply = result("0");
        reply["linkage_id"] = "u-77";
        reply["linkage_nickname"] = "Mina";
        reply["linkage_level"] = "12";
        return reply;
    }
    // The creation window on the scene, its code request answered in the frame after its opening
    // (held until then, so the countdown starts at the same frame however fast the answer comes).
    DeviceConnectCodeCreatePopupLayerGl* openCreate(const Json::Value& reply) {
        // The reply is registered before the window is shown, because the window asks for its code
        // on entering.
        answerScripts({{kCodeScript, reply}});
        server->hold();
        DeviceConnectCodeCreatePopupLayerGl* window = show(DeviceConnectCodeCreatePopupLayerGl::create());
        server->release();
        pump();
        return window;
    }
    // Types the code into the input window's text entry and confirms it.
    template <class W>
    void typeCode(W* window, const std::string& code) {
        // Takes the player's way: a tap on the code box opens the entry layer, the text goes in
        // through the keyboard, and complete() hands it back to the window. A failed ASSERT in
        // here ends just this helper, not the test.
        window->getCodeBox()->activate();
        GCEditBoxLayer* entry = inScene<GCEditBoxLayer>();
        ASSERT_NE(entry, nullptr) << "the text entry opens";
        // The keyboard has to be open before the text is typed; typeText() reports whether it was
        // taken.
        entry->getEditBox()->openKeyboard();
        ASSERT_TRUE(TestDriver::typeText(code));
        entry->complete(nullptr, EditEvent::TOUCH_UP_INSIDE);
        TestDriver::step();
    }
    // The input window with a found account's confirmation over it.
    template <class W>
    W* openConfirmation(const std::string& code = "AB12CD") {
        answerScripts({{kUserScript, foundReply()}});
        W* window = show(W::create());
        // ASSERT macros work only in functions that return void, so the failure is recorded here
        // and null is returned for the caller to check.
        EXPECT_NE(window, nullptr);
        if (!window) return nullptr;
        typeCode(window, code);
        // OK sends the lookup, and the pump below delivers the found account, which brings up the
        // confirmation.
        window->getOkItem()->activate();
        pump();
        TestDriver::advance(0.5f);
        return window;
    }
    static std::string timeText(const char* rendering) {
        // The label is the dictionary's caption, a colon and the time, so the tests need to give
        // just the time part.
        return std::string(DownDic::getInstance()->get("deviceconnect_code_expiration_date")) + " : " +
               rendering;
    }
};

TEST_F(DeviceConnectTest, TheCodeShowsWithItsRemainingValidityCountingDown) {
    DeviceConnectCodeCreatePopupLayerGl* window = openCreate(codeReply("AB12CD", 90));
    ASSERT_NE(window, nullptr);
    const std::vector<Json::Value> sent = bodies(kCodeScript);
    ASSERT_EQ(sent.size(), 1u) << "asked for on entering";
    EXPECT_EQ(sent[0]["user_id"].asString(), "player-1");
    EXPECT_EQ(sent[0]["session"].asString(), "sess-1");
    EXPECT_TRUE(sent[0].isMember("platform_type"));
    EXPECT_EQ(window->getCodeLabel()->getString(), "AB12CD");
    EXPECT_EQ(window->getCodeLabel()->getParent(), window->getCodeBox()) << "inside the code box";
    EXPECT_EQ(window->getTimeLabel()->getString(), timeText("1분 30초"));
    // Sampled half-way between the one-second steps.
    TestDriver::advance(0.5f);
    // Reading half a second off the steps keeps the result from depending on which side of a step
    // the last frame falls.
    std::string before = window->getTimeLabel()->getString();
    EXPECT_EQ(before, timeText("1분 30초"));
    for (int second = 1; second <= 3; ++second) {
        TestDriver::advance(1.0f);
        EXPECT_NE(window->getTimeLabel()->getString(), before) << "changes each second";
        before = window->getTimeLabel()->getString();
    }
    // Three steps from 90 leave 87 seconds, which is 1 minute and 27 seconds.
    EXPECT_EQ(before, timeText("1분 27초"));
    // This makes 0.5 + 3 + 86 = 89.5 seconds in all. Of the 90 steps 89 are done, so one second is
    // left and the expiry box must not have come yet.
    TestDriver::advance(86.0f);
    EXPECT_EQ(window->getTimeLabel()->getString(), timeText("1초"));
    EXPECT_TRUE(onScene(window));
    EXPECT_EQ(popupsShown(7008), 0);
    // Under a second left reads 0; the box comes when nothing is left.
    window->retain();
    // Two more seconds take the countdown past its 90 seconds. The window removes itself on the
    // way, and its labels are still read below, hence the reference held until the end of the
    // test.
    TestDriver::advance(2.0f);
    EXPECT_EQ(window->getTimeLabel()->getString(), timeText("0초"));
    EXPECT_EQ(window->getRemainTime(), 0);
    EXPECT_EQ(popupsShown(7008), 1) << "the expiry box at 0";
    EXPECT_FALSE(onScene(window)) << "removed at once";
    EXPECT_EQ(bodies(kCodeScript).size(), 1u) << "no new code is asked for";
    window->release();
}

TEST_F(DeviceConnectTest, TheRemainingTimeIsShownInWholeSecondsOfItsLargestUnit) {
    // A reply without a time starts no countdown, so nothing overwrites the label that the test
    // sets by hand.
    DeviceConnectCodeCreatePopupLayerGl* window = openCreate(codeReply("C", 0, false));
    ASSERT_NE(window, nullptr);
    // Fractions are cut, not rounded: 59.9 reads 59 and 0.6 reads 0. From a minute up, the two
    // largest units are shown: 3661 is 1 hour, 1 minute and 1 second, and the second is dropped;
    // 90061 is a day of 86400 plus those 3661, so the minute goes too.
    const struct {
        float seconds;
        const char* rendering;
    } cases[] = {
        {90.4f, "1분 30초"}, {59.9f, "59초"}, {3661, "1시간 1분"}, {0.6f, "0초"}, {90061, "1일 1시간"}};
    for (const auto& c : cases) {
        window->setRemainTimeLabel(c.seconds);
        EXPECT_EQ(window->getTimeLabel()->getString(), timeText(c.rendering)) << c.seconds;
    }
}

TEST_F(DeviceConnectTest, AnExpiryAlreadyPastShowsZeroWithoutTimerOrBox) {
    const struct {
        const char* name;
        Json::Value reply;
    } cases[] = {{"past", codeReply("OLD1", -30)}, {"no linkage_time", codeReply("OLD2", 0, false)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The record is emptied for each case, so that the counts of boxes below belong to this
        // window alone.
        TestDriver::clearJournal();
        DeviceConnectCodeCreatePopupLayerGl* window = openCreate(c.reply);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->getCodeLabel()->getString(), c.reply["linkage_code"].asString()) << "still shown";
        // An expiry 30 seconds ago gives 0 and not -30, the same as a reply with no time at all.
        EXPECT_EQ(window->getRemainTime(), 0);
        EXPECT_EQ(window->getTimeLabel()->getString(), timeText("0초"));
        // Three seconds would be enough for a countdown started at 0 to run out and raise the
        // expiry box.
        TestDriver::advance(3.0f);
        EXPECT_TRUE(onScene(window)) << "no timer ran out";
        EXPECT_EQ(popupsShown(7008), 0);
        window->removeFromParent();
    }
}

TEST_F(DeviceConnectTest, ARefusedCodeShowsItsRowAndRemovesTheWindow) {
    // A refusal with a code shows the message row of that number, here 5. A reply without any
    // result shows row 1.
    for (const char* code : {"5", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(code ? code : "no result");
        TestDriver::clearJournal();
        DeviceConnectCodeCreatePopupLayerGl* window = openCreate(result(code));
        ASSERT_NE(window, nullptr);
        // The window's removal is checked after one more frame.
        TestDriver::step();
        EXPECT_EQ(popupsShown(code ? 5 : 1), 1);
        EXPECT_FALSE(onScene(window));
    }
}

TEST_F(DeviceConnectTest, TheBackKeyClosesTheCreationAndInputWindowsButNotTheConfirmation) {
    DeviceConnectCodeCreatePopupLayerGl* create = openCreate(codeReply("AB12CD", 90));
    ASSERT_NE(create, nullptr);
    backKey(create);
    // Closing by the back key takes some frames, so the window is looked for only after they have
    // run.
    settle();
    EXPECT_FALSE(onScene(create));

    auto* input = openConfirmation<DeviceConnectCodeInputPopupLayerGl>();
    ASSERT_NE(input, nullptr);
    UserLoadCheckPopupLayerGl* check = inScene<UserLoadCheckPopupLayerGl>();
    ASSERT_NE(check, nullptr);
    // The close button is hidden as well, so neither it nor the back key offers a way round the
    // two answers.
    EXPECT_FALSE(check->getCloseItem()->isVisible());
    backKey(check);
    settle();
    EXPECT_TRUE(onScene(check)) << "answered only with OK or Cancel";
    EXPECT_TRUE(onScene(input));
    // Cancelling takes the input window away together with the confirmation, which clears the
    // scene for the next part.
    check->menuCancelCallback(nullptr);
    settle();

    // The same kind of window without a confirmation over it does answer the back key.
    auto* fresh = show(DeviceConnectCodeInputPopupLayerGl::create());
    ASSERT_NE(fresh, nullptr);
    backKey(fresh);
    settle();
    EXPECT_FALSE(onScene(fresh));
}

TEST_F(DeviceConnectTest, CancellingTheTextEntryKeepsTheBoxEmptyAndTheHintHidden) {
    auto* window = show(DeviceConnectCodeInputPopupLayerGl::create());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->getHintLabel()->isVisible());
    EXPECT_EQ(window->getHintLabel()->getString(), DownDic::getInstance()->get("deviceconnect_code_guide"));
    // Hint and code share one place in the box, so they would print over each other if the hint
    // stayed visible with a code entered.
    EXPECT_EQ(window->getHintLabel()->getPosition(), window->getCodeLabel()->getPosition());
    window->getCodeBox()->activate();
    // The tap on the box plays its sound once.
    EXPECT_EQ(sounds(32), 1);
    GCEditBoxLayer* entry = inScene<GCEditBoxLayer>();
    ASSERT_NE(entry, nullptr);
    entry->cancel(nullptr, EditEvent::TOUCH_UP_INSIDE);
    TestDriver::step();
    EXPECT_EQ(inScene<GCEditBoxLayer>(), nullptr);
    EXPECT_EQ(window->getCodeLabel()->getString(), "");
    // The hint does not come back after a cancelled entry, although the box is still empty.
    EXPECT_FALSE(window->getHintLabel()->isVisible()) << "hidden from the first tap on";

    // A cancelled entry must not block the next one: the box opens again and takes a code.
    typeCode(window, "XY99");
    EXPECT_EQ(window->getCodeLabel()->getString(), "XY99");
    EXPECT_FALSE(window->getHintLabel()->isVisible());
}

TEST_F(DeviceConnectTest, TheLookupSendsTheCodeAndShowsTheFoundAccount) {
    auto* window = openConfirmation<DeviceConnectCodeInputPopupLayerGl>("AB12CD");
    ASSERT_NE(window, nullptr);
    const std::vector<Json::Value> sent = bodies(kUserScript);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["linkage_code"].asString(), "AB12CD");
    EXPECT_EQ(sent[0]["user_id"].asString(), "player-1");
    EXPECT_EQ(sent[0]["session"].asString(), "sess-1");
    EXPECT_TRUE(sent[0].isMember("platform_type"));
    UserLoadCheckPopupLayerGl* check = inScene<UserLoadCheckPopupLayerGl>();
    ASSERT_NE(check, nullptr);
    // The bar is reached through a cast; another kind of node would give null and stop the test
    // here.
    auto* bar = dynamic_cast<UserBar*>(check->getUserBar());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getNickNameLabel()->getString(), "Mina");
    // The level sent as the text 12 is shown with an L in front.
    EXPECT_EQ(bar->getLevelLabel()->getString(), "L12");
    // The bounding box includes the node's scale, so this is the height as drawn, with half a unit
    // allowed for rounding.
    EXPECT_NEAR(bar->getBoundingBox().size.height, 228, 0.5);
    // The input window keeps the found id, since the link request has to send it once the player
    // has confirmed.
    EXPECT_EQ(window->getUserId(), "u-77");
    EXPECT_EQ(popupsShown(7010), 1);
}

TEST_F(DeviceConnectTest, ALookupFailureKeepsTheCodeForAnotherTry) {
    for (const char* code : {"8", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(code ? code : "no result");
        TestDriver::clearJournal();
        answerScripts({{kUserScript, result(code)}});
        auto* window = show(DeviceConnectCodeInputPopupLayerGl::create());
        ASSERT_NE(window, nullptr);
        typeCode(window, "WRONG1");
        window->getOkItem()->activate();
        pump();
        // As with the code request, a numbered refusal shows its own row and a reply without a
        // result shows row 1.
        EXPECT_EQ(popupsShown(code ? 8 : 1), 1);
        EXPECT_EQ(inScene<UserLoadCheckPopupLayerGl>(), nullptr);
        EXPECT_TRUE(onScene(window));
        EXPECT_EQ(window->getCodeLabel()->getString(), "WRONG1");
        // The count is taken before the second press, so the check rests on the growth by one and
        // not on an assumed total.
        const size_t before = bodies(kUserScript).size();
        window->getOkItem()->activate();
        pump();
        const std::vector<Json::Value> sent = bodies(kUserScript);
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_EQ(sent.back()["linkage_code"].asString(), "WRONG1") << "the same code again";
        settle();
        window->removeFromParent();
    }
}

TEST_F(DeviceConnectTest, CancelOnTheConfirmationClosesBothWindows) {
    auto* window = openConfirmation<DeviceConnectCodeInputPopupLayerGl>();
    ASSERT_NE(window, nullptr);
    UserLoadCheckPopupLayerGl* check = inScene<UserLoadCheckPopupLayerGl>();
    ASSERT_NE(check, nullptr);
    press(check, "popup_btn_cancel");
    settle();
    EXPECT_EQ(inScene<UserLoadCheckPopupLayerGl>(), nullptr);
    // The input window goes too, so a player who cancels has to open it anew for another code.
    EXPECT_FALSE(onScene(window));
    EXPECT_TRUE(bodies("linkage_assign.php").empty());
}

// Each edition's window links with its own script; the lookup is the same.
TEST_F(DeviceConnectTest, OkLinksTheDeviceWithTheEditionsScriptAndGoesToLogin) {
    const struct {
        const char* name;
        edition::Type edition;
        bool krFree;
        const char* script;
    } cases[] = {{"global", edition::Global, false, "214_linkage_assign.php"},
                 {"korean free", edition::KoreaFree, true, "314_linkage_assign.php"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        useEdition(c.edition);
        // Each edition starts on a scene of its own. replaceScene() takes effect with the next
        // frame, so one step is run before a window is shown.
        scene = engine::Scene::create();
        engine::Director::getInstance()->replaceScene(scene);
        TestDriver::step();
        // The case before leaves u-77 behind. Without this reset the check of the new id below
        // would hold from the start and prove nothing.
        GCInfo::getInstance()->setUserId("gc-user-1");
        // The cast gives both branches of the conditional a common pointer type.
        PopupLayer* window =
            c.krFree ? static_cast<PopupLayer*>(openConfirmation<DeviceConnectCodeInputPopupLayerKrFree>())
                     : openConfirmation<DeviceConnectCodeInputPopupLayerGl>();
        ASSERT_NE(window, nullptr);
        // Earlier cases and the lookup have left requests in the record, so the counts are taken
        // now and compared as differences later.
        const size_t lookups = bodies(kUserScript).size();
        const size_t links = bodies(c.script).size();
        const size_t otherLinks =
            bodies(c.krFree ? "214_linkage_assign.php" : "314_linkage_assign.php").size();
        // The link reply is held back to look at the moment in between: the confirmation has
        // closed, while the input window still waits for the answer.
        server->hold();
        press(inScene<UserLoadCheckPopupLayerGl>(), "popup_btn_ok");
        settle();
        EXPECT_EQ(inScene<UserLoadCheckPopupLayerGl>(), nullptr);
        EXPECT_TRUE(onScene(window)) << "open until the link reply";
        server->release();
        pump();
        EXPECT_EQ(bodies(kUserScript).size(), lookups) << "the lookup came before";
        const std::vector<Json::Value> sent = bodies(c.script);
        ASSERT_EQ(sent.size(), links + 1);
        // The other edition's link script must not have been called as well.
        EXPECT_EQ(bodies(c.krFree ? "214_linkage_assign.php" : "314_linkage_assign.php").size(), otherLinks);
        const Json::Value& body = sent.back();
        // The id comes from the lookup reply and the code from what was typed, so both must have
        // lasted until the confirmation.
        EXPECT_EQ(body["linkage_id"].asString(), "u-77");
        EXPECT_EQ(body["linkage_code"].asString(), "AB12CD");
        for (const char* key : {"user_id", "session", "platform_type", "platform_id", "device_id"})
            EXPECT_TRUE(body.isMember(key)) << key;
        // The request still goes out under the current user; the change to u-77 follows only with
        // the reply.
        EXPECT_EQ(body["user_id"].asString(), "player-1");
        EXPECT_EQ(GCInfo::getInstance()->getUserId(), "u-77");
        // The id is stored in the user defaults as well as in memory, so that it is still there at
        // the next start.
        EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("user_id"), "u-77");
        EXPECT_TRUE(wentToLogin());
    }
}

TEST_F(DeviceConnectTest, ALinkFailureKeepsTheWindowAndTheUserId) {
    auto* window = openConfirmation<DeviceConnectCodeInputPopupLayerGl>();
    ASSERT_NE(window, nullptr);
    // The refusal is registered only now, after openConfirmation() has had the lookup answered
    // with a found account.
    answerScripts({{"214_linkage_assign.php", result("4")}});
    press(inScene<UserLoadCheckPopupLayerGl>(), "popup_btn_ok");
    pump();
    settle();
    EXPECT_EQ(popupsShown(4), 1);
    EXPECT_TRUE(onScene(window));
    // The old id stays both in memory and in the user defaults, so the player can go on with the
    // account used so far.
    EXPECT_EQ(GCInfo::getInstance()->getUserId(), "gc-user-1");
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("user_id"), "gc-user-1");
    EXPECT_FALSE(wentToLogin());
}

// A reply after its window has closed: showing replies are dropped, failure rows shown, confirming
// replies applied, and no node of the closed window is touched.
TEST_F(DeviceConnectTest, RepliesAfterTheWindowClosed) {
    // The code.
    answerScripts({{kCodeScript, codeReply("LATE1", 90)}});
    // Holding the server makes the order certain: the request is out, the window closes, and only
    // then does the reply come in.
    server->hold();
    DeviceConnectCodeCreatePopupLayerGl* create = show(DeviceConnectCodeCreatePopupLayerGl::create());
    ASSERT_NE(create, nullptr);
    // The window's label and remaining time are read after it has left the scene, which needs a
    // reference of the test's own.
    create->retain();
    backKey(create);
    settle();
    ASSERT_FALSE(create->isRunning());
    server->release();
    pump();
    // Two seconds give a countdown started by the late reply the time to show itself, through the
    // remaining time or the expiry box.
    TestDriver::advance(2.0f);
    EXPECT_EQ(create->getCodeLabel()->getString(), "") << "the code of a closed window is dropped";
    EXPECT_EQ(create->getRemainTime(), 0);
    EXPECT_EQ(popupsShown(7008), 0);
    create->release();

    // A refused code: its row still shows.
    answerScripts({{kCodeScript, result("5")}});
    server->hold();
    create = show(DeviceConnectCodeCreatePopupLayerGl::create());
    backKey(create);
    settle();
    server->release();
    pump();
    // Unlike a code, a refusal is shown even without its window, so the player learns that the
    // request failed.
    EXPECT_EQ(popupsShown(5), 1);

    // The lookup: no confirmation for a closed window; a failure row shows.
    for (const Json::Value& reply : {foundReply(), result("8")}) {
        // The first pass answers with a found account, the second with a refusal. Neither may
        // bring up a confirmation, and the second alone shows row 8, which is counted after the
        // loop.
        answerScripts({{kUserScript, reply}});
        auto* input = show(DeviceConnectCodeInputPopupLayerGl::create());
        ASSERT_NE(input, nullptr);
        input->retain();
        // The input window sends nothing until OK is pressed, so holding the server after it is
        // shown is early enough.
        server->hold();
        // No code is typed here, because the reply is fixed beforehand and does not depend on it.
        input->getOkItem()->activate();
        backKey(input);
        settle();
        server->release();
        pump();
        settle();
        EXPECT_EQ(inScene<UserLoadCheckPopupLayerGl>(), nullptr);
        EXPECT_EQ(input->getUserId(), "") << "nothing written from a dropped reply";
        input->release();
    }
    EXPECT_EQ(popupsShown(8), 1);

    // The link: the device is tied to the account even though the window has gone.
    auto* input = openConfirmation<DeviceConnectCodeInputPopupLayerGl>();
    ASSERT_NE(input, nullptr);
    server->hold();
    press(inScene<UserLoadCheckPopupLayerGl>(), "popup_btn_ok");
    settle();
    // The confirmation has already closed on OK, so the back key now reaches the input window
    // while the link request is still waiting.
    backKey(input);
    settle();
    EXPECT_FALSE(onScene(input));
    server->release();
    pump();
    // By the time of the reply the server has made the link, so dropping it would leave the device
    // with the old id. The new id is therefore stored and the game goes to the login, window or
    // not.
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("user_id"), "u-77");
    EXPECT_TRUE(wentToLogin());
}

}  // namespace
