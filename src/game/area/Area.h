// Stand-in: Area of the play area, with only what the landed code calls.
#pragma once

#include <vector>

#include "engine/Layer.h"

class FixedObject;

class Area : public engine::Layer {
public:
    virtual int getOuterTileCount() = 0;
    virtual void resetPasserby() = 0;
    virtual int getType() { return 0; }
    virtual int getNo() { return 0; }
    virtual int getMaxAlba() { return 0; }
    virtual int getAlbaObjectNumMine() { return 0; }
    virtual int getObjectNumManitoLink() { return 0; }
    virtual int getObjectNumFranchiseLink() { return 0; }
    virtual int getObjectNumMiniLotteryLink() { return 0; }
    virtual int getObjectNumObjectEnchantLink() { return 0; }
    bool isObjectExist(FixedObject*) { return false; }
    int getObjectNumByGroupNo(int) { return 0; }
    int getFoodNum(int) { return 0; }
    std::vector<FixedObject*> findOutOfMapObjects() { return {}; }
};
