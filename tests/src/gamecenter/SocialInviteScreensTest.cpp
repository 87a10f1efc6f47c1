// The global edition's invite screen and its one-time invite-join screen over the loopback server:
// reward steps, the claim, the stored comment, the shared text, the nickname checks, the stored
// flag and the next step; screenshots.
#include <gtest/gtest.h>
#include <json/json.h>

#include <string>
#include <vector>

#include "GCPacketTestSupport.h"
#include "adaptor/GameCenterAdaptor.h"
#include "base/util/DownFileUtils.h"
#include "base/util/StringUtil.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/UserDefault.h"
#include "game/ui/balloon/Balloon.h"
#include "game/user/PlayerUser.h"
#include "gamecenter/LabelSprite.h"
#include "gamecenter/layer/SocialFriendsInviteJoinLayer.h"
#include "gamecenter/layer/SocialFriendsInviteLayer.h"
#include "gamecenter/layerUtil/GCEditBoxLayer.h"
#include "gamecenter/layerUtil/GCInviteSignUpFriendsPopUp.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "gamecenter/util/GCTextDb.h"
#include "platform/ToastManager.h"
#include "src/support/SceneQuery.h"

namespace {

using engine::TestDriver;
using engine::Vec2;
using Key = engine::EventKeyboard::KeyCode;
using Event = engine::extension::Control::EventType;

// Expected wording comes from the game's own text table by row number, so the checks hold when a
// row's wording changes.
std::string text(int no) {
    return GCTextDb::getInstance()->getGameCenterText(no);
}

// Most tests here follow one order: answerJson sets the reply for a script, the screen is opened
// or clicked, and deliver() brings the reply in before the checks. The base fixture owns the scene
// and the server. SetUp has to switch to the Global edition because the factory for the invite
// screen returns null in the other editions tried below.
class SocialInviteScreensTest : public GCPacketTest {
protected:
    void SetUp() override {
        GCPacketTest::SetUp();
        edition::set(edition::Global);
        // Both values live in the user defaults and outlast a screen, so one left by an earlier
        // test would replace the default comment or make the join screen look already played.
        engine::UserDefault::getInstance()->deleteValueForKey(SocialFriendsInviteLayer::kCommentKey);
        engine::UserDefault::getInstance()->deleteValueForKey(SocialFriendsInviteJoinLayer::kPlayedKey);
        // The comment balloon's frames.
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
            DownFileUtils::getInstance()->getUiPath("ui_image/ui_share.plist")));
    }
    void TearDown() override {
        // The frame cache is a shared singleton, so the frames loaded in SetUp are dropped here
        // and do not reach the next test.
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        GCPacketTest::TearDown();
    }
    // Picks the requests sent to one script, in the order recorded. The path must match exactly.
    // The result is a copy, so a test calls this again after further requests.
    std::vector<gcpackettest::Seen> to(const std::string& script) {
        std::vector<gcpackettest::Seen> out;
        for (const gcpackettest::Seen& s : seen())
            if (s.path == "/game/" + script) out.push_back(s);
        return out;
    }
    // Compares addresses and does not dereference n, so a test can ask about a screen that has
    // already closed. A node deeper than the scene's direct children does not count.
    bool onScene(engine::Node* n) const {
        for (engine::Node* child : scene->getChildren())
            if (child == n) return true;
        return false;
    }
    // Sets the info reply before creating the screen, then delivers it. The balloon is looked for
    // after that delivery. Null comes back when the factory gives another type or the balloon is
    // missing, so callers assert on the result before using it.
    SocialFriendsInviteLayer* openInvite(const std::string& info) {
        answerJson("43_invite_info.php", info);
        auto* screen =
            dynamic_cast<SocialFriendsInviteLayer*>(GameCenterAdaptor::createSocialFriendsInvite());
        EXPECT_NE(screen, nullptr);
        if (!screen) return nullptr;
        scene->addChild(screen);
        deliver();
        EXPECT_NE(screen->getBalloon(), nullptr);
        return screen->getBalloon() ? screen : nullptr;
    }
    // Reduces each reward step to one word. The mark is tested first, so a step showing both mark
    // and button reads "mark", and "-" means neither is visible.
    static std::vector<std::string> stepStates(SocialFriendsInviteLayer* screen) {
        std::vector<std::string> out;
        for (SocialFriendsInviteRewardNode* s : screen->getRewardNodes())
            out.push_back(s->getCompleteMark()->isVisible() ? "mark"
                          : s->getButton()->isVisible()     ? "claim"
                                                            : "-");
        return out;
    }
    GCEditBoxLayer* editBox() const { return testsupport::findNode<GCEditBoxLayer>(scene); }
    // Types into the open text entry and confirms it.
    void typeAndConfirm(const std::string& typed) {
        GCEditBoxLayer* box = editBox();
        // An ASSERT in a void helper leaves the helper and not the calling test, which goes on to
        // its own checks.
        ASSERT_NE(box, nullptr);
        // The keyboard is opened before typing so that the typed text has a field to go to. Then
        // complete() is called directly in place of a press on the confirm button.
        box->getEditBox()->openKeyboard();
        ASSERT_TRUE(TestDriver::typeText(typed));
        box->complete(nullptr, Event::TOUCH_UP_INSIDE);
        TestDriver::step();
    }
    std::vector<std::string> sharedTexts() {
        std::vector<std::string> out;
        // Reads the recorded calls to the platform's share function. The record covers earlier
        // calls too, so a test clears it just before the click it wants to examine.
        for (const auto& call : host::ScriptedHost::callsTo("gamecenter/jni/ShareJNI", "shareTextAllApp")) {
            EXPECT_EQ(call.args.size(), 2u);
            // EXPECT_EQ does not stop the loop, so a call with a wrong argument count is skipped
            // before its arguments are indexed.
            if (call.args.size() != 2) continue;
            EXPECT_EQ(call.args[0].s, "") << "the first argument is empty";
            out.push_back(call.args[1].s);
        }
        return out;
    }
};

