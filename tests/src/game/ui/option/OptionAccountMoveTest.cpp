// The account tabs' move of the device account to a Google Play games account (the search reply's
// roads, the link and its reply, the sign-out of a decline) and the device connect by code, with the
// requests over the loopback server and the host's sign-in answers.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "OptionTestSupport.h"
#include "base/util/Edition.h"
#include "db/DataDB.h"
#include "engine/Director.h"
#include "engine/UserDefault.h"
#include "engine/text/Label.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/LogoutManager.h"
#include "game/ui/option/OptionConnectLayerKrFree.h"
#include "game/ui/option/OptionSocialLayerGl.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/popup/DeviceConnectCodeCreatePopupLayerGl.h"
#include "game/ui/popup/DeviceConnectCodeInputPopupLayerGl.h"
#include "game/ui/popup/UserLoadCheckPopupLayerGl.h"
#include "gamecenter/GCInfo.h"
#include "host/ScriptedHost.h"
#include "platform/MyDevice.h"
#include "src/support/SceneQuery.h"

using namespace engine;
using host::ScriptedHost;

namespace {

constexpr const char* kOpenUser = "gc-user-1";  // the fixture's user id when the tab is built
// The id the scripted sign-in hands back, expected later as the platform id in GCInfo and in the
// requests.
constexpr const char* kGoogleId = "gp-1";

// Counts logouts only while it lives. The tests create it after the tab is open, so whatever
// opening the tab causes is not counted.
class LogoutSpy : public ILogoutObserver {
public:
    LogoutSpy() { LogoutManager::getInstance()->attach(this); }
    ~LogoutSpy() { LogoutManager::getInstance()->detach(this); }
    void onLogout() override { ++count; }
    int count = 0;
};

std::string guestGameId() {
    // The default tells a missing key from a cleared one: a finished move leaves "", an untouched
    // guest leaves "guest-g", and "unset" matches neither.
    return UserDefault::getInstance()->getStringForKey("guest_game_id_key", "unset");
}

// Starts each test as a device account: platform type 6 with the device's UUID as platform id, and
// the Google switch off. A test opens a tab, signs in with a chosen search reply and follows the
// popup or change of account that results.
class OptionAccountMoveTest : public OptionFixture {
protected:
    void SetUp() override {
        OptionFixture::SetUp();
        edition::set(3);
        ScriptedHost::guestIdentity("guest-p", "guest-g");
        GCInfo::getInstance()->setPlatformType(6);
        GCInfo::getInstance()->setPlatformId(MyDevice::getInstance()->getUUID());
        ConfigManager::getInstance()->setGameCenterConnect(false);
        // The map is read through `this` when a request comes in, not when the answer is set, so a
        // test can add or replace replies after the tab is open.
        server->setAnswer([this](const std::string& path, const Json::Value&) {
            // Matches on the end of the path, so the key "202_search.php" serves that script in
            // whatever folder it sits. The length is compared first because the subtraction would
            // wrap round for a path shorter than the key.
            for (const auto& r : replies)
                if (path.size() >= r.first.size() &&
                    path.compare(path.size() - r.first.size(), r.first.size(), r.first) == 0)
                    return r.second;
            // A script without an entry succeeds, so a test sets replies only for the requests it
            // is about.
            Json::Value ok(Json::objectValue);
            ok["result"] = 0;
            return ok;
        });
    }
    // The edition's tab on the scene, its platform check answered.
    OptionAccountPage* openTab(int locale) {
        // Set before the tab is built. Locale 3 gives the global tab and any other value the
        // stand-alone one, for which the cases use 4.
        edition::set(locale);
        OptionAccountPage* tab = nullptr;
        if (locale == 3)
            tab = showTab<OptionSocialLayerGl>();
        else
            tab = showTab<OptionConnectLayerKrFree>();
        settle();
        return tab;
    }
    static const char* searchScript(int locale) { return locale == 3 ? "202_search.php" : "302_search.php"; }
    // Switches Google Play games on with the search answered by these members ("result" "0").
    void signInAndSearch(OptionAccountPage* tab, int locale,
                         const std::map<std::string, std::string>& reply) {
        Json::Value r(Json::objectValue);
        r["result"] = "0";
        for (const auto& m : reply) r[m.first] = m.second;
        // Replaces the reply of an earlier sign-in, so one test can run several searches with
        // different outcomes.
        replies[searchScript(locale)] = r;
        ScriptedHost::googleSignInSucceeds(kGoogleId);
        // Counted beforehand because the loops sign in more than once per test and the recorded
        // requests add up; exactly one more must follow, and the last one is then this sign-in's.
        const size_t searches = bodies(searchScript(locale)).size();
        // Activating the switch flips it, so it has to start from off for the press to mean a
        // sign-in.
        tab->getGameCenterSwitch()->setSelectedIndex(0);  // an earlier sign-in may show it on
        tab->getGameCenterSwitch()->activate();
        settle();
        // A fatal failure leaves only this helper, not the test that called it, so the callers
        // check for the expected popup themselves.
        ASSERT_EQ(bodies(searchScript(locale)).size(), searches + 1);
        const Json::Value search = bodies(searchScript(locale)).back();
        EXPECT_EQ(search["platform_type"].asInt(), 2);
        EXPECT_EQ(search["platform_id"].asString(), kGoogleId);
        EXPECT_EQ(search["device_id"].asString(), MyDevice::getInstance()->getUUID());
    }
    // The message box on the scene that shows this row's message.
    static BasePopupLayer* box(int row) {
        // A box is recognised by its text: the row's message is read from the data and compared
        // with the label of each direct child of the scene. Null means that the row does not exist
        // or that no box shows it, so a test that expects a box checks for null or leaves that to
        // press().
        PopupData* data = DataDB::getInstance()->getPopupData(row);
        if (!data) return nullptr;
        for (Node* child : Director::getInstance()->getRunningScene()->getChildren())
            if (auto* b = dynamic_cast<BasePopupLayer*>(child))
                if (b->getMsgLabel() && b->getMsgLabel()->getString() == data->getMsg()) return b;
        return nullptr;
    }
    // Takes the popups left by a case off the scene.
    static void clearPopups() {
        // Collected first and removed afterwards, because removing a child changes the list being
        // walked.
        Scene* running = Director::getInstance()->getRunningScene();
        std::vector<Node*> popups;
        for (Node* child : running->getChildren())
            if (dynamic_cast<PopupLayer*>(child)) popups.push_back(child);
        for (Node* popup : popups) popup->removeFromParent();
    }
    static int boxes() {
        // Counts by the wider PopupLayer type, so the account check is included along with the
        // message boxes.
        int n = 0;
        for (Node* child : Director::getInstance()->getRunningScene()->getChildren())
            n += dynamic_cast<PopupLayer*>(child) != nullptr;
        return n;
    }
    // Presses the box's button of that frame (without ".png").
    static void press(Node* popup, const std::string& frame) {
        // A null popup ends in the assertion below instead of a crash, so press(box(row), ...) can
        // be written without checking the box first.
        auto* item = dynamic_cast<MenuItem*>(popup ? named(popup, frame) : nullptr);
        ASSERT_NE(item, nullptr) << frame;
        item->activate();
    }
    static void failNextGoogleSignOut() {
        // Applies to the next sign-out call only, so it has to be armed after the sign-in and just
        // before the decline. The host completes the call with status 0, after which the tab is
        // expected to stay signed in.
        ScriptedHost::onNextCall(
            host::classes::kGooglePlus, "signOutFromGplus",
            host::Reply{host::HostValue(),
                        {host::Answer{host::NativeCall{host::natives::kGooglePlusComplete,
                                                       {host::HostValue::ofString(R"({"status":0})")}},
                                      1}}});
    }
    // A completed sign-out brings back the device account of SetUp(): type 6, the device's UUID,
    // and no platform user id.
    void expectSignedOut(OptionAccountPage* tab) {
        EXPECT_TRUE(showsOff(tab->getGameCenterSwitch()));
        EXPECT_FALSE(ConfigManager::getInstance()->isGameCenterConnect());
        EXPECT_EQ(GCInfo::getInstance()->getPlatformType(), 6);
        EXPECT_EQ(GCInfo::getInstance()->getPlatformId(), MyDevice::getInstance()->getUUID());
        EXPECT_EQ(GCInfo::getInstance()->getPlatformUserId(), "");
    }

