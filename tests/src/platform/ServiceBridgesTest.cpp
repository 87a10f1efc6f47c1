// The one-way bridges: analytics, attribution, rewards, sharing, toasts of the host, the exit
// dialog and the progress indicators pass their arguments to the host method of the same name.
#include "PlatformTestUtil.h"
#include "platform/ToastManager.h"

namespace {

using host::ScriptedHost;

using ServiceBridgesTest = PlatformTest;

// Renders the recorded arguments as one comma-separated text, so that a table row can state them
// all at once. Texts come out in quotes: shareText("", "hi") gives "","hi". Because of the quotes,
// an empty first argument still leaves s non-empty, and the comma before the second is not lost.
std::string args(const host::HostCall& c) {
    std::string s;
    for (const auto& a : c.args) s += (s.empty() ? "" : ",") + a.describe();
    return s;
}

// One row of the bridge table: the operation to run and the single host call it must lead to.
struct BridgeCase {
    const char* name;
    // Holds the call without running it. The manager is fetched when the loop reaches the row, not
    // when the table is built.
    std::function<void()> call;
    const char* cls;
    const char* method;
    const char* signature;
    // The expected text in the form that args() builds; it stays empty for a method without
    // parameters.
    const char* args;
};

TEST_F(ServiceBridgesTest, EachOperationCallsItsHostMethod) {
    // A new bridge operation gets its row here. The host name usually equals the name of the
    // operation, but showToastPlatform and showAchievementToastPlatform reach showToast and
    // showAchievementToast. Two classes have a setUserId and two a showToast, so the class is part
    // of each row.
    const BridgeCase cases[] = {
        {"igaw user", [] { IgawManager::getInstance()->setUserId("u1"); }, host::classes::kIgaw, "setUserId",
         "(Ljava/lang/String;)V", "\"u1\""},
        {"igaw push", [] { IgawManager::getInstance()->enablePushService(true); }, host::classes::kIgaw,
         "enablePushService", "(Z)V", "true"},
        {"igaw first time", [] { IgawManager::getInstance()->firstTimeExperience("join_try"); },
         host::classes::kIgaw, "firstTimeExperience", "(Ljava/lang/String;)V", "\"join_try\""},
        {"igaw retention", [] { IgawManager::getInstance()->retention("frn_visit"); }, host::classes::kIgaw,
         "retention", "(Ljava/lang/String;)V", "\"frn_visit\""},
        {"igaw purchase",
         [] { IgawManager::getInstance()->purchase("o1", "pid", "pid", 9.9, 0.0, 1, "KRW", "nocat"); },
         host::classes::kIgaw, "purchase",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;DDILjava/lang/String;Ljava/lang/String;)V",
         "\"o1\",\"pid\",\"pid\",9.9,0,1,\"KRW\",\"nocat\""},
        {"igaw session", [] { IgawManager::getInstance()->protectSessionTracking(); }, host::classes::kIgaw,
         "protectSessionTracking", "()V", ""},
        {"igaw popup", [] { IgawManager::getInstance()->showPopup(); }, host::classes::kIgaw, "showPopup",
         "()V", ""},
        {"igaw offer wall", [] { IgawManager::getInstance()->showOfferWall(); }, host::classes::kIgaw,
         "showOfferWall", "()V", ""},
        {"igaw ending ad", [] { IgawManager::getInstance()->showEndingAd(); }, host::classes::kIgaw,
         "showEndingAd", "()V", ""},
        {"nhn user", [] { NhnToastManager::getInstance()->setUserId("u2"); }, host::classes::kNhnToast,
         "setUserId", "(Ljava/lang/String;)V", "\"u2\""},
        {"nhn purchase", [] { NhnToastManager::getInstance()->tracePurchase("pid", 1.5f, 1.5f, "JPY", 12); },
         host::classes::kNhnToast, "tracePurchase", "(Ljava/lang/String;FFLjava/lang/String;I)V",
         "\"pid\",1.5,1.5,\"JPY\",12"},
        {"rakuten portal", [] { RakutenManager::getInstance()->showPortal(); }, host::classes::kRakuten,
         "showPortal", "()V", ""},
        {"share text", [] { ShareManager::getInstance()->shareText("", "hi"); }, host::classes::kShare,
         "shareText", "(Ljava/lang/String;Ljava/lang/String;)V", "\"\",\"hi\""},
        {"share mail", [] { ShareManager::getInstance()->shareMail("a@b", "s", "body"); },
         host::classes::kShare, "shareMail", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
         "\"a@b\",\"s\",\"body\""},
        {"share image", [] { ShareManager::getInstance()->shareImage("/p.png", "", "t"); },
         host::classes::kShare, "shareImage", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
         "\"/p.png\",\"\",\"t\""},
        {"share text all", [] { ShareManager::getInstance()->shareTextAllApp("", "inv"); },
         host::classes::kShare, "shareTextAllApp", "(Ljava/lang/String;Ljava/lang/String;)V", "\"\",\"inv\""},
        {"share mail all", [] { ShareManager::getInstance()->shareMailAllApp("a", "b", "c"); },
         host::classes::kShare, "shareMailAllApp",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", "\"a\",\"b\",\"c\""},
        {"share image all", [] { ShareManager::getInstance()->shareImageAllApp("a", "b", "c"); },
         host::classes::kShare, "shareImageAllApp",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", "\"a\",\"b\",\"c\""},
        {"host toast", [] { ToastManager::getInstance()->showToastPlatform("t", "x"); },
         host::classes::kToast, "showToast", "(Ljava/lang/String;Ljava/lang/String;)V", "\"t\",\"x\""},
        {"host achievement toast",
         [] { ToastManager::getInstance()->showAchievementToastPlatform("t", "x", 3); },
         host::classes::kToast, "showAchievementToast", "(Ljava/lang/String;Ljava/lang/String;I)V",
         "\"t\",\"x\",3"},
        {"exit dialog", [] { DialogManager::getInstance()->showExitDialog("", "bye"); },
         host::classes::kDialog, "showExitDialog", "(Ljava/lang/String;Ljava/lang/String;)V", "\"\",\"bye\""},
        {"wheel on", [] { ProgressManager::getInstance()->showProgressWheel(); }, host::classes::kProgress,
         "showProgressWheel", "()V", ""},
        {"wheel off", [] { ProgressManager::getInstance()->hideProgressWheel(); }, host::classes::kProgress,
         "hideProgressWheel", "()V", ""},
        {"bar on", [] { ProgressManager::getInstance()->showProgressBar(); }, host::classes::kProgress,
         "showProgressBar", "()V", ""},
        {"bar off", [] { ProgressManager::getInstance()->hideProgressBar(); }, host::classes::kProgress,
         "hideProgressBar", "()V", ""},
        {"bar percent", [] { ProgressManager::getInstance()->setProgressBarPercentage(42); },
         host::classes::kProgress, "setProgressBarPercentage", "(I)V", "42"},
        {"open url", [] { MyDevice::getInstance()->openUrl("market://x"); }, host::classes::kMyDevice,
         "openUrl", "(Ljava/lang/String;)V", "\"market://x\""},
        {"device toast", [] { MyDevice::getInstance()->showToast("t"); }, host::classes::kMyDevice,
         "showToast", "(Ljava/lang/String;)V", "\"t\""},
        {"call", [] { MyDevice::getInstance()->call("123"); }, host::classes::kMyDevice, "call",
         "(Ljava/lang/String;)V", "\"123\""},
        {"consume from inventory", [] { MyDevice::getInstance()->consumeFromInven("o"); },
         host::classes::kMyDevice, "consumeFromInven", "(Ljava/lang/String;)V", "\"o\""},
    };
    for (const auto& c : cases) {
        // All rows fail on the same source lines, so the trace adds the row's name to the message.
        SCOPED_TRACE(c.name);
        // The managers live on from row to row, and so would the log; clearing it makes the count
        // below belong to this row alone.
        ScriptedHost::clearCalls();
        c.call();
        // Exactly one call: an operation that also triggers a second host method fails here. It is
        // an assertion because the next line reads the first entry, which an empty log does not
        // have.
        ASSERT_EQ(ScriptedHost::calls().size(), 1u);
        const auto& call = ScriptedHost::calls()[0];
        EXPECT_EQ(call.classPath, c.cls);
        // The name is checked apart from the class and the descriptor, since many rows share the
        // same descriptor and a mix-up between, say, showPopup and showOfferWall would show
        // nowhere else.
        EXPECT_EQ(call.method, c.method);
        EXPECT_EQ(call.signature, c.signature);
        EXPECT_EQ(args(call), c.args);
        // Checked after each row, so a leaked text or class reference is blamed on the operation
        // that left it.
        EXPECT_EQ(host::getEnv()->localRefCount(), 0u) << "every local reference is deleted";
    }
}

