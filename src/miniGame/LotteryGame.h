// Stand-in: LotteryGame of the mini-games, with only what the landed code and the packet router
// call, each router call recorded.
#pragma once

#include "engine/Layer.h"
#include "gamecenter/http/GCReplySeams.h"
#include "miniGame/LotteryData.h"

class MiniGameDelegate {
public:
    virtual ~MiniGameDelegate() = default;
};

class LotteryGame : public GCSeamScreen<LotteryGame> {
public:
    static constexpr const char* kSeamName = "LotteryGame";
    static LotteryGame* create(MiniGameDelegate* delegate) {
        return engine::createWithInit<LotteryGame>(delegate);
    }
    bool init(MiniGameDelegate*) { return engine::Layer::init(); }
    virtual void refreshData(LotteryData& data) { note("refreshData", data.data); }
    virtual void changeWaitAnimation() { note("changeWaitAnimation"); }
    virtual void removeBlind() { note("removeBlind"); }
    virtual void setRewardJsonData(const Json::Value& list) { note("setRewardJsonData", list); }
    virtual void startPickAnimation() { note("startPickAnimation"); }
};
