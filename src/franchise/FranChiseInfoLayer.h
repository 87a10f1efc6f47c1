// Stand-in: FranChiseInfoLayer, the own franchise's info screen, with only what the packet router calls, each
// call recorded.
#pragma once

#include "gamecenter/http/GCReplySeams.h"

class FranChiseInfoLayer : public GCJsonDataSeam<FranChiseInfoLayer> {
public:
    static constexpr const char* kSeamName = "FranChiseInfoLayer";
    virtual void requestFranChiseInfo() { note("requestFranChiseInfo"); }
};
