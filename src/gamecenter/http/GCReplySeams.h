// The seams the packet router calls on screens that are not built yet: each stand-in screen names
// itself once (kSeamName) and records every call it gets in SeamLog as "Class::member(argument)",
// a JSON argument in its compact text ("null" for a null value).
#pragma once

#include <json/json.h>

#include <functional>
#include <string>

#include "base/util/SeamLog.h"
#include "base/util/SecretMask.h"
#include "engine/Layer.h"

namespace replyseam {

inline void note(const char* cls, const char* member, const std::string& arg = std::string()) {
    SeamLog::record(std::string(cls) + "::" + member + "(" + arg + ")");
}
inline void note(const char* cls, const char* member, const Json::Value& v) {
    note(cls, member, v.isNull() ? std::string("null") : jsonwire::compact(v));
}
inline void note(const char* cls, const char* member, int v) {
    note(cls, member, std::to_string(v));
}
inline void note(const char* cls, const char* member, bool v) {
    note(cls, member, std::string(v ? "true" : "false"));
}
inline void note(const char* cls, const char* member, const char* v) {
    note(cls, member, std::string(v));
}

}  // namespace replyseam

// A recording stand-in screen: an empty layer whose members record their calls.
template <class Self, class Base = engine::Layer>
class GCSeamScreen : public Base {
public:
    static Self* create() { return engine::createWithInit<Self>(); }

protected:
    template <class... A>
    void note(const char* member, const A&... a) const {
        replyseam::note(Self::kSeamName, member, a...);
    }
};

// A stand-in screen that takes one reply through setJsonData.
template <class Self>
class GCJsonDataSeam : public GCSeamScreen<Self> {
public:
    virtual void setJsonData(const Json::Value& reply) { this->note("setJsonData", reply); }
};

// A stand-in screen told only that its request succeeded.
template <class Self>
class GCSuccessSeam : public GCSeamScreen<Self> {
public:
    virtual void successNetwork() { this->note("successNetwork"); }
};

// The settings and login screens that link the device's account to a platform account.
template <class Self, class Base = engine::Layer>
class GCPlatformLinkSeam : public GCSeamScreen<Self, Base> {
public:
    virtual void setJsonDeviceToPlatformData(const Json::Value& reply) {
        this->note("setJsonDeviceToPlatformData", reply);
    }
    virtual void deviceToPlatformByPlatformUser(const std::string& userId, const std::string& nick,
                                                int level) {
        this->note("deviceToPlatformByPlatformUser", userId + "," + nick + "," + std::to_string(level));
    }
    virtual void deviceToPlatform() { this->note("deviceToPlatform"); }
    virtual void deviceToPlatformFull() { this->note("deviceToPlatformFull"); }
};

// A stand-in screen of the login chain: it keeps the step after it (and the way back) and goes on
// when its request succeeded.
template <class Self>
class GCChainStepSeam : public GCSeamScreen<Self> {
public:
    using Step = std::function<void()>;
    static Self* create(const Step& next = Step(), const Step& cancel = Step()) {
        Self* self = engine::createWithInit<Self>();
        if (self) {
            self->nextStep = next;
            self->cancelStep = cancel;
        }
        return self;
    }
    virtual void successNetwork() {
        this->note("successNetwork");
        if (nextStep) nextStep();
    }
    void cancelled() {
        if (cancelStep) cancelStep();
    }

private:
    Step nextStep;
    Step cancelStep;
};
