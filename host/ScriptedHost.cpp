// Script keys (all optional):
//   "answerFrames": frames between a call and its answer (default 1)
//   "ridiv" / "facebook" / "google": {"login": {profile with "id"} or false, "friends": ["id", ...]}
//   "guest": {"id": platform user id, "gameId": game user id}
//   "pushId": the push registration id the host stores under "pushid"
//   "purchase": "success" | "fail" | "cancel" | "none", "orderId", "purchaseMessage"
//   "ownList": [{"pid", "orderId", "data", "sign"}, ...]: the store's unconsumed purchases; each
//     successful purchase joins them, a consume by its "orderId" takes it out
//   "device": {"getModel": "text", "getNetworkState": 1, "getAvailableMemory": 6000000000, ...}
//   "push": [{"frame": N, "message": {...}}], "deepLinks": [{"frame": N, "link": {"type": 102}}]
//   "missing": ["class/Path", "class/Path.method", ...]
//   "methods": {"class/Path.method": {"return": value,
//               "answers": [{"entry": "Java_...", "args": ["text" or {json}], "frames": 1}]}}
#include "host/ScriptedHost.h"

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <set>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/UserDefault.h"
#include "host/Jni.h"

namespace host {

namespace {

struct State {
    uint64_t generation = 0;
    size_t pending = 0;
    int answerFrames = 1;
    std::map<std::string, ReplyFn> standing;
    std::map<std::string, std::deque<Reply>> next;
    bool keepScreenOn = false;
    std::set<int> localPush;
    // The store's purchases not consumed yet, in the order they were made.
    std::vector<Json::Value> owned;
};

State& state() {
    static State s;
    return s;
}

std::string key(const std::string& cls, const std::string& method) {
    return cls + "." + method;
}

void post(uint64_t generation, NativeCall call, int framesLeft) {
    engine::Director::getInstance()->getScheduler()->performFunctionInGameThread(
        [generation, call = std::move(call), framesLeft]() {
            State& s = state();
            if (generation != s.generation) return;
            if (framesLeft > 1) {
                post(generation, call, framesLeft - 1);
                return;
            }
            if (s.pending > 0) --s.pending;
            callNative(call);
        });
}

void schedule(const Answer& a) {
    State& s = state();
    ++s.pending;
    post(s.generation, a.call, a.frames < 1 ? 1 : a.frames);
}

Answer answer(const char* entry, const Json::Value& json) {
    Answer a;
    a.call.entry = entry;
    a.call.args.push_back(HostValue::ofString(ScriptedHost::jsonText(json)));
    a.frames = state().answerFrames;
    return a;
}

Json::Value envelope(int status, int type, Json::Value data = Json::Value(Json::objectValue)) {
    Json::Value v(Json::objectValue);
    v["status"] = status;
    if (!data.isObject()) data = Json::Value(Json::objectValue);
    data["type"] = type;
    v["data"] = data;
    return v;
}

// A method whose calls answer through `entry` with a fixed envelope.
ReplyFn answersWith(const char* entry, Json::Value json) {
    return [entry, json](const std::vector<HostValue>&) {
        Reply r;
        r.answers.push_back(answer(entry, json));
        return r;
    };
}

ReplyFn returns(HostValue v) {
    return [v](const std::vector<HostValue>&) {
        Reply r;
        r.result = v;
        return r;
    };
}

ReplyFn silent() {
    return [](const std::vector<HostValue>&) { return Reply(); };
}

HostValue dispatch(const std::string& cls, const std::string& method, const std::vector<HostValue>& args) {
    State& s = state();
    Reply reply;
    auto n = s.next.find(key(cls, method));
    if (n != s.next.end() && !n->second.empty()) {
        reply = n->second.front();
        n->second.pop_front();
    } else {
        auto it = s.standing.find(key(cls, method));
        if (it != s.standing.end() && it->second) reply = it->second(args);
    }
    for (const auto& a : reply.answers) schedule(a);
    return reply.result;
}

void def(const char* cls, const char* method, const char* sig, ReplyFn reply) {
    std::string c = cls, m = method;
    HostRegistry::instance().define(
        c, m, sig, [c, m](const std::vector<HostValue>& args) { return dispatch(c, m, args); });
    state().standing[key(c, m)] = std::move(reply);
}

std::string argText(const std::vector<HostValue>& args, size_t k) {
    return k < args.size() ? args[k].s : std::string();
}

Json::Value purchaseJson(const std::string& pid, const std::string& orderId) {
    Json::Value v(Json::objectValue);
    v["pid"] = pid;
    v["orderId"] = orderId;
    v["data"] = "{\"orderId\":\"" + orderId + "\",\"productId\":\"" + pid + "\"}";
    v["sign"] = "sign-" + orderId;
    return v;
}

const char* const S1 = "(Ljava/lang/String;)V";
const char* const S2 = "(Ljava/lang/String;Ljava/lang/String;)V";
const char* const S3 = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

void installDefaults() {
    using namespace classes;
    using namespace answerType;
    Json::Value notLogged(Json::objectValue);
    notLogged["isLogin"] = false;

    def(kRidiv, "loginRidiv", "()V", answersWith(natives::kRidivComplete, envelope(1, kNotSignedIn)));
    def(kRidiv, "logOutRidiv", "()V", answersWith(natives::kRidivComplete, envelope(1, kLogout)));
    def(kRidiv, "checkRidivLogin", "()V",
        answersWith(natives::kRidivComplete, envelope(1, kCheckLogin, notLogged)));
    Json::Value block(Json::objectValue);
    block["msg_blocked"] = "false";
    def(kRidiv, "showMessageBlockDialogRidiv", "()V",
        answersWith(natives::kRidivComplete, envelope(1, kMessageBlock, block)));

    def(kFacebook, "loginFacebook", "()V",
        answersWith(natives::kFacebookComplete, envelope(1, kNotSignedIn)));
    def(kFacebook, "logOutFacebook", "()V", answersWith(natives::kFacebookComplete, envelope(1, kLogout)));
    def(kFacebook, "checkFacebookLogin", "()V",
        answersWith(natives::kFacebookComplete, envelope(1, kCheckLogin, notLogged)));
    Json::Value friends(Json::objectValue);
    friends["list"] = Json::Value(Json::arrayValue);
    def(kFacebook, "getFacebookFriends", "()V",
        answersWith(natives::kFacebookComplete, envelope(1, kFriends, friends)));
    def(kFacebook, "gameRequestDialog", "()V",
        answersWith(natives::kFacebookComplete, envelope(1, kGameRequest)));

    def(kGooglePlus, "signInWithGplus", "()V",
        answersWith(natives::kGooglePlusComplete, envelope(1, kNotSignedIn)));
    def(kGooglePlus, "signOutFromGplus", "()V",
        answersWith(natives::kGooglePlusComplete, envelope(1, kLogout)));
    def(kGooglePlus, "checkGoogleLogin", "()V",
        answersWith(natives::kGooglePlusComplete, envelope(1, kCheckLogin, notLogged)));
    def(kGooglePlus, "achievementsActivity", "()V", silent());
    def(kGooglePlus, "leaderboardsActivity", "()V", silent());
    def(kGooglePlus, "submitScore", "(I)V", silent());
    def(kGooglePlus, "unAchievements", "(I)V", silent());

    // A store on a device without a billing account: every purchase is cancelled.
    ScriptedHost::purchaseAnswers(PurchaseOutcome::Cancel);
    // Consuming names a purchase by its order id; any other text is refused and removes nothing.
    def(kIap, "consume", S1, [](const std::vector<HostValue>& args) {
        Reply r;
        const std::string orderId = argText(args, 0);
        std::vector<Json::Value>& owned = state().owned;
        auto it = std::find_if(owned.begin(), owned.end(), [&orderId](const Json::Value& p) {
            return !orderId.empty() && p["orderId"].isString() && p["orderId"].asString() == orderId;
        });
        if (it == owned.end()) {
            Answer a = answer(natives::kConsumeFail, purchaseJson("", orderId));
            a.call.args.push_back(HostValue::ofString("not owned"));
            r.answers.push_back(a);
            return r;
        }
        r.answers.push_back(answer(natives::kConsumeSuccess, *it));
        owned.erase(it);
        return r;
    });
    def(kIap, "getOwnList", "()Ljava/lang/String;", [](const std::vector<HostValue>&) {
        Json::Value v(Json::objectValue);
        v["value"] = Json::Value(Json::arrayValue);
        for (const Json::Value& p : state().owned) v["value"].append(p);
        Reply r;
        r.result = HostValue::ofString(ScriptedHost::jsonText(v));
        return r;
    });

    for (const char* m : {"setUserId", "firstTimeExperience", "retention"}) def(kIgaw, m, S1, silent());
    def(kIgaw, "enablePushService", "(Z)V", silent());
    def(kIgaw, "purchase",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;DDILjava/lang/String;Ljava/lang/String;)V",
        silent());
    for (const char* m : {"protectSessionTracking", "showPopup", "showOfferWall", "showEndingAd"})
        def(kIgaw, m, "()V", silent());

