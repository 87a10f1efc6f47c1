// The ranking, recommendation and search tabs with the reply router's member recorded in SeamLog
// instead of run, made without a request of their own, for the router's own tests.
#pragma once

#include <json/json.h>

#include "franchise/FranChiseRankingLayer.h"
#include "franchise/FranChiseRecommendLayer.h"
#include "franchise/FranChiseSearchLayer.h"
#include "support/SeamLog.h"

template <class Tab>
class RecordingFranChiseList : public Tab {
public:
    static RecordingFranChiseList* create(const char* name) {
        auto* tab = new RecordingFranChiseList(name);
        if (!tab->initWithColor(engine::Color4B(0, 0, 0, 0))) {
            delete tab;
            return nullptr;
        }
        tab->setImage();
        tab->autorelease();
        return tab;
    }
    void setJsonData(const Json::Value& reply) override { replyseam::note(name, "setJsonData", reply); }

private:
    explicit RecordingFranChiseList(const char* name) : name(name) {}
    const char* name;
};
