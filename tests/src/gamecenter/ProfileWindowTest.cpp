// The player-info window and its profile tabs over the loopback server: the tab buttons and marks
// from the profile reply, the guestbook switch, the keys; the card by relation and user type, the
// counters and login text, the actions and what they send, the Japanese tab's differences.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "GCPacketTestSupport.h"
#include "engine/2d/Image.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "game/manager/BuddyManager.h"
#include "gamecenter/GCJsonRecords.h"
#include "gamecenter/franchise/FranChiseProfileInfo.h"
#include "gamecenter/http/GCHttpClientHelper.h"
#include "gamecenter/layer/InfoLayer.h"
#include "gamecenter/layer/MessageBoxLayer.h"
#include "gamecenter/layer/ProfileEditLayer.h"
#include "gamecenter/layer/ProfileEditLayerJp.h"
#include "gamecenter/layer/ProfileInfoLayer.h"
#include "gamecenter/layer/ProfileInfoLayerJp.h"
#include "gamecenter/layer/VisitLayer.h"
#include "gamecenter/layerUtil/GCCheckBoxPopUp.h"
#include "gamecenter/layerUtil/GCEditBoxLayer.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/layerUtil/GCTapLayer.h"
#include "gamecenter/util/GCTextDb.h"
#include "src/support/InkOverlap.h"
#include "src/support/SceneQuery.h"
#include "support/TestPaths.h"
#include "test/TestServer.h"

using E = engine::extension::Control::EventType;
using engine::Vec2;

// Reads the profile tab's own members, so a test can check what the card holds without searching
// the scene. It keeps a bare pointer and owns nothing, so it may be used only while the window
// that holds the tab is still open. It takes the base tab type and therefore serves both
// ProfileInfoLayer and ProfileInfoLayerJp.
struct GCProfileTabProbe {
    explicit GCProfileTabProbe(GCProfileTabLayer* t) : t(t) {}
    // add friend, remove friend, remove follower, message, edit, franchise middle, franchise left
    std::vector<bool> shown() const {
        // The order of this list is the order of every expected vector in the tests, so a new
        // button has to be added here and in each of those rows together.
        std::vector<bool> v;
        for (engine::Node* b : std::initializer_list<engine::Node*>{
                 t->addFriendButton, t->removeFriendButton, t->removeFollowerButton, t->sendMessageButton,
                 t->profileEditButton, t->franchiseButtonOwn, t->franchiseButtonOther})
            v.push_back(b && b->isVisible());
        // A button that was never created counts as hidden, because the null test comes before
        // isVisible. The same helper therefore works on a tab that builds fewer buttons.
        return v;
    }
    // Tests compare this pointer with the one from texture(), so a match relies on both sprites
    // sharing one texture for the same image file.
    engine::Texture2D* awning() const { return t->card.awning->getSpriteFrame()->getTexture(); }
    engine::Texture2D* gender() const { return t->card.gender->getSpriteFrame()->getTexture(); }
    // Returns the sprite itself so that a test can check it for null. gender() dereferences the
    // same member and must not be called on a tab without that icon.
    engine::Sprite* genderIcon() const { return t->card.gender; }
    engine::Sprite* awningNode() const { return t->card.awning; }
    engine::Label* age() const { return t->card.age; }
    engine::Label* location() const { return t->card.location; }
    engine::Label* login() const { return t->card.login; }
    engine::Label* mention() const { return t->card.mention; }
    engine::Label* nickname() const { return t->card.nickname; }
    engine::Label* follower() const { return t->card.follower; }
    engine::Label* total() const { return t->card.total; }
    engine::Node* editButton() const { return t->profileEditButton; }
    engine::Node* franchiseOwn() const { return t->franchiseButtonOwn; }
    engine::Node* franchiseOther() const { return t->franchiseButtonOther; }
    GCProfileTabLayer* t;
};

// Reaches the window's tab bar, title and ground picture. Index 0 is the profile, 1 the guestbook
// and 2 the inbox. Like the tab probe it owns nothing and must not be used after the window is
// closed.
struct InfoLayerProbe {
    explicit InfoLayerProbe(InfoLayer* w) : w(w) {}
    GCToggleLayer* tab(int i) const { return w->tabBar->getToggleLayerIndex(i); }
    std::vector<bool> tabsShown() const {
        return {tab(0)->isVisible(), tab(1)->isVisible(), tab(2)->isVisible()};
    }
    engine::Label* title() const { return w->titleLabel; }
    engine::Sprite* picture() const { return w->tabPicture; }
    // Calls the toggle's click handler directly with its own item, so no touch position or hit
    // test is involved.
    void tap(int i) const { tab(i)->clickToggle(tab(i)->getToggleItem()); }
    InfoLayer* w;
};

