// Stand-in: GCMiniProfilePopUpJp of the framework screens, with only what the landed code calls.
#pragma once

#include <functional>
#include <string>

#include "engine/Layer.h"
#include "gamecenter/GCJsonRecords.h"
#include "gamecenter/http/GCReplySeams.h"

class GCMiniProfilePopUpJp : public engine::Layer {
public:
    static GCMiniProfilePopUpJp* create(const std::string& id,
                                        const std::function<void(engine::Ref*)>& onClose) {
        return engine::createWithInit<GCMiniProfilePopUpJp>(id, onClose);
    }
    bool init(const std::string&, const std::function<void(engine::Ref*)>&) { return engine::Layer::init(); }
    // Recorded: the packet router's calls.
    virtual void requestProfileInfo() { note("requestProfileInfo"); }
    virtual void refreshData(ProfileData& profile) { note("refreshData", profile.user_id); }
    virtual void refreshButtonImage(int relation, int userType, int block, int hotlist) {
        note("refreshButtonImage", std::to_string(relation) + "," + std::to_string(userType) + "," +
                                       std::to_string(block) + "," + std::to_string(hotlist));
    }
    virtual void close() { note("close"); }

private:
    static void note(const char* member, const std::string& arg = std::string()) {
        replyseam::note("GCMiniProfilePopUpJp", member, arg);
    }
};
