// The scripted host: answers arrive through the native entries at the start of a later frame,
// never inside the call; scripts choose the answers.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/Log.h"
#include "engine/TestDriver.h"
#include "engine/UserDefault.h"
#include "host/JniHelper.h"
#include "host/ScriptedHost.h"
#include "support/TestPaths.h"

using namespace host;

// Stands in for the game's push entry, so the host binds it.
namespace {
// The native entries are plain functions with no fixture to reach, so what they receive lands
// here, at file scope. The vectors outlive each test, and the size checks below count on SetUp
// having emptied them.
std::vector<std::string> g_pushes;
std::vector<std::string> g_ridiv;
}  // namespace

// Defined outside the unnamed namespace, which would give it internal linkage, and with an
// unmangled name. The name is part of the contract: the same spelling style appears in journal
// lines and in the "entry" of a script.
extern "C" void Java_util_c2dm_PushJNI_nativePushJson(JNIEnv*, jobject, jstring json) {
    g_pushes.push_back(JniHelper::jstring2string(json));
}
extern "C" void Java_gamecenter_jni_RidivJNI_nativeComplete(JNIEnv*, jobject, jstring json) {
    g_ridiv.push_back(JniHelper::jstring2string(json));
}

namespace {

class ScriptedHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        ScriptedHost::reset();
        engine::TestDriver::reset();
        g_pushes.clear();
        g_ridiv.clear();
    }
    // Returns void because ASSERT_TRUE needs that. A failed lookup leaves only this helper, not
    // the calling test, so the test runs on and fails again at its own checks.
    static void callVoid(const char* cls, const char* method) {
        JniMethodInfo info;
        ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, cls, method, "()V"));
        info.env->CallStaticVoidMethod(info.classID, info.methodID);
        // A successful lookup hands the caller a local reference to the class, so each lookup in
        // these tests is paired with this release.
        info.env->DeleteLocalRef(info.classID);
    }
    // The parser's verdict is dropped, so malformed text shows only in the value. A key that is
    // absent reads as null, which converts to 0 or an empty string instead of failing.
    static Json::Value parse(const std::string& text) {
        Json::Value v;
        Json::Reader().parse(text, v);
        return v;
    }
};

TEST_F(ScriptedHostTest, LoginAnswerComesInTheNextFrameNotInsideTheCall) {
    ScriptedHost::ridivLoginSucceeds("r-77", parse(R"({"nickname":"Kim"})"));
    callVoid(classes::kRidiv, "loginRidiv");
    // The entry runs on this same thread when a frame starts, so an empty vector here proves the
    // call itself delivered nothing, and the pending count of 1 proves the answer was queued.
    EXPECT_TRUE(g_ridiv.empty());
    EXPECT_EQ(ScriptedHost::pendingAnswers(), 1u);
    engine::TestDriver::step();
    ASSERT_EQ(g_ridiv.size(), 1u);
    Json::Value a = parse(g_ridiv[0]);
    EXPECT_EQ(a["status"].asInt(), 1);
    EXPECT_EQ(a["data"]["type"].asInt(), 1);
    EXPECT_EQ(a["data"]["id"].asString(), "r-77");
    EXPECT_EQ(a["data"]["nickname"].asString(), "Kim");
    EXPECT_EQ(ScriptedHost::pendingAnswers(), 0u);
    EXPECT_TRUE(
        engine::TestDriver::journalContains("host", "answer Java_gamecenter_jni_RidivJNI_nativeComplete"));
    // Three more frames would bring out a repeated delivery.
    engine::TestDriver::step(3);
    EXPECT_EQ(g_ridiv.size(), 1u) << "each call answers once";
}

TEST_F(ScriptedHostTest, DefaultLoginIsNotSignedInAndFailuresHaveStatusZero) {
    callVoid(classes::kRidiv, "loginRidiv");
    // Set between two calls that are both answered in the same step. The first answer still has
    // status 1, so the outcome is fixed when the call is made, not when it is delivered, and
    // answers due in one frame keep the order of their calls.
    ScriptedHost::loginFails(classes::kRidiv);
    callVoid(classes::kRidiv, "loginRidiv");
    engine::TestDriver::step();
    ASSERT_EQ(g_ridiv.size(), 2u);
    EXPECT_EQ(parse(g_ridiv[0])["data"]["type"].asInt(), answerType::kNotSignedIn);
    EXPECT_EQ(parse(g_ridiv[0])["status"].asInt(), 1);
    EXPECT_EQ(parse(g_ridiv[1])["status"].asInt(), 0);
}

