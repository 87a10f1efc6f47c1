// The Japanese edition's profile popups over the loopback server: the mini profile (buttons, awning
// and closeness by relation and user type, the refusals, each action's request and the profile
// again, the close report, result 43), today's recommended friends (the hidden wait, the walk with
// its busy second, adding the one shown) and the favourites list (rows by relation, adding, the
// mini profile's report).
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "GCPacketTestSupport.h"
#include "base/util/FileManager.h"
#include "common/DownDic.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/Texture2D.h"
#include "engine/Log.h"
#include "game/manager/BuddyManager.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/GameManager.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/http/GCHttpClientHelper.h"
#include "gamecenter/layer/GCAddJpFavoriteFreindsNode.h"
#include "gamecenter/layer/GCAddJpFavoriteFriendsPopUp.h"
#include "gamecenter/layer/GCMiniProfilePopUpJp.h"
#include "gamecenter/layerUtil/GCCompleteFriend.h"
#include "gamecenter/layerUtil/GCModalLayer.h"
#include "gamecenter/layerUtil/GCPictureLayer.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/layerUtil/GCTodayManager.h"
#include "gamecenter/layerUtil/GCTodayRecommendFriendPopUpJp.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "gamecenter/util/GCTextDb.h"
#include "src/support/SceneQuery.h"
#include "test/TestServer.h"

using engine::Vec2;

// Gives the tests a view of the popup's own buttons and labels. It holds a bare pointer, so the
// popup has to be alive at each read; a test that takes the popup off the scene first must retain
// it. The recommended friends popup can be probed as well, since its pointer converts to
// GCMiniProfilePopUpJp.
struct GCMiniProfilePopUpJpProbe {
    explicit GCMiniProfilePopUpJpProbe(GCMiniProfilePopUpJp* p) : p(p) {}
    // add friend, remove friend, remove follower, send message, visit
    std::vector<bool> bottom() const {
        return shown({p->addFriendButton, p->removeFriendButton, p->removeFollowerButton,
                      p->sendMessageButton, p->visitButton});
    }
    // block, unblock, add favourite, remove favourite
    std::vector<bool> top() const {
        return shown({p->blockButton, p->unblockButton, p->addFavoriteButton, p->removeFavoriteButton});
    }
    // A button that was never made and one that is hidden both count as false. The order of the
    // list is the order of the expected vectors, so changing it means changing the tables in the
    // tests.
    static std::vector<bool> shown(std::initializer_list<engine::Node*> nodes) {
        std::vector<bool> v;
        for (engine::Node* n : nodes) v.push_back(n && n->isVisible());
        return v;
    }
    // Tests compare this pointer with the one todayTexture gets for a file name, so they rely on
    // both loads of a file sharing one texture.
    engine::Texture2D* awning() const { return p->awningSprite->getSpriteFrame()->getTexture(); }
    std::string closeness() const { return p->closenessLabel->getString(); }
    std::string nickname() const { return p->nickNameLabel->getString(); }
    std::string follower() const { return p->followerLabel->getString(); }
    engine::Node* visit() const { return p->visitButton; }
    engine::Node* block() const { return p->blockButton; }
    engine::Node* addFavorite() const { return p->addFavoriteButton; }
    GCMiniProfilePopUpJp* p;
};

namespace {

using Probe = GCMiniProfilePopUpJpProbe;
using E = GCPopUp::EventType;
const char kProfile[] = "108_get_profile.php";
const char kToday[] = "105_today_buddy.php";

// Expected captions are read from the same text database as the game's, so the tests name a text
// by number and do not depend on its wording.
std::string text(int no) {
    return GCTextDb::getInstance()->getGameCenterText(no);
}

// A profile reply of player "b-7" (or `id`) at the top level, as the Japanese profile request answers.
std::string profileReply(int relation, int userType, int block = 0, int hotlist = 0, int social = 0,
                         const std::string& id = "b-7", const std::string& nick = "Mira") {
    // Numbers go in as JSON texts. The follower count of 1234567 is long enough to show the
    // grouping as "1,234,567". The id and nick are pasted in without escaping, so a quote or
    // backslash in them would break the reply.
    return R"({"result":"0","user_id":")" + id + R"(","nickname":")" + nick +
           R"(","level":"31","mention":"hello","today":"12","total":"45678","buddy":"20","following":"1234",)"
           R"("follower":"1234567","login_time":"00:00:03:05:00:00","relation":")" +
           std::to_string(relation) + R"(","user_type":")" + std::to_string(userType) + R"(","block":")" +
           std::to_string(block) + R"(","hotlist":")" + std::to_string(hotlist) + R"(","social_point":")" +
           std::to_string(social) + R"("})";
}

engine::Texture2D* todayTexture(const std::string& file) {
    engine::Sprite* s = engine::Sprite::create("download/files/gc/img/todayRecommendFriend/" + file);
    EXPECT_NE(s, nullptr) << file;
    // A missing image is reported with its file name and gives null, so the comparison after it
    // fails instead of crashing.
    return s ? s->getTexture() : nullptr;
}

