#include "host/NativeEntries.h"

#include <map>

#include "engine/Log.h"
#include "host/Jni.h"

using host::jbyteArray;
using host::JNIEnv;
using host::jobject;
using host::jstring;

// Declared weak: the host binds whichever entries the program defines.
extern "C" {
__attribute__((weak)) void Java_gamecenter_jni_RidivJNI_nativeComplete(JNIEnv*, jobject, jstring);
__attribute__((weak)) void Java_gamecenter_jni_FacebookJNI_nativeComplete(JNIEnv*, jobject, jstring);
__attribute__((weak)) void Java_gamecenter_jni_GooglePlusJNI_nativeComplete(JNIEnv*, jobject, jstring);
__attribute__((weak)) void Java_util_c2dm_PushJNI_nativePushJson(JNIEnv*, jobject, jstring);
__attribute__((weak)) void Java_gamecenter_jni_IapJNI_nativePurchaseSuccess(JNIEnv*, jobject, jstring);
__attribute__((weak)) void Java_gamecenter_jni_IapJNI_nativePurchaseFail(JNIEnv*, jobject, jstring, jstring);
__attribute__((weak)) void Java_gamecenter_jni_IapJNI_nativePurcaseCanceled(JNIEnv*, jobject, jstring);
__attribute__((weak)) void Java_gamecenter_jni_IapJNI_nativeConsumeSuccess(JNIEnv*, jobject, jstring);
__attribute__((weak)) void Java_gamecenter_jni_IapJNI_nativeConsumeFail(JNIEnv*, jobject, jstring, jstring);
__attribute__((weak)) void Java_gamecenter_jni_IgawJNI_nativeComplete(JNIEnv*, jobject, jstring);
__attribute__((weak)) void Java_gamecenter_jni_IgawJNI_nativeLivsOpsDeepLink(JNIEnv*, jobject, jstring);
__attribute__((weak)) void Java_gamecenter_jni_ImagePickerJNI_nativeOnComplete(JNIEnv*, jobject, jbyteArray);
__attribute__((weak)) void Java_gamecenter_jni_ImagePickerJNI_nativeOnFail(JNIEnv*, jobject);
}

namespace host {

namespace {
using OneText = void (*)(JNIEnv*, jobject, jstring);
using TwoTexts = void (*)(JNIEnv*, jobject, jstring, jstring);
using Bytes = void (*)(JNIEnv*, jobject, jbyteArray);
using NoArgs = void (*)(JNIEnv*, jobject);

struct Entry {
    OneText one = nullptr;
    TwoTexts two = nullptr;
    Bytes bytes = nullptr;
    NoArgs none = nullptr;
    bool bound() const { return one || two || bytes || none; }
};

std::map<std::string, Entry> entries() {
    std::map<std::string, Entry> m;
    m[natives::kRidivComplete].one = &Java_gamecenter_jni_RidivJNI_nativeComplete;
    m[natives::kFacebookComplete].one = &Java_gamecenter_jni_FacebookJNI_nativeComplete;
    m[natives::kGooglePlusComplete].one = &Java_gamecenter_jni_GooglePlusJNI_nativeComplete;
    m[natives::kPushJson].one = &Java_util_c2dm_PushJNI_nativePushJson;
    m[natives::kPurchaseSuccess].one = &Java_gamecenter_jni_IapJNI_nativePurchaseSuccess;
    m[natives::kPurchaseFail].two = &Java_gamecenter_jni_IapJNI_nativePurchaseFail;
    m[natives::kPurchaseCanceled].one = &Java_gamecenter_jni_IapJNI_nativePurcaseCanceled;
    m[natives::kConsumeSuccess].one = &Java_gamecenter_jni_IapJNI_nativeConsumeSuccess;
    m[natives::kConsumeFail].two = &Java_gamecenter_jni_IapJNI_nativeConsumeFail;
    m[natives::kIgawComplete].one = &Java_gamecenter_jni_IgawJNI_nativeComplete;
    m[natives::kIgawDeepLink].one = &Java_gamecenter_jni_IgawJNI_nativeLivsOpsDeepLink;
    m[natives::kImagePickerComplete].bytes = &Java_gamecenter_jni_ImagePickerJNI_nativeOnComplete;
    m[natives::kImagePickerFail].none = &Java_gamecenter_jni_ImagePickerJNI_nativeOnFail;
    return m;
}

const std::map<std::string, Entry>& table() {
    static const std::map<std::string, Entry> t = entries();
    return t;
}

// A host string or byte array for one argument, as a local reference.
jobject makeArg(JNIEnv* env, const HostValue& v, bool wantBytes) {
    if (v.kind == HostValue::Kind::Null) return nullptr;
    if (wantBytes) {
        jbyteArray a = env->NewByteArray(static_cast<jsize>(v.s.size()));
        env->SetByteArrayRegion(a, 0, static_cast<jsize>(v.s.size()),
                                reinterpret_cast<const jbyte*>(v.s.data()));
        return a;
    }
    return env->NewStringUTF(v.s.c_str());
}
}  // namespace

const std::vector<std::string>& nativeEntryNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& e : table()) n.push_back(e.first);
        return n;
    }();
    return names;
}

bool isNativeBound(const std::string& entry) {
    auto it = table().find(entry);
    return it != table().end() && it->second.bound();
}

bool callNative(const NativeCall& call) {
    std::string line = "answer " + call.entry;
    for (const auto& a : call.args) line += " " + a.describe();
    auto it = table().find(call.entry);
    if (it == table().end() || !it->second.bound()) {
        engine::Journal::instance().record("host", "unbound " + call.entry);
        return false;
    }
    const Entry& e = it->second;
    size_t want = e.one ? 1 : e.two ? 2 : e.bytes ? 1 : 0;
    if (call.args.size() != want) {
        engine::Journal::instance().record("host", "bad-arguments " + call.entry);
        return false;
    }
    engine::Journal::instance().record("host", line);
    JNIEnv* env = getEnv();
    std::vector<jobject> made;
    for (const auto& a : call.args) made.push_back(makeArg(env, a, e.bytes != nullptr));
    if (e.one)
        e.one(env, nullptr, static_cast<jstring>(made[0]));
    else if (e.two)
        e.two(env, nullptr, static_cast<jstring>(made[0]), static_cast<jstring>(made[1]));
    else if (e.bytes)
        e.bytes(env, nullptr, static_cast<jbyteArray>(made[0]));
    else
        e.none(env, nullptr);
    for (jobject o : made) env->DeleteLocalRef(o);
    return true;
}

}  // namespace host
