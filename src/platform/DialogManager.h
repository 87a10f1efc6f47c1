// The host's quit dialog ("util/dialog/DialogJNI").
#pragma once

#include "engine/Ref.h"
#include "engine/Singleton.h"

// Gives the game one shared object through which to ask the host for its quit dialog; no answer
// comes back here.
class DialogManager : public engine::Ref, public engine::Singleton<DialogManager> {
    friend class engine::Singleton<DialogManager>;

public:
    void showExitDialog(const char* title, const char* message);

private:
    DialogManager() = default;
};
