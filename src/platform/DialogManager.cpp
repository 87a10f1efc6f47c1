/*
 * Forwards a title and a message to a host method found by name; the signature string must match
 * it: two strings in, nothing out.
 */
#include "platform/DialogManager.h"

#include <string>

#include "platform/JniBridge.h"

namespace {
const std::string classNameOfDialogJNI = "util/dialog/DialogJNI";
}  // namespace

void DialogManager::showExitDialog(const char* title, const char* message) {
    jnibridge::callVoid(classNameOfDialogJNI.c_str(), "showExitDialog",
                        "(Ljava/lang/String;Ljava/lang/String;)V", title, message);
}
