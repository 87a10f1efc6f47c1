/*
 * Runs Google Play games requests against the host and stores the user id that a sign-in brings
 * back. Each public request saves its callbacks and then calls one host method by name; the JSON
 * answer returns through nativeComplete and waits for checkSchedule to work it off. Two chains
 * build on this: sign-in followed by a certify request, and sign-out followed by a reset of the
 * stored platform login. The callbacks share one slot, so a request made before the last was
 * answered takes its place.
 */
#include "platform/GameCenterManager.h"

#include "base/util/JsonValue.h"
#include "engine/UserDefault.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "platform/JniBridge.h"

namespace {
const std::string classNameOfGooglePlusJNI = "gamecenter/jni/GooglePlusJNI";

void call(const char* method) {
    jnibridge::callVoid(classNameOfGooglePlusJNI.c_str(), method, "()V");
}
// Overload for host methods taking one int; the (I)V signature has to agree with the Java method,
// or the lookup finds nothing.
void call(const char* method, int value) {
    jnibridge::callVoid(classNameOfGooglePlusJNI.c_str(), method, "(I)V", value);
}
}  // namespace

void GameCenterManager::login(const Success& s, const Failure& f) {
    save(s, f);
    loginGameCenter();
}

void GameCenterManager::logOut(const Success& s, const Failure& f) {
    save(s, f);
    logOutGameCenter();
}

void GameCenterManager::checkLogin(const Success& s, const Failure& f) {
    save(s, f);
    checkLoginGameCenter();
}

void GameCenterManager::submitScore(int score, const Success& s, const Failure& f) {
    save(s, f);
    submitScoreGameCenter(score);
}

void GameCenterManager::unAchievements(int number, const Success& s, const Failure& f) {
    save(s, f);
    unAchievementsGameCenter(number);
}

void GameCenterManager::showAchievments(const Success& s, const Failure& f) {
    save(s, f);
    showAchievmentsGameCenter();
}

void GameCenterManager::showLeaderBoards(const Success& s, const Failure& f) {
    save(s, f);
    showLeaderBoardsGameCenter();
}

void GameCenterManager::complete(const std::string& text) {
    receive(text);
}

void GameCenterManager::checkSchedule(float) {
    drainLoginAnswers(success, failure, [this](int type, const Json::Value& data) {
        // Only a type 1 answer changes the id.
        if (type == 1) userId = hostval::textOf(data, "id");
    });
}

void GameCenterManager::loginWithCertify() {
    login([this](const Json::Value& data) { completeLoginWithCertify(data); }, nullptr);
}

void GameCenterManager::completeLoginWithCertify(const Json::Value& data) {
    if (hostval::intOf(data, "type") != 1) return;
    GCPacketUtil::getInstance()->requestCerfityLogin(this, 2, userId);
}

void GameCenterManager::logOutWithDeletePlatformData() {
    // The reset hangs on the success callback, so a failed sign-out leaves the stored login alone.
    logOut([this](const Json::Value& data) { completeLogOutWithDeletePlatformData(data); }, nullptr);
}

void GameCenterManager::completeLogOutWithDeletePlatformData(const Json::Value&) {
    GCInfo* info = GCInfo::getInstance();
    int type = info->getPlatformType();
    // With a type other than 2 or 3 nothing is reset: type 1, for example, returns here with its
    // platform id intact.
    if (type != 2 && type != 3) return;
    info->setPlatformId("");
    info->setPlatformType(info->getDefaultPlatformType());
    auto* ud = engine::UserDefault::getInstance();
    ud->setBoolForKey("terms_left", false);
    ud->setBoolForKey("terms_right", false);
    // Flushed once after both flags are cleared, so they are written out together.
    ud->flush();
}

void GameCenterManager::loginGameCenter() {
    call("signInWithGplus");
}
void GameCenterManager::logOutGameCenter() {
    call("signOutFromGplus");
}
void GameCenterManager::checkLoginGameCenter() {
    call("checkGoogleLogin");
}
void GameCenterManager::submitScoreGameCenter(int score) {
    call("submitScore", score);
}
void GameCenterManager::unAchievementsGameCenter(int number) {
    call("unAchievements", number);
}
void GameCenterManager::showAchievmentsGameCenter() {
    call("achievementsActivity");
}
void GameCenterManager::showLeaderBoardsGameCenter() {
    call("leaderboardsActivity");
}

extern "C" void Java_gamecenter_jni_GooglePlusJNI_nativeComplete(host::JNIEnv*, host::jobject,
                                                                 host::jstring json) {
    GameCenterManager::getInstance()->complete(host::JniHelper::jstring2string(json));
}
