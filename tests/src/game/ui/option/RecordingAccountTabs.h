// Account tabs that record what the packet router calls on them instead of acting on it, for the
// router's own tests: "Class::member(argument)" lines in SeamLog, as the router's other targets write.
#pragma once

#include <json/json.h>

#include <string>

#include "game/ui/option/OptionConnectLayerKrFree.h"
#include "game/ui/option/OptionSocialLayerGl.h"
#include "support/SeamLog.h"

inline const char* accountTabName(const OptionSocialLayerGl*) {
    return "OptionSocialLayerGl";
}
inline const char* accountTabName(const OptionConnectLayerKrFree*) {
    return "OptionConnectLayerKrFree";
}

template <class Tab>
class RecordingAccountTab : public Tab {
public:
    static RecordingAccountTab* create() {
        return engine::createWithInit<RecordingAccountTab>(engine::Size(1002, 768));
    }
    void setJsonDeviceToPlatformData(const Json::Value& reply) override {
        replyseam::note(name(), "setJsonDeviceToPlatformData", reply);
    }
    void deviceToPlatformByPlatformUser(const std::string& userId, const std::string& nick,
                                        int level) override {
        replyseam::note(name(), "deviceToPlatformByPlatformUser",
                        userId + "," + nick + "," + std::to_string(level));
    }
    void deviceToPlatform() override { replyseam::note(name(), "deviceToPlatform"); }
    void deviceToPlatformFull() override { replyseam::note(name(), "deviceToPlatformFull"); }

private:
    const char* name() const { return accountTabName(static_cast<const Tab*>(this)); }
};