TEST_F(ScriptedHostTest, OnNextCallAppliesOnceThenTheStandingReplyReturns) {
    Reply r;
    // 0 differs from the standing reply of 1, so the two calls below tell the single-use reply
    // from the lasting one: 0 first, then 1.
    r.result = HostValue::ofInt(0);
    ScriptedHost::onNextCall(classes::kMyDevice, "getNetworkState", r);
    JniMethodInfo info;
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, classes::kMyDevice, "getNetworkState", "()I"));
    EXPECT_EQ(info.env->CallStaticIntMethod(info.classID, info.methodID), 0);
    EXPECT_EQ(info.env->CallStaticIntMethod(info.classID, info.methodID), 1);
    info.env->DeleteLocalRef(info.classID);
}

TEST_F(ScriptedHostTest, DelayedAndUnsolicitedAnswersKeepTheirFrames) {
    // Queued with the later one first, so order of arrival must come from the frame and not from
    // the queue. Step 1 delivers type 2, step 2 delivers nothing, step 3 delivers type 1.
    ScriptedHost::pushMessage(parse(R"({"type":"1"})"), 3);
    ScriptedHost::pushMessage(parse(R"({"type":"2"})"), 1);
    engine::TestDriver::step();
    ASSERT_EQ(g_pushes.size(), 1u);
    EXPECT_EQ(parse(g_pushes[0])["type"].asString(), "2");
    engine::TestDriver::step();
    EXPECT_EQ(g_pushes.size(), 1u);
    engine::TestDriver::step();
    ASSERT_EQ(g_pushes.size(), 2u);
    EXPECT_EQ(parse(g_pushes[1])["type"].asString(), "1");
}

TEST_F(ScriptedHostTest, ResetDropsAnswersInFlight) {
    ScriptedHost::pushMessage(parse(R"({"type":"1"})"), 2);
    // One of the two frames passes, which leaves the message one step from delivery when the reset
    // comes. The three steps after it go well past the frame it was due in.
    engine::TestDriver::step();
    ScriptedHost::reset();
    engine::TestDriver::step(3);
    EXPECT_TRUE(g_pushes.empty());
    EXPECT_EQ(ScriptedHost::pendingAnswers(), 0u);
}

TEST_F(ScriptedHostTest, UnboundEntryIsSkipped) {
    // The Facebook entry is not defined in this program.
    callVoid(classes::kFacebook, "loginFacebook");
    // The call still finds its method and queues an answer. Only the delivery has nowhere to go,
    // and it leaves a journal line naming the entry.
    engine::TestDriver::step();
    EXPECT_TRUE(engine::TestDriver::journalContains(
        "host", "unbound Java_gamecenter_jni_FacebookJNI_nativeComplete"));
    EXPECT_FALSE(isNativeBound(natives::kFacebookComplete));
    EXPECT_TRUE(isNativeBound(natives::kPushJson));
}

TEST_F(ScriptedHostTest, ScriptSetsDeviceAnswersLoginsAndMissingMethods) {
    std::string error;
    // Device keys are bare method names, while "missing" takes either a whole class or one method
    // after a dot. The memory figure of 6000000000 is above the 32-bit maximum of 2147483647, so
    // it comes back intact only if it is carried as a long throughout.
    ASSERT_TRUE(ScriptedHost::loadScriptText(R"({
        "device": {"getModel": "Pixel 9", "getAvailableMemory": 6000000000, "getNetworkState": 0},
        "ridiv": {"login": {"id": "r-1", "remainingInviteCount": 4}},
        "push": [{"frame": 2, "message": {"type": "3"}}],
        "missing": ["gamecenter/jni/FacebookJNI", "jni/MyDeviceJNI.getUUID"]
    })",
                                             &error))
        << error;
    JniMethodInfo info;
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, classes::kMyDevice, "getAvailableMemory", "()J"));
    EXPECT_EQ(info.env->CallStaticLongMethod(info.classID, info.methodID), 6000000000LL);
    info.env->DeleteLocalRef(info.classID);
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, classes::kMyDevice, "getNetworkState", "()I"));
    EXPECT_EQ(info.env->CallStaticIntMethod(info.classID, info.methodID), 0);
    info.env->DeleteLocalRef(info.classID);
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, classes::kMyDevice, "getUUID", "()[B"));
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, classes::kFacebook, "loginFacebook", "()V"));

    callVoid(classes::kRidiv, "loginRidiv");
    // The login answer is due in the first frame and the push in the second, so two steps bring
    // both. The fields of the script's login object arrive under "data".
    engine::TestDriver::step(2);
    ASSERT_EQ(g_ridiv.size(), 1u);
    EXPECT_EQ(parse(g_ridiv[0])["data"]["remainingInviteCount"].asInt(), 4);
    ASSERT_EQ(g_pushes.size(), 1u);
}