    // Keyed by script name without a folder. Entries last for the whole test, across the passes of
    // a loop.
    std::map<std::string, Json::Value> replies;
};

// ----- The search reply's roads, seen from the tab -----

struct SearchCase {
    const char* name;
    int locale;
    // Members added to the search reply beside its result "0". An id left out of the map is
    // missing from the reply, not empty.
    std::map<std::string, std::string> reply;
    int row;             // the message box shown (0: none)
    bool accountCheck;   // the account check popup shows
    const char* userId;  // the user id afterwards
    // Separate from `login` because a move can finish without a logout: when the account found is
    // the one already open, the guest id is cleared but nobody is sent back to login.
    bool guestCleared;   // the move finished
    bool login;          // and went back to login
};

class OptionAccountSearchTest : public OptionAccountMoveTest,
                                public ::testing::WithParamInterface<SearchCase> {};

TEST_P(OptionAccountSearchTest, TheReplyPicksTheRoad) {
    const SearchCase& c = GetParam();
    OptionAccountPage* tab = openTab(c.locale);
    ASSERT_NE(tab, nullptr);
    LogoutSpy spy;
    signInAndSearch(tab, c.locale, c.reply);
    // Both rows are tested in both directions, so a case fails if its box is missing and also if
    // the other box shows.
    EXPECT_EQ(box(7011) != nullptr, c.row == 7011);
    EXPECT_EQ(box(7014) != nullptr, c.row == 7014);
    EXPECT_EQ(testsupport::findInRunningScene<UserLoadCheckPopupLayerGl>() != nullptr, c.accountCheck);
    // Without a box or an account check the road must be silent, so popups of other kinds are
    // ruled out too.
    if (c.row == 0 && !c.accountCheck) {
        EXPECT_EQ(boxes(), 0);
    }
    EXPECT_EQ(GCInfo::getInstance()->getUserId(), c.userId);
    EXPECT_EQ(guestGameId(), c.guestCleared ? "" : "guest-g");
    EXPECT_EQ(spy.count, c.login ? 1 : 0);
    // Whichever road is taken, the Google sign-in itself stands at this point; only declining a
    // popup undoes it.
    EXPECT_TRUE(showsOn(tab->getGameCenterSwitch()));
    EXPECT_EQ(GCInfo::getInstance()->getPlatformType(), 2);
    EXPECT_EQ(GCInfo::getInstance()->getPlatformId(), kGoogleId);
}

// Equal ids set the user id and do nothing more. With a platform id alone, the global edition asks
// through the account check, while the stand-alone edition loads "p-2" at once, clears the guest
// id and logs out. With a device id alone, chk_platform decides: "0" offers the link (row 7011)
// and "1" refuses it (row 7014). In both of those the open user stays.
const SearchCase kSearches[] = {
    {"BothIdsEqual", 3, {{"puser_id", "p-1"}, {"duser_id", "p-1"}}, 0, false, "p-1", false, false},
    {"PlatformIdOnly",
     3,
     {{"puser_id", "p-2"}, {"pnickname", "Pat"}, {"plevel", "4"}},
     0,
     true,
     kOpenUser,
     false,
     false},
    {"BothIdsDiffer", 3, {{"puser_id", "p-2"}, {"duser_id", "d-1"}}, 0, true, kOpenUser, false, false},
    {"PlatformIdOnlyStandAlone", 4, {{"puser_id", "p-2"}}, 0, false, "p-2", true, true},
    {"PlatformIdOnlyStandAloneSameAccount", 4, {{"puser_id", kOpenUser}}, 0, false, kOpenUser, true, false},
    {"DeviceIdOnly", 3, {{"duser_id", "d-1"}, {"chk_platform", "0"}}, 7011, false, kOpenUser, false, false},
    {"DeviceIdOnlyStandAlone",
     4,
     {{"duser_id", "d-1"}, {"chk_platform", "0"}},
     7011,
     false,
     kOpenUser,
     false,
     false},
    {"DeviceIdOnlyTaken",
     3,
     {{"duser_id", "d-1"}, {"chk_platform", "1"}},
     7014,
     false,
     kOpenUser,
     false,
     false},
};
// The case name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Roads, OptionAccountSearchTest, ::testing::ValuesIn(kSearches),
                         [](const ::testing::TestParamInfo<SearchCase>& info) { return info.param.name; });

