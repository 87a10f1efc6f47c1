// The two history popups with the reply router's member recorded in SeamLog instead of run, made
// without their own requests, for the router's own tests.
#pragma once

#include <json/json.h>

#include <type_traits>

#include "franchise/FranChiseDeliveHistory.h"
#include "franchise/FranChiseShopHistory.h"
#include "support/SeamLog.h"

template <class Popup>
class RecordingFranChiseHistory : public Popup {
public:
    static RecordingFranChiseHistory* create() {
        auto* popup = new RecordingFranChiseHistory();
        if (!popup->start()) {
            delete popup;
            return nullptr;
        }
        popup->autorelease();
        return popup;
    }
    void setJsonData(const Json::Value& reply) override { replyseam::note(kName, "setJsonData", reply); }

private:
    static constexpr const char* kName =
        std::is_same_v<Popup, FranChiseShopHistory> ? "FranChiseShopHistory" : "FranChiseDeliveHistory";
};

using RecordingFranChiseShopHistory = RecordingFranChiseHistory<FranChiseShopHistory>;
using RecordingFranChiseDeliveHistory = RecordingFranChiseHistory<FranChiseDeliveHistory>;
