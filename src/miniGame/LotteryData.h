// Stand-in: LotteryData of the mini-games, with only what the packet router calls: it keeps the
// reply it was filled from.
#pragma once

#include <json/json.h>

class LotteryData {
public:
    virtual ~LotteryData() = default;
    virtual void setJsonData(const Json::Value& reply) { data = reply; }
    Json::Value data;
};
