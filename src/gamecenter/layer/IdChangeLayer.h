// Stand-in: IdChangeLayer, the Japanese edition's account change screen, with only what the packet router
// calls, each call recorded.
#pragma once

#include "gamecenter/http/GCReplySeams.h"

class IdChangeLayer : public GCSuccessSeam<IdChangeLayer> {
public:
    static constexpr const char* kSeamName = "IdChangeLayer";
};