TEST_F(ScriptedHostTest, ScriptFileLoadsAndBadScriptsAreRefusedWithAReason) {
    std::string path = engine::TestDriver::writablePath() + "host.json";
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before loadScript opens it. A method the host already has may give just what it
    // changes, or nothing, as shareMail does; a new one such as test/Extra.hello brings its
    // signature.
    std::ofstream(path) << R"({"methods": {"jni/MyDeviceJNI.getAppVersionCode": {"return": 42},
        "gamecenter/jni/ShareJNI.shareMail": {},
        "test/Extra.hello": {"signature": "(Ljava/lang/String;)I", "return": 5}}})";
    std::string error;
    ASSERT_TRUE(ScriptedHost::loadScript(path, &error)) << error;
    JniMethodInfo info;
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, classes::kMyDevice, "getAppVersionCode", "()I"));
    EXPECT_EQ(info.env->CallStaticIntMethod(info.classID, info.methodID), 42);
    info.env->DeleteLocalRef(info.classID);
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, "test/Extra", "hello", "(Ljava/lang/String;)I"));
    jstring s = info.env->NewStringUTF("x");
    EXPECT_EQ(info.env->CallStaticIntMethod(info.classID, info.methodID, s), 5);
    info.env->DeleteLocalRef(s);
    info.env->DeleteLocalRef(info.classID);

    // In turn: text that does not parse, a top level that is not an object, an unknown purchase
    // outcome, an unknown device method, an unknown class to remove, and a new method without a
    // signature.
    const char* bad[] = {"not json",
                         "[1,2]",
                         R"({"purchase": "maybe"})",
                         R"({"device": {"getNothing": 1}})",
                         R"({"missing": ["no/Such"]})",
                         R"({"methods": {"x/Y.z": {}}})"};
    for (const char* text : bad) {
        // Emptied for each script, so that a reason left by the one before cannot satisfy the
        // check below.
        error.clear();
        EXPECT_FALSE(ScriptedHost::loadScriptText(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    EXPECT_FALSE(ScriptedHost::loadScript(engine::TestDriver::writablePath() + "absent.json", &error));
}

// Every value is checked as it is read: a wrong type is refused naming its key, never thrown.
TEST_F(ScriptedHostTest, WrongTypesAreRefusedNamingTheKey) {
    struct Case {
        const char* script;
        // The path to the offending value: names joined by dots, list positions in brackets. A
        // method's own name keeps its dot, so "methods.a.b" is the entry "a.b" under "methods".
        const char* key;  // empty: the script is valid
    };
    // 1e20 and 1e30 are whole numbers beyond even 64 bits (about 9.2e18), so they test the range
    // and not the kind of value. The valid scripts at the end show what must still pass:
    // 6000000000 for a long, 1 for a boolean and null for a string.
    const Case cases[] = {
        {R"({"answerFrames":"x"})", "answerFrames"},
        {R"({"answerFrames":1e20})", "answerFrames"},
        {R"({"methods":{"a.b":1}})", "methods.a.b"},
        {R"({"methods":{"x/Y.z":{"signature":3}}})", "methods.x/Y.z.signature"},
        {R"({"methods":{"jni/MyDeviceJNI.getAppVersionCode":{"return":"x"}}})",
         "methods.jni/MyDeviceJNI.getAppVersionCode.return"},
        {R"({"methods":{"gamecenter/jni/ShareJNI.shareMail":{"answers":{}}}})",
         "methods.gamecenter/jni/ShareJNI.shareMail.answers"},
        {R"({"methods":{"gamecenter/jni/ShareJNI.shareMail":{"answers":[1]}}})",
         "methods.gamecenter/jni/ShareJNI.shareMail.answers[0]"},
        {R"({"methods":{"gamecenter/jni/ShareJNI.shareMail":{"answers":[{"entry":[]}]}}})",
         "methods.gamecenter/jni/ShareJNI.shareMail.answers[0].entry"},
        {R"({"methods":{"gamecenter/jni/ShareJNI.shareMail":{"answers":[{"entry":"e","args":1}]}}})",
         "methods.gamecenter/jni/ShareJNI.shareMail.answers[0].args"},
        {R"({"methods":{"gamecenter/jni/ShareJNI.shareMail":{"answers":[{"entry":"e","frames":1e20}]}}})",
         "methods.gamecenter/jni/ShareJNI.shareMail.answers[0].frames"},
        {R"({"push":[1]})", "push[0]"},
        {R"({"push":{}})", "push"},
        {R"({"push":[{"frame":1e20}]})", "push[0].frame"},
        {R"({"deepLinks":[{"frame":"2"}]})", "deepLinks[0].frame"},
        {R"({"guest":{"id":[]}})", "guest.id"},
        {R"({"guest":3})", "guest"},
        {R"({"purchase":{}})", "purchase"},
        {R"({"purchase":"success","orderId":7})", "orderId"},
        {R"({"pushId":[]})", "pushId"},
        {R"({"missing":[{}]})", "missing[0]"},
        {R"({"missing":"jni/MyDeviceJNI"})", "missing"},
        {R"({"device":{"getNetworkState":1e20}})", "device.getNetworkState"},
        {R"({"device":{"getAvailableMemory":1e30}})", "device.getAvailableMemory"},
        {R"({"device":{"isKeepScreenOn":"yes"}})", "device.isKeepScreenOn"},
        {R"({"device":[]})", "device"},
        {R"({"ridiv":{"login":{"id":5}}})", "ridiv.login.id"},
        {R"({"facebook":{"friends":[{}]}})", "facebook.friends[0]"},
        {R"({"facebook":{"login":{"id":"f","accessToken":1}}})", "facebook.login.accessToken"},
        {R"({"answerFrames":3,"push":[{"frame":2,"message":{"type":"1"}}],"missing":["jni/MyDeviceJNI.getUUID"]})",
         ""},
        {R"({"device":{"getNetworkState":0,"getAvailableMemory":6000000000,"isKeepScreenOn":1,"getModel":null}})",
         ""},
        {R"({"guest":{"id":"g"},"purchase":"fail","purchaseMessage":"no","facebook":{"friends":["a","b"]}})",
         ""},
        {R"({"methods":{"gamecenter/jni/ShareJNI.shareMail":{"answers":[{"entry":"e","args":["t",{"a":1}]}]}}})",
         ""},
    };
    for (const Case& c : cases) {
        // A script that loads changes the host, for instance by removing getUUID, so each case
        // starts from the defaults.
        ScriptedHost::reset();
        std::string error;
        bool ok = ScriptedHost::loadScriptText(c.script, &error);
        if (*c.key == '\0') {
            EXPECT_TRUE(ok) << c.script << ": " << error;
            continue;
        }
        EXPECT_FALSE(ok) << c.script;
        // The quotes are part of the search, so the whole path must match: an error naming
        // "push[0]" does not pass for "push".
        EXPECT_NE(error.find(std::string("\"") + c.key + "\""), std::string::npos)
            << c.script << ": " << error;
    }
}

// A stream that may never end (a device, a pipe nobody writes to) is not read at all, and a file
// past the size limit is refused; one just at the limit loads.
TEST_F(ScriptedHostTest, EndlessStreamsAndScriptsPastTheSizeLimitAreRefused) {
    const std::string dir = engine::TestDriver::writablePath();
    // Opening a pipe for reading normally blocks until a writer comes, and /dev/zero has no end,
    // so a loader that tried to read either would hang this test instead of failing it.
    ASSERT_EQ(mkfifo((dir + "pipe.json").c_str(), 0600), 0);
    for (const std::string& stream : {std::string("/dev/zero"), dir + "pipe.json"}) {
        std::string error;
        EXPECT_FALSE(ScriptedHost::loadScript(stream, &error)) << stream;
        EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    }

    std::string text = R"({"pushId":"p","pad":")";
    // The 2 leaves room for the closing quote and brace. The opening text is 21 characters, so 21
    // + (limit - 23) + 2 gives exactly the limit.
    text += std::string(ScriptedHost::kMaxScriptBytes - text.size() - 2, 'x') + "\"}";
    ASSERT_EQ(text.size(), ScriptedHost::kMaxScriptBytes);
    std::ofstream(dir + "big.json", std::ios::binary) << text;
    // One trailing space keeps the JSON valid and takes the file one byte past the limit, so size
    // is the only ground for refusing it.
    std::ofstream(dir + "bigger.json", std::ios::binary) << text << ' ';
    std::string error;
    EXPECT_FALSE(ScriptedHost::loadScript(dir + "bigger.json", &error));
    EXPECT_NE(error.find("larger than"), std::string::npos) << error;
    error.clear();
    EXPECT_TRUE(ScriptedHost::loadScript(dir + "big.json", &error)) << error;
}

TEST_F(ScriptedHostTest, ScriptedMethodAnswersThroughAnEntry) {
    std::string error;
    ASSERT_TRUE(ScriptedHost::loadScriptText(R"({"methods": {"gamecenter/jni/RidivJNI.checkRidivLogin": {
        "answers": [{"entry": "Java_gamecenter_jni_RidivJNI_nativeComplete",
                     "args": [{"status": 1, "data": {"type": 4, "isLogin": true}}], "frames": 2}]}}})",
                                             &error))
        << error;
    // "frames": 2 counts from this call: the first step brings nothing and the second delivers.
    // The object in "args" reaches the entry as JSON text in its string parameter.
    callVoid(classes::kRidiv, "checkRidivLogin");
    engine::TestDriver::step();
    EXPECT_TRUE(g_ridiv.empty());
    engine::TestDriver::step();
    ASSERT_EQ(g_ridiv.size(), 1u);
    EXPECT_TRUE(parse(g_ridiv[0])["data"]["isLogin"].asBool());
}

