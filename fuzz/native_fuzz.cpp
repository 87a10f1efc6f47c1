// The native answer entries: one entry of the game's, chosen by the first byte, called with
// arguments from the rest as the host would call it, then a few frames for what it schedules.
//
// Arguments: kind byte (even: text, odd: bytes), length byte, that many bytes; at most four.
#include "FuzzSupport.h"
#include "host/Jni.h"
#include "host/NativeEntries.h"
#include "host/ScriptedHost.h"

using host::jbyteArray;
using host::JNIEnv;
using host::jobject;
using host::jstring;

// Referenced here so the linker brings in the game's definitions (the host declares them weak).
extern "C" {
void Java_gamecenter_jni_RidivJNI_nativeComplete(JNIEnv*, jobject, jstring);
void Java_gamecenter_jni_FacebookJNI_nativeComplete(JNIEnv*, jobject, jstring);
void Java_gamecenter_jni_GooglePlusJNI_nativeComplete(JNIEnv*, jobject, jstring);
void Java_util_c2dm_PushJNI_nativePushJson(JNIEnv*, jobject, jstring);
void Java_gamecenter_jni_IapJNI_nativePurchaseSuccess(JNIEnv*, jobject, jstring);
void Java_gamecenter_jni_IapJNI_nativePurchaseFail(JNIEnv*, jobject, jstring, jstring);
void Java_gamecenter_jni_IapJNI_nativePurcaseCanceled(JNIEnv*, jobject, jstring);
void Java_gamecenter_jni_IapJNI_nativeConsumeSuccess(JNIEnv*, jobject, jstring);
void Java_gamecenter_jni_IapJNI_nativeConsumeFail(JNIEnv*, jobject, jstring, jstring);
void Java_gamecenter_jni_IgawJNI_nativeComplete(JNIEnv*, jobject, jstring);
void Java_gamecenter_jni_IgawJNI_nativeLivsOpsDeepLink(JNIEnv*, jobject, jstring);
void Java_gamecenter_jni_ImagePickerJNI_nativeOnComplete(JNIEnv*, jobject, jbyteArray);
void Java_gamecenter_jni_ImagePickerJNI_nativeOnFail(JNIEnv*, jobject);
}
__attribute__((used)) static const void* const kGameEntries[] = {
    reinterpret_cast<const void*>(&Java_gamecenter_jni_RidivJNI_nativeComplete),
    reinterpret_cast<const void*>(&Java_gamecenter_jni_FacebookJNI_nativeComplete),
    reinterpret_cast<const void*>(&Java_gamecenter_jni_GooglePlusJNI_nativeComplete),
    reinterpret_cast<const void*>(&Java_util_c2dm_PushJNI_nativePushJson),
    reinterpret_cast<const void*>(&Java_gamecenter_jni_IapJNI_nativePurchaseSuccess),
    reinterpret_cast<const void*>(&Java_gamecenter_jni_IapJNI_nativePurchaseFail),
    reinterpret_cast<const void*>(&Java_gamecenter_jni_IapJNI_nativePurcaseCanceled),
    reinterpret_cast<const void*>(&Java_gamecenter_jni_IapJNI_nativeConsumeSuccess),
    reinterpret_cast<const void*>(&Java_gamecenter_jni_IapJNI_nativeConsumeFail),
    reinterpret_cast<const void*>(&Java_gamecenter_jni_IgawJNI_nativeComplete),
    reinterpret_cast<const void*>(&Java_gamecenter_jni_IgawJNI_nativeLivsOpsDeepLink),
    reinterpret_cast<const void*>(&Java_gamecenter_jni_ImagePickerJNI_nativeOnComplete),
    reinterpret_cast<const void*>(&Java_gamecenter_jni_ImagePickerJNI_nativeOnFail),
};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::setUp();
    const auto& names = host::nativeEntryNames();
    if (size < 1 || names.empty()) return 0;
    host::NativeCall call;
    call.entry = names[data[0] % names.size()];
    if (!host::isNativeBound(call.entry)) __builtin_trap();  // the game defines every entry
    size_t at = 1;
    while (call.args.size() < 4 && at + 2 <= size) {
        const uint8_t kind = data[at];
        const size_t length = std::min<size_t>(data[at + 1], size - at - 2);
        std::string bytes(reinterpret_cast<const char*>(data) + at + 2, length);
        at += 2 + length;
        call.args.push_back(kind & 1 ? host::HostValue::ofBytes(std::move(bytes))
                                     : host::HostValue::ofString(std::move(bytes)));
    }
    host::callNative(call);
    engine::TestDriver::step(2);
    host::ScriptedHost::reset();
    fuzzsupport::tidy();
    return 0;
}
