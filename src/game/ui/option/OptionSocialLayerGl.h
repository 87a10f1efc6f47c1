// Stand-in: OptionSocialLayerGl, the global edition's social settings, with only what the packet router
// calls, each call recorded, and the empty page the settings window shows.
#pragma once

#include "gamecenter/http/GCReplySeams.h"

class OptionSocialLayerGl : public GCPlatformLinkSeam<OptionSocialLayerGl> {
public:
    static constexpr const char* kSeamName = "OptionSocialLayerGl";
    using GCPlatformLinkSeam<OptionSocialLayerGl>::create;
    // The settings window's tab page: an empty page of the window's size.
    static OptionSocialLayerGl* create(const engine::Size& size) {
        OptionSocialLayerGl* page = create();
        if (page) page->setContentSize(size);
        return page;
    }
};
