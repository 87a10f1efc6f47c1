// The host's quit dialog ("util/dialog/DialogJNI").
#pragma once

#include "engine/Ref.h"

class DialogManager : public engine::Ref {
public:
    static DialogManager* getInstance();
    static void destroyInstance();
    void showExitDialog(const char* title, const char* message);

private:
    DialogManager() = default;
};
