// The scripted host: every host class the game calls, with the answers a real device would give,
// chosen by tests and by the desktop program. Answers that a host gives later (logins, purchases,
// picked images, push messages) reach the native entries at the start of a later frame, never
// inside the call.
#pragma once

#include <json/json.h>

#include <functional>
#include <string>
#include <vector>

#include "host/HostRegistry.h"
#include "host/NativeEntries.h"

namespace host {

// Host class paths.
namespace classes {
constexpr const char* kRidiv = "gamecenter/jni/RidivJNI";
constexpr const char* kFacebook = "gamecenter/jni/FacebookJNI";
constexpr const char* kGooglePlus = "gamecenter/jni/GooglePlusJNI";
constexpr const char* kIap = "gamecenter/jni/IapJNI";
constexpr const char* kIgaw = "gamecenter/jni/IgawJNI";
constexpr const char* kNhnToast = "gamecenter/jni/NhnToastJNI";
constexpr const char* kRakuten = "gamecenter/jni/RakutenJNI";
constexpr const char* kShare = "gamecenter/jni/ShareJNI";
constexpr const char* kImagePicker = "gamecenter/jni/ImagePickerJNI";
constexpr const char* kMyDevice = "jni/MyDeviceJNI";
constexpr const char* kToast = "util/toast/ToastJNI";
constexpr const char* kDialog = "util/dialog/DialogJNI";
constexpr const char* kProgress = "util/progress/ProgressJNI";
}  // namespace classes

// Answer types the stand-in uses where the host chooses them.
namespace answerType {
constexpr int kLogin = 1;
constexpr int kLogout = 2;
constexpr int kNotSignedIn = 3;
constexpr int kCheckLogin = 4;
constexpr int kFriends = 5;       // Facebook friends
constexpr int kMessageBlock = 5;  // Ridiv message-block setting
constexpr int kGameRequest = 6;
}  // namespace answerType

// A native entry call the host makes `frames` frames after the call that caused it (1: at the
// start of the next frame).
struct Answer {
    NativeCall call;
    int frames = 1;
};

// What one host call gives: its result at once, and the answers that follow.
struct Reply {
    HostValue result;
    std::vector<Answer> answers;
};
using ReplyFn = std::function<Reply(const std::vector<HostValue>& args)>;

enum class PurchaseOutcome { Success, Fail, Cancel, NoAnswer };

class ScriptedHost {
public:
    // A fresh host: every class with its default answers, no call recorded, nothing pending (answers
    // still in flight from before are dropped), no local references held.
    static void reset();

    // The reply of a method from now on (replaces its default).
    static void onCall(const std::string& classPath, const std::string& method, ReplyFn reply);
    static void onCall(const std::string& classPath, const std::string& method, const Reply& reply);
    // The reply of the next call only; later calls get the standing reply again.
    static void onNextCall(const std::string& classPath, const std::string& method, const Reply& reply);
    // Makes a method or a whole class missing.
    static void removeMethod(const std::string& classPath, const std::string& method);
    static void removeClass(const std::string& classPath);

    // An answer the host sends on its own (a push message, a deep link).
    static void sendLater(const NativeCall& call, int frames = 1);
    static size_t pendingAnswers();

    // Logins: success with a profile ("id" and whatever else the platform reports), or failure.
    static void ridivLoginSucceeds(const std::string& id, const Json::Value& profile = Json::Value());
    static void facebookLoginSucceeds(const std::string& id, const std::string& accessToken,
                                      const std::string& pictureUrl);
    static void facebookFriends(const std::vector<std::string>& ids);
    static void googleSignInSucceeds(const std::string& id);
    static void loginFails(const std::string& classPath);
    // The guest identity the device keeps (as the framework stores it after a sign-up).
    static void guestIdentity(const std::string& platformUserId, const std::string& gameUserId);

    // Purchases and the store's list of unconsumed purchases. The store keeps what it sold: a
    // successful purchase gets its own order id (orderId, then orderId-2, orderId-3, ...) and is owned
    // until consumed by that id; buying a product still owned fails with "already owned". A consume
    // of any text that names no owned purchase fails and removes nothing.
    static void purchaseAnswers(PurchaseOutcome outcome, const std::string& orderId = "order-1",
                                const std::string& message = "");
    static void consumeFails(const std::string& message);
    // Replaces the owned purchases (each consumed by its "orderId").
    static void ownList(const Json::Value& purchases);
    static std::vector<Json::Value> owned();

    // The push registration id the host writes to the settings store ("pushid").
    static void pushRegistration(const std::string& pushId);
    static void pushMessage(const Json::Value& message, int frames = 1);
    static void deepLink(const Json::Value& link, int frames = 1);
    static void igawComplete(const Json::Value& answer, int frames = 1);
    // The image the album picker returns (instead of the default "nothing picked").
    static void pickedImage(const std::string& bytes);

    // Device facts of jni/MyDeviceJNI.
    static void deviceText(const std::string& method, const std::string& text);
    static void deviceNullText(const std::string& method);
    static void deviceInt(const std::string& method, int value);
    static void availableMemory(long long bytes);
    static bool keepScreenOn();
    static std::vector<int> localPushIds();

    // The desktop program's host: a fresh host with the default answers, then the script at
    // scriptPath when it is not empty. False (with the reason) when the script cannot be used.
    static bool install(const std::string& scriptPath, std::string* error);
    // Loads a script of answers (see ScriptedHost.cpp for its keys) over the defaults. Every value
    // is checked as it is read: a wrong type is refused with the key it was read from.
    static constexpr size_t kMaxScriptBytes = 4 * 1024 * 1024;
    static bool loadScript(const std::string& path, std::string* error);
    static bool loadScriptText(const std::string& text, std::string* error);

    static const std::vector<HostCall>& calls();
    static std::vector<HostCall> callsTo(const std::string& classPath, const std::string& method);
    static void clearCalls();

    // The JSON text of a value, as the host writes it.
    static std::string jsonText(const Json::Value& value);
};

}  // namespace host
