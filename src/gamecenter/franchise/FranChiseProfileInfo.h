// Stand-in: the franchise card of another player's franchise, with only what the mini-profile
// calls. It keeps the franchise id it was opened with.
#pragma once

#include <functional>
#include <string>

#include "engine/Layer.h"

class FranChiseProfileInfo : public engine::Layer {
public:
    using Callback = std::function<void(engine::Ref*)>;
    static FranChiseProfileInfo* create(const std::string& franchiseId, const Callback& onClose) {
        return engine::createWithInit<FranChiseProfileInfo>(franchiseId, onClose);
    }
    bool init(const std::string& id, const Callback&) {
        franchiseId = id;
        return engine::Layer::init();
    }
    const std::string& getFranchiseId() const { return franchiseId; }

private:
    std::string franchiseId;
};
