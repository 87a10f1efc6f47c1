// The mini-profile of another player: buttons, awning and closeness by relation and user type, the
// close result, the refusals, the confirmations and the big picture over the loopback server.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "GCPacketTestSupport.h"
#include "GCSceneTest.h"
#include "common/DownDic.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/Texture2D.h"
#include "engine/Json.h"
#include "engine/UserDefault.h"
#include "engine/network/HttpClient.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/PictureDB.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/GCJsonRecords.h"
#include "gamecenter/franchise/FranChiseProfileInfo.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layerUtil/GCMiniProfilePopUp.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"
#include "src/game/manager/ManagerTestSupport.h"
#include "support/GameServerBase.h"
#include "support/LoopbackServer.h"
#include "support/TestPaths.h"

using engine::Size;
using engine::Vec2;

// Gives the tests a view of the popup's widgets. It keeps a plain pointer and takes no reference,
// so a probe is usable only while its popup is alive, and a new popup needs a new probe.
struct GCMiniProfilePopUpProbe {
    explicit GCMiniProfilePopUpProbe(GCMiniProfilePopUp* p) : p(p) {}
    // add friend, remove friend, remove follower, send message, visit, block, unblock
    std::vector<bool> shown() const {
        std::vector<bool> v;
        // The buttons have different types, so the casts bring them to one type for the list. A
        // null button counts as hidden, which means a false entry does not prove that the button
        // exists.
        for (engine::Node* b :
             {static_cast<engine::Node*>(p->addFriendButton),
              static_cast<engine::Node*>(p->removeFriendButton),
              static_cast<engine::Node*>(p->removeFollowerButton),
              static_cast<engine::Node*>(p->sendMessageButton), static_cast<engine::Node*>(p->visitButton),
              static_cast<engine::Node*>(p->blockButton), static_cast<engine::Node*>(p->unblockButton)})
            v.push_back(b && b->isVisible());
        return v;
    }
    engine::Texture2D* awning() const { return p->awningSprite->getSpriteFrame()->getTexture(); }
    engine::Texture2D* gender() const { return p->genderIcon->getSpriteFrame()->getTexture(); }
    engine::Node* visit() const { return p->visitButton; }
    engine::Node* franchise() const { return p->franchiseInfoButton; }
    engine::Label* closeness() const { return p->closenessLabel; }
    engine::Label* age() const { return p->ageLabel; }
    engine::Label* location() const { return p->locationLabel; }
    engine::Label* nickname() const { return p->nicknameLabel; }
    engine::Label* follower() const { return p->followerLabel; }
    float width() const { return p->getBackground()->getContentSize().width; }
    GCMiniProfilePopUp* p;
};

