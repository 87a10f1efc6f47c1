// Builders still to come: each answers the failure reply until its group's file replaces it.
#include "test/TestHttpResponseDataFactory.h"

using Factory = TestHttpResponseDataFactory;

// The bodies here leave the request parameter unnamed because they read nothing from it, nor from
// the static data, the player or the placed objects. A member function may have only one
// definition in the program, so a stub has to go in the same change that adds its real body, and
// the signature must stay as the class declares it.
Json::Value Factory::create9AwardData(engine::HttpRequest*) {
    return testreply::failureReply();
}
Json::Value Factory::create9AwardRewardData(engine::HttpRequest*) {
    return testreply::failureReply();
}
// The reply is returned by value, so a caller may add members to it without affecting the next
// request.
Json::Value Factory::create9LevelQuestData(engine::HttpRequest*) {
    return testreply::failureReply();
}
Json::Value Factory::create9LevelRewardData(engine::HttpRequest*) {
    return testreply::failureReply();
}
Json::Value Factory::create9LevelStartData(engine::HttpRequest*) {
    return testreply::failureReply();
}
// Clearing a quest grants nothing here: this body touches neither the player nor any quest state.
Json::Value Factory::create9LevelClearData(engine::HttpRequest*) {
    return testreply::failureReply();
}
Json::Value Factory::create9DailyQuestData(engine::HttpRequest*) {
    return testreply::failureReply();
}
Json::Value Factory::create9DailyRewardData(engine::HttpRequest*) {
    return testreply::failureReply();
}
Json::Value Factory::create9DailyStartData(engine::HttpRequest*) {
    return testreply::failureReply();
}
// The sub-quest reward is a builder apart from the daily reward above, so replacing one leaves the
// other failing.
Json::Value Factory::create9DailySubRewardData(engine::HttpRequest*) {
    return testreply::failureReply();
}
Json::Value Factory::create9EventQuestData(engine::HttpRequest*) {
    return testreply::failureReply();
}
Json::Value Factory::create9EventRewardData(engine::HttpRequest*) {
    return testreply::failureReply();
}
Json::Value Factory::create9EventStartData(engine::HttpRequest*) {
    return testreply::failureReply();
}
// This body looks up no object, so it gives out no store number.
Json::Value Factory::create10StoreData(engine::HttpRequest*) {
    return testreply::failureReply();
}
// No "start" or "end" time is set by this body, so the caller must not count on a production
// window.
Json::Value Factory::create10FactoryData(engine::HttpRequest*) {
    return testreply::failureReply();
}
Json::Value Factory::create10ObjectData(engine::HttpRequest*) {
    return testreply::failureReply();
}
Json::Value Factory::create10StandData(engine::HttpRequest*) {
    return testreply::failureReply();
}
Json::Value Factory::create10WallObjectData(engine::HttpRequest*) {
    return testreply::failureReply();
}
Json::Value Factory::create10DoorData(engine::HttpRequest*) {
    return testreply::failureReply();
}
Json::Value Factory::create10TileData(engine::HttpRequest*) {
    return testreply::failureReply();
}
Json::Value Factory::create10WallData(engine::HttpRequest*) {
    return testreply::failureReply();
}
// The two "All" builders stand apart from the single tile and wall ones and have to be replaced in
// their own right.
Json::Value Factory::create10TileAllData(engine::HttpRequest*) {
    return testreply::failureReply();
}
Json::Value Factory::create10WallAllData(engine::HttpRequest*) {
    return testreply::failureReply();
}
Json::Value Factory::create10CompleteData(engine::HttpRequest*) {
    return testreply::failureReply();
}
Json::Value Factory::create11EditData(engine::HttpRequest*) {
    return testreply::failureReply();
}
// The inventory lists fail instead of coming back empty, so a caller can tell an unanswered
// request from an inventory with nothing in it.
Json::Value Factory::create12InvenObjectData(engine::HttpRequest*) {
    return testreply::failureReply();
}
Json::Value Factory::create12InvenCostumeData(engine::HttpRequest*) {
    return testreply::failureReply();
}
Json::Value Factory::create12InvenItemData(engine::HttpRequest*) {
    return testreply::failureReply();
}
Json::Value Factory::create12InvenIngredientData(engine::HttpRequest*) {
    return testreply::failureReply();
}
Json::Value Factory::create12InvenGiftData(engine::HttpRequest*) {
    return testreply::failureReply();
}
Json::Value Factory::create12InvenGiftRcvData(engine::HttpRequest*) {
    return testreply::failureReply();
}
// Nothing is placed in an area by this body; it only answers.
Json::Value Factory::create12InvenObjectPutData(engine::HttpRequest*) {
    return testreply::failureReply();
}
// No price is looked up and no gold or cash is taken by this body.
Json::Value Factory::create13ProductBuyData(engine::HttpRequest*) {
    return testreply::failureReply();
}
Json::Value Factory::create13CostumeSellData(engine::HttpRequest*) {
    return testreply::failureReply();
}
Json::Value Factory::create13CostumeEquipData(engine::HttpRequest*) {
    return testreply::failureReply();
}
Json::Value Factory::create13BackgroundBuyData(engine::HttpRequest*) {
    return testreply::failureReply();
}
Json::Value Factory::create13BackgroundSellData(engine::HttpRequest*) {
    return testreply::failureReply();
}
Json::Value Factory::create13BackgroundEquipData(engine::HttpRequest*) {
    return testreply::failureReply();
}
Json::Value Factory::create13CollectionData(engine::HttpRequest*) {
    return testreply::failureReply();
}
// Selling here removes no object and pays nothing out; the caller gets only the reply.
Json::Value Factory::create15SellObjectInvenData(engine::HttpRequest*) {
    return testreply::failureReply();
}
Json::Value Factory::create15SellObjectEditData(engine::HttpRequest*) {
    return testreply::failureReply();
}
Json::Value Factory::create15SellIngredientData(engine::HttpRequest*) {
    return testreply::failureReply();
}
Json::Value Factory::create15SellFoodData(engine::HttpRequest*) {
    return testreply::failureReply();
}
Json::Value Factory::create15SellPickupData(engine::HttpRequest*) {
    return testreply::failureReply();
}
Json::Value Factory::create15SellSaveData(engine::HttpRequest*) {
    return testreply::failureReply();
}
Json::Value Factory::create15TouchRewardData(engine::HttpRequest*) {
    return testreply::failureReply();
}
// A body that needs the object in the request has to name the parameter first, then look the
// object up and keep this failure reply for a miss.
Json::Value Factory::create16FarmCompleteData(engine::HttpRequest*) {
    return testreply::failureReply();
}
Json::Value Factory::create16FarmHarvestData(engine::HttpRequest*) {
    return testreply::failureReply();
}
Json::Value Factory::create16HelpRequestData(engine::HttpRequest*) {
    return testreply::failureReply();
}
Json::Value Factory::create16HelpAcceptData(engine::HttpRequest*) {
    return testreply::failureReply();
}
// The cook, alba and manito builders have no "Data" at the end of their names; a definition with
// it added would not match the class.
Json::Value Factory::create17CookStart(engine::HttpRequest*) {
    return testreply::failureReply();
}
Json::Value Factory::create17CookComplete(engine::HttpRequest*) {
    return testreply::failureReply();
}
Json::Value Factory::create17CookHarvest(engine::HttpRequest*) {
    return testreply::failureReply();
}
Json::Value Factory::create17AlbaRequest(engine::HttpRequest*) {
    return testreply::failureReply();
}
Json::Value Factory::create17AlbaCancel(engine::HttpRequest*) {
    return testreply::failureReply();
}
Json::Value Factory::create17AlbaAccept(engine::HttpRequest*) {
    return testreply::failureReply();
}
Json::Value Factory::create17AlbaReject(engine::HttpRequest*) {
    return testreply::failureReply();
}
Json::Value Factory::create17AlbaInfo(engine::HttpRequest*) {
    return testreply::failureReply();
}
// No charge is made and no cash is credited by this body.
Json::Value Factory::create18ChargeInappData(engine::HttpRequest*) {
    return testreply::failureReply();
}
Json::Value Factory::create18GiftInappData(engine::HttpRequest*) {
    return testreply::failureReply();
}
// These two follow the 18 group, which has no effect: the order of definitions does not matter to
// callers.
Json::Value Factory::create17ManitoList(engine::HttpRequest*) {
    return testreply::failureReply();
}
Json::Value Factory::create17ManitoRequest(engine::HttpRequest*) {
    return testreply::failureReply();
}
