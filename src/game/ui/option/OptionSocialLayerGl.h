// Stand-in: OptionSocialLayerGl, the global edition's social settings, with only what the packet router
// calls, each call recorded.
#pragma once

#include "gamecenter/http/GCReplySeams.h"

class OptionSocialLayerGl : public GCPlatformLinkSeam<OptionSocialLayerGl> {
public:
    static constexpr const char* kSeamName = "OptionSocialLayerGl";
};
