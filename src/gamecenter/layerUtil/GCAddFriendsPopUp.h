// Stand-in: GCAddFriendsPopUp of the framework popups, with only what the landed code calls.
#pragma once

#include <json/json.h>

#include <functional>

#include "engine/Layer.h"

class GCAddFriendsPopUp : public engine::Layer {
public:
    static GCAddFriendsPopUp* create(const Json::Value& list, const std::function<void()>& onClose) {
        return engine::createWithInit<GCAddFriendsPopUp>(list, onClose);
    }
    bool init(const Json::Value&, const std::function<void()>&) { return engine::Layer::init(); }
};
