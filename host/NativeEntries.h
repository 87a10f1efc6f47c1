// The native entry points the host classes call back through, by their exported names. The host
// binds an entry only when the loaded program defines it; an unbound entry is skipped.
#pragma once

#include <string>
#include <vector>

#include "host/HostRegistry.h"

namespace host {

// One call of a native entry: its exported name and its arguments (texts, or bytes).
struct NativeCall {
    std::string entry;
    std::vector<HostValue> args;
};

namespace natives {
constexpr const char* kRidivComplete = "Java_gamecenter_jni_RidivJNI_nativeComplete";
constexpr const char* kFacebookComplete = "Java_gamecenter_jni_FacebookJNI_nativeComplete";
constexpr const char* kGooglePlusComplete = "Java_gamecenter_jni_GooglePlusJNI_nativeComplete";
constexpr const char* kPushJson = "Java_util_c2dm_PushJNI_nativePushJson";
constexpr const char* kPurchaseSuccess = "Java_gamecenter_jni_IapJNI_nativePurchaseSuccess";
constexpr const char* kPurchaseFail = "Java_gamecenter_jni_IapJNI_nativePurchaseFail";
constexpr const char* kPurchaseCanceled = "Java_gamecenter_jni_IapJNI_nativePurcaseCanceled";
constexpr const char* kConsumeSuccess = "Java_gamecenter_jni_IapJNI_nativeConsumeSuccess";
constexpr const char* kConsumeFail = "Java_gamecenter_jni_IapJNI_nativeConsumeFail";
constexpr const char* kIgawComplete = "Java_gamecenter_jni_IgawJNI_nativeComplete";
constexpr const char* kIgawDeepLink = "Java_gamecenter_jni_IgawJNI_nativeLivsOpsDeepLink";
constexpr const char* kImagePickerComplete = "Java_gamecenter_jni_ImagePickerJNI_nativeOnComplete";
constexpr const char* kImagePickerFail = "Java_gamecenter_jni_ImagePickerJNI_nativeOnFail";
}  // namespace natives

// Every entry name the host knows.
const std::vector<std::string>& nativeEntryNames();
// Whether the running program defines the entry.
bool isNativeBound(const std::string& entry);
// Calls the entry now, on the calling (game) thread, with host strings or byte arrays made from
// the arguments and deleted afterwards. False when the entry is unknown or unbound, or the
// arguments do not fit it. Journalled as "answer <entry> <args>".
bool callNative(const NativeCall& call);

}  // namespace host
