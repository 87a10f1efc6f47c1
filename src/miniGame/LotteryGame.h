// Stand-in: LotteryGame of the mini-games, with only what the landed code and the packet router
// call, each router call recorded.
#pragma once

#include <string>

#include "engine/Layer.h"
#include "gamecenter/http/GCReplySeams.h"
#include "miniGame/LotteryData.h"
#include "miniGame/MiniGameDelegate.h"

class LotteryGame : public GCSeamScreen<LotteryGame> {
public:
    static constexpr const char* kSeamName = "LotteryGame";
    static LotteryGame* create(MiniGameDelegate* delegate) {
        return engine::createWithInit<LotteryGame>(delegate);
    }
    bool init(MiniGameDelegate*) { return engine::Layer::init(); }
    // Records the counters and the price of the record.
    virtual void refreshData(LotteryData& data) {
        note("refreshData", std::to_string(data.ribbon) + "," + std::to_string(data.coin) + "," +
                                std::to_string(data.cash) + "," + std::to_string(data.giftbox_qty) + "," +
                                std::to_string(data.cost_type) + "/" + std::to_string(data.cost_no) + "/" +
                                std::to_string(data.cost_qty));
    }
    virtual void changeWaitAnimation() { note("changeWaitAnimation"); }
    virtual void removeBlind() { note("removeBlind"); }
    virtual void setRewardJsonData(const Json::Value& list) { note("setRewardJsonData", list); }
    virtual void startPickAnimation() { note("startPickAnimation"); }
};
