#include "platform/PushManager.h"

#include "host/JniHelper.h"

namespace {
PushManager* s_instance = nullptr;
}

PushManager* PushManager::getInstance() {
    if (!s_instance) s_instance = new PushManager();
    return s_instance;
}

void PushManager::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

void PushManager::receivePushData(const std::string& text) {
    receive(text);
}

void PushManager::checkSchedule(float) {
    while (!queue.empty()) {
        Json::Value message = queue.front();
        queue.pop_front();
        if (delegate) delegate->pushData(message);
    }
    endSchedule();
}

extern "C" void Java_util_c2dm_PushJNI_nativePushJson(host::JNIEnv*, host::jobject, host::jstring json) {
    PushManager::getInstance()->receivePushData(host::JniHelper::jstring2string(json));
}
