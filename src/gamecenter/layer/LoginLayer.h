// Stand-in: LoginLayer of the framework screens, with only what the landed code and the packet router
// call; the router's calls are recorded.
#pragma once

#include <string>

#include "engine/Layer.h"
#include "gamecenter/http/GCReplySeams.h"

class LoginLayer : public GCPlatformLinkSeam<LoginLayer> {
public:
    static constexpr const char* kSeamName = "LoginLayer";
    static LoginLayer* create() { return engine::createWithInit<LoginLayer>(); }

    // The login step after the data files are current; the stand-in counts its calls.
    virtual void completeDataVersion() { ++_dataVersionCompletions; }
    int dataVersionCompletions() const { return _dataVersionCompletions; }
    // The app-version check that goes on from the system page; the stand-in counts its calls.
    virtual void checkAppVersion() { ++_appVersionChecks; }
    int appVersionChecks() const { return _appVersionChecks; }

    // The login chain's steps that replies lead to.
    virtual void showSystem(const std::string& url, int okButton, int gameButton) {
        note("showSystem", url + "," + std::to_string(okButton) + "," + std::to_string(gameButton));
    }
    virtual void needUpdateAppVersion(const std::string& url) { note("needUpdateAppVersion", url); }
    virtual void checkDataVersion(const Json::Value& reply) { note("checkDataVersion", reply); }
    virtual void checkUserId() { note("checkUserId"); }
    virtual void goGame() { note("goGame"); }
    virtual void checkPurchaseComplete() { note("checkPurchaseComplete"); }
    virtual void createProfile() { note("createProfile"); }
    virtual void guestWithdraw() { note("guestWithdraw"); }
    virtual void guestToPlatform() { note("guestToPlatform"); }
    virtual void setJsonGuestWithdrawData(const Json::Value& reply) {
        note("setJsonGuestWithdrawData", reply);
    }
    virtual void setJsonGuestToPlatformData(const Json::Value& reply) {
        note("setJsonGuestToPlatformData", reply);
    }

private:
    int _dataVersionCompletions = 0;
    int _appVersionChecks = 0;
};