// ----- Yes on the link offer -----

struct LinkCase {
    const char* name;
    int locale;
    // Returned by the search as the device's account and then expected as the user_id of the link
    // request.
    const char* deviceUser;
    Json::Value result;
    const char* userId;
    bool guestCleared;
    bool login;
};

class OptionAccountLinkTest : public OptionAccountMoveTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(OptionAccountLinkTest, TheUserIdFollowsTheLinksSuccess) {
    const LinkCase& c = GetParam();
    // Each edition links through its own script; the test also checks that the other edition's
    // script is not called.
    const char* script = c.locale == 3 ? "202_assign.php" : "302_add_platform.php";
    Json::Value reply(Json::objectValue);
    reply["result"] = c.result;
    replies[script] = reply;
    OptionAccountPage* tab = openTab(c.locale);
    ASSERT_NE(tab, nullptr);
    // Created before the sign-in, so a logout caused by the search would be counted as well.
    LogoutSpy spy;
    signInAndSearch(tab, c.locale, {{"duser_id", c.deviceUser}, {"chk_platform", "0"}});
    ASSERT_NE(box(7011), nullptr);
    server->hold();  // the reply may not come within the press's frames
    press(box(7011), "popup_btn_yes");
    EXPECT_EQ(GCInfo::getInstance()->getUserId(), kOpenUser) << "nothing changes before the reply";
    server->release();
    settle();
    const auto sent = bodies(script);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["user_id"].asString(), c.deviceUser);
    EXPECT_EQ(sent[0]["platform_type"].asInt(), 2);
    EXPECT_EQ(sent[0]["platform_id"].asString(), kGoogleId);
    EXPECT_EQ(sent[0]["device_id"].asString(), MyDevice::getInstance()->getUUID());
    EXPECT_TRUE(bodies(c.locale == 3 ? "302_add_platform.php" : "202_assign.php").empty());
    EXPECT_EQ(GCInfo::getInstance()->getUserId(), c.userId);
    EXPECT_EQ(guestGameId(), c.guestCleared ? "" : "guest-g");
    EXPECT_EQ(spy.count, c.login ? 1 : 0);
    // Holds for refused links too: a refusal leaves the account unmoved but does not sign the
    // platform out.
    EXPECT_EQ(GCInfo::getInstance()->getPlatformType(), 2);
}