namespace {

using Probe = GCMiniProfilePopUpProbe;
const std::string kTodayFolder = "download/files/gc/img/todayRecommendFriend/";

// Two loopback servers stand in for the outside world, one for pictures and one for the game's
// replies. Profiles come from a JSON fixture and are mostly pushed into the popup directly with
// show, so a test chooses the moment a profile arrives.
class GCMiniProfilePopUpTest : public GCSceneTest {
protected:
    void SetUp() override {
        GCSceneTest::SetUp();
        ConfigManager::getInstance()->setPictureVisible(true);
        server = std::make_unique<LoopbackServer>([](const LoopbackServer::Request&) {
            LoopbackServer::Reply reply;
            // Every path gets the same 80 x 80 picture. Tests tell picture requests apart by the
            // path recorded at the server, not by what comes back.
            const std::vector<unsigned char> bytes = gametest::pngBytes(80, 80, 30);
            reply.body.assign(bytes.begin(), bytes.end());
            return reply;
        });
        // The address is only known once the server is listening, so it is handed over here and
        // not fixed in advance.
        GCInfo::getInstance()->setImageServer(server->url("/"));
        // The game server takes every request the popups send and answers it plainly, so no network
        // popup comes between a test and its popup.
        game = std::make_unique<LoopbackServer>([](const LoopbackServer::Request&) {
            return LoopbackServer::Reply{200, gcpackettest::replyLine(R"({"result":"0"})")};
        });
        gametest::nameGameServer(game->url("/game/"));
        std::ifstream in(std::string(TEST_DATA_DIR) + "/gamecenter/profile_replies.json");
        std::stringstream text;
        text << in.rdbuf();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so a missing or damaged
        // fixture file shows up here and not as a row of odd results later.
        ASSERT_TRUE(engine::parseJson(text.str(), &replies));
    }
    void TearDown() override {
        // The base fixture is torn down while both servers are still there; they are stopped only
        // afterwards.
        GCSceneTest::TearDown();
        server.reset();
        game.reset();
    }
    // A profile reply of the fixture, as the reply router hands it over.
    ProfileData profile(const std::string& name) {
        // Indexing a JsonCpp value with an unknown key quietly adds a null member. The check
        // reports a mistyped profile name before that can pass for an empty profile.
        EXPECT_TRUE(replies.isMember(name)) << name;
        ProfileData data;
        data.setJsonData(replies[name]["profile"]);
        return data;
    }
    void show(GCMiniProfilePopUp* popup, const std::string& name) {
        ProfileData data = profile(name);
        // Both calls are needed. The first fills in the profile's data, and the second chooses
        // buttons and awning from the relation, user type and block flag of the same profile.
        popup->refreshData(data);
        popup->refreshButtonImage(data.relation, data.user_type, data.block);
    }
    GCMiniProfilePopUp* open(const std::string& id, const GCMiniProfilePopUp::CloseCallback& onClose = {}) {
        GCMiniProfilePopUp* popup = GCMiniProfilePopUp::create(id, onClose);
        // ASSERT macros return without a value, so they cannot be used in a function that returns
        // a pointer. The failure is recorded here, the null is passed on, and the caller can
        // assert on it.
        EXPECT_NE(popup, nullptr);
        if (popup) scene->addChild(popup);
        engine::TestDriver::step();
        return popup;
    }
    // Loads the named picture and returns its texture. Tests compare the address with the one the
    // popup uses, which relies on two sprites made from the same file sharing one texture.
    static engine::Texture2D* texture(const std::string& file) {
        engine::Sprite* s = engine::Sprite::create(kTodayFolder + file);
        EXPECT_NE(s, nullptr) << file;
        return s ? s->getTexture() : nullptr;
    }
    static size_t requests(const std::string& function) {
        // Counts what was handed to the packet layer under this function name, so a request shows
        // up without waiting for the server to answer it.
        return GCPacketUtil::getInstance()->requestsOf(function).size();
    }
    size_t profilesShown() const {
        size_t n = 0;
        for (engine::Node* child : scene->getChildren())
            n += dynamic_cast<GCMiniProfilePopUp*>(child) != nullptr;
        return n;
    }
    // Popups opened over the mini-profile showing this text.
    size_t popupsWith(const std::string& caption) const {
        // A mini-profile is itself a GCPopUp, so it has to be excluded explicitly or its own
        // labels could be counted as a popup on top of it.
        size_t n = 0;
        for (engine::Node* child : scene->getChildren())
            if (dynamic_cast<GCPopUp*>(child) && !dynamic_cast<GCMiniProfilePopUp*>(child) &&
                gctest::hasLabel(child, caption))
                ++n;
        return n;
    }

