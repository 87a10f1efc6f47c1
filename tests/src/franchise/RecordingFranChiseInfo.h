// The own-franchise tab with the reply router's members recorded in SeamLog instead of run, for the
// router's own tests.
#pragma once

#include <json/json.h>

#include "franchise/FranChiseInfoLayer.h"
#include "gamecenter/http/GCReplySeams.h"

class RecordingFranChiseInfo : public FranChiseInfoLayer {
public:
    static RecordingFranChiseInfo* create() {
        auto* tab = new RecordingFranChiseInfo();
        if (!tab->initWithColor(engine::Color4B(0, 0, 0, 0))) {
            delete tab;
            return nullptr;
        }
        tab->setImage();
        tab->autorelease();
        return tab;
    }
    void requestFranChiseInfo() override { replyseam::note("FranChiseInfoLayer", "requestFranChiseInfo"); }
    void setJsonData(const Json::Value& reply) override {
        replyseam::note("FranChiseInfoLayer", "setJsonData", reply);
    }
};
