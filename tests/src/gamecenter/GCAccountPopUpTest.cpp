// The platform link questions, the do-not-ask-again confirmation, and the logout and withdrawal
// popups, with the platform sign-outs answered by the scripted host.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/util/Edition.h"
#include "engine/2d/MenuItem.h"
#include "engine/Director.h"
#include "engine/TestDriver.h"
#include "engine/UserDefault.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layerUtil/GCCheckBoxPopUp.h"
#include "gamecenter/layerUtil/GCLogOutPopUp.h"
#include "gamecenter/layerUtil/GCModalLayer.h"
#include "gamecenter/layerUtil/GCPlatformPopUp.h"
#include "gamecenter/layerUtil/GCTapLayer.h"
#include "gamecenter/layerUtil/GCWithDrawPopUp.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "gamecenter/util/GCTextDb.h"
#include "host/ScriptedHost.h"
#include "src/gamecenter/GCSceneTest.h"

namespace {

using engine::TestDriver;
using engine::Vec2;
using host::ScriptedHost;
using Key = engine::EventKeyboard::KeyCode;
using EventType = GCPopUp::EventType;

// Tests drive each popup by calling its click handlers or releasing the back key, then read the
// outcome from four places: the children of the scene, the calls the scripted host received, the
// request journal of GCPacketUtil, and the keys in UserDefault. Those last three are shared state
// outside the fixture, so a test that loops over cases has to clear what it counts between rounds.
class AccountPopUpTest : public GCSceneTest {
protected:
    // The host is reset before the base set-up, so whatever the base does already runs against a
    // clean call list and no leftover scripted replies.
    void SetUp() override {
        ScriptedHost::reset();
        GCSceneTest::SetUp();
    }
    // The release is followed by one frame, so callers can check right away that the popup has
    // reacted and left the scene.
    static void press() {
        TestDriver::keyRelease(Key::KEY_BACK);
        TestDriver::step();
    }
    // Without touching the popup, which its close may have destroyed.
    bool shown(engine::Node* popup) const { return onScene(scene, popup); }
    // Compares addresses without dereferencing the popup, so a pointer to a destroyed popup may be
    // passed. Just the direct children of the parent are searched; a popup nested deeper counts as
    // not shown.
    static bool onScene(engine::Node* parent, engine::Node* popup) {
        for (engine::Node* child : parent->getChildren())
            if (child == popup) return true;
        return false;
    }
    static size_t hostCalls(const std::string& cls, const std::string& method) {
        return ScriptedHost::callsTo(cls, method).size();
    }
    // Which platform sign-outs the host was asked for, by name.
    static std::string signOuts() {
        // The names come out in this fixed order, not in call order, and each appears once however
        // often it was called. One Ridiv call or two both give "ridiv ", trailing space included,
        // so tests that care about the number use hostCalls as well.
        std::string out;
        if (hostCalls(host::classes::kFacebook, "logOutFacebook")) out += "facebook ";
        if (hostCalls(host::classes::kGooglePlus, "signOutFromGplus")) out += "google ";
        if (hostCalls(host::classes::kRidiv, "logOutRidiv")) out += "ridiv ";
        return out;
    }
    // The loading layer is looked up by tag on the running scene. Without a running scene the
    // answer is false, which lets expectAccountReset ask after the director has ended.
    static bool busy() {
        engine::Scene* s = engine::Director::getInstance()->getRunningScene();
        return s && s->getChildByTag(GCLoadingManager::kTag) != nullptr;
    }
    // Ask for the journal anew at each check instead of keeping the reference, because the link
    // test destroys the GCPacketUtil instance between its cases.
    static const std::vector<GCPacketUtil::Request>& requests() {
        return GCPacketUtil::getInstance()->journal();
    }
    static std::string text(int no) { return GCTextDb::getInstance()->getGameCenterText(no); }
    static void failNextSignOut(const std::string& cls, const std::string& method, const char* native) {
        // Must be queued before the click that triggers the sign-out. It covers one call: that
        // call returns an empty value and is answered through the named native with status 0,
        // while a later attempt gets the host's usual answer.
        ScriptedHost::onNextCall(
            cls, method,
            host::Reply{
                host::HostValue(),
                {host::Answer{host::NativeCall{native, {host::HostValue::ofString(R"({"status":0})")}}, 1}}});
    }
    // The identity a finished logout or withdrawal leaves.
    void expectAccountReset(int platformType) {
        engine::UserDefault* store = engine::UserDefault::getInstance();
        // The fallbacks here and below differ from the expected values, so a key that was merely
        // deleted fails: a missing id would read "unset" and a missing type -1. The reset has to
        // write an empty string and a type.
        EXPECT_EQ(store->getStringForKey("platform_id_key", "unset"), "");
        EXPECT_EQ(store->getIntegerForKey("platform_type_key", -1), platformType);
        // The user id is not emptied; the reset leaves this literal text in it.
        EXPECT_EQ(store->getStringForKey("user_id"), "user_is_key");
        // With true as the fallback, this passes just when false is really stored.
        EXPECT_FALSE(store->getBoolForKey("terms_left", true));
        EXPECT_FALSE(store->getBoolForKey("terms_right", true));
        // The nick is written by signIn, so a test must call signIn before it can use this check.
        EXPECT_EQ(store->getStringForKey("user_nick"), "Kim") << "keys outside the identity stay";
        EXPECT_TRUE(engine::Director::getInstance()->isEnded());
        EXPECT_FALSE(busy());
    }
    // Fills every value that expectAccountReset looks at with something the reset must change,
    // plus a nick that it must leave alone. No host call is made here, so signOuts later lists
    // what the popup asked for.
    void signIn(int platformType) {
        GCInfo* info = GCInfo::getInstance();
        info->setPlatformId("pid-1");
        info->setPlatformType(platformType);
        info->setUserId("u-1");
        engine::UserDefault* store = engine::UserDefault::getInstance();
        store->setBoolForKey("terms_left", true);
        store->setBoolForKey("terms_right", true);
        store->setStringForKey("user_nick", "Kim");
        store->flush();
    }
};

// Platform link questions.

struct LinkCase {
    const char* name;
    // The three create functions return different popup types; wrapping them in lambdas that
    // return the base pointer lets one loop run them all.
    std::function<GCPlatformPopUp*(int, const std::string&)> create;
    // Whether OK must send the connect request to the server.
    bool linkRequest;
    // Whether OK must replace the running scene.
    bool login;
    // The value the login-create flag must have after OK; it separates "create" from "load", which
    // otherwise behave alike here.
    bool loginCreate;
};

// All three questions store the platform id and type on OK. They differ in what follows: certify
// sends a request and stays on its scene, while load and create send nothing and move to another
// scene.
TEST_F(AccountPopUpTest, LinkQuestionsOkStoreThePlatformAndCarryOutTheChoice) {
    const LinkCase cases[] = {
        {"certify", [](int t, const std::string& id) { return GCCertifyPopUp::create(t, id); }, true, false,
         false},
        {"load", [](int t, const std::string& id) { return GCLoadPlatformPopUp::create(t, id); }, false, true,
         false},
        {"create", [](int t, const std::string& id) { return GCCreatePlatformPopUp::create(t, id); }, false,
         true, true},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag and the journal outlive a case. Without this, the request sent by certify would
        // still be listed when load expects an empty journal.
        GCInfo::getInstance()->setLoginCreate(false);
        GCPacketUtil::destroyInstance();
        // Each case runs in a scene of its own, because load and create replace the running one
        // and the check below compares against it.
        engine::Scene* before = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(before);
        TestDriver::step();
        GCPlatformPopUp* popup = c.create(4, "ridiv-9");
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getPlatformType(), 4);
        before->addChild(popup);
        TestDriver::step();
        popup->clickOk(popup, EventType::TOUCH_UP_INSIDE);
        // Checked before any further frame: OK takes the popup off the scene within the click
        // itself.
        EXPECT_FALSE(onScene(before, popup));
        EXPECT_EQ(GCInfo::getInstance()->getPlatformId(), "ridiv-9");
        EXPECT_EQ(GCInfo::getInstance()->getPlatformType(), 4);
        EXPECT_EQ(GCInfo::getInstance()->isLoginCreate(), c.loginCreate);
        if (c.linkRequest) {
            ASSERT_EQ(requests().size(), 1u);
            EXPECT_EQ(requests()[0].function, "requestConnectPlatformId");
            EXPECT_EQ(requests()[0].args, (std::vector<std::string>{"4", "ridiv-9"}));
        } else {
            EXPECT_TRUE(requests().empty());
        }
        TestDriver::step();
        // The scene change needs the frame stepped above. The old scene may be gone by now, so its
        // pointer is compared and not used.
        EXPECT_EQ(engine::Director::getInstance()->getRunningScene() != before, c.login);
        EXPECT_EQ(sounds("fx_ui_button_06_confirm.ogg"), 1u);
        // Drops the sounds of this case, so the next one can again expect exactly one confirm
        // sound.
        TestDriver::clearJournal();
    }
}