    std::unique_ptr<LoopbackServer> server;
    std::unique_ptr<LoopbackServer> game;
    // Keyed by case name, such as "stranger" or "mutual". Each entry holds a whole reply whose
    // "profile" member is the part the popup takes.
    Json::Value replies;
};

TEST_F(GCMiniProfilePopUpTest, CreateAsksTheProfileAndShowsOnlyTheCloseButton) {
    // The plain answer is held back: the popup is looked at before any profile comes.
    game->hold();
    // The server has to be on hold before this call, because create sends the profile request and
    // open then runs a frame.
    GCMiniProfilePopUp* popup = open("u7");
    ASSERT_NE(popup, nullptr);
    Probe probe(popup);
    const auto asked = GCPacketUtil::getInstance()->requestsOf("requestProfile");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].args, std::vector<std::string>{"u7"});
    EXPECT_EQ(asked[0].target, popup);
    // Before any profile arrives none of the seven action buttons shows, so the user cannot act on
    // a relation that is not known yet.
    EXPECT_EQ(probe.shown(), std::vector<bool>(7, false));
    EXPECT_FALSE(probe.franchise()->isVisible());
    EXPECT_EQ(probe.awning(), texture("awning_middle_red.png"));
    EXPECT_EQ(popup->getBackground()->getContentSize().height, 1030);
    EXPECT_TRUE(gctest::hasLabel(popup, GCTextDb::getInstance()->getGameCenterText(78)));
    // Guards the label check above, which would prove little if the text lookup gave an empty
    // string.
    EXPECT_FALSE(GCTextDb::getInstance()->getGameCenterText(78).empty());
    game->release();
}

// Each case follows a friend's profile (block 0, closeness set), so what a case leaves alone shows.
TEST_F(GCMiniProfilePopUpTest, RelationAndUserTypeChooseButtonsAwningAndCloseness) {
    struct Case {
        const char* profile;
        // Adding a case means giving all seven flags in this order, which is the order the probe's
        // shown() returns.
        std::vector<bool> shown;  // add, remove friend, remove follower, message, visit, block, unblock
        const char* awning;
        bool closenessFromThisProfile;
        // True for the shop-only profile alone, where the visit button moves from x = 1038 to the
        // middle of the popup.
        bool visitCentred;
    };
    // The relation rows differ in the add, remove and message buttons. In "followerBlocked" the
    // block and unblock flags swap against "follower" while the rest stays the same, so blocking
    // changes nothing else in the row.
    const Case cases[] = {
        {"stranger", {true, false, false, false, true, true, false}, "awning_middle_grey.png", false, false},
        {"friend", {false, true, false, true, true, true, false}, "awning_middle_orange.png", true, false},
        {"follower", {true, false, true, false, true, true, false}, "awning_middle_orange.png", true, false},
        {"mutual", {false, true, false, true, true, true, false}, "awning_middle_red.png", true, false},
        // Relation 4, user types 8 and 9: block and unblock keep the friend profile's state.
        {"self", {false, false, false, false, false, true, false}, "awning_middle_red.png", false, false},
        {"refused", {true, false, false, false, true, true, false}, "awning_middle_grey.png", false, false},
        {"shopOnly",
         {false, false, false, false, true, true, false},
         "awning_middle_purple.png",
         false,
         true},
        {"closed",
         {false, false, false, false, false, true, false},
         "awning_middle_purple.png",
         false,
         false},
        {"followerBlocked",
         {true, false, true, false, true, false, true},
         "awning_middle_orange.png",
         true,
         false},
    };
    // The caption comes from the dictionary, so the expected text, for example the caption
    // followed by ": 1,234", follows the loaded language data.
    const std::string closeness = DownDic::getInstance()->get("closeness");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        GCMiniProfilePopUp* popup = open("u7");
        ASSERT_NE(popup, nullptr);
        Probe probe(popup);
        ProfileData before = profile("friend");
        // The value 99 is a marker. If the second profile failed to update the label, ": 99" would
        // still be there instead of ": 1,234" or an empty text.
        before.social_point = 99;
        popup->refreshData(before);
        popup->refreshButtonImage(before.relation, before.user_type, before.block);
        show(popup, c.profile);
        EXPECT_EQ(probe.shown(), c.shown);
        EXPECT_EQ(probe.awning(), texture(c.awning));
        // A profile without closeness to show empties the label: no earlier player's value stays.
        EXPECT_EQ(probe.closeness()->getString(), c.closenessFromThisProfile ? closeness + ": 1,234" : "");
        // The friend profile shown first puts the button at x = 1038, so the shop-only case has to
        // move it and the others have to leave or restore it there.
        EXPECT_EQ(probe.visit()->getPosition(),
                  c.visitCentred ? Vec2(probe.width() / 2, 96) : Vec2(1038, 96));
        // The popup remembers the relation and user type of the last profile shown, even for
        // profiles that leave some buttons alone.
        EXPECT_EQ(popup->getViewRelation(), profile(c.profile).relation);
        EXPECT_EQ(popup->getViewUserType(), profile(c.profile).user_type);
        // Ends the case with its popup closed, so the next one opens over a scene without it.
        popup->close();
    }
}

