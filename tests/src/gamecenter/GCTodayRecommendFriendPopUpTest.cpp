// Today's recommended friends and the friend-added notice: the first request and the hidden wait,
// the walk through a list with its one-second busy image, a new list after the last, adding the
// one shown, the close path that ends the day's chain, and the notice's fill and visit.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "GCPacketTestSupport.h"
#include "GCSceneTest.h"
#include "engine/Json.h"
#include "engine/TestDriver.h"
#include "game/manager/GameManager.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layerUtil/GCCompleteFriend.h"
#include "gamecenter/layerUtil/GCLevelLayer.h"
#include "gamecenter/layerUtil/GCModalLayer.h"
#include "gamecenter/layerUtil/GCPictureLayer.h"
#include "gamecenter/layerUtil/GCTodayManager.h"
#include "gamecenter/layerUtil/GCTodayRecommendFriendPopUp.h"
#include "gamecenter/util/GCTextDb.h"
#include "support/TestPaths.h"

namespace {

using E = GCPopUp::EventType;

// Exercises the recommendation popup and the friend-added notice by feeding them fixture replies
// through setData and calling their button handlers directly. What they do is then read from
// shared singletons: the requests noted by GCPacketUtil, the day's chain in GCTodayManager and the
// visited id in GameManager. Frames and timers move only when a test steps or advances the driver,
// so delayed effects have to be stepped for before they are checked. The screenshot test at the
// end instead lets the popup's own request be answered in process.
std::string text(int no) {
    return GCTextDb::getInstance()->getGameCenterText(no);
}

// Uses EXPECT because a fatal ASSERT cannot be used in a function that returns a value; after a
// failed parse the caller still gets a value and the test is marked as failed.
Json::Value json(const std::string& text) {
    Json::Value v;
    EXPECT_TRUE(engine::parseJson(text, &v)) << text;
    return v;
}

// A reply of the fixture as the reply router hands it over: "three", "two", "one", "next" and
// "empty" recommendation lists (players "p1" ... named "Nickp1" ..., the second with a franchise;
// "next" has "q1", "q2"), and the add-friend replies "added" and "addedNoId".
Json::Value reply(const std::string& name) {
    // Built on the first call and kept, so the fixture file is read and parsed once however many
    // replies the tests ask for.
    static const Json::Value all = [] {
        std::ifstream in(std::string(TEST_DATA_DIR) + "/gamecenter/friend_replies.json");
        std::stringstream text;
        text << in.rdbuf();
        return json(text.str());
    }();
    EXPECT_TRUE(all.isMember(name)) << name;
    return all[name];
}
// Takes the list out of the reply, since setData is given the inner list and not the whole reply.
Json::Value recommendations(const std::string& name) {
    return reply(name)["today_buddy"];
}

class GCTodayRecommendFriendPopUpTest : public GCSceneTest {
protected:
    // Passes a callback that counts in closed, adds the popup to the scene and runs one frame. It
    // can return null after a failed create, which is why callers assert on the result before
    // using it.
    GCTodayRecommendFriendPopUp* open() {
        GCTodayRecommendFriendPopUp* popup = GCTodayRecommendFriendPopUp::create([this] { ++closed; });
        EXPECT_NE(popup, nullptr);
        if (popup) scene->addChild(popup);
        engine::TestDriver::step();
        return popup;
    }
    static size_t requests(const std::string& function) {
        return GCPacketUtil::getInstance()->requestsOf(function).size();
    }
    // Compares pointers only and never reads through node. The caller still has to keep the node
    // retained, or its address could already belong to another object.
    bool onScene(engine::Node* node) const {
        for (engine::Node* child : scene->getChildren())
            if (child == node) return true;
        return false;
    }
    // The busy image is a tagged child of the running scene, not of the popup, so it is looked up
    // there; without a running scene the answer is false.
    static bool busy() {
        engine::Scene* s = engine::Director::getInstance()->getRunningScene();
        return s && s->getChildByTag(GCLoadingManager::kTag) != nullptr;
    }
    // Starts at zero for each test, as gtest builds a new fixture object every time.
    int closed = 0;
};

TEST_F(GCTodayRecommendFriendPopUpTest, AsksForTheListAndWaitsHiddenWithItsThreeButtons) {
    GCTodayRecommendFriendPopUp* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isVisible()) << "hidden until the reply";
    const auto asked = GCPacketUtil::getInstance()->requestsOf("requestTodayRecommendFriend");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].target, popup);
    EXPECT_EQ(sounds("fx_ui_button_06_confirm.ogg"), 1u);
    EXPECT_TRUE(gctest::hasLabel(popup, text(59))) << "the title";
    for (int caption : {40, 57, 58}) EXPECT_TRUE(gctest::hasLabel(popup, text(caption))) << caption;
    EXPECT_EQ(requests("requestProfile"), 0u) << "no profile of its own";
}

