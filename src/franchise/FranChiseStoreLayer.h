// Stand-in: FranChiseStoreLayer, the franchise delivery store, with only what the packet router calls, each
// call recorded.
#pragma once

#include "gamecenter/http/GCReplySeams.h"

class FranChiseStoreLayer : public GCSeamScreen<FranChiseStoreLayer> {
public:
    static constexpr const char* kSeamName = "FranChiseStoreLayer";
    virtual void refreshData(const Json::Value& reply) { note("refreshData", reply); }
    virtual void setOrderListJsonData(const Json::Value& reply) { note("setOrderListJsonData", reply); }
    virtual void setCompleteQuestJsonData(const Json::Value& reply) {
        note("setCompleteQuestJsonData", reply);
    }
    virtual void setBoostJsonData(const Json::Value& reply) { note("setBoostJsonData", reply); }
    virtual void requestStoreInfo() { note("requestStoreInfo"); }
};