    def(kNhnToast, "setUserId", S1, silent());
    def(kNhnToast, "tracePurchase", "(Ljava/lang/String;FFLjava/lang/String;I)V", silent());
    def(kRakuten, "action", S1, silent());
    def(kRakuten, "showPortal", "()V", silent());

    def(kShare, "shareText", S2, silent());
    def(kShare, "shareTextAllApp", S2, silent());
    for (const char* m : {"shareMail", "shareImage", "shareMailAllApp", "shareImageAllApp"})
        def(kShare, m, S3, silent());

    // Nothing picked unless a test chooses an image.
    Answer fail;
    fail.call.entry = natives::kImagePickerFail;
    ReplyFn pickFails = [fail](const std::vector<HostValue>&) {
        Reply r;
        Answer a = fail;
        a.frames = state().answerFrames;
        r.answers.push_back(a);
        return r;
    };
    def(kImagePicker, "pickFromAlbum", "()V", pickFails);
    def(kImagePicker, "pickFromCamera", "()V", pickFails);
    def(kImagePicker, "sendImg", "(Ljava/lang/String;Ljava/lang/String;I)V", silent());

    def(kMyDevice, "getModel", "()[B", returns(HostValue::ofBytes("gamehost")));
    def(kMyDevice, "getUUID", "()[B", returns(HostValue::ofBytes("00000000-0000-4000-8000-000000000000")));
    def(kMyDevice, "getDeviceId", "()[B", returns(HostValue::ofBytes("gamehost-device")));
    def(kMyDevice, "getAppName", "()[B", returns(HostValue::ofBytes("gamehost")));
    def(kMyDevice, "getAppVersionName", "()[B", returns(HostValue::ofBytes("1.0.0")));
    def(kMyDevice, "getUncompletePurchaseList", "()[B", returns(HostValue::ofBytes("")));
    def(kMyDevice, "getAppVersionCode", "()I", returns(HostValue::ofInt(1)));
    def(kMyDevice, "getDataVersion", "()I", returns(HostValue::ofInt(0)));
    def(kMyDevice, "getNetworkState", "()I", returns(HostValue::ofInt(1)));
    def(kMyDevice, "getKeyboardHeight", "()I", returns(HostValue::ofInt(0)));
    def(kMyDevice, "getAvailableMemory", "()J", returns(HostValue::ofLong(4LL * 1024 * 1024 * 1024)));
    for (const char* m : {"openUrl", "showToast", "call", "consumeFromInven"})
        def(kMyDevice, m, S1, silent());
    def(kMyDevice, "isKeepScreenOn", "()Z", [](const std::vector<HostValue>&) {
        Reply r;
        r.result = HostValue::ofBool(state().keepScreenOn);
        return r;
    });
    def(kMyDevice, "setKeepScreenOn", "(Z)V", [](const std::vector<HostValue>& args) {
        state().keepScreenOn = !args.empty() && args[0].i != 0;
        return Reply();
    });
    def(kMyDevice, "setLocalPush", "(IIJLjava/lang/String;Ljava/lang/String;)V",
        [](const std::vector<HostValue>& args) {
            if (!args.empty()) state().localPush.insert(static_cast<int>(args[0].i));
            return Reply();
        });
    def(kMyDevice, "unsetLocalPush", "(I)V", [](const std::vector<HostValue>& args) {
        if (!args.empty()) state().localPush.erase(static_cast<int>(args[0].i));
        return Reply();
    });
    def(kMyDevice, "isLocalPush", "(I)Z", [](const std::vector<HostValue>& args) {
        Reply r;
        r.result = HostValue::ofBool(!args.empty() && state().localPush.count(static_cast<int>(args[0].i)));
        return r;
    });
    def(kMyDevice, "purchase", "(II)V", silent());