TEST_F(GCTodayRecommendFriendPopUpTest, AnEmptyListClosesAndEndsTheChain) {
    // Started first so that the later isRunning check shows the popup stopped the chain, and not
    // merely that it never ran.
    GCTodayManager::getInstance()->start();
    GCTodayRecommendFriendPopUp* popup = open();
    ASSERT_NE(popup, nullptr);
    // Closing takes the popup out of the scene, which may drop the last reference; this one keeps
    // the pointer valid until the checks are done, and the release at the end balances it.
    popup->retain();
    popup->setData(recommendations("empty"));
    engine::TestDriver::step();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(GCTodayManager::getInstance()->isRunning());
    EXPECT_FALSE(onScene(popup));
    popup->release();
}

TEST_F(GCTodayRecommendFriendPopUpTest, WalksTheListAfterABusySecondThenAsksForANewOne) {
    GCTodayRecommendFriendPopUp* popup = open();
    ASSERT_NE(popup, nullptr);
    popup->setData(recommendations("three"));
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(gctest::hasLabel(popup, "Nickp1"));
    EXPECT_EQ(popup->getFranchiseId(), "0");
    for (int next = 2; next <= 3; ++next) {
        SCOPED_TRACE(next);
        popup->clickAnotherFriend(nullptr, E::TOUCH_UP_INSIDE);
        EXPECT_TRUE(busy());
        // 0.9 s is just short of the one-second wait and the next 0.2 s brings it to 1.1 s, so the
        // card has to change between the two checks.
        engine::TestDriver::advance(0.9f);
        EXPECT_FALSE(gctest::hasLabel(popup, "Nickp" + std::to_string(next))) << "not before the second";
        engine::TestDriver::advance(0.2f);
        EXPECT_FALSE(busy());
        EXPECT_TRUE(gctest::hasLabel(popup, "Nickp" + std::to_string(next)));
    }
    // The card before this one had a franchise, so this also shows that the value follows the
    // current entry and is not left over.
    EXPECT_EQ(popup->getFranchiseId(), "0") << "the third has none";
    // Still the request made on opening: both steps used the list already held.
    EXPECT_EQ(requests("requestTodayRecommendFriend"), 1u);
    popup->clickAnotherFriend(nullptr, E::TOUCH_UP_INSIDE);
    EXPECT_EQ(requests("requestTodayRecommendFriend"), 2u) << "after the last, a new list";
    EXPECT_TRUE(busy()) << "at once: the new list's request is out under the loading cover";
    // The index stood at 2, the last of three, and a new list must set it back to 0.
    popup->setData(recommendations("next"));
    EXPECT_EQ(popup->getProfileIndex(), 0);
    EXPECT_TRUE(gctest::hasLabel(popup, "Nickq1"));
    popup->clickAnotherFriend(nullptr, E::TOUCH_UP_INSIDE);
    engine::TestDriver::advance(1.1f);
    EXPECT_EQ(popup->getFranchiseId(), "F-22") << "the franchise of the one shown";
}

TEST_F(GCTodayRecommendFriendPopUpTest, AListOfOneAsksAgainOnEveryTap) {
    GCTodayRecommendFriendPopUp* popup = open();
    ASSERT_NE(popup, nullptr);
    popup->setData(recommendations("one"));
    // No new list is delivered between the taps, so the popup stays on its only entry and each tap
    // adds one request to the opening one: 2 after the first, 3 after the second.
    for (size_t tap = 1; tap <= 2; ++tap) {
        popup->clickAnotherFriend(nullptr, E::TOUCH_UP_INSIDE);
        EXPECT_EQ(requests("requestTodayRecommendFriend"), 1 + tap);
        EXPECT_TRUE(busy()) << "no busy second: the request is out under the loading cover";
    }
}