TEST_F(ServiceBridgesTest, MissingHostClassesMakeTheCallsDoNothing) {
    // Takes away the classes behind the five managers used below; the other host classes stay in
    // place.
    for (const char* cls : {host::classes::kIgaw, host::classes::kProgress, host::classes::kDialog,
                            host::classes::kShare, host::classes::kNhnToast})
        ScriptedHost::removeClass(cls);
    // One operation for each removed class, with and without text arguments. A bridge has to
    // notice the missing class before it uses it.
    IgawManager::getInstance()->retention("x");
    ProgressManager::getInstance()->showProgressWheel();
    DialogManager::getInstance()->showExitDialog("", "m");
    ShareManager::getInstance()->shareText("", "t");
    NhnToastManager::getInstance()->setUserId("u");
    // The fixture starts with a fresh host, so an empty log means that none of the five calls got
    // through.
    EXPECT_TRUE(ScriptedHost::calls().empty());
    // Giving up early must not skip the clean-up of references that were already taken.
    EXPECT_EQ(host::getEnv()->localRefCount(), 0u);
}

TEST_F(ServiceBridgesTest, ProgressWheelCallsAreNotCounted) {
    auto* p = ProgressManager::getInstance();
    p->showProgressWheel();
    p->showProgressWheel();
    // A single hide after two shows goes straight to the host. Callers cannot rely on nesting: the
    // bridge keeps no balance and also does not swallow the repeated show.
    p->hideProgressWheel();
    EXPECT_EQ(calls(host::classes::kProgress, "showProgressWheel").size(), 2u);
    EXPECT_EQ(calls(host::classes::kProgress, "hideProgressWheel").size(), 1u);
}

TEST_F(ServiceBridgesTest, RakutenActionWithoutTokenIsLoggedAndNotSent) {
    // No token has been set up for "login" here. The action's name ends up in the log line, which
    // tells which one is lacking its token.
    RakutenManager::getInstance()->action("login");
    EXPECT_TRUE(engine::TestDriver::journalContains("log", "RakutenManager - No actionToken : login"));
    // The log line alone would not prove that the call was held back, so the host's list is
    // checked as well.
    EXPECT_TRUE(calls(host::classes::kRakuten, "action").empty());
}

// These operations resemble the Igaw ones, with the same purchase arguments, but for this manager
// none of them may lead to a host call.
TEST_F(ServiceBridgesTest, AdjustReachesNoHost) {
    auto* a = AdjustManager::getInstance();
    a->start();
    a->setUserId("u");
    a->retention("x");
    a->purchase("o", "p", "n", 1.0, 0.0, 1, "KRW", "nocat");
    // Runs a frame before looking, so a call put off until the next frame would be caught too.
    engine::TestDriver::step();
    EXPECT_TRUE(ScriptedHost::calls().empty());
}

}  // namespace