TEST_F(GCMiniProfilePopUpTest, CloseHandsTheIdAndTheRelationOfTheLastProfile) {
    std::vector<std::string> results;
    auto onClose = [&](engine::Ref* r) {
        // The callback receives a general Ref that is really a RefString holding the player's id
        // and relation, as in "u7/3".
        results.push_back(static_cast<engine::RefString*>(r)->getString());
    };
    GCMiniProfilePopUp* first = open("u7", onClose);
    ASSERT_NE(first, nullptr);
    // No profile has been shown to this popup, so the relation it reports is 0, the first entry of
    // the expected results.
    first->clickClose(first, engine::extension::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(profilesShown(), 0u);
    EXPECT_EQ(sounds("fx_ui_button_05_negative.ogg"), 0u) << "the close button is silent";
    // Opened as a stranger, added, reloaded as a friend: the reloaded relation is reported.
    GCMiniProfilePopUp* second = open("u7", onClose);
    ASSERT_NE(second, nullptr);
    show(second, "stranger");
    second->clickAddFriend(nullptr, engine::extension::Control::EventType::TOUCH_UP_INSIDE);
    show(second, "mutual");
    second->clickClose(second, engine::extension::Control::EventType::TOUCH_UP_INSIDE);
    // The first entry comes from the popup that had no profile. The second popup showed "stranger"
    // and then "mutual", and it reports 3, the relation of the later profile, not the one in force
    // when the add button was pressed.
    EXPECT_EQ(results, (std::vector<std::string>{"u7/0", "u7/3"}));
    // The back key takes the frame's OK path: closed without the close callback.
    GCMiniProfilePopUp* third = open("u8", onClose);
    ASSERT_NE(third, nullptr);
    engine::TestDriver::keyRelease(engine::EventKeyboard::KeyCode(6));
    engine::TestDriver::step();
    EXPECT_EQ(profilesShown(), 0u);
    // Still two results after a third popup has closed, so code that must learn of every closing
    // cannot rely on this callback alone.
    EXPECT_EQ(results.size(), 2u);
}

TEST_F(GCMiniProfilePopUpTest, AgeLocationGenderAndCounters) {
    GCMiniProfilePopUp* popup = open("u7");
    ASSERT_NE(popup, nullptr);
    Probe probe(popup);
    show(popup, "stranger");
    EXPECT_EQ(probe.age()->getString(), "27세");
    EXPECT_EQ(probe.age()->getTTFConfig().fontSize, 38);
    EXPECT_EQ(probe.location()->getString(), "Busan");
    EXPECT_EQ(probe.location()->getTTFConfig().fontSize, 38);
    EXPECT_EQ(probe.gender(), texture("ico_female.png"));
    EXPECT_EQ(probe.nickname()->getString(), "Mira");
    EXPECT_EQ(probe.follower()->getString(), "7");
    EXPECT_TRUE(gctest::hasLabel(popup, "45,678"));
    EXPECT_TRUE(gctest::hasLabel(popup, "1,234"));
    // The same popup is reused, so this also shows that an earlier age is cleared and the gender
    // picture replaced, not merely left at a default.
    show(popup, "ageless");
    EXPECT_EQ(probe.age()->getString(), "");
    EXPECT_EQ(probe.gender(), texture("ico_male.png"));
    show(popup, "longLocation");
    // A long place name is made to fit by reducing the font from its usual 38 until the text is at
    // most 383 wide.
    EXPECT_LT(probe.location()->getTTFConfig().fontSize, 38);
    EXPECT_LE(probe.location()->getContentSize().width, 383);
    // An empty label would pass the two checks above, so the width must also be more than zero.
    EXPECT_GT(probe.location()->getContentSize().width, 0);
}

TEST_F(GCMiniProfilePopUpTest, FranchiseButtonByFranchiseId) {
    struct Case {
        const char* profile;
        bool shown;
    };
    for (const Case& c : {Case{"stranger", false}, Case{"franchiseZero", false}, Case{"franchised", true}}) {
        SCOPED_TRACE(c.profile);
        GCMiniProfilePopUp* popup = open("u7");
        ASSERT_NE(popup, nullptr);
        show(popup, c.profile);
        EXPECT_EQ(Probe(popup).franchise()->isVisible(), c.shown);
        // The id is kept whether or not the button shows, so hiding the button does not mean that
        // the id has been cleared.
        EXPECT_EQ(popup->getFranchiseId(), profile(c.profile).frn_id);
        popup->close();
    }
    GCMiniProfilePopUp* popup = open("u7");
    show(popup, "franchised");
    popup->clickFranchiseInfo(nullptr, engine::extension::Control::EventType::TOUCH_UP_INSIDE);
    FranChiseProfileInfo* card = nullptr;
    for (engine::Node* child : scene->getChildren())
        if (auto* f = dynamic_cast<FranChiseProfileInfo*>(child)) card = f;
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getFranchiseId(), "F12");
    EXPECT_EQ(sounds("fx_ui_button_06_confirm.ogg"), 1u);
}