namespace {

// Folder of the awning and gender images; texture() puts it in front of each bare file name.
const std::string kTodayFolder = "download/files/gc/img/todayRecommendFriend/";

std::string text(int no) {
    return GCTextDb::getInstance()->getGameCenterText(no);
}

// Loads the recorded profiles and offers the steps the tests share. The usual order is to register
// the answer with answerProfile(), then open() the window, then probe it; the answer has to be in
// place before the request is delivered.
class ProfileWindowTest : public GCPacketTest {
protected:
    // The base set-up runs first, then the profiles are read. A missing file gives empty text that
    // fails to parse, and a fatal failure in SetUp makes GoogleTest skip the test body, so no test
    // runs on an empty fixture.
    void SetUp() override {
        GCPacketTest::SetUp();
        std::ifstream in(std::string(TEST_DATA_DIR) + "/gamecenter/profile_replies.json");
        std::stringstream body;
        body << in.rdbuf();
        ASSERT_TRUE(engine::parseJson(body.str(), &fixture));
    }
    // A profile of the fixture as the server sends it, with some keys changed.
    Json::Value profile(const std::string& name, const Json::Value& changes = Json::Value()) {
        // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // function that returns one. An unknown name is reported and the function goes on with an
        // almost empty profile.
        EXPECT_TRUE(fixture.isMember(name)) << name;
        // This is a copy, so the changes made for one case never reach the fixture or the next
        // case.
        Json::Value p = fixture[name]["profile"];
        p["result"] = "0";
        // The default argument is a null value, not an object, so without changes the loop is
        // skipped. The changes come after "result" is set, which lets a caller override that key
        // too.
        if (changes.isObject())
            for (const std::string& key : changes.getMemberNames()) p[key] = changes[key];
        return p;
    }
    // Registers the reply for the profile script. The Japanese tab asks a different script, so its
    // tests pass that name as the last argument.
    void answerProfile(const std::string& name, const Json::Value& changes = Json::Value(),
                       const char* script = "8_get_profile.php") {
        answerJson(script, jsonwire::compact(profile(name, changes)));
    }
    // Creates the window, shows it and delivers the replies, so the profile has been handled when
    // it returns. Tests that need the state before the reply create the window themselves. It can
    // return null after a recorded failure, so callers assert on the result.
    InfoLayer* open(const std::string& id, bool guestbook = false) {
        InfoLayer* w = InfoLayer::create(id, guestbook);
        EXPECT_NE(w, nullptr);
        if (!w) return w;
        shown(w);
        deliver();
        return w;
    }
    // The cast gives null when the window holds the other edition's tab, which the Japanese test
    // uses to tell which class was built.
    template <class Tab = ProfileInfoLayer>
    Tab* tabOf(InfoLayer* w) {
        return dynamic_cast<Tab*>(w->getProfileTab());
    }
    // Loads the expected image for a pointer comparison. A missing file is reported by name and
    // gives null instead of a crash.
    static engine::Texture2D* texture(const std::string& file) {
        engine::Sprite* s = engine::Sprite::create(kTodayFolder + file);
        EXPECT_NE(s, nullptr) << file;
        return s ? s->getTexture() : nullptr;
    }
    // Starts from an explicit object value, so the result passes the isObject() test in profile()
    // even when the list has no pairs.
    static Json::Value object(std::initializer_list<std::pair<const char*, Json::Value>> pairs) {
        Json::Value v(Json::objectValue);
        for (const auto& p : pairs) v[p.first] = p.second;
        return v;
    }
    // List pages the tabs asked for.
    static size_t listsAsked(const char* function) {
        // Counts by the name of the requesting function, whereas sent() looks requests up by
        // script name.
        return GCPacketUtil::getInstance()->requestsOf(function).size();
    }
    // Looks only at direct children of the scene and counts those that are an InfoLayer, so 0
    // means that the closed window really left the scene.
    size_t windows() const {
        size_t n = 0;
        for (engine::Node* child : scene->getChildren()) n += dynamic_cast<InfoLayer*>(child) != nullptr;
        return n;
    }

