// Stand-in: GCNoticeWebViewLayer of the framework popups, with only what the landed code calls.
#pragma once

#include <functional>

#include "engine/Layer.h"

class GCNoticeWebViewLayer : public engine::Layer {
public:
    static GCNoticeWebViewLayer* create(const std::function<void()>& onClose, bool flag) {
        return engine::createWithInit<GCNoticeWebViewLayer>(onClose, flag);
    }
    bool init(const std::function<void()>&, bool) { return engine::Layer::init(); }
};
