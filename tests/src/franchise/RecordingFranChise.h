// The own-franchise tab, the hand-over popup, the franchise profile, and the join application with the reply
// router's members recorded in SeamLog instead of run, for the router's own tests.
#pragma once

#include <json/json.h>

#include "franchise/FranChiseChangeMasterPopUp.h"
#include "franchise/FranChiseInfoLayer.h"
#include "franchise/FranChiseSignPopUp.h"
#include "gamecenter/franchise/FranChiseProfileInfo.h"
#include "support/SeamLog.h"

// Each class here derives from a real screen and overrides the members the router calls, so a
// routed reply ends as a note with class name, member name and reply instead of changing the
// screen. create() still runs the base's own setup, so the router meets a live object of the right
// type. A failed setup deletes the object and returns null; autorelease() comes last, so the
// object is never both deleted and pooled.
class RecordingFranChiseInfo : public FranChiseInfoLayer {
public:
    static RecordingFranChiseInfo* create() {
        auto* tab = new RecordingFranChiseInfo();
        if (!tab->initWithColor(engine::Color4B(0, 0, 0, 0))) {
            delete tab;
            return nullptr;
        }
        // The tab's images are set by hand, after the colour layer is initialised.
        tab->setImage();
        tab->autorelease();
        return tab;
    }
    void requestFranChiseInfo() override { replyseam::note("FranChiseInfoLayer", "requestFranChiseInfo"); }
    void setJsonData(const Json::Value& reply) override {
        replyseam::note("FranChiseInfoLayer", "setJsonData", reply);
    }
};

// Made without its own member-list request, so that the test's request is the only one.
class RecordingFranChiseChangeMaster : public FranChiseChangeMasterPopUp {
public:
    static RecordingFranChiseChangeMaster* create() {
        auto* popup = new RecordingFranChiseChangeMaster();
        // Goes straight to start(), with no callback.
        if (!popup->start(nullptr)) {
            delete popup;
            return nullptr;
        }
        popup->autorelease();
        return popup;
    }
    void setJsonData(const Json::Value& reply) override {
        replyseam::note("FranChiseChangeMasterPopUp", "setJsonData", reply);
    }
    // Noted without running the base, so the popup does not act on the completion.
    void complete() override { replyseam::note("FranChiseChangeMasterPopUp", "complete"); }
};

// Made without its own profile request.
class RecordingFranChiseProfile : public FranChiseProfileInfo {
public:
    static RecordingFranChiseProfile* create(const std::string& id) {
        auto* popup = new RecordingFranChiseProfile();
        if (!popup->start(id, nullptr)) {
            delete popup;
            return nullptr;
        }
        popup->autorelease();
        return popup;
    }
    void setJsonData(const Json::Value& reply) override {
        replyseam::note("FranChiseProfileInfo", "setJsonData", reply);
    }
    // Profile and application replies have separate setters, so the member name in the note shows
    // which one was chosen.
    void setSignJsonData(const Json::Value& reply) override {
        replyseam::note("FranChiseProfileInfo", "setSignJsonData", reply);
    }
};

class RecordingFranChiseSign : public FranChiseSignPopUp {
public:
    static RecordingFranChiseSign* create() {
        auto* popup = new RecordingFranChiseSign();
        // "1" is a fixed argument; a test cannot choose it.
        if (!popup->start("1", nullptr)) {
            delete popup;
            return nullptr;
        }
        popup->autorelease();
        return popup;
    }
    void setJsonData(const Json::Value& reply) override {
        replyseam::note("FranChiseSignPopUp", "setJsonData", reply);
    }
};