TEST_F(ScriptedHostTest, InstallGivesAFreshHostWithTheSampleScript) {
    // Damages the host first. The lookup after install can succeed only if install puts the
    // removed class back before it applies the script.
    ScriptedHost::removeClass(classes::kMyDevice);
    std::string error;
    ASSERT_TRUE(ScriptedHost::install(std::string(TEST_DATA_DIR) + "/host/ridiv_purchase.json", &error))
        << error;
    JniMethodInfo info;
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, classes::kMyDevice, "getAvailableMemory", "()J"));
    // This is 2 to the 33rd power, again too large for 32 bits.
    EXPECT_EQ(info.env->CallStaticLongMethod(info.classID, info.methodID), 8589934592LL);
    info.env->DeleteLocalRef(info.classID);
    // The guest and push ids are checked in the stored user settings, not through a native call,
    // so install must have written them there.
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("guest_user_id_key"), "guest-7");
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("pushid"), "push-token-7");
    callVoid(classes::kRidiv, "loginRidiv");
    engine::TestDriver::step();
    EXPECT_TRUE(g_ridiv.empty()) << "answers come two frames later in this script";
    engine::TestDriver::step();
    ASSERT_EQ(g_ridiv.size(), 1u);
    EXPECT_EQ(parse(g_ridiv[0])["data"]["id"].asString(), "ridiv-1001");
    // An empty path is a valid request for no script, while a path that names no file is a
    // failure.
    EXPECT_TRUE(ScriptedHost::install("", &error)) << "no script: the defaults";
    EXPECT_FALSE(ScriptedHost::install("/no/such/script.json", &error));
}

