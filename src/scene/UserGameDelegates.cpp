// The scene side of the windows' delegates and the HUD's commands: they exist for the windows and
// bars that call them and act once the actions on the own shop are built.
#include "scene/UserGame.h"

// ----- Object and area taps, placement menus -----

void UserGame::areaRefreshed(Area*) {}
void UserGame::areaScaled(Area*, float) {}
void UserGame::areaFixedObjectMenuCallback(Area*, FixedObject*, int) {}
void UserGame::areaObjectTouched(Area*, FixedObject*) {}
void UserGame::areaObjectTouchedLongPressed(Area*, FixedObject*) {}
void UserGame::areaObjectPlaced(Area*, FixedObject*) {}
void UserGame::areaObjectUnplaced(Area*, FixedObject*) {}
void UserGame::areaInnerBottomTouched(Area*) {}
void UserGame::areaInnerWallTouched(Area*) {}
void UserGame::areaOuterWallTouched(Area*) {}
void UserGame::areaBackgroundTouched(Area*) {}
void UserGame::areaCharacterTouched(Area*, Character*) {}
void UserGame::shopObjectItemCallback(int, int) {}
void UserGame::shopInvenCallback() {}
void UserGame::invenObjectItemCallback(int) {}
void UserGame::invenShopCallback() {}
