// The account tabs of the global and stand-alone settings windows: rows and switches from the stored
// flags, the one platform check per window, the Google Play games and Facebook flows with the
// server's word on the Facebook link, the picture switch and a tab gone before an answer.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "OptionTestSupport.h"
#include "base/util/Edition.h"
#include "engine/2d/Menu.h"
#include "engine/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/PictureManager.h"
#include "game/ui/option/OptionConnectLayerKrFree.h"
#include "game/ui/option/OptionSocialLayerGl.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/popup/ProfilePicutreChangePopupLayer.h"
#include "gamecenter/GCInfo.h"
#include "host/ScriptedHost.h"
#include "platform/FacebookManager.h"
#include "platform/MyDevice.h"
#include "src/support/SceneQuery.h"

using namespace engine;
using engine::extension::ScrollView;
using host::ScriptedHost;

namespace {
// Counts direct children of the running scene; a popup nested deeper would not be seen. Each cast
// result adds as 0 or 1, so the callers compare against an exact number or against a count taken
// earlier.
int boxesOnScene() {
    int n = 0;
    for (Node* child : Director::getInstance()->getRunningScene()->getChildren())
        n += dynamic_cast<BasePopupLayer*>(child) != nullptr;
    return n;
}
// Returns the first scroll view among the tab's direct children, or null when there is none, so
// each caller asserts on the result before using it.
ScrollView* scrollOf(Node* tab) {
    for (Node* child : tab->getChildren())
        if (auto* view = dynamic_cast<ScrollView*>(child)) return view;
    return nullptr;
}
}  // namespace

class OptionAccountTabTest : public OptionFixture {
protected:
    void SetUp() override {
        OptionFixture::SetUp();
        // Set after the base set-up so that the base cannot overwrite it. Edition 3 goes with the
        // global tab here; tests of the stand-alone tab switch to 4 themselves, before they create
        // it.
        edition::set(3);
    }
};

TEST_F(OptionAccountTabTest, GlobalTabShowsTheStoredFlagsInFiveRows) {
    ConfigManager* config = ConfigManager::getInstance();
    config->setGameCenterConnect(false);
    config->setFacebookConnect(true);
    config->setPictureVisible(false);
    // The tab is created without being put on a scene and nothing is settled, so the switches show
    // the stored flags and not a platform's answer. The three flags are mixed, off, on, off, so a
    // switch wired to a neighbour's flag would show up.
    OptionSocialLayerGl* tab = OptionSocialLayerGl::create(Size(1002, 768));
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(showsOff(tab->getGameCenterSwitch()));
    EXPECT_TRUE(showsOn(tab->getFacebookSwitch()));
    EXPECT_TRUE(showsOff(tab->getPictureSwitch()));
    // The tags tell the switches apart in the toggle callback they share, so they must stay
    // distinct.
    EXPECT_EQ(tab->getGameCenterSwitch()->getTag(), 0);
    EXPECT_EQ(tab->getFacebookSwitch()->getTag(), 1);
    EXPECT_EQ(tab->getPictureSwitch()->getTag(), 2);
    ScrollView* view = scrollOf(tab);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getViewSize(), Size(889, 462));
    // The position is the view's lower left corner, worked out from its centre at (501, 356): 501
    // is half the tab's width of 1002, 444.5 half of 889 and 231 half of 462, which gives (56.5,
    // 125).
    EXPECT_EQ(view->getPosition(), Vec2(501 - 444.5f, 96 + 260 - 231));
    Node* list = view->getContainer();
    // The list is 190 taller than the 462 high view, so it scrolls, and the offset it opens with
    // decides which rows are seen first.
    EXPECT_EQ(list->getContentSize(), Size(889, 652));
    EXPECT_EQ(list->getChildrenCount(), 5u);
    // The top of the list shows first; the Game Center row is the top slot.
    EXPECT_EQ(view->getContentOffset(), view->minContainerOffset());
    // Two parents up from a switch is its row. The row is centred across the list, 889 / 2 =
    // 444.5, and its centre lies 62 below the top edge, at 652 - 62 = 590.
    EXPECT_EQ(tab->getGameCenterSwitch()->getParent()->getParent()->getPosition(), Vec2(444.5f, 652 - 62));
    EXPECT_EQ(tab->getUserIdAtOpen(), "gc-user-1");
}