    // The parsed replies, keyed by profile name; each entry holds its card under "profile".
    Json::Value fixture;
};

TEST_F(ProfileWindowTest, TheRelationChoosesTheTabButtonsAndTheRepliesSetTheMarks) {
    struct Case {
        const char* profile;
        int newGuest, newMsg;
        std::vector<bool> tabs;
    };
    const Case cases[] = {
        {"stranger", 1, 1, {true, true, false}}, {"friend", 0, 0, {true, true, false}},
        {"follower", 0, 1, {true, true, false}}, {"mutual", 1, 0, {true, true, false}},
        {"self", 1, 1, {true, true, true}},      {"self", 0, 0, {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.profile) + " " + std::to_string(c.newGuest) + std::to_string(c.newMsg));
        answerProfile(c.profile, object({{"new_guest", c.newGuest}, {"new_msg", c.newMsg}}));
        // The window is made by hand here, because open() would deliver the reply before the
        // hidden tab buttons could be checked.
        InfoLayer* w = InfoLayer::create("u7", false);
        ASSERT_NE(w, nullptr);
        InfoLayerProbe probe(w);
        shown(w);
        EXPECT_EQ(probe.tabsShown(), std::vector<bool>(3, false)) << "no tab button before the reply";
        deliver();
        EXPECT_EQ(probe.tabsShown(), c.tabs);
        // Each mark follows its own key in the reply. The stranger has new_msg 1, so the third
        // button carries its mark although that button stays hidden.
        EXPECT_EQ(probe.tab(1)->isNewNormal(), c.newGuest != 0);
        EXPECT_EQ(probe.tab(2)->isNewNormal(), c.newMsg != 0);
        EXPECT_TRUE(w->getProfileTab()->isVisible());
        // The visible buttons stand side by side from the left, without gaps.
        EXPECT_FLOAT_EQ(probe.tab(1)->getPositionX() - probe.tab(0)->getPositionX(),
                        probe.tab(0)->getContentSize().width);
        // The bar is as wide as its visible buttons: two widths for another player and three for
        // the player's own profile, where the inbox is added.
        EXPECT_FLOAT_EQ(w->getTapLayer()->getContentSize().width,
                        probe.tab(0)->getContentSize().width * (c.tabs[2] ? 3 : 2));
        w->close();
    }
    const auto asked = sent("8_get_profile.php");
    // Six cases give six requests, so opening a window asks for the profile exactly once.
    ASSERT_EQ(asked.size(), 6u);
    EXPECT_EQ(asked[0].body["buddy_id"], Json::Value("u7"));
    // The request carries the signed-in player as user_id and the opened profile as buddy_id;
    // mixing the two up would load the wrong card.
    EXPECT_EQ(asked[0].body["user_id"], Json::Value("u-1"));
    EXPECT_EQ(asked[0].body["session"], Json::Value("s-1"));
}

// The in-process test server's answer, which comes at a later frame as a network's does, finds the
// window placed: the tab buttons show and the card is filled, and opened on the guestbook the window
// switches to it with its rows.
TEST_F(ProfileWindowTest, TheInProcessServersAnswerFindsTheWindowPlaced) {
    for (bool guestbook : {false, true}) {
        SCOPED_TRACE(guestbook ? "on the guestbook" : "on the profile");
        const std::string reply = jsonwire::compact(profile("self", object({{"new_guest", 1}})));
        // The lambda holds the reply by reference, so the answer is cleared below before the reply
        // goes out of scope at the end of the loop turn. Any other address gets a guestbook page
        // with one entry.
        TestServer::getInstance()->setAnswer([&](const std::string& url, const std::string&) {
            if (url.find("8_get_profile.php") != std::string::npos) return reply;
            return std::string(R"({"result":"0","msg_list":[{"msg_no":"3","id":"b1","nick":"Ari",)"
                               R"("content":"hello","date":"00:00:00:01:00:00"}]})");
        });
        GCHttpClientHelper::setTestMode(true);
        TestServer::install();
        InfoLayer* w = InfoLayer::create("u7", guestbook);
        ASSERT_NE(w, nullptr);
        shown(w);
        InfoLayerProbe probe(w);
        EXPECT_EQ(probe.tabsShown(), (std::vector<bool>{false, false, false}))
            << "not answered inside the send";
        // The qualified name runs GCSceneTest's own deliver, whatever a derived fixture declares
        // under that name.
        GCSceneTest::deliver();
        // Test mode and the answer are reset before the checks, so the next turn starts from the
        // normal state.
        GCHttpClientHelper::setTestMode(false);
        TestServer::getInstance()->setAnswer(nullptr);
        EXPECT_EQ(probe.tabsShown(), (std::vector<bool>{true, true, true}));
        GCProfileTabProbe tab(tabOf(w));
        EXPECT_EQ(tab.nickname()->getString(), profile("self")["nickname"].asString());
        EXPECT_TRUE(tab.editButton()->isVisible()) << "the player's own profile";
        EXPECT_EQ(w->getGuestbookTab()->isVisible(), guestbook);
        if (guestbook) {
            EXPECT_TRUE(gctest::hasLabel(w->getGuestbookTab(), "hello"));
        }
        // The loopback server saw no request, which shows that the reply above came from the
        // in-process server.
        EXPECT_TRUE(sent("8_get_profile.php").empty()) << "answered in the process";
        w->close();
    }
}

TEST_F(ProfileWindowTest, OpenedOnTheGuestbookItSwitchesOnceWhenTheProfileArrives) {
    answerProfile("friend", object({{"new_guest", 1}}));
    InfoLayer* w = InfoLayer::create("u7", true);
    ASSERT_NE(w, nullptr);
    InfoLayerProbe probe(w);
    shown(w);
    // Until the reply comes the window shows the profile tab and loads no guestbook page, even
    // though it was opened for the guestbook.
    EXPECT_TRUE(w->getProfileTab()->isVisible());
    EXPECT_FALSE(w->getGuestbookTab()->isVisible());
    EXPECT_EQ(listsAsked("requestVisitList"), 0u);
    deliver();
    EXPECT_FALSE(w->getProfileTab()->isVisible());
    EXPECT_TRUE(w->getGuestbookTab()->isVisible());
    EXPECT_FALSE(probe.tab(1)->isNew()) << "the guestbook's mark goes with the tap";
    EXPECT_EQ(probe.title()->getString(), text(84));
    EXPECT_EQ(listsAsked("requestVisitList"), 1u);
    // The switch made by the window itself goes the way of a tap: it plays the tab sound once,
    // clears the mark and loads the list once.
    EXPECT_EQ(sounds("fx_ui_switch_02_1depth.ogg"), 1u);
    // A later profile reply stays where the player is.
    probe.tap(0);
    // Were the switch repeated for this second reply, the profile tab would be hidden again and
    // the list count would reach 2.
    tabOf(w)->requestProfileInfo();
    deliver();
    EXPECT_TRUE(w->getProfileTab()->isVisible());
    EXPECT_EQ(listsAsked("requestVisitList"), 1u);
}

TEST_F(ProfileWindowTest, TabsSwitchLoadAndKeepTheInboxMarkUntilTheInboxClearsIt) {
    answerProfile("self", object({{"new_msg", 1}}));
    // The id passed here does not make this the player's own window; the relation in the "self"
    // reply does, and that brings the inbox button.
    InfoLayer* w = open("me");
    ASSERT_NE(w, nullptr);
    InfoLayerProbe probe(w);
    probe.tap(2);
    EXPECT_TRUE(w->getInboxTab()->isVisible());
    EXPECT_FALSE(w->getProfileTab()->isVisible());
    EXPECT_EQ(probe.title()->getString(), text(85));
    EXPECT_EQ(listsAsked("requestMessageList"), 1u);
    EXPECT_TRUE(probe.tab(2)->isNew()) << "tapping the inbox keeps its mark";
    // Tapping the same tab again plays and loads nothing.
    probe.tap(2);
    // Still one list request and one sound after two taps: a tap on the tab already shown stops
    // before either.
    EXPECT_EQ(listsAsked("requestMessageList"), 1u);
    EXPECT_EQ(sounds("fx_ui_switch_02_1depth.ogg"), 1u);
    // Leaving and coming back loads again from the first page.
    probe.tap(1);
    EXPECT_EQ(probe.title()->getString(), text(84));
    probe.tap(2);
    // Each return to the inbox loads it again, so the count is 2, while the guestbook was entered
    // once and stands at 1.
    EXPECT_EQ(listsAsked("requestMessageList"), 2u);
    EXPECT_EQ(listsAsked("requestVisitList"), 1u);
    // The inbox's delegate is the window; each success takes the mark off both faces.
    MessageBoxLayerDelegate* delegate = w->getInboxTab()->getDelegate();
    // With several base classes the address of a base part can differ from that of the window, so
    // the window is converted to the delegate type before the pointers are compared.
    ASSERT_EQ(delegate, static_cast<MessageBoxLayerDelegate*>(w));
    delegate->completeMessageBoxRemoveListAll();
    EXPECT_FALSE(probe.tab(2)->isNew());
    // The first callback has already cleared the mark. It is set again so that the check after the
    // second callback tests that callback and not the earlier one.
    probe.tab(2)->setNew(true);
    delegate->completeMessageBoxRemoveNewMarkAll();
    EXPECT_FALSE(probe.tab(2)->isNew());
    EXPECT_GT(probe.picture()->getContentSize().width, 0) << "the inbox's ground";
    probe.tap(0);
    EXPECT_TRUE(w->getProfileTab()->isVisible());
    EXPECT_EQ(probe.title()->getString(), text(83));
    // The profile has no ground picture: the inbox's goes and shows nowhere around the card.
    EXPECT_EQ(probe.picture()->getTexture(), nullptr);
    EXPECT_EQ(probe.picture()->getContentSize().width, 0);
}

TEST_F(ProfileWindowTest, AFailedProfileLeavesNoTabButtonAndTheWindowClosable) {
    // A result other than "0" counts as a failure, so the tab buttons keep the hidden state they
    // had before the reply.
    answerJson("8_get_profile.php", R"({"result":"5"})");
    InfoLayer* w = open("u7");
    ASSERT_NE(w, nullptr);
    InfoLayerProbe probe(w);
    EXPECT_EQ(probe.tabsShown(), std::vector<bool>(3, false));
    EXPECT_TRUE(w->getProfileTab()->isVisible());
    // After the failure another layer lies above the window in the key stack. Taking it off brings
    // the window to the top, which the next line asserts before the close click.
    GCKeyBackManager::getInstance()->popKeyBackLayer(GCKeyBackManager::getInstance()->topKeyBackLayer());
    ASSERT_EQ(GCKeyBackManager::getInstance()->topKeyBackLayer(), w);
    w->clickClose(nullptr, E::TOUCH_UP_INSIDE);
    EXPECT_EQ(windows(), 0u);
}

TEST_F(ProfileWindowTest, KeysSixAndFortySevenCloseOthersDoNothing) {
    // 5 and 48 lie right beside the two closing keys, so a range test in place of exact values
    // would show up here.
    for (int key : {6, 47, 5, 48}) {
        SCOPED_TRACE(key);
        answerProfile("self");
        // The stack is emptied so that it holds only the layer below and the window, and whatever
        // is on top afterwards is known.
        GCKeyBackManager::getInstance()->clearKeyBackLayers();
        engine::Layer* below = engine::Layer::create();
        scene->addChild(below);
        // Registered before the window, so it must be on top again once the window closes. That
        // shows the window took its own entry off the key stack.
        GCKeyBackManager::getInstance()->addKeyBackLayer(below);
        InfoLayer* w = open("me");
        ASSERT_NE(w, nullptr);
        engine::TestDriver::keyRelease(static_cast<engine::EventKeyboard::KeyCode>(key));
        engine::TestDriver::step();
        const bool closes = key == 6 || key == 47;
        EXPECT_EQ(windows(), closes ? 0u : 1u);
        EXPECT_EQ(GCKeyBackManager::getInstance()->topKeyBackLayer(),
                  closes ? below : static_cast<engine::Layer*>(w));
        // For the keys that do nothing the window is closed by hand; otherwise it would be counted
        // in the next turn.
        if (!closes) w->close();
        below->removeFromParent();
    }
}

TEST_F(ProfileWindowTest, RelationAndUserTypeChooseTheAwningAndTheButtons) {
    struct Case {
        const char* profile;
        const char* frn;
        std::vector<bool> shown;  // add, remove, remove follower, message, edit, franchise mid, left
        const char* awning;
    };
    // Relation picks the action buttons and the franchise id picks the franchise button: "F1"
    // shows the middle one on the player's own card and the left one on another player's, while
    // "0" shows none. The friend row has "0", so only remove and message are on.
    const Case cases[] = {
        {"stranger", "", {true, false, false, false, false, false, false}, "awning_middle_grey.png"},
        {"friend", "0", {false, true, false, true, false, false, false}, "awning_middle_orange.png"},
        {"follower", "F1", {true, false, true, false, false, false, true}, "awning_middle_orange.png"},
        {"mutual", "F1", {false, true, false, true, false, false, true}, "awning_middle_red.png"},
        {"self", "F1", {false, false, false, false, true, true, false}, "awning_middle_red.png"},
        {"self", "", {false, false, false, false, true, false, false}, "awning_middle_red.png"},
        // Type 9 with relation 1: purple, no action button, the franchise button kept.
        {"closed", "F1", {false, false, false, false, false, false, true}, "awning_middle_purple.png"},
        {"shopOnly", "0", {false, false, false, false, false, false, false}, "awning_middle_purple.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.profile) + " " + c.frn);
        answerProfile(c.profile, object({{"frn_id", c.frn}}));
        InfoLayer* w = open("u7");
        ASSERT_NE(w, nullptr);
        GCProfileTabProbe probe(tabOf(w));
        EXPECT_EQ(probe.shown(), c.shown);
        EXPECT_EQ(probe.awning(), texture(c.awning));
        // The id is kept exactly as the server sent it, so "0" is still returned although no
        // franchise button is shown for it.
        EXPECT_EQ(tabOf(w)->getFranchiseId(), c.frn);
        w->close();
    }
    // Relation 4 of an operator account: purple with the edit button.
    answerProfile("self", object({{"user_type", 8}}));
    InfoLayer* w = open("me");
    ASSERT_NE(w, nullptr);
    GCProfileTabProbe probe(tabOf(w));
    // The user type wins over the relation for the awning, since "self" is otherwise red, while
    // the edit button still follows the relation.
    EXPECT_EQ(probe.awning(), texture("awning_middle_purple.png"));
    EXPECT_EQ(probe.shown(), (std::vector<bool>{false, false, false, false, true, false, false}));
    // A relation outside 0 to 4 leaves the awning and the buttons.
    ProfileData odd;
    // The record is filled directly and handed to the tab, so this step needs no request.
    odd.setJsonData(profile("stranger", object({{"relation", 7}})));
    tabOf(w)->refreshData(odd);
    // Called directly as well, so both ways of refreshing get the unknown relation. The purple
    // awning and the edit button from the previous reply have to survive both calls.
    tabOf(w)->refreshButtonImage(7, 0);
    EXPECT_EQ(probe.awning(), texture("awning_middle_purple.png"));
    EXPECT_TRUE(probe.editButton()->isVisible());
}

TEST_F(ProfileWindowTest, TheCardShowsAgeLoginTextCountersAndTypedTextAsTyped) {
    struct Case {
        // Held as a JSON value because it goes into the reply unchanged, as a number.
        Json::Value age;
        const char* login;
        std::string ageText, loginText;
    };
    // The login text shows only the largest unit that is not zero. In "00:00:03:12:00:00" the
    // third field gives 3 days, so the text says 03 days and drops the 12 hours. When all fields
    // are zero it falls back to seconds and shows 00.
    const Case cases[] = {
        {27, "00:00:00:00:00:00", "27세", "최근 접속: 00초 전"},
        {0, "00:00:03:12:00:00", "", "최근 접속: 03일 전"},
        {-3, "00:00:03:12:00:00", "", "최근 접속: 03일 전"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.login);
        // The nickname, mention and location contain printf conversions. If one of them were used
        // as a format string, its text would change or arguments that were never passed would be
        // read; the labels must show them letter for letter.
        answerProfile("stranger", object({{"age", c.age},
                                          {"login_time", c.login},
                                          {"follower", 1234567},
                                          {"gender", 0},
                                          {"nickname", "%s%n%x"},
                                          {"mention", "%s%n%x"},
                                          {"location", "%d%n"}}));
        InfoLayer* w = open("u7");
        ASSERT_NE(w, nullptr);
        GCProfileTabProbe probe(tabOf(w));
        EXPECT_EQ(probe.age()->getString(), c.ageText);
        EXPECT_EQ(probe.login()->getString(), c.loginText);
        // Counters are grouped in threes, so 1234567 becomes 1,234,567. The total is not changed
        // in this reply and comes from the fixture.
        EXPECT_EQ(probe.follower()->getString(), "1,234,567");
        EXPECT_EQ(probe.total()->getString(), "45,678");
        EXPECT_EQ(probe.nickname()->getString(), "%s%n%x");
        EXPECT_EQ(probe.mention()->getString(), "%s%n%x");
        EXPECT_EQ(probe.location()->getString(), "%d%n");
        EXPECT_EQ(probe.gender(), texture("ico_none.png"));
        w->close();
    }
    answerProfile("friend");
    InfoLayer* w = open("u7");
    ASSERT_NE(w, nullptr);
    GCProfileTabProbe probe(tabOf(w));
    EXPECT_EQ(probe.gender(), texture("ico_female.png"));
    // Both counter panels' titles and white counters read on their panels.
    engine::TestDriver::step();
    // The parent of each counter is its panel, so the check covers the title drawn there as well
    // as the number.
    for (engine::Label* counter : {probe.follower(), probe.total()})
        EXPECT_EQ(testsupport::illegibleTexts(counter->getParent(), engine::TestDriver::writablePath()), "");
}

TEST_F(ProfileWindowTest, AddAndRemoveSendTheirRequestsThenAskTheProfileAgain) {
    answerProfile("stranger");
    answerJson("7_buddy_add.php", R"({"result":"0","buddy":{"id":"u7","nick":"Mira","level":"31"}})");
    InfoLayer* w = open("u7");
    ASSERT_NE(w, nullptr);
    ProfileInfoLayer* tab = tabOf(w);
    GCProfileTabProbe probe(tab);
    // The answer is replaced after the window has loaded, so the new set of buttons can only come
    // from the second profile reply.
    answerProfile("mutual");
    tab->clickAddFriend(nullptr, E::TOUCH_UP_INSIDE);
    // Two rounds are needed: the first brings the reply to the add request, which makes the tab
    // ask for the profile, and the second brings that profile.
    deliver();
    deliver();
    ASSERT_EQ(sent("7_buddy_add.php").size(), 1u);
    EXPECT_EQ(sent("7_buddy_add.php")[0].body["buddy_id"], Json::Value("u7"));
    EXPECT_EQ(sent("8_get_profile.php").size(), 2u);
    // The added player is also in the local buddy list, not only on the card.
    EXPECT_NE(BuddyManager::getInstance()->getBuddy("u7"), nullptr);
    EXPECT_EQ(probe.shown(), (std::vector<bool>{false, true, false, true, false, false, false}));
    // Asked first; the ticked box makes the later follower removal go out at once.
    engine::UserDefault::getInstance()->setBoolForKey("key_friend_remove", false);
    tab->clickRemoveFriend(nullptr, E::TOUCH_UP_INSIDE);
    engine::TestDriver::step();
    auto* ask = testsupport::findNode<GCCheckBoxPopUp>(scene);
    ASSERT_NE(ask, nullptr);
    // The name in the question comes from the loaded profile, not from the id the window was
    // opened with.
    EXPECT_TRUE(gctest::hasLabel(ask, "Mira 님을 친구에서 삭제할까요?"));
    EXPECT_TRUE(sent("7_buddy_del.php").empty());
    auto* box = testsupport::findNode<GCToggleLayer>(ask);
    ASSERT_NE(box, nullptr);
    // The handler is called without a real touch, so the item is put into its ticked state first.
    box->getToggleItem()->setSelectedIndex(1);
    box->clickToggle(box->getToggleItem());
    // Set before the confirmation, so that the profile asked for after the removal already shows a
    // follower.
    answerProfile("follower");
    ask->clickCheckBoxOk(nullptr, E::TOUCH_UP_INSIDE);
    deliver();
    deliver();
    ASSERT_EQ(sent("7_buddy_del.php").size(), 1u);
    EXPECT_EQ(BuddyManager::getInstance()->getBuddy("u7"), nullptr);
    EXPECT_EQ(probe.shown(), (std::vector<bool>{true, false, true, false, false, false, false}));
    tab->clickRemoveFollower(nullptr, E::TOUCH_UP_INSIDE);
    engine::TestDriver::step();
    deliver();
    // Removing a follower uses the same script as removing a friend, so the count goes from 1 to
    // 2. No popup appears, because the ticked box has switched the question off.
    EXPECT_EQ(sent("7_buddy_del.php").size(), 2u);
    EXPECT_EQ(testsupport::findNode<GCCheckBoxPopUp>(scene), nullptr);
    EXPECT_EQ(sounds("fx_ui_button_05_negative.ogg"), 2u) << "both removals";
}

TEST_F(ProfileWindowTest, MessageEditAndFranchiseOpenTheirScreens) {
    answerProfile("friend", object({{"frn_id", "F12"}}));
    InfoLayer* w = open("u7");
    ASSERT_NE(w, nullptr);
    ProfileInfoLayer* tab = tabOf(w);
    // The message goes through the text entry.
    tab->clickSendMessage(nullptr, E::TOUCH_UP_INSIDE);
    auto* entry = testsupport::findNode<GCEditBoxLayer>(scene);
    ASSERT_NE(entry, nullptr);
    // The keyboard is opened on the edit box before typing, and the assert on typeText stops the
    // test if the text was not taken.
    entry->getEditBox()->openKeyboard();
    ASSERT_TRUE(engine::TestDriver::typeText("%s%n hello"));
    entry->complete(nullptr, E::TOUCH_UP_INSIDE);
    deliver();
    const auto messages = sent("8_msgbox_add.php");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].body["buddy_id"], Json::Value("u7"));
    // The percent signs reach the server as typed, so the message is not run through a formatter
    // on its way.
    EXPECT_EQ(messages[0].body["content"], Json::Value("%s%n hello"));
    // The franchise button hands the popup the profile's franchise.
    tab->clickFranchiseInfo(nullptr, E::TOUCH_UP_INSIDE);
    auto* franchise = testsupport::findNode<FranChiseProfileInfo>(scene);
    ASSERT_NE(franchise, nullptr);
    EXPECT_EQ(franchise->getFranchiseId(), "F12");
    // The editor opens from the profile; its save reloads the card.
    const size_t asked = sent("8_get_profile.php").size();
    tab->clickProfileEdit(nullptr, E::TOUCH_UP_INSIDE);
    auto* editor = testsupport::findNode<ProfileEditLayer>(scene);
    ASSERT_NE(editor, nullptr);
    deliver();
    EXPECT_EQ(sent("8_get_profile.php").size(), asked + 1) << "the editor opens in edit mode";
    // Called directly to stand for a successful save. The editor's own loading made the first
    // extra request, and the tab's reload after the save makes the second.
    editor->successNetwork();
    deliver();
    EXPECT_EQ(sent("8_get_profile.php").size(), asked + 2);
    EXPECT_EQ(testsupport::findNode<ProfileEditLayer>(scene), nullptr) << "a save closes the editor";
    // A save after the window was closed asks nothing and touches no freed tab.
    tab->clickProfileEdit(nullptr, E::TOUCH_UP_INSIDE);
    editor = testsupport::findNode<ProfileEditLayer>(scene);
    ASSERT_NE(editor, nullptr);
    w->close();
    editor->successNetwork();
    deliver();
    // The third extra request is the second editor's own loading. If the closed window's tab still
    // reacted to the save, the count would be asked + 4.
    EXPECT_EQ(sent("8_get_profile.php").size(), asked + 3);
}

