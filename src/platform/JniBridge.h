// Static host calls for the platform managers: the method is looked up anew on every call, text
// arguments become host strings, and every local reference made for the call is deleted. A
// missing class or method skips the call and reports false; nothing else is said.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/JniHelper.h"

namespace jnibridge {

// Host strings made for one call, deleted when it ends.
class LocalRefs {
public:
    explicit LocalRefs(host::JNIEnv* env) : _env(env) {}
    ~LocalRefs() {
        for (host::jobject r : _refs) _env->DeleteLocalRef(r);
    }
    LocalRefs(const LocalRefs&) = delete;
    LocalRefs& operator=(const LocalRefs&) = delete;
    host::jstring text(const std::string& s) {
        host::jstring j = _env->NewStringUTF(s.c_str());
        _refs.push_back(j);
        return j;
    }

private:
    host::JNIEnv* _env;
    std::vector<host::jobject> _refs;
};

inline host::jstring arg(LocalRefs& r, const std::string& s) {
    return r.text(s);
}
inline host::jstring arg(LocalRefs& r, const char* s) {
    return r.text(s ? s : "");
}
inline host::jint arg(LocalRefs&, int v) {
    return v;
}
inline host::jlong arg(LocalRefs&, long v) {
    return static_cast<host::jlong>(v);
}
inline host::jlong arg(LocalRefs&, long long v) {
    return static_cast<host::jlong>(v);
}
inline int arg(LocalRefs&, bool v) {
    return v ? host::JNI_TRUE : host::JNI_FALSE;
}
inline double arg(LocalRefs&, float v) {
    return v;
}
inline double arg(LocalRefs&, double v) {
    return v;
}

// One looked-up method; the class reference is deleted when it goes.
class Method {
public:
    Method(const char* cls, const char* name, const char* signature) {
        _found = host::JniHelper::getStaticMethodInfo(_info, cls, name, signature);
    }
    ~Method() {
        if (_found) _info.env->DeleteLocalRef(_info.classID);
    }
    Method(const Method&) = delete;
    Method& operator=(const Method&) = delete;
    bool found() const { return _found; }
    const host::JniMethodInfo& info() const { return _info; }

private:
    host::JniMethodInfo _info;
    bool _found = false;
};

template <class... A>
bool callVoid(const char* cls, const char* name, const char* signature, const A&... args) {
    Method m(cls, name, signature);
    if (!m.found()) return false;
    LocalRefs refs(m.info().env);
    m.info().env->CallStaticVoidMethod(m.info().classID, m.info().methodID, arg(refs, args)...);
    return true;
}

template <class... A>
bool callInt(int* out, const char* cls, const char* name, const char* signature, const A&... args) {
    Method m(cls, name, signature);
    if (!m.found()) return false;
    LocalRefs refs(m.info().env);
    *out = m.info().env->CallStaticIntMethod(m.info().classID, m.info().methodID, arg(refs, args)...);
    return true;
}

template <class... A>
bool callLong(int64_t* out, const char* cls, const char* name, const char* signature, const A&... args) {
    Method m(cls, name, signature);
    if (!m.found()) return false;
    LocalRefs refs(m.info().env);
    *out = m.info().env->CallStaticLongMethod(m.info().classID, m.info().methodID, arg(refs, args)...);
    return true;
}

template <class... A>
bool callBool(bool* out, const char* cls, const char* name, const char* signature, const A&... args) {
    Method m(cls, name, signature);
    if (!m.found()) return false;
    LocalRefs refs(m.info().env);
    *out = m.info().env->CallStaticBooleanMethod(m.info().classID, m.info().methodID, arg(refs, args)...) ==
           host::JNI_TRUE;
    return true;
}

// A method answering a host string: its whole text; *isNull when the host answered null.
bool callText(std::string* out, bool* isNull, const char* cls, const char* name, const char* signature);
// A method answering a byte array: all its bytes; *isNull when the host answered null.
bool callBytes(std::string* out, bool* isNull, const char* cls, const char* name, const char* signature);

}  // namespace jnibridge
