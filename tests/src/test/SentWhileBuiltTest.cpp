// Every window that sends its first request while it is built, answered by the in-process test
// server as in a play: built and added to the running scene as its caller adds it, the answer comes
// at a later frame (never inside the send), finds the window in the scene and fills it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/util/DownFileUtils.h"
#include "base/util/Edition.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/TestDriver.h"
#include "engine/network/HttpClient.h"
#include "engine/text/Label.h"
#include "franchise/FranChiseAccept.h"
#include "franchise/FranChiseChangeMasterPopUp.h"
#include "franchise/FranChiseDeliveHistory.h"
#include "franchise/FranChiseMainLayer.h"
#include "franchise/FranChiseMapLayer.h"
#include "franchise/FranChiseMessage.h"
#include "franchise/FranChiseRankingLayer.h"
#include "franchise/FranChiseShopHistory.h"
#include "game/ui/jpevent/JpEventDinnerPopups.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/GCJsonRecords.h"
#include "gamecenter/franchise/FranChiseProfileInfo.h"
#include "gamecenter/http/GCHttpClientHelper.h"
#include "gamecenter/layer/GCMiniProfilePopUpJp.h"
#include "gamecenter/layer/InfoLayer.h"
#include "gamecenter/layer/ProfileEditLayer.h"
#include "gamecenter/layer/ProfileEditLayerJp.h"
#include "gamecenter/layer/RidivFriendsManagerLayer.h"
#include "gamecenter/layer/SocialFriendsInviteLayer.h"
#include "gamecenter/layer/SocialLayer.h"
#include "gamecenter/layer/SocialLayerJp.h"
#include "gamecenter/layerUtil/GCBoardCommentPopUp.h"
#include "gamecenter/layerUtil/GCGroupNoteListPopUp.h"
#include "gamecenter/layerUtil/GCInviteSignUpFriendsPopUp.h"
#include "gamecenter/layerUtil/GCMessageTalkPopUp.h"
#include "gamecenter/layerUtil/GCMiniProfilePopUp.h"
#include "gamecenter/layerUtil/GCTodayRecommendFriendPopUp.h"
#include "gamecenter/layerUtil/GCTodayRecommendFriendPopUpJp.h"
#include "miniGame/LotteryGame.h"
#include "network/HttpClientHelper.h"
#include "src/gamecenter/GCSceneTest.h"
#include "src/test/DemoFranchiseForm.h"
#include "support/Retained.h"
#include "test/DemoServer.h"
#include "test/DemoServerLogin.h"
#include "test/TestServer.h"