// Base of the three groups of tests in here. Answers are prepared with answerJson and take effect
// only at deliver, so a test can look at a popup between its request and the reply. Texts handed
// to the mini profile's close callback are collected in reports as "id/relation", such as "b-7/1".
class GCJpProfilePopUpsTest : public GCPacketTest {
protected:
    void SetUp() override {
        GCPacketTest::SetUp();
        // Edition and picture setting are changed after the base set-up and before a test builds
        // its first popup, so that popup already finds them.
        edition::set(edition::Japan);
        ConfigManager::getInstance()->setPictureVisible(true);
    }
    GCMiniProfilePopUpJp* openMini(const std::string& id = "b-7", bool answer = true) {
        GCMiniProfilePopUpJp* popup = GCMiniProfilePopUpJp::create(id, [this](engine::Ref* r) {
            reports.push_back(static_cast<engine::RefString*>(r)->getString());
        });
        EXPECT_NE(popup, nullptr);
        if (!popup) return nullptr;
        scene->addChild(popup);
        // With answer set to false the request stays out and the popup remains as built; a later
        // deliver brings the reply. In either case the profile answer has to be prepared before
        // this call.
        if (answer) GCSceneTest::deliver();
        return popup;
    }
    // Only compares addresses and does not touch the node, so it can be asked about a popup that
    // closing has already destroyed.
    bool onScene(engine::Node* node) const {
        for (engine::Node* child : scene->getChildren())
            if (child == node) return true;
        return false;
    }
    // The topmost popup other than `except`.
    GCPopUp* question(engine::Node* except) const {
        // Later children replace earlier matches, so the popup added last wins, such as a question
        // opened over the profile. It stays null when `except` is the only popup.
        GCPopUp* found = nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* p = dynamic_cast<GCPopUp*>(child); p && p != except) found = p;
        return found;
    }
    size_t popupsWith(const std::string& caption, engine::Node* except) const {
        // Counts direct children of the scene, so refusals piled up by several taps are counted
        // one by one.
        size_t n = 0;
        for (engine::Node* child : scene->getChildren())
            if (child != except && dynamic_cast<GCPopUp*>(child) && gctest::hasLabel(child, caption)) ++n;
        return n;
    }
    static bool busy() {
        // Finds the loading image by its tag in the running scene, so it tells whether the image
        // is there, not who asked for it.
        engine::Scene* s = engine::Director::getInstance()->getRunningScene();
        return s && s->getChildByTag(GCLoadingManager::kTag) != nullptr;
    }
    // Requests carry the player's own identity beside the buddy they are about, so a mixed-up
    // user_id and buddy_id shows here.
    void expectBody(const gcpackettest::Seen& s, const std::string& buddy) {
        EXPECT_EQ(s.body["user_id"], "u-1");
        EXPECT_EQ(s.body["session"], "s-1");
        EXPECT_EQ(s.body["buddy_id"], buddy);
    }
    std::vector<std::string> reports;
};

// ----- The mini profile -----

TEST_F(GCJpProfilePopUpsTest, MiniProfileAsksTheJapaneseProfileAndShowsNoActionBeforeIt) {
    answerJson(kProfile, profileReply(0, 0));
    GCMiniProfilePopUpJp* popup = openMini("b-7", false);
    ASSERT_NE(popup, nullptr);
    Probe probe(popup);
    // The relation is unknown until the reply, so none of the nine buttons may be offered yet. The
    // red awning is the one the popup is built with, and the reply of relation 0 has not replaced
    // it.
    EXPECT_EQ(probe.bottom(), std::vector<bool>(5, false));
    EXPECT_EQ(probe.top(), std::vector<bool>(4, false));
    EXPECT_EQ(probe.awning(), todayTexture("awning_middle_red.png"));
    EXPECT_TRUE(gctest::hasLabel(popup, text(78)));
    GCSceneTest::deliver();
    const auto asked = sent(kProfile);
    ASSERT_EQ(asked.size(), 1u);
    expectBody(asked[0], "b-7");
    EXPECT_EQ(probe.nickname(), "Mira");
    EXPECT_EQ(probe.follower(), "1,234,567");
    // A request to the other script would not disturb the labels checked above, so it needs this
    // check of its own.
    EXPECT_TRUE(sent("8_get_profile.php").empty()) << "never the other edition's profile";
}

// Each case follows a blocked favourite friend with closeness, so what a case leaves alone shows.
TEST_F(GCJpProfilePopUpsTest, MiniProfileButtonsAwningAndClosenessByRelationAndUserType) {
    struct Case {
        int relation, userType, block, hotlist;
        std::vector<bool> bottom;  // add, remove friend, remove follower, message, visit
        std::vector<bool> top;     // block, unblock, add favourite, remove favourite
        const char* awning;
        bool closeness, visitCentred;
    };
    // This is the top row left by the profile loaded first, of a blocked favourite: unblock and
    // remove favourite. Relation 4 and user types 8 and 9 leave that row alone, so their cases
    // expect the old state and not one worked out from their own block and hotlist values of 0.
    const std::vector<bool> kept = {false, true, false, true};
    // User type goes before relation: relation 1 normally offers remove, message and visit, but
    // with type 8 only visit is left and with type 9 nothing. Type 2 with relation 0 looks just
    // like type 0, since its refusal comes at the tap. Relation 2 with block 1 shows add, remove
    // follower and unblock.
    const Case cases[] = {
        {0,
         0,
         0,
         0,
         {true, false, false, false, true},
         {true, false, true, false},
         "awning_middle_grey.png",
         false,
         false},
        {1,
         0,
         0,
         1,
         {false, true, false, true, true},
         {true, false, false, true},
         "awning_middle_orange.png",
         true,
         false},
        {2,
         0,
         1,
         0,
         {true, false, true, false, true},
         {false, true, true, false},
         "awning_middle_orange.png",
         true,
         false},
        {3,
         0,
         0,
         0,
         {false, true, false, true, true},
         {true, false, true, false},
         "awning_middle_red.png",
         true,
         false},
        {4, 0, 0, 0, {false, false, false, false, false}, kept, "awning_middle_red.png", false, false},
        {1, 8, 0, 0, {false, false, false, false, true}, kept, "awning_middle_purple.png", false, true},
        {1, 9, 0, 0, {false, false, false, false, false}, kept, "awning_middle_purple.png", false, false},
        {0,
         2,
         0,
         0,
         {true, false, false, false, true},
         {true, false, true, false},
         "awning_middle_grey.png",
         false,
         false},
    };
    const std::string closeness = DownDic::getInstance()->get("closeness");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.relation) + "/" + std::to_string(c.userType));
        answerJson(kProfile, profileReply(3, 0, 1, 1, 99));
        GCMiniProfilePopUpJp* popup = openMini();
        ASSERT_NE(popup, nullptr);
        Probe probe(popup);
        // Proves that the earlier value is really on the label; otherwise an empty label at the
        // end of a case would say nothing about its having been cleared.
        ASSERT_EQ(probe.closeness(), closeness + ": 99");
        answerJson(kProfile, profileReply(c.relation, c.userType, c.block, c.hotlist, 12345));
        // Asks again on the same popup instead of opening a new one, because the case is about
        // what the second reply changes and what it leaves.
        popup->requestProfileInfo();
        GCSceneTest::deliver();
        EXPECT_EQ(probe.bottom(), c.bottom);
        EXPECT_EQ(probe.top(), c.top);
        EXPECT_EQ(probe.awning(), todayTexture(c.awning));
        // No closeness to show empties the label: no earlier value stays.
        EXPECT_EQ(probe.closeness(), c.closeness ? closeness + ": 12,345" : "");
        const float w = popup->getBackground()->getContentSize().width;
        // The visit button moves to the middle of the frame only when it stands alone for user
        // type 8. Type 9 hides it, and its position stays at 1038.
        EXPECT_EQ(probe.visit()->getPosition(), c.visitCentred ? Vec2(w / 2, 96) : Vec2(1038, 96));
        EXPECT_EQ(popup->getRelation(), c.relation);
        EXPECT_EQ(popup->getUserType(), c.userType);
        popup->close();
    }
}

