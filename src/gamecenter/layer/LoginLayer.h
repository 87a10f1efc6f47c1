// Stand-in: LoginLayer of the framework screens, with only what the landed code calls.
#pragma once

#include "engine/Layer.h"

class LoginLayer : public engine::Layer {
public:
    static LoginLayer* create() { return engine::createWithInit<LoginLayer>(); }

    // The login step after the data files are current; the stand-in counts its calls.
    virtual void completeDataVersion() { ++_dataVersionCompletions; }
    int dataVersionCompletions() const { return _dataVersionCompletions; }
    // The app-version check that goes on from the system page; the stand-in counts its calls.
    virtual void checkAppVersion() { ++_appVersionChecks; }
    int appVersionChecks() const { return _appVersionChecks; }

private:
    int _dataVersionCompletions = 0;
    int _appVersionChecks = 0;
};
