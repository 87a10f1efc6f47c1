#include "platform/NhnToastManager.h"

#include "platform/JniBridge.h"

namespace {
const std::string classNameOfNhnToastJNI = "gamecenter/jni/NhnToastJNI";
NhnToastManager* s_instance = nullptr;
}  // namespace

NhnToastManager* NhnToastManager::getInstance() {
    if (!s_instance) {
        s_instance = new NhnToastManager();
        s_instance->init();
    }
    return s_instance;
}

void NhnToastManager::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

void NhnToastManager::setUserIdNhnToast(const std::string& id) {
    jnibridge::callVoid(classNameOfNhnToastJNI.c_str(), "setUserId", "(Ljava/lang/String;)V", id);
}

void NhnToastManager::tracePurchaseNhnToast(const std::string& pid, float price, float price2,
                                            const std::string& currency, int level) {
    jnibridge::callVoid(classNameOfNhnToastJNI.c_str(), "tracePurchase",
                        "(Ljava/lang/String;FFLjava/lang/String;I)V", pid, price, price2, currency, level);
}