TEST_F(GCJpProfilePopUpsTest, MiniProfileRefusesUserTypeTwoButStillBlocksAndRemovesTheFavourite) {
    // The hotlist value of 1 makes this player a favourite, so there is one to remove at the end,
    // while user type 2 causes the refusals.
    answerJson(kProfile, profileReply(0, 2, 0, 1));
    GCMiniProfilePopUpJp* popup = openMini();
    ASSERT_NE(popup, nullptr);
    // Counted after the profile has arrived, so that the popup's own request is not taken for one
    // sent by a refused tap.
    const size_t before = seen().size();
    popup->clickAddFriend(nullptr, E::TOUCH_UP_INSIDE);
    popup->clickSendMessage(nullptr, E::TOUCH_UP_INSIDE);
    popup->goVisit(nullptr, E::TOUCH_UP_INSIDE);
    popup->clickAddFavotieFriend(nullptr, E::TOUCH_UP_INSIDE);
    GCSceneTest::deliver();
    EXPECT_EQ(seen().size(), before) << "nothing sent";
    ASSERT_FALSE(text(550).empty());
    // One notice opens per refused tap and none is closed, so four taps leave four on the scene,
    // each with its negative sound.
    EXPECT_EQ(popupsWith(text(550), popup), 4u);
    EXPECT_EQ(sounds("fx_ui_button_05_negative.ogg"), 4u);
    EXPECT_EQ(GameManager::getInstance()->getVisitBuddyId(), "");

    popup->clickBlockFriend(nullptr, E::TOUCH_UP_INSIDE);
    // The four notices are still there, but question returns the popup added last, which is the
    // one asking about the block.
    GCPopUp* ask = question(popup);
    ASSERT_NE(ask, nullptr);
    EXPECT_TRUE(gctest::hasLabel(ask, text(296)));
    ask->clickOk(nullptr, E::TOUCH_UP_INSIDE);
    GCSceneTest::deliver();
    ASSERT_EQ(sent("7_buddy_block.php").size(), 1u);
    expectBody(sent("7_buddy_block.php")[0], "b-7");
    // Removing a favourite asks no question, so the request goes out without an OK, unlike the
    // block before it.
    popup->clickRemoveFavotieFriend(nullptr, E::TOUCH_UP_INSIDE);
    GCSceneTest::deliver();
    ASSERT_EQ(sent("107_hotlist_del.php").size(), 1u);
    expectBody(sent("107_hotlist_del.php")[0], "b-7");
}

