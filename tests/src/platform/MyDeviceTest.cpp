// The device bridge: texts read whole and never null, 64-bit memory, defaults when the host
// method is missing, argument order of the calls.
#include "PlatformTestUtil.h"

namespace {

using host::ScriptedHost;

using MyDeviceTest = PlatformTest;

using TextGetter = std::string (MyDevice::*)();
// Ties a host method name to the getter that should read it, so that the tests can run the same
// checks over every text.
struct TextCase {
    const char* method;
    TextGetter getter;
};
const TextCase kTexts[] = {
    {"getModel", &MyDevice::getModel},
    {"getUUID", &MyDevice::getUUID},
    {"getDeviceId", &MyDevice::getDeviceId},
    {"getAppName", &MyDevice::getAppName},
    {"getAppVersionName", &MyDevice::getAppVersionName},
    {"getUncompletePurchaseList", &MyDevice::getUncompletePurchaseList},
};

TEST_F(MyDeviceTest, TextsAreReadWholeAndEachGetterKeepsItsOwn) {
    MyDevice* d = MyDevice::getInstance();
    std::string longText(20000, 'x');
    // All texts are scripted before the first one is read. Each begins with its own method name,
    // so a getter that asks for the wrong method returns the wrong prefix.
    for (const auto& c : kTexts) ScriptedHost::deviceText(c.method, std::string(c.method) + ":" + longText);
    for (const auto& c : kTexts) {
        std::string got = (d->*c.getter)();
        // For getModel this is 8 + 1 + 20000 = 20009 characters; a fixed-size buffer on the way
        // would cut the text short.
        EXPECT_EQ(got.size(), std::string(c.method).size() + 1 + longText.size()) << c.method;
        EXPECT_EQ(got.substr(0, got.find(':')), c.method);
    }
    ScriptedHost::deviceText("getModel", "Pixel");
    std::string model = d->getModel();
    std::string uuid = d->getUUID();
    EXPECT_EQ(model, "Pixel") << "a later getter does not overwrite an earlier text";
    // Local references count against a limited table in the host environment, so the getters must
    // give back each one they take.
    EXPECT_EQ(host::getEnv()->localRefCount(), 0u);
}

TEST_F(MyDeviceTest, MissingOrNullAnswersGiveTheEmptyText) {
    MyDevice* d = MyDevice::getInstance();
    // First round: the methods exist and answer null. In the second round below the whole class is
    // gone. Both must end in the same empty text.
    for (const auto& c : kTexts) ScriptedHost::deviceNullText(c.method);
    for (const auto& c : kTexts) EXPECT_EQ((d->*c.getter)(), "") << c.method << " answered null";
    ScriptedHost::removeClass(host::classes::kMyDevice);
    // Empties the call log, so the check further down sees just what was attempted after the class
    // went away.
    ScriptedHost::clearCalls();
    for (const auto& c : kTexts) EXPECT_EQ((d->*c.getter)(), "") << c.method << " missing";
    EXPECT_EQ(d->getAppVersionCode(), 0);
    EXPECT_EQ(d->getDataVersion(), 0);
    EXPECT_EQ(d->getNetworkState(), 0);
    EXPECT_EQ(d->getKeyboardHeight(), 0);
    EXPECT_EQ(d->getAvailableMemory(), 0);
    EXPECT_FALSE(d->isKeepScreenOn());
    EXPECT_FALSE(d->isLocalPush(10001));
    d->openUrl("http://x");
    d->setLocalPush(1, 0, 5, "m", "t");
    // The void calls must pass quietly too: without the class, nothing reaches the host.
    EXPECT_TRUE(ScriptedHost::calls().empty());
    // These three answers do not depend on the host class, so they hold even while it is missing.
    EXPECT_EQ(d->getPlatformName(), "Android");
    EXPECT_TRUE(d->isCallEnable());
    EXPECT_TRUE(d->isConsumeAsyncEnd());
}

TEST_F(MyDeviceTest, TextWithZeroBytesIsKeptExactly) {
    ScriptedHost::deviceText("getModel", std::string("0123456789", 10));
    EXPECT_EQ(MyDevice::getInstance()->getModel(), "0123456789");
    // The length is given explicitly, because a string made from the bare literal would end at the
    // zero byte and hold just "a".
    ScriptedHost::deviceText("getModel", std::string("a\0b", 3));
    EXPECT_EQ(MyDevice::getInstance()->getModel(), std::string("a\0b", 3));
}

TEST_F(MyDeviceTest, AvailableMemoryKeepsAll64Bits) {
    // Values around the 32-bit borders. Cut to 32 bits, 4294967296 (2^32) and 17179869184 (2^34)
    // would both read as 0, and 3000000000 would turn negative as a signed int. 2147483647 is the
    // largest signed 32-bit value.
    const int64_t figures[] = {4294967296LL, 3000000000LL, 2147483647LL, 17179869184LL, 0};
    for (int64_t f : figures) {
        ScriptedHost::availableMemory(f);
        EXPECT_EQ(MyDevice::getInstance()->getAvailableMemory(), f);
    }
}

TEST_F(MyDeviceTest, IntegersAndFlagsComeFromTheHost) {
    MyDevice* d = MyDevice::getInstance();
    ScriptedHost::deviceInt("getAppVersionCode", 77);
    ScriptedHost::deviceInt("getNetworkState", 0);
    EXPECT_EQ(d->getAppVersionCode(), 77);
    EXPECT_EQ(d->getNetworkState(), 0);
    EXPECT_FALSE(d->isKeepScreenOn());
    d->setKeepScreenOn(true);
    // Checked on the host side first, then through the getter, so that a flag merely remembered in
    // the bridge would not pass.
    EXPECT_TRUE(ScriptedHost::keepScreenOn());
    EXPECT_TRUE(d->isKeepScreenOn());
}

TEST_F(MyDeviceTest, LocalPushPassesItsArgumentsInOrder) {
    MyDevice* d = MyDevice::getInstance();
    // The two numbers after the id differ from each other, as do the two texts, so swapped
    // arguments cannot go unnoticed.
    d->setLocalPush(20304, 1, -1, "message", "title");
    auto c = calls(host::classes::kMyDevice, "setLocalPush");
    ASSERT_EQ(c.size(), 1u);
    // The J stands for a 64-bit long between two ints and two strings. The arguments must match it
    // in width and order, since JNI passes them unchecked.
    EXPECT_EQ(c[0].signature, "(IIJLjava/lang/String;Ljava/lang/String;)V");
    EXPECT_EQ(c[0].args[0].i, 20304);
    EXPECT_EQ(c[0].args[1].i, 1);
    // The value -1 looks the same as an int or a long, so the kind is checked apart from the
    // number.
    EXPECT_EQ(c[0].args[2].kind, host::HostValue::Kind::Long);
    EXPECT_EQ(c[0].args[2].i, -1);
    EXPECT_EQ(c[0].args[3].s, "message");
    EXPECT_EQ(c[0].args[4].s, "title");
    EXPECT_TRUE(d->isLocalPush(20304));
    d->unsetLocalPush(20304);
    EXPECT_FALSE(d->isLocalPush(20304));
    d->purchase(3, 4, true);
    auto p = calls(host::classes::kMyDevice, "purchase");
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].args.size(), 2u) << "the flag is not passed";
    EXPECT_EQ(host::getEnv()->localRefCount(), 0u);
}