    def(kToast, "showToast", S2, silent());
    def(kToast, "showAchievementToast", "(Ljava/lang/String;Ljava/lang/String;I)V", silent());
    def(kDialog, "showExitDialog", S2, silent());
    for (const char* m : {"showProgressWheel", "hideProgressWheel", "showProgressBar", "hideProgressBar"})
        def(kProgress, m, "()V", silent());
    def(kProgress, "setProgressBarPercentage", "(I)V", silent());
}

// Checked reads of a script value; each refusal names the key it was read from.
class ScriptReader {
public:
    explicit ScriptReader(std::string* error) : error_(error) {}

    bool fail(const std::string& why) {
        if (error_) *error_ = why;
        return false;
    }
    bool refuse(const std::string& key, const char* want) { return fail("\"" + key + "\" must be " + want); }

    // Absent (null) values keep *out; present ones must have the wanted type.
    bool integer(const Json::Value& v, const std::string& key, int* out) {
        if (v.isNull()) return true;
        if (!v.isInt()) return refuse(key, "a whole number");
        *out = v.asInt();
        return true;
    }
    bool text(const Json::Value& v, const std::string& key, std::string* out) {
        if (v.isNull()) return true;
        if (!v.isString()) return refuse(key, "a text");
        *out = v.asString();
        return true;
    }
    bool list(const Json::Value& v, const std::string& key) {
        return v.isNull() || v.isArray() || refuse(key, "a list");
    }
    bool object(const Json::Value& v, const std::string& key) {
        return v.isNull() || v.isObject() || refuse(key, "an object");
    }
    // A frame count of at least 1.
    bool frames(const Json::Value& v, const std::string& key, int* out) {
        if (!integer(v, key, out)) return false;
        *out = std::max(1, *out);
        return true;
    }

