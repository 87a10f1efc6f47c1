// Stand-in: NickNameLayerJp, the Japanese edition's nickname screen, with only what the packet router calls,
// each call recorded.
#pragma once

#include "gamecenter/http/GCReplySeams.h"

class NickNameLayerJp : public GCSuccessSeam<NickNameLayerJp> {
public:
    static constexpr const char* kSeamName = "NickNameLayerJp";
};
