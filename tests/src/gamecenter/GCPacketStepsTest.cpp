// The routes told in steps, the side channels and the secrets, over real HTTP.
#include <algorithm>
#include <string>
#include <vector>

#include "GCPacketTestSupport.h"
#include "GCRecordingFriends.h"
#include "GCRecordingTabs.h"
#include "RecordingLoginLayer.h"
#include "adaptor/GameAdaptor.h"
#include "engine/2d/Sprite.h"
#include "engine/FileUtils.h"
#include "engine/Ref.h"
#include "game/manager/BuddyManager.h"
#include "game/ui/award/AwardRewardLayer.h"
#include "game/ui/popup/RewardAchievePopupLayer.h"
#include "gamecenter/layer/FriendsManagerLayerJp.h"
#include "gamecenter/layer/GCAddJpFavoriteFreindsNode.h"
#include "gamecenter/layer/GCMiniProfilePopUpJp.h"
#include "gamecenter/layer/ProfileEditLayer.h"
#include "gamecenter/layer/ProfileEditLayerJp.h"
#include "gamecenter/layer/VisitLayer.h"
#include "gamecenter/layerUtil/GCAddFriendsPopUp.h"
#include "gamecenter/layerUtil/GCCompleteFriend.h"
#include "gamecenter/layerUtil/GCListWebView.h"
#include "gamecenter/layerUtil/GCMessageTalkPopUp.h"
#include "gamecenter/layerUtil/GCNoticeWebViewLayer.h"
#include "gamecenter/layerUtil/GCPlatformPopUp.h"
#include "gamecenter/layerUtil/GCTodayRecommendFriendPopUp.h"
#include "gamecenter/util/GCClientTextDb.h"
#include "gamecenter/util/GCTextDb.h"
#include "platform/GuestManager.h"
#include "platform/RidivManager.h"
#include "platform/ToastManager.h"
#include "src/game/ui/option/RecordingAccountTabs.h"
#include "src/support/Pictures.h"
namespace {

using gcpackettest::parse;
using gcpackettest::replyLine;

// Looks only at the direct children of the scene and gives back the first one that casts to T, or
// null. A node nested inside another popup is not found, so the tests that use it rely on the
// popup being added to the scene itself. The pointer is borrowed: the scene keeps the node.
template <class T>
T* findChild(engine::Node* scene) {
    for (engine::Node* child : scene->getChildren())
        if (auto* t = dynamic_cast<T*>(child)) return t;
    return nullptr;
}

// ----- Account lookup (45) -----

struct LookupCase {
    // Also the suffix of the generated test name, so it must be unique in its table and hold only
    // letters, digits and underscores.
    const char* name;
    int platformType;
    bool cachedGuest;
    // The id in the search reply; empty stands for "no account found".
    const char* userId;
    const char* call;
    // What GCInfo must hold afterwards. The value u-1 is the id the fixture sets, so it means the
    // reply left the user id alone.
    const char* storedUserId;
};

// Platform types 0 and 6 go to the purchase check when an account is found, even with a guest
// cached, and so does type 4 without a cache. Types 1 and 5 over a cached guest branch
// differently: a found account leads to guestWithdraw, a missing one to guestToPlatform. In the
// rows with no account the stored id stays u-1.
const LookupCase kLookups[] = {
    {"GuestFound", 0, true, "a-1", "LoginLayer::checkPurchaseComplete()", "a-1"},
    {"DeviceFound", 6, true, "a-2", "LoginLayer::checkPurchaseComplete()", "a-2"},
    {"GuestNotFound", 0, true, "", "LoginLayer::createProfile()", "u-1"},
    {"PlatformNoCacheFound", 4, false, "a-3", "LoginLayer::checkPurchaseComplete()", "a-3"},
    {"PlatformNoCacheNotFound", 4, false, "", "LoginLayer::createProfile()", "u-1"},
    {"PlatformOverGuestFound", 1, true, "a-4", "LoginLayer::guestWithdraw()", "a-4"},
    {"PlatformOverGuestNotFound", 5, true, "", "LoginLayer::guestToPlatform()", "u-1"},
};

class GCPacketLookupTest : public GCPacketTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(GCPacketLookupTest, TheAccountSearchGoesOnByPlatformCacheAndAccount) {
    const LookupCase& c = GetParam();
    GCInfo::getInstance()->setPlatformType(c.platformType);
    // The cached ids differ from every expected id, so a stored a-4 can only have come from the
    // reply and not from the cache.
    if (c.cachedGuest) GuestManager::getInstance()->updateCache("gp-1", "guest-1");
    answerJson("2_search.php", std::string(R"({"result":"0","user_id":")") + c.userId + "\"}");
    auto* login = shown(RecordingLoginLayer::create());
    GCPacketUtil::getInstance()->requestSearchUserId(login, c.platformType, "pid");
    deliver();
    // Compares the whole log, so a second step after the right one fails the test as well.
    EXPECT_EQ(SeamLog::getInstance()->calls(), std::vector<std::string>{c.call});
    EXPECT_EQ(GCInfo::getInstance()->getUserId(), c.storedUserId);
}

INSTANTIATE_TEST_SUITE_P(Cases, GCPacketLookupTest, ::testing::ValuesIn(kLookups),
                         [](const ::testing::TestParamInfo<LookupCase>& info) { return info.param.name; });

// ----- Device and platform lookup (103, 107) -----

struct DeviceCase {
    const char* name;
    // Picks the script that is asked: 3 uses 202_search.php, and the other value in the table, 4,
    // uses 302_search.php.
    int locale;
    int platformType;
    // The members of the reply without the outer braces. The test wraps them twice: after a
    // "result" member for the server, and alone to work out the expected ids.
    const char* reply;
    const char* call;
    const char* storedUserId;
};

// Types 0 and 6 decide by duser_id alone: DeviceLoginNone carries a puser_id and still ends in
// createProfile. For types 1 and 2 equal ids log in, differing ids offer the move with the
// platform user's id, name and level, and a device id alone is split by chk_platform. The user id
// changes only in the rows that log in and in PlatformOnlyKoreaFree; elsewhere it stays u-1 until
// a later step decides.
const DeviceCase kDevices[] = {
    {"DeviceLoginFound", 3, 6, R"("duser_id":"d-1")", "LoginLayer::checkPurchaseComplete()", "d-1"},
    {"DeviceLoginNone", 4, 0, R"("puser_id":"p-1")", "LoginLayer::createProfile()", "u-1"},
    {"BothEqual", 3, 2, R"("puser_id":"p-1","duser_id":"p-1")", "LoginLayer::checkPurchaseComplete()", "p-1"},
    {"BothDifferent", 4, 2, R"("puser_id":"p-1","pnickname":"Pn","plevel":"7","duser_id":"d-1")",
     "LoginLayer::deviceToPlatformByPlatformUser(p-1,Pn,7)", "u-1"},
    {"PlatformOnlyGlobal", 3, 2, R"("puser_id":"p-2","pnickname":"Pn","plevel":"3")",
     "LoginLayer::deviceToPlatformByPlatformUser(p-2,Pn,3)", "u-1"},
    {"PlatformOnlyKoreaFree", 4, 1, R"("puser_id":"p-3")", "LoginLayer::setJsonDeviceToPlatformData(null)",
     "p-3"},
    {"DeviceOnlyUnchecked", 3, 2, R"("duser_id":"d-2","chk_platform":"0")", "LoginLayer::deviceToPlatform()",
     "u-1"},
    {"DeviceOnlyChecked", 4, 1, R"("duser_id":"d-3","chk_platform":"1")",
     "LoginLayer::deviceToPlatformFull()", "u-1"},
    {"Neither", 3, 2, R"("chk_platform":"0")", "LoginLayer::createProfile()", "u-1"},
};

class GCPacketDeviceLookupTest : public GCPacketTest, public ::testing::WithParamInterface<DeviceCase> {};

TEST_P(GCPacketDeviceLookupTest, TheLookupStoresBothIdsAndGoesOn) {
    const DeviceCase& c = GetParam();
    edition::set(c.locale);
    GCInfo::getInstance()->setPlatformType(c.platformType);
    answerJson(c.locale == 3 ? "202_search.php" : "302_search.php",
               std::string(R"({"result":"0",)") + c.reply + "}");
    auto* login = shown(RecordingLoginLayer::create());
    GCPacketUtil::getInstance()->requestSearchUserId(login, c.platformType, "pid");
    deliver();
    EXPECT_EQ(SeamLog::getInstance()->calls(), std::vector<std::string>{c.call});
    EXPECT_EQ(GCInfo::getInstance()->getUserId(), c.storedUserId);
    // Parsed without "result" to get the expected ids from the same text the server sent. A member
    // the row leaves out reads as null, whose string is empty, so an absent id must also be stored
    // as empty.
    const Json::Value reply = parse(std::string("{") + c.reply + "}");
    EXPECT_EQ(GCInfo::getInstance()->getPlatformUserId(), reply["puser_id"].asString());
    EXPECT_EQ(GCInfo::getInstance()->getDeviceUserId(), reply["duser_id"].asString());
}

INSTANTIATE_TEST_SUITE_P(Cases, GCPacketDeviceLookupTest, ::testing::ValuesIn(kDevices),
                         [](const ::testing::TestParamInfo<DeviceCase>& info) { return info.param.name; });

// Two differing ids again, as in BothDifferent, but asked from a settings screen: the offer must
// go to the screen that asked, with the same three values, and not to a login screen.
TEST_F(GCPacketTest, ASettingsScreenGetsTheMoveOffer) {
    edition::set(3);
    GCInfo::getInstance()->setPlatformType(1);
    answerJson("202_search.php",
               R"({"result":"0","puser_id":"p","duser_id":"d","pnickname":"N","plevel":"2"})");
    GCPacketUtil::getInstance()->requestSearchUserId(
        shown(RecordingAccountTab<OptionSocialLayerGl>::create()), 1, "f");
    deliver();
    EXPECT_EQ(SeamLog::getInstance()->calls(),
              std::vector<std::string>{"OptionSocialLayerGl::deviceToPlatformByPlatformUser(p,N,2)"});
}

// ----- Platform certification (47) -----

struct CertifyCase {
    int resultCode;
    // Empty when the reply names no account; the stored id must then still be u-1.
    const char* userId;
    const char* storedUserId;
};

class GCPacketCertifyTest : public GCPacketTest, public ::testing::WithParamInterface<CertifyCase> {};

// Codes 1, 3 and 4 each open one popup and codes 0 and 2 open none. Each comparison checks both
// ways, so a popup opened for the wrong code fails just as a missing one does.
TEST_P(GCPacketCertifyTest, TheResultCodeOpensItsPopUp) {
    const CertifyCase& c = GetParam();
    answerJson("14_platform.php", R"({"result":"0","result_code":")" + std::to_string(c.resultCode) +
                                      R"(","platform_type":"1","platform_id":"fb-1","user_id":")" + c.userId +
                                      "\"}");
    // No screen is passed, so the popups cannot depend on a target and are looked for in the
    // running scene.
    GCPacketUtil::getInstance()->requestCerfityLogin(nullptr, 1, "fb-1");
    deliver();
    EXPECT_EQ(GCInfo::getInstance()->getUserId(), c.storedUserId);
    EXPECT_EQ(findChild<GCCertifyPopUp>(scene) != nullptr, c.resultCode == 1);
    EXPECT_EQ(findChild<GCLoadPlatformPopUp>(scene) != nullptr, c.resultCode == 3);
    EXPECT_EQ(findChild<GCCreatePlatformPopUp>(scene) != nullptr, c.resultCode == 4);
}