TEST_F(SocialInviteScreensTest, OnlyTheGlobalEditionHasTheInviteScreen) {
    for (edition::Type e : {edition::Korea, edition::Japan, edition::KoreaFree}) {
        edition::set(e);
        EXPECT_EQ(GameCenterAdaptor::createSocialFriendsInvite(), nullptr) << e;
    }
}

TEST_F(SocialInviteScreensTest, StepsFollowTheSignUpCountAndTheClaimedList) {
    struct Case {
        const char* info;
        std::vector<std::string> steps;
    };
    // A step opens when signup_count reaches the number it needs, and invite_list names claimed
    // steps by that same number. A count of 3 opens the first two. The entry "5" marks the third
    // step even with a count of 0, while "4" belongs to no step and changes nothing. A missing
    // count acts as 0.
    const Case cases[] = {
        {R"({"result":"0","signup_count":"0"})", {"-", "-", "-"}},
        {R"({"result":"0"})", {"-", "-", "-"}},
        {R"({"result":"0","signup_count":"3"})", {"claim", "claim", "-"}},
        {R"({"result":"0","signup_count":"3","invite_list":["1","4"]})", {"mark", "claim", "-"}},
        {R"({"result":"0","signup_count":"0","invite_list":["5"]})", {"-", "-", "mark"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.info);
        SocialFriendsInviteLayer* screen = openInvite(c.info);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(stepStates(screen), c.steps);
        // A reply without signup_count gives a null value whose string is empty. std::stoi would
        // throw on it, so the empty case is turned into 0 first.
        const int count = gcpackettest::parse(c.info)["signup_count"].asString().empty()
                              ? 0
                              : std::stoi(gcpackettest::parse(c.info)["signup_count"].asString());
        EXPECT_EQ(screen->getCountLabel()->getString(), fmtChecked(text(707).c_str(), count));
        // Closed before the next case, because every case opens its screen on the same scene.
        screen->close();
    }
    // Five cases, five requests: each opening asks once and closing asks nothing more.
    EXPECT_EQ(to("43_invite_info.php").size(), 5u);
}

TEST_F(SocialInviteScreensTest, AClaimMarksTheStepAfterTheReplyAndAFailureKeepsIt) {
    SocialFriendsInviteLayer* screen = openInvite(R"({"result":"0","signup_count":"3"})");
    ASSERT_NE(screen, nullptr);
    SocialFriendsInviteRewardNode* second = screen->getRewardNodes()[1];
    // The refused claim comes first, so the second click also shows that a failure leaves the step
    // ready to be claimed again.
    answerJson("43_reward.php", R"({"result":"1"})");
    second->clickButton(nullptr, Event::TOUCH_UP_INSIDE);
    deliver();
    EXPECT_EQ(stepStates(screen), (std::vector<std::string>{"claim", "claim", "-"}));
    // The step stays remembered after a refusal. It goes back to null only with the accepted claim
    // below.
    EXPECT_EQ(screen->getClaimedStep(), second);
    answerJson("43_reward.php", R"({"result":"0"})");
    second->clickButton(nullptr, Event::TOUCH_UP_INSIDE);
    deliver();
    const auto asked = to("43_reward.php");
    ASSERT_EQ(asked.size(), 2u);
    // The request carries the number of sign-ups the step needs, not its index: the second step
    // sends 3.
    EXPECT_EQ(asked[1].body["invite_count"], 3);
    EXPECT_EQ(stepStates(screen), (std::vector<std::string>{"claim", "mark", "-"}));
    EXPECT_EQ(screen->getClaimedStep(), nullptr);
    engine::Node* toast = scene->getChildByTag(ToastManager::kToastTag);
    ASSERT_NE(toast, nullptr);
    EXPECT_TRUE(gctest::hasLabel(toast, text(715)));
}

TEST_F(SocialInviteScreensTest, TheCommentDefaultsIsStoredAndReturnsAfterReopeningAndASettingsReload) {
    SocialFriendsInviteLayer* screen = openInvite(R"({"result":"0"})");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getBalloon()->getText(), text(705));
    screen->clickComment(nullptr);
    // The typed text holds printf directives. Were it used as a format string anywhere on its way
    // to the balloon or the store, it would come out changed.
    typeAndConfirm("come %s%n%x cook");
    EXPECT_EQ(screen->getBalloon()->getText(), "come %s%n%x cook");
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey(SocialFriendsInviteLayer::kCommentKey),
              "come %s%n%x cook");
    TestDriver::keyRelease(Key::KEY_BACK);
    TestDriver::step();
    // By now the screen may have been freed, so its address is all that is used.
    EXPECT_FALSE(onScene(screen));
    EXPECT_EQ(GCKeyBackManager::getInstance()->size(), 0u) << "the back key pops the stack";

    screen = openInvite(R"({"result":"0"})");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getBalloon()->getText(), "come %s%n%x cook");
    screen->close();
    // Dropping the in-memory settings forces the next opening to load the file. Without this step
    // the comment could come from memory and its saving would go unproved.
    engine::UserDefault::getInstance()->reset();
    screen = openInvite(R"({"result":"0"})");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getBalloon()->getText(), "come %s%n%x cook") << "read back from the settings file";
}

