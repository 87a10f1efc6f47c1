/*
 * Turns each Facebook request into a call on the host and its later answer into stored fields and
 * a callback. A request saves its callbacks, then calls the host; the answer enters through
 * nativeComplete as JSON text, goes to receive, and is worked off by checkSchedule. One pair of
 * callbacks is kept for all requests, so a new request replaces the pair of the one before.
 */
#include "platform/FacebookManager.h"

#include "base/util/JsonValue.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "platform/JniBridge.h"

namespace {
const std::string classNameOfFacebookJNI = "gamecenter/jni/FacebookJNI";

void call(const char* method) {
    jnibridge::callVoid(classNameOfFacebookJNI.c_str(), method, "()V");
}
}  // namespace

void FacebookManager::login(const Success& s, const Failure& f) {
    save(s, f);
    loginFacebook();
}

void FacebookManager::logOut(const Success& s, const Failure& f) {
    save(s, f);
    logOutFacebook();
}

void FacebookManager::checkLogin(const Success& s, const Failure& f) {
    save(s, f);
    checkLoginFacebook();
}

void FacebookManager::getFriends(const Success& s, const Failure& f) {
    save(s, f);
    getFriendsFacebook();
}

void FacebookManager::gameRequestDialog(const Success& s, const Failure& f) {
    save(s, f);
    gameRequestDialogFacebook();
}

void FacebookManager::complete(const std::string& text) {
    receive(text);
}

void FacebookManager::checkSchedule(float) {
    drainLoginAnswers(success, failure, [this](int type, const Json::Value& data) {
        using namespace hostval;
        using jsonval::member;
        // Type 1 fills the login fields, 2 empties the friend list and 5 replaces it; other types
        // leave the fields as they are.
        if (type == 1) {
            accessToken = textOf(data, "accessToken");
            userId = textOf(data, "id");
            pictureUrl = textOf(data, "pictureUrl");
        } else if (type == 2) {
            friendIdList.clear();
        } else if (type == 5) {
            // Emptied before the array test, so an answer without a list leaves no old friends
            // behind.
            friendIdList.clear();
            const Json::Value& list = member(data, "list");
            if (list.isArray()) {
                for (const auto& f : list) friendIdList.push_back(textOf(f, "id"));
            }
        }
    });
}

// Searches from the front: with ids a, b, c, asking for b gives 1, and an unknown id gives -1.
int FacebookManager::getFriendIdIndex(const std::string& id) const {
    for (size_t k = 0; k < friendIdList.size(); ++k) {
        if (friendIdList[k] == id) return static_cast<int>(k);
    }
    return -1;
}

void FacebookManager::loginWithCertify() {
    login([this](const Json::Value& data) { completeLoginWithCertify(data); }, nullptr);
}

void FacebookManager::completeLoginWithCertify(const Json::Value& data) {
    // Only a type 1 answer goes on to the certify request, which reads userId; checkSchedule must
    // have stored it by then.
    if (hostval::intOf(data, "type") != 1) return;
    GCPacketUtil::getInstance()->requestCerfityLogin(this, 1, userId);
}

void FacebookManager::loginFacebook() {
    call("loginFacebook");
}
void FacebookManager::logOutFacebook() {
    call("logOutFacebook");
}
void FacebookManager::checkLoginFacebook() {
    call("checkFacebookLogin");
}
void FacebookManager::getFriendsFacebook() {
    call("getFacebookFriends");
}
void FacebookManager::gameRequestDialogFacebook() {
    call("gameRequestDialog");
}

extern "C" void Java_gamecenter_jni_FacebookJNI_nativeComplete(host::JNIEnv*, host::jobject,
                                                               host::jstring json) {
    FacebookManager::getInstance()->complete(host::JniHelper::jstring2string(json));
}