TEST_F(GCMiniProfilePopUpTest, UserTypeTwoIsRefusedBeforeAnythingIsSent) {
    GCMiniProfilePopUp* popup = open("u7");
    ASSERT_NE(popup, nullptr);
    show(popup, "refused");
    // Opening the popup has already sent a profile request, so the size is taken now. Comparing
    // whole journal sizes catches a request of any kind, not just the three these buttons would
    // send.
    const size_t before = GCPacketUtil::getInstance()->journal().size();
    using E = engine::extension::Control::EventType;
    popup->clickAddFriend(nullptr, E::TOUCH_UP_INSIDE);
    popup->clickSendMessage(nullptr, E::TOUCH_UP_INSIDE);
    popup->goVisit(nullptr, E::TOUCH_UP_INSIDE);
    EXPECT_EQ(GCPacketUtil::getInstance()->journal().size(), before);
    const std::string refusal = GCTextDb::getInstance()->getGameCenterText(550);
    ASSERT_FALSE(refusal.empty());
    // One refusal popup for each of the three clicks. They are not merged, although the text is
    // the same.
    EXPECT_EQ(popupsWith(refusal), 3u);
    EXPECT_EQ(sounds("fx_ui_button_05_negative.ogg"), 3u);
    EXPECT_EQ(sounds("fx_ui_button_06_confirm.ogg"), 0u);
    EXPECT_EQ(popup->getParent(), scene) << "the refusal leaves the profile open";
    // Another user type sends the addition.
    show(popup, "stranger");
    // The same popup now lets the addition through, so the refusal depends on the profile shown at
    // the time of the click and not on the one the popup first had.
    popup->clickAddFriend(nullptr, E::TOUCH_UP_INSIDE);
    const auto added = GCPacketUtil::getInstance()->requestsOf("requestAddFriend");
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].args, std::vector<std::string>{"u7"});
    EXPECT_EQ(added[0].target, popup);
}

