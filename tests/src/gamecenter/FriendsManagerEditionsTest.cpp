// The Japanese and global friends screens' own parts over the loopback server and the scripted
// host: the global copy's Facebook tab (setting, login, friends, the rows and their paging, late
// answers) and the Japanese copy's tabs, scripts, favourites banner, share page and help.
#include <cstdlib>
#include <string>
#include <vector>

#include "GCPacketTestSupport.h"
#include "adaptor/GameCenterAdaptor.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "engine/2d/Image.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/text/Label.h"
#include "game/manager/ConfigManager.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/layer/FriendsManagerLayerJp.h"
#include "gamecenter/layer/SocialLayerJp.h"
#include "gamecenter/layerGl/FriendsManagerLayerGl.h"
#include "gamecenter/layerGl/SocialLayerGl.h"
#include "gamecenter/layerUtil/GCListWebView.h"
#include "gamecenter/layerUtil/GCPictureLayer.h"
#include "gamecenter/layerUtil/GCScrollMenu.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/layerUtil/GCTapLayer.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"
#include "platform/FacebookManager.h"
#include "support/TestPaths.h"

namespace {

using gcpackettest::Seen;
using host::ScriptedHost;

std::string text(int n) {
    return GCTextDb::getInstance()->getGameCenterText(n);
}

// Gives ids in a fixed order, fb-0 up to fb-(n-1), so that a test can tell from an id where the
// friend stood in the host's answer.
std::vector<std::string> fids(int n) {
    std::vector<std::string> ids;
    for (int i = 0; i < n; ++i) ids.push_back("fb-" + std::to_string(i));
    return ids;
}

// A "42_buddy_list_cli.php" reply of rows for the given fids.
std::string socialReply(const std::vector<std::string>& ids, const std::string& next) {
    // The reply is built as JSON values, with numbers written as strings. The uid counts positions
    // and not fids: if fb-9 comes eighth it gets g-7. A next_count of "0" ends the list, while the
    // "3" and "2" used below leave the "more" item in it.
    Json::Value r;
    r["result"] = "0";
    r["next_count"] = next;
    r["fb_list"] = Json::Value(Json::arrayValue);
    for (size_t i = 0; i < ids.size(); ++i) {
        Json::Value e;
        e["uid"] = "g-" + std::to_string(i);
        e["fid"] = ids[i];
        e["nick"] = "f" + std::to_string(i);
        e["level"] = "5";
        e["relation"] = "3";
        r["fb_list"].append(e);
    }
    return jsonwire::compact(r);
}

// Searches depth first, starting with the node itself, and returns the first match or null. With
// several cards under the node it finds the first card's part, so pass a single card when a
// certain one is meant.
engine::Node* findNamed(engine::Node* node, const std::string& name) {
    if (node->getName() == name) return node;
    for (engine::Node* child : node->getChildren())
        if (engine::Node* found = findNamed(child, name)) return found;
    return nullptr;
}

}  // namespace

class FacebookTabTest : public GCPacketTest {
protected:
    // The base set-up comes first and the Global edition is set on top of it. The ordinary friends
    // tabs get an empty list as their answer, so switching to one of them does not depend on a
    // reply in each test.
    void SetUp() override {
        GCPacketTest::SetUp();
        edition::set(edition::Global);
        answerJson("7_buddy_list_type.php", R"({"result":"0","today_count":"0","buddy_list":[]})");
    }
    // Does not deliver anything itself. Tests can therefore act while the host's answer is still
    // on its way, as the late answer test does.
    FriendsManagerLayerGl* open(int tab) {
        FriendsManagerLayerGl* m = FriendsManagerLayerGl::create(tab);
        EXPECT_NE(m, nullptr);
        scene->addChild(m);
        return m;
    }
    // Lets the host's answers arrive, then the server's.
    void settle() {
        // The server is asked only when the host has answered with the friends, so frames have to
        // run before deliver(). The steps afterwards leave time for work that follows the server's
        // answer.
        engine::TestDriver::step(4);
        GCSceneTest::deliver();
        engine::TestDriver::step(2);
    }
    // Returns the card rows without the "more" item, which sits in the same scroll view and would
    // otherwise be counted as a row.
    static std::vector<engine::Node*> rows(GCFriendsManagerBody* m) {
        std::vector<engine::Node*> out;
        for (engine::Node* item : m->getScrollView()->getItems())
            if (item != m->getMoreItem()) out.push_back(item);
        return out;
    }
    static bool moreListed(GCFriendsManagerBody* m) {
        for (engine::Node* item : m->getScrollView()->getItems())
            if (item == m->getMoreItem()) return true;
        return false;
    }
    size_t hostCalls(const char* method) {
        return ScriptedHost::callsTo(host::classes::kFacebook, method).size();
    }
};

