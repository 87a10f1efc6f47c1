// The stand-alone edition's community tab: up to three link buttons whose addresses are texts of
// the downloaded dictionary; an address that is empty or not a web address gets no button.
#pragma once

#include <string>

#include "engine/Layer.h"

class OptionCommunityLayerKrFree : public engine::Layer {
public:
    static OptionCommunityLayerKrFree* create(const engine::Size& size);
    using engine::Layer::init;
    bool init(const engine::Size& size);

    void menuNaverCafeCallback(engine::Ref* sender);
    void menuFacebookCallback(engine::Ref* sender);
    void menuMoreGameCallback(engine::Ref* sender);

private:
    void openLink(const std::string& url);

    std::string naverCafeUrl;
    std::string facebookUrl;
    std::string moreGameUrl;
};