TEST_F(MyDeviceTest, ByteArrayConversions) {
    host::JNIEnv* env = host::getEnv();
    // Starts at -1 to prove that the conversion itself writes 0 when there is nothing to convert.
    int length = -1;
    EXPECT_EQ(jbyteArrayToCharArray(env, nullptr, &length), nullptr);
    EXPECT_EQ(length, 0);
    host::jbyteArray empty = env->NewByteArray(0);
    // An empty array gives a null pointer just like a null array, so callers have to test the
    // pointer before they use or delete it.
    EXPECT_EQ(jbyteArrayToCharArray(env, empty, &length), nullptr);
    EXPECT_EQ(length, 0);
    host::jbyteArray a = charArrayToJbyteArray(env, "abc", 3);
    char* back = jbyteArrayToCharArray(env, a, &length);
    ASSERT_NE(back, nullptr);
    // Built from pointer and length, so the check does not lean on a terminating zero.
    EXPECT_EQ(std::string(back, static_cast<size_t>(length)), "abc");
    EXPECT_EQ(a->pinned, 0) << "the elements are released";
    // The buffer is a copy made with new[] and belongs to the caller; the array reference returned
    // by the other conversion is the caller's to delete as well.
    delete[] back;
    env->DeleteLocalRef(a);
    env->DeleteLocalRef(empty);
    EXPECT_EQ(env->localRefCount(), 0u);
}

}  // namespace