TEST_F(FacebookTabTest, WithTheSettingOffTheTabAsksNothing) {
    // The setting is turned off before the tab opens. The tab must then stop before the login
    // check: no call to the host, no request to the server, just text 703 on a visible Facebook
    // layer.
    ConfigManager::getInstance()->setFacebookConnect(false);
    FriendsManagerLayerGl* m = open(5);
    settle();
    EXPECT_EQ(m->getCurrentTab(), 5);
    EXPECT_EQ(m->getMessageLabel()->getString(), text(703));
    EXPECT_EQ(hostCalls("checkFacebookLogin"), 0u);
    EXPECT_TRUE(seen().empty());
    EXPECT_TRUE(m->getFacebookLayer()->isVisible());
}

TEST_F(FacebookTabTest, LoggedInTheFriendsGoToTheServerAndFillRowsOfSix) {
    ConfigManager::getInstance()->setFacebookConnect(true);
    ScriptedHost::facebookLoginSucceeds("me", "tok-1", "");
    ScriptedHost::facebookFriends(fids(14));
    answerJson("42_buddy_list_cli.php", socialReply(fids(14), "0"));
    // The token comes with a login; sign in once so the manager holds it.
    FacebookManager::getInstance()->login([](const Json::Value&) {}, nullptr);
    // Lets the login's answer arrive before the tab opens. The count of one loginFacebook call
    // further down is this sign-in, so the tab itself has added none.
    engine::TestDriver::step(3);
    FriendsManagerLayerGl* m = open(5);
    settle();
    EXPECT_EQ(hostCalls("checkFacebookLogin"), 1u);
    EXPECT_EQ(hostCalls("loginFacebook"), 1u) << "logged in already: no second login";
    const std::vector<Seen> lists = sent("42_buddy_list_cli.php");
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].body["fb_token"], "tok-1");
    ASSERT_EQ(lists[0].body["fb_list"].size(), 14u);
    EXPECT_EQ(lists[0].body["fb_list"][13], "fb-13");
    // Fourteen friends at six to a row give 6 + 6 + 2. A row's tag is its number of cards, and its
    // name is the fid of its last card; the paging test below relies on that fid as the place to
    // go on from.
    const std::vector<engine::Node*> r = rows(m);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0]->getTag(), 6);
    EXPECT_EQ(r[1]->getTag(), 6);
    EXPECT_EQ(r[2]->getTag(), 2);
    EXPECT_EQ(r[2]->getName(), "fb-13");
    EXPECT_FLOAT_EQ(r[0]->getContentSize().width, 1542);
    EXPECT_NE(findNamed(r[0], "facebook"), nullptr) << "the Facebook mark";
    EXPECT_FALSE(moreListed(m));
    EXPECT_FALSE(m->isReset());
}

TEST_F(FacebookTabTest, AWideScreenHoldsSevenCardsARow) {
    // The new size has to be in place before GCInfo is destroyed, because the next instance works
    // out its extra width from it. That new instance must also be pointed at the test server
    // again, or the requests would not reach it.
    engine::TestDriver::setFrameSize(2220, 1080);
    engine::Director::getInstance()->getOpenGLView()->setDesignResolutionSize(
        2220, 1080, engine::ResolutionPolicy::FIXED_WIDTH);
    GCInfo::destroyInstance();
    pointInfoAtServer();
    ASSERT_FLOAT_EQ(GCInfo::getInstance()->getAdditionalWidth(), 300);
    ConfigManager::getInstance()->setFacebookConnect(true);
    ScriptedHost::facebookLoginSucceeds("me", "tok-1", "");
    ScriptedHost::facebookFriends(fids(14));
    answerJson("42_buddy_list_cli.php", socialReply(fids(14), "0"));
    FriendsManagerLayerGl* m = open(5);
    settle();
    const std::vector<engine::Node*> r = rows(m);
    // Fourteen friends now fill two rows of seven where the normal width needs three rows. The row
    // is 1801 wide instead of 1542, which is 259 more for the one extra card.
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0]->getTag(), 7);
    EXPECT_EQ(r[1]->getTag(), 7);
    EXPECT_FLOAT_EQ(r[0]->getContentSize().width, 1801);
}

