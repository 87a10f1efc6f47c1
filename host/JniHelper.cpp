#include "host/JniHelper.h"

namespace host {

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature) {
    info = JniMethodInfo();
    JNIEnv* env = getEnv();
    jclass cls = env->FindClass(className);
    if (!cls) return false;
    jmethodID id = env->GetStaticMethodID(cls, methodName, signature);
    if (!id) {
        env->DeleteLocalRef(cls);
        return false;
    }
    info.env = env;
    info.classID = cls;
    info.methodID = id;
    return true;
}

std::string JniHelper::jstring2string(jstring s) {
    if (!s) return std::string();
    JNIEnv* env = getEnv();
    const char* chars = env->GetStringUTFChars(s, nullptr);
    std::string out =
        chars ? std::string(chars, static_cast<size_t>(env->GetStringUTFLength(s))) : std::string();
    env->ReleaseStringUTFChars(s, chars);
    return out;
}

}  // namespace host
