// Stand-in: InfoLayer of the framework screens, with only what the landed code calls.
#pragma once

#include <string>

#include "engine/Layer.h"

class InfoLayer : public engine::Layer {
public:
    static InfoLayer* create(const std::string& id, bool flag) {
        return engine::createWithInit<InfoLayer>(id, flag);
    }
    bool init(const std::string&, bool) { return engine::Layer::init(); }
};