TEST_F(GCMiniProfilePopUpTest, RemovalsAskUnlessTheKeyIsStoredThenSendTypeSeven) {
    using E = engine::extension::Control::EventType;
    GCMiniProfilePopUp* popup = open("u7");
    ASSERT_NE(popup, nullptr);
    show(popup, "follower");
    // Asked first: nothing is sent until the confirmation's OK.
    popup->clickRemoveFollower(nullptr, E::TOUCH_UP_INSIDE);
    // With the stored key absent the click only opens a question, so the request count must still
    // be zero at this point.
    EXPECT_EQ(requests("requestRemoveFriend"), 0u);
    GCPopUp* ask = nullptr;
    for (engine::Node* child : scene->getChildren())
        if (auto* p = dynamic_cast<GCPopUp*>(child); p && p != popup) ask = p;
    ASSERT_NE(ask, nullptr);
    // The question carries the nickname of the profile on show, so it must be asked after a
    // profile has been filled in.
    EXPECT_TRUE(gctest::hasLabel(ask, "Mira 님을 팔로워에서 삭제할까요?"));
    ask->clickOk(nullptr, E::TOUCH_UP_INSIDE);
    EXPECT_EQ(requests("requestRemoveFriend"), 1u);
    // Stored true: both removals go out at once.
    engine::UserDefault::getInstance()->setBoolForKey("key_friend_remove", true);
    // Taken before the two clicks, since the confirmed question may still be among the children.
    // An equal count afterwards means that neither click added a popup.
    const size_t shownBefore = scene->getChildren().size();
    popup->clickRemoveFriend(nullptr, E::TOUCH_UP_INSIDE);
    popup->clickRemoveFollower(nullptr, E::TOUCH_UP_INSIDE);
    EXPECT_EQ(scene->getChildren().size(), shownBefore) << "no confirmation shown";
    const auto removed = GCPacketUtil::getInstance()->requestsOf("requestRemoveFriend");
    // One removal from the confirmed question and two sent directly. Removing a friend and
    // removing a follower go through the same request.
    ASSERT_EQ(removed.size(), 3u);
    for (const auto& r : removed) {
        EXPECT_EQ(r.args, std::vector<std::string>{"u7"});
        EXPECT_EQ(r.target, popup);
    }
    // Matches the three clicks on the remove buttons. The confirmation's OK does not add to this
    // sound.
    EXPECT_EQ(sounds("fx_ui_button_05_negative.ogg"), 3u);
}

TEST_F(GCMiniProfilePopUpTest, BlockAndUnblockAskThenSend) {
    using E = engine::extension::Control::EventType;
    struct Case {
        // A pointer to the click handler, so one loop body covers both directions and a row only
        // names the handler, its question and its request.
        void (GCMiniProfilePopUp::*click)(engine::Ref*, E);
        int question;
        const char* function;
    };
    for (const Case& c : {Case{&GCMiniProfilePopUp::clickBlockFriend, 296, "requestFriendsBlock"},
                          Case{&GCMiniProfilePopUp::clickUnBlockFriend, 297, "requestFriendsUnBlock"}}) {
        SCOPED_TRACE(c.function);
        GCMiniProfilePopUp* popup = open("u9");
        // No profile is shown in this test. Both handlers must work from the id given to create,
        // which is all that the request carries.
        ASSERT_NE(popup, nullptr);
        (popup->*c.click)(nullptr, E::TOUCH_UP_INSIDE);
        // Until the question is answered nothing may be sent, and after the OK exactly one request
        // goes out.
        EXPECT_EQ(requests(c.function), 0u);
        GCPopUp* ask = nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* p = dynamic_cast<GCPopUp*>(child); p && p != popup) ask = p;
        ASSERT_NE(ask, nullptr);
        EXPECT_TRUE(gctest::hasLabel(ask, GCTextDb::getInstance()->getGameCenterText(c.question)));
        ask->clickOk(nullptr, E::TOUCH_UP_INSIDE);
        const auto sent = GCPacketUtil::getInstance()->requestsOf(c.function);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].args, std::vector<std::string>{"u9"});
        EXPECT_EQ(sent[0].target, popup);
        popup->close();
    }
}

