// Stand-in: PasswordEditLayer of the framework screens, with only what the landed code calls.
#pragma once

#include <functional>

#include "engine/Layer.h"
#include "gamecenter/http/GCReplySeams.h"

class PasswordEditLayer : public engine::Layer {
public:
    static PasswordEditLayer* create(const std::function<void()>& callback) {
        return engine::createWithInit<PasswordEditLayer>(callback);
    }
    bool init(const std::function<void()>&) { return engine::Layer::init(); }
    // Recorded: the router's call after the password was set.
    virtual void successNetwork() { replyseam::note("PasswordEditLayer", "successNetwork"); }
};
