// Provisional declarations of the test server's reply builders and shared helpers, until the
// dispatcher's own header lands.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <string>

namespace engine {
class HttpRequest;
}
class FixedObject;

Json::Value getRequestJson(const std::string& text);

namespace testreply {
// "result" and "award" "0" and the five empty update lists.
Json::Value updateBlock();
// The update block with the members of a JSON object text added (the text parsed by the caller once).
Json::Value updateBlockWith(const Json::Value& members);
Json::Value parsedOnce(const char* text);
// {"result":"1"}: the answer where a record, area or object a builder needs is missing.
Json::Value failure();
Json::Value requestOf(const engine::HttpRequest* request);
// A clock reading plus seconds, as "%ld" text.
std::string clockText(int64_t secondsAdded = 0);
// The placed object the request names ("area_no", "x_no", "y_no", "obj_no"); the farm one takes
// area 1 whatever "area_no" says. A miss logs the assertion naming `op` and gives null.
FixedObject* placedObject(const Json::Value& request, const char* op);
FixedObject* farmObject(const Json::Value& request, const char* op);
// Adds the level-up fields for the player earning `reward`; false (after the assertion naming
// `op`) when the player's level has no record.
bool addLevelUpFields(Json::Value& reply, int64_t reward, const char* op);
}  // namespace testreply

class TestHttpResponseDataFactory {
public:
    TestHttpResponseDataFactory() = delete;

    static Json::Value create9AwardData(engine::HttpRequest* request);
    static Json::Value create9AwardRewardData(engine::HttpRequest* request);
    static Json::Value create9LevelQuestData(engine::HttpRequest* request);
    static Json::Value create9LevelRewardData(engine::HttpRequest* request);
    static Json::Value create9LevelStartData(engine::HttpRequest* request);
    static Json::Value create9LevelClearData(engine::HttpRequest* request);
    static Json::Value create9DailyQuestData(engine::HttpRequest* request);
    static Json::Value create9DailyRewardData(engine::HttpRequest* request);
    static Json::Value create9DailyStartData(engine::HttpRequest* request);
    static Json::Value create9DailySubRewardData(engine::HttpRequest* request);
    static Json::Value create9EventQuestData(engine::HttpRequest* request);
    static Json::Value create9EventRewardData(engine::HttpRequest* request);
    static Json::Value create9EventStartData(engine::HttpRequest* request);
    static Json::Value create10StoreData(engine::HttpRequest* request);
    static Json::Value create10FactoryData(engine::HttpRequest* request);
    static Json::Value create10ObjectData(engine::HttpRequest* request);
    static Json::Value create10StandData(engine::HttpRequest* request);
    static Json::Value create10WallObjectData(engine::HttpRequest* request);
    static Json::Value create10DoorData(engine::HttpRequest* request);
    static Json::Value create10TileData(engine::HttpRequest* request);
    static Json::Value create10WallData(engine::HttpRequest* request);
    static Json::Value create10TileAllData(engine::HttpRequest* request);
    static Json::Value create10WallAllData(engine::HttpRequest* request);
    static Json::Value create10CompleteData(engine::HttpRequest* request);
    static Json::Value create11EditData(engine::HttpRequest* request);
    static Json::Value create12InvenObjectData(engine::HttpRequest* request);
    static Json::Value create12InvenCostumeData(engine::HttpRequest* request);
    static Json::Value create12InvenItemData(engine::HttpRequest* request);
    static Json::Value create12InvenIngredientData(engine::HttpRequest* request);
    static Json::Value create12InvenGiftData(engine::HttpRequest* request);
    static Json::Value create12InvenGiftRcvData(engine::HttpRequest* request);
    static Json::Value create12InvenObjectPutData(engine::HttpRequest* request);
    static Json::Value create13ProductBuyData(engine::HttpRequest* request);
    static Json::Value create13CostumeSellData(engine::HttpRequest* request);
    static Json::Value create13CostumeEquipData(engine::HttpRequest* request);
    static Json::Value create13BackgroundBuyData(engine::HttpRequest* request);
    static Json::Value create13BackgroundSellData(engine::HttpRequest* request);
    static Json::Value create13BackgroundEquipData(engine::HttpRequest* request);
    static Json::Value create13CollectionData(engine::HttpRequest* request);
    static Json::Value create15SellObjectInvenData(engine::HttpRequest* request);
    static Json::Value create15SellObjectEditData(engine::HttpRequest* request);
    static Json::Value create15SellIngredientData(engine::HttpRequest* request);
    static Json::Value create15SellFoodData(engine::HttpRequest* request);
    static Json::Value create15SellPickupData(engine::HttpRequest* request);
    static Json::Value create15SellSaveData(engine::HttpRequest* request);
    static Json::Value create15TouchRewardData(engine::HttpRequest* request);
    static Json::Value create16FarmCompleteData(engine::HttpRequest* request);
    static Json::Value create16FarmHarvestData(engine::HttpRequest* request);
    static Json::Value create16HelpRequestData(engine::HttpRequest* request);
    static Json::Value create16HelpAcceptData(engine::HttpRequest* request);
    static Json::Value create17CookStart(engine::HttpRequest* request);
    static Json::Value create17CookComplete(engine::HttpRequest* request);
    static Json::Value create17CookHarvest(engine::HttpRequest* request);
    static Json::Value create17AlbaRequest(engine::HttpRequest* request);
    static Json::Value create17AlbaCancel(engine::HttpRequest* request);
    static Json::Value create17AlbaAccept(engine::HttpRequest* request);
    static Json::Value create17AlbaReject(engine::HttpRequest* request);
    static Json::Value create17AlbaInfo(engine::HttpRequest* request);
    static Json::Value create17ManitoList(engine::HttpRequest* request);
    static Json::Value create17ManitoRequest(engine::HttpRequest* request);
    static Json::Value create18ChargeInappData(engine::HttpRequest* request);
    static Json::Value create18GiftInappData(engine::HttpRequest* request);
};