namespace {

// The texts of every visible label at or below the node, in drawing order.
void visibleTexts(engine::Node* node, std::vector<std::string>* out) {
    // A hidden node ends the walk for its whole subtree, so a visible label under a hidden parent
    // is not reported.
    if (!node->isVisible()) return;
    // A label is also walked as an ordinary node afterwards, so labels nested in it are found too.
    // Labels with no text are left out of the list.
    if (auto* label = dynamic_cast<engine::Label*>(node))
        if (!label->getString().empty()) out->push_back(label->getString());
    // The parent's text goes in before its children's, and the children follow in the order
    // getChildren() holds them.
    for (engine::Node* child : node->getChildren()) visibleTexts(child, out);
}

// The whole string must match: looking for "1" does not find a label reading "10". A text split
// over two labels is not found either, so each text in the table has to be one label's full
// string.
bool showsText(engine::Node* node, const std::string& text) {
    std::vector<std::string> texts;
    visibleTexts(node, &texts);
    for (const std::string& t : texts)
        if (t == text) return true;
    return false;
}

// One window: how its caller builds and adds it, and texts its reply puts on it.
struct Window {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores, as gtest demands of parameter names.
    const char* name;
    // Set before the window is built, since some windows have a row of their own for the Japanese
    // or the Global edition.
    int edition;
    // May be null, and the test checks that before the call. It runs before the journal is
    // cleared, so nothing it leaves there can pass for the window's own request.
    std::function<void()> prepare;  // the demo server's state the window needs, if any
    // Returns the window already added to the scene, or null when create() gave none.
    std::function<engine::Node*(engine::Scene*)> open;
    // Every one of these must be absent before the answer and present after it. A text the window
    // draws by itself, such as a fixed title, does not belong here because the first check would
    // fail.
    std::vector<std::string> shows;  // visible texts the reply brings
};

// gtest finds this by argument-dependent lookup and prints the row's name in failure messages.
// Without it the row would be dumped as raw bytes.
void PrintTo(const Window& w, std::ostream* os) {
    *os << w.name;
}

// Null is passed on instead of being added, so that a failed create() is reported by the test's
// ASSERT_NE. The scene holds the window from here on.
template <class T>
T* added(engine::Scene* scene, T* window) {
    if (window) scene->addChild(window);
    return window;
}

// Asks the demo server directly, past the HTTP client, so the answer is there on return and no
// frame has to pass. The request is taken by value because the player's id is written into it,
// replacing one the caller may have set. A script the server does not answer is recorded as a
// failure and the reply is returned as it stands.
Json::Value demo(const std::string& script, Json::Value request = Json::Value(Json::objectValue)) {
    request["user_id"] = demoserver::login::kDemoUserId;
    Json::Value reply;
    EXPECT_TRUE(demoserver::answer(script, request, &reply)) << script;
    return reply;
}

// The franchise the tour founds, with the demo buddy's request to join.
void foundFranchise() {
    // The result code is compared as text, since the replies carry "0" as a string and not as a
    // number. ASSERT_EQ returns from the function it stands in, which is why these helpers return
    // void.
    ASSERT_EQ(
        demo("30_frn_setup.php", demotest::franchiseForm("Demo Diner", "Deliveries together"))["result"],
        "0");
}

// The founded franchise with the demo buddy let in: a member the master can hand over to.
void foundFranchiseWithAMember() {
    // Founding comes first: it brings the buddy's request to join, and the accept below answers
    // that request.
    foundFranchise();
    Json::Value accept(Json::objectValue);
    accept["target_id"] = "buddy_1";
    accept["action_type"] = 1;
    ASSERT_EQ(demo("30_frn_join_action.php", accept)["result"], "0");
}

// The Japanese friends tab opens on the favourites: the demo buddy is one.
void favourDemoBuddy() {
    // This state lives in the demo server, so it is set through a request like the window's own
    // and not on the window.
    Json::Value add(Json::objectValue);
    add["buddy_id"] = "buddy_1";
    ASSERT_EQ(demo("107_hotlist_add.php", add)["result"], "0");
}

// The game scene under the event window that opens the helpers list has loaded its sheets.
void loadEventSheets() {
    // The sheets are loaded under the path getUiPath() gives for the edition in force, so this
    // runs as a prepare step, after SetUp has chosen the edition.
    for (const char* sheet : {"ui_image/ui_jpevent.plist", "ui_image/ui_jpevent_lang.plist",
                              "ui_image/ui_popup.plist", "ui_image/ui_share.plist"})
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
            DownFileUtils::getInstance()->getUiPath(sheet)))
            << sheet;
}

// With no posts the record stays as default-constructed. The table calls this from inside a
// lambda, so the server is asked when the window opens and not when the table is built.
BoardData firstPost() {
    BoardData post;
    // Copied by value, because the reply it is taken from is a temporary that dies at the end of
    // this statement.
    const Json::Value posts = demo("21_board_list.php")["msg_list"];
    if (!posts.empty()) post.setJsonData(posts[0]);
    return post;
}

// Fills only the id and the nickname of the row; the other fields keep their defaults.
InfoListData talkWith(const std::string& id, const std::string& nick) {
    InfoListData row;
    row.id = id;
    row.nick = nick;
    return row;
}

// At namespace scope, so the lambdas below can use it without a capture and still convert to the
// table's function type.
const char* const kPlayer = demoserver::login::kDemoUserId;