// Code 0 carries an id and opens nothing, which shows that storing the id does not hang on a
// popup. Codes 2 and 4 carry an empty id and must not overwrite u-1.
INSTANTIATE_TEST_SUITE_P(Codes, GCPacketCertifyTest,
                         ::testing::Values(CertifyCase{1, "c-1", "c-1"}, CertifyCase{2, "", "u-1"},
                                           CertifyCase{3, "c-3", "c-3"}, CertifyCase{4, "", "u-1"},
                                           CertifyCase{0, "c-0", "c-0"}));

// ----- Version check (1), app login (4), notice (3), sign-up (2) -----

TEST_F(GCPacketTest, TheVersionReplyChangesGCInfoOnlyForTheLoginScreen) {
    // A script's answer stays until it is set again, so both requests below get this same reply
    // and only the asking screen differs.
    answerJson("1_update.php", R"({"result":"0","app_type":"2","game_svr":"http://g/","img_svr":"http://i/",
        "new_version":"9.9","new_url":"market://n"})");
    GCPacketUtil::getInstance()->requestAppVersion(shown(engine::Layer::create()));
    deliver();
    GCInfo* info = GCInfo::getInstance();
    // Still the address the fixture gave, although the reply named another one.
    EXPECT_EQ(info->getLoginServer(), server->url("/game/"));
    EXPECT_EQ(info->getAppType(), 0);

    GCPacketUtil::getInstance()->requestAppVersion(shown(RecordingLoginLayer::create()));
    deliver();
    EXPECT_EQ(info->getAppType(), 2);
    // From here GCInfo names hosts other than the loopback server, so a further game request in
    // this test would not be answered by it.
    EXPECT_EQ(info->getLoginServer(), "http://g/");
    EXPECT_EQ(info->getImageServer(), "http://i/");
    EXPECT_EQ(info->getLastAppVersion(), "9.9");
    EXPECT_EQ(info->getLastAppStoreUrl(), "market://n");
    // One call in total also proves that the first reply, for the plain layer, started no login
    // step.
    ASSERT_EQ(SeamLog::getInstance()->calls().size(), 1u);
    // A starts-with test: rfind with position 0 can only match at the beginning. The argument is
    // left out of the comparison.
    EXPECT_EQ(SeamLog::getInstance()->calls()[0].rfind("LoginLayer::checkDataVersion(", 0), 0u);
}

