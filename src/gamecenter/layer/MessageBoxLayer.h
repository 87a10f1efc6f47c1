// Stand-in: MessageBoxLayer, the inbox tab of the player-info window, with only what the packet router calls,
// each call recorded.
#pragma once

#include "gamecenter/http/GCReplySeams.h"

class MessageBoxLayer : public GCSeamScreen<MessageBoxLayer> {
public:
    static constexpr const char* kSeamName = "MessageBoxLayer";
    virtual void setCount(int value) { note("setCount", value); }
    virtual void setJsonDataList(const Json::Value& reply) { note("setJsonDataList", reply); }
    virtual void requestResetList() { note("requestResetList"); }
    virtual void clearList() { note("clearList"); }
    virtual void clearNewMark() { note("clearNewMark"); }
    virtual void createMessageBlockList(const Json::Value& reply) { note("createMessageBlockList", reply); }
};
