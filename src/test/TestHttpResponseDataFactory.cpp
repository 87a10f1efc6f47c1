/*
 * Answers the game's HTTP requests inside the process, with JSON built from a table of script
 * names. A request enters at create, which has createValue match the URL against the table and
 * then run the row's builder or assemble a fixed reply from the update block, the row's members
 * and clock times. A script outside the table goes to the demo server, and what that leaves
 * unanswered gets a failure reply. The text is framed last, with its size in front. The testreply
 * helpers give builders the parsed request, the placed object it names and the level-up
 * arithmetic. The table and its once-parsed members are shared by all requests and stay constant.
 */
#include "test/TestHttpResponseDataFactory.h"

#include <cstring>

#include "adaptor/GameCenterAdaptor.h"
#include "base/util/JsonValue.h"
#include "base/util/StringUtil.h"
#include "db/DataDB.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/network/HttpRequest.h"
#include "game/area/Area.h"
#include "game/manager/AreaManager.h"
#include "game/object/FixedObject.h"
#include "network/GameWire.h"
#include "test/DemoServer.h"

using Factory = TestHttpResponseDataFactory;

namespace {

// The awards the server counts, each at its first step: the cooking award done, the others begun.
// The shops' cook stations show the stars of their food's award from this list; the award window
// lists the same.
#define AWARD_LIST                                                                    \
    R"("award_list":[{"no":"1","level":"1","state":"1","count":"10","target":"10"},)" \
    R"({"no":"2","level":"1","state":"0","count":"0","target":"50"},)"                \
    R"({"no":"3","level":"1","state":"0","count":"0","target":"100000"},)"            \
    R"({"no":"11","level":"1","state":"0","count":"0","target":"100"},)"              \
    R"({"no":"12","level":"1","state":"0","count":"0","target":"100"},)"              \
    R"({"no":"13","level":"1","state":"0","count":"0","target":"200"},)"              \
    R"({"no":"14","level":"1","state":"0","count":"0","target":"10"}])"

// The before-login reply's fixed members: nine pushes, nine empty lists and the awards.
constexpr const char* kBeforeLogin =
    R"({"result":"0","push":[{"no":"0","state":"1"},{"no":"1","state":"1"},{"no":"2","state":"1"},)"
    R"({"no":"3","state":"1"},{"no":"4","state":"1"},{"no":"5","state":"1"},{"no":"6","state":"1"},)"
    R"({"no":"7","state":"1"},{"no":"8","state":"1"}],"promotion":[],"item":[],"ingredient":[],)"
    R"("costume":[],"costume_date":[],"bgimg":[],"bgimg_date":[],"object":[],"object_date":[],)" AWARD_LIST
    "}";

// A macro rather than a constant, because adjacent string literals join only at compile time. The
// list and the add reply both splice it in, so the buddy reads the same in both.
#define BUDDY_ENTRY                                                                          \
    R"({"id":"buddy_1","nick":"민준네","type":"1","level":"38","point":"1","visit":"1",)" \
    R"("help":"1","alba":"1"})"

// Carries no "result" of its own: its row asks for the update block, which brings "result":"0".
// The same holds for the other member texts whose row has the flag set.
constexpr const char* kBuddyList = R"({"buddy_list":[)" BUDDY_ENTRY "]}";
// The same entry under the key "buddy" instead of "buddy_list", still as an array of one.
constexpr const char* kBuddyAdd = R"({"buddy":[)" BUDDY_ENTRY "]}";

// Its row takes no update block, so "result" is written out here. The nick and level 38 repeat the
// buddy entry by hand: a change there has to be made here too, or the visit shows another buddy
// than the list.
constexpr const char* kBuddyVisit =
    R"({"result":"0","buddy_type":"1","buddy_nick":"민준네","level":"38","mention":"반가워요",)"
    R"("alba":"1","farm_info":[{"level":"3","obj_no":"102","obj_date":"0","purify":"88"}],)"
    R"("store_info":[{"no":"2","level":"3","obj_no":"202","obj_date":"0","popular":"88",)"
    R"("cooker":"8","stand":"8"},{"no":"3","level":"3","obj_no":"301","obj_date":"0",)"
    R"("popular":"88","cooker":"8","stand":"8"}],"farm_factory":[],)"
    R"("farm_object":[{"x_no":"3","y_no":"7","obj_no":"350330100","obj_dir":"1","obj_time":"0",)"
    R"("obj_state":"1","touch_time":"0"},{"x_no":"4","y_no":"2","obj_no":"310010100","obj_dir":"1",)"
    R"("obj_time":"0","obj_state":"0","touch_time":"0"}],"farm_tile":[],"store_factory":[],)"
    R"("store_object":[],"store_stand":[],"store_wall":[],)"
    R"("store_tile":[{"store_no":"2","x_no":"1","y_no":"2","obj_no":"710040100","obj_dir":"1",)"
    R"("obj_time":"0"},{"store_no":"2","x_no":"3","y_no":"2","obj_no":"710040100","obj_dir":"1",)"
    R"("obj_time":"0"},{"store_no":"2","x_no":"5","y_no":"2","obj_no":"720040100","obj_dir":"1",)"
    R"("obj_time":"0"},{"store_no":"2","x_no":"5","y_no":"4","obj_no":"730040100","obj_dir":"0",)"
    R"("obj_time":"0"}],"store_wallobj":[]})";

#undef BUDDY_ENTRY

// Fixed members of the award, gift-receipt, touch-reward and help-request replies.
constexpr const char* kAward = "{" AWARD_LIST "}";
#undef AWARD_LIST
// Spliced over the update block: "level_up" is a further member beside the block's own, and none
// of the block's keys is replaced.
constexpr const char* kAwardReward = R"({"reward_type":"2","reward_no":"0","reward_qty":"1","level_up":"0"})";
constexpr const char* kGiftReceipt = R"({"reward":[{"item_type":"2","item_no":"0","item_qty":"1"}]})";
constexpr const char* kTouchReward = R"({"reward_type":"2","reward_no":"0","reward_qty":"1"})";
constexpr const char* kHelpRequest = R"({"drop_type":"2","drop_no":"0","drop_qty":"1"})";

// The rows, in the order the dispatcher tries them. Code rows name their builder; fixed rows give
// update block or not, members and clock members.
const Factory::Row kRows[] = {
    {"chk_service.php", &Factory::createServerStateData, false, nullptr, {}},
    {"3_recharge.php", nullptr, false, R"({"result":"0"})", {}},
    {"4_before_login.php", nullptr, false, kBeforeLogin, {{"dbtime", 0}}},
    {"4_game_login.php", &Factory::create4GameLoginData, false, nullptr, {}},
    {"4_set_option.php", nullptr, true, nullptr, {}},
    {"4_factory_info.php", &Factory::create4FactoryInfoData, false, nullptr, {}},
    {"5_msg_alba.php", &Factory::create5MsgAlbaData, false, nullptr, {}},
    {"7_buddy_list.php", nullptr, true, kBuddyList, {}},
    {"7_buddy_add.php", nullptr, true, kBuddyAdd, {}},
    {"7_buddy_del.php", nullptr, true, nullptr, {}},
    {"7_buddy_visit.php", nullptr, false, kBuddyVisit, {}},
    {"9_award.php", nullptr, true, kAward, {}},
    {"9_award_reward.php", nullptr, true, kAwardReward, {}},
    {"9_level_quest.php", &Factory::create9LevelQuestData, false, nullptr, {}},
    {"9_level_reward.php", nullptr, true, R"({"next_quest":"0"})", {}},
    {"9_level_start.php", &Factory::create9LevelStartData, false, nullptr, {}},
    {"9_level_clear.php", nullptr, true, nullptr, {}},
    {"9_daily_quest.php", &Factory::create9DailyQuestData, false, nullptr, {}},
    {"9_daily_reward.php", nullptr, true, nullptr, {}},
    {"9_daily_start.php", &Factory::create9DailyStartData, false, nullptr, {}},
    {"9_daily_sub_reward.php", nullptr, true, nullptr, {}},
    {"9_event_quest.php", nullptr, true, R"({"result":"1"})", {}},
    {"9_event_reward.php", nullptr, true, R"({"result":"1"})", {}},
    {"9_event_start.php", &Factory::create9EventStartData, false, nullptr, {}},
    {"10_store.php", &Factory::create10StoreData, false, nullptr, {}},
    {"10_factory.php", &Factory::create10FactoryData, false, nullptr, {}},
    {"10_object.php", &Factory::create10ObjectData, false, nullptr, {}},
    {"10_stand.php", &Factory::create10StandData, false, nullptr, {}},
    {"10_wallobj.php", nullptr, true, R"({"obj_time":"0","touch_time":"0"})", {}},
    {"10_gate.php", nullptr, true, R"({"obj_time":"0"})", {}},
    {"10_tile.php", nullptr, true, nullptr, {}},
    {"10_wall.php", nullptr, true, nullptr, {}},
    {"10_tile_all.php", nullptr, true, nullptr, {}},
    {"10_wall_all.php", nullptr, true, nullptr, {}},
    {"10_complete.php", nullptr, true, nullptr, {}},
    {"11_edit.php", nullptr, true, nullptr, {}},
    {"12_inven_object.php", &Factory::create12InvenObjectData, false, nullptr, {}},
    {"12_inven_costume.php", &Factory::create12InvenCostumeData, false, nullptr, {}},
    {"12_inven_item.php", nullptr, true, R"({"list":[{"obj_no":"1001","count":"1"}]})", {}},
    {"12_inven_ingredient.php", nullptr, true, R"({"list":[{"obj_no":"1","count":"1"}]})", {}},
    {"12_inven_gift.php", &Factory::create12InvenGiftData, false, nullptr, {}},
    {"12_inven_gift_rcv.php", nullptr, true, kGiftReceipt, {}},
    {"12_inven_object_put.php", nullptr, true, nullptr, {}},
    {"13_product_buy.php", nullptr, true, nullptr, {}},
    {"13_costume_sell.php", nullptr, true, nullptr, {}},
    {"13_costume_equip.php", nullptr, true, nullptr, {}},
    {"13_bgimg_buy.php", nullptr, true, nullptr, {}},
    {"13_bgimg_sell.php", nullptr, true, nullptr, {}},
    {"13_bgimg_equip.php", nullptr, true, nullptr, {}},
    {"13_collection.php", nullptr, true, nullptr, {}},
    {"15_sell_object_inven.php", nullptr, true, nullptr, {}},
    {"15_sell_object_edit.php", nullptr, true, nullptr, {}},
    {"15_sell_ingredient.php", nullptr, true, nullptr, {}},
    {"15_sell_food.php", &Factory::create15SellFoodData, false, nullptr, {}},
    {"15_sell_pickup.php", &Factory::create15SellPickupData, false, nullptr, {}},
    {"15_sell_save.php", nullptr, true, nullptr, {}},
    {"15_touch_reward.php", nullptr, true, kTouchReward, {{"touch_time", 10}}},
    {"16_farm_complete.php", &Factory::create16FarmCompleteData, false, nullptr, {}},
    {"16_farm_harvest.php", &Factory::create16FarmHarvestData, false, nullptr, {}},
    {"16_help_request.php", nullptr, true, kHelpRequest, {}},
    {"16_help_accept.php", nullptr, true, nullptr, {{"help_start", 0}, {"help_end", 60}}},
    {"17_cook_start.php", &Factory::create17CookStart, false, nullptr, {}},
    {"17_cook_complete.php", &Factory::create17CookComplete, false, nullptr, {}},
    {"17_cook_harvest.php", &Factory::create17CookHarvest, false, nullptr, {}},
    {"17_alba_request.php", nullptr, true, nullptr, {}},
    {"17_alba_cancel.php", nullptr, true, nullptr, {}},
    {"17_alba_accept.php", nullptr, true, nullptr, {{"alba_start", 0}, {"alba_end", 360}}},
    {"17_alba_reject.php", nullptr, true, nullptr, {}},
    {"17_alba_info.php", &Factory::create17AlbaInfo, false, nullptr, {}},
    {"18_charge_inapp.php", &Factory::create18ChargeInappData, false, nullptr, {}},
    {"18_gift_inapp.php", &Factory::create18GiftInappData, false, nullptr, {}},
};
// Taken from the array itself, so a new row is counted without further edits, both for rowCount
// and for the parsed members.
constexpr size_t kRowCount = sizeof kRows / sizeof kRows[0];

// Finds a row by its exact script name, ".php" included. The pointer leads into the table itself,
// which membersOf depends on; null means the table has no such script.
const Factory::Row* rowOf(const char* script) {
    for (const Factory::Row& row : kRows) {
        if (std::strcmp(row.script, script) == 0) return &row;
    }
    return nullptr;
}

// The fixed members of every row, parsed once.
const Json::Value& membersOf(const Factory::Row& row) {
    // Built on the first call and kept for the rest of the run, so a malformed member text shows
    // at the first fixed reply of any row, not just at its own.
    static const std::vector<Json::Value> parsed = [] {
        std::vector<Json::Value> all(kRowCount, Json::Value(Json::objectValue));
        for (size_t i = 0; i < kRowCount; ++i) {
            // Code rows and rows without members keep the empty object they were created with, so
            // the vector still has one entry for each row and the indexes line up.
            if (!kRows[i].members) continue;
            const bool ok = engine::parseJson(kRows[i].members, &all[i]);
            // The member text must be a JSON object, since its keys are merged into the reply. The
            // assertion's message is the script name, which leads to the faulty row.
            GAME_ASSERT(ok && all[i].isObject(), kRows[i].script);
        }
        return all;
    }();
    // The row's distance from the start of the table is its index. The reference must therefore be
    // to an element of the table: a copied row would give a meaningless index.
    return parsed[static_cast<size_t>(&row - kRows)];
}

// Assembles a reply in three layers: the update block or an empty object, then the fixed members,
// then the clock members. A later layer wins where keys meet. The result is a new value each time,
// so a caller may add to it without touching the parsed members.
Json::Value fixedReplyOf(const Factory::Row& row) {
    Json::Value reply = row.updateBlock ? testreply::updateBlock() : Json::Value(Json::objectValue);
    const Json::Value& members = membersOf(row);
    // Overwrites what the update block set. For "9_event_quest.php" the block's "result":"0"
    // becomes "1", and for "9_award.php" the empty "award_list" gives way to the seven awards.
    for (const std::string& key : members.getMemberNames()) reply[key] = members[key];
    for (const Factory::ClockMember& clock : row.clocks) {
        // An entry without a key is passed over. Times are computed for each reply and not stored:
        // "16_help_accept.php" gets "help_start" as now and "help_end" as now plus 60 seconds.
        if (clock.key) reply[clock.key] = testreply::clockText(clock.seconds);
    }
    return reply;
}

// The lookups' assertion: an empty message naming the builder that asked.
void lookupMissed(const char* caller, int line) {
    // The file is this one and the line is the lookup's, while the function name is the caller's.
    // A log entry thus tells both which check failed and which builder needed the object.
    engine::assertLog(false, "", engine::sourcePath(__FILE__), caller, line);
}

// Looks up the object the request describes by number and tile in the running game's own areas, so
// a reply can follow what is really placed. Returns null when the area or the object is missing,
// after reporting it; callers have to test for that.
FixedObject* findOnArea(int areaNo, const Json::Value& request, const char* caller) {
    AreaManager* areas = AreaManager::getInstance();
    Area* area = areas->getArea(areaNo);
    if (!area) {
        lookupMissed(caller, __LINE__);
        return nullptr;
    }
    // The request holds whole tile numbers, but the area is searched by a float vector, hence the
    // casts.
    const engine::Vec2 tile(static_cast<float>(replyval::intOf(request, "x_no")),
                            static_cast<float>(replyval::intOf(request, "y_no")));
    FixedObject* object = area->findObject(replyval::intOf(request, "obj_no"), tile);
    if (!object) lookupMissed(caller, __LINE__);
    return object;
}

}  // namespace

