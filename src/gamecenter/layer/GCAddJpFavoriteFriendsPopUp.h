// Stand-in: GCAddJpFavoriteFriendsPopUp of the framework screens, with only what the landed code calls.
#pragma once

#include <json/json.h>

#include <functional>

#include "engine/Layer.h"

class GCAddJpFavoriteFriendsPopUp : public engine::Layer {
public:
    static GCAddJpFavoriteFriendsPopUp* create(const Json::Value& list,
                                               const std::function<void()>& onClose) {
        return engine::createWithInit<GCAddJpFavoriteFriendsPopUp>(list, onClose);
    }
    bool init(const Json::Value&, const std::function<void()>&) { return engine::Layer::init(); }
};
