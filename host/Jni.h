// The host's native interface as the game sees it: host objects (strings, byte arrays, classes)
// behind local references, static-method lookup by class path, name and signature, and static
// calls whose arguments are read by the method's signature.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace host {

using jint = int32_t;
using jlong = int64_t;
using jboolean = uint8_t;
using jbyte = int8_t;
using jfloat = float;
using jdouble = double;
using jsize = jint;

constexpr jboolean JNI_FALSE = 0;
constexpr jboolean JNI_TRUE = 1;
constexpr jint JNI_ABORT = 2;

// Base of every object the host hands out.
class HostObject {
public:
    virtual ~HostObject() = default;
};

class HostString : public HostObject {
public:
    explicit HostString(std::string text) : utf8(std::move(text)) {}
    std::string utf8;
};

class HostByteArray : public HostObject {
public:
    explicit HostByteArray(std::vector<jbyte> data) : bytes(std::move(data)) {}
    std::vector<jbyte> bytes;
    // Elements handed out by GetByteArrayElements and not yet released.
    int pinned = 0;
};

class HostClass : public HostObject {
public:
    explicit HostClass(std::string p) : path(std::move(p)) {}
    std::string path;
};

using jobject = HostObject*;
using jstring = HostString*;
using jbyteArray = HostByteArray*;
using jclass = HostClass*;

struct HostMethod;
using jmethodID = const HostMethod*;

// One environment per process (the game thread's). Every object it returns is a local reference
// that the caller deletes with DeleteLocalRef; localRefCount() shows what is still held.
class JNIEnv {
public:
    jclass FindClass(const char* path);
    jmethodID GetStaticMethodID(jclass cls, const char* name, const char* signature);

    jstring NewStringUTF(const char* utf8);
    const char* GetStringUTFChars(jstring s, jboolean* isCopy);
    void ReleaseStringUTFChars(jstring s, const char* chars);
    jsize GetStringUTFLength(jstring s);

    jsize GetArrayLength(jbyteArray a);
    jbyte* GetByteArrayElements(jbyteArray a, jboolean* isCopy);
    void ReleaseByteArrayElements(jbyteArray a, jbyte* elements, jint mode);
    jbyteArray NewByteArray(jsize length);
    void SetByteArrayRegion(jbyteArray a, jsize start, jsize length, const jbyte* bytes);

    void DeleteLocalRef(jobject ref);

    void CallStaticVoidMethod(jclass cls, jmethodID method, ...);
    jint CallStaticIntMethod(jclass cls, jmethodID method, ...);
    jlong CallStaticLongMethod(jclass cls, jmethodID method, ...);
    jboolean CallStaticBooleanMethod(jclass cls, jmethodID method, ...);
    jobject CallStaticObjectMethod(jclass cls, jmethodID method, ...);

    // Host side: makes a local reference of an object the host built.
    template <class T>
    T* adopt(std::unique_ptr<T> object) {
        T* raw = object.get();
        _locals.emplace(raw, std::move(object));
        return raw;
    }
    size_t localRefCount() const { return _locals.size(); }
    bool isLocalRef(const HostObject* ref) const { return _locals.count(const_cast<HostObject*>(ref)) != 0; }
    // Drops every local reference (between tests).
    void clearLocalRefs() { _locals.clear(); }

private:
    struct Value;
    Value call(jclass cls, jmethodID method, char expected, va_list args);
    std::unordered_map<HostObject*, std::unique_ptr<HostObject>> _locals;
};

// The environment of the game thread.
JNIEnv* getEnv();

}  // namespace host
