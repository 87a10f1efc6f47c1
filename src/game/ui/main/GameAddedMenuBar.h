// Stand-in: GameAddedMenuBar, with only what the game scenes call: create records its call and gives null
// until the window is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/2d/MenuItem.h"
#include "engine/Layer.h"

class GameAddedMenuBar : public engine::Layer {
public:
    static GameAddedMenuBar* create(const engine::ccMenuCallback&) {
        SeamLog::record(std::string("GameAddedMenuBar::create(") + "" + ")");
        return nullptr;
    }
    void setVisibleManito(bool) {}
    void setVisibleMiniLottery(bool) {}
    void setVisibleFranchiseMenu(bool) {}
    void setVisibleFranchiseMap(bool) {}
    void setNewFranchiseMap(bool) {}
};