TEST_F(SocialInviteScreensTest, TheSharedTextIsTheCommentAsTypedThenTheFourFixedParts) {
    PlayerUser::getInstance()->setNickName("Chef");
    SocialFriendsInviteLayer* screen = openInvite(R"({"result":"0"})");
    ASSERT_NE(screen, nullptr);
    screen->clickComment(nullptr);
    typeAndConfirm("join %s%n now");
    // Forgets earlier host calls, so the single expected text must come from the click that
    // follows.
    host::ScriptedHost::clearCalls();
    screen->clickInvite(nullptr);
    // The headings do not follow row order: 711 is followed by 713 and 712 by 714. The nickname
    // set above goes after 709, and a blank line separates the parts.
    const std::string expected = "join %s%n now\n\n" + text(709) + ": Chef\n\n" + text(710) + ":\n\n" +
                                 text(711) + ":\n" + text(713) + "\n\n" + text(712) + ":\n" + text(714);
    EXPECT_EQ(sharedTexts(), std::vector<std::string>{expected});
}

TEST_F(SocialInviteScreensTest, TheJoinedListButtonOpensTheSignUpList) {
    SocialFriendsInviteLayer* screen = openInvite(R"({"result":"0"})");
    ASSERT_NE(screen, nullptr);
    screen->clickJoinList(nullptr);
    EXPECT_NE(testsupport::findNode<GCSocialInviteSignUpFriendsPopUp>(scene), nullptr);
}