// Parses what follows the first "data=" in the body. For data={"area_no":"2"} the text from the
// brace on is read. Everything to the end counts as JSON, so "data" has to be the last field.
// Without the marker an empty text goes to the parser.
Json::Value getRequestJson(const std::string& text) {
    Json::Value value;
    const size_t data = text.find("data=");
    const std::string json = data == std::string::npos ? std::string() : text.substr(data + 5);
    if (!engine::parseJson(json, &value)) GAME_ASSERT(false, "request data is not JSON");
    return value;
}

namespace testreply {

// The common head of most replies: success, no award and five empty lists. Each call builds a
// fresh one, which builders extend and fixed rows overwrite by key.
Json::Value updateBlock() {
    Json::Value block(Json::objectValue);
    block["result"] = "0";
    block["award"] = "0";
    for (const char* list : {"award_list", "level_quest", "daily_quest", "event_quest", "jp_quest"})
        block[list] = Json::Value(Json::arrayValue);
    return block;
}

// Differs from the update block by "result":"1" and by having no lists at all, so code that reads
// it must not count on them.
Json::Value failureReply() {
    Json::Value reply(Json::objectValue);
    reply["result"] = "1";
    return reply;
}

// The game clock plus an offset in seconds, as decimal text. With the clock at 1000 and an offset
// of 60 the reply says "1060".
std::string clockText(long seconds) {
    return fmtStr("%ld", static_cast<long>(engine::Clock::now()) + seconds);
}

// Replies carry their numbers as JSON strings. The wide parameter takes the 64-bit experience
// values as well as plain ints without cutting them.
std::string intText(long long value) {
    return fmtStr("%lld", value);
}

// A null request is treated like an empty body. Otherwise the body is copied by its stated length,
// so it needs no terminating zero.
Json::Value requestJson(const engine::HttpRequest* request) {
    if (!request) return getRequestJson(std::string());
    return getRequestJson(
        std::string(request->getRequestData(), static_cast<size_t>(request->getRequestDataSize())));
}

// Takes the area from the request's "area_no". The body is parsed once and the same value then
// supplies the object number and tile.
FixedObject* findPlacedObject(const engine::HttpRequest* request, const char* caller) {
    const Json::Value json = requestJson(request);
    return findOnArea(replyval::intOf(json, "area_no"), json, caller);
}

// Searches area 1 whatever "area_no" the request may hold; number and tile still come from the
// request.
FixedObject* findFarmObject(const engine::HttpRequest* request, const char* caller) {
    return findOnArea(1, requestJson(request), caller);
}

// Adds a reward to the experience and writes the outcome into the reply. With 100 required, 90
// held and 15 earned, the total of 105 gives level + 1 and 5 left over; 85 held gives exactly 100,
// which also levels up, with 0 left. One call raises the level by at most one, and any larger
// surplus stays in "current_exp". Without a record for the level it returns false and leaves the
// reply untouched.
bool addLevelUpFields(Json::Value& reply, int level, int64_t xp, int64_t reward) {
    LevelData* record = DataDB::getInstance()->getLevelData(level);
    if (!record) return false;
    const int64_t required = record->getRequiredXp();
    const int64_t total = xp + reward;
    const bool up = total >= required;
    reply["is_level_up"] = up ? "1" : "0";
    reply["current_exp"] = intText(up ? total - required : total);
    reply["current_level"] = intText(up ? level + 1 : level);
    // Filled in whether or not the level rises, so "is_level_up" is what tells if the gold and
    // cash apply. The amounts belong to the level being left, not the one reached.
    reply["levelup_gold"] = intText(record->getRewardGold());
    reply["levelup_cash"] = intText(record->getRewardRuby());
    return true;
}

// The size counts the bytes of the JSON alone, without the "ret=1,size=" head. It must be taken
// from the very text that is appended: a JSON text of {"result":"1"} gives size=14.
std::string frame(const Json::Value& reply) {
    const std::string json = gamewire::compactText(reply);
    return "ret=1,size=" + std::to_string(json.size()) + ",data=" + json;
}

}  // namespace testreply

