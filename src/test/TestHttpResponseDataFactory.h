// The in-app test server's replies: the dispatch table of game-server scripts and one builder per
// script. A fixed reply is a row of data (update block or not, fixed members, clock members); only
// replies that read the request, the static data, the player or the areas are code.
#pragma once

#include <json/json.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class HttpRequest;
}
class FixedObject;

// The request JSON behind the first "data=" of a body. A text that does not parse logs an
// assertion and gives what the reader produced.
Json::Value getRequestJson(const std::string& text);

// Helpers the builders share.
namespace testreply {

// "result" and "award" "0"; "award_list", "level_quest", "daily_quest", "event_quest",
// "jp_quest" empty lists.
Json::Value updateBlock();
// {"result":"1"}: the answer to a URL without a row and to a request whose record is missing.
Json::Value failureReply();
// The clock (engine::Clock::now) plus seconds, as "%ld" text.
std::string clockText(long seconds = 0);
// An integer as "%d" text.
std::string intText(long long value);
// getRequestJson on the request's body bytes.
Json::Value requestJson(const engine::HttpRequest* request);

// The object numbered "obj_no" on tile ("x_no", "y_no") of area "area_no". Null, with an
// assertion naming `caller`, when the area or the object is missing.
FixedObject* findPlacedObject(const engine::HttpRequest* request, const char* caller);
// The same on the farm (area 1), whatever "area_no" says.
FixedObject* findFarmObject(const engine::HttpRequest* request, const char* caller);

// Adds "is_level_up", "current_exp", "current_level", "levelup_gold", "levelup_cash" for a
// player of `level` with experience `xp` who gains `reward` (one level at most, in 64 bits).
// False, with nothing added, when the level has no record.
bool addLevelUpFields(Json::Value& reply, int level, int64_t xp, int64_t reward);

// The reply text: "ret=1,size=<bytes>,data=<compact JSON and a line feed>".
std::string frame(const Json::Value& reply);

}  // namespace testreply

class TestHttpResponseDataFactory {
public:
    using Builder = Json::Value (*)(engine::HttpRequest* request);

    // A clock member of a fixed reply: key = the clock plus seconds.
    struct ClockMember {
        const char* key;
        long seconds;
    };
    // One row of the dispatch table. A row with a builder answers through it; a row without one
    // is a fixed reply: the update block or not, the members of one JSON object text and the
    // clock members.
    struct Row {
        const char* script;
        Builder build;
        bool updateBlock;
        const char* members;
        ClockMember clocks[2];
    };

    TestHttpResponseDataFactory() = delete;

    // The reply text for the request, as bytes without a terminating zero; owned by the caller.
    static std::vector<char>* create(engine::HttpRequest* request);
    // The same, as the reply value (the failure reply when no row matches the URL).
    static Json::Value createValue(engine::HttpRequest* request);

    // The table, in the order the dispatcher tries it.
    static const Row* rows();
    static size_t rowCount();
    // The reply of the fixed row of `script` (the failure reply when there is none).
    static Json::Value fixedReply(const char* script);

    // Writes the placed objects into "save.json" in the writable folder, headed by the demo
    // player; false when the file cannot be written (an old file stays whole).
    static bool saveGameLoginData(const std::vector<FixedObject*>& objects);

    // The framework's app login as test mode's login step stores it: the dated configuration rows
    // ("cfg_date": one shop offer of type 25) and the server rows ("cfg_svr_date": one bonus event
    // of type 91), each running from an hour ago.
    static Json::Value createAppLoginData();
    // The framework's version check as the demo server answers it: the game-server ("game_svr") and
    // image-server ("img_svr") bases are the edition's system-server base; data version 1 with the
    // version list's package address ("db_url").
    static Json::Value createAppVersionData();

    // The state check, login, options, factory info, messages, buddies.
    static Json::Value createServerStateData(engine::HttpRequest* request);
    static Json::Value create3RechargeData(engine::HttpRequest* request);
    static Json::Value create4BeforeLoginData(engine::HttpRequest* request);
    static Json::Value create4GameLoginData(engine::HttpRequest* request);
    static Json::Value create4SetOptionData(engine::HttpRequest* request);
    static Json::Value create4FactoryInfoData(engine::HttpRequest* request);
    static Json::Value create5MsgAlbaData(engine::HttpRequest* request);
    static Json::Value create7BuddyList(engine::HttpRequest* request);
    static Json::Value create7BuddyAdd(engine::HttpRequest* request);
    static Json::Value create7BuddyDel(engine::HttpRequest* request);
    static Json::Value create7BuddyVisit(engine::HttpRequest* request);

    // Rebuying and limited goods: no row reaches them.
    static Json::Value create5RebuyObjectData(engine::HttpRequest* request);
    static Json::Value create5RebuyCostumeData(engine::HttpRequest* request);
    static Json::Value create5RebuyBgImgData(engine::HttpRequest* request);
    static Json::Value create5RebuyObjectInvenData(engine::HttpRequest* request);
    static Json::Value create5RebuyCostumeInvenData(engine::HttpRequest* request);
    static Json::Value create5RebuyBgImgInvenData(engine::HttpRequest* request);
    static Json::Value create5RemoveLimitedAllData(engine::HttpRequest* request);
    static Json::Value create5RemoveLimitedData(engine::HttpRequest* request);

    // ---- Builders of the TestReplies<Group>.cpp files: begin ----
    // Awards and quests.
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
    // Objects and editing.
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
    // Inventories, shop and collection.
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
    // Selling, farm and help.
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
    // Cooking, part-timers, manito and purchases.
    static Json::Value create17CookStart(engine::HttpRequest* request);
    static Json::Value create17CookComplete(engine::HttpRequest* request);
    static Json::Value create17CookHarvest(engine::HttpRequest* request);
    static Json::Value create17AlbaRequest(engine::HttpRequest* request);
    static Json::Value create17AlbaCancel(engine::HttpRequest* request);
    static Json::Value create17AlbaAccept(engine::HttpRequest* request);
    static Json::Value create17AlbaReject(engine::HttpRequest* request);
    static Json::Value create17AlbaInfo(engine::HttpRequest* request);
    static Json::Value create18ChargeInappData(engine::HttpRequest* request);
    static Json::Value create18GiftInappData(engine::HttpRequest* request);
    // No row reaches these two.
    static Json::Value create17ManitoList(engine::HttpRequest* request);
    static Json::Value create17ManitoRequest(engine::HttpRequest* request);
    // ---- Builders of the TestReplies<Group>.cpp files: end ----
};