TEST_F(AccountPopUpTest, LoadQuestionShowsThePlatformIdInItsMessage) {
    // The popup is never added to a scene, so its labels must be complete when create returns.
    GCLoadPlatformPopUp* popup = GCLoadPlatformPopUp::create(1, "fb-42");
    ASSERT_NE(popup, nullptr);
    const std::string message = text(169);
    // The replace below needs this guard: calling it with npos as the position would throw instead
    // of failing the test cleanly.
    ASSERT_NE(message.find("%s"), std::string::npos);
    std::string expected = message;
    expected.replace(expected.find("%s"), 2, "fb-42");
    EXPECT_TRUE(gctest::hasLabel(popup, expected));
    EXPECT_TRUE(gctest::hasLabel(popup, text(170)));
    EXPECT_TRUE(gctest::hasLabel(popup, text(4)));
}

TEST_F(AccountPopUpTest, LinkCancelSignsOutOfThePopupsPlatformThenRefreshesTheOptions) {
    // Types 2 and 3 share the Google sign-out, and types 0 and 6 have none to run. Type 6 differs
    // from withdrawal, where it does sign out of Google.
    const struct {
        int type;
        const char* signOut;
    } cases[] = {{1, "facebook "}, {2, "google "}, {3, "google "}, {4, "ridiv "}, {0, ""}, {6, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Both records are emptied per case, since a sign-out or message box from the previous
        // type would otherwise be counted for this one.
        ScriptedHost::clearCalls();
        TestDriver::clearJournal();
        GCCertifyPopUp* popup = GCCertifyPopUp::create(c.type, "id");
        ASSERT_NE(popup, nullptr);
        scene->addChild(popup);
        TestDriver::step();
        press();  // the close callback is set: back cancels
        EXPECT_FALSE(shown(popup));
        EXPECT_EQ(sounds("fx_ui_button_05_negative.ogg"), 0u) << "the back key cancels silently";
        EXPECT_EQ(signOuts(), c.signOut);
        // The message box depends on the host's answer to the sign-out, which arrives in a later
        // frame and not within the key press.
        TestDriver::step(3);
        // An empty signOut string starts with the terminator, so the box is expected for types 1
        // to 4 and must be absent for 0 and 6.
        EXPECT_EQ(TestDriver::journalContains("msgbox", "Option changed"), *c.signOut != '\0');
        EXPECT_TRUE(requests().empty());
        // Cancelling stores nothing, so the id stays empty through all the cases although every
        // popup was created with "id".
        EXPECT_EQ(GCInfo::getInstance()->getPlatformId(), "");
    }
}

TEST_F(AccountPopUpTest, LinkQuestionScreenshotHasItsTwoButtons200Apart) {
    GCCertifyPopUp* popup = GCCertifyPopUp::create(2, "g-1");
    scene->addChild(popup);
    TestDriver::step();
    engine::Image shot;
    ASSERT_TRUE(shoot("gc_link_question.png", shot));
    // 300-wide buttons at (W/2 -/+ 250, 84) of a 1000 x 765 frame in the middle of the screen,
    // probed beside their captions.
    for (int x : {600, 820, 1100, 1320}) {
        SCOPED_TRACE(x);
        // The frame's left edge is at 960 - 500 = 460 and its bottom at 540 - 382.5 = 157.5. The
        // left button is centred at 460 + 250 = 710 and spans 560 to 860, the right one at 1210
        // and spans 1060 to 1360. The row is 157.5 + 84 = 241.5, cut to 241, and each x lies
        // inside one of the spans.
        const engine::Color4B c = pixel(shot, x, 241);
        EXPECT_GT(c.r, 200);
        EXPECT_GT(c.g, 150);
        EXPECT_LT(c.b, 110) << "btn_basic_normal's yellow";
    }
    // The gap runs from 860 to 1060, so 960 is its middle. The condition is negated as a whole:
    // one channel outside the yellow range is enough.
    const engine::Color4B gap = pixel(shot, 960, 241);
    EXPECT_FALSE(gap.r > 200 && gap.g > 150 && gap.b < 110) << "the 200-point gap";
}

// Do-not-ask-again confirmation.

class CheckBoxTest : public AccountPopUpTest {
protected:
    // Every popup made here uses the same key, so what one stores decides whether the next one
    // shows. Without a cancel, an empty callback is passed, which changes what the back key does.
    GCCheckBoxPopUp* make(bool withCancel) {
        return GCCheckBoxPopUp::create(
            "key_friend_remove", "Title", "Remove?", [this]() { ++oks; },
            withCancel ? GCPopUp::Callback([this]() { ++cancels; }) : GCPopUp::Callback());
    }
    // The fallback shows through when the key is missing. A result of false for stored(true)
    // proves a stored false, and a result of true for stored(false) proves a stored true.
    static bool stored(bool fallback) {
        return engine::UserDefault::getInstance()->getBoolForKey("key_friend_remove", fallback);
    }
    // The counters add up over all popups of a test and are not reset between them.
    int oks = 0;
    int cancels = 0;
};

TEST_F(CheckBoxTest, KeyStoredTrueAnswersOkAtOnceWithoutShowing) {
    // Set before create, because the popup decides from the stored key whether it shows at all.
    engine::UserDefault::getInstance()->setBoolForKey("key_friend_remove", true);
    GCCheckBoxPopUp* popup = make(true);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isVisible());
    scene->addChild(popup);
    // The callback has run by the time the popup joins the scene, with no frame in between; the
    // popup itself leaves one frame later.
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(cancels, 0);
    EXPECT_EQ(sounds("fx_ui_button_06_confirm.ogg"), 1u);
    TestDriver::step();
    EXPECT_FALSE(shown(popup));
    EXPECT_TRUE(stored(false));
    // A popup that never showed must not stay registered for the back key, or it would take the
    // next press.
    EXPECT_EQ(GCKeyBackManager::getInstance()->size(), 0u);
}