// The global hub opened on the Facebook friends as the player sees it: light name plates with
// readable names, and the Facebook mark on each card.
TEST_F(FacebookTabTest, TheFacebookTabOnScreen) {
    ConfigManager::getInstance()->setFacebookConnect(true);
    ScriptedHost::facebookLoginSucceeds("me", "tok-1", "");
    // Eight friends make a full row of six and a second row of two. The picture is thus taken with
    // both a full and a partly filled row.
    ScriptedHost::facebookFriends(fids(8));
    answerJson("42_buddy_list_cli.php", socialReply(fids(8), "0"));
    SocialLayerGl* hub = SocialLayerGl::create(1);
    scene->addChild(hub);
    settle();
    GCFriendsManagerBody* m = hub->getFriendsManager();
    ASSERT_EQ(rows(m).size(), 2u);
    engine::Image image;
    ASSERT_TRUE(shoot("social_global_facebook.png", image));
    auto at = [&](engine::Node* node, float x, float y) {
        const engine::Vec2 p = node->convertToWorldSpace(engine::Vec2(x, y));
        return pixel(image, static_cast<int>(p.x), static_cast<int>(p.y));
    };
    engine::Node* card = rows(m)[0]->getChildren().at(0);
    engine::Node* mark = findNamed(card, "facebook");
    ASSERT_NE(mark, nullptr);
    // Reads the centre of the mark and compares it with its blue. The three channel differences
    // must add up to less than 30, which leaves room for scaling and blending.
    engine::Color4B c = at(mark, mark->getContentSize().width / 2, mark->getContentSize().height / 2);
    EXPECT_LT(std::abs(c.r - 59) + std::abs(c.g - 89) + std::abs(c.b - 153), 30) << "the Facebook mark";
    engine::Node* nick = findNamed(card, "nick");
    ASSERT_NE(nick, nullptr);
    // The nick's parent is the plate behind it. The sample is taken 12 from the plate's left edge,
    // where it should meet the plate and not the dark letters of the name.
    engine::Node* plate = nick->getParent();
    c = at(plate, 12, plate->getContentSize().height / 2);
    EXPECT_GT(c.r + c.g + c.b, 600) << "a light name plate under the dark name";
    // The level in the picture's lower right corner, as the Facebook cards have it.
    engine::Node* badge = findNamed(card, "level");
    ASSERT_NE(badge, nullptr);
    ASSERT_NE(dynamic_cast<GCPictureButtonLayer*>(badge->getParent()), nullptr);
    // A node's position is relative to its parent, so this is 10 in from the picture's right edge
    // and 10 up from its bottom, whatever the size of the picture.
    EXPECT_EQ(badge->getPosition(), engine::Vec2(badge->getParent()->getContentSize().width - 10, 10));
}

TEST_F(FacebookTabTest, NotLoggedInTheTabLogsInFirstAndAFailedLoginSays703) {
    ConfigManager::getInstance()->setFacebookConnect(true);
    // With a failing login the chain stops at its first link: one login attempt, no request for
    // friends and nothing sent to the server. The message is the same text 703 as with the setting
    // turned off.
    ScriptedHost::loginFails(host::classes::kFacebook);
    FriendsManagerLayerGl* m = open(5);
    settle();
    EXPECT_EQ(hostCalls("loginFacebook"), 1u);
    EXPECT_EQ(hostCalls("getFacebookFriends"), 0u);
    EXPECT_EQ(m->getMessageLabel()->getString(), text(703));
    EXPECT_TRUE(sent("42_buddy_list_cli.php").empty());
}

