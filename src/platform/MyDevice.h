// Device bridge through the host class "jni/MyDeviceJNI": device and application facts, network
// state, free memory, keep-screen-on, addresses, calls and local notifications.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "host/Jni.h"

class MyDevice : public engine::Ref, public engine::Singleton<MyDevice> {
    friend class engine::Singleton<MyDevice>;

public:
    std::string getPlatformName() { return "Android"; }
    // Texts are read whole; a missing method or a null answer gives the empty text.
    std::string getModel();
    std::string getUUID();
    std::string getDeviceId();
    std::string getAppName();
    std::string getAppVersionName();
    std::string getUncompletePurchaseList();

    int getAppVersionCode();
    int getDataVersion();
    int getNetworkState();
    int getKeyboardHeight();
    // The host's figure in bytes, all 64 bits.
    int64_t getAvailableMemory();

    void openUrl(const std::string& url);
    void showToast(const std::string& text);
    bool isCallEnable() { return true; }
    void call(const std::string& number);
    bool isKeepScreenOn();
    void setKeepScreenOn(bool on);
    void setLocalPush(int id, int type, long time, const std::string& message, const std::string& title);
    void unsetLocalPush(int id);
    void unsetLocalPushAll() {}
    bool isLocalPush(int id);
    void refreshLocalPush() {}
    void purchase(int a, int b, bool flag);
    void consumeFromInven(const std::string& text);
    bool isConsumeAsyncEnd() { return true; }

private:
    MyDevice() = default;
    std::string text(const char* method);
    int integer(const char* method);
};

// Host byte array to a new native buffer (freed by the caller with delete[]); null and length 0
// for a null or empty array.
char* jbyteArrayToCharArray(host::JNIEnv* env, host::jbyteArray array, int* length);
// Native bytes to a new host byte array (a local reference).
host::jbyteArray charArrayToJbyteArray(host::JNIEnv* env, const char* bytes, int length);