// The login screen records, at goGame, what GCInfo holds then.
class RecordingLogin : public RecordingLoginLayer {
public:
    static RecordingLogin* create() { return engine::createWithInit<RecordingLogin>(); }
    // Copies the values at the moment of the call instead of reading them after the frame. Were
    // the session stored after goGame, this copy would still hold s-1, while a later look at
    // GCInfo could not tell the difference.
    void goGame() override {
        session = GCInfo::getInstance()->getSession();
        userType = GCInfo::getInstance()->getUserType();
        cfgGames = GCInfo::getInstance()->getCFGGameInfo().size();
    }
    std::string session;
    // A value the reply does not send, so a test where goGame never ran cannot pass by chance.
    int userType = -1;
    size_t cfgGames = 0;
};

// The reply sends its numbers as strings: "3" must arrive as the int 3 and "99" as 99. The two
// cfg_game records must already be in GCInfo when goGame runs, hence the size of 2.
TEST_F(GCPacketTest, TheAppLoginStoresTheSessionAndRecordsBeforeGoGame) {
    answerJson("4_app_login.php", R"({"result":"0","session":"sess-new","user_type":"3","beginner_time":"99",
        "cfg_game":[{"no":"1"},{"no":"2"}],"cfg_date":[],"cfg_svr_date":[],"cfg_popup":[],"comeback":[]})");
    auto* login = shown(RecordingLogin::create());
    GCPacketUtil::getInstance()->requestAppLogin(login);
    deliver();
    EXPECT_EQ(login->session, "sess-new");
    EXPECT_EQ(login->userType, 3);
    EXPECT_EQ(login->cfgGames, 2u);
    EXPECT_EQ(GCInfo::getInstance()->getBeginnerTime(), 99);
}