TEST_F(FacebookTabTest, NoFriendsSays123AndSendsNothing) {
    ConfigManager::getInstance()->setFacebookConnect(true);
    ScriptedHost::facebookLoginSucceeds("me", "tok-1", "");
    // The login succeeds but the host returns an empty list. There are no ids to ask the server
    // about, so the tab shows text 123 straight away.
    ScriptedHost::facebookFriends({});
    FriendsManagerLayerGl* m = open(5);
    settle();
    EXPECT_EQ(m->getMessageLabel()->getString(), text(123));
    EXPECT_TRUE(sent("42_buddy_list_cli.php").empty());
}

TEST_F(FacebookTabTest, TheMoreItemAsksForTheIdsAfterTheLastRowAndAnUnknownFidSendsNothing) {
    ConfigManager::getInstance()->setFacebookConnect(true);
    ScriptedHost::facebookLoginSucceeds("me", "tok-1", "");
    ScriptedHost::facebookFriends(fids(20));
    // The first page finds eight of the twenty, the last of them fb-9.
    std::vector<std::string> found = {"fb-0", "fb-1", "fb-2", "fb-3", "fb-5", "fb-6", "fb-7", "fb-9"};
    answerJson("42_buddy_list_cli.php", socialReply(found, "3"));
    FriendsManagerLayerGl* m = open(5);
    settle();
    // The page so far has rows of six and two cards, and the last row carries fb-9. The next
    // request has to start after that id in the host's list, so it holds fb-10 to fb-19. Going by
    // the number of friends found, eight, would wrongly start at fb-8.
    ASSERT_TRUE(moreListed(m));
    m->clickAddList(nullptr);
    GCSceneTest::deliver();
    std::vector<Seen> lists = sent("42_buddy_list_cli.php");
    ASSERT_EQ(lists.size(), 2u);
    ASSERT_EQ(lists[1].body["fb_list"].size(), 10u) << "the ids after fb-9";
    EXPECT_EQ(lists[1].body["fb_list"][0], "fb-10");
    // The same eight friends come back for the second request, which adds rows of six and two: 2 +
    // 2 = 4. The earlier row of two is left as it is and not filled up.
    EXPECT_EQ(rows(m).size(), 4u) << "the next page appends its own row";

    // A newer friends answer without the last row's fid: the more item asks nothing and goes.
    answerJson("42_buddy_list_cli.php", socialReply({"fb-12"}, "2"));
    m->clickAddList(nullptr);
    GCSceneTest::deliver();
    ASSERT_EQ(sent("42_buddy_list_cli.php").size(), 3u);
    // The last row now ends in fb-12. Fetching the friends anew replaces the manager's id list
    // with just "other", so fb-12 can no longer be found and there is no place to go on from.
    ScriptedHost::facebookFriends({"other"});
    FacebookManager::getInstance()->getFriends([](const Json::Value&) {}, nullptr);
    engine::TestDriver::step(3);
    ASSERT_EQ(FacebookManager::getInstance()->getFriendIdList(), std::vector<std::string>{"other"});
    ASSERT_TRUE(moreListed(m));
    // Remembers the length of the log, so that the loop below reads just the lines written by this
    // click. They may explain the stop but must not contain a friend's id.
    const size_t logLines = engine::TestDriver::journal("log").size();
    m->clickAddList(nullptr);
    engine::TestDriver::step();
    EXPECT_EQ(sent("42_buddy_list_cli.php").size(), 3u);
    EXPECT_FALSE(moreListed(m));
    const std::vector<std::string> log = engine::TestDriver::journal("log");
    ASSERT_GT(log.size(), logLines) << "one line says why nothing was asked";
    for (size_t i = logLines; i < log.size(); ++i) EXPECT_EQ(log[i].find("fb-"), std::string::npos) << log[i];
}