    // The value a method of the given return type answers with; absent is 0, false or null.
    bool value(char returnType, const Json::Value& v, const std::string& key, HostValue* out) {
        switch (returnType) {
            case 'I':
                if (!v.isNull() && !v.isInt()) return refuse(key, "a whole number in int range");
                *out = HostValue::ofInt(v.asInt());
                return true;
            case 'J':
                if (!v.isNull() && !v.isInt64()) return refuse(key, "a whole number in long range");
                *out = HostValue::ofLong(v.asInt64());
                return true;
            case 'Z':
                if (!v.isNull() && !v.isBool() && !v.isNumeric())
                    return refuse(key, "true, false or a number");
                *out = HostValue::ofBool(v.isNumeric() ? v.asDouble() != 0 : v.asBool());
                return true;
            case 'B':
            case 'T':
            case 'L': {
                if (v.isNull()) {
                    *out = HostValue::null();
                    return true;
                }
                std::string text = v.isString() ? v.asString() : ScriptedHost::jsonText(v);
                *out = returnType == 'B' ? HostValue::ofBytes(text) : HostValue::ofString(text);
                return true;
            }
            default:
                *out = HostValue::none();
                return true;
        }
    }

private:
    std::string* error_;
};

bool applyLogins(const Json::Value& root, ScriptReader& r) {
    struct Login {
        const char* name;
        const char* cls;
    };
    for (const Login& l : {Login{"ridiv", classes::kRidiv}, Login{"facebook", classes::kFacebook},
                           Login{"google", classes::kGooglePlus}}) {
        const std::string name = l.name;
        const Json::Value& p = root[l.name];
        if (p.isNull()) continue;
        if (!p.isObject()) return r.refuse(name, "an object");
        const Json::Value& login = p["login"];
        if (login.isBool() && !login.asBool()) {
            ScriptedHost::loginFails(l.cls);
        } else if (login.isObject()) {
            std::string id, token, picture;
            if (!r.text(login["id"], name + ".login.id", &id) ||
                !r.text(login["accessToken"], name + ".login.accessToken", &token) ||
                !r.text(login["pictureUrl"], name + ".login.pictureUrl", &picture))
                return false;
            if (name == "ridiv")
                ScriptedHost::ridivLoginSucceeds(id, login);
            else if (name == "facebook")
                ScriptedHost::facebookLoginSucceeds(id, token, picture);
            else
                ScriptedHost::googleSignInSucceeds(id);
        } else if (!login.isNull()) {
            return r.refuse(name + ".login", "an object or false");
        }
        const Json::Value& friends = p["friends"];
        if (!r.list(friends, name + ".friends")) return false;
        if (friends.isArray()) {
            std::vector<std::string> ids;
            for (Json::ArrayIndex k = 0; k < friends.size(); ++k) {
                if (!friends[k].isString())
                    return r.refuse(name + ".friends[" + std::to_string(k) + "]", "a text");
                ids.push_back(friends[k].asString());
            }
            ScriptedHost::facebookFriends(ids);
        }
    }
    return true;
}

// "push" and "deepLinks": lists of {"frame": N, <payload>: value}.
bool applyTimed(const Json::Value& root, const char* key, const char* payload, ScriptReader& r,
                void (*send)(const Json::Value&, int)) {
    const Json::Value& list = root[key];
    if (!r.list(list, key)) return false;
    for (Json::ArrayIndex k = 0; k < list.size(); ++k) {
        const std::string at = std::string(key) + "[" + std::to_string(k) + "]";
        const Json::Value& p = list[k];
        if (!p.isObject()) return r.refuse(at, "an object");
        int frame = 1;
        if (!r.frames(p["frame"], at + ".frame", &frame)) return false;
        send(p[payload], frame);
    }
    return true;
}

bool applyMethods(const Json::Value& ms, ScriptReader& r) {
    if (!r.object(ms, "methods")) return false;
    if (ms.isNull()) return true;
    for (const auto& name : ms.getMemberNames()) {
        const std::string at = "methods." + name;
        size_t dot = name.rfind('.');
        if (dot == std::string::npos) return r.fail("method name without class: " + name);
        std::string cls = name.substr(0, dot), method = name.substr(dot + 1);
        const Json::Value& params = ms[name];
        if (!params.isObject()) return r.refuse(at, "an object");
        const HostMethod* m = HostRegistry::instance().findByName(cls, method);
        if (!m && !params.isMember("signature"))
            return r.fail("unknown method " + name + " (give \"signature\")");
        std::string sig;
        char ret = 'V';
        if (!m) {
            std::vector<char> args;
            if (!params["signature"].isString()) return r.refuse(at + ".signature", "a text");
            sig = params["signature"].asString();
            if (!parseSignature(sig, &args, &ret)) return r.fail("bad signature for " + name);
        } else {
            ret = m->returnType;
        }
        Reply reply;
        if (!r.value(ret, params["return"], at + ".return", &reply.result)) return false;
        const Json::Value& answers = params["answers"];
        if (!r.list(answers, at + ".answers")) return false;
        for (Json::ArrayIndex k = 0; k < answers.size(); ++k) {
            const std::string aat = at + ".answers[" + std::to_string(k) + "]";
            const Json::Value& a = answers[k];
            if (!a.isObject()) return r.refuse(aat, "an object");
            Answer ans;
            if (!a["entry"].isString()) return r.refuse(aat + ".entry", "a text");
            ans.call.entry = a["entry"].asString();
            if (!r.list(a["args"], aat + ".args")) return false;
            for (const auto& arg : a["args"])
                ans.call.args.push_back(
                    HostValue::ofString(arg.isString() ? arg.asString() : ScriptedHost::jsonText(arg)));
            ans.frames = state().answerFrames;
            if (!r.frames(a["frames"], aat + ".frames", &ans.frames)) return false;
            reply.answers.push_back(ans);
        }
        if (!m) def(cls.c_str(), method.c_str(), sig.c_str(), silent());
        ScriptedHost::onCall(cls, method, reply);
    }
    return true;
}

bool applyScript(const Json::Value& root, std::string* error) {
    ScriptReader r(error);
    if (!root.isObject()) return r.fail("the script is not a JSON object");
    State& s = state();
    if (!r.frames(root["answerFrames"], "answerFrames", &s.answerFrames)) return false;
    if (!applyLogins(root, r)) return false;

    const Json::Value& guest = root["guest"];
    if (!r.object(guest, "guest")) return false;
    if (guest.isObject()) {
        std::string id, gameId;
        if (!r.text(guest["id"], "guest.id", &id) || !r.text(guest["gameId"], "guest.gameId", &gameId))
            return false;
        ScriptedHost::guestIdentity(id, gameId);
    }
    if (root.isMember("pushId")) {
        std::string pushId;
        if (!r.text(root["pushId"], "pushId", &pushId)) return false;
        ScriptedHost::pushRegistration(pushId);
    }
    if (root.isMember("purchase")) {
        static const std::map<std::string, PurchaseOutcome> outcomes = {{"success", PurchaseOutcome::Success},
                                                                        {"fail", PurchaseOutcome::Fail},
                                                                        {"cancel", PurchaseOutcome::Cancel},
                                                                        {"none", PurchaseOutcome::NoAnswer}};
        std::string outcome, orderId = "order-1", message;
        if (!r.text(root["purchase"], "purchase", &outcome) ||
            !r.text(root["orderId"], "orderId", &orderId) ||
            !r.text(root["purchaseMessage"], "purchaseMessage", &message))
            return false;
        auto it = outcomes.find(outcome);
        if (it == outcomes.end()) return r.fail("\"purchase\" must be success, fail, cancel or none");
        ScriptedHost::purchaseAnswers(it->second, orderId, message);
    }
    if (root.isMember("ownList")) {
        if (!root["ownList"].isArray()) return r.refuse("ownList", "a list");
        ScriptedHost::ownList(root["ownList"]);
    }
    const Json::Value& device = root["device"];
    if (!r.object(device, "device")) return false;
    if (device.isObject()) {
        for (const auto& name : device.getMemberNames()) {
            const HostMethod* m = HostRegistry::instance().findByName(classes::kMyDevice, name);
            if (!m) return r.fail("no device method " + name);
            HostValue v;
            if (!r.value(m->returnType, device[name], "device." + name, &v)) return false;
            ScriptedHost::onCall(classes::kMyDevice, name, returns(v));
        }
    }
    if (!applyTimed(root, "push", "message", r, &ScriptedHost::pushMessage)) return false;
    if (!applyTimed(root, "deepLinks", "link", r, &ScriptedHost::deepLink)) return false;
    if (!applyMethods(root["methods"], r)) return false;

    const Json::Value& missing = root["missing"];
    if (!r.list(missing, "missing")) return false;
    for (Json::ArrayIndex k = 0; k < missing.size(); ++k) {
        if (!missing[k].isString()) return r.refuse("missing[" + std::to_string(k) + "]", "a text");
        std::string name = missing[k].asString();
        if (HostRegistry::instance().hasClass(name)) {
            ScriptedHost::removeClass(name);
            continue;
        }
        size_t dot = name.rfind('.');
        if (dot == std::string::npos) return r.fail("unknown class " + name);
        ScriptedHost::removeMethod(name.substr(0, dot), name.substr(dot + 1));
    }
    return true;
}

}  // namespace