TEST_F(ProfileWindowTest, OtherPlayersIdsNicknamesAndMessagesStayOutOfTheLog) {
    // Every text and id of another player below contains this string, so a single search finds any
    // of them in the log.
    const std::string mark = "Qz9";
    // Cleared first, so that only lines written during this run are searched.
    engine::Journal::instance().clear("log");
    Json::Value rows(Json::arrayValue);
    for (int i = 0; i < 2; ++i) {
        Json::Value row;
        row["msg_no"] = std::to_string(10 - i);
        row["id"] = mark + "writer" + std::to_string(i);
        row["nick"] = mark + "nick" + std::to_string(i);
        row["content"] = mark + "entry" + std::to_string(i);
        row["date"] = "00:00:00:01:00:00";
        // The rows carry the keys of both lists, because the same reply serves the guestbook here
        // and the inbox further down.
        row["del_flag"] = 1;
        row["type"] = 1;
        rows.append(row);
    }
    Json::Value list;
    list["result"] = "0";
    list["msg_list"] = rows;
    list["today_count"] = "1";
    answerJson("8_guestbook_list.php", jsonwire::compact(list));
    answerJson("8_msgbox_list.php", jsonwire::compact(list));
    answerProfile("friend", object({{"user_id", mark + "id"},
                                    {"nickname", mark + "nickname"},
                                    {"mention", mark + "greeting"},
                                    {"location", mark + "location"}}));
    InfoLayer* other = open(mark + "id");
    ASSERT_NE(other, nullptr);
    InfoLayerProbe(other).tap(1);
    deliver();
    // Passes the finished text straight to the guestbook, which skips the text entry used for the
    // message below.
    other->getGuestbookTab()->complete(0, mark + "written");
    deliver();
    other->getGuestbookTab()->clickBlock(other->getGuestbookTab()->getListView()->getItemIndex(0));
    deliver();
    deliver();
    tabOf(other)->clickSendMessage(nullptr, E::TOUCH_UP_INSIDE);
    auto* entry = testsupport::findNode<GCEditBoxLayer>(scene);
    ASSERT_NE(entry, nullptr);
    entry->getEditBox()->openKeyboard();
    ASSERT_TRUE(engine::TestDriver::typeText(mark + "message"));
    entry->complete(nullptr, E::TOUCH_UP_INSIDE);
    deliver();
    other->close();

    answerProfile("self", object({{"new_msg", 1}}));
    InfoLayer* own = open("u-1");
    ASSERT_NE(own, nullptr);
    InfoLayerProbe(own).tap(2);
    deliver();
    // Both rows have to be loaded. With an empty inbox the search of the log would pass without
    // having tested anything.
    ASSERT_EQ(own->getInboxTab()->getListView()->getItemSize(), 2);
    own->close();

    ASSERT_FALSE(sent("8_msgbox_add.php").empty()) << "the run reached the server";
    for (const std::string& line : engine::Journal::instance().lines("log")) {
        // Lines with the HTTP prefix are left out, so the check speaks only for the other log
        // lines.
        if (line.find("HTTP - ") != std::string::npos) continue;
        EXPECT_EQ(line.find(mark), std::string::npos) << line;
    }
}