TEST_F(FacebookTabTest, ALateAnswerAfterATabChangeOrTheScreensEndDoesNothing) {
    ConfigManager::getInstance()->setFacebookConnect(true);
    ScriptedHost::facebookLoginSucceeds("me", "tok-1", "");
    ScriptedHost::facebookFriends(fids(3));
    answerJson("42_buddy_list_cli.php", socialReply(fids(3), "0"));
    FriendsManagerLayerGl* m = open(5);
    // The host's answer is still outstanding when the tab changes. When it comes, the layer must
    // see that its tab is no longer current and must not send the friends to the server.
    m->setTap(1);  // before the host answers
    settle();
    EXPECT_TRUE(sent("42_buddy_list_cli.php").empty());
    EXPECT_EQ(m->getCurrentTab(), 1);

    m->setTap(5);
    // Here the layer itself goes while the host is working. The late callback must not reach into
    // it, and the test does not touch the pointer again either, since removal may have destroyed
    // the layer.
    m->removeFromParent();  // the screen goes before the host answers
    settle();
    EXPECT_TRUE(sent("42_buddy_list_cli.php").empty());
}

TEST_F(FacebookTabTest, ResultOneElevenClearsTheFlagSignsOutAndSays703) {
    ConfigManager::getInstance()->setFacebookConnect(true);
    ScriptedHost::facebookLoginSucceeds("me", "tok-1", "");
    ScriptedHost::facebookFriends(fids(2));
    // Result 111 arrives after login and friends have both succeeded, so it is the server that
    // ends the session. The tab then clears the saved setting, logs out at the host and shows text
    // 703, the same state as with the setting off.
    answerJson("42_buddy_list_cli.php", R"({"result":"111"})");
    FriendsManagerLayerGl* m = open(5);
    settle();
    // The logout goes through the host, so a few more frames run before its call is counted.
    engine::TestDriver::step(3);
    EXPECT_FALSE(m->isReset());
    EXPECT_EQ(hostCalls("logOutFacebook"), 1u);
    EXPECT_FALSE(ConfigManager::getInstance()->isFacebookConnect());
    EXPECT_EQ(m->getMessageLabel()->getString(), text(703));
}

// ----- The Japanese copy -----

class JapaneseFriendsTest : public GCPacketTest {
protected:
    void SetUp() override {
        GCPacketTest::SetUp();
        // The edition is set before DataDB is dropped, so that the instance created next is read
        // under Japan. The list reply is registered under 107, the script number that this edition
        // asks for.
        edition::set(edition::Japan);
        DataDB::destroyInstance();  // read again as the Japanese edition reads it (the rewards tokens)
        answerJson("107_buddy_list_type.php", R"({"result":"0","today_count":"0","buddy_list":[]})");
    }
    // Unlike the Facebook fixture's helper, this one delivers at once, so the first tab's list has
    // been answered when the caller gets the layer.
    FriendsManagerLayerJp* open(int tab) {
        FriendsManagerLayerJp* m = FriendsManagerLayerJp::create(tab);
        EXPECT_NE(m, nullptr);
        scene->addChild(m);
        GCSceneTest::deliver();
        return m;
    }
    static void tapTab(GCFriendsManagerBody* m, int tab) {
        // Goes through the tab's toggle item, as a tap does, so the side tabs and the friends list
        // change together. Calling the list alone would not show whether the two are connected.
        m->getSideTabs()->clickTap(m->getSideTabs()->getToggleLayerIndex(tab)->getToggleItem());
    }
};

TEST_F(JapaneseFriendsTest, EachTabSendsItsRelationToTheEditionsScript) {
    FriendsManagerLayerJp* m = open(0);
    ASSERT_EQ(m->getSideTabs()->getToggleCount(), 7);
    // Opening on tab 0 already sent the first request, so these three taps bring the total to
    // four. In tab order 0, 1, 2, 3 the relations are 4, 3, 1, 2, so a tab number must not be used
    // as a relation.
    for (int tab : {1, 2, 3}) {
        tapTab(m, tab);
        GCSceneTest::deliver();
    }
    const std::vector<Seen> lists = sent("107_buddy_list_type.php");
    ASSERT_EQ(lists.size(), 4u);
    const int relations[] = {4, 3, 1, 2};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(lists[i].body["relation"], relations[i]) << i;
    EXPECT_TRUE(sent("7_buddy_list_type.php").empty());
    // Tab 5 uses a script of its own, also with the 107 prefix. Its reply has to be registered
    // before the tap that sends the request.
    answerJson("107_buddy_rc.php", R"({"result":"0","buddy_list":[]})");
    tapTab(m, 5);
    GCSceneTest::deliver();
    EXPECT_EQ(sent("107_buddy_rc.php").size(), 1u);
    EXPECT_TRUE(sent("7_buddy_rc.php").empty());
}