TEST_F(OptionAccountTabTest, StandAloneTabHidesFacebookAndStacksItsRows) {
    edition::set(4);
    OptionConnectLayerKrFree* tab = OptionConnectLayerKrFree::create(Size(1002, 768));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getPictureSwitch(), nullptr);
    // The two missing switches differ: the picture switch is not made at all and its getter gives
    // null, while the Facebook switch exists inside a hidden row. Code that works on the Facebook
    // switch therefore needs no null check in this edition, but the layout has to leave its row
    // out.
    ASSERT_NE(tab->getFacebookSwitch(), nullptr);
    Node* facebookRow = tab->getFacebookSwitch()->getParent()->getParent();
    EXPECT_FALSE(facebookRow->isVisible());
    ScrollView* view = scrollOf(tab);
    ASSERT_NE(view, nullptr);
    Node* list = view->getContainer();
    // Starts one gap below zero because every row adds its height and a gap of 16, and the last
    // row has none after it. Two rows of 100 would give -16 + 116 + 116 = 216, which is 100 + 16 +
    // 100.
    float height = -16;
    Node* first = nullptr;
    for (Node* row : list->getChildren())
        if (row != facebookRow) {
            if (!first) first = row;
            height += row->getContentSize().height + 16;
        }
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(list->getContentSize().height, height);
    EXPECT_FLOAT_EQ(list->getContentSize().width, first->getContentSize().width + 8);
    EXPECT_FLOAT_EQ(view->getViewSize().height, 528);
    // The first visible row touches the top of the list, so rows are stacked downwards from the
    // first child and the hidden row leaves no hole.
    EXPECT_FLOAT_EQ(first->getBoundingBox().getMaxY(), height);
}

TEST_F(OptionAccountTabTest, FirstShowingAsksThePlatformsOncePerWindow) {
    // The flag starts on while the scripted platform answers that nobody is signed in, so the
    // check has something to correct: both the switch and the stored flag must end up off.
    ConfigManager::getInstance()->setGameCenterConnect(true);
    OptionSocialLayerGl* tab = showTab<OptionSocialLayerGl>();
    ASSERT_NE(tab, nullptr);
    settle();
    EXPECT_EQ(hostCalls("checkGoogleLogin"), 1);
    EXPECT_EQ(hostCalls("checkFacebookLogin"), 1);
    EXPECT_TRUE(showsOff(tab->getGameCenterSwitch()));
    EXPECT_FALSE(ConfigManager::getInstance()->isGameCenterConnect());
    // Another tab and back: nothing asked.
    tab->retain();
    // The reference taken just before keeps the tab alive while it has no parent. It is given back
    // after the scene holds the tab again; releasing earlier could destroy it.
    tab->removeFromParent();
    scene->addChild(tab);
    tab->release();
    settle();
    EXPECT_EQ(hostCalls("checkGoogleLogin"), 1);
    // A new window asks again.
    showTab<OptionSocialLayerGl>();
    settle();
    // The counts add up over the whole test, so 2 means one more question from the second tab and
    // none from the first one's return.
    EXPECT_EQ(hostCalls("checkGoogleLogin"), 2);
}

TEST_F(OptionAccountTabTest, GameCenterSignInStoresThePlatformAndSearches) {
    ConfigManager::getInstance()->setGameCenterConnect(false);
    OptionSocialLayerGl* tab = showTab<OptionSocialLayerGl>();
    ASSERT_NE(tab, nullptr);
    settle();
    // Scripted after the opening check has settled. Set earlier, that check would find the sign-in
    // and turn the switch on, and the activation below would start a sign-out instead.
    ScriptedHost::googleSignInSucceeds("gp-7");
    tab->getGameCenterSwitch()->activate();
    EXPECT_TRUE(showsOff(tab->getGameCenterSwitch())) << "off until the platform answers";
    settle();
    EXPECT_TRUE(showsOn(tab->getGameCenterSwitch()));
    EXPECT_TRUE(ConfigManager::getInstance()->isGameCenterConnect());
    // The answer is written to the account record as well as to the switch and flag: type 2
    // together with the id the platform gave. The search request then goes out exactly once.
    EXPECT_EQ(GCInfo::getInstance()->getPlatformType(), 2);
    EXPECT_EQ(GCInfo::getInstance()->getPlatformId(), "gp-7");
    const auto sent = bodies("202_search.php");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].isMember("device_id"));
}