// Points at the static table, valid for the whole run. Read it together with rowCount, as no end
// marker closes it.
const Factory::Row* Factory::rows() {
    return kRows;
}

size_t Factory::rowCount() {
    return kRowCount;
}

// Answers by script name without a request. An unknown script and a row with a builder both get
// the failure reply, as a builder is never run from here.
Json::Value Factory::fixedReply(const char* script) {
    const Row* row = rowOf(script);
    if (!row || row->build) return testreply::failureReply();
    return fixedReplyOf(*row);
}

// Tries the table first and the demo server second, so a script with a row never reaches
// demoserver::answer. Whatever happens, the caller gets a JSON value: a request nobody answers
// ends in the failure reply.
Json::Value Factory::createValue(engine::HttpRequest* request) {
    const std::string url = request ? request->getUrl() : "";
    // The script name is appended directly, so the server URL has to end with its own separator.
    // The comparison is exact: a URL with anything after ".php" matches no row.
    const std::string base = GameCenterAdaptor::getGameServerUrl();
    for (const Row& row : kRows) {
        if (url != base + row.script) continue;
        engine::Journal::instance().record("testserver", row.script);
        // A builder's reply is taken as it is; the row's update block flag, members and clocks
        // count only for rows without a builder. Scenario members are added last and so see the
        // finished reply.
        Json::Value reply = row.build ? row.build(request) : fixedReplyOf(row);
        demoserver::addScenarioMembers(row.script, &reply);
        return reply;
    }
    // The scripts outside the table: the demo server's.
    if (url.compare(0, base.size(), base) == 0) {
        const std::string script = url.substr(base.size());
        Json::Value reply;
        if (demoserver::answer(script, testreply::requestJson(request), &reply)) {
            // Recorded after the answer, unlike a table row, because only now is it known that the
            // demo server has the script.
            engine::Journal::instance().record("testserver", script);
            return reply;
        }
    }
    GAME_ASSERT(false, "0");
    engine::logLevel(engine::LogLevel::Error, "TestHttpResponseDataFactory: no reply for %s", url.c_str());
    // The journal entry holds the whole URL, where answered requests are entered by script name
    // alone.
    engine::Journal::instance().record("testserver", "unanswered " + url);
    return testreply::failureReply();
}

