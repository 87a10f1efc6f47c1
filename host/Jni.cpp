#include "host/Jni.h"

#include <cstring>

#include "host/HostRegistry.h"

namespace host {

struct JNIEnv::Value {
    HostValue v;
};

JNIEnv* getEnv() {
    static JNIEnv env;
    return &env;
}

jclass JNIEnv::FindClass(const char* path) {
    if (!path || !HostRegistry::instance().hasClass(path)) return nullptr;
    return adopt(std::make_unique<HostClass>(path));
}

jmethodID JNIEnv::GetStaticMethodID(jclass cls, const char* name, const char* signature) {
    if (!cls || !name || !signature) return nullptr;
    return HostRegistry::instance().find(cls->path, name, signature);
}

jstring JNIEnv::NewStringUTF(const char* utf8) {
    if (!utf8) return nullptr;
    return adopt(std::make_unique<HostString>(utf8));
}

const char* JNIEnv::GetStringUTFChars(jstring s, jboolean* isCopy) {
    if (isCopy) *isCopy = JNI_FALSE;
    return s ? s->utf8.c_str() : nullptr;
}

void JNIEnv::ReleaseStringUTFChars(jstring, const char*) {}

jsize JNIEnv::GetStringUTFLength(jstring s) {
    return s ? static_cast<jsize>(s->utf8.size()) : 0;
}

jsize JNIEnv::GetArrayLength(jbyteArray a) {
    return a ? static_cast<jsize>(a->bytes.size()) : 0;
}

jbyte* JNIEnv::GetByteArrayElements(jbyteArray a, jboolean* isCopy) {
    if (isCopy) *isCopy = JNI_FALSE;
    if (!a) return nullptr;
    ++a->pinned;
    return a->bytes.data();
}

void JNIEnv::ReleaseByteArrayElements(jbyteArray a, jbyte*, jint) {
    if (a && a->pinned > 0) --a->pinned;
}

jbyteArray JNIEnv::NewByteArray(jsize length) {
    if (length < 0) return nullptr;
    return adopt(std::make_unique<HostByteArray>(std::vector<jbyte>(static_cast<size_t>(length))));
}

void JNIEnv::SetByteArrayRegion(jbyteArray a, jsize start, jsize length, const jbyte* bytes) {
    if (!a || start < 0 || length <= 0 || !bytes) return;
    if (static_cast<size_t>(start) + static_cast<size_t>(length) > a->bytes.size()) return;
    std::memcpy(a->bytes.data() + start, bytes, static_cast<size_t>(length));
}

void JNIEnv::DeleteLocalRef(jobject ref) {
    if (ref) _locals.erase(ref);
}

JNIEnv::Value JNIEnv::call(jclass cls, jmethodID method, char expected, va_list ap) {
    Value out;
    if (!cls || !method) return out;
    std::vector<HostValue> args;
    for (char code : method->argTypes) {
        switch (code) {
            case 'I':
                args.push_back(HostValue::ofInt(va_arg(ap, jint)));
                break;
            case 'C':
            case 'S':
            case 'b':
                args.push_back(HostValue::ofInt(va_arg(ap, int)));
                break;
            case 'Z':
                args.push_back(HostValue::ofBool(va_arg(ap, int) != 0));
                break;
            case 'J':
                args.push_back(HostValue::ofLong(va_arg(ap, jlong)));
                break;
            case 'F':
                args.push_back(HostValue::ofFloat(static_cast<float>(va_arg(ap, double))));
                break;
            case 'D':
                args.push_back(HostValue::ofDouble(va_arg(ap, double)));
                break;
            case 'T': {
                jstring s = va_arg(ap, jstring);
                args.push_back(s ? HostValue::ofString(s->utf8) : HostValue::null());
                break;
            }
            case 'B': {
                jbyteArray a = va_arg(ap, jbyteArray);
                args.push_back(a ? HostValue::ofBytes(std::string(a->bytes.begin(), a->bytes.end()))
                                 : HostValue::null());
                break;
            }
            default:
                (void)va_arg(ap, jobject);
                args.push_back(HostValue::null());
                break;
        }
    }
    // A call through the wrong CallStatic*Method still runs, as a host would, but answers nothing.
    out.v = HostRegistry::instance().invoke(*method, std::move(args));
    char r = method->returnType;
    bool objectResult = r == 'T' || r == 'B' || r == 'L';
    if ((expected == 'O') != objectResult && expected != 'V') out.v = HostValue::none();
    return out;
}

void JNIEnv::CallStaticVoidMethod(jclass cls, jmethodID method, ...) {
    va_list ap;
    va_start(ap, method);
    call(cls, method, 'V', ap);
    va_end(ap);
}

jint JNIEnv::CallStaticIntMethod(jclass cls, jmethodID method, ...) {
    va_list ap;
    va_start(ap, method);
    Value v = call(cls, method, 'I', ap);
    va_end(ap);
    return static_cast<jint>(v.v.i);
}

jlong JNIEnv::CallStaticLongMethod(jclass cls, jmethodID method, ...) {
    va_list ap;
    va_start(ap, method);
    Value v = call(cls, method, 'J', ap);
    va_end(ap);
    return static_cast<jlong>(v.v.i);
}

jboolean JNIEnv::CallStaticBooleanMethod(jclass cls, jmethodID method, ...) {
    va_list ap;
    va_start(ap, method);
    Value v = call(cls, method, 'Z', ap);
    va_end(ap);
    return v.v.i ? JNI_TRUE : JNI_FALSE;
}

jobject JNIEnv::CallStaticObjectMethod(jclass cls, jmethodID method, ...) {
    va_list ap;
    va_start(ap, method);
    Value v = call(cls, method, 'O', ap);
    va_end(ap);
    if (!method) return nullptr;
    const HostValue& h = v.v;
    if (h.kind != HostValue::Kind::String && h.kind != HostValue::Kind::Bytes) return nullptr;
    if (method->returnType == 'B') {
        return adopt(std::make_unique<HostByteArray>(std::vector<jbyte>(h.s.begin(), h.s.end())));
    }
    return adopt(std::make_unique<HostString>(h.s));
}

}  // namespace host
