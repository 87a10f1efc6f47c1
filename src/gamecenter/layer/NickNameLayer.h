// Stand-in: NickNameLayer, the nickname screen of a new account, with only what the packet router calls, each
// call recorded.
#pragma once

#include "gamecenter/http/GCReplySeams.h"

class NickNameLayer : public GCSuccessSeam<NickNameLayer> {
public:
    static constexpr const char* kSeamName = "NickNameLayer";
};