// Result 0 moves the user id to the linked account and clears the guest id; the logout follows
// only if the id changed, "gc-user-1" to "d-1". Linking the account already open therefore
// finishes without a logout. Result 5 leaves the user id and the guest id as they were.
const LinkCase kLinks[] = {
    {"Linked", 3, "d-1", Json::Value(0), "d-1", true, true},
    {"LinkedToTheOpenAccount", 3, kOpenUser, Json::Value(0), kOpenUser, true, false},
    {"Refused", 3, "d-1", Json::Value(5), kOpenUser, false, false},
    {"AddedStandAlone", 4, "d-1", Json::Value(0), "d-1", true, true},
    {"RefusedStandAlone", 4, "d-1", Json::Value(5), kOpenUser, false, false},
};
INSTANTIATE_TEST_SUITE_P(Replies, OptionAccountLinkTest, ::testing::ValuesIn(kLinks),
                         [](const ::testing::TestParamInfo<LinkCase>& info) { return info.param.name; });

// ----- OK on the account check -----

class OptionAccountCheckTest : public OptionAccountMoveTest, public ::testing::WithParamInterface<int> {};

// Both editions end with "p-2" loaded, the guest id cleared and one logout, but they get there
// differently: the global one through a link request, the stand-alone one within the callback
// itself.
TEST_P(OptionAccountCheckTest, OkLoadsThePlatformAccount) {
    const int locale = GetParam();
    OptionAccountPage* tab = openTab(locale);
    ASSERT_NE(tab, nullptr);
    LogoutSpy spy;
    // The stand-alone search loads a platform-only account itself, so both ids come back here.
    signInAndSearch(tab, locale, {{"puser_id", "p-2"}, {"duser_id", "d-1"}});
    auto* check = testsupport::findInRunningScene<UserLoadCheckPopupLayerGl>();
    ASSERT_NE(check, nullptr);
    check->menuOkCallback(nullptr);
    if (locale == 3) {
        // Checked before settle(), while the link's reply has not been handled.
        EXPECT_EQ(GCInfo::getInstance()->getUserId(), kOpenUser) << "set once the link is made";
        settle();
        const auto sent = bodies("202_assign.php");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]["user_id"].asString(), "p-2");
        EXPECT_EQ(sent[0]["platform_type"].asInt(), 2);
        EXPECT_EQ(sent[0]["platform_id"].asString(), kGoogleId);
    } else {
        // There is no settle() on this side, so the checks after the branch also prove that the
        // stand-alone load needs no further frames.
        EXPECT_TRUE(bodies("302_add_platform.php").empty()) << "loaded at once";
        EXPECT_TRUE(bodies("202_assign.php").empty());
    }
    EXPECT_EQ(GCInfo::getInstance()->getUserId(), "p-2");
    EXPECT_EQ(guestGameId(), "");
    EXPECT_EQ(spy.count, 1);
}

