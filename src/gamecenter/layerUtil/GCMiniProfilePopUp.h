// Stand-in: GCMiniProfilePopUp of the framework popups, with only what the landed code calls.
#pragma once

#include <functional>
#include <string>

#include "engine/Layer.h"

class GCMiniProfilePopUp : public engine::Layer {
public:
    static GCMiniProfilePopUp* create(const std::string& id,
                                      const std::function<void(engine::Ref*)>& onClose) {
        return engine::createWithInit<GCMiniProfilePopUp>(id, onClose);
    }
    bool init(const std::string&, const std::function<void(engine::Ref*)>&) { return engine::Layer::init(); }
};