TEST_F(ScriptedHostTest, DeviceStateIsKept) {
    JniMethodInfo info;
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, classes::kMyDevice, "setLocalPush",
                                               "(IIJLjava/lang/String;Ljava/lang/String;)V"));
    jstring m = info.env->NewStringUTF("m"), t = info.env->NewStringUTF("t");
    // Arguments pass through a C variable argument list, which does not convert them to the
    // signature. The third is a J, so it must be a 64-bit jlong; a bare -1 would go as an int.
    info.env->CallStaticVoidMethod(info.classID, info.methodID, 10001, 2, static_cast<jlong>(-1), m, t);
    info.env->DeleteLocalRef(m);
    info.env->DeleteLocalRef(t);
    info.env->DeleteLocalRef(info.classID);
    EXPECT_EQ(ScriptedHost::localPushIds(), std::vector<int>{10001});
    // Read after the string references were released, so the record has to hold the text itself.
    // Arguments are indexed in signature order: 2 is the long, 3 and 4 are the strings.
    auto calls = ScriptedHost::callsTo(classes::kMyDevice, "setLocalPush");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args[2].i, -1);
    EXPECT_EQ(calls[0].args[3].s, "m");
    EXPECT_EQ(calls[0].args[4].s, "t");
}

}  // namespace
