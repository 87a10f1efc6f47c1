// Stand-in: FranChiseRankingLayer, the franchise ranking list, with only what the packet router and the
// franchise window call, each call recorded. Created, it asks for its data at once.
#pragma once

#include "gamecenter/http/GCReplySeams.h"

class FranChiseRankingLayer : public GCJsonDataSeam<FranChiseRankingLayer> {
public:
    static constexpr const char* kSeamName = "FranChiseRankingLayer";
    static FranChiseRankingLayer* create() {
        FranChiseRankingLayer* layer = engine::createWithInit<FranChiseRankingLayer>();
        if (layer) layer->requestRankData();
        return layer;
    }
    virtual void requestRankData() { note("requestRankData"); }
    virtual void setFranChiseVisible(bool visible) {
        note("setFranChiseVisible", visible);
        setVisible(visible);
    }
};