TEST_F(GCMiniProfilePopUpTest, TheBigPictureIsFetchedWithoutTheCacheFile) {
    GCMiniProfilePopUp* popup = open("u7");
    ASSERT_NE(popup, nullptr);
    show(popup, "stranger");
    // Lets the outstanding answers arrive, so the picture requests have reached the server before
    // they are counted.
    deliver();
    // The profile's own answer refreshes the popup too, which asks for its small picture again.
    size_t big = 0;
    // The big picture is recognised by its path, "/PB/" followed by the MD5 of the player's id.
    // Requests for the small picture go to other paths and are left out of the count.
    for (const auto& r : server->requests()) big += r.path == "/PB/" + GCCommonUtil::md5("u7");
    EXPECT_EQ(big, 1u) << "the big picture once";
    // The big picture passes through without leaving an entry in the picture database.
    EXPECT_EQ(PictureDB::getInstance()->getItemCount(), 0);
}

TEST_F(GCMiniProfilePopUpTest, ScreenshotAwningColourByRelation) {
    struct Case {
        const char* profile;
        // The colour expected at one sample point of the awning, for four profiles that lead to
        // four different awning pictures.
        engine::Color4B awning;
    };
    const Case cases[] = {{"stranger", {199, 199, 199, 255}},
                          {"friend", {255, 194, 122, 255}},
                          {"mutual", {250, 153, 148, 255}},
                          {"shopOnly", {204, 168, 242, 255}}};
    // The game server answers the popup's own profile request with the case's reply.
    std::mutex mutex;
    std::string answer;
    // This local server hides the fixture's member of the same name. The game is pointed at it
    // below, so from then on requests reach this one.
    LoopbackServer game([&](const LoopbackServer::Request&) {
        // The handler may run while the test is changing the answer, so both sides take the lock
        // and a reply is not read half written.
        std::lock_guard<std::mutex> lock(mutex);
        return LoopbackServer::Reply{200, answer};
    });
    gametest::nameGameServer(game.url("/game/"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        {
            // The lock is held only inside this block. It has to be free again before the popup
            // opens, as the handler needs it to answer the popup's request.
            std::lock_guard<std::mutex> lock(mutex);
            answer =
                gcpackettest::replyLine(Json::writeString(Json::StreamWriterBuilder(), replies[c.profile]));
        }
        GCMiniProfilePopUp* popup = open("u7");
        ASSERT_NE(popup, nullptr);
        deliver();
        // Requests add up over the cases, so the expected count is the case's index plus one: 3
        // for "mutual", the third row. A popup that asked twice would break it.
        EXPECT_EQ(game.requests().size(), static_cast<size_t>(&c - cases + 1)) << "the popup asked once";
        show(popup, c.profile);
        engine::TestDriver::step();
        engine::Image shot;
        ASSERT_TRUE(shoot(std::string("miniprofile_") + c.profile + ".png", shot));
        // The awning's right half, 20 points under the picture panel's top edge.
        const Vec2 panel = popup->getBackground()->convertToWorldSpace(Vec2(263, 548));
        // The sample is 150 to the right of the panel's reference point and 343 - 20 = 323 above
        // it, inside the coloured awning.
        const engine::Color4B at = pixel(shot, int(panel.x + 150), int(panel.y + 343 - 20));
        // A difference of up to 12 per channel is accepted, which is small beside the gaps between
        // the four colours, so a wrong awning still fails.
        EXPECT_NEAR(at.r, c.awning.r, 12);
        EXPECT_NEAR(at.g, c.awning.g, 12);
        EXPECT_NEAR(at.b, c.awning.b, 12);
        popup->close();
        // A frame runs after closing, so the next case's picture is not taken with this popup
        // still on screen.
        engine::TestDriver::step();
    }
}

}  // namespace