TEST_F(CheckBoxTest, OkStoresTheBoxAndCancelStoresNothing) {
    GCCheckBoxPopUp* popup = make(true);
    scene->addChild(popup);
    TestDriver::step();
    EXPECT_TRUE(popup->isVisible());
    popup->clickCheckBoxOk(popup, EventType::TOUCH_UP_INSIDE);  // unticked
    EXPECT_EQ(oks, 1);
    // The fallback is true, so this proves that OK wrote false: the unticked state is stored too,
    // not skipped.
    EXPECT_FALSE(stored(true));

    GCCheckBoxPopUp* second = make(true);
    scene->addChild(second);
    TestDriver::step();
    // A stored false does not suppress the question; a stored true does, as the test above shows.
    ASSERT_TRUE(second->isVisible());
    // The key left by the first popup is removed, so anything the cancel below wrote would be
    // noticed.
    engine::UserDefault::getInstance()->deleteValueForKey("key_friend_remove");
    // The toggle is built by hand with two sub-items, index 1 being the ticked state that
    // clickToggle reads. It is retained because it is used again for the third popup, after
    // further frames have run.
    auto* item = engine::MenuItemToggle::create();
    item->addSubItem(engine::MenuItem::create());
    item->addSubItem(engine::MenuItem::create());
    item->setSelectedIndex(1);
    item->retain();
    second->clickToggle(item);
    EXPECT_EQ(second->getCheckState(), 1);
    second->clickClose(second, EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(shown(second));
    // The key follows whichever fallback is given, so it is missing rather than stored as false.
    EXPECT_TRUE(stored(false) == false && stored(true) == true) << "cancel stores nothing";

    GCCheckBoxPopUp* third = make(true);
    scene->addChild(third);
    TestDriver::step();
    third->clickToggle(item);
    item->release();
    third->clickCheckBoxOk(third, EventType::TOUCH_UP_INSIDE);
    // The second OK of the test, after the one on the first popup; the cancelled popup added none.
    EXPECT_EQ(oks, 2);
    EXPECT_TRUE(stored(false));
}

// The first toggle at or below a node.
GCToggleLayer* findToggle(engine::Node* node) {
    // Searches depth first, with the node itself before its children, and gives null when there is
    // no toggle below it.
    if (auto* t = dynamic_cast<GCToggleLayer*>(node)) return t;
    for (engine::Node* child : node->getChildren())
        if (GCToggleLayer* t = findToggle(child)) return t;
    return nullptr;
}

TEST_F(CheckBoxTest, ScreenshotShowsTheTickedBox) {
    GCCheckBoxPopUp* popup = make(true);
    scene->addChild(popup);
    TestDriver::step();
    GCToggleLayer* box = findToggle(popup);
    ASSERT_NE(box, nullptr);
    // Changing the index by hand does not stand for a tap, so the handler is called as well: the
    // picture and the popup's own state then agree.
    box->getToggleItem()->setSelectedIndex(1);
    popup->clickToggle(box->getToggleItem());
    TestDriver::step();
    engine::Image shot;
    ASSERT_TRUE(shoot("gc_check_box.png", shot));
    const engine::Size b = box->getContentSize();
    const Vec2 centre = box->convertToWorldSpace(Vec2(b.width / 2, b.height / 2));
    // The frame is 765 high and centred at 540, so its bottom is at 157.5 and the row is expected
    // at 402.5, give or take 1.
    EXPECT_NEAR(centre.y, 540 - 382.5 + 245, 1) << "the check row at y 245 of the frame";
    // Left of the tick the picture carries: the face's own green.
    const engine::Color4B c =
        pixel(shot, static_cast<int>(centre.x - b.width * 0.3f), static_cast<int>(centre.y));
    EXPECT_LT(c.r, 80);
    EXPECT_GT(c.g, 170) << "btn_check_p's green";
}

TEST_F(CheckBoxTest, BackKeyCancelsWithACancelCallbackElseTakesTheFrameOk) {
    GCCheckBoxPopUp* popup = make(true);
    scene->addChild(popup);
    TestDriver::step();
    press();
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(oks, 0);
    EXPECT_FALSE(shown(popup));

    // Without a cancel callback the back key runs the OK callback, so oks goes from 0 to 1, yet
    // the key is still not written.
    GCCheckBoxPopUp* bare = make(false);
    scene->addChild(bare);
    TestDriver::step();
    press();
    EXPECT_EQ(oks, 1);
    EXPECT_FALSE(shown(bare));
    EXPECT_TRUE(stored(false) == false && stored(true) == true) << "the frame's OK skips storing the box";
}

// Logout and withdrawal.

// By platform type: whether logout signs out of Ridiv first.
class LogoutTest : public AccountPopUpTest, public ::testing::WithParamInterface<int> {};

// Type 4 has to wait for the host's answer before the account is reset. For the other types the
// reset is complete when clickOk returns, so no frame is stepped for them.
TEST_P(LogoutTest, SignsOutOfRidivOnlyThenResetsAndQuits) {
    const int type = GetParam();
    const bool ridiv = type == 4;
    signIn(type);
    GCLogOutPopUp* popup = GCLogOutPopUp::create();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(gctest::hasLabel(popup, text(262)));
    scene->addChild(popup);
    TestDriver::step();
    popup->clickOk(popup, EventType::TOUCH_UP_INSIDE);
    if (ridiv) {
        // While the answer is pending, the popup stays, the loading layer is up and nothing has
        // been reset.
        EXPECT_TRUE(shown(popup));
        EXPECT_TRUE(busy());
        EXPECT_FALSE(engine::Director::getInstance()->isEnded());
        popup->clickOk(popup, EventType::TOUCH_UP_INSIDE);  // spent
        TestDriver::step(3);
    }
    EXPECT_EQ(signOuts(), ridiv ? "ridiv " : "");
    // signOuts cannot tell one call from two; this count proves that the second click during the
    // wait sent nothing.
    EXPECT_EQ(hostCalls(host::classes::kRidiv, "logOutRidiv"), ridiv ? 1u : 0u);
    EXPECT_TRUE(requests().empty()) << "logout asks the server nothing";
    EXPECT_EQ(sounds("fx_ui_button_06_confirm.ogg"), 1u);
    expectAccountReset(0);
}

INSTANTIATE_TEST_SUITE_P(PlatformTypes, LogoutTest, ::testing::Values(0, 1, 2, 4, 5, 6));

class ResetEditionTest : public AccountPopUpTest, public ::testing::WithParamInterface<int> {};

TEST_P(ResetEditionTest, StoresTheEditionsDefaultPlatformType) {
    const int e = GetParam();
    edition::set(e);
    // Type 1 needs no sign-out on logout, so the result can be checked without stepping a frame.
    // It also differs from both possible results, 0 and 6, so an unchanged type would fail.
    signIn(1);
    GCLogOutPopUp* popup = GCLogOutPopUp::create();
    scene->addChild(popup);
    popup->clickOk(popup, EventType::TOUCH_UP_INSIDE);
    expectAccountReset(e == edition::Global || e == edition::KoreaFree ? 6 : 0);
}

INSTANTIATE_TEST_SUITE_P(Editions, ResetEditionTest,
                         ::testing::Values(edition::Korea, edition::Japan, edition::Global,
                                           edition::KoreaFree));

TEST_F(AccountPopUpTest, LogoutAndWithdrawalScreenshots) {
    for (int which = 0; which < 2; ++which) {
        SCOPED_TRACE(which);
        // The casts to the base class give both branches of the conditional the same type.
        GCPopUp* popup = which == 0 ? static_cast<GCPopUp*>(GCLogOutPopUp::create())
                                    : static_cast<GCPopUp*>(GCWithDrawPopUp::create());
        scene->addChild(popup);
        TestDriver::step();
        engine::Image shot;
        ASSERT_TRUE(shoot(which == 0 ? "gc_logout.png" : "gc_withdrawal.png", shot));
        engine::Node* frame = popup->getBackground();
        // The point is given in the frame's own coordinates and converted, so the probe does not
        // depend on how large the frame is or where it stands.
        const Vec2 ok = frame->convertToWorldSpace(Vec2(frame->getContentSize().width / 2 - 360, 84));
        const engine::Color4B c = pixel(shot, static_cast<int>(ok.x), static_cast<int>(ok.y));
        EXPECT_GT(c.r, 200);
        EXPECT_LT(c.b, 110) << "the OK button left of the middle";
        const Vec2 title = frame->convertToWorldSpace(Vec2(30, frame->getContentSize().height - 10));
        const engine::Color4B top = pixel(shot, static_cast<int>(title.x), static_cast<int>(title.y));
        EXPECT_GT(top.r, 200);
        EXPECT_LT(top.b, 120) << "the orange title picture along the top";
        // Removed before the next round, so that the logout popup does not appear in the
        // withdrawal picture.
        popup->removeFromParent();
    }
}

TEST_F(AccountPopUpTest, BackKeyCancelsLogoutAndWithdrawal) {
    signIn(1);
    GCLogOutPopUp* logout = GCLogOutPopUp::create();
    scene->addChild(logout);
    TestDriver::step();
    press();
    EXPECT_FALSE(shown(logout));
    GCWithDrawPopUp* withdraw = GCWithDrawPopUp::create();
    scene->addChild(withdraw);
    TestDriver::step();
    press();
    EXPECT_FALSE(shown(withdraw));
    TestDriver::step();
    EXPECT_FALSE(engine::Director::getInstance()->isEnded());
    EXPECT_EQ(GCInfo::getInstance()->getUserId(), "u-1");
    // An empty scene shows two things: both popups are gone, and back on the withdrawal did not
    // open the second question that its OK opens.
    EXPECT_EQ(scene->getChildrenCount(), 0u) << "no second confirmation";
    EXPECT_EQ(sounds("fx_ui_button_06_confirm.ogg"), 0u);
}

TEST_F(AccountPopUpTest, FailedSignOutFreesOkAndKeepsThePopup) {
    signIn(4);
    GCLogOutPopUp* popup = GCLogOutPopUp::create();
    scene->addChild(popup);
    TestDriver::step();
    // Scripted before the click, because the click makes the call that takes this reply.
    failNextSignOut(host::classes::kRidiv, "logOutRidiv", host::natives::kRidivComplete);
    popup->clickOk(popup, EventType::TOUCH_UP_INSIDE);
    EXPECT_TRUE(busy());
    TestDriver::step(3);
    // The failed answer must take the loading layer away and release OK again, otherwise the
    // player could neither retry nor see that the wait is over.
    EXPECT_FALSE(busy());
    EXPECT_TRUE(shown(popup));
    EXPECT_FALSE(engine::Director::getInstance()->isEnded());
    popup->clickOk(popup, EventType::TOUCH_UP_INSIDE);  // usable again
    // The first failed attempt plus this one. The failure was scripted for a single call, so this
    // attempt succeeds and the full reset follows.
    EXPECT_EQ(hostCalls(host::classes::kRidiv, "logOutRidiv"), 2u);
    TestDriver::step(3);
    expectAccountReset(0);
}

// By platform type: the sign-out a withdrawal runs before its request.
class WithdrawalTest : public AccountPopUpTest,
                       public ::testing::WithParamInterface<std::pair<int, const char*>> {};

// The steps run in a strict order: the first OK opens a second question, its OK starts the
// platform sign-out, the request goes out after the sign-out is answered, and the account is reset
// when the reply arrives.
TEST_P(WithdrawalTest, AsksAgainSignsOutByTypeThenSendsAndResetsOnTheReply) {
    const int type = GetParam().first;
    signIn(type);
    // Stored for every type, so the check further down can show that type 0 alone empties it.
    engine::UserDefault::getInstance()->setStringForKey("guest_user_id_key", "g-1");
    GCWithDrawPopUp* popup = GCWithDrawPopUp::create();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(gctest::hasLabel(popup, text(258)));
    scene->addChild(popup);
    TestDriver::step();
    popup->clickOk(popup, EventType::TOUCH_UP_INSIDE);
    ASSERT_EQ(scene->getChildrenCount(), 2u) << "the second confirmation over the popup";
    // The second question was added last, so it is the last child of the scene, with the first
    // popup still beneath it.
    auto* again = dynamic_cast<GCPopUp*>(scene->getChildren().back());
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(gctest::hasLabel(again, text(551)));
    again->clickOk(again, EventType::TOUCH_UP_INSIDE);
    EXPECT_TRUE(busy());
    TestDriver::step(3);
    EXPECT_EQ(signOuts(), GetParam().second);
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("guest_user_id_key").empty(), type == 0);
    ASSERT_EQ(requests().size(), 1u);
    EXPECT_EQ(requests()[0].function, "requestWithDrawUser");
    // The popup is the target of the reply, so it has to stay alive until then.
    EXPECT_EQ(requests()[0].target, popup);
    EXPECT_FALSE(engine::Director::getInstance()->isEnded()) << "nothing reset before the reply";
    // Plays the server's reply by hand. A null value is enough, so the reset does not depend on
    // the content of the reply.
    popup->setJsonWithDrawData(Json::Value());
    expectAccountReset(0);
}