TEST_F(GCJpProfilePopUpsTest, MiniProfileActionsSendTheirRequestThenTheProfileAgain) {
    using Click = void (GCMiniProfilePopUpJp::*)(engine::Ref*, E);
    struct Case {
        const char* name;
        Click click;
        int question;  // 0: sent at once
        const char* script;
    };
    // The order matters for the buddy list: "add" puts b-7 into BuddyManager and "remove", which
    // follows it, has to find it there to take it out. Two rows share 7_buddy_del.php and differ
    // only in the question they show first.
    const Case cases[] = {
        {"add", &GCMiniProfilePopUpJp::clickAddFriend, 0, "7_buddy_add.php"},
        {"remove", &GCMiniProfilePopUpJp::clickRemoveFriend, 79, "7_buddy_del.php"},
        {"remove follower", &GCMiniProfilePopUpJp::clickRemoveFollower, 302, "7_buddy_del.php"},
        {"block", &GCMiniProfilePopUpJp::clickBlockFriend, 296, "7_buddy_block.php"},
        {"unblock", &GCMiniProfilePopUpJp::clickUnBlockFriend, 297, "7_buddy_unblock.php"},
        {"add favourite", &GCMiniProfilePopUpJp::clickAddFavotieFriend, 0, "107_hotlist_add.php"},
        {"remove favourite", &GCMiniProfilePopUpJp::clickRemoveFavotieFriend, 0, "107_hotlist_del.php"},
    };
    // This reply carries the player, because the loop looks b-7 up in BuddyManager after the add.
    answerJson("7_buddy_add.php", R"({"result":"0","buddy":{"id":"b-7","nick":"Mira","level":"31"}})");
    // The click methods are called directly, so relation 2 serves for all the cases, even for
    // remove friend, whose button that relation hides.
    answerJson(kProfile, profileReply(2, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GCMiniProfilePopUpJp* popup = openMini();
        ASSERT_NE(popup, nullptr);
        // Earlier cases count too: remove follower starts with one 7_buddy_del.php already sent
        // and must reach two. The profile count includes the request made by openMini, so one more
        // means that the action itself caused it.
        const size_t sentBefore = sent(c.script).size(), profilesBefore = sent(kProfile).size();
        (popup->*c.click)(nullptr, E::TOUCH_UP_INSIDE);
        if (c.question) {
            // Gives a request sent too early the chance to arrive, so the unchanged count proves
            // that the action waits for the OK.
            GCSceneTest::deliver();
            EXPECT_EQ(sent(c.script).size(), sentBefore) << "asked first";
            GCPopUp* ask = question(popup);
            ASSERT_NE(ask, nullptr);
            EXPECT_TRUE(gctest::hasLabel(ask, text(c.question)));
            ask->clickOk(nullptr, E::TOUCH_UP_INSIDE);
        }
        GCSceneTest::deliver();
        const auto out = sent(c.script);
        ASSERT_EQ(out.size(), sentBefore + 1);
        expectBody(out.back(), "b-7");
        EXPECT_EQ(sent(kProfile).size(), profilesBefore + 1) << "the profile again";
        if (c.click == &GCMiniProfilePopUpJp::clickAddFriend) {
            EXPECT_NE(BuddyManager::getInstance()->getBuddy("b-7"), nullptr);
        }
        if (c.click == &GCMiniProfilePopUpJp::clickRemoveFriend) {
            EXPECT_EQ(BuddyManager::getInstance()->getBuddy("b-7"), nullptr);
        }
        popup->close();
        engine::TestDriver::step();
    }
}

TEST_F(GCJpProfilePopUpsTest, MiniProfileCloseReportsTheLastRelationTheBackKeyNothing) {
    // Closed before any reply: relation 0, and the late reply finds nothing.
    answerJson(kProfile, profileReply(3, 0));
    GCMiniProfilePopUpJp* first = openMini("b-7", false);
    ASSERT_NE(first, nullptr);
    // The request is still out here. The popup leaves the scene before the reply of relation 3
    // comes, so the report must say 0 and not 3.
    first->clickClose(nullptr, E::TOUCH_UP_INSIDE);
    GCSceneTest::deliver();
    EXPECT_FALSE(onScene(first));
    // Added, then the profile of relation 1 or 3 reported.
    for (int relation : {1, 3}) {
        answerJson(kProfile, profileReply(0, 0));
        GCMiniProfilePopUpJp* popup = openMini();
        ASSERT_NE(popup, nullptr);
        // Replaced after opening, so the popup has first seen relation 0 and learns the new one
        // only from the profile that follows the add. The report must carry this latest value.
        answerJson(kProfile, profileReply(relation, 0));
        popup->clickAddFriend(nullptr, E::TOUCH_UP_INSIDE);
        GCSceneTest::deliver();
        popup->clickClose(nullptr, E::TOUCH_UP_INSIDE);
        EXPECT_FALSE(onScene(popup));
    }
    EXPECT_EQ(reports, (std::vector<std::string>{"b-7/0", "b-7/1", "b-7/3"}));
    EXPECT_EQ(sounds("fx_ui_button_05_negative.ogg"), 0u) << "the close button is silent";
    // The back key closes without the report.
    GCMiniProfilePopUpJp* third = openMini();
    ASSERT_NE(third, nullptr);
    engine::TestDriver::keyRelease(engine::EventKeyboard::KeyCode(6));
    engine::TestDriver::step();
    EXPECT_FALSE(onScene(third));
    // Still the three reports of the loop and the first close; a fourth would mean that the back
    // key takes the close button's way.
    EXPECT_EQ(reports.size(), 3u);
}

TEST_F(GCJpProfilePopUpsTest, MiniProfileResult43ClosesWithoutTheReport) {
    answerJson(kProfile, profileReply(0, 0));
    GCMiniProfilePopUpJp* popup = openMini();
    ASSERT_NE(popup, nullptr);
    // The refusal is the answer to the add and not to the profile, so the popup is complete and
    // placed when the result takes it down.
    answerJson("7_buddy_add.php", R"({"result":"43"})");
    popup->clickAddFriend(nullptr, E::TOUCH_UP_INSIDE);
    GCSceneTest::deliver();
    EXPECT_FALSE(onScene(popup));
    EXPECT_TRUE(reports.empty());
}

// Both popups ask while they are built; the in-process test server's answer, which comes at a later
// frame as a network's does, finds them placed: the mini profile shows the player with its favourite
// mark, today's friends show the first one.
TEST_F(GCJpProfilePopUpsTest, TheInProcessServersAnswerFindsThePopupPlaced) {
    const std::string profile = profileReply(3, 0, 0, 1);
    const std::string today = R"({"result":"0","today_buddy":[{"user_id":"b-9","nickname":"Noa"}]})";
    // The answer function holds both reply texts by reference, so it must be taken back with
    // setAnswer(nullptr) before they go out of scope. A URL without the profile script's name is
    // answered with the list of friends.
    TestServer::getInstance()->setAnswer([&](const std::string& url, const std::string&) {
        return url.find(kProfile) != std::string::npos ? profile : today;
    });
    // Has to be switched on before the popups are created, since both send their request while
    // they are being built.
    GCHttpClientHelper::setTestMode(true);
    TestServer::install();
    GCMiniProfilePopUpJp* mini = GCMiniProfilePopUpJp::create("b-7", nullptr);
    GCTodayRecommendFriendPopUpJp* friends = GCTodayRecommendFriendPopUpJp::create(nullptr);
    ASSERT_NE(mini, nullptr);
    ASSERT_NE(friends, nullptr);
    // Taken before either popup is added to the scene, so a sum of 2 can come only from requests
    // made during create.
    const size_t asked = GCPacketUtil::getInstance()->requestsOf("requestJpProfile").size() +
                         GCPacketUtil::getInstance()->requestsOf("requestJpTodayRecommendFriend").size();
    scene->addChild(mini);
    scene->addChild(friends);
    EXPECT_FALSE(friends->isVisible()) << "not answered inside the send";
    GCSceneTest::deliver();
    GCHttpClientHelper::setTestMode(false);
    TestServer::getInstance()->setAnswer(nullptr);
    EXPECT_EQ(asked, 2u) << "each asked while built";
    Probe probe(mini);
    EXPECT_EQ(probe.nickname(), "Mira");
    EXPECT_EQ(probe.top(), (std::vector<bool>{true, false, false, true})) << "block, remove favourite";
    EXPECT_TRUE(friends->isVisible());
    // The friends popup uses the same nickname label as the mini profile, so the same probe reads
    // it.
    EXPECT_EQ(Probe(friends).nickname(), "Noa");
    // The loopback server must have seen neither script; otherwise the replies could have come
    // from there.
    EXPECT_TRUE(sent(kProfile).empty() && sent(kToday).empty()) << "answered in the process";
}

TEST_F(GCJpProfilePopUpsTest, MiniProfileShowsAFormatLikeNicknameAsTypedAndAsksWithIt) {
    answerJson(kProfile, profileReply(1, 0, 0, 0, 0, "b-7", "%s%n%x"));
    GCMiniProfilePopUpJp* popup = openMini();
    ASSERT_NE(popup, nullptr);
    // The nickname must not be used as a format: "%s%n%x" is shown character for character.
    EXPECT_EQ(Probe(popup).nickname(), "%s%n%x");
    popup->clickRemoveFriend(nullptr, E::TOUCH_UP_INSIDE);
    GCPopUp* ask = question(popup);
    ASSERT_NE(ask, nullptr);
    std::string asked = text(257);
    const size_t at = asked.find("%s");
    ASSERT_NE(at, std::string::npos);
    // The expected text is made by a plain replacement of the first "%s" and not by a formatting
    // call, so the percent signs inside the nickname stay as typed. A question that formatted its
    // result a second time would differ.
    asked.replace(at, 2, "%s%n%x");
    EXPECT_TRUE(gctest::hasLabel(ask, asked));
}

TEST_F(GCJpProfilePopUpsTest, ARemoveQuestionOfTheWrongFormatShowsAsItStandsWithOneLogLine) {
    // Text 257 turned into a "%d" text in the copy the game reads.
    const std::string path = FileManager::getInstance()->getWritablePath() + "files/gc/db/GCDownDb";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    const int updated = sqlite3_exec(db, "UPDATE gameCenterText SET text = 'Remove %d?' WHERE no = 257;",
                                     nullptr, nullptr, nullptr);
    // The result of the update is checked only after the close, so a failed update does not leave
    // the database open.
    sqlite3_close(db);
    ASSERT_EQ(updated, SQLITE_OK);
    // Texts are held in memory once loaded; without release and load the question would still show
    // the old wording.
    GCTextDb::getInstance()->releaseGCTextData();
    GCTextDb::getInstance()->loadGCTextData();
    ASSERT_EQ(text(257), "Remove %d?");

    answerJson(kProfile, profileReply(1, 0, 0, 0, 0, "b-7", "Mira"));
    GCMiniProfilePopUpJp* popup = openMini();
    ASSERT_NE(popup, nullptr);
    // Opening the popup may have logged lines of its own. Clearing here leaves only what the tap
    // causes.
    engine::Journal::instance().clear("log");
    popup->clickRemoveFriend(nullptr, E::TOUCH_UP_INSIDE);
    GCPopUp* ask = question(popup);
    ASSERT_NE(ask, nullptr);
    EXPECT_TRUE(gctest::hasLabel(ask, "Remove %d?"));
    size_t lines = 0;
    for (const std::string& line : engine::Journal::instance().lines("log")) {
        // The comparison adds 1 for a line that quotes the text and 0 for others, so the expected
        // total of 1 means that the mismatch is logged once. The nickname must not appear in any
        // line.
        lines += line.find("Remove %d?") != std::string::npos;
        EXPECT_EQ(line.find("Mira"), std::string::npos) << line;
    }
    EXPECT_EQ(lines, 1u);
}

TEST_F(GCJpProfilePopUpsTest, PopupsTakenOffWithTheirRequestOutTakeTheReplyWithoutEffect) {
    answerJson(kProfile, profileReply(1, 0, 0, 0, 12345));
    GCMiniProfilePopUpJp* mini = openMini("b-7", false);
    ASSERT_NE(mini, nullptr);
    // Taking the popup off the scene drops the scene's hold on it. This reference keeps it alive
    // so that its labels can be read after the reply; the release below gives it back.
    mini->retain();
    const std::string before = Probe(mini).nickname();
    mini->removeFromParent();
    GCSceneTest::deliver();
    EXPECT_EQ(Probe(mini).nickname(), before) << "the reply filled nothing";
    // Relation 1 would have shown remove, message and visit, so five hidden buttons prove that the
    // reply was not applied.
    EXPECT_EQ(Probe(mini).bottom(), std::vector<bool>(5, false));
    EXPECT_TRUE(reports.empty());
    mini->release();

    // An empty list would normally close the popup and run its callback, which makes it the reply
    // with the most visible effect if it still reached a popup that is gone.
    answerJson(kToday, R"({"result":"0","today_buddy":[]})");
    int done = 0;
    GCTodayRecommendFriendPopUpJp* today = GCTodayRecommendFriendPopUpJp::create([&done] { ++done; });
    ASSERT_NE(today, nullptr);
    scene->addChild(today);
    today->removeFromParent();
    GCSceneTest::deliver();
    EXPECT_EQ(done, 0) << "an empty list reaching no popup closes nothing";
    EXPECT_EQ(testsupport::findNode<GCTodayRecommendFriendPopUpJp>(scene), nullptr);
}

TEST_F(GCJpProfilePopUpsTest, MiniProfileVisitGoesToTheBuddysShop) {
    answerJson(kProfile, profileReply(1, 0));
    GCMiniProfilePopUpJp* popup = openMini();
    ASSERT_NE(popup, nullptr);
    // Emptied first, so the "b-7" read afterwards can come only from this visit.
    GameManager::getInstance()->setVisitBuddyId("");
    popup->goVisit(nullptr, E::TOUCH_UP_INSIDE);
    EXPECT_EQ(GameManager::getInstance()->getVisitBuddyId(), "b-7");
    EXPECT_EQ(sounds("fx_ui_button_06_confirm.ogg"), 1u);
}

TEST_F(GCJpProfilePopUpsTest, ScreenshotsOfTheMiniProfile) {
    struct Case {
        const char* file;
        std::string reply;
        bool topRow, visitCentred;
    };
    // A friend has the full set of buttons and an account of user type 8 has the visit button
    // alone, so the two pictures cover both places of that button.
    const Case cases[] = {
        {"gc_miniprofile_jp_friend.png", profileReply(1, 0, 0, 0, 12345), true, false},
        {"gc_miniprofile_jp_shop.png", profileReply(0, 8), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        answerJson(kProfile, c.reply);
        GCMiniProfilePopUpJp* popup = openMini();
        ASSERT_NE(popup, nullptr);
        engine::TestDriver::step();
        engine::Image shot;
        ASSERT_TRUE(shoot(c.file, shot));
        Probe probe(popup);
        engine::Node* frame = popup->getBackground();
        // The orange top-row buttons, left and right of the login text.
        for (engine::Node* button : {probe.block(), probe.addFavorite()}) {
            // Button positions are in the frame's coordinates and have to be turned into scene
            // coordinates before they can pick a pixel of the screenshot.
            const Vec2 at = frame->convertToWorldSpace(button->getPosition() + Vec2(0, -20));
            const engine::Color4B px = pixel(shot, int(at.x), int(at.y));
            if (c.topRow) {
                EXPECT_GT(px.r, 200);
                EXPECT_LT(px.b, 120);
            } else {
                EXPECT_FALSE(button->isVisible());
            }
        }
        // The visit button: centred for a shop-only account, else at the right.
        const Vec2 visit = frame->convertToWorldSpace(Vec2(frame->getContentSize().width / 2, 96 - 30));
        const Vec2 right = frame->convertToWorldSpace(Vec2(1038, 96 - 30));
        const engine::Color4B centre = pixel(shot, int(visit.x), int(visit.y));
        const engine::Color4B atRight = pixel(shot, int(right.x), int(right.y));
        // With the button in the middle, the spot on the right shows the bare frame, so the two
        // colours must differ. A friend's profile keeps the button on the right, where its
        // visibility is enough.
        if (c.visitCentred)
            EXPECT_NE(centre, atRight) << "one button, in the middle";
        else
            EXPECT_TRUE(probe.visit()->isVisible());
        popup->close();
        engine::TestDriver::step();
    }
}

// ----- Today's recommended friends -----

std::string todayReply(const std::vector<std::string>& players) {
    std::string list;
    // The comma goes in front of each player but the first, so an empty vector gives
    // "today_buddy":[], the reply that closes the popup unseen.
    for (const std::string& p : players) list += (list.empty() ? "" : ",") + p;
    return R"({"result":"0","today_buddy":[)" + list + "]}";
}
std::string player(const std::string& id, int relation = 0, int social = 0) {
    // The nickname is built from the id, "Nickp1" for "p1", so a label tells which player of the
    // list is being shown.
    return R"({"user_id":")" + id + R"(","nickname":"Nick)" + id +
           R"(","level":"5","login_time":"00:00:03:05:00:00","relation":")" + std::to_string(relation) +
           R"(","social_point":")" + std::to_string(social) + R"("})";
}

