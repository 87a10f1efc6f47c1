#include "platform/DialogManager.h"

#include <string>

#include "platform/JniBridge.h"

namespace {
const std::string classNameOfDialogJNI = "util/dialog/DialogJNI";
DialogManager* s_instance = nullptr;
}  // namespace

DialogManager* DialogManager::getInstance() {
    if (!s_instance) s_instance = new DialogManager();
    return s_instance;
}

void DialogManager::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

void DialogManager::showExitDialog(const char* title, const char* message) {
    jnibridge::callVoid(classNameOfDialogJNI.c_str(), "showExitDialog",
                        "(Ljava/lang/String;Ljava/lang/String;)V", title, message);
}
