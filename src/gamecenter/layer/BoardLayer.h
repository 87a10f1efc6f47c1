// Stand-in: BoardLayer, the board screen, with only what the packet router calls, each call recorded.
#pragma once

#include "gamecenter/http/GCReplySeams.h"

class BoardLayer : public GCSeamScreen<BoardLayer> {
public:
    static constexpr const char* kSeamName = "BoardLayer";
    virtual void setJsonData(const Json::Value& reply) { note("setJsonData", reply); }
    virtual void requestBoardList() { note("requestBoardList"); }
    // The hub shows the tab.
    void setBoardVisible(bool visible) { setVisible(visible); }
};