std::string ScriptedHost::jsonText(const Json::Value& value) {
    Json::StreamWriterBuilder b;
    b["indentation"] = "";
    return Json::writeString(b, value);
}

void ScriptedHost::reset() {
    State& s = state();
    uint64_t gen = s.generation + 1;
    s = State();
    s.generation = gen;
    HostRegistry::instance().clear();
    getEnv()->clearLocalRefs();
    installDefaults();
}

void ScriptedHost::onCall(const std::string& cls, const std::string& method, ReplyFn reply) {
    state().standing[key(cls, method)] = std::move(reply);
}

void ScriptedHost::onCall(const std::string& cls, const std::string& method, const Reply& reply) {
    onCall(cls, method, ReplyFn([reply](const std::vector<HostValue>&) { return reply; }));
}

void ScriptedHost::onNextCall(const std::string& cls, const std::string& method, const Reply& reply) {
    state().next[key(cls, method)].push_back(reply);
}

void ScriptedHost::removeMethod(const std::string& cls, const std::string& method) {
    HostRegistry::instance().removeMethod(cls, method);
}

void ScriptedHost::removeClass(const std::string& cls) {
    HostRegistry::instance().removeClass(cls);
}

void ScriptedHost::sendLater(const NativeCall& call, int frames) {
    schedule(Answer{call, frames});
}