// The characters are copied without a terminating zero. The vector is allocated here and not kept,
// so it is the caller's to delete.
std::vector<char>* Factory::create(engine::HttpRequest* request) {
    const std::string text = testreply::frame(createValue(request));
    return new std::vector<char>(text.begin(), text.end());
}

// The 30 s state check: the service runs, with no message to show.
Json::Value Factory::createServerStateData(engine::HttpRequest*) {
    Json::Value reply(Json::objectValue);
    reply["result"] = "0";
    return reply;
}

// Fixed rows answered through their names.
Json::Value Factory::create3RechargeData(engine::HttpRequest*) {
    // The dispatcher fills this reply from the row without coming through here. A direct call
    // gives the same fixed members, but makes no journal entry and adds no scenario members.
    return fixedReply("3_recharge.php");
}
Json::Value Factory::create4BeforeLoginData(engine::HttpRequest*) {
    return fixedReply("4_before_login.php");
}
Json::Value Factory::create4SetOptionData(engine::HttpRequest*) {
    return fixedReply("4_set_option.php");
}
Json::Value Factory::create7BuddyList(engine::HttpRequest*) {
    return fixedReply("7_buddy_list.php");
}
Json::Value Factory::create7BuddyAdd(engine::HttpRequest*) {
    return fixedReply("7_buddy_add.php");
}
Json::Value Factory::create7BuddyDel(engine::HttpRequest*) {
    return fixedReply("7_buddy_del.php");
}
Json::Value Factory::create7BuddyVisit(engine::HttpRequest*) {
    return fixedReply("7_buddy_visit.php");
}