INSTANTIATE_TEST_SUITE_P(PlatformTypes, WithdrawalTest,
                         ::testing::Values(std::make_pair(0, ""), std::make_pair(1, "facebook "),
                                           std::make_pair(2, "google "), std::make_pair(3, "google "),
                                           std::make_pair(4, "ridiv "), std::make_pair(5, ""),
                                           std::make_pair(6, "google ")));

TEST_F(AccountPopUpTest, WithdrawalSecondCancelClosesBothAndARefusalLeavesCancel) {
    // Type 5 has no platform sign-out, so the request is already in the journal when the second OK
    // returns and no frame is needed before checking it.
    signIn(5);
    GCWithDrawPopUp* popup = GCWithDrawPopUp::create();
    scene->addChild(popup);
    TestDriver::step();
    popup->clickOk(popup, EventType::TOUCH_UP_INSIDE);
    auto* again = dynamic_cast<GCPopUp*>(scene->getChildren().back());
    ASSERT_NE(again, nullptr);
    press();  // the confirmation's cancel callback makes back cancel: both close
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_TRUE(requests().empty());

    // Refused: no reply handler runs; OK is spent, Cancel still closes.
    GCWithDrawPopUp* refused = GCWithDrawPopUp::create();
    scene->addChild(refused);
    TestDriver::step();
    refused->clickOk(refused, EventType::TOUCH_UP_INSIDE);
    // The confirmation's OK works with a null sender.
    dynamic_cast<GCPopUp*>(scene->getChildren().back())->clickOk(nullptr, EventType::TOUCH_UP_INSIDE);
    ASSERT_EQ(requests().size(), 1u);
    GCLoadingManager::getInstance()->removeLoadingImage();  // the reply side's error handling
    refused->clickOk(refused, EventType::TOUCH_UP_INSIDE);
    // The one child left is the refused popup itself; a working OK would have added a second
    // question.
    EXPECT_EQ(scene->getChildrenCount(), 1u) << "a spent OK opens nothing";
    refused->clickClose(refused, EventType::TOUCH_UP_INSIDE);
    EXPECT_FALSE(shown(refused));
    EXPECT_FALSE(engine::Director::getInstance()->isEnded());
}

}  // namespace