TEST_F(GCPacketTest, TheCallbackFormsGetTheirTexts) {
    std::vector<std::string> texts;
    // The text is copied into the vector during the call, so nothing here depends on how long the
    // Ref lives afterwards.
    auto keep = [&](engine::Ref* r) { texts.push_back(static_cast<engine::RefString*>(r)->getString()); };
    GCPacketUtil* p = GCPacketUtil::getInstance();
    p->requestNotice(keep);
    // Each request is answered before the next one is sent, which fixes the order of the texts
    // compared below. No answer is set, so the server's default reply with result 0 serves all
    // four.
    deliver();
    p->requestAddFriend(keep, "b-1");
    deliver();
    p->requestRemoveFriend(keep, "b-2");
    deliver();
    p->requestSendMessage(keep, "b-3", "hi");
    deliver();
    // The two friend requests hand back the id they were called with; the notice and the message
    // hand back an empty text.
    EXPECT_EQ(texts, (std::vector<std::string>{"", "b-1", "b-2", ""}));
    EXPECT_FALSE(seamCalled("LoginLayer::checkUserId()"));
}

TEST_F(GCPacketTest, TheSignUpStoresTheUserAndCachesAGuest) {
    // The fixture signs in with type 1; the guest cache is checked here for type 0.
    GCInfo::getInstance()->setPlatformType(0);
    answerJson("2_signup.php", R"({"result":"0","user_id":"new-1","platform_id":"gp-9"})");
    GCPacketUtil::getInstance()->requestSignUp(shown(RecordingEditor<ProfileEditLayer>::create()), "n", 1, 1,
                                               "", "", nullptr, 0);
    deliver();
    EXPECT_EQ(GCInfo::getInstance()->getUserId(), "new-1");
    // The cache must hold the user id of the reply, the same one GCInfo gets, not the platform id
    // gp-9.
    EXPECT_EQ(GuestManager::getInstance()->getCachedGameId(), "new-1");
    EXPECT_EQ(SeamLog::getInstance()->calls(),
              std::vector<std::string>{"ProfileEditLayer::successNetwork()"});
}

TEST_F(GCPacketTest, TheClearAllNewRouteListsAgainBeforeTheMarksAreCleared) {
    auto* friends = shown(RecordingFriends<FriendsManagerLayerJp>::create());
    friends->setNetWorkFriendsType(2);
    GCPacketUtil::getInstance()->requestAllNewRemove(friends, 2);
    deliver();
    EXPECT_EQ(SeamLog::getInstance()->calls(),
              std::vector<std::string>{"FriendsManagerLayerJp::requestFriendsList()"});
}

// ----- Friend added (6), message sent (9), friend blocked (30) -----

enum class Added { RecommendClosed, FriendsManager, RowMarked, JpRowMarked, MiniProfile, Nothing };

// One value picks both the screen that asks and the outcome expected of it, through the two
// switches in the test.
struct AddedCase {
    const char* name;
    Added target;
};

class GCPacketFriendAddedTest : public GCPacketTest, public ::testing::WithParamInterface<AddedCase> {};

TEST_P(GCPacketFriendAddedTest, TheAskingScreenGoesOnAndTheBuddyJoinsTheList) {
    const AddedCase& c = GetParam();
    // The recommendation asks for its list as it is made (so the answer is set first); it stays
    // open with one.
    answerJson("5_today_buddy.php",
               R"({"result":"0","today_buddy":[{"user_id":"b-9","nickname":"Neo","level":"4"}]})");
    engine::Node* target = nullptr;
    // Set only for the two row cases, where it points to the same object as target but gives
    // access to the button and the mark.
    GCAddFreindsNode* row = nullptr;
    switch (c.target) {
        case Added::RecommendClosed:
            target = GCTodayRecommendFriendPopUp::create(nullptr);
            break;
        case Added::FriendsManager:
            target = RecordingFriends<FriendsManagerLayerJp>::create();
            break;
        case Added::RowMarked:
            target = row = GCAddFreindsNode::create("b-9", "Neo", 4, 0);
            break;
        case Added::JpRowMarked:
            target = row = GCAddJpFavoriteFreindsNode::create("b-9", "Neo", 4, 2);
            break;
        case Added::MiniProfile:
            target = RecordingMiniProfileJp::create("b-9");
            break;
        case Added::Nothing:
            break;
    }
    if (c.target != Added::Nothing) {
        ASSERT_NE(target, nullptr);
    }
    if (target) {
        scene->addChild(target);
        // The reply removes the recommendation from the scene. This extra reference keeps the
        // object alive so its parent can still be read afterwards; the release at the end gives it
        // back.
        target->retain();
    }
    GCSceneTest::deliver();
    // Showing a screen can itself send requests and log calls. These are answered first and wiped
    // here, so the log compared later holds only what the added friend caused.
    SeamLog::getInstance()->clear();
    // The button has to be visible beforehand, or finding it hidden after the reply would prove
    // nothing.
    if (row) {
        ASSERT_NE(row->getAddButton(), nullptr);
        ASSERT_TRUE(row->getAddButton()->isVisible());
    }
    answerJson("7_buddy_add.php", R"({"result":"0","buddy":{"id":"b-9","nick":"Neo","level":"4"}})");
    GCPacketUtil::getInstance()->requestAddFriend(target, "b-9");
    deliver();
    // One frame more than deliver runs, so work that the reply leaves for the next frame is done
    // before the checks.
    engine::TestDriver::step();

    // Checked for every case, including the one with a null target. The level is sent as "4" and
    // read as the int 4.
    BuddyInfo* buddy = BuddyManager::getInstance()->getBuddy("b-9");
    ASSERT_NE(buddy, nullptr) << "the buddy joins the list whatever asked";
    EXPECT_EQ(buddy->getNickName(), "Neo");
    EXPECT_EQ(buddy->getLevel(), 4);
    const bool done = findChild<GCCompleteFriend>(scene) != nullptr;
    EXPECT_EQ(done, c.target == Added::RecommendClosed);
    // Stays empty for the cases without a recorded step, so the comparison below then demands that
    // no step was logged.
    std::vector<std::string> calls;
    switch (c.target) {
        case Added::RecommendClosed:
            EXPECT_EQ(target->getParent(), nullptr) << "the recommendation closes";
            break;
        case Added::FriendsManager:
            calls = {"FriendsManagerLayerJp::completeAddFriend()"};
            break;
        case Added::RowMarked:
        case Added::JpRowMarked:
            EXPECT_FALSE(row->getAddButton()->isVisible());
            ASSERT_NE(row->getAddedMark(), nullptr);
            EXPECT_TRUE(row->getAddedMark()->isVisible());
            break;
        case Added::MiniProfile:
            calls = {"GCMiniProfilePopUpJp::requestProfileInfo()"};
            break;
        case Added::Nothing:
            break;
    }
    EXPECT_EQ(SeamLog::getInstance()->calls(), calls);
    // Only the recommendation may close; every other screen must still hang in the scene.
    if (c.target != Added::RecommendClosed && target) {
        EXPECT_EQ(target->getParent(), scene);
    }
    if (target) target->release();
}