// Popups opened here can close themselves while the reply is delivered, so the fixture keeps a
// reference to each until the end of the test. Its callback counts in done, which only popups made
// alone can raise.
class GCTodayJpTest : public GCJpProfilePopUpsTest {
protected:
    // The popup as the day's chain opens it at its last step (`chain`), or made alone.
    GCTodayRecommendFriendPopUpJp* openToday(const std::string& reply, bool chain = false) {
        answerJson(kToday, reply);
        GCTodayRecommendFriendPopUpJp* popup = nullptr;
        if (chain) {
            // A daily card without a daily reward, on a device that saw the chain before.
            engine::UserDefault::getInstance()->setBoolForKey("gm_first_todayfriend", true);
            GCInfo::getInstance()->setDailyData(gcpackettest::parse(
                R"({"continue_count":3,"weekly_count":1,"weekly":[{"type":2,"object":0,"qty":100,"count":1}],)"
                R"("daily_count":4,"daily":[]})"));
            GCTodayManager* today = GCTodayManager::getInstance();
            today->start();
            // One call is enough to reach step 5, because the daily data and the setting above
            // leave nothing to show on the way there.
            today->next();
            EXPECT_EQ(today->getStep(), 5);
            // The chain makes the popup itself, so it has to be looked up in the scene. It also
            // brings its own ending, and done stays as it was.
            popup = testsupport::findNode<GCTodayRecommendFriendPopUpJp>(scene);
        } else {
            popup = GCTodayRecommendFriendPopUpJp::create([this] { ++done; });
            if (popup) scene->addChild(popup);
        }
        EXPECT_NE(popup, nullptr);
        if (!popup) return nullptr;
        // Must come before deliver: an empty list takes the popup off during that call, and the
        // returned pointer is still used by the tests.
        popup->retain();
        kept.push_back(popup);
        EXPECT_FALSE(popup->isVisible()) << "hidden until the reply";
        GCSceneTest::deliver();
        return popup;
    }
    void TearDown() override {
        // The references are given back before the base class takes down what the nodes were built
        // on.
        for (engine::Node* n : kept) n->release();
        GCJpProfilePopUpsTest::TearDown();
    }
    static bool chainRunning() { return GCTodayManager::getInstance()->isRunning(); }
    std::vector<engine::Node*> kept;
    int done = 0;
};