TEST_F(OptionAccountTabTest, GameCenterRefusedSignInStaysOff) {
    ConfigManager::getInstance()->setGameCenterConnect(true);
    OptionSocialLayerGl* tab = showTab<OptionSocialLayerGl>();
    ASSERT_NE(tab, nullptr);
    settle();
    // Written after the opening check, so finding 6 again at the end shows that a refused sign-in
    // leaves the account record alone. The flag stored as on has already been turned off by that
    // check, which makes the activation a sign-in.
    GCInfo::getInstance()->setPlatformType(6);
    tab->getGameCenterSwitch()->activate();  // the default answer: not signed in
    settle();
    EXPECT_TRUE(showsOff(tab->getGameCenterSwitch()));
    EXPECT_FALSE(ConfigManager::getInstance()->isGameCenterConnect());
    EXPECT_EQ(GCInfo::getInstance()->getPlatformType(), 6);
    EXPECT_TRUE(bodies("202_search.php").empty());
}

TEST_F(OptionAccountTabTest, GameCenterSignOutByEdition) {
    for (int locale : {3, 4}) {
        SCOPED_TRACE(locale);
        edition::set(locale);
        ScriptedHost::googleSignInSucceeds("gp-1");
        GCInfo::getInstance()->setPlatformType(2);
        GCInfo::getInstance()->setPlatformUserId("pu-1");
        // The cast gives both branches of the conditional one common type; two different tab
        // classes would not convert to each other. The rest of the test works through the shared
        // base.
        OptionAccountPage* tab = locale == 3 ? static_cast<OptionAccountPage*>(showTab<OptionSocialLayerGl>())
                                             : showTab<OptionConnectLayerKrFree>();
        ASSERT_NE(tab, nullptr);
        settle();
        ASSERT_TRUE(showsOn(tab->getGameCenterSwitch()));
        // Host calls accumulate over both passes, so the stand-alone pass compares with this count
        // and not with zero.
        const int signOuts = hostCalls("signOutFromGplus");
        tab->getGameCenterSwitch()->activate();
        EXPECT_TRUE(showsOn(tab->getGameCenterSwitch()));
        settle();
        // The global edition falls back to the device account: type 6, the device's own id as
        // platform id and an empty platform user id. The stand-alone edition does not sign out at
        // this point, so switch, flag, type and call count all keep their values.
        if (locale == 3) {
            EXPECT_TRUE(showsOff(tab->getGameCenterSwitch()));
            EXPECT_FALSE(ConfigManager::getInstance()->isGameCenterConnect());
            EXPECT_EQ(GCInfo::getInstance()->getPlatformUserId(), "");
            EXPECT_EQ(GCInfo::getInstance()->getPlatformType(), 6);
            EXPECT_EQ(GCInfo::getInstance()->getPlatformId(), MyDevice::getInstance()->getUUID());
        } else {
            EXPECT_TRUE(showsOn(tab->getGameCenterSwitch()));
            EXPECT_TRUE(ConfigManager::getInstance()->isGameCenterConnect());
            EXPECT_EQ(hostCalls("signOutFromGplus"), signOuts);
            EXPECT_EQ(GCInfo::getInstance()->getPlatformType(), 2);
        }
        // Holds for both editions: a sign-out resets the platform fields but leaves the game's own
        // user id as it was.
        EXPECT_EQ(GCInfo::getInstance()->getUserId(), "gc-user-1");
        tab->removeFromParent();
    }
}

struct FacebookReplyCase {
    const char* name;
    Json::Value result;  // null: no "result"
    bool connected;      // switch and flag at the end
    int popupRow;        // the error row shown, 0 for none
};

class OptionAccountFacebookTest : public OptionAccountTabTest,
                                  public ::testing::WithParamInterface<FacebookReplyCase> {};

