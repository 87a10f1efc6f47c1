// The host stand-in's native interface and registry: lookups, argument passing by signature,
// results, local references and the journal of calls.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/TestDriver.h"
#include "host/HostRegistry.h"
#include "host/JniHelper.h"
#include "host/ScriptedHost.h"

using namespace host;

namespace {

// Checks the native side of the host bridge by making the calls a game would make and then looking
// at what the host saw. A test looks a static method up through JniHelper, which fills a
// JniMethodInfo with the environment, class and method, calls through that environment, and reads
// the result, the journal or the count of local references. A successful lookup hands the caller a
// reference to the class, which the caller deletes. The registry, the scripted answers and the
// journal outlive a single test, so the fixture resets them first. The signature parser needs none
// of that state and is tested without the fixture.
class HostBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ScriptedHost::reset();
        engine::TestDriver::reset();
    }
};

// One letter stands for one argument: primitives keep their signature letter, T is a string, B a
// byte array and L another object. The result uses the same letters, with V for void. For a
// signature that must be refused, args and result are not compared.
struct SignatureCase {
    const char* signature;
    bool ok;
    const char* args;
    char result;
};

// For example, "(IIJLjava/lang/String;Ljava/lang/String;)V" gives "IIJTT" and 'V'. The refused
// ones are an empty text, an unclosed list, void as an argument, a class name without its
// semicolon, text after the result and an unknown letter.
TEST(HostSignature, ParsesTheSignaturesTheGameUses) {
    const SignatureCase cases[] = {
        {"()V", true, "", 'V'},
        {"(I)V", true, "I", 'V'},
        {"(Ljava/lang/String;Ljava/lang/String;I)V", true, "TTI", 'V'},
        {"(IIJLjava/lang/String;Ljava/lang/String;)V", true, "IIJTT", 'V'},
        {"(Ljava/lang/String;FFLjava/lang/String;I)V", true, "TFFTI", 'V'},
        {"(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;DDILjava/lang/String;Ljava/lang/String;)V",
         true, "TTTDDITT", 'V'},
        {"()[B", true, "", 'B'},
        {"()J", true, "", 'J'},
        {"(Z)V", true, "Z", 'V'},
        {"()Ljava/lang/String;", true, "", 'T'},
        {"([B)Ljava/lang/Object;", true, "B", 'L'},
        {"", false, "", 'V'},
        {"(I", false, "", 'V'},
        {"(V)V", false, "", 'V'},
        {"(Ljava/lang/String)V", false, "", 'V'},
        {"()VV", false, "", 'V'},
        {"(Q)V", false, "", 'V'},
    };
    for (const auto& c : cases) {
        std::vector<char> args;
        char result = '?';
        bool ok = parseSignature(c.signature, &args, &result);
        EXPECT_EQ(ok, c.ok) << c.signature;
        if (ok && c.ok) {
            EXPECT_EQ(std::string(args.begin(), args.end()), c.args) << c.signature;
            EXPECT_EQ(result, c.result) << c.signature;
        }
    }
}

TEST_F(HostBridgeTest, MissingClassOrMethodIsSilentAndHoldsNoReference) {
    JniMethodInfo info;
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, "no/such/Class", "m", "()V"));
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, classes::kRidiv, "noSuchMethod", "()V"));
    // Right name, wrong signature.
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, classes::kRidiv, "loginRidiv", "(I)V"));
    // A failed lookup leaves the caller nothing to delete, even when it got as far as the method.
    EXPECT_EQ(info.classID, nullptr);
    EXPECT_EQ(getEnv()->localRefCount(), 0u);
    // The journal holds calls, not lookups.
    EXPECT_TRUE(ScriptedHost::calls().empty());
}