TEST_F(JapaneseFriendsTest, AnEmptyFavouritesListShowsTheBannerAndOtherTabsText123) {
    FriendsManagerLayerJp* m = open(0);
    // An empty favourites list shows the guide banner in place of a message, so the message label
    // has to be empty and not hold text 123.
    ASSERT_NE(m->getFavouriteBanner(), nullptr);
    EXPECT_TRUE(m->getFavouriteBanner()->isVisible());
    EXPECT_EQ(m->getMessageLabel()->getString(), "");
    tapTab(m, 2);
    // Checked before deliver(), so the banner must go with the tap itself. The second check, after
    // the empty answer, makes sure that another tab's empty list does not bring it back.
    EXPECT_FALSE(m->getFavouriteBanner()->isVisible()) << "a tab change hides it";
    GCSceneTest::deliver();
    EXPECT_FALSE(m->getFavouriteBanner()->isVisible());
    EXPECT_EQ(m->getMessageLabel()->getString(), text(123));
}

TEST_F(JapaneseFriendsTest, NewMarksSitOneTabLowerAndFavouritesMarkNothing) {
    // A "new" value of "0" is what marks a tab here. Relation 3 marks tab 1 and relation 1 marks
    // tab 2. Relation 4 belongs to the favourites tab, which stays unmarked, and relation 2 is not
    // in the list, so tab 3 stays unmarked too.
    answerJson("107_buddy_list_type.php",
               R"({"result":"0","today_count":"0","buddy_list":[],"new_list":[)"
               R"({"buddy_relation":"1","new":"0"},{"buddy_relation":"3","new":"0"},)"
               R"({"buddy_relation":"4","new":"0"},{"buddy_relation":"0","new":"0"}]})");
    FriendsManagerLayerJp* m = open(0);
    GCTapLayer* tabs = m->getSideTabs();
    EXPECT_FALSE(tabs->getToggleLayerIndex(0)->isNew());
    EXPECT_TRUE(tabs->getToggleLayerIndex(1)->isNew()) << "3: friends";
    EXPECT_TRUE(tabs->getToggleLayerIndex(2)->isNew()) << "1: following";
    EXPECT_FALSE(tabs->getToggleLayerIndex(3)->isNew());
}

TEST_F(JapaneseFriendsTest, OneCharacterIsEnoughAndAnEmptyNameIsRefused) {
    FriendsManagerLayerJp* m = open(0);
    // A single character is accepted and appears on the nickname button. The empty name that
    // follows is refused with text 33, so this edition's minimum is one character.
    m->complete(0, "a");
    EXPECT_EQ(GCCommonUtil::getControlButtonLabelName(m->getNickNameButton()), "a");
    m->complete(0, "");
    EXPECT_TRUE(popupShows(text(33)));
}

