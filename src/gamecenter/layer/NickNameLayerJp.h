// Stand-in: NickNameLayerJp, the Japanese edition's nickname screen: it keeps the login chain's next and
// cancel steps, records the router's calls and goes on after a successful sign-up.
#pragma once

#include "gamecenter/http/GCReplySeams.h"

class NickNameLayerJp : public GCChainStepSeam<NickNameLayerJp> {
public:
    static constexpr const char* kSeamName = "NickNameLayerJp";
};