INSTANTIATE_TEST_SUITE_P(Targets, GCPacketFriendAddedTest,
                         ::testing::Values(AddedCase{"RecommendPopUp", Added::RecommendClosed},
                                           AddedCase{"FriendsManager", Added::FriendsManager},
                                           AddedCase{"ListRow", Added::RowMarked},
                                           AddedCase{"JpFavouriteRow", Added::JpRowMarked},
                                           AddedCase{"MiniProfile", Added::MiniProfile},
                                           AddedCase{"NoTarget", Added::Nothing}),
                         [](const ::testing::TestParamInfo<AddedCase>& info) { return info.param.name; });

TEST_F(GCPacketTest, AMessageSentShowsItsToastAndTheTalkAsksForItsListAgain) {
    // The expected toast comes from the text table. The test stops if that entry is empty, since
    // searching for an empty text would prove nothing.
    const std::string sent = GCTextDb::getInstance()->getGameCenterText(549);
    ASSERT_FALSE(sent.empty());
    InfoListData partner;
    Json::Value row(Json::objectValue);
    row["id"] = "p-7";
    partner.setJsonData(row);
    GCMessageTalkPopUp* talk = GCMessageTalkPopUp::create(nullptr, partner, nullptr);
    ASSERT_NE(talk, nullptr);
    shown(talk);
    GCSceneTest::deliver();
    // Counted after the talk's opening requests are answered, so everything past this index was
    // caused by the message.
    const size_t before = seen().size();
    GCPacketUtil::getInstance()->requestSendMessage(talk, "p-7", "hi");
    // Both the message and the list it asks for again.
    GCSceneTest::deliver();
    EXPECT_TRUE(popupShows(sent));
    // After the message the talk asks for its list again (whose reply then fetches the partner's picture).
    std::vector<std::string> paths;
    for (const gcpackettest::Seen& r : seen()) paths.push_back(r.path);
    paths.erase(paths.begin(), paths.begin() + static_cast<long>(before));
    // A lower bound, not an exact count, because the partner's picture may follow. The order of
    // the first two matters: message first, then the list.
    ASSERT_GE(paths.size(), 2u);
    EXPECT_EQ(paths[0], "/game/8_msgbox_add.php");
    EXPECT_EQ(paths[1], "/game/8_msgbox_list_buddy.php");
    const size_t afterTalk = seen().size();

    // Another screen: the toast only.
    scene->removeChildByTag(ToastManager::kToastTag);
    ASSERT_FALSE(popupShows(sent));
    GCPacketUtil::getInstance()->requestSendMessage(shown(engine::Layer::create()), "p-7", "hi");
    deliver();
    EXPECT_TRUE(popupShows(sent));
    // Exactly one more request: a screen that is not the talk must not fetch the list.
    ASSERT_EQ(seen().size(), afterTalk + 1);
    EXPECT_EQ(seen().back().path, "/game/8_msgbox_add.php");
}

class GCPacketBlockTest : public GCPacketTest, public ::testing::WithParamInterface<int> {};

TEST_P(GCPacketBlockTest, ABlockedFriendLeavesTheBuddyListWhateverAsked) {
    // Two buddies, so the test can tell "the named one leaves" from "the list is emptied".
    GameAdaptor::AddBuddy(R"({"id":"b-5","nick":"Kim","level":"2"})");
    GameAdaptor::AddBuddy(R"({"id":"b-6","nick":"Lee","level":"3"})");
    ASSERT_NE(BuddyManager::getInstance()->getBuddy("b-5"), nullptr);
    engine::Node* target = nullptr;
    switch (GetParam()) {
        case 1:
            target = shown(RecordingVisit::create());
            break;
        case 2:
            target = shown(engine::Layer::create());
            break;
        case 3: {
            // Closed while its request was out.
            target = shown(RecordingVisit::create());
            break;
        }
        default:
            break;
    }
    GCPacketUtil::getInstance()->requestFriendsBlock(target, "b-5");
    // Removed after the request went out and before its reply is handled. From here target may no
    // longer exist, so the checks below go by the parameter and never touch the pointer.
    if (GetParam() == 3) target->removeFromParent();
    deliver();
    EXPECT_EQ(BuddyManager::getInstance()->getBuddy("b-5"), nullptr);
    EXPECT_NE(BuddyManager::getInstance()->getBuddy("b-6"), nullptr);
    const std::vector<std::string> calls = GetParam() == 1
                                               ? std::vector<std::string>{"VisitLayer::requestResetList()"}
                                               : std::vector<std::string>{};
    EXPECT_EQ(SeamLog::getInstance()->calls(), calls);
}