TEST_F(JapaneseFriendsTest, TheSharePageSharesOnlyAfterTheServerAgrees) {
    FriendsManagerLayerJp* m = open(6);
    EXPECT_TRUE(seen().empty()) << "the share tab sends nothing when opened";
    ASSERT_NE(m->getShareLayer(), nullptr);
    EXPECT_TRUE(m->getShareLayer()->isVisible());
    // First the server refuses with result 9, and the host must not be asked to share. The same
    // click is then repeated with result 0, so two requests but just one share are expected in the
    // end.
    answerJson("6_share_buddy.php", R"({"result":"9"})");
    m->clickShare(nullptr, GCFriendsManagerBody::EventType::TOUCH_UP_INSIDE);
    GCSceneTest::deliver();
    EXPECT_TRUE(ScriptedHost::callsTo(host::classes::kShare, "shareText").empty());
    answerJson("6_share_buddy.php", R"({"result":"0"})");
    m->clickShare(nullptr, GCFriendsManagerBody::EventType::TOUCH_UP_INSIDE);
    GCSceneTest::deliver();
    EXPECT_EQ(sent("6_share_buddy.php").size(), 2u);
    const std::vector<host::HostCall> shares = ScriptedHost::callsTo(host::classes::kShare, "shareText");
    ASSERT_EQ(shares.size(), 1u);
    ASSERT_EQ(shares[0].args.size(), 2u);
    // The share call carries an empty first argument and the dictionary's text as the second. The
    // size is asserted above, so a call with fewer arguments fails there and is not read past its
    // end.
    EXPECT_EQ(shares[0].args[0].s, "");
    EXPECT_EQ(shares[0].args[1].s, DownDic::getInstance()->get("jpshare_text"));
    const std::vector<host::HostCall> actions = ScriptedHost::callsTo(host::classes::kRakuten, "action");
    ASSERT_EQ(actions.size(), 1u) << "the rewards action follows the share";
    ASSERT_FALSE(actions[0].args.empty());
    EXPECT_EQ(actions[0].args[0].s, "rk_share_0005") << "the sample token of \"share_run\"";
}

TEST_F(JapaneseFriendsTest, HelpOpensTheDictionarysPage) {
    FriendsManagerLayerJp* m = open(0);
    ASSERT_NE(m->getHelpItem(), nullptr);
    m->clickHelp(nullptr);
    GCJpFriendsManageHelpViewLayer* help = nullptr;
    // The help view is added to the running scene and not to the friends layer, so the search goes
    // through the scene's direct children.
    for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
        if (auto* h = dynamic_cast<GCJpFriendsManageHelpViewLayer*>(child)) help = h;
    EXPECT_NE(help, nullptr);
}

// The Japanese hub as the player sees it: the favourites tab's guide banner over an empty list,
// then the share tab's banner and button under its own selected face.
TEST_F(JapaneseFriendsTest, TheFavouritesBannerAndTheSharePageOnScreen) {
    // The hub comes from the adaptor, which has to choose the Japanese type for the edition set in
    // SetUp. The cast proves that choice before the rest of the test relies on it.
    auto* hub = dynamic_cast<SocialLayerJp*>(GameCenterAdaptor::createSocial());
    ASSERT_NE(hub, nullptr);
    scene->addChild(hub);
    GCSceneTest::deliver();
    engine::TestDriver::step(2);
    GCFriendsManagerBody* m = hub->getFriendsManager();
    ASSERT_NE(m->getFavouriteBanner(), nullptr);
    engine::Image image;
    ASSERT_TRUE(shoot("social_jp_favourites.png", image));
    auto at = [&](engine::Node* node, float x, float y) {
        const engine::Vec2 p = node->convertToWorldSpace(engine::Vec2(x, y));
        return pixel(image, static_cast<int>(p.x), static_cast<int>(p.y));
    };
    auto near = [](const engine::Color4B& c, int red, int green, int blue) {
        return std::abs(c.r - red) + std::abs(c.g - green) + std::abs(c.b - blue) < 30;
    };
    // Reads a point near a tab's lower right corner, away from its middle. The picture is captured
    // by reference, so the same call gives the new colours once the second screenshot has been
    // loaded into it.
    auto face = [&](int tab) {
        GCToggleLayer* t = m->getSideTabs()->getToggleLayerIndex(tab);
        return at(t, t->getContentSize().width - 20, 12);
    };
    engine::Sprite* banner = m->getFavouriteBanner();
    engine::Color4B c =
        at(banner, banner->getContentSize().width * 0.2f, banner->getContentSize().height / 2);
    EXPECT_TRUE(near(c, 255, 230, 140))
        << "the favourites banner " << int(c.r) << "," << int(c.g) << "," << int(c.b);
    EXPECT_TRUE(near(face(0), 255, 237, 178)) << "the favourites tab selected";
    EXPECT_TRUE(near(face(1), 224, 207, 173)) << "the friends tab not selected";
    // The share tab has a face of its own even when not selected, so its colour differs from that
    // of the friends tab checked above.
    EXPECT_TRUE(near(face(6), 115, 158, 92)) << "the share tab's own unselected face";

    // No deliver() is needed after this tap, because the share tab sends no request when it opens;
    // a few frames are enough before the next picture.
    tapTab(m, 6);
    engine::TestDriver::step(2);
    ASSERT_TRUE(shoot("social_jp_share.png", image));
    EXPECT_FALSE(banner->isVisible());
    engine::Node* page = m->getShareLayer();
    ASSERT_NE(page, nullptr);
    const engine::Size s = page->getContentSize();
    c = at(page, s.width / 2 - 400, s.height * 0.62f);
    EXPECT_TRUE(near(c, 204, 237, 255))
        << "the share banner " << int(c.r) << "," << int(c.g) << "," << int(c.b);
    c = at(page, s.width / 2 - 150, 130);
    EXPECT_TRUE(near(c, 51, 179, 89))
        << "the share button " << int(c.r) << "," << int(c.g) << "," << int(c.b);
    EXPECT_TRUE(near(face(6), 191, 242, 153)) << "the share tab selected";
    // The colour is the one that the unselected friends tab had in the first picture, so
    // favourites has fallen back to the common unselected face.
    EXPECT_TRUE(near(face(0), 224, 207, 173)) << "the favourites tab no longer selected";
}