TEST_F(HostBridgeTest, ArgumentsAreReadBySignatureAndJournalled) {
    std::vector<HostValue> seen;
    HostRegistry::instance().define("test/Probe", "take", "(IJZFDLjava/lang/String;)V",
                                    [&](const std::vector<HostValue>& a) {
                                        seen = a;
                                        return HostValue::none();
                                    });
    JniMethodInfo info;
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, "test/Probe", "take", "(IJZFDLjava/lang/String;)V"));
    jstring s = info.env->NewStringUTF("h\xc3\xa9llo");
    // The arguments are variadic, so the signature alone tells the host how to read them: the
    // float arrives promoted to double, and the long must have the full width of jlong. 5000000000
    // does not fit in 32 bits; cut to them it would read 705032704.
    info.env->CallStaticVoidMethod(info.classID, info.methodID, -7, static_cast<jlong>(5000000000LL), 1, 1.5f,
                                   2.25, s);
    info.env->DeleteLocalRef(s);
    info.env->DeleteLocalRef(info.classID);
    ASSERT_EQ(seen.size(), 6u);
    // Integers, longs and booleans come back in i, floats and doubles in d, strings in s. The
    // string's reference is already deleted here, so its text must not depend on it.
    EXPECT_EQ(seen[0].i, -7);
    EXPECT_EQ(seen[1].i, 5000000000LL);
    EXPECT_EQ(seen[2].i, 1);
    EXPECT_FLOAT_EQ(static_cast<float>(seen[3].d), 1.5f);
    EXPECT_DOUBLE_EQ(seen[4].d, 2.25);
    EXPECT_EQ(seen[5].s, "h\xc3\xa9llo");
    EXPECT_EQ(getEnv()->localRefCount(), 0u);
    auto lines = engine::TestDriver::journal("host");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0],
              "call test/Probe.take(IJZFDLjava/lang/String;)V (-7, 5000000000L, true, 1.5, 2.25, "
              "\"h\xc3\xa9llo\")");
}

TEST_F(HostBridgeTest, ObjectResultsAreLocalReferences) {
    // The length is given because the text has a zero byte inside; without it the string would end
    // at "ab", and the array would have 2 bytes, not 5.
    ScriptedHost::deviceText("getModel", std::string("ab\0cd", 5));
    JniMethodInfo info;
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, classes::kMyDevice, "getModel", "()[B"));
    auto a = static_cast<jbyteArray>(info.env->CallStaticObjectMethod(info.classID, info.methodID));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(info.env->GetArrayLength(a), 5);
    // One reference for the class and one for the returned array.
    EXPECT_EQ(info.env->localRefCount(), 2u);
    info.env->DeleteLocalRef(a);
    info.env->DeleteLocalRef(info.classID);
    EXPECT_EQ(info.env->localRefCount(), 0u);

    ScriptedHost::deviceNullText("getModel");
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, classes::kMyDevice, "getModel", "()[B"));
    // A null result adds no reference, so only the class is left to delete.
    EXPECT_EQ(info.env->CallStaticObjectMethod(info.classID, info.methodID), nullptr);
    info.env->DeleteLocalRef(info.classID);
}

TEST_F(HostBridgeTest, ResultOfTheWrongKindIsNotHandedOut) {
    // An int method called as an object method answers null rather than a bogus object.
    JniMethodInfo info;
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, classes::kMyDevice, "getNetworkState", "()I"));
    EXPECT_EQ(info.env->CallStaticObjectMethod(info.classID, info.methodID), nullptr);
    // The mismatched call does no harm to the method: the same IDs still give the int.
    EXPECT_EQ(info.env->CallStaticIntMethod(info.classID, info.methodID), 1);
    info.env->DeleteLocalRef(info.classID);
}

TEST_F(HostBridgeTest, RemovedMethodsAndClassesAreMissing) {
    ScriptedHost::removeMethod(classes::kMyDevice, "getModel");
    JniMethodInfo info;
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, classes::kMyDevice, "getModel", "()[B"));
    // Removing one method leaves the others of its class in place, until the class itself goes.
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, classes::kMyDevice, "getUUID", "()[B"));
    info.env->DeleteLocalRef(info.classID);
    ScriptedHost::removeClass(classes::kMyDevice);
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, classes::kMyDevice, "getUUID", "()[B"));
}

TEST_F(HostBridgeTest, StringConversionRoundTrips) {
    JNIEnv* env = getEnv();
    // Two characters of three UTF-8 bytes each, then ASCII, so a conversion that handles single
    // bytes only would show.
    jstring s = env->NewStringUTF("\xed\x95\x9c\xea\xb8\x80 text");
    EXPECT_EQ(JniHelper::jstring2string(s), "\xed\x95\x9c\xea\xb8\x80 text");
    EXPECT_EQ(JniHelper::jstring2string(nullptr), "");
    env->DeleteLocalRef(s);
    EXPECT_EQ(env->localRefCount(), 0u);
}

}  // namespace