TEST_P(OptionAccountFacebookTest, ConnectEndsAsTheServerAnswers) {
    const FacebookReplyCase& c = GetParam();
    // Keeps the picture change popup out of this test. It needs pictures shown and a picture
    // address, and the login above supplies an empty address as well.
    ConfigManager::getInstance()->setPictureVisible(false);
    ScriptedHost::facebookLoginSucceeds("fb-9", "token", "");
    answerResult(c.result);
    OptionSocialLayerGl* tab = showTab<OptionSocialLayerGl>();
    ASSERT_NE(tab, nullptr);
    settle();
    ASSERT_TRUE(showsOn(tab->getFacebookSwitch())) << "the check found the live login";
    // The opening check has turned flag and switch on. Both are put back by hand while the
    // platform login stays live, so the next activation means connect and not disconnect.
    ConfigManager::getInstance()->setFacebookConnect(false);
    tab->getFacebookSwitch()->setSelectedIndex(0);
    const int logOuts = hostCalls("logOutFacebook");
    tab->getFacebookSwitch()->activate();
    EXPECT_TRUE(showsOff(tab->getFacebookSwitch())) << "off until confirmed";
    settle();
    const auto sent = bodies("214_facebook.php");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["facebook_id"].asString(), "fb-9");
    EXPECT_EQ(sent[0]["connect"].asInt(), 1);
    EXPECT_EQ(sent[0]["user_id"].asString(), "player-1");
    EXPECT_EQ(sent[0]["session"].asString(), "sess-1");
    EXPECT_EQ(state(tab->getFacebookSwitch()), c.connected ? 1 : 0);
    EXPECT_EQ(ConfigManager::getInstance()->isFacebookConnect(), c.connected);
    // After a refusal the platform login is undone too, or the device would stay signed in to an
    // account the server did not link. For the result 7 this means one sign-out, the switch at
    // index 0 and popup row 7.
    EXPECT_EQ(hostCalls("logOutFacebook") - logOuts, c.connected ? 0 : 1) << "a refusal signs out";
    if (c.popupRow) {
        EXPECT_EQ(popupsShown(c.popupRow), 1);
    }
}

// Zero is accepted as a number and as text. Another result is shown as the error row of the same
// number, and a reply without a result falls back to row 1.
const FacebookReplyCase kFacebookReplies[] = {
    {"Accepted", Json::Value(0), true, 0},
    {"AcceptedAsText", Json::Value("0"), true, 0},
    {"Refused", Json::Value(7), false, 7},
    {"NoResult", Json::Value(), false, 1},
};
INSTANTIATE_TEST_SUITE_P(Replies, OptionAccountFacebookTest, ::testing::ValuesIn(kFacebookReplies),
                         [](const ::testing::TestParamInfo<FacebookReplyCase>& info) {
                             // The names become part of the test names, so they must be unique and
                             // may hold just letters, digits and underscores.
                             return info.param.name;
                         });

TEST_F(OptionAccountTabTest, FacebookDisconnectAsksFirstAndTellsTheServer) {
    ScriptedHost::facebookLoginSucceeds("fb-2", "token", "");
    // Signs the manager in before the tab opens, so that it knows the id fb-2 which the disconnect
    // request has to carry. The empty callbacks are enough, as nothing here depends on them.
    FacebookManager::getInstance()->login([](const Json::Value&) {}, [] {});  // signed in at start
    settle();
    answerResult(Json::Value(0));
    OptionSocialLayerGl* tab = showTab<OptionSocialLayerGl>();
    ASSERT_NE(tab, nullptr);
    settle();
    ASSERT_TRUE(showsOn(tab->getFacebookSwitch()));
    tab->getFacebookSwitch()->activate();
    settle();
    EXPECT_TRUE(showsOn(tab->getFacebookSwitch())) << "on until the question is answered";
    EXPECT_EQ(boxesOnScene(), 1);
    // Activating a switch that is on merely raises the question. Until it is answered there is no
    // request, no sign-out and no change to the switch.
    EXPECT_TRUE(bodies("214_facebook.php").empty());
    EXPECT_EQ(hostCalls("logOutFacebook"), 0);
    // Yes signs out, then the server is told.
    tab->facebookConnectOffYes(nullptr);
    settle();
    EXPECT_TRUE(showsOff(tab->getFacebookSwitch()));
    EXPECT_FALSE(ConfigManager::getInstance()->isFacebookConnect());
    const auto sent = bodies("214_facebook.php");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["connect"].asInt(), 0);
    // The id still has to reach the server although the platform sign-out comes first, so it must
    // not be read from a login that has already been cleared.
    EXPECT_EQ(sent[0]["facebook_id"].asString(), "fb-2");
}