TEST_F(GCTodayJpTest, AnEmptyListClosesUnseenAndEndsTheChain) {
    // Opened by the chain, the popup must end the chain when it closes; the second one below is
    // made alone and must run its callback instead.
    GCTodayRecommendFriendPopUpJp* popup = openToday(todayReply({}), true);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(onScene(popup));
    EXPECT_FALSE(chainRunning());
    GCTodayRecommendFriendPopUpJp* alone = openToday(todayReply({}));
    ASSERT_NE(alone, nullptr);
    EXPECT_FALSE(onScene(alone));
    EXPECT_EQ(done, 1) << "the creator's callback";
    // Both popups of this test asked once. A second request by either would mean that the empty
    // list was taken as a reason to ask again.
    ASSERT_EQ(sent(kToday).size(), 2u) << "one request each";
    EXPECT_EQ(sent(kToday)[0].body["user_id"], "u-1");
    EXPECT_EQ(sent(kToday)[0].body["session"], "s-1");
    EXPECT_TRUE(sent(kProfile).empty()) << "no profile of its own";
}

TEST_F(GCTodayJpTest, OnePlayerAsksAgainThreeAreWalkedAfterABusySecond) {
    GCTodayRecommendFriendPopUpJp* one = openToday(todayReply({player("p1")}));
    ASSERT_NE(one, nullptr);
    EXPECT_TRUE(one->isVisible());
    // With a single player there is no next one to step to, so the tap goes straight to the server
    // without the busy second: one request from opening plus one from the tap.
    one->clickAnotherFriend(nullptr, E::TOUCH_UP_INSIDE);
    GCSceneTest::deliver();
    EXPECT_EQ(sent(kToday).size(), 2u) << "a new list at once";
    one->close();

    GCTodayRecommendFriendPopUpJp* popup = openToday(todayReply({player("p1"), player("p2"), player("p3")}));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(gctest::hasLabel(popup, "Nickp1"));
    for (int next = 2; next <= 3; ++next) {
        SCOPED_TRACE(next);
        popup->clickAnotherFriend(nullptr, E::TOUCH_UP_INSIDE);
        EXPECT_TRUE(busy());
        // Stops short of the full second, when the next player must not show yet; the 0.2 that
        // follow bring the sum to 1.1 and past it.
        engine::TestDriver::advance(0.9f);
        EXPECT_FALSE(gctest::hasLabel(popup, "Nickp" + std::to_string(next)));
        engine::TestDriver::advance(0.2f);
        EXPECT_FALSE(busy());
        EXPECT_TRUE(gctest::hasLabel(popup, "Nickp" + std::to_string(next)));
    }
    const size_t asked = sent(kToday).size();
    // The third player is showing, so the list is used up and this tap asks for a new one. The
    // same prepared answer comes back, and the walk starts over at "Nickp1".
    popup->clickAnotherFriend(nullptr, E::TOUCH_UP_INSIDE);
    GCSceneTest::deliver();
    EXPECT_EQ(sent(kToday).size(), asked + 1) << "the third tap asks again";
    EXPECT_TRUE(gctest::hasLabel(popup, "Nickp1"));
}

