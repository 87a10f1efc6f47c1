#include "platform/JniBridge.h"

namespace jnibridge {

bool callText(std::string* out, bool* isNull, const char* cls, const char* name, const char* signature) {
    out->clear();
    *isNull = false;
    Method m(cls, name, signature);
    if (!m.found()) return false;
    host::JNIEnv* env = m.info().env;
    auto s = static_cast<host::jstring>(env->CallStaticObjectMethod(m.info().classID, m.info().methodID));
    if (!s) {
        *isNull = true;
        return true;
    }
    *out = host::JniHelper::jstring2string(s);
    env->DeleteLocalRef(s);
    return true;
}

bool callBytes(std::string* out, bool* isNull, const char* cls, const char* name, const char* signature) {
    out->clear();
    *isNull = false;
    Method m(cls, name, signature);
    if (!m.found()) return false;
    host::JNIEnv* env = m.info().env;
    auto a = static_cast<host::jbyteArray>(env->CallStaticObjectMethod(m.info().classID, m.info().methodID));
    if (!a) {
        *isNull = true;
        return true;
    }
    host::jsize n = env->GetArrayLength(a);
    if (n > 0) {
        host::jbyte* bytes = env->GetByteArrayElements(a, nullptr);
        out->assign(reinterpret_cast<const char*>(bytes), static_cast<size_t>(n));
        env->ReleaseByteArrayElements(a, bytes, host::JNI_ABORT);
    }
    env->DeleteLocalRef(a);
    return true;
}

}  // namespace jnibridge