TEST_F(GCTodayRecommendFriendPopUpTest, AddsTheOneShownAndCloseEndsTheChain) {
    GCTodayRecommendFriendPopUp* popup = open();
    ASSERT_NE(popup, nullptr);
    popup->setData(recommendations("three"));
    // Moves on to the second card first; the id "p2" below then proves that the entry on show is
    // added and not simply the first of the list.
    popup->clickAnotherFriend(nullptr, E::TOUCH_UP_INSIDE);
    engine::TestDriver::advance(1.1f);
    popup->clickAddFriend(nullptr, E::TOUCH_UP_INSIDE);
    const auto added = GCPacketUtil::getInstance()->requestsOf("requestAddFriend");
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].args, std::vector<std::string>{"p2"});
    EXPECT_EQ(added[0].target, popup);
    EXPECT_TRUE(onScene(popup)) << "waits for the reply";

    // Started only now, with the popup still open, so that the close button is what ends it.
    GCTodayManager::getInstance()->start();
    popup->retain();
    popup->clickClose(nullptr, E::TOUCH_UP_INSIDE);
    engine::TestDriver::step();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(GCTodayManager::getInstance()->isRunning());
    EXPECT_FALSE(onScene(popup));
    popup->release();
}

TEST_F(GCTodayRecommendFriendPopUpTest, TheBackKeyOnlyClosesTheFrame) {
    GCTodayRecommendFriendPopUp* popup = open();
    ASSERT_NE(popup, nullptr);
    popup->retain();
    popup->setData(recommendations("two"));
    // Leaves the scene without calling the callback, so closed stays 0, unlike the close button's
    // path, which raises it to 1.
    popup->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    engine::TestDriver::step();
    EXPECT_FALSE(onScene(popup));
    EXPECT_EQ(closed, 0) << "the close callback is the close button's";
    popup->release();
}

// ----- The friend-added notice -----

class GCCompleteFriendTest : public GCSceneTest {};

TEST_F(GCCompleteFriendTest, FillsPictureLevelNicknameAndNotice) {
    // The second case has no id in its reply: the picture then holds an empty id and the level
    // reads "0", while the nickname and notice are still filled.
    struct Case {
        const char* buddy;
        const char* id;
        int level;
        const char* nick;
    } cases[] = {
        {"added", "b-7", 23, "Bee"},
        {"addedNoId", "", 0, "NoId"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buddy);
        GCCompleteFriend* notice = GCCompleteFriend::create();
        ASSERT_NE(notice, nullptr);
        scene->addChild(notice);
        notice->setData(reply(c.buddy)["buddy"]);
        ASSERT_NE(notice->getPictureLayer(), nullptr);
        EXPECT_EQ(notice->getPictureLayer()->getUserId(), c.id);
        ASSERT_NE(notice->getLevelLayer(), nullptr);
        EXPECT_EQ(notice->getLevelLayer()->getLevelLabel()->getString(), std::to_string(c.level));
        EXPECT_EQ(notice->getNicknameLabel()->getString(), c.nick);
        // The sentence is the nickname followed by fixed Korean text saying that the two are now
        // friends.
        EXPECT_EQ(notice->getNoticeLabel()->getString(), std::string(c.nick) + "님과 친구가 되었습니다.");
        EXPECT_TRUE(gctest::hasLabel(notice, text(75)));
        EXPECT_TRUE(gctest::hasLabel(notice, text(76)));
    }
    GCCompleteFriend* empty = GCCompleteFriend::create();
    ASSERT_NE(empty, nullptr);
    // Filled with a real reply first, so that the empty object has something it could wrongly
    // erase.
    empty->setData(reply("added")["buddy"]);
    empty->setData(json("{}"));
    EXPECT_EQ(empty->getNicknameLabel()->getString(), "Bee") << "an empty object changes nothing";
}

