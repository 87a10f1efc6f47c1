// The lottery's state as one start or pick reply states it, and one prize a pick has won.
#pragma once

#include <json/json.h>

#include <string>

#include "gamecenter/BaseJsonData.h"

class LotteryData : public BaseJsonData {
public:
    using BaseJsonData::setJsonData;
    // ribbon, coin, cash, wating_ani and giftbox_qty are read always (absent gives 0); every other
    // key only when the reply has it.
    void setJsonData(const Json::Value& reply) override;

    int ribbon = 0;
    int coin = 0;
    int cash = 0;
    int high_grade = 0;
    int wating_ani = 0;
    int crane_ani = 0;
    int giftbox_qty = 0;
    int giftbox_max = 0;
    // Seconds, always finite and not negative.
    float polling_time = 0;
    float cool_time = 0;
    float move_time = 10.0f;
    float gap_time = 5.0f;
    std::string help_url;
    // The price to charge locally, a CostInfo kind (0 charges nothing).
    int cost_type = 0;
    int cost_no = 0;
    int cost_qty = 0;
};

class LotteryRewardData : public BaseJsonData {
public:
    using BaseJsonData::setJsonData;
    void setJsonData(const Json::Value& entry) override;

    int type = 0;
    int qty = 0;
    int object = 0;
    long obj_time = 0;
};