TEST_F(OptionAccountTabTest, PictureSwitchStoresAtOnceAndUnknownTagsOnlyClick) {
    ConfigManager::getInstance()->setPictureVisible(true);
    OptionSocialLayerGl* tab = showTab<OptionSocialLayerGl>();
    ASSERT_NE(tab, nullptr);
    tab->getPictureSwitch()->activate();
    EXPECT_FALSE(ConfigManager::getInstance()->isPictureVisible());
    tab->getPictureSwitch()->activate();
    EXPECT_TRUE(ConfigManager::getInstance()->isPictureVisible());
    // Drops the clicks of the two picture toggles above, which would otherwise be counted with
    // those of the stray node.
    TestDriver::clearJournal();
    const size_t onScene = scene->getChildrenCount();
    Node* stray = Node::create();
    stray->setTag(9);
    tab->menuButtonCallback(stray);
    tab->menuToggleCallback(stray);
    int clicks = 0;
    for (const std::string& line : TestDriver::journal("audio"))
        clicks += line.find("play") != std::string::npos;
    // One click from each of the two callbacks: the sound is played before or apart from the
    // choice by tag, so an unknown tag is heard but opens nothing.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(scene->getChildrenCount(), onScene) << "no popup";
}

TEST_F(OptionAccountTabTest, AnswersAfterTheTabHasGoneAreDropped) {
    ScriptedHost::googleSignInSucceeds("gp-3");
    ConfigManager::getInstance()->setGameCenterConnect(false);
    OptionSocialLayerGl* tab = showTab<OptionSocialLayerGl>();
    ASSERT_NE(tab, nullptr);
    settle();
    GCInfo::getInstance()->setPlatformType(6);
    tab->getGameCenterSwitch()->activate();
    // Removal has to fall between the activation and the settling, so that the answer finds no
    // tab. The pointer must not be used after this line, since the scene may have held the last
    // reference.
    tab->removeFromParent();  // the window goes before the platform answers
    settle();
    EXPECT_EQ(GCInfo::getInstance()->getPlatformType(), 6);
    EXPECT_TRUE(bodies("202_search.php").empty());
}

TEST_F(OptionAccountTabTest, UnknownLanguageCodeShowsAnEmptyCaption) {
    ConfigManager::getInstance()->setLanguageCode("zz");
    OptionSocialLayerGl* tab = OptionSocialLayerGl::create(Size(1002, 768));
    ASSERT_NE(tab, nullptr);
    ScrollView* view = scrollOf(tab);
    ASSERT_NE(view, nullptr);
    // Picks the fourth of the five rows by its place among the children, so this index has to
    // follow if rows are added or reordered.
    Node* languageRow = view->getContainer()->getChildren().at(3);
    Label* caption = nullptr;
    for (Node* menu : languageRow->getChildren())
        if (Node* button = menu->getChildByTag(3))
            for (Node* child : button->getChildren())
                if (auto* label = dynamic_cast<Label*>(child)) caption = label;
    // The label must exist and be empty: an unknown code gives a blank caption, not a missing
    // label or the raw code.
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), "");
}

TEST_F(OptionAccountTabTest, DeviceConnectButtonTagByEdition) {
    for (int locale : {3, 4}) {
        SCOPED_TRACE(locale);
        edition::set(locale);
        OptionAccountPage* tab = locale == 3 ? static_cast<OptionAccountPage*>(showTab<OptionSocialLayerGl>())
                                             : showTab<OptionConnectLayerKrFree>();
        ASSERT_NE(tab, nullptr);
        const int before = boxesOnScene();
        Node* button = Node::create();
        // The same button carries tag 4 in the global tab and 2 in the stand-alone one, so a tag
        // means something only together with its edition. A bare node will do as sender because
        // the callback goes by the tag.
        button->setTag(locale == 3 ? 4 : 2);
        tab->menuButtonCallback(button);
        // Compared with the count from before the call, so a question left on the scene by the
        // first pass does not matter.
        EXPECT_EQ(boxesOnScene(), before + 1) << "the old or new device question";
        tab->removeFromParent();
    }
}