// One test is made from each row. The table is built during static initialisation, before any test
// has set up a scene, so everything that needs the engine or the server stays inside a lambda and
// runs only when its test does.
const Window kWindows[] = {
    {"LotteryGame",
     edition::Korea,
     nullptr,
     [](engine::Scene* s) { return added(s, LotteryGame::create(nullptr)); },
     {"10", "민준네님이 선물 상자를 받았어요"}},
    {"InfoLayer",
     edition::Korea,
     nullptr,
     [](engine::Scene* s) { return added(s, InfoLayer::create(kPlayer, false)); },
     {"nickname_0", "우리 가게에 어서 오세요", "방명록"}},
    {"SocialLayer",
     edition::Korea,
     nullptr,
     [](engine::Scene* s) { return added(s, SocialLayer::create()); },
     {"민준네"}},
    {"SocialLayerJp",
     edition::Japan,
     favourDemoBuddy,
     [](engine::Scene* s) { return added(s, SocialLayerJp::create(0)); },
     {"민준네"}},
    {"GCMiniProfilePopUp",
     edition::Korea,
     nullptr,
     [](engine::Scene* s) { return added(s, GCMiniProfilePopUp::create("buddy_1", nullptr)); },
     {"민준네", "감자튀김 맛보러 오세요"}},
    {"GCMiniProfilePopUpJp",
     edition::Japan,
     nullptr,
     [](engine::Scene* s) { return added(s, GCMiniProfilePopUpJp::create("buddy_1", nullptr)); },
     {"민준네", "감자튀김 맛보러 오세요"}},
    {"GCTodayRecommendFriendPopUp",
     edition::Korea,
     nullptr,
     [](engine::Scene* s) { return added(s, GCTodayRecommendFriendPopUp::create(nullptr)); },
     {"도온네"}},
    {"GCTodayRecommendFriendPopUpJp",
     edition::Japan,
     nullptr,
     [](engine::Scene* s) { return added(s, GCTodayRecommendFriendPopUpJp::create(nullptr)); },
     {"도온네"}},
    {"ProfileEditLayer",
     edition::Korea,
     nullptr,
     [](engine::Scene* s) { return added(s, ProfileEditLayer::create(nullptr, true)); },
     {"nickname_0", "우리 가게에 어서 오세요", "서울"}},
    {"ProfileEditLayerJp",
     edition::Japan,
     nullptr,
     [](engine::Scene* s) { return added(s, ProfileEditLayerJp::create(nullptr, true)); },
     {"nickname_0", "우리 가게에 어서 오세요"}},
    {"FranChiseMapLayer",
     edition::Korea,
     foundFranchise,
     [](engine::Scene* s) { return added(s, FranChiseMapLayer::create()); },
     {"동네 배달", "도심 빌딩 배달"}},
    {"FranChiseShopHistory",
     edition::Korea,
     foundFranchise,
     [](engine::Scene* s) { return added(s, FranChiseShopHistory::create()); },
     {"동네 배달", "10/30 (33%)"}},
    {"FranChiseDeliveHistory",
     edition::Korea,
     foundFranchise,
     [](engine::Scene* s) { return added(s, FranChiseDeliveHistory::create("3", "2026-12-27 09:00")); },
     {"민준네", "10/30 (33%)"}},
    {"FranChiseProfileInfo",
     edition::Korea,
     nullptr,
     [](engine::Scene* s) { return added(s, FranChiseProfileInfo::create("2001", nullptr)); },
     {"바다 식당", "민준네"}},
    {"FranChiseAccept",
     edition::Korea,
     foundFranchise,
     [](engine::Scene* s) { return added(s, FranChiseAccept::create("buddy_1", 0, nullptr)); },
     {"민준네", "함께 장사하고 싶어요!"}},
    {"GCBoardCommentPopUp",
     edition::Korea,
     nullptr,
     [](engine::Scene* s) { return added(s, GCBoardCommentPopUp::create(0, "Board", firstPost(), nullptr)); },
     {"감자튀김 함께 팔 친구 구해요 45"}},
    {"RidivFriendsManagerLayer",
     edition::Korea,
     nullptr,
     [](engine::Scene* s) { return added(s, RidivFriendsManagerLayer::create()); },
     {"나래", "가입한 친구 1명"}},
    {"FranChiseMainLayer",
     edition::Korea,
     nullptr,
     [](engine::Scene* s) { return added(s, FranChiseMainLayer::create(kPlayer)); },
     {"1위", "바다 식당"}},
    {"FranChiseChangeMasterPopUp",
     edition::Korea,
     foundFranchiseWithAMember,
     [](engine::Scene* s) { return added(s, FranChiseChangeMasterPopUp::create(nullptr)); },
     {"민준네"}},
    {"GCGroupNoteListPopUp",
     edition::Korea,
     nullptr,
     [](engine::Scene* s) { return added(s, GCGroupNoteListPopUp::create(nullptr)); },
     {"민준네", "0/5"}},
    {"GCMessageTalkPopUp",
     edition::Korea,
     nullptr,
     [](engine::Scene* s) {
         // The row is built in the call itself, with the buddy whose conversation the demo server
         // holds; the expected texts are that conversation's messages.
         return added(s, GCMessageTalkPopUp::create(nullptr, talkWith("buddy_1", "민준네"), nullptr));
     },
     {"내 농장에 놀러 오세요", "도와줘서 고마워요"}},
    {"SocialFriendsInviteLayer",
     edition::Global,
     nullptr,
     [](engine::Scene* s) { return added(s, SocialFriendsInviteLayer::create()); },
     {"초대로 가입한 친구 1명"}},
    {"GCSocialInviteSignUpFriendsPopUp",
     edition::Global,
     nullptr,
     [](engine::Scene* s) { return added(s, GCSocialInviteSignUpFriendsPopUp::create()); },
     {"주연네"}},
    {"FranChiseMessage",
     edition::Korea,
     foundFranchise,
     [](engine::Scene* s) { return added(s, FranChiseMessage::create()); },
     {"함께 장사하고 싶어요!"}},
    {"JpEventDinnerHelperLayer",
     edition::Japan,
     loadEventSheets,
     [](engine::Scene* s) { return added(s, JpEventDinnerHelperLayer::create(2)); },
     {"박부주방장"}},
};

