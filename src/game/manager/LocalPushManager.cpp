/*
 * Turns finished growing, finished cooking and long absence into device notifications. The two
 * completion kinds share one path that cancels, checks the player's options and then schedules,
 * while the absence reminders go straight to the device.
 */
#include "game/manager/LocalPushManager.h"

#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "game/manager/ConfigManager.h"
#include "platform/MyDevice.h"

namespace {
// A missing text becomes an empty string, because a std::string must not be built from a null
// pointer.
std::string dic(const char* key) {
    const char* text = DownDic::getInstance()->get(key);
    return text ? text : "";
}

}  // namespace

void LocalPushManager::setComplete(int pushId, int type, long time, const std::string& name,
                                   const char* titleKey, const char* messageKey) {
    // Cancelling comes before the checks, so a notification set earlier under this id goes even
    // when no new one may be scheduled.
    unset(pushId);
    ConfigManager* config = ConfigManager::getInstance();
    const bool allowed = type == 0 ? config->isPushMaterialComplete() : config->isPushFoodComplete();
    if (!allowed) return;
    // Night is judged at the moment the notification would appear, not at the present one, and a
    // held-back notification is dropped rather than postponed.
    if (config->isNightMode() && config->isNightTime(time)) return;
    const std::string title = dic(titleKey);
    const std::string message = fmtChecked(DownDic::getInstance()->get(messageKey), name.c_str());
    MyDevice::getInstance()->setLocalPush(pushId, type, time, message, title);
}

void LocalPushManager::setGrowComplete(int pushId, long time, const std::string& name) {
    setComplete(pushId, 0, time, name, "localpush_grow_complete_title", "localpush_grow_complete_msg");
}

void LocalPushManager::setCookComplete(int pushId, long time, const std::string& name) {
    setComplete(pushId, 1, time, name, "localpush_cook_complete_title", "localpush_cook_complete_msg");
}

void LocalPushManager::setNoLoginA(int pushId, long time) {
    MyDevice::getInstance()->setLocalPush(pushId, 2, time, dic("localpush_nologin_a_msg"),
                                          dic("localpush_nologin_a_title"));
}

void LocalPushManager::setNoLoginB(int pushId, long time) {
    MyDevice::getInstance()->setLocalPush(pushId, 3, time, dic("localpush_nologin_b_msg"),
                                          dic("localpush_nologin_b_title"));
}

void LocalPushManager::unset(int pushId) {
    MyDevice::getInstance()->unsetLocalPush(pushId);
}
