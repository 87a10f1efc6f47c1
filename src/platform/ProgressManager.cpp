#include "platform/ProgressManager.h"

#include <string>

#include "platform/JniBridge.h"

namespace {
const std::string classNameOfProgressJNI = "util/progress/ProgressJNI";
ProgressManager* s_instance = nullptr;
void call(const char* method) {
    jnibridge::callVoid(classNameOfProgressJNI.c_str(), method, "()V");
}
}  // namespace

ProgressManager* ProgressManager::getInstance() {
    if (!s_instance) s_instance = new ProgressManager();
    return s_instance;
}

void ProgressManager::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

void ProgressManager::showProgressWheel() {
    call("showProgressWheel");
}
void ProgressManager::hideProgressWheel() {
    call("hideProgressWheel");
}
void ProgressManager::showProgressBar() {
    call("showProgressBar");
}
void ProgressManager::hideProgressBar() {
    call("hideProgressBar");
}
void ProgressManager::setProgressBarPercentage(int percent) {
    jnibridge::callVoid(classNameOfProgressJNI.c_str(), "setProgressBarPercentage", "(I)V", percent);
}
