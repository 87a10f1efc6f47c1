// Stand-in: the franchise card of another player's franchise, with only what the mini-profile
// calls. It keeps the franchise id it was opened with.
#pragma once

#include <functional>
#include <string>

#include "engine/Layer.h"
#include "gamecenter/http/GCReplySeams.h"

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
    // Recorded: the packet router's calls.
    virtual void setJsonData(const Json::Value& reply) {
        replyseam::note("FranChiseProfileInfo", "setJsonData", reply);
    }
    virtual void setSignJsonData(const Json::Value& reply) {
        replyseam::note("FranChiseProfileInfo", "setSignJsonData", reply);
    }

private:
    std::string franchiseId;
};