TEST_F(ProfileWindowTest, AWindowClosedWithItsRequestOutTakesTheReplyWithoutEffect) {
    answerProfile("self", object({{"new_msg", 1}}));
    // Opened for the guestbook on purpose: a window that still handled the reply would switch tabs
    // and ask for a list, which the count of 0 at the end rules out.
    InfoLayer* w = InfoLayer::create("me", true);
    ASSERT_NE(w, nullptr);
    shown(w);
    // Closed after the request has gone out but before its reply is delivered, so the reply
    // arrives with no window left in the scene.
    w->close();
    deliver();
    EXPECT_EQ(windows(), 0u);
    EXPECT_EQ(listsAsked("requestVisitList"), 0u);
}

TEST_F(ProfileWindowTest, ScreenshotsOfOnesOwnWindowAndAnotherPlayers) {
    struct Case {
        const char* profile;
        const char* file;
        engine::Color4B awning;
        bool thirdTab;
        std::vector<bool> shown;
    };
    const Case cases[] = {
        {"self",
         "profile_own.png",
         {250, 153, 148, 255},
         true,
         {false, false, false, false, true, true, false}},
        {"friend",
         "profile_other.png",
         {255, 194, 122, 255},
         false,
         {false, true, false, true, false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        answerProfile(c.profile, object({{"frn_id", "F1"}, {"new_guest", 1}}));
        // The std::string makes this a comparison of text; two plain C strings would be compared
        // by address.
        InfoLayer* w = open(c.profile == std::string("self") ? "u-1" : "u7");
        ASSERT_NE(w, nullptr);
        GCProfileTabProbe probe(tabOf(w));
        EXPECT_EQ(probe.shown(), c.shown);
        engine::TestDriver::step();
        engine::Image shot;
        ASSERT_TRUE(shoot(c.file, shot));
        // The awning's right part, 20 under the card's top edge.
        engine::Node* awning = probe.awningNode();
        // The sample point is given in the awning's own coordinates and then converted, so it
        // moves with the card if the layout shifts.
        const Vec2 at = awning->convertToWorldSpace(Vec2(awning->getContentSize().width - 60, 70));
        const engine::Color4B a = pixel(shot, int(at.x), int(at.y));
        // A tolerance of 12 per channel leaves room for blending and rounding; an expected red of
        // 250 accepts 238 and above.
        EXPECT_NEAR(a.r, c.awning.r, 12);
        EXPECT_NEAR(a.g, c.awning.g, 12);
        EXPECT_NEAR(a.b, c.awning.b, 12);
        // Three tab widths left of the bar's right end: a tab face (the selected profile) only with the
        // inbox.
        GCTapLayer* bar = w->getTapLayer();
        const float tabWidth = InfoLayerProbe(w).tab(0)->getContentSize().width;
        const Vec2 right = bar->convertToWorldSpace(Vec2(bar->getContentSize().width, 0));
        // With three tabs this point lies 20 inside the first button. With two, the bar is only
        // two widths wide, so the same point falls nearly a full width left of the bar and shows
        // the background.
        const engine::Color4B face = pixel(shot, int(right.x - 3 * tabWidth + 20), int(right.y + 20));
        auto near = [&](int r, int g, int b) {
            return std::abs(face.r - r) < 14 && std::abs(face.g - g) < 14 && std::abs(face.b - b) < 14;
        };
        // Either of the two face colours counts as a tab, and each channel may differ by at most
        // 13.
        const bool tabFace = near(158, 128, 92) || near(51, 166, 242);
        EXPECT_EQ(tabFace, c.thirdTab) << int(face.r) << "," << int(face.g) << "," << int(face.b);
        w->close();
        engine::TestDriver::step();
    }
}

// Runs the fixture on a 2220 by 1080 screen with the Japanese edition switched on.
class ProfileWindowJpTest : public ProfileWindowTest {
protected:
    void SetUp() override {
        // The size is in place before the base set-up runs, and the edition is set after it but
        // before any window is created. Frame and design size are equal, so one design unit is one
        // pixel in the screenshots.
        engine::TestDriver::setFrameSize(2220, 1080);
        engine::Director::getInstance()->getOpenGLView()->setDesignResolutionSize(
            2220, 1080, engine::ResolutionPolicy::FIXED_WIDTH);
        ProfileWindowTest::SetUp();
        edition::set(edition::Japan);
    }
};

TEST_F(ProfileWindowJpTest, TheJapaneseTabAsksItsOwnProfileKeepsItsWidthAndShowsLess) {
    // The extra width is what the screen has beyond the 1920 of the tab: 2220 - 1920 = 300.
    ASSERT_FLOAT_EQ(GCInfo::getInstance()->getAdditionalWidth(), 300);
    // The franchise, gender and location are filled in on purpose; the checks below show that this
    // tab displays none of them even when the server sends them.
    answerProfile("self", object({{"frn_id", "F12"}, {"gender", 1}, {"location", "Osaka"}}),
                  "108_get_profile.php");
    InfoLayer* w = open("me");
    ASSERT_NE(w, nullptr);
    auto* tab = tabOf<ProfileInfoLayerJp>(w);
    ASSERT_NE(tab, nullptr);
    // The Japanese tab is not derived from the regular one, so code that casts to ProfileInfoLayer
    // gets null in this edition.
    EXPECT_EQ(tabOf<ProfileInfoLayer>(w), nullptr);
    EXPECT_TRUE(sent("8_get_profile.php").empty());
    ASSERT_EQ(sent("108_get_profile.php").size(), 1u);
    EXPECT_EQ(sent("108_get_profile.php")[0].body["buddy_id"], Json::Value("me"));
    EXPECT_EQ(tab->getContentSize().width, 1920);
    GCProfileTabProbe probe(tab);
    // Only the edit button is on. The franchise button that "F12" brings on the regular tab does
    // not appear.
    EXPECT_EQ(probe.shown(), (std::vector<bool>{false, false, false, false, true, false, false}));
    // These members stay null on this tab, so code shared by both tabs has to check them before
    // use.
    EXPECT_EQ(probe.genderIcon(), nullptr);
    EXPECT_EQ(probe.age(), nullptr);
    EXPECT_EQ(probe.location(), nullptr);
    EXPECT_FALSE(gctest::hasLabel(tab, "Osaka"));
    EXPECT_FALSE(gctest::hasLabel(tab, "27세"));
    EXPECT_EQ(probe.editButton()->getPositionX(), 1598);
    EXPECT_EQ(probe.mention()->getString(), "Come and try my noodles");
    EXPECT_TRUE(InfoLayerProbe(w).tab(2)->isVisible());
    // Its editor is the Japanese one; its save asks the Japanese profile again.
    tab->clickProfileEdit(nullptr, E::TOUCH_UP_INSIDE);
    auto* editor = testsupport::findNode<ProfileEditLayerJp>(scene);
    ASSERT_NE(editor, nullptr);
    editor->successNetwork();
    deliver();
    EXPECT_EQ(sent("108_get_profile.php").size(), 3u) << "the tab, the editor, the tab again";
}

TEST_F(ProfileWindowJpTest, ScreenshotOfTheJapaneseTabAcrossTheWiderScreen) {
    answerProfile("self", object({{"frn_id", "F12"}}), "108_get_profile.php");
    InfoLayer* w = open("me");
    ASSERT_NE(w, nullptr);
    auto* tab = tabOf<ProfileInfoLayerJp>(w);
    ASSERT_NE(tab, nullptr);
    // One frame is run so that the delivered profile is drawn before the screenshot is taken.
    engine::TestDriver::step();
    const std::string path = std::string(TEST_BUILD_DIR) + "/profile_jp.png";
    ASSERT_TRUE(engine::TestDriver::screenshot(path));
    engine::Image shot;
    ASSERT_TRUE(shot.initWithImageFile(path));
    ASSERT_EQ(shot.getWidth(), 2220);
    ASSERT_EQ(shot.getHeight(), 1080);
    auto at = [&](engine::Node* n, const Vec2& local) {
        const Vec2 p = n->convertToWorldSpace(local);
        // World coordinates count up from the bottom and image rows down from the top, so world y
        // 0 is row 1079 of the 1080 rows.
        return shot.getPixel(int(p.x), 1079 - int(p.y));
    };
    // One's own awning is (light) red; the tab sits in the middle of the wider screen.
    engine::Node* awning = GCProfileTabProbe(tab).awningNode();
    const engine::Color4B a = at(awning, Vec2(awning->getContentSize().width - 60, 70));
    EXPECT_NEAR(a.r, 250, 12);
    EXPECT_NEAR(a.g, 153, 12);
    EXPECT_NEAR(a.b, 148, 12);
    const Vec2 left = tab->convertToWorldSpace(Vec2(0, 0));
    // The tab is centred: (2220 - 1920) / 2 = 150.
    EXPECT_FLOAT_EQ(left.x, 150) << "half the extra width on each side";
    // The third tab face, the inbox, is there.
    GCToggleLayer* inbox = InfoLayerProbe(w).tab(2);
    // The point is taken from the inbox button itself, so no reckoning from the end of the bar is
    // needed here.
    const engine::Color4B face = at(inbox, Vec2(20, 20));
    const bool tabFace =
        (std::abs(face.r - 158) < 14 && std::abs(face.g - 128) < 14 && std::abs(face.b - 92) < 14) ||
        (std::abs(face.r - 51) < 14 && std::abs(face.g - 166) < 14 && std::abs(face.b - 242) < 14);
    EXPECT_TRUE(tabFace) << int(face.r) << "," << int(face.g) << "," << int(face.b);
}

}  // namespace