size_t ScriptedHost::pendingAnswers() {
    return state().pending;
}

void ScriptedHost::ridivLoginSucceeds(const std::string& id, const Json::Value& profile) {
    Json::Value data = profile.isObject() ? profile : Json::Value(Json::objectValue);
    data["id"] = id;
    onCall(classes::kRidiv, "loginRidiv",
           answersWith(natives::kRidivComplete, envelope(1, answerType::kLogin, data)));
    Json::Value check(Json::objectValue);
    check["isLogin"] = true;
    onCall(classes::kRidiv, "checkRidivLogin",
           answersWith(natives::kRidivComplete, envelope(1, answerType::kCheckLogin, check)));
}

void ScriptedHost::facebookLoginSucceeds(const std::string& id, const std::string& accessToken,
                                         const std::string& pictureUrl) {
    Json::Value data(Json::objectValue);
    data["id"] = id;
    data["accessToken"] = accessToken;
    if (!pictureUrl.empty()) data["pictureUrl"] = pictureUrl;
    onCall(classes::kFacebook, "loginFacebook",
           answersWith(natives::kFacebookComplete, envelope(1, answerType::kLogin, data)));
    Json::Value check(Json::objectValue);
    check["isLogin"] = true;
    onCall(classes::kFacebook, "checkFacebookLogin",
           answersWith(natives::kFacebookComplete, envelope(1, answerType::kCheckLogin, check)));
}

