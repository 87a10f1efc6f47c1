/*
 * Builds a layer with a single menu button whose visibility and new mark the owner switches from
 * outside. init hides the button, so it shows once the owner calls setVisibleFranchiseMap(true).
 */
#include "game/ui/main/GameAddedMenuBar.h"

#include "base/util/NodeHelper.h"
#include "engine/2d/Menu.h"
#include "engine/Log.h"
#include "game/ui/main/NewMark.h"

using namespace engine;

GameAddedMenuBar* GameAddedMenuBar::create(const ccMenuCallback& franchiseMap) {
    return createWithInit<GameAddedMenuBar>(franchiseMap);
}

bool GameAddedMenuBar::init(const ccMenuCallback& franchiseMap) {
    if (!Layer::init()) return false;
    _franchiseMap = SpriteMenuItem("gameaddedmenu_subbtn2", franchiseMap);
    GAME_ASSERT(_franchiseMap, "franchise-map button frame missing");
    if (!_franchiseMap) return false;
    _franchiseMap->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    _franchiseMap->setPosition(Vec2(194, 0));
    _franchiseMap->setVisible(false);
    Menu* menu = Menu::createWithItem(_franchiseMap);
    menu->setPosition(Vec2::ZERO);
    addChild(menu);
    return true;
}

void GameAddedMenuBar::setVisibleFranchiseMap(bool visible) {
    _franchiseMap->setVisible(visible);
}

void GameAddedMenuBar::setNewFranchiseMap(bool on) {
    // The mark comes off first on both paths, so a repeated true puts it on afresh.
    NewMark::set(_franchiseMap, false, NewMark::kFranchise);
    if (on) NewMark::set(_franchiseMap, true, NewMark::kFranchise);
}