std::string blockCaseName(const ::testing::TestParamInfo<int>& info) {
    // Indexed by the parameter, so the order and the length must match the values 0 to 3 given to
    // the suite below; a new case needs a name here too.
    static const char* const names[] = {"NoTarget", "VisitLayer", "AnotherScreen", "ClosedScreen"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Targets, GCPacketBlockTest, ::testing::Values(0, 1, 2, 3), blockCaseName);

TEST_F(GCPacketTest, TheStoryPostReplyGrantsOnTheAwardWindowThatPosted) {
    GCInfo::getInstance()->setPlatformType(AwardRewardLayer::kPlatformRidiv);
    AwardRewardLayer* award = AwardRewardLayer::create(1, 1, 0, 10, 0);
    ASSERT_NE(award, nullptr);
    shown(award);
    ASSERT_NE(award->getPostButton(), nullptr);
    // Must be enabled first, so that finding it disabled later can be put down to the reply.
    ASSERT_TRUE(award->getPostButton()->isEnabled());
    answerJson("41_story.php", R"({"result":"0","reward_type":"1","reward_qty":"5"})");
    GCPacketUtil::getInstance()->requestRidivStoryPost(award, 1, 3);
    deliver();
    EXPECT_FALSE(award->getPostButton()->isEnabled());
    EXPECT_NE(findChild<RewardAchievePopupLayer>(scene), nullptr);
    EXPECT_TRUE(popupShows(GCTextDb::getInstance()->getGameCenterText(AwardRewardLayer::kPostToastNo)));

    // The reply for another screen grants nothing.
    scene->removeChildByTag(ToastManager::kToastTag);
    GCPacketUtil::getInstance()->requestRidivStoryPost(shown(engine::Layer::create()), 1, 3);
    deliver();
    EXPECT_EQ(scene->getChildByTag(ToastManager::kToastTag), nullptr);
}

// ----- Event notices (96) -----

struct NoticeCase {
    const char* name;
    // A JSON array as text, put into the reply unquoted so that it can also hold entries that are
    // not strings.
    const char* list;
    // Above zero means the notice view must be open; zero means it must not appear.
    size_t pages;
    int refusals;
};

class GCPacketEventNoticeTest : public GCPacketTest, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(GCPacketEventNoticeTest, OnlyWebAddressesOpen) {
    const NoticeCase& c = GetParam();
    edition::set(2);
    answerJson("105_app_notify_event.php", std::string(R"({"result":"0","noti_list":)") + c.list + "}");
    GCPacketUtil::getInstance()->requestJpEventNotice();
    deliver();
    auto* view = findChild<GCEventNoticeWebViewLayer>(scene);
    EXPECT_EQ(view != nullptr, c.pages > 0);
    int refused = 0;
    // Each matching log line adds one, as the comparison yields 0 or 1.
    for (const std::string& line : engine::Journal::instance().lines("log"))
        refused += line.find("event notice address refused") != std::string::npos;
    EXPECT_EQ(refused, c.refusals);
}

// In Mixed the https address and the upper-case HTTP one pass, while javascript and file are
// refused, giving 2 and 2. In AllRefused the foreign scheme, the empty string and the number 123
// count as three refusals and no view opens. Mixed needs the x delimiter in its raw string,
// because alert(1) followed by a quote would end a plain one.
INSTANTIATE_TEST_SUITE_P(
    Lists, GCPacketEventNoticeTest,
    ::testing::Values(NoticeCase{"Empty", "[]", 0, 0},
                      NoticeCase{"Mixed",
                                 R"x(["https://e/1","javascript:alert(1)","HTTP://E/2","file:///x"])x", 2, 2},
                      NoticeCase{"AllRefused", R"(["intent://x","",123])", 0, 3}),
    [](const ::testing::TestParamInfo<NoticeCase>& info) { return info.param.name; });

// ----- System check -----

TEST_F(GCPacketTest, TheSystemCheckOpensItsPageGoesOnOrShowsItsCode) {
    auto* login = shown(RecordingLoginLayer::create());
    GCPacketUtil* p = GCPacketUtil::getInstance();
    answerJson("1_issue.php", R"({"result":"0","url":"https://n/sys","btn_ok":"1","btn_game":"2"})");
    p->requestCheckSystem(login);
    deliver();
    EXPECT_EQ(last().path, "/sys/1_issue.php");
    EXPECT_EQ(jsonwire::compact(last().body),
              jsonwire::compact(parse(R"({"store_no":1,"app_version":")" +
                                      GCInfo::getInstance()->getAppVerSion() + "\"}")));
    // The refused address is replaced by the default page under the content server, but the button
    // values still come from this reply, hence "1,0" at the end of the expected call.
    answerJson("1_issue.php", R"({"result":"0","url":"javascript:x","btn_ok":"1","btn_game":"0"})");
    p->requestCheckSystem(login);
    deliver();
    answerJson("1_issue.php", R"({"result":"101"})");
    p->requestCheckSystem(login);
    deliver();
    EXPECT_EQ(SeamLog::getInstance()->calls(),
              (std::vector<std::string>{
                  "LoginLayer::showSystem(https://n/sys,1,2)",
                  "LoginLayer::showSystem(" + server->url("/cdn/") + "noti/notice_default.htm,1,0)"}));
    // Result 101 shows no system page and goes on to the version check instead; that is why three
    // requests leave only two showSystem calls.
    EXPECT_EQ(login->appVersionChecks(), 1);
    EXPECT_TRUE(logged("system notice address refused: javascript:x"));

    answerJson("1_issue.php", R"({"result":"3106"})");
    p->requestCheckSystem(login);
    deliver();
    EXPECT_EQ(p->getLastErrorCode(), 3106);

    // Unreadable: the default page; another screen: only the indicator goes.
    answerWith("1_issue.php", {200, "garbage"});
    p->requestCheckSystem(login);
    deliver();
    EXPECT_NE(findChild<GCSystemWebViewLayer>(scene), nullptr);
    SeamLog::getInstance()->clear();
    answerJson("1_issue.php", R"({"result":"101"})");
    p->requestCheckSystem(shown(engine::Layer::create()));
    deliver();
    EXPECT_FALSE(loadingShown());
    // Still 1 from the login screen's own request: neither the unreadable reply nor the one for
    // the plain layer started another version check.
    EXPECT_EQ(login->appVersionChecks(), 1);
}

TEST_F(GCPacketTest, TheSystemCheckLeavesTheRequestTypeAsItWas) {
    GCPacketUtil* p = GCPacketUtil::getInstance();
    p->requestProfile(shown(engine::Layer::create()), "b");
    deliver();
    p->requestCheckSystem(shown(RecordingLoginLayer::create()));
    // Read while the system check is still out; 8 is the type left by the profile request. The
    // deliver after it lets the exchange finish before the server is torn down.
    EXPECT_EQ(p->getRequestType(), 8);
    deliver();
}

// ----- Upload, picture fetch, polls -----

TEST_F(GCPacketTest, TheUploadReachesTheScreenThatUploadedEvenAfterAnotherRequest) {
    // The image server answers in plain JSON without the ret/size/data line. Here result "1" means
    // stored, whereas the framed scripts in these tests report success with "0".
    answerWith("set_photo.php", {200, R"({"result":"1"})"});
    auto* edit = shown(RecordingEditor<ProfileEditLayer>::create());
    GCPacketUtil* p = GCPacketUtil::getInstance();
    // The bytes FB FF split into the six-bit values 62, 63 and 60. Standard Base64 writes them as
    // "+/8="; the body below expects "()8=", so this pair covers both characters in which the own
    // table differs.
    p->requestSetImage(edit, "\xFB\xFF", 2);
    // Sent before the upload is answered, so it becomes the current request. The upload's reply
    // must still find the editor and not this layer.
    p->requestProfile(shown(engine::Layer::create()), "b");
    deliver();
    gcpackettest::Seen upload;
    // Picked by path because the profile request is in the list too and the order of arrival is
    // not fixed.
    for (const auto& s : seen())
        if (s.path == "/img/set_photo.php") upload = s;
    EXPECT_EQ(upload.raw.rfind("photo=", 0), 0u);
    EXPECT_EQ(
        jsonwire::compact(upload.body),
        jsonwire::compact(parse(
            R"({"photo_data":"()8=","photo_name":"a6048cbdca02ecd493761171122c6735","user_id":"u-1","session":"s-1"})")))
        << "photo_name is the MD5 of the user id";
    EXPECT_EQ(SeamLog::getInstance()->calls(),
              (std::vector<std::string>{"ProfileEditLayer::setPictureUpdate(true)",
                                        "ProfileEditLayer::requestPicture()"}));
}

TEST_F(GCPacketTest, AnUploadNotStoredMarksThePictureNotUpdated) {
    answerWith("set_photo.php", {200, R"({"result":"0"})"});
    GCPacketUtil::getInstance()->requestSetImage(shown(RecordingEditor<ProfileEditLayerJp>::create()), "x",
                                                 1);
    deliver();
    // Only the mark is logged: without a stored picture the editor must not go on to
    // requestPicture.
    EXPECT_EQ(SeamLog::getInstance()->calls(),
              std::vector<std::string>{"ProfileEditLayerJp::setPictureUpdate(false)"});
}

TEST_F(GCPacketTest, ThePhotoNameIsTheMd5OfTheUserId) {
    GCInfo::getInstance()->setUserId("abc");
    GCPacketUtil::getInstance()->requestSetImage(nullptr, "x", 1);
    deliver();
    // The well-known MD5 test value for "abc". The null target shows that the request goes out
    // without a screen.
    EXPECT_EQ(last().body["photo_name"], Json::Value("900150983cd24fb0d6963f7d28e17f72"));
}

TEST_F(GCPacketTest, AnUnreadableUploadReplyShowsTheNetworkPopup) {
    answerWith("set_photo.php", {200, "not json"});
    GCPacketUtil::getInstance()->requestSetImage(shown(RecordingEditor<ProfileEditLayer>::create()), "x", 1);
    deliver();
    EXPECT_TRUE(popupShows(GCClientTextDb::getInstance()->getNetWorkText(1)));
}

TEST_F(GCPacketTest, ThePictureFetchCarriesItsTagBack) {
    // The raw image bytes, not a framed line, since the fetch goes to a full address and its body
    // is the picture.
    answerWith("pic.png", {200, testsupport::onePixelPng()});
    std::string tag, bytes;
    GCPacketUtil::getInstance()->requestGetImageByUrl(
        server->url("/img/pic.png"),
        [&](engine::HttpClient*, engine::HttpResponse* r) {
            // The tag travels on the request and is read back through the response, which lets one
            // handler tell several fetches apart.
            tag = r->getHttpRequest()->getTag();
            GCHttpClientHelper::parseGetPhoto(r, bytes);
        },
        "key:77");
    deliver();
    EXPECT_EQ(tag, "key:77");
    EXPECT_EQ(bytes, testsupport::onePixelPng());
    EXPECT_EQ(last().method, "GET");
}

TEST_F(GCPacketTest, ThePollsKeepTheirOwnSlotAndStampAndNeverTouchTheCurrentRequest) {
    GCPacketUtil* p = GCPacketUtil::getInstance();
    auto* screen = shown(engine::Layer::create());
    // Makes type 8 and this screen the current request; the polls below must leave both as they
    // are.
    p->requestProfile(screen, "b");
    deliver();
    int first = 0, second = 0, chat = 0;
    p->requestLotteryDisplay(3, [&](engine::HttpClient*, engine::HttpResponse*) { ++first; });
    p->requestLotteryDisplay(4, [&](engine::HttpClient*, engine::HttpResponse*) { ++second; });
    p->requestFranChiseNewMsg(0, [&](engine::HttpClient*, engine::HttpResponse*) { ++chat; });
    // Checked while the polls are still out, so a poll that took over the current request only
    // until its reply would be caught as well.
    EXPECT_EQ(p->getRequestType(), 8);
    EXPECT_EQ(p->getTarget(), screen);
    deliver();
    EXPECT_EQ(first, 0) << "the older reply goes to the newest handler";
    // Both lottery polls share one slot, so the second handler replaces the first and receives
    // both replies. The chat poll has its own slot and counts separately.
    EXPECT_EQ(second, 2);
    EXPECT_EQ(chat, 1);
    std::vector<std::string> bodies;
    for (const auto& s : seen())
        if (s.path != "/game/8_get_profile.php") bodies.push_back(s.path + " " + jsonwire::compact(s.body));
    // The polls are out at the same time and may arrive in any order, so the lines are sorted
    // before they are compared.
    std::sort(bodies.begin(), bodies.end());
    EXPECT_EQ(bodies, (std::vector<std::string>{"/game/23_get_giftbox_display.php {\"times_no\":3}\n",
                                                "/game/23_get_giftbox_display.php {\"times_no\":4}\n",
                                                "/game/polling_31_frn_msg_read.php "
                                                "{\"idx_no\":0,\"session\":\"s-1\",\"user_id\":\"u-1\"}\n"}));

    // Sent, cleared, answered: dropped; sent after the clear in the same second: delivered.
    p->requestFranChiseNewMsg(5, [&](engine::HttpClient*, engine::HttpResponse*) { ++chat; });
    HttpClientHelper::getInstance()->clear();
    deliver();
    // Unchanged: the clear came before the frame that would have handed over this reply.
    EXPECT_EQ(chat, 1);
    p->requestFranChiseNewMsg(6, [&](engine::HttpClient*, engine::HttpResponse*) { ++chat; });
    deliver();
    EXPECT_EQ(chat, 2);
}

// ----- Secrets -----

TEST_F(GCPacketTest, NoSessionTokenHeaderOrPasswordReachesTheLogOrTheSettings) {
    host::ScriptedHost::ridivLoginSucceeds(
        "r-1", parse(R"({"accessToken":"TOK-SECRET","ridivHeader":"HDR-SECRET"})"));
    RidivManager::getInstance()->login([](const Json::Value&) {}, [] {});
    // Runs the frame for the scripted login, so its token and header are there before the friend
    // list is asked for.
    engine::TestDriver::step();
    GCInfo::getInstance()->setSession("SESS-SECRET");
    answerJson("4_app_login.php", R"({"result":"0","session":"NEWSESS-SECRET"})");
    GCPacketUtil* p = GCPacketUtil::getInstance();
    auto* screen = shown(engine::Layer::create());
    p->requestRidivFriendList(screen);
    deliver();
    p->requestJpIdLogin(screen, "jp", "PW-SECRET");
    deliver();
    p->requestJpSetPassword(screen, "u", "PASSWD-SECRET");
    deliver();
    p->requestSocialFriendListByServer(screen, "FB-SECRET", 0);
    deliver();
    p->requestAppLogin(screen);
    deliver();
    // Proves that the reply was read and its session stored; otherwise the searches below would
    // pass on a value that never went through the code.
    ASSERT_EQ(GCInfo::getInstance()->getSession(), "NEWSESS-SECRET");
    // Writes pending settings to disk, because the check reads the file and not the values in
    // memory.
    engine::UserDefault::getInstance()->flush();
    const std::string settings = engine::FileUtils::getInstance()->getStringFromFile(
        engine::UserDefault::getInstance()->getFilePath());
    // The new session needs no entry of its own: the old session's text is its tail, so the one
    // search finds either of them.
    for (const char* secret :
         {"TOK-SECRET", "HDR-SECRET", "SESS-SECRET", "PW-SECRET", "PASSWD-SECRET", "FB-SECRET"}) {
        EXPECT_FALSE(logged(secret)) << secret;
        EXPECT_EQ(settings.find(secret), std::string::npos) << secret;
    }
    // The mask must appear, so the searches above did not pass merely because nothing was logged.
    EXPECT_TRUE(logged("***"));
}

}  // namespace
