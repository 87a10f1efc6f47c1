// Stand-in: InfoLayer of the framework screens, with only what the landed code calls.
#pragma once

#include <string>

#include "engine/Layer.h"

class GCTapLayer;

class InfoLayer : public engine::Layer {
public:
    static InfoLayer* create(const std::string& id, bool flag) {
        return engine::createWithInit<InfoLayer>(id, flag);
    }
    bool init(const std::string&, bool) { return engine::Layer::init(); }

    // The window's tab bar; its tab 2 is the inbox.
    GCTapLayer* getTapLayer() const { return tapLayer; }
    void setTapLayer(GCTapLayer* tabs) { tapLayer = tabs; }

private:
    GCTapLayer* tapLayer = nullptr;
};
