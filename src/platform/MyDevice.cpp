#include "platform/MyDevice.h"

#include <cstring>

#include "platform/JniBridge.h"

namespace {
const std::string classNameOfMyDeviceJNI = "jni/MyDeviceJNI";
const char* cls() {
    return classNameOfMyDeviceJNI.c_str();
}
}  // namespace

char* jbyteArrayToCharArray(host::JNIEnv* env, host::jbyteArray array, int* length) {
    *length = 0;
    if (!array) return nullptr;
    host::jsize n = env->GetArrayLength(array);
    if (n <= 0) return nullptr;
    char* buffer = new char[static_cast<size_t>(n)];
    host::jbyte* bytes = env->GetByteArrayElements(array, nullptr);
    std::memcpy(buffer, bytes, static_cast<size_t>(n));
    env->ReleaseByteArrayElements(array, bytes, host::JNI_ABORT);
    *length = n;
    return buffer;
}

host::jbyteArray charArrayToJbyteArray(host::JNIEnv* env, const char* bytes, int length) {
    host::jbyteArray a = env->NewByteArray(length < 0 ? 0 : length);
    if (a && length > 0) env->SetByteArrayRegion(a, 0, length, reinterpret_cast<const host::jbyte*>(bytes));
    return a;
}

std::string MyDevice::text(const char* method) {
    jnibridge::Method m(cls(), method, "()[B");
    if (!m.found()) return std::string();
    host::JNIEnv* env = m.info().env;
    auto array =
        static_cast<host::jbyteArray>(env->CallStaticObjectMethod(m.info().classID, m.info().methodID));
    if (!array) return std::string();
    int length = 0;
    char* bytes = jbyteArrayToCharArray(env, array, &length);
    std::string out(bytes ? bytes : "", static_cast<size_t>(length));
    delete[] bytes;
    env->DeleteLocalRef(array);
    return out;
}

int MyDevice::integer(const char* method) {
    int v = 0;
    if (!jnibridge::callInt(&v, cls(), method, "()I")) return 0;
    return v;
}

std::string MyDevice::getModel() {
    return text("getModel");
}
std::string MyDevice::getUUID() {
    return text("getUUID");
}
std::string MyDevice::getDeviceId() {
    return text("getDeviceId");
}
std::string MyDevice::getAppName() {
    return text("getAppName");
}
std::string MyDevice::getAppVersionName() {
    return text("getAppVersionName");
}
std::string MyDevice::getUncompletePurchaseList() {
    return text("getUncompletePurchaseList");
}

int MyDevice::getAppVersionCode() {
    return integer("getAppVersionCode");
}
int MyDevice::getDataVersion() {
    return integer("getDataVersion");
}
int MyDevice::getNetworkState() {
    return integer("getNetworkState");
}
int MyDevice::getKeyboardHeight() {
    return integer("getKeyboardHeight");
}

int64_t MyDevice::getAvailableMemory() {
    int64_t v = 0;
    if (!jnibridge::callLong(&v, cls(), "getAvailableMemory", "()J")) return 0;
    return v;
}

void MyDevice::openUrl(const std::string& url) {
    jnibridge::callVoid(cls(), "openUrl", "(Ljava/lang/String;)V", url);
}
void MyDevice::showToast(const std::string& t) {
    jnibridge::callVoid(cls(), "showToast", "(Ljava/lang/String;)V", t);
}
void MyDevice::call(const std::string& number) {
    jnibridge::callVoid(cls(), "call", "(Ljava/lang/String;)V", number);
}

bool MyDevice::isKeepScreenOn() {
    bool on = false;
    if (!jnibridge::callBool(&on, cls(), "isKeepScreenOn", "()Z")) return false;
    return on;
}

void MyDevice::setKeepScreenOn(bool on) {
    jnibridge::callVoid(cls(), "setKeepScreenOn", "(Z)V", on);
}

void MyDevice::setLocalPush(int id, int type, long time, const std::string& message,
                            const std::string& title) {
    jnibridge::callVoid(cls(), "setLocalPush", "(IIJLjava/lang/String;Ljava/lang/String;)V", id, type,
                        static_cast<long long>(time), message, title);
}

void MyDevice::unsetLocalPush(int id) {
    jnibridge::callVoid(cls(), "unsetLocalPush", "(I)V", id);
}

bool MyDevice::isLocalPush(int id) {
    bool on = false;
    if (!jnibridge::callBool(&on, cls(), "isLocalPush", "(I)Z", id)) return false;
    return on;
}

void MyDevice::purchase(int a, int b, bool) {
    jnibridge::callVoid(cls(), "purchase", "(II)V", a, b);
}

void MyDevice::consumeFromInven(const std::string& t) {
    jnibridge::callVoid(cls(), "consumeFromInven", "(Ljava/lang/String;)V", t);
}