TEST_F(OptionAccountTabTest, FailedChecksLeaveTheStoredFlags) {
    ConfigManager::getInstance()->setGameCenterConnect(true);
    ConfigManager::getInstance()->setFacebookConnect(true);
    for (const auto& check : {std::make_pair(host::classes::kGooglePlus, "checkGoogleLogin"),
                              std::make_pair(host::classes::kFacebook, "checkFacebookLogin")}) {
        // One side is made a std::string so that the characters are compared, not two pointers.
        // Each service needs its own completion function, or the answer would go to the other
        // manager.
        const char* native = check.first == std::string(host::classes::kGooglePlus)
                                 ? host::natives::kGooglePlusComplete
                                 : host::natives::kFacebookComplete;
        ScriptedHost::onCall(
            check.first, check.second,
            host::Reply{
                host::HostValue(),
                {host::Answer{host::NativeCall{native, {host::HostValue::ofString(R"({"status":0})")}}, 1}}});
    }
    OptionSocialLayerGl* tab = showTab<OptionSocialLayerGl>();
    ASSERT_NE(tab, nullptr);
    // A status of 0 means the check itself failed, which is not the same as the answer "not signed
    // in". That one turns a flag off; a failure must leave both as stored, or a passing fault
    // would disconnect the player.
    settle();
    EXPECT_EQ(hostCalls("checkGoogleLogin"), 1);
    EXPECT_EQ(hostCalls("checkFacebookLogin"), 1);
    EXPECT_TRUE(showsOn(tab->getGameCenterSwitch()));
    EXPECT_TRUE(showsOn(tab->getFacebookSwitch()));
    EXPECT_TRUE(ConfigManager::getInstance()->isGameCenterConnect());
    EXPECT_TRUE(ConfigManager::getInstance()->isFacebookConnect());
}

TEST_F(OptionAccountTabTest, FacebookDisconnectDeclinedStaysConnected) {
    ScriptedHost::facebookLoginSucceeds("fb-2", "token", "");
    OptionSocialLayerGl* tab = showTab<OptionSocialLayerGl>();
    ASSERT_NE(tab, nullptr);
    settle();
    ASSERT_TRUE(showsOn(tab->getFacebookSwitch()));
    tab->getFacebookSwitch()->activate();
    // Looked up without settling first: the question is on the scene as soon as the switch is
    // activated.
    BasePopupLayer* question = testsupport::findNode<BasePopupLayer>(scene);
    ASSERT_NE(question, nullptr);
    auto* no = dynamic_cast<MenuItem*>(named(question, "popup_btn_no"));
    ASSERT_NE(no, nullptr);
    // Goes through the real No button, so its wiring is covered too. Declining has nothing to
    // undo, because nothing was changed when the question came up.
    no->activate();
    settle();
    EXPECT_TRUE(showsOn(tab->getFacebookSwitch()));
    EXPECT_TRUE(ConfigManager::getInstance()->isFacebookConnect());
    EXPECT_EQ(hostCalls("logOutFacebook"), 0);
    EXPECT_TRUE(bodies("214_facebook.php").empty());
}

TEST_F(OptionAccountTabTest, RefusedDisconnectSignsFacebookInAgain) {
    ScriptedHost::facebookLoginSucceeds("fb-2", "token", "");
    FacebookManager::getInstance()->login([](const Json::Value&) {}, [] {});
    settle();
    answerResult(Json::Value(7));
    OptionSocialLayerGl* tab = showTab<OptionSocialLayerGl>();
    ASSERT_NE(tab, nullptr);
    settle();
    ASSERT_TRUE(showsOn(tab->getFacebookSwitch()));
    const int logins = hostCalls("loginFacebook");
    const int shown = popupsShown(7);
    // Calls the Yes handler directly, without raising the question. The platform is signed out
    // first, the server then answers 7, and the tab logs in again so that platform, switch and
    // flag agree with the server's link.
    tab->facebookConnectOffYes(nullptr);
    settle();
    // A single request in all: the new login restores the platform side and does not send a
    // connect of its own.
    ASSERT_EQ(bodies("214_facebook.php").size(), 1u);
    EXPECT_EQ(bodies("214_facebook.php")[0]["connect"].asInt(), 0);
    EXPECT_TRUE(showsOn(tab->getFacebookSwitch()));
    EXPECT_TRUE(ConfigManager::getInstance()->isFacebookConnect());
    EXPECT_EQ(hostCalls("loginFacebook"), logins + 1) << "signed in again";
    EXPECT_EQ(popupsShown(7), shown + 1);
}