TEST_F(SocialInviteScreensTest, InviteScreenScreenshot) {
    SocialFriendsInviteLayer* screen = openInvite(R"({"result":"0","signup_count":"3","invite_list":["1"]})");
    ASSERT_NE(screen, nullptr);
    TestDriver::step();
    engine::Image shot;
    ASSERT_TRUE(shoot("social_invite_screen.png", shot));
    // Turns a point inside a node into world coordinates and reads that pixel of the screenshot,
    // so the probes follow the nodes if the layout moves.
    auto colourAt = [&](engine::Node* node, const Vec2& local) {
        const Vec2 p = node->convertToWorldSpace(local);
        return pixel(shot, static_cast<int>(p.x), static_cast<int>(p.y));
    };
    engine::Node* mark = screen->getRewardNodes()[0]->getCompleteMark();
    // Takes the middle of the mark, 20 units above its lower edge. High red with low blue is what
    // tells gold from white here.
    const engine::Color4B gold = colourAt(mark, Vec2(mark->getContentSize().width / 2, 20));
    EXPECT_GT(gold.r, 200);
    EXPECT_LT(gold.b, 80);
    engine::Node* claim = screen->getRewardNodes()[1]->getButton();
    // Probes close to the left edge, at half height, to read the button's own colour.
    const engine::Color4B green = colourAt(claim, Vec2(12, claim->getContentSize().height / 2));
    EXPECT_LT(green.r, 90);
    EXPECT_GT(green.g, 150);
    // The balloon is white-ish inside, clear of its text.
    TextBalloon* balloon = screen->getBalloon();
    const engine::Color4B inside = colourAt(balloon, Vec2(40, balloon->getContentSize().height / 2));
    // Three channels of 255 add up to 765, so a sum over 600 means more than 200 per channel on
    // average.
    EXPECT_GT(inside.r + inside.g + inside.b, 600);
}

// Invite-join screen.

struct NextCounter {
    // Counts how often the screen ran its next step, which tells a single run from a repeated one.
    int runs = 0;
    std::function<void()> fn() {
        // The function captures this counter's address. The counter must therefore stay alive and
        // in place for as long as the screen may still call it.
        return [this] { ++runs; };
    }
};

