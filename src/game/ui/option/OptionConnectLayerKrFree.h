// Stand-in: OptionConnectLayerKrFree, the stand-alone edition's account settings, with only what the packet
// router calls, each call recorded, and the empty page the settings window shows.
#pragma once

#include "gamecenter/http/GCReplySeams.h"

class OptionConnectLayerKrFree : public GCPlatformLinkSeam<OptionConnectLayerKrFree> {
public:
    static constexpr const char* kSeamName = "OptionConnectLayerKrFree";
    using GCPlatformLinkSeam<OptionConnectLayerKrFree>::create;
    // The settings window's tab page: an empty page of the window's size.
    static OptionConnectLayerKrFree* create(const engine::Size& size) {
        OptionConnectLayerKrFree* page = create();
        if (page) page->setContentSize(size);
        return page;
    }
};
