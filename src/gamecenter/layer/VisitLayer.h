// Stand-in: VisitLayer, the guestbook tab of the player-info window, with only what the packet router calls,
// each call recorded.
#pragma once

#include "gamecenter/http/GCReplySeams.h"

class VisitLayer : public GCSeamScreen<VisitLayer> {
public:
    static constexpr const char* kSeamName = "VisitLayer";
    virtual void setJsonDataList(const Json::Value& reply) { note("setJsonDataList", reply); }
    virtual void requestResetList() { note("requestResetList"); }
    virtual void clearList() { note("clearList"); }
    virtual void createVisitBlockList(const Json::Value& reply) { note("createVisitBlockList", reply); }
};
