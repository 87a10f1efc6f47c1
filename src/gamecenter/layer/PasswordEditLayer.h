// Stand-in: PasswordEditLayer of the framework screens, with only what the landed code calls.
#pragma once

#include <functional>

#include "engine/Layer.h"

class PasswordEditLayer : public engine::Layer {
public:
    static PasswordEditLayer* create(const std::function<void()>& callback) {
        return engine::createWithInit<PasswordEditLayer>(callback);
    }
    bool init(const std::function<void()>&) { return engine::Layer::init(); }
};
