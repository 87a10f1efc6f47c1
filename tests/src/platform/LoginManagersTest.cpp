// Login and log-out state of the Ridiv, Facebook, Google and guest managers, end to end through
// the scripted host.
#include "PlatformTestUtil.h"
#include "engine/UserDefault.h"
#include "gamecenter/GCInfo.h"

namespace {

using host::ScriptedHost;

// Fixture that counts the answers of a login or log-out and keeps the data of the latest success.
// A test that needs to look at the manager during the callback passes its own lambda instead.
class LoginManagersTest : public PlatformTest {
protected:
    int successes = 0;
    int failures = 0;
    // Overwritten by each success and left alone by a failure, so after a failed call it still
    // holds the earlier answer.
    Json::Value lastData;
    std::function<void(const Json::Value&)> onSuccess() {
        return [this](const Json::Value& d) {
            ++successes;
            lastData = d;
        };
    }
    std::function<void()> onFailure() {
        return [this]() { ++failures; };
    }
};

// A callback commonly reads the manager straight away, so the profile has to be stored before it
// runs. The test reads the user id inside the callback and not afterwards, when the order could no
// longer be seen.
TEST_F(LoginManagersTest, RidivLoginFillsTheProfileBeforeTheCallbackRuns) {
    ScriptedHost::ridivLoginSucceeds("r-1",
                                     parse(R"({"uuid":"u-1","nickname":"Kim","thumbnailImagePath":"t.png",
        "profileImagePath":"p.png","remainingInviteCount":7,"remainingGroupMsgCount":3,"msg_blocked":true,
        "accessToken":"tok","ridivHeader":"hdr"})"));
    RidivManager* m = RidivManager::getInstance();
    std::string idSeenInCallback;
    m->login([&](const Json::Value&) { idSeenInCallback = m->getUserId(); }, onFailure());
    // login() has just sent the request; the id is seen after the step that brings the answer.
    EXPECT_TRUE(idSeenInCallback.empty());
    EXPECT_EQ(calls(host::classes::kRidiv, "loginRidiv").size(), 1u);
    engine::TestDriver::step();
    EXPECT_EQ(idSeenInCallback, "r-1");
    EXPECT_EQ(m->getUserUuid(), "u-1");
    EXPECT_EQ(m->getNickName(), "Kim");
    EXPECT_EQ(m->getThumbnailImagePath(), "t.png");
    EXPECT_EQ(m->getProfileImagePath(), "p.png");
    EXPECT_EQ(m->getRemainingInviteCount(), 7);
    EXPECT_EQ(m->getRemainingGroupMsgCount(), 3);
    EXPECT_TRUE(m->isMsgBlocked()) << "the JSON boolean true reads as the text \"true\"";
    EXPECT_EQ(m->getAccessToken(), "tok");
    EXPECT_EQ(m->getRidivHeader(), "hdr");
    EXPECT_EQ(failures, 0);

    // A second login without the optional fields empties them; log-out clears nothing.
    ScriptedHost::ridivLoginSucceeds("r-2", parse(R"({"msg_blocked":"TRUE"})"));
    // Null callbacks are allowed, and the profile is stored all the same.
    m->login(nullptr, nullptr);
    engine::TestDriver::step();
    EXPECT_EQ(m->getUserId(), "r-2");
    EXPECT_EQ(m->getNickName(), "");
    // A missing number becomes 0, not the 7 left from the first login.
    EXPECT_EQ(m->getRemainingInviteCount(), 0);
    EXPECT_FALSE(m->isMsgBlocked()) << "only the exact text \"true\" blocks";
    m->logOut(onSuccess(), onFailure());
    engine::TestDriver::step();
    EXPECT_EQ(successes, 1);
    // Answer type 2 marks a log-out; the user id checked next is still that of the last login.
    EXPECT_EQ(lastData["type"].asInt(), 2);
    EXPECT_EQ(m->getUserId(), "r-2");
}

// A login empties the fields its answer lacks, but the answer of the block dialog, type 5, also
// comes without id and token. It must not be treated like a login, or the player's identity would
// be lost.
TEST_F(LoginManagersTest, RidivMessageBlockAnswerChangesOnlyTheFlag) {
    ScriptedHost::ridivLoginSucceeds("r-1", parse(R"({"accessToken":"tok"})"));
    RidivManager* m = RidivManager::getInstance();
    m->login(nullptr, nullptr);
    engine::TestDriver::step();
    // The answer is put together by hand as a call into the manager's complete entry, so the test
    // controls its exact text.
    host::Reply r;
    r.answers.push_back(host::Answer{
        host::NativeCall{
            host::natives::kRidivComplete,
            {host::HostValue::ofString(R"({"status":1,"data":{"type":5,"msg_blocked":"true"}})")}},
        1});
    ScriptedHost::onNextCall(host::classes::kRidiv, "showMessageBlockDialogRidiv", r);
    m->showMessageBlockDialog(onSuccess(), onFailure());
    engine::TestDriver::step();
    EXPECT_TRUE(m->isMsgBlocked());
    EXPECT_EQ(m->getUserId(), "r-1");
    EXPECT_EQ(m->getAccessToken(), "tok");
    EXPECT_EQ(lastData["type"].asInt(), 5);
}

// Tells two outcomes apart that both leave the user id empty. Not being signed in counts as a
// success with a type of its own, while a failed login runs the failure callback.
TEST_F(LoginManagersTest, RidivNotSignedInAndFailedLogins) {
    RidivManager* m = RidivManager::getInstance();
    m->login(onSuccess(), onFailure());
    engine::TestDriver::step();
    EXPECT_EQ(successes, 1) << "\"not signed in\" is a successful answer of its own type";
    EXPECT_EQ(lastData["type"].asInt(), host::answerType::kNotSignedIn);
    EXPECT_EQ(m->getUserId(), "");
    ScriptedHost::loginFails(host::classes::kRidiv);
    m->login(onSuccess(), onFailure());
    engine::TestDriver::step();
    EXPECT_EQ(failures, 1);
    // Still 1 from the first login: the failed one must not run the success callback as well.
    EXPECT_EQ(successes, 1);
}

// This login takes no callbacks, so its result is seen through the stored user id: empty after the
// failure, filled after the success.
TEST_F(LoginManagersTest, CertifyLoginRunsOnlyOnSuccess) {
    ScriptedHost::loginFails(host::classes::kRidiv);
    RidivManager::getInstance()->loginWithCertify();
    engine::TestDriver::step();
    EXPECT_EQ(RidivManager::getInstance()->getUserId(), "");
    ScriptedHost::ridivLoginSucceeds("r-9");
    RidivManager::getInstance()->loginWithCertify();
    engine::TestDriver::step();
    EXPECT_EQ(RidivManager::getInstance()->getUserId(), "r-9");
}

TEST_F(LoginManagersTest, FacebookLoginFriendsAndLogOut) {
    ScriptedHost::facebookLoginSucceeds("fb-1", "tok", "http://pic/1");
    // The id "a" is listed twice on purpose: the list must keep duplicates and their order, and a
    // search must return the first place, 0.
    ScriptedHost::facebookFriends({"a", "b", "a"});
    FacebookManager* m = FacebookManager::getInstance();
    m->login(onSuccess(), onFailure());
    engine::TestDriver::step();
    EXPECT_EQ(m->getUserId(), "fb-1");
    EXPECT_EQ(m->getAccessToken(), "tok");
    EXPECT_EQ(m->getPictureUrl(), "http://pic/1");
    // The login does not fetch friends, so every search gives -1 until getFriends() has been
    // answered.
    EXPECT_EQ(m->getFriendIdIndex("a"), -1) << "empty list";

    m->getFriends(onSuccess(), onFailure());
    engine::TestDriver::step();
    EXPECT_EQ(m->getFriendIdList(), (std::vector<std::string>{"a", "b", "a"}));
    EXPECT_EQ(m->getFriendIdIndex("a"), 0);
    EXPECT_EQ(m->getFriendIdIndex("b"), 1);
    EXPECT_EQ(m->getFriendIdIndex("c"), -1);
    EXPECT_EQ(lastData["type"].asInt(), 5);

    // A failed friends answer keeps the list.
    ScriptedHost::onNextCall(
        host::classes::kFacebook, "getFacebookFriends",
        host::Reply{host::HostValue(),
                    {host::Answer{host::NativeCall{host::natives::kFacebookComplete,
                                                   {host::HostValue::ofString(R"({"status":0})")}},
                                  1}}});
    // The scripted answer has status 0. The failure callback runs, and the three ids from the
    // earlier answer stay.
    m->getFriends(onSuccess(), onFailure());
    engine::TestDriver::step();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(m->getFriendIdList().size(), 3u);

    // Log-out empties the friend list but keeps the user id, which changes with the next login.
    m->logOut(onSuccess(), onFailure());
    engine::TestDriver::step();
    EXPECT_TRUE(m->getFriendIdList().empty());
    EXPECT_EQ(m->getUserId(), "fb-1");

    // A login without a picture address empties the one kept.
    ScriptedHost::facebookLoginSucceeds("fb-2", "tok2", "");
    m->login(nullptr, nullptr);
    engine::TestDriver::step();
    EXPECT_EQ(m->getPictureUrl(), "");
    EXPECT_EQ(m->getUserId(), "fb-2");
}

// Differs from a failed answer: status 1 without a list is a valid answer meaning no friends, so
// the old list must go.
TEST_F(LoginManagersTest, FacebookFriendsAnswerWithoutListEmptiesIt) {
    ScriptedHost::facebookFriends({"x"});
    FacebookManager* m = FacebookManager::getInstance();
    m->getFriends(nullptr, nullptr);
    engine::TestDriver::step();
    ASSERT_EQ(m->getFriendIdList().size(), 1u);
    // Handing the text to complete() queues it; the list changes in the step that follows.
    m->complete(R"({"status":1,"data":{"type":5}})");
    engine::TestDriver::step();
    EXPECT_TRUE(m->getFriendIdList().empty());
}

// The score and achievement calls are recorded as soon as they are made, so they are checked
// without a step. The sign-in answer is queued and needs one.
TEST_F(LoginManagersTest, GoogleSignInAndScoreCalls) {
    ScriptedHost::googleSignInSucceeds("g-1");
    GameCenterManager* m = GameCenterManager::getInstance();
    m->login(onSuccess(), onFailure());
    engine::TestDriver::step();
    EXPECT_EQ(m->getUserId(), "g-1");
    m->submitScore(1234, nullptr, nullptr);
    m->unAchievements(9, nullptr, nullptr);
    m->showAchievments(nullptr, nullptr);
    m->showLeaderBoards(nullptr, nullptr);
    auto score = calls(host::classes::kGooglePlus, "submitScore");
    ASSERT_EQ(score.size(), 1u);
    EXPECT_EQ(score[0].args[0].i, 1234);
    EXPECT_EQ(calls(host::classes::kGooglePlus, "unAchievements")[0].args[0].i, 9);
    EXPECT_EQ(calls(host::classes::kGooglePlus, "achievementsActivity").size(), 1u);
    EXPECT_EQ(calls(host::classes::kGooglePlus, "leaderboardsActivity").size(), 1u);
    // A sign-in answer without "id" stores the empty text.
    m->complete(R"({"status":1,"data":{"type":1}})");
    engine::TestDriver::step();
    EXPECT_EQ(m->getUserId(), "");
}

// The platform type stored before the log-out and whether the log-out must erase that login.
struct ForgetCase {
    int storedType;
    bool forgotten;
};

// Types 2 and 3 are erased and types 4 and 1 are kept, so signing out of Google cannot wipe a
// login made another way. The sign-out call itself goes to the host in all four rows.
TEST_F(LoginManagersTest, GoogleLogOutForgetsOnlyAGoogleLogin) {
    const ForgetCase cases[] = {{2, true}, {3, true}, {4, false}, {1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.storedType);
        auto* ud = engine::UserDefault::getInstance();
        // Both flags start as true, so that forgetting them can be seen as a change to false.
        ud->setBoolForKey("terms_left", true);
        ud->setBoolForKey("terms_right", true);
        GCInfo::getInstance()->setPlatformType(c.storedType);
        GCInfo::getInstance()->setPlatformId("pid");
        GameCenterManager::getInstance()->logOutWithDeletePlatformData();
        EXPECT_EQ(calls(host::classes::kGooglePlus, "signOutFromGplus").size(), 1u);
        engine::TestDriver::step();
        // After the log-out the type equals the default for one of two reasons: it was reset, or
        // it was the default from the start. The second condition covers a kept row whose stored
        // type is already the default.
        EXPECT_EQ(GCInfo::getInstance()->getPlatformType() == GCInfo::getInstance()->getDefaultPlatformType(),
                  c.forgotten || c.storedType == GCInfo::getInstance()->getDefaultPlatformType());
        EXPECT_EQ(GCInfo::getInstance()->getPlatformId().empty(), c.forgotten);
        // The fallback is true, so a key that was merely missing would read as true. A forgotten
        // login therefore needs false to have been written.
        EXPECT_EQ(ud->getBoolForKey("terms_left", true), !c.forgotten);
        EXPECT_EQ(ud->getBoolForKey("terms_right", true), !c.forgotten);
        // The sign-out is expected exactly once a row, so the calls of this row must not be
        // counted in the next.
        host::ScriptedHost::clearCalls();
    }
}

TEST_F(LoginManagersTest, GoogleFailedLogOutKeepsTheStoredLogin) {
    GCInfo::getInstance()->setPlatformType(2);
    GCInfo::getInstance()->setPlatformId("pid");
    GameCenterManager* m = GameCenterManager::getInstance();
    // An empty reply keeps the host from answering the sign-out, so the failure handed in below is
    // the one answer the manager gets.
    ScriptedHost::onCall(host::classes::kGooglePlus, "signOutFromGplus", host::Reply());
    m->logOutWithDeletePlatformData();
    m->complete(R"({"status":0})");
    engine::TestDriver::step();
    EXPECT_EQ(GCInfo::getInstance()->getPlatformType(), 2);
    EXPECT_EQ(GCInfo::getInstance()->getPlatformId(), "pid");
}

// The guest manager produces its own answer but still delivers it in the next frame, so callers
// see the same order as with the other logins.
TEST_F(LoginManagersTest, GuestLoginAnswersInTheNextFrameWithTheStoredId) {
    GuestManager* m = GuestManager::getInstance();
    m->login(onSuccess(), onFailure());
    EXPECT_EQ(successes, 0) << "never inside the call";
    engine::TestDriver::step();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(lastData["type"].asInt(), 1);
    // Nothing has been stored yet, so the login succeeds with an empty id.
    EXPECT_EQ(lastData["id"].asString(), "");

    // The first argument is the id a later login reports, the second the cached game id.
    m->updateCache("plat-1", "game-1");
    EXPECT_EQ(m->getCachedGameId(), "game-1");
    m->login(onSuccess(), onFailure());
    engine::TestDriver::step();
    EXPECT_EQ(lastData["id"].asString(), "plat-1");
    EXPECT_EQ(m->getUserId(), "plat-1");
    EXPECT_TRUE(ScriptedHost::calls().empty()) << "the guest login reaches no host";
}

// The ids must be gone from the file, not just from memory, by the time the callback runs, because
// the caller may go on to something that reads them again.
TEST_F(LoginManagersTest, GuestLogOutEmptiesAndFlushesTheIdsBeforeAnswering) {
    ScriptedHost::guestIdentity("plat-1", "game-1");
    GuestManager* m = GuestManager::getInstance();
    m->login(nullptr, nullptr);
    engine::TestDriver::step();
    // Three results can be told apart: "unset" if the callback never ran, "missing" if the key is
    // absent from the file, and the empty text that is expected.
    std::string storedAtCallback = "unset";
    m->logOut(
        [&](const Json::Value& d) {
            lastData = d;
            engine::UserDefault::getInstance()->reset();  // read back from the file
            storedAtCallback =
                engine::UserDefault::getInstance()->getStringForKey("guest_user_id_key", "missing");
        },
        onFailure());
    // The cached ids are emptied inside logOut() itself; just the answer waits for the step.
    EXPECT_EQ(m->getCachedGameId(), "");
    engine::TestDriver::step();
    EXPECT_EQ(storedAtCallback, "");
    EXPECT_EQ(lastData["type"].asInt(), 2);
    EXPECT_EQ(m->getUserId(), "plat-1") << "the last login's id stays";
    EXPECT_EQ(failures, 0);
}

// The manager keeps one saved callback, so a second login before the answer replaces the first
// one's.
TEST_F(LoginManagersTest, TwoGuestLoginsInOneFrame) {
    GuestManager* m = GuestManager::getInstance();
    int first = 0, second = 0;
    m->login([&](const Json::Value&) { ++first; }, nullptr);
    m->login([&](const Json::Value&) { ++second; }, nullptr);
    engine::TestDriver::step();
    EXPECT_EQ(first, 0);
    // Two logins lead to a single run of the callback, not two.
    EXPECT_EQ(second, 1) << "the first answer calls the callback saved by the second call";
}

// The login adds an answer to the queue while the queue is being worked through. One step must
// handle that answer too, and the schedule may pause only after it; pausing earlier would leave
// the inner login unanswered.
TEST_F(LoginManagersTest, GuestLoginStartedFromACallbackIsHandledByTheSameDrain) {
    GuestManager* m = GuestManager::getInstance();
    int inner = 0;
    m->logOut([&](const Json::Value&) { m->login([&](const Json::Value&) { ++inner; }, nullptr); }, nullptr);
    engine::TestDriver::step();
    EXPECT_EQ(inner, 1);
    EXPECT_TRUE(m->isSchedulePaused());
}

}  // namespace