// No row reaches these: each answers the update block.
Json::Value Factory::create5RebuyObjectData(engine::HttpRequest*) {
    return testreply::updateBlock();
}
Json::Value Factory::create5RebuyCostumeData(engine::HttpRequest*) {
    return testreply::updateBlock();
}
Json::Value Factory::create5RebuyBgImgData(engine::HttpRequest*) {
    return testreply::updateBlock();
}
Json::Value Factory::create5RebuyObjectInvenData(engine::HttpRequest*) {
    return testreply::updateBlock();
}
Json::Value Factory::create5RebuyCostumeInvenData(engine::HttpRequest*) {
    return testreply::updateBlock();
}
Json::Value Factory::create5RebuyBgImgInvenData(engine::HttpRequest*) {
    return testreply::updateBlock();
}
Json::Value Factory::create5RemoveLimitedAllData(engine::HttpRequest*) {
    return testreply::updateBlock();
}
Json::Value Factory::create5RemoveLimitedData(engine::HttpRequest*) {
    return testreply::updateBlock();
}

// Echoes the requested area number, turned to an int and back to text, so that the reply names the
// area it is for. Both factory lists are present but empty.
Json::Value Factory::create4FactoryInfoData(engine::HttpRequest* request) {
    const Json::Value json = testreply::requestJson(request);
    Json::Value reply(Json::objectValue);
    reply["result"] = "0";
    reply["area_no"] = testreply::intText(replyval::intOf(json, "area_no"));
    reply["farm_factory"] = Json::Value(Json::arrayValue);
    reply["store_factory"] = Json::Value(Json::arrayValue);
    return reply;
}

// Sends one made-up message dated now, on top of the update block.
Json::Value Factory::create5MsgAlbaData(engine::HttpRequest*) {
    Json::Value reply = testreply::updateBlock();
    Json::Value message(Json::objectValue);
    message["type"] = "1";
    message["msg"] = "message";
    message["id"] = "buddy_id";
    message["nick"] = "1";
    message["level"] = "1";
    message["date"] = testreply::clockText();
    message["obj_no"] = "0";
    message["gold"] = "0";
    message["exp"] = "0";
    // "alba" is not in the update block: the lookup creates it as null, and the append turns it
    // into an array with this one message.
    reply["alba"].append(message);
    return reply;
}