TEST_F(OptionAccountTabTest, PicturePopupOnlyWithPicturesShownAndAnAddress) {
    struct Case {
        const char* name;
        bool visible;
        const char* pictureUrl;
        bool popup;
    };
    // One case meets both conditions and each of the others breaks exactly one, so neither
    // condition can be dropped unnoticed.
    const Case cases[] = {{"shown, with an address", true, "https://pic.example.com/fb.png", true},
                          {"hidden", false, "https://pic.example.com/fb.png", false},
                          {"no address", true, "", false}};
    answerResult(Json::Value(0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigManager::getInstance()->setPictureVisible(c.visible);
        ScriptedHost::facebookLoginSucceeds("fb-5", "token", c.pictureUrl);
        OptionSocialLayerGl* tab = showTab<OptionSocialLayerGl>();
        ASSERT_NE(tab, nullptr);
        settle();
        // The opening check found the live login and turned the switch on; it is set back so that
        // the activation connects.
        tab->getFacebookSwitch()->setSelectedIndex(0);
        tab->getFacebookSwitch()->activate();
        settle();
        EXPECT_TRUE(showsOn(tab->getFacebookSwitch()));
        auto* popup = testsupport::findNode<ProfilePicutreChangePopupLayerFacebook>(scene);
        EXPECT_EQ(popup != nullptr, c.popup);
        // Without this the next case would find the popup of the one before, as the search covers
        // the whole scene.
        if (popup) popup->removeFromParent();
        tab->removeFromParent();
    }
}

namespace {
// Keeps the visibility calls in the order they arrive, so a test can check their number as well as
// their values.
class VisibleSpy : public IPictureObserver {
public:
    void onPictureUpdateTexture(const std::string&, Texture2D*, long) override {}
    void onPictureUpdateVisible(bool visible) override { told.push_back(visible); }
    std::vector<bool> told;
};
}  // namespace

TEST_F(OptionAccountTabTest, PictureSwitchTellsThePictureObservers) {
    ConfigManager::getInstance()->setPictureVisible(true);
    OptionSocialLayerGl* tab = showTab<OptionSocialLayerGl>();
    ASSERT_NE(tab, nullptr);
    VisibleSpy spy;
    // The manager is handed the address of a local object, so detach has to run before the test
    // returns. A fatal assertion between the two would leave early and skip it.
    PictureManager::getInstance()->attach(&spy);
    tab->getPictureSwitch()->activate();
    tab->getPictureSwitch()->activate();
    PictureManager::getInstance()->detach(&spy);
    // Pictures start shown, so two toggles report false and then true. Exactly two entries also
    // means that attaching reports nothing by itself.
    EXPECT_EQ(spy.told, (std::vector<bool>{false, true}));
    EXPECT_TRUE(server->received().empty()) << "no request";
}

TEST_F(OptionAccountTabTest, FacebookConnectReplyAfterTheTabHasGoneIsDropped) {
    ConfigManager::getInstance()->setFacebookConnect(false);
    OptionSocialLayerGl* tab = showTab<OptionSocialLayerGl>();
    ASSERT_NE(tab, nullptr);
    settle();
    // A refusal is chosen because handling it would leave traces, a Facebook sign-out and popup 7;
    // both are checked to be absent below.
    answerResult(Json::Value(7));
    // Holds the reply back so that the tab can be removed while its request is still open.
    server->hold();
    tab->sendDataFacebookConnect(true);
    tab->removeFromParent();
    TestDriver::step();
    // Cleared before the release, so the log line found below must come from the late answer.
    TestDriver::clearJournal();
    server->release();
    settle();
    // The request itself did go out once; it is the reply that is dropped.
    EXPECT_EQ(bodies("214_facebook.php").size(), 1u);
    EXPECT_TRUE(TestDriver::journalContains("log", "has gone, the answer is dropped"));
    EXPECT_EQ(hostCalls("logOutFacebook"), 0) << "the refusal reached nothing";
    EXPECT_EQ(popupsShown(7), 0);
}
