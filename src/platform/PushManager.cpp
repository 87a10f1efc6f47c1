/*
 * Host messages are queued on arrival, then handed to the delegate oldest first until the queue is
 * empty.
 */
#include "platform/PushManager.h"

#include "host/JniHelper.h"

void PushManager::receivePushData(const std::string& text) {
    receive(text);
}

void PushManager::checkSchedule(float) {
    while (!queue.empty()) {
        Json::Value message = queue.front();
        // Removed before the delegate runs, so messages it queues meanwhile join this drain.
        queue.pop_front();
        if (delegate) delegate->pushData(message);
    }
    endSchedule();
}

extern "C" void Java_util_c2dm_PushJNI_nativePushJson(host::JNIEnv*, host::jobject, host::jstring json) {
    PushManager::getInstance()->receivePushData(host::JniHelper::jstring2string(json));
}