INSTANTIATE_TEST_SUITE_P(Editions, OptionAccountCheckTest, ::testing::Values(3, 4));

// ----- Declines sign the platform out -----

struct DeclineCase {
    const char* name;
    std::map<std::string, std::string> reply;
    // Looks its popup up when it is called, not when the table is built, because the popup exists
    // only after that pass has signed in.
    std::function<void()> decline;
};

TEST_F(OptionAccountMoveTest, DeclinesSignOutAndStoreTheDevice) {
    const DeclineCase cases[] = {
        {"NoOnTheLinkOffer",
         {{"duser_id", "d-1"}, {"chk_platform", "0"}},
         [] { press(box(7011), "popup_btn_no"); }},
        {"CancelOnTheAccountCheck",
         {{"puser_id", "p-2"}},
         [] { testsupport::findInRunningScene<UserLoadCheckPopupLayerGl>()->menuCancelCallback(nullptr); }},
        {"OkOnTheRefusal",
         {{"duser_id", "d-1"}, {"chk_platform", "1"}},
         [] { press(box(7014), "popup_btn_ok"); }},
    };
    for (const DeclineCase& c : cases) {
        // Each of the three declines runs with a sign-out that works and one that fails, six
        // passes in all, on the same scene and singletons. Each pass therefore has to clear what
        // the one before it left.
        for (bool signOutFails : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (signOutFails ? " sign-out fails" : ""));
            clearPopups();
            // A pass whose sign-out failed leaves type 2 behind, and the next tab has to open on a
            // device account again.
            GCInfo::getInstance()->setPlatformType(6);
            OptionAccountPage* tab = openTab(3);
            ASSERT_NE(tab, nullptr);
            signInAndSearch(tab, 3, c.reply);
            ASSERT_EQ(boxes(), 1);
            if (signOutFails) failNextGoogleSignOut();
            // Taken after the sign-in, so that only the sign-out made by the decline is counted.
            const int signOuts = hostCalls("signOutFromGplus");
            c.decline();
            settle();
            EXPECT_EQ(hostCalls("signOutFromGplus"), signOuts + 1);
            if (signOutFails) {
                // A failed sign-out must not be recorded as done: the switch, the type and the
                // platform id all still show the Google account.
                EXPECT_TRUE(showsOn(tab->getGameCenterSwitch()));
                EXPECT_EQ(GCInfo::getInstance()->getPlatformType(), 2);
                EXPECT_EQ(GCInfo::getInstance()->getPlatformId(), kGoogleId);
            } else {
                expectSignedOut(tab);
            }
            // Declining never moves the account, whether or not the sign-out works: same user,
            // guest id kept, no link request.
            EXPECT_EQ(GCInfo::getInstance()->getUserId(), kOpenUser);
            EXPECT_EQ(guestGameId(), "guest-g");
            EXPECT_TRUE(bodies("202_assign.php").empty());
            tab->removeFromParent();
            settle();
        }
    }
}

// ----- Platform types without a platform to link -----

