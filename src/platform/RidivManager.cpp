/*
 * Each request stores its callbacks and then starts a host method by name. The host answers later
 * through the native entry, which only queues the text; the scheduled step then copies the profile
 * fields and calls the stored success or failure. One pair of callbacks is held for all requests,
 * so a new request replaces the pair of the one before.
 */
#include "platform/RidivManager.h"

#include "base/util/JsonValue.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "platform/JniBridge.h"

namespace {
const std::string classNameOfRidivJNI = "gamecenter/jni/RidivJNI";
}  // namespace

void RidivManager::login(const Success& s, const Failure& f) {
    // Stored before the host call, so that even an answer arriving at once finds its callbacks.
    save(s, f);
    loginRidiv();
}

void RidivManager::logOut(const Success& s, const Failure& f) {
    save(s, f);
    logOutRidiv();
}

void RidivManager::checkLogin(const Success& s, const Failure& f) {
    save(s, f);
    checkLoginRidiv();
}

void RidivManager::showMessageBlockDialog(const Success& s, const Failure& f) {
    save(s, f);
    showMessageBlockDialogRidiv();
}

void RidivManager::complete(const std::string& text) {
    receive(text);
}

void RidivManager::checkSchedule(float) {
    drainLoginAnswers(success, failure, [this](int type, const Json::Value& data) {
        using namespace hostval;
        using jsonval::member;
        // Type 1 fills the whole profile; type 5 changes just the block flag; other types leave
        // the fields as they were.
        if (type == 1) {
            userId = textOf(data, "id");
            userUuid = textOf(data, "uuid");
            nickName = textOf(data, "nickname");
            thumbnailImagePath = textOf(data, "thumbnailImagePath");
            profileImagePath = textOf(data, "profileImagePath");
            remainingInviteCount = intOf(data, "remainingInviteCount");
            remainingGroupMsgCount = intOf(data, "remainingGroupMsgCount");
            // The host sends this flag as text: exactly "true" sets it and other text clears it.
            msgBlocked = textOf(data, "msg_blocked") == "true";
            accessToken = textOf(data, "accessToken");
            ridivHeader = textOf(data, "ridivHeader");
        } else if (type == 5) {
            msgBlocked = textOf(data, "msg_blocked") == "true";
        }
    });
}

void RidivManager::loginWithCertify() {
    login([this](const Json::Value& data) { completeLoginWithCertify(data); }, nullptr);
}

void RidivManager::completeLoginWithCertify(const Json::Value& data) {
    if (hostval::intOf(data, "type") != 1) return;
    // userId is already the new one, because the drain's bookkeeping runs before the success
    // callback.
    GCPacketUtil::getInstance()->requestCerfityLogin(this, 4, userId);
}

void RidivManager::loginRidiv() {
    jnibridge::callVoid(classNameOfRidivJNI.c_str(), "loginRidiv", "()V");
}
void RidivManager::logOutRidiv() {
    jnibridge::callVoid(classNameOfRidivJNI.c_str(), "logOutRidiv", "()V");
}
void RidivManager::checkLoginRidiv() {
    jnibridge::callVoid(classNameOfRidivJNI.c_str(), "checkRidivLogin", "()V");
}
void RidivManager::showMessageBlockDialogRidiv() {
    jnibridge::callVoid(classNameOfRidivJNI.c_str(), "showMessageBlockDialogRidiv", "()V");
}

// The function name encodes the host class and method, so renaming it breaks the lookup by name.
extern "C" void Java_gamecenter_jni_RidivJNI_nativeComplete(host::JNIEnv*, host::jobject,
                                                            host::jstring json) {
    RidivManager::getInstance()->complete(host::JniHelper::jstring2string(json));
}
