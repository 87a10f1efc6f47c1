/*
 * Turns the two analytics calls into host calls by method name and signature; nothing is kept here
 * and no answer is read.
 */
#include "platform/NhnToastManager.h"

#include "platform/JniBridge.h"

namespace {
const std::string classNameOfNhnToastJNI = "gamecenter/jni/NhnToastJNI";
}  // namespace

void NhnToastManager::setUserIdNhnToast(const std::string& id) {
    jnibridge::callVoid(classNameOfNhnToastJNI.c_str(), "setUserId", "(Ljava/lang/String;)V", id);
}

void NhnToastManager::tracePurchaseNhnToast(const std::string& pid, float price, float price2,
                                            const std::string& currency, int level) {
    // The signature fixes the order: text, two floats, text, int; the arguments after it must
    // match.
    jnibridge::callVoid(classNameOfNhnToastJNI.c_str(), "tracePurchase",
                        "(Ljava/lang/String;FFLjava/lang/String;I)V", pid, price, price2, currency, level);
}
