/*
 * Each method makes one host call to the share class, choosing the method by name and one of two
 * shared signatures. Nothing is kept, and no result comes back.
 */
#include "platform/ShareManager.h"

#include "platform/JniBridge.h"

namespace {
const std::string classNameOfShareJNI = "gamecenter/jni/ShareJNI";
// Signatures for two and three texts. The signature both selects the host method and tells how
// many arguments it reads, so it must match the call.
const char* const kTwo = "(Ljava/lang/String;Ljava/lang/String;)V";
const char* const kThree = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
const char* cls() {
    return classNameOfShareJNI.c_str();
}
}  // namespace

void ShareManager::shareTextPLT(const std::string& a, const std::string& b) {
    jnibridge::callVoid(cls(), "shareText", kTwo, a, b);
}
void ShareManager::shareMailPLT(const std::string& a, const std::string& b, const std::string& c) {
    jnibridge::callVoid(cls(), "shareMail", kThree, a, b, c);
}
void ShareManager::shareImagePLT(const std::string& a, const std::string& b, const std::string& c) {
    jnibridge::callVoid(cls(), "shareImage", kThree, a, b, c);
}
void ShareManager::shareTextAllAppPLT(const std::string& a, const std::string& b) {
    jnibridge::callVoid(cls(), "shareTextAllApp", kTwo, a, b);
}
void ShareManager::shareMailAllAppPLT(const std::string& a, const std::string& b, const std::string& c) {
    jnibridge::callVoid(cls(), "shareMailAllApp", kThree, a, b, c);
}
void ShareManager::shareImageAllAppPLT(const std::string& a, const std::string& b, const std::string& c) {
    jnibridge::callVoid(cls(), "shareImageAllApp", kThree, a, b, c);
}