TEST_F(GCCompleteFriendTest, VisitAndTheBackKeyGoToTheNewFriendTheCloseButtonOnlyCloses) {
    struct Case {
        const char* name;
        bool viaBack, viaClose;
        const char* visited;
    } cases[] = {
        {"visit", false, false, "b-7"}, {"back key", true, false, "b-7"}, {"close", false, true, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The id lives in a singleton and outlasts each case. Without this reset the "b-7" of the
        // back key case would still be there when the close case expects an empty id.
        GameManager::getInstance()->setVisitBuddyId("");
        GCCompleteFriend* notice = GCCompleteFriend::create();
        ASSERT_NE(notice, nullptr);
        scene->addChild(notice);
        notice->setData(reply("added")["buddy"]);
        if (c.viaBack)
            notice->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
        else if (c.viaClose)
            notice->clickClose(nullptr, E::TOUCH_UP_INSIDE);
        else
            notice->clickOk(nullptr, E::TOUCH_UP_INSIDE);
        EXPECT_EQ(GameManager::getInstance()->getVisitBuddyId(), c.visited);
        // A visit replaces the running scene: the next case starts on a new one.
        scene = engine::Scene::create();
        engine::Director::getInstance()->replaceScene(scene);
        engine::TestDriver::step();
    }
}

}  // namespace

namespace {

// The two windows as a player sees them: the card of the first recommendation, and the notice
// over the scene; the notice's level cover is drawn (orange) above its picture panel.
TEST_F(GCTodayRecommendFriendPopUpTest, ScreenshotsOfTheCardAndTheNotice) {
    // The list comes as the reply of the popup's own request, sent to the game-server address,
    // which is the system server's until a version reply names the game server.
    const std::string line = gcpackettest::replyLine(jsonwire::compact(reply("two")));
    // Has to be registered before open(), because the popup sends its request while opening. The
    // handler holds its own copy of the line.
    engine::TestDriver::setHttpAnswerer(
        GCInfo::getInstance()->getSystemServer() + "5_today_buddy.php",
        [line](engine::HttpRequest*, engine::HttpResponse* response) {
            response->setResponseData(std::vector<char>(line.begin(), line.end()));
        });
    GCTodayRecommendFriendPopUp* popup = open();  // the in-process answer comes with the next frame
    ASSERT_NE(popup, nullptr);
    // open() has already run one frame, in which the request goes out; this second one delivers
    // the answer, and the card becomes visible without the test calling setData.
    engine::TestDriver::step();
    ASSERT_TRUE(popup->isVisible()) << "the reply showed the card";
    EXPECT_FALSE(busy());
    engine::Image card;
    ASSERT_TRUE(shoot("gc_today_friend.png", card));
    // The nickname on the card: dark text on its light plate, nothing drawn over it.
    engine::Label* nick = gctest::findLabel(popup, "Nickp1");
    ASSERT_NE(nick, nullptr);
    // The scan covers the label's rectangle from its lower left corner in world coordinates, using
    // the unscaled content size, so it fits a label drawn at scale 1.
    const engine::Vec2 from = nick->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Size size = nick->getContentSize();
    int letters = 0, plate = 0;
    for (int x = static_cast<int>(from.x); x < static_cast<int>(from.x + size.width); ++x)
        for (int y = static_cast<int>(from.y); y < static_cast<int>(from.y + size.height); ++y) {
            const engine::Color4B c = pixel(card, x, y);
            // Each comparison adds 0 or 1. Letters need all three channels dark, while the plate
            // needs high red and green with lower blue; blended edge pixels may match neither and
            // are not counted.
            letters += c.r < 110 && c.g < 110 && c.b < 110;
            plate += c.r > 230 && c.g > 210 && c.b < 190;
        }
    EXPECT_GT(letters, 100) << "the nickname's letters";
    EXPECT_GT(plate, 100) << "the plate around them";
    // Closes the card and runs a frame, so that it is gone before the notice is drawn and shot.
    popup->clickClose(nullptr, E::TOUCH_UP_INSIDE);
    engine::TestDriver::step();

    GCCompleteFriend* notice = GCCompleteFriend::create();
    ASSERT_NE(notice, nullptr);
    scene->addChild(notice);
    notice->setData(reply("added")["buddy"]);
    engine::TestDriver::step();
    engine::Image shot;
    ASSERT_TRUE(shoot("gc_complete_friend.png", shot));
    // The sum gives a height of 710 from the bottom, and 1080 - 710 = 370 is the row counted from
    // the top that getPixel is given here.
    const engine::Color4B cover = shot.getPixel(960, 1080 - (540 - 383 + 448 - 121 + 226));
    EXPECT_GT(cover.r, 200) << "the orange level cover";
    // Red alone would also pass on a white pixel; the low blue is what tells orange from white.
    EXPECT_LT(cover.b, 120);
}

}  // namespace
