// Stand-in: FranChiseRecommendLayer, the recommended franchises list, with only what the packet router
// and the franchise window call, each call recorded.
#pragma once

#include "gamecenter/http/GCReplySeams.h"

class FranChiseRecommendLayer : public GCJsonDataSeam<FranChiseRecommendLayer> {
public:
    static constexpr const char* kSeamName = "FranChiseRecommendLayer";
    virtual void requestRecommendListdata() { note("requestRecommendListdata"); }
    virtual void setFranChiseVisible(bool visible) {
        note("setFranChiseVisible", visible);
        setVisible(visible);
    }
};
