/*
 * Each method makes one host call by name, and the two wheel methods also set the flag the class
 * reports.
 */
#include "platform/ProgressManager.h"

#include <string>

#include "platform/JniBridge.h"

namespace {
const std::string classNameOfProgressJNI = "util/progress/ProgressJNI";
void call(const char* method) {
    jnibridge::callVoid(classNameOfProgressJNI.c_str(), method, "()V");
}
}  // namespace

void ProgressManager::showProgressWheel() {
    // A flag, not a counter: after two shows a single hide makes it false.
    _wheelShown = true;
    call("showProgressWheel");
}
void ProgressManager::hideProgressWheel() {
    _wheelShown = false;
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
