// The button beside the game menu: the franchise-map button, shown while the player belongs to a
// franchise, with its own new mark.
#pragma once

#include "engine/2d/MenuItem.h"
#include "engine/Layer.h"

class GameAddedMenuBar : public engine::Layer {
public:
    // Null when init fails.
    static GameAddedMenuBar* create(const engine::ccMenuCallback& franchiseMap);
    using engine::Layer::init;
    bool init(const engine::ccMenuCallback& franchiseMap);

    void setVisibleFranchiseMap(bool visible);
    void setNewFranchiseMap(bool on);
    // Buttons of other editions' menus: the flag is taken and nothing changes.
    void setVisibleManito(bool) {}
    void setVisibleFranchiseMenu(bool) {}
    void setVisibleMiniLottery(bool) {}

    engine::MenuItem* getFranchiseMapButton() const { return _franchiseMap; }

private:
    engine::MenuItem* _franchiseMap = nullptr;
};
