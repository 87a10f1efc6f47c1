// Stand-in: GCMiniProfilePopUpJp of the framework screens, with only what the landed code calls.
#pragma once

#include <functional>
#include <string>

#include "engine/Layer.h"

class GCMiniProfilePopUpJp : public engine::Layer {
public:
    static GCMiniProfilePopUpJp* create(const std::string& id,
                                        const std::function<void(engine::Ref*)>& onClose) {
        return engine::createWithInit<GCMiniProfilePopUpJp>(id, onClose);
    }
    bool init(const std::string&, const std::function<void(engine::Ref*)>&) { return engine::Layer::init(); }
};