void ScriptedHost::facebookFriends(const std::vector<std::string>& ids) {
    Json::Value data(Json::objectValue);
    data["list"] = Json::Value(Json::arrayValue);
    for (const auto& id : ids) {
        Json::Value f(Json::objectValue);
        f["id"] = id;
        data["list"].append(f);
    }
    onCall(classes::kFacebook, "getFacebookFriends",
           answersWith(natives::kFacebookComplete, envelope(1, answerType::kFriends, data)));
}

void ScriptedHost::googleSignInSucceeds(const std::string& id) {
    Json::Value data(Json::objectValue);
    data["id"] = id;
    onCall(classes::kGooglePlus, "signInWithGplus",
           answersWith(natives::kGooglePlusComplete, envelope(1, answerType::kLogin, data)));
    Json::Value check(Json::objectValue);
    check["isLogin"] = true;
    onCall(classes::kGooglePlus, "checkGoogleLogin",
           answersWith(natives::kGooglePlusComplete, envelope(1, answerType::kCheckLogin, check)));
}

void ScriptedHost::loginFails(const std::string& cls) {
    Json::Value failed(Json::objectValue);
    failed["status"] = 0;
    if (cls == classes::kRidiv)
        onCall(cls, "loginRidiv", answersWith(natives::kRidivComplete, failed));
    else if (cls == classes::kFacebook)
        onCall(cls, "loginFacebook", answersWith(natives::kFacebookComplete, failed));
    else if (cls == classes::kGooglePlus)
        onCall(cls, "signInWithGplus", answersWith(natives::kGooglePlusComplete, failed));
}

void ScriptedHost::guestIdentity(const std::string& platformUserId, const std::string& gameUserId) {
    auto* ud = engine::UserDefault::getInstance();
    ud->setStringForKey("guest_user_id_key", platformUserId);
    ud->setStringForKey("guest_game_id_key", gameUserId);
    ud->flush();
}

void ScriptedHost::purchaseAnswers(PurchaseOutcome outcome, const std::string& orderId,
                                   const std::string& message) {
    // The first success takes the scripted order id, the later ones that id numbered from 2.
    auto sold = std::make_shared<int>(0);
    def(classes::kIap, "purchase", S1, [outcome, orderId, message, sold](const std::vector<HostValue>& args) {
        Reply r;
        const std::string pid = argText(args, 0);
        auto failWith = [&r](const Json::Value& p, const std::string& why) {
            Answer a = answer(natives::kPurchaseFail, p);
            a.call.args.push_back(HostValue::ofString(why));
            r.answers.push_back(a);
        };
        switch (outcome) {
            case PurchaseOutcome::Success: {
                std::vector<Json::Value>& owned = state().owned;
                const bool held = std::any_of(owned.begin(), owned.end(), [&pid](const Json::Value& p) {
                    return p["pid"].isString() && p["pid"].asString() == pid;
                });
                if (held) {
                    failWith(purchaseJson(pid, ""), "already owned");
                    break;
                }
                ++*sold;
                Json::Value p =
                    purchaseJson(pid, *sold == 1 ? orderId : orderId + "-" + std::to_string(*sold));
                owned.push_back(p);
                r.answers.push_back(answer(natives::kPurchaseSuccess, p));
                break;
            }
            case PurchaseOutcome::Fail:
                failWith(purchaseJson(pid, ""), message);
                break;
            case PurchaseOutcome::Cancel:
                r.answers.push_back(answer(natives::kPurchaseCanceled, purchaseJson(pid, "")));
                break;
            case PurchaseOutcome::NoAnswer:
                break;
        }
        return r;
    });
}