TEST_F(OptionAccountMoveTest, YesWithoutAPlatformSendsNothing) {
    struct Case {
        int platformType;
        // Whether pressing Yes with this type must add to the "assert" journal: types 6 and 0 do,
        // type 5 passes quietly.
        bool invariantLogged;
    };
    for (const Case& c : {Case{5, false}, Case{6, true}, Case{0, true}}) {
        SCOPED_TRACE(c.platformType);
        clearPopups();
        GCInfo::getInstance()->setPlatformType(6);
        OptionAccountPage* tab = openTab(3);
        ASSERT_NE(tab, nullptr);
        signInAndSearch(tab, 3, {{"duser_id", "d-1"}, {"chk_platform", "0"}});
        ASSERT_NE(box(7011), nullptr);
        // Changed only once the offer is up, since the sign-in has just set type 2; Yes then meets
        // a type that cannot be linked.
        GCInfo::getInstance()->setPlatformType(c.platformType);
        const size_t asserts = TestDriver::journal("assert").size();
        press(box(7011), "popup_btn_yes");
        settle();
        TestDriver::advance(0.5f);  // the box's closing
        EXPECT_TRUE(bodies("202_assign.php").empty());
        EXPECT_EQ(boxes(), 0) << "no popup follows";
        EXPECT_EQ(GCInfo::getInstance()->getUserId(), kOpenUser);
        EXPECT_EQ(GCInfo::getInstance()->getPlatformType(), c.platformType);
        // Compares the journal's growth, so lines logged by earlier passes do not count and one
        // new line is enough.
        EXPECT_EQ(TestDriver::journal("assert").size() > asserts, c.invariantLogged);
        tab->removeFromParent();
        settle();
    }
}

// ----- Device connect -----

TEST_F(OptionAccountMoveTest, OldDeviceChoosesHowToCarryTheAccount) {
    OptionAccountPage* tab = openTab(3);
    ASSERT_NE(tab, nullptr);
    // Walks the old device's road box by box: 7003 asks which device this is, 7004 how to carry
    // the account, and 7005 is the closing notice. Each press is settled before the next box is
    // looked for.
    tab->deviceConnectSelect();
    BasePopupLayer* choice = box(7003);
    ASSERT_NE(choice, nullptr);
    EXPECT_NE(named(choice, "popup_btn_device_new"), nullptr);
    press(choice, "popup_btn_device_prev");
    settle();
    ASSERT_NE(box(7004), nullptr);
    press(box(7004), "popup_btn_deviceconnect_aos");
    settle();
    BasePopupLayer* notice = box(7005);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getButton2(), nullptr) << "one OK button";
    press(notice, "popup_btn_ok");
    settle();
    TestDriver::advance(0.5f);  // the boxes' closing
    EXPECT_EQ(boxes(), 0);
    // Carrying it by code asks for a code.
    tab->deviceConnectTypeSelect();
    // The type selection was opened directly this time, so box 7004 comes up without 7003 before
    // it.
    press(box(7004), "popup_btn_deviceconnect_another");
    settle();
    EXPECT_NE(testsupport::findInRunningScene<DeviceConnectCodeCreatePopupLayerGl>(), nullptr);
    // The linkage check belongs to the new device's road; neither way of carrying the account from
    // the old one may send it.
    EXPECT_TRUE(bodies("214_linkage_check.php").empty());
}

struct NewDeviceCase {
    const char* name;
    int locale;
    Json::Value result;  // null: no "result"
    int row;             // the refusal row shown (0: the code entry)
};

class OptionAccountNewDeviceTest : public OptionAccountMoveTest,
                                   public ::testing::WithParamInterface<NewDeviceCase> {};

TEST_P(OptionAccountNewDeviceTest, TheCheckOpensTheCodeEntry) {
    const NewDeviceCase& c = GetParam();
    Json::Value reply(Json::objectValue);
    // A null result leaves the member out altogether, which makes the reply an empty object.
    if (!c.result.isNull()) reply["result"] = c.result;
    replies["214_linkage_check.php"] = reply;
    OptionAccountPage* tab = openTab(c.locale);
    ASSERT_NE(tab, nullptr);
    GCInfo::getInstance()->setPlatformType(6);
    tab->deviceConnectSelect();
    press(box(7003), "popup_btn_device_new");
    settle();
    const auto sent = bodies("214_linkage_check.php");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["platform_type"].asInt(), 6);
    // The request carries the fixture's session user, not the "gc-user-1" that GCInfo holds as
    // user id.
    EXPECT_EQ(sent[0]["user_id"].asString(), "player-1");
    EXPECT_EQ(sent[0]["session"].asString(), "sess-1");
    // Both editions' popups are looked for, so opening the other edition's code entry fails the
    // case just as opening none does.
    const bool global = testsupport::findInRunningScene<DeviceConnectCodeInputPopupLayerGl>() != nullptr;
    const bool standAlone =
        testsupport::findInRunningScene<DeviceConnectCodeInputPopupLayerKrFree>() != nullptr;
    EXPECT_EQ(global, c.row == 0 && c.locale == 3);
    EXPECT_EQ(standAlone, c.row == 0 && c.locale == 4);
    if (c.row) {
        EXPECT_EQ(popupsShown(c.row), 1);
    }
}

