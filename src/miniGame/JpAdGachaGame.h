// Stand-in: JpAdGachaGame of the mini-games, with only what the landed code calls. Until the
// reveal is built, create gives null; the rewards it was asked for are kept for the tests.
#pragma once

#include <vector>

#include "common/RewardInfo.h"
#include "engine/Layer.h"
#include "engine/Singleton.h"

class JpAdGachaGame : public engine::Layer {
public:
    struct Calls : public engine::Singleton<Calls> {
        std::vector<RewardInfo> rewards;
    };
    static JpAdGachaGame* create(const RewardInfo& reward) {
        Calls::getInstance()->rewards.push_back(reward);
        return nullptr;
    }
};
