// Stand-in: FranChiseStoreLayer, the franchise delivery store, with only what the packet router and the
// quest map call, each call recorded; the map's create(reply) gives null until the store is built.
#pragma once

#include "gamecenter/http/GCReplySeams.h"

class FranChiseStoreLayer : public GCSeamScreen<FranChiseStoreLayer> {
public:
    static constexpr const char* kSeamName = "FranChiseStoreLayer";
    using GCSeamScreen<FranChiseStoreLayer>::create;
    static FranChiseStoreLayer* create(const Json::Value& reply) {
        replyseam::note(kSeamName, "create", reply);
        return nullptr;
    }
    virtual void refreshData(const Json::Value& reply) { note("refreshData", reply); }
    virtual void setOrderListJsonData(const Json::Value& reply) { note("setOrderListJsonData", reply); }
    virtual void setCompleteQuestJsonData(const Json::Value& reply) {
        note("setCompleteQuestJsonData", reply);
    }
    virtual void setBoostJsonData(const Json::Value& reply) { note("setBoostJsonData", reply); }
    virtual void requestStoreInfo() { note("requestStoreInfo"); }
};