// A result of 0 is accepted as a number and as text. A refusal shows the row of its own number, 7
// here, and a missing result shows row 1.
const NewDeviceCase kNewDevices[] = {
    {"Accepted", 3, Json::Value(0), 0},
    {"AcceptedStandAlone", 4, Json::Value("0"), 0},
    {"Refused", 3, Json::Value(7), 7},
    {"NoResult", 4, Json::Value(), 1},
};
INSTANTIATE_TEST_SUITE_P(Replies, OptionAccountNewDeviceTest, ::testing::ValuesIn(kNewDevices),
                         [](const ::testing::TestParamInfo<NewDeviceCase>& info) { return info.param.name; });

TEST_F(OptionAccountMoveTest, LinkageCheckAfterTheTabHasGoneIsDropped) {
    OptionAccountPage* tab = openTab(3);
    ASSERT_NE(tab, nullptr);
    // Starts the check directly, without the boxes before it. Only the removal of the tab then
    // stands between sending the request and its reply.
    tab->deviceConnectSelectNewCheck();
    tab->removeFromParent();  // the window goes before the reply
    settle();
    // Shows that the request did go out, so the absence of the code entry comes from the dropped
    // reply and not from a check that was never sent.
    EXPECT_EQ(bodies("214_linkage_check.php").size(), 1u);
    EXPECT_EQ(testsupport::findInRunningScene<DeviceConnectCodeInputPopupLayerGl>(), nullptr);
}

// ----- The text buttons' captions -----

TEST_F(OptionAccountMoveTest, ButtonCaptionsWiderThanTheButtonAreFitted) {
    struct Case {
        const char* name;
        int locale;
        // The tag of the button within its tab. The numbers differ between editions: device
        // connect is 4 in the global tab and 2 in the stand-alone one.
        int tag;
        bool wide;
    };
    const std::string wideText = "Carry this shop over to a brand new telephone right now";
    const Case cases[] = {{"device connect", 3, 4, true},
                          {"device connect narrow", 3, 4, false},
                          {"stand-alone device connect", 4, 2, true},
                          {"language", 3, 3, true},
                          {"language narrow", 3, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both possible captions are replaced in each pass, so the table needs only the tag to say
        // which button is measured.
        useDictionary({{"gloption_social_device_connect_button", c.wide ? wideText : "Go"}});
        // The language button takes its caption from the name of the current language, so that
        // name is changed in the data and "en" selected before the tab is built. The text goes
        // straight into the SQL and so must not contain a quote.
        addDataRows(std::string("UPDATE t_language SET name = '") + (c.wide ? wideText : "English") +
                    "' WHERE code = 'en';");
        ConfigManager::getInstance()->setLanguageCode("en");
        edition::set(c.locale);
        OptionAccountPage* tab = nullptr;
        if (c.locale == 3)
            tab = OptionSocialLayerGl::create(Size(1002, 768));
        else
            tab = OptionConnectLayerKrFree::create(Size(1002, 768));
        ASSERT_NE(tab, nullptr);
        Node* button = nullptr;
        // Declared as a std::function because the lambda calls itself through the captured
        // variable. It visits a parent before its children and keeps the first match; the type is
        // checked too, since other nodes may carry the same tag.
        std::function<void(Node*)> find = [&](Node* n) {
            for (Node* child : n->getChildren()) {
                if (!button && child->getTag() == c.tag && dynamic_cast<MenuItem*>(child)) button = child;
                find(child);
            }
        };
        find(tab);
        ASSERT_NE(button, nullptr);
        EXPECT_FLOAT_EQ(button->getContentSize().width, 256);
        Label* caption = testsupport::findNode<Label>(button);
        ASSERT_NE(caption, nullptr);
        // A wide caption is scaled down to four fifths of the button, 256 x 0.8 = 204.8, measured
        // on the bounding box because that includes the scale. A short one must keep scale 1 and
        // not be stretched to fill the width.
        if (c.wide)
            EXPECT_NEAR(caption->getBoundingBox().size.width, 204.8f, 0.01f);
        else
            EXPECT_EQ(caption->getScale(), 1.0f);
    }
}

}  // namespace