TEST_F(GCTodayJpTest, AddingTheSecondShowsTheNoticeClosesAndEndsTheChain) {
    GCTodayRecommendFriendPopUpJp* popup = openToday(todayReply({player("p1"), player("p2")}), true);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(chainRunning());
    popup->clickAnotherFriend(nullptr, E::TOUCH_UP_INSIDE);
    // Passes the busy second, so that the second player is the current one when the add is tapped.
    engine::TestDriver::advance(1.1f);
    answerJson("7_buddy_add.php", R"({"result":"0","buddy":{"id":"p2","nick":"Nickp2","level":"5"}})");
    popup->clickAddFriend(nullptr, E::TOUCH_UP_INSIDE);
    GCSceneTest::deliver();
    ASSERT_EQ(sent("7_buddy_add.php").size(), 1u);
    // The request must name the player shown now, p2, and not the first of the list.
    expectBody(sent("7_buddy_add.php")[0], "p2");
    EXPECT_NE(testsupport::findNode<GCCompleteFriend>(scene), nullptr) << "the buddy-added notice";
    EXPECT_FALSE(onScene(popup));
    EXPECT_FALSE(chainRunning());
    EXPECT_NE(BuddyManager::getInstance()->getBuddy("p2"), nullptr);
}

TEST_F(GCTodayJpTest, AnEarlierPlayersClosenessDoesNotStayOnTheNext) {
    // Relation 2 with 40 points shows a closeness and relation 0 shows none, so the step from the
    // first to the second has a line to clear.
    GCTodayRecommendFriendPopUpJp* popup = openToday(todayReply({player("p1", 2, 40), player("p2", 0, 0)}));
    ASSERT_NE(popup, nullptr);
    const std::string closeness = DownDic::getInstance()->get("closeness");
    EXPECT_TRUE(gctest::hasLabel(popup, closeness + ": 40"));
    popup->clickAnotherFriend(nullptr, E::TOUCH_UP_INSIDE);
    engine::TestDriver::advance(1.1f);
    EXPECT_FALSE(gctest::hasLabel(popup, closeness + ": 40"));
    EXPECT_TRUE(gctest::hasLabel(popup, "Nickp2"));
}

TEST_F(GCTodayJpTest, TheBackKeyDuringTheStepLeavesNoLoadingImage) {
    GCTodayRecommendFriendPopUpJp* popup = openToday(todayReply({player("p1"), player("p2")}), true);
    ASSERT_NE(popup, nullptr);
    popup->clickAnotherFriend(nullptr, E::TOUCH_UP_INSIDE);
    ASSERT_TRUE(busy());
    // The key comes while the step to the second player is still waiting, so closing has to take
    // the loading image away itself.
    engine::TestDriver::keyRelease(engine::EventKeyboard::KeyCode(6));
    engine::TestDriver::step();
    EXPECT_FALSE(onScene(popup));
    EXPECT_FALSE(busy());
    // Goes well past the moment at which the step would have ended, to show that nothing left
    // waiting brings the loading image back.
    engine::TestDriver::advance(1.5f);
    EXPECT_FALSE(busy());
    EXPECT_TRUE(chainRunning()) << "the back key takes the frame's OK path";
}

TEST_F(GCTodayJpTest, ScreenshotOfTheRecommendation) {
    GCTodayRecommendFriendPopUpJp* popup = openToday(todayReply({player("p1", 3, 40)}));
    ASSERT_NE(popup, nullptr);
    engine::TestDriver::step();
    engine::Image shot;
    ASSERT_TRUE(shoot("gc_today_friend_jp.png", shot));
    // The (light) red awning of a mutual friend on the card's top edge.
    const Vec2 at = popup->getBackground()->convertToWorldSpace(Vec2(263 + 150, 548 + 343 - 20));
    // The tolerance of 12 leaves room for small drawing differences: green may lie between 141 and
    // 165 and blue between 136 and 160, which still tells this awning from a grey one.
    const engine::Color4B px = pixel(shot, int(at.x), int(at.y));
    EXPECT_NEAR(px.r, 250, 12);
    EXPECT_NEAR(px.g, 153, 12);
    EXPECT_NEAR(px.b, 148, 12);
    for (int caption : {40, 57, 58, 59}) EXPECT_TRUE(gctest::hasLabel(popup, text(caption))) << caption;
}

// ----- The favourites list -----

Json::Value loginReply(const std::string& hotlist) {
    // An empty argument leaves the "hotlist" key out altogether, while "[]" puts in an empty list.
    // The follower "F" is in the reply in both cases, so a popup that read the wrong list would
    // show that name.
    return gcpackettest::parse(
        R"({"result":"0","follower":[{"id":"f1","nick":"F","level":"2","relation":"0"}])" +
        (hotlist.empty() ? std::string() : R"(,"hotlist":)" + hotlist) + "}");
}
// One player for each state of a row: relation 0 gets the add button, relation 3 the added mark
// and relation 4 neither.
const char kThreeFavourites[] =
    R"([{"id":"h1","nick":"Aki","level":"3","relation":"0"},{"id":"h2","nick":"Ben","level":"9","relation":"3"},)"
    R"({"id":"h3","nick":"Cai","level":"12","relation":"4"}])";

class GCFavouritesJpTest : public GCJpProfilePopUpsTest {
protected:
    GCAddJpFavoriteFriendsPopUp* openFavourites(const std::string& hotlist) {
        GCAddJpFavoriteFriendsPopUp* popup =
            GCAddJpFavoriteFriendsPopUp::create(loginReply(hotlist), nullptr);
        EXPECT_NE(popup, nullptr);
        if (popup) scene->addChild(popup);
        GCSceneTest::deliver();
        return popup;
    }
    static GCAddJpFavoriteFreindsNode* row(GCAddJpFavoriteFriendsPopUp* popup, int index) {
        // Gives null when the item at that index is not a favourites row.
        return dynamic_cast<GCAddJpFavoriteFreindsNode*>(popup->getScrollView()->getItemIndex(index));
    }
    // Holds first whether the add button is shown and then whether the mark is. A part that the
    // row does not have counts as not shown, so a bare row gives two times false.
    static std::vector<bool> state(GCAddJpFavoriteFreindsNode* r) {
        return {r->getAddButton() && r->getAddButton()->isVisible(),
                r->getAddedMark() && r->getAddedMark()->isVisible()};
    }
};