TEST_F(SocialInviteScreensTest, JoinNamesAreCheckedBeforeAnythingIsSent) {
    struct Case {
        const char* name;
        int refusal;  // 0: sent
    };
    // Refusals name the text row shown. An empty name has its own row, one letter gives 33, and
    // characters that are not allowed give 34. Two Hangul syllables pass although they take six
    // bytes, and percent signs are ordinary characters. The private-use case is split into two
    // literals because the hex escape would otherwise swallow the letter b.
    const Case cases[] = {
        {"", 721},
        {"a", 33},
        {"ab", 0},
        {"가나", 0},
        {"\xEE\x80\x80"
         "b",
         34},                                                  // a private-use character
        {"a\xF0\x9F\x8D\xB0", 34},                             // a four-byte character
        {"z \xF0\x9F\x8D\xB0", 34},                            // next to a space
        {"\x01\x07\x1b[31m\xEA\xB0\x80\xEA\xB2\x8C\x7f", 34},  // control characters
        {"\xEA\xB0\x80\xC2\x85\xEA\xB2\x8C", 34},              // U+0085
        {"%s%n%x", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NextCounter next;
        SocialFriendsInviteJoinLayer* screen = SocialFriendsInviteJoinLayer::create(next.fn());
        ASSERT_NE(screen, nullptr);
        scene->addChild(screen);
        // Hands the name over as the text entry would. Tag 0 stands for the name field.
        screen->complete(0, c.name);
        EXPECT_EQ(std::string(screen->getNameField()->getString()), c.name) << "shown as typed";
        // Requests pile up over the cases of this loop, so each case compares with the count taken
        // just before its own click.
        const size_t before = to("43_invite_join.php").size();
        screen->clickSubMit(nullptr, Event::TOUCH_UP_INSIDE);
        if (c.refusal) {
            EXPECT_TRUE(gctest::hasLabel(screen, text(c.refusal)));
            // A frame is run before counting, which gives a wrongly sent request the chance to
            // show up.
            TestDriver::step();
            EXPECT_EQ(to("43_invite_join.php").size(), before);
            EXPECT_TRUE(onScene(screen));
            EXPECT_EQ(std::string(screen->getNameField()->getString()), c.name) << "the field keeps the text";
            screen->close();
        } else {
            // No reply is set for this script in this test, so the default reply of the fixture
            // counts as the success.
            deliver();
            const auto asked = to("43_invite_join.php");
            ASSERT_EQ(asked.size(), before + 1);
            EXPECT_EQ(asked.back().body["buddy_nick"], c.name);
            EXPECT_EQ(asked.back().body["device_id"], "uuid-9");
            EXPECT_EQ(next.runs, 1) << "a success runs next once";
            EXPECT_FALSE(onScene(screen));
            EXPECT_TRUE(SocialFriendsInviteJoinLayer::IsPlayed());
            // The success has just stored the flag. Clearing it makes the next accepted name prove
            // the storing again.
            engine::UserDefault::getInstance()->setBoolForKey(SocialFriendsInviteJoinLayer::kPlayedKey,
                                                              false);
        }
    }
}

TEST_F(SocialInviteScreensTest, JoinFailureKeepsTheScreenAndTheFlag) {
    // A result other than "0" is a refusal by the server, although the reply itself arrives in
    // order.
    answerJson("43_invite_join.php", R"({"result":"1"})");
    NextCounter next;
    SocialFriendsInviteJoinLayer* screen = SocialFriendsInviteJoinLayer::create(next.fn());
    scene->addChild(screen);
    screen->complete(0, "ab");
    screen->clickSubMit(nullptr, Event::TOUCH_UP_INSIDE);
    deliver();
    EXPECT_TRUE(onScene(screen));
    EXPECT_EQ(next.runs, 0);
    EXPECT_FALSE(SocialFriendsInviteJoinLayer::IsPlayed());
}

TEST_F(SocialInviteScreensTest, SkipCloseAndBackEachStoreTheFlagRunNextOnceAndClose) {
    // The four ways are skip, the close button, the back key, and the back key with no next step
    // given.
    for (int way = 0; way < 4; ++way) {
        SCOPED_TRACE(way);
        // Each way has to store the flag itself, so the value left by the previous one is cleared.
        engine::UserDefault::getInstance()->setBoolForKey(SocialFriendsInviteJoinLayer::kPlayedKey, false);
        NextCounter next;
        // Calling an empty std::function throws, so way 3 passes only if the screen checks the
        // function before running it.
        SocialFriendsInviteJoinLayer* screen =
            SocialFriendsInviteJoinLayer::create(way == 3 ? std::function<void()>() : next.fn());
        scene->addChild(screen);
        EXPECT_FALSE(SocialFriendsInviteJoinLayer::IsPlayed());
        // Empties the journal so that the sound count below belongs to this way alone.
        TestDriver::clearJournal();
        if (way == 0) screen->clickSkip(nullptr, Event::TOUCH_UP_INSIDE);
        if (way == 1) screen->clickClose(nullptr, Event::TOUCH_UP_INSIDE);
        if (way == 2 || way == 3) TestDriver::keyRelease(Key::KEY_BACK);
        TestDriver::step();
        EXPECT_TRUE(SocialFriendsInviteJoinLayer::IsPlayed());
        EXPECT_EQ(next.runs, way == 3 ? 0 : 1);
        EXPECT_FALSE(onScene(screen));
        // The screen has to take itself off the back key stack on each way out, or a later press
        // would go to a closed screen.
        EXPECT_EQ(GCKeyBackManager::getInstance()->size(), 0u);
        // Of the four ways, the close button alone plays this sound.
        EXPECT_EQ(sounds("fx_ui_button_05_negative.ogg"), way == 1 ? 1u : 0u);
    }
    // Leaving without a name is settled on the device: none of the ways sends a join request.
    EXPECT_EQ(to("43_invite_join.php").size(), 0u);
}

TEST_F(SocialInviteScreensTest, JoinFieldOpensTheTextEntryAndTakesTheTypedName) {
    SocialFriendsInviteJoinLayer* screen = SocialFriendsInviteJoinLayer::create(nullptr);
    scene->addChild(screen);
    screen->clickViisibleNickName(nullptr);
    typeAndConfirm("Mira");
    EXPECT_EQ(std::string(screen->getNameField()->getString()), "Mira");
    // The callback is shared by tag. Tag 3 does not belong to the name field, so its text must not
    // replace the name.
    screen->complete(3, "other");
    EXPECT_EQ(std::string(screen->getNameField()->getString()), "Mira") << "other tags are ignored";
}

TEST_F(SocialInviteScreensTest, InviteJoinScreenshot) {
    SocialFriendsInviteJoinLayer* screen = SocialFriendsInviteJoinLayer::create(nullptr);
    scene->addChild(screen);
    screen->complete(0, "Mira");
    TestDriver::step();
    engine::Image shot;
    ASSERT_TRUE(shoot("social_invite_join.png", shot));
    EXPECT_TRUE(gctest::hasLabel(screen, text(719)));
    EXPECT_EQ(screen->getSpeechLabel()->getString(), text(719));
    // A point given in the field's own coordinates, turned into world coordinates for the pixel
    // read.
    const Vec2 field = screen->getNameField()->convertToWorldSpace(Vec2(30, 55));
    const engine::Color4B white = pixel(shot, static_cast<int>(field.x), static_cast<int>(field.y));
    EXPECT_GT(white.r + white.g + white.b, 600) << "the name field";
}

}  // namespace
