// Stand-in: OptionConnectLayerKrFree, the stand-alone edition's account settings, with only what the packet
// router calls, each call recorded.
#pragma once

#include "gamecenter/http/GCReplySeams.h"

class OptionConnectLayerKrFree : public GCPlatformLinkSeam<OptionConnectLayerKrFree> {
public:
    static constexpr const char* kSeamName = "OptionConnectLayerKrFree";
};