void ScriptedHost::consumeFails(const std::string& message) {
    onCall(classes::kIap, "consume", ReplyFn([message](const std::vector<HostValue>& args) {
               Reply r;
               Answer a = answer(natives::kConsumeFail, purchaseJson("", argText(args, 0)));
               a.call.args.push_back(HostValue::ofString(message));
               r.answers.push_back(a);
               return r;
           }));
}

void ScriptedHost::ownList(const Json::Value& purchases) {
    std::vector<Json::Value>& owned = state().owned;
    owned.clear();
    if (!purchases.isArray()) return;
    for (const Json::Value& p : purchases) owned.push_back(p);
}

std::vector<Json::Value> ScriptedHost::owned() {
    return state().owned;
}

void ScriptedHost::pushRegistration(const std::string& pushId) {
    auto* ud = engine::UserDefault::getInstance();
    ud->setStringForKey("pushid", pushId);
    ud->flush();
}

void ScriptedHost::pushMessage(const Json::Value& message, int frames) {
    sendLater(NativeCall{natives::kPushJson, {HostValue::ofString(jsonText(message))}}, frames);
}

void ScriptedHost::deepLink(const Json::Value& link, int frames) {
    sendLater(NativeCall{natives::kIgawDeepLink, {HostValue::ofString(jsonText(link))}}, frames);
}

void ScriptedHost::igawComplete(const Json::Value& answerJson, int frames) {
    sendLater(NativeCall{natives::kIgawComplete, {HostValue::ofString(jsonText(answerJson))}}, frames);
}

void ScriptedHost::pickedImage(const std::string& bytes) {
    ReplyFn picks = [bytes](const std::vector<HostValue>&) {
        Reply r;
        Answer a;
        a.call.entry = natives::kImagePickerComplete;
        a.call.args.push_back(HostValue::ofBytes(bytes));
        a.frames = state().answerFrames;
        r.answers.push_back(a);
        return r;
    };
    onCall(classes::kImagePicker, "pickFromAlbum", picks);
    onCall(classes::kImagePicker, "pickFromCamera", picks);
}

void ScriptedHost::deviceText(const std::string& method, const std::string& text) {
    onCall(classes::kMyDevice, method, returns(HostValue::ofBytes(text)));
}

void ScriptedHost::deviceNullText(const std::string& method) {
    onCall(classes::kMyDevice, method, returns(HostValue::null()));
}

void ScriptedHost::deviceInt(const std::string& method, int value) {
    onCall(classes::kMyDevice, method, returns(HostValue::ofInt(value)));
}

void ScriptedHost::availableMemory(long long bytes) {
    onCall(classes::kMyDevice, "getAvailableMemory", returns(HostValue::ofLong(bytes)));
}

bool ScriptedHost::keepScreenOn() {
    return state().keepScreenOn;
}

std::vector<int> ScriptedHost::localPushIds() {
    return std::vector<int>(state().localPush.begin(), state().localPush.end());
}

bool ScriptedHost::install(const std::string& scriptPath, std::string* error) {
    reset();
    return scriptPath.empty() || loadScript(scriptPath, error);
}

bool ScriptedHost::loadScriptText(const std::string& text, std::string* error) {
    Json::Value root;
    std::string errs;
    if (!engine::parseJson(text, &root, &errs)) {
        if (error) *error = "not JSON: " + errs;
        return false;
    }
    return applyScript(root, error);
}

bool ScriptedHost::loadScript(const std::string& path, std::string* error) {
    std::string text, why;
    if (!engine::FileUtils::readFileAtMost(path, kMaxScriptBytes, text, why)) {
        if (error) *error = "cannot read " + path + ": " + why;
        return false;
    }
    return loadScriptText(text, error);
}

const std::vector<HostCall>& ScriptedHost::calls() {
    return HostRegistry::instance().calls();
}

std::vector<HostCall> ScriptedHost::callsTo(const std::string& cls, const std::string& method) {
    return HostRegistry::instance().callsTo(cls, method);
}

void ScriptedHost::clearCalls() {
    HostRegistry::instance().clearCalls();
}

}  // namespace host
