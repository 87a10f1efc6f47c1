// The delivery store with the packet router's members recorded in SeamLog instead of run, for the
// router's own tests; made from an empty reply.
#pragma once

#include <json/json.h>

#include "franchise/FranChiseStoreLayer.h"
#include "support/SeamLog.h"

class RecordingFranChiseStore : public FranChiseStoreLayer {
public:
    static RecordingFranChiseStore* create() {
        auto* store = new RecordingFranChiseStore();
        if (!store->init(Json::Value(Json::objectValue))) {
            delete store;
            return nullptr;
        }
        store->autorelease();
        return store;
    }
    void refreshData(const Json::Value& reply) override { note("refreshData", reply); }
    void setOrderListJsonData(const Json::Value& reply) override { note("setOrderListJsonData", reply); }
    void setCompleteQuestJsonData(const Json::Value& reply) override {
        note("setCompleteQuestJsonData", reply);
    }
    void setBoostJsonData(const Json::Value& reply) override { note("setBoostJsonData", reply); }
    void requestStoreInfo() override { replyseam::note("FranChiseStoreLayer", "requestStoreInfo"); }

private:
    static void note(const char* member, const Json::Value& reply) {
        replyseam::note("FranChiseStoreLayer", member, reply);
    }
};
