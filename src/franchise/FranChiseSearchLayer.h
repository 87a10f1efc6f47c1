// Stand-in: FranChiseSearchLayer, the franchise search list, with only what the packet router and the
// franchise window call, each call recorded.
#pragma once

#include "gamecenter/http/GCReplySeams.h"

class FranChiseSearchLayer : public GCJsonDataSeam<FranChiseSearchLayer> {
public:
    static constexpr const char* kSeamName = "FranChiseSearchLayer";
    virtual void setFranChiseVisible(bool visible) {
        note("setFranChiseVisible", visible);
        setVisible(visible);
    }
};
