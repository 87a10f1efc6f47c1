// Stand-in: GCMessageTalkPopUp of the framework popups, with only what the landed code calls.
#pragma once

#include <functional>

#include "engine/Layer.h"
#include "gamecenter/InfoListData.h"

class GCMessageTalkPopUp : public engine::Layer {
public:
    static GCMessageTalkPopUp* create(engine::Node* parent, const InfoListData& row,
                                      const std::function<void()>& onClose) {
        return engine::createWithInit<GCMessageTalkPopUp>(parent, row, onClose);
    }
    bool init(engine::Node*, const InfoListData&, const std::function<void()>&) {
        return engine::Layer::init();
    }
};
