// A login layer whose chain does not start on its own: the steps a reply leads to are recorded as
// "LoginLayer::member(argument)" instead of run, for the tests of the packet client and the
// download screen.
#pragma once

#include <string>

#include "gamecenter/layer/IdChangeLayer.h"
#include "gamecenter/layer/LoginLayer.h"
#include "gamecenter/layer/NickNameLayer.h"
#include "gamecenter/layer/NickNameLayerJp.h"
#include "gamecenter/layer/PasswordEditLayer.h"
#include "support/SeamLog.h"

// Stands in for the login layer wherever a reply would move the login on. Most steps go to the
// shared replyseam log in call order; the two version steps are only counted, and a test reads
// them from the counters.
class RecordingLoginLayer : public LoginLayer {
public:
    static RecordingLoginLayer* create() { return engine::createWithInit<RecordingLoginLayer>(); }

    // Calls LayerColor's version and skips LoginLayer's own, which is what keeps the chain from
    // starting when the layer enters a scene.
    void onEnterTransitionDidFinish() override { engine::LayerColor::onEnterTransitionDidFinish(); }
    void completeDataVersion() override { ++dataVersionCompletions_; }
    int dataVersionCompletions() const { return dataVersionCompletions_; }
    void checkAppVersion() override { ++appVersionChecks_; }
    int appVersionChecks() const { return appVersionChecks_; }

    // The arguments are joined by commas into one string, so an address "u" with 1 and 0 is
    // recorded as "u,1,0".
    void showSystem(const std::string& url, int okButton, int gameButton) override {
        note("showSystem", url + "," + std::to_string(okButton) + "," + std::to_string(gameButton));
    }
    void needUpdateAppVersion(const std::string& url) override { note("needUpdateAppVersion", url); }
    // Replies are handed to replyseam::note as JSON values, while the local note() takes plain
    // strings; the setJson members below do the same.
    void checkDataVersion(const Json::Value& reply) override {
        replyseam::note("LoginLayer", "checkDataVersion", reply);
    }
    void checkUserId() override { note("checkUserId"); }
    void goGame() override { note("goGame"); }
    void checkPurchaseComplete() override { note("checkPurchaseComplete"); }
    void createProfile() override { note("createProfile"); }
    void guestWithdraw() override { note("guestWithdraw"); }
    void guestToPlatform() override { note("guestToPlatform"); }
    void setJsonGuestWithdrawData(const Json::Value& reply) override {
        replyseam::note("LoginLayer", "setJsonGuestWithdrawData", reply);
    }
    void setJsonGuestToPlatformData(const Json::Value& reply) override {
        replyseam::note("LoginLayer", "setJsonGuestToPlatformData", reply);
    }
    void setJsonDeviceToPlatformData(const Json::Value& reply) override {
        replyseam::note("LoginLayer", "setJsonDeviceToPlatformData", reply);
    }
    void deviceToPlatformByPlatformUser(const std::string& userId, const std::string& nick,
                                        int level) override {
        note("deviceToPlatformByPlatformUser", userId + "," + nick + "," + std::to_string(level));
    }
    void deviceToPlatform() override { note("deviceToPlatform"); }
    void deviceToPlatformFull() override { note("deviceToPlatformFull"); }

private:
    // Puts the class name in front, so entries read alike whichever member made them. Steps
    // without an argument record an empty one.
    static void note(const char* member, const std::string& arg = std::string()) {
        replyseam::note("LoginLayer", member, arg);
    }
    int dataVersionCompletions_ = 0;
    int appVersionChecks_ = 0;
};

// A nickname popup that records the router's call instead of going on.
class RecordingNickNameLayer : public NickNameLayer {
public:
    static RecordingNickNameLayer* create() {
        RecordingNickNameLayer* layer = engine::createWithInit<RecordingNickNameLayer>();
        // setImage() builds on an initialised layer, so it runs after init and is skipped when
        // creation failed.
        if (layer) layer->setImage();
        return layer;
    }
    void successNetwork() override { replyseam::note("NickNameLayer", "successNetwork"); }
};

// An account popup that records the router's call under its class name instead of going on.
template <class Popup>
class RecordingAccountPopUp : public Popup {
public:
    // The name is set before setImage() and kept as a pointer, not copied. The caller must pass a
    // string that outlives the popup, such as a literal.
    static RecordingAccountPopUp* create(const char* name) {
        RecordingAccountPopUp* layer = engine::createWithInit<RecordingAccountPopUp>();
        if (!layer) return nullptr;
        layer->name = name;
        layer->setImage();
        return layer;
    }
    void successNetwork() override { replyseam::note(name, "successNetwork"); }

private:
    // Starts as an empty string, so a popup made without create() still has a valid pointer to
    // record.
    const char* name = "";
};