// Brings up what a window needs to send for real: a scene, a signed-in player, both HTTP helpers
// in test mode and the in-process server. The parameter is the table row, read in SetUp for the
// edition and again in the test.
class SentWhileBuiltTest : public GCSceneTest, public ::testing::WithParamInterface<Window> {
protected:
    void SetUp() override {
        // The base goes first, as it provides the scene that the test later hands to open().
        GCSceneTest::SetUp();
        edition::set(GetParam().edition);
        GCInfo* info = GCInfo::getInstance();
        // The same id that demo() puts into its requests, so the state a prepare step creates and
        // the window's request concern one player.
        info->setUserId(demoserver::login::kDemoUserId);
        info->setSession("s-1");
        // The two helpers have separate switches. Windows in the table belong to both the game and
        // the game centre, so both are turned on.
        HttpClientHelper::getInstance()->setTestMode(true);
        GCHttpClientHelper::setTestMode(true);
        TestServer::install();
    }
    void TearDown() override {
        // The switches outlive the fixture, so they are put back here or the next test in the
        // process would start in test mode.
        GCHttpClientHelper::setTestMode(false);
        HttpClientHelper::getInstance()->setTestMode(false);
        GCSceneTest::TearDown();
    }
};

TEST_P(SentWhileBuiltTest, TheAnswerComesAfterItIsAddedAndFillsIt) {
    const Window& w = GetParam();
    // An empty std::function throws when called, and rows without a prepare step hold one.
    if (w.prepare) w.prepare();
    // Cleared after the preparation and before the window opens, so whatever the journal holds
    // below was caused by the window.
    engine::TestDriver::clearJournal();
    engine::Node* window = w.open(scene);
    ASSERT_NE(window, nullptr);
    // Holds a reference over the frames stepped below, so the window can still be read if it
    // leaves the scene in the meantime.
    Retained<engine::Node> keep(window);
    // Together these two checks fix the moment: the request has been journalled, yet it still
    // counts as pending, so no answer was delivered during create() or addChild().
    EXPECT_FALSE(engine::TestDriver::journal("testserver").empty()) << "sent while built";
    EXPECT_GT(engine::HttpClient::getInstance()->getPendingCount(), 0u) << "not answered inside the send";
    // Without this check a text that is there from the start would let the test pass with no reply
    // at all.
    for (const std::string& text : w.shows)
        EXPECT_FALSE(showsText(window, text)) << text << " before the answer";
    // Walks the tree anew on each call, because the reply may create labels that did not exist a
    // frame earlier.
    const auto filled = [&] {
        for (const std::string& text : w.shows)
            if (!showsText(window, text)) return false;
        return true;
    };
    // Steps only as long as needed: if the third step fills the window, the loop ends there. A
    // window that is never filled ends it after 30 frames.
    for (int frame = 0; frame < 30 && !filled(); ++frame) engine::TestDriver::step();
    // Checked once more text by text, so a failure names the missing one, where filled() only says
    // that something is missing.
    for (const std::string& text : w.shows) EXPECT_TRUE(showsText(window, text)) << text;
    // A window may send several requests. This catches one the server had no answer for, even when
    // the expected texts came from another.
    for (const std::string& line : engine::TestDriver::journal("testserver"))
        EXPECT_EQ(line.find("unanswered"), std::string::npos) << line;
    EXPECT_FALSE(engine::TestDriver::journalContains("popup", "network error"));
}

// The generator names each test after its row, as in
// Windows/SentWhileBuiltTest.TheAnswerComesAfterItIsAddedAndFillsIt/InfoLayer; by default gtest
// would number them, and inserting a row would shift the numbers.
INSTANTIATE_TEST_SUITE_P(Windows, SentWhileBuiltTest, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<Window>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
