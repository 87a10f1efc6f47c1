// Stand-in: the do-not-ask-again confirmation, with only what the mini-profile calls. With its
// key stored true it runs OK at once and gives no popup; otherwise a two-button popup asks.
#pragma once

#include <string>

#include "engine/UserDefault.h"
#include "gamecenter/layerUtil/GCPopUp.h"

class GCCheckBoxPopUp {
public:
    static GCPopUp* create(const std::string& key, const std::string& title, const std::string& message,
                           const GCPopUp::Callback& ok, const GCPopUp::Callback& cancel) {
        (void)title;
        if (engine::UserDefault::getInstance()->getBoolForKey(key.c_str(), false)) {
            if (ok) ok();
            return nullptr;
        }
        return GCPopUp::create(message, ok, cancel);
    }
};
