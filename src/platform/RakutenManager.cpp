/*
 * Looks up the action token for a name in the static data and sends it to the host; the portal
 * call needs no token.
 */
#include "platform/RakutenManager.h"

#include "db/DataDB.h"
#include "engine/Log.h"
#include "platform/JniBridge.h"

namespace {
const std::string classNameOfRakutenJNI = "gamecenter/jni/RakutenJNI";
}  // namespace

void RakutenManager::action(const std::string& name) {
    std::string token = DataDB::getInstance()->getRakutenSdkActionToken(name);
    // A name without a token is logged and dropped, so the host is not called with an empty one.
    if (token.empty()) {
        engine::log("RakutenManager - No actionToken : %s", name.c_str());
        return;
    }
    actionRakuten(token);
}

void RakutenManager::actionRakuten(const std::string& token) {
    jnibridge::callVoid(classNameOfRakutenJNI.c_str(), "action", "(Ljava/lang/String;)V", token);
}

void RakutenManager::showPortalRakuten() {
    jnibridge::callVoid(classNameOfRakutenJNI.c_str(), "showPortal", "()V");
}
