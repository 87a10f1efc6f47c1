// The scene side of the windows' delegates and the HUD's commands: they exist for the windows and
// bars that call them and act once the actions on the own shop are built.
#include "scene/UserGame.h"

// ----- Object and area taps, placement menus -----

void UserGame::areaRefreshed(Area*) {}
// Parameters in this file are unnamed because no body reads them; a body that needs one has to
// name it first.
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
// Both arguments are plain ints, so a caller that swaps them still compiles; their order has to be
// checked by eye.
void UserGame::shopObjectItemCallback(int, int) {}
void UserGame::shopInvenCallback() {}
void UserGame::invenObjectItemCallback(int) {}
void UserGame::invenShopCallback() {}

// ----- State-bar, enchant and service call-backs -----

void UserGame::objectStateBarEnchantCallback(ObjectStateBar*, FixedObject*) {}
void UserGame::objectStateBarInstantlyCompleteCallback(ObjectStateBar*, FixedObject*) {}
void UserGame::objectStateBarInstantlySellFoodCallback(ObjectStateBar*, FixedObject*) {}
void UserGame::objectStateBarCookFastCallback(ObjectStateBar*, FixedObject*, int) {}
// The string comes by reference and is sure to exist only during the call. Code that keeps it for
// a later reply has to copy it, as menuBuddyItemCallback does with its id.
void UserGame::objectStateBarProfileCallback(ObjectStateBar*, const std::string&) {}
void UserGame::objectStateBarAlbaTypeCallback(ObjectStateBar*, int, const std::string&) {}
void UserGame::objectStateBarInstantlyCompleteByAdCallback(ObjectStateBar*, FixedObject*) {}
void UserGame::objectStateBarInstantlySellFoodByAdCallback(ObjectStateBar*, FixedObject*) {}
// The int and int64_t arguments convert into each other silently, so a swapped pair compiles
// without an error. Caller and body must agree on the order.
void UserGame::farmObjectEnchantSuccess(ObjectEnchantLayer*, FixedObject*, int, int, int64_t, int64_t, int) {}
void UserGame::storeObjectEnchantSuccess(ObjectEnchantLayer*, FixedObject*, int) {}
// Takes an InvenUnit where the farm and store variants take a FixedObject: the enchanted thing
// lies in the inventory and is not placed on an area.
void UserGame::invenObjectEnchantSuccess(ObjectEnchantLayer*, InvenUnit*, int) {}
void UserGame::batchHarvestCheckPopupLayerHarvest(BatchHarvestCheckPopupLayer*, FixedObject*) {}
// The reference is only good for the length of the call, so values needed later must be copied out
// of it.
void UserGame::pushData(const Json::Value&) {}
void UserGame::onPlayerFranchiseUpdate(const std::string&) {}
// menuCoolTimeAdCookItemCallback starts its ad with a null object, so the object cannot be relied
// on for each kind of ad.
void UserGame::adManagerRewardVideoAdRewarded(int, FixedObject*) {}

// ----- Mission links, main-screen commands and bar help -----

void UserGame::levelMissionDescLayerLinkTouched(LevelMissionDescLayer*, int, int) {}
// Level, event and event quest links have separate methods although they share the two ints, since
// the layer type differs and the numbers belong to different mission managers.
void UserGame::eventMissionDescLayerLinkTouched(EventMissionDescLayer*, int, int) {}
void UserGame::jpEventMissionDescLayerLinkTouched(JpEventMissionDescLayer*, int, int) {}
void UserGame::jpEventMissionDescLayerPointRewarded(JpEventMissionDescLayer*, int) {}
void UserGame::profileCallback(engine::Ref*) {}
void UserGame::xpBarCallback(engine::Ref*) {}
void UserGame::purifyBarCallback(engine::Ref*) {}
void UserGame::popularBarCallback(engine::Ref*) {}
void UserGame::rubyBarCallback(engine::Ref*) {}
void UserGame::goldBarCallback(engine::Ref*) {}
void UserGame::heartBarCallback(engine::Ref*) {}
void UserGame::materialBarCallback(engine::Ref*) {}
void UserGame::levelMissionIconCallback(engine::Ref*) {}
void UserGame::eventMissionIconCallback(engine::Ref*) {}
void UserGame::jpEventMissionIconCallback(engine::Ref*) {}
void UserGame::dailyMissionIconCallback(engine::Ref*) {}
void UserGame::menuShopCallback(engine::Ref*) {}
void UserGame::menuInvenCallback(engine::Ref*) {}
void UserGame::menuEditCallback(engine::Ref*) {}
void UserGame::menuCostumeCallback(engine::Ref*) {}
void UserGame::menuCollectionCallback(engine::Ref*) {}
void UserGame::menuAwardCallback(engine::Ref*) {}
void UserGame::menuNoticeCallback(engine::Ref*) {}
void UserGame::menuGiftMailboxCallback(engine::Ref*) {}
void UserGame::menuOptionCallback(engine::Ref*) {}
void UserGame::menuCoolTimeAdCookItemCallback(engine::Ref*) {}
void UserGame::menuFranchiseMapCallback(engine::Ref*) {}
void UserGame::menuManageInfoCallback(engine::Ref*) {}
// Drops the sender, which captureScreenForShare does not take, and so fits that method to the
// signature of a menu callback.
void UserGame::captureScreenForShareCallback(engine::Ref*) {
    captureScreenForShare();
}
void UserGame::rakutenShopPortalCallback(engine::Ref*) {}
void UserGame::gameCenterBoardLinkCallback(engine::Ref*) {}
void UserGame::naverCafeCallback(engine::Ref*) {}
void UserGame::shopEventsBarCallback(engine::Ref*) {}
void UserGame::jpEventsBarCallback(engine::Ref*) {}
void UserGame::bonusEventsBarCallback(engine::Ref*) {}
void UserGame::menuBuddyItemCallback(engine::Ref*) {}
void UserGame::menuAddBuddyCallback(engine::Ref*) {}
void UserGame::selectMenuShopCallback(engine::Ref*) {}
void UserGame::selectMenuInvenCallback(engine::Ref*) {}
void UserGame::selectMenuLayerSelectCallback(engine::Ref*) {}
void UserGame::selectMenuViewTypeSelectCallback(engine::Ref*) {}
