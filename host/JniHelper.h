// Bridge helpers the game uses to reach the host: method lookup (made anew on every call), text
// conversion in both directions, and byte arrays.
#pragma once

#include <string>

#include "host/Jni.h"

namespace host {

// What one lookup yields; lives for one call. The caller deletes classID when done.
struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

class JniHelper {
public:
    static JNIEnv* getEnv() { return host::getEnv(); }
    // False (and nothing held) when the class or the method does not exist.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature);
    // The UTF-8 text of a host string; the empty text for null.
    static std::string jstring2string(jstring s);
};

}  // namespace host