TEST_F(GCFavouritesJpTest, NoHotlistShowsNothingAndLeavesTheBackKeyStack) {
    // Size before any popup of this test. A popup that closes without leaving the stack would keep
    // receiving the back key after it is gone.
    const size_t stacked = GCKeyBackManager::getInstance()->size();
    for (const std::string& list : {std::string(), std::string("[]")}) {
        int closed = 0;
        GCAddJpFavoriteFriendsPopUp* popup =
            GCAddJpFavoriteFriendsPopUp::create(loginReply(list), [&closed] { ++closed; });
        ASSERT_NE(popup, nullptr);
        // The popup takes itself off in the next frame, and this reference keeps it valid for the
        // checks until the release at the end of the round.
        popup->retain();
        scene->addChild(popup);
        EXPECT_FALSE(popup->isVisible());
        // Closing waits for this frame: the popup has been added to the scene hidden and is gone
        // only after the step.
        engine::TestDriver::step();
        EXPECT_FALSE(onScene(popup));
        EXPECT_EQ(GCKeyBackManager::getInstance()->size(), stacked);
        EXPECT_EQ(closed, 1) << "the close callback runs";
        popup->release();
    }
}

TEST_F(GCFavouritesJpTest, RowsByRelationAndAnAddGivesTheMarkAndTheBuddy) {
    GCAddJpFavoriteFriendsPopUp* popup = openFavourites(kThreeFavourites);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(gctest::hasLabel(popup, text(624)));
    EXPECT_FALSE(gctest::hasLabel(popup, "F")) << "the favourites, not the followers";
    ASSERT_EQ(popup->getScrollView()->getItemSize(), 3);
    EXPECT_EQ(state(row(popup, 0)), (std::vector<bool>{true, false}));
    EXPECT_EQ(state(row(popup, 1)), (std::vector<bool>{false, true}));
    EXPECT_EQ(state(row(popup, 2)), (std::vector<bool>{false, false}));

    answerJson("7_buddy_add.php", R"({"result":"0","buddy":{"id":"h1","nick":"Aki","level":"3"}})");
    // The row is told which button was tapped, as a real tap would do. The prepared reply names
    // h1, and its arrival swaps the button for the mark.
    row(popup, 0)->clickAddFriend(row(popup, 0)->getAddButton());
    GCSceneTest::deliver();
    ASSERT_EQ(sent("7_buddy_add.php").size(), 1u);
    expectBody(sent("7_buddy_add.php")[0], "h1");
    EXPECT_EQ(state(row(popup, 0)), (std::vector<bool>{false, true}));
    EXPECT_NE(BuddyManager::getInstance()->getBuddy("h1"), nullptr);
}

TEST_F(GCFavouritesJpTest, TheRowFollowsTheMiniProfileClosedByItsButton) {
    struct Case {
        const char* name;
        int relationAfter;
        bool backKey;
        std::vector<bool> state;  // button, mark
    };
    // The back key case ends with relation 3, which would give the mark if it were reported.
    // Closing that way reports nothing, so the row must keep its add button.
    const Case cases[] = {
        {"added", 1, false, {false, true}},
        {"removed", 0, false, {true, false}},
        {"back key", 3, true, {true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GCAddJpFavoriteFriendsPopUp* popup = openFavourites(kThreeFavourites);
        ASSERT_NE(popup, nullptr);
        GCAddJpFavoriteFreindsNode* first = row(popup, 0);
        // A tap on the player's picture is what opens the mini profile, so the test goes through
        // the row's own picture and not through create.
        auto* picture = testsupport::findNode<GCPictureButtonLayer>(first);
        ASSERT_NE(picture, nullptr);
        answerJson(kProfile, profileReply(0, 0, 0, 0, 0, "h1", "Aki"));
        picture->click(nullptr);
        auto* mini = testsupport::findNode<GCMiniProfilePopUpJp>(scene);
        ASSERT_NE(mini, nullptr) << "the Japanese mini profile over the list";
        GCSceneTest::deliver();
        // A second profile changes the relation without sending an add or a remove, so the row can
        // learn about it only from the report made at closing.
        answerJson(kProfile, profileReply(c.relationAfter, 0, 0, 0, 0, "h1", "Aki"));
        mini->requestProfileInfo();
        GCSceneTest::deliver();
        if (c.backKey)
            engine::TestDriver::keyRelease(engine::EventKeyboard::KeyCode(6));
        else
            mini->clickClose(nullptr, E::TOUCH_UP_INSIDE);
        engine::TestDriver::step();
        EXPECT_EQ(testsupport::findNode<GCMiniProfilePopUpJp>(scene), nullptr);
        // The row pointer taken before the mini profile opened is still good, since the list
        // stayed on the scene beneath it.
        EXPECT_EQ(state(first), c.state);
        popup->close();
        engine::TestDriver::step();
    }
}

TEST_F(GCFavouritesJpTest, ScreenshotOfTheThreeRowStates) {
    GCAddJpFavoriteFriendsPopUp* popup = openFavourites(kThreeFavourites);
    ASSERT_NE(popup, nullptr);
    engine::TestDriver::step();
    engine::Image shot;
    ASSERT_TRUE(shoot("gc_favourites_jp.png", shot));
    // Each row at its button's place: the button, the mark and the bare row differ.
    std::vector<engine::Color4B> at;
    for (int i = 0; i < 3; ++i) {
        GCAddJpFavoriteFreindsNode* r = row(popup, i);
        // The mark's parent is the node that the row's parts are placed in, so it supplies the
        // coordinates for the sample, even in rows where the mark is hidden.
        engine::Node* entry = r->getAddedMark() ? r->getAddedMark()->getParent() : nullptr;
        ASSERT_NE(entry, nullptr);
        // The same spot is sampled in the three rows, so a difference in colour comes from what
        // stands there: the button, the mark or the row's background.
        const Vec2 p = entry->convertToWorldSpace(Vec2(641, 45));
        at.push_back(pixel(shot, int(p.x), int(p.y)));
    }
    EXPECT_NE(at[0], at[1]) << "button against mark";
    EXPECT_NE(at[1], at[2]) << "mark against the bare row";
    EXPECT_NE(at[0], at[2]) << "button against the bare row";
}

}  // namespace