// The global hub's Facebook tab on a 2220-wide screen: seven cards a row, the seventh card's
// Facebook mark drawn inside the screen.
TEST_F(FacebookTabTest, TheFacebookTabOnAWideScreen) {
    engine::TestDriver::setFrameSize(2220, 1080);
    engine::Director::getInstance()->getOpenGLView()->setDesignResolutionSize(
        2220, 1080, engine::ResolutionPolicy::FIXED_WIDTH);
    GCInfo::destroyInstance();
    pointInfoAtServer();
    ConfigManager::getInstance()->setFacebookConnect(true);
    ScriptedHost::facebookLoginSucceeds("me", "tok-1", "");
    // Nine friends make a full row of seven and a second row of two. The full first row is the one
    // whose last card could run off the screen.
    ScriptedHost::facebookFriends(fids(9));
    answerJson("42_buddy_list_cli.php", socialReply(fids(9), "0"));
    SocialLayerGl* hub = SocialLayerGl::create(1);
    scene->addChild(hub);
    settle();
    GCFriendsManagerBody* m = hub->getFriendsManager();
    ASSERT_EQ(rows(m).size(), 2u);
    ASSERT_EQ(rows(m)[0]->getChildrenCount(), 7u);
    const std::string path = std::string(TEST_BUILD_DIR) + "/social_global_facebook_wide.png";
    ASSERT_TRUE(engine::TestDriver::screenshot(path));
    engine::Image image;
    ASSERT_TRUE(image.initWithImageFile(path));
    // The size of the picture is checked first, because the pixel lookup below takes world
    // coordinates as picture coordinates one to one and counts on a height of 1080.
    ASSERT_EQ(image.getWidth(), 2220);
    ASSERT_EQ(image.getHeight(), 1080);
    // Children count from 0, so index 6 is the seventh card, the one furthest to the right.
    engine::Node* seventh = rows(m)[0]->getChildren().at(6);
    engine::Node* mark = findNamed(seventh, "facebook");
    ASSERT_NE(mark, nullptr);
    const engine::Vec2 p = mark->convertToWorldSpace(
        engine::Vec2(mark->getContentSize().width / 2, mark->getContentSize().height / 2));
    // This has to be an ASSERT: with x at 2220 or beyond, the pixel read below would lie outside
    // the picture.
    ASSERT_LT(p.x, 2220.0f) << "the seventh card is on the screen";
    // World coordinates count up from the bottom while picture rows count down from the top, so y
    // is turned over: y 0 is row 1079, and y 1079 is row 0.
    const engine::Color4B c = image.getPixel(static_cast<int>(p.x), 1079 - static_cast<int>(p.y));
    EXPECT_LT(std::abs(c.r - 59) + std::abs(c.g - 89) + std::abs(c.b - 153), 30)
        << "the seventh card's Facebook mark " << int(c.r) << "," << int(c.g) << "," << int(c.b);
}
