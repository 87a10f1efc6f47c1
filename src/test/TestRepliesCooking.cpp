// Test replies of the cooking scripts, answered from the cook station the request names, of the
// part-timer overview and the manito list, and of the purchases, answered from the in-app record.
// The part-timer request, cancel, accept and reject replies are fixed rows.
#include "base/util/JsonValue.h"
#include "db/DataDB.h"
#include "engine/Random.h"
#include "game/area/Area.h"
#include "game/object/FixedObjectCook.h"
#include "game/user/PlayerUser.h"
#include "test/DemoServerSocial.h"
#include "test/TestHttpResponseDataFactory.h"
#include "test/TestRepliesKind.h"

using Factory = TestHttpResponseDataFactory;
using testreply::intText;

namespace {

// The cook station the request names, with its recipe; null after the lookup's assertion.
FixedObjectCook* requestedCook(engine::HttpRequest* request, const char* caller) {
    auto* cook = testreply::ofKind<FixedObjectCook>(testreply::findPlacedObject(request, caller), caller);
    // A station without a recipe counts as not found, so callers may use getCookData() unchecked
    // once this returns non-null.
    return cook && cook->getCookData() ? cook : nullptr;
}

// Id, nickname and level all come from demo user 2, so they describe one and the same user. The
// end time is an hour ahead of the clock: at 1000 it reads "4600".
Json::Value albaEntry() {
    Json::Value entry(Json::objectValue);
    entry["id"] = demoserver::demoUserId(2);
    entry["nick"] = demoserver::demoNickname(2);
    entry["level"] = intText(demoserver::demoLevel(2));
    entry["obj_no"] = "110010100";
    entry["costume"] = "11001";
    entry["end_time"] = testreply::clockText(3600);
    return entry;
}

// The product of the bought in-app item ("charge_no").
Json::Value purchase(engine::HttpRequest* request) {
    DataDB* db = DataDB::getInstance();
    // Two lookups in a row: "charge_no" finds the in-app record, and that record's product number
    // finds the product. A miss at either step gives the failure reply, so the product is never
    // read through null.
    const InappData* inapp = db->getInappData(replyval::intOf(testreply::requestJson(request), "charge_no"));
    const ProductData* product = inapp ? db->getProductData(inapp->getProductNo()) : nullptr;
    if (!product) return testreply::failureReply();
    Json::Value reply = testreply::updateBlock();
    reply["product"] = intText(product->getNo());
    return reply;
}

}  // namespace

Json::Value Factory::create17CookStart(engine::HttpRequest* request) {
    FixedObjectCook* cook = requestedCook(request, __func__);
    if (!cook) return testreply::failureReply();
    const ObjectCookData* recipe = cook->getCookData();
    // Read once and used for both times, so their difference is exactly the produce time: with a
    // clock of 1000 and a produce time of 60 the reply says "1000" and "1060".
    const int64_t now = engine::Clock::now();
    Json::Value reply = testreply::updateBlock();
    reply["start_time"] = intText(now);
    reply["end_time"] = intText(now + recipe->getProduceTime());
    // A reference into the reply: what the loop appends lands in "ingredient" directly.
    Json::Value& costs = reply["ingredient"] = Json::Value(Json::arrayValue);
    // The five cost slots are written in recipe order without skipping any, so the list has five
    // entries whatever the slots hold.
    for (const CostInfo* cost : {&recipe->getCostInfo1(), &recipe->getCostInfo2(), &recipe->getCostInfo3(),
                                 &recipe->getCostInfo4(), &recipe->getCostInfo5()})
        costs.append(cost->craeteJson());
    return reply;
}

Json::Value Factory::create17CookComplete(engine::HttpRequest* request) {
    FixedObjectCook* cook = requestedCook(request, __func__);
    if (!cook) return testreply::failureReply();
    Json::Value reply = testreply::updateBlock();
    // The price is asked of the station at this moment; the reply only quotes it, and nothing here
    // completes the cooking.
    reply["cost_cash"] = intText(cook->getInstantlyCompleteCostRuby());
    return reply;
}

Json::Value Factory::create17CookHarvest(engine::HttpRequest* request) {
    FixedObjectCook* cook = requestedCook(request, __func__);
    // The area is needed as well, because the search for a place to put the food runs on it.
    if (!cook || !cook->getArea()) return testreply::failureReply();
    const int food = cook->getFoodNo();
    const int reward = cook->getCookData()->getAlbaRewardXp();
    // Looks for an object in the station's own area that can take this food. Without one the reply
    // is just {"result":"1701"}, with no update block and no rewards, and the level-up step is not
    // reached.
    FixedObject* keep = cook->getArea()->findKeepObjectForFoodInsert(food);
    if (!keep) {
        Json::Value full(Json::objectValue);
        full["result"] = "1701";
        return full;
    }
    Json::Value reply = testreply::updateBlock();
    const PlayerUser* player = PlayerUser::getInstance();
    // Adds the level-up members to the reply in place. When the player's level has no record, the
    // half-built reply is dropped for the failure reply. The reward passed here is the one sent as
    // "reward_exp", so both must keep using the same value.
    if (!testreply::addLevelUpFields(reply, player->getLevel(), player->getXp(), reward))
        return testreply::failureReply();
    reply["food_no"] = intText(food);
    reply["food_qty"] = intText(cook->getOutputCount());
    reply["reward_exp"] = intText(reward);
    // Position and number of the object found above. The tile coordinates are cut to whole numbers
    // before they become text.
    reply["stand_x"] = intText(static_cast<int>(keep->getTileCoord().x));
    reply["stand_y"] = intText(static_cast<int>(keep->getTileCoord().y));
    reply["stand_no"] = intText(keep->getNo());
    reply["drop_no"] = "0";
    reply["drop_qty"] = "0";
    return reply;
}

Json::Value Factory::create17AlbaInfo(engine::HttpRequest*) {
    Json::Value reply = testreply::updateBlock();
    reply["max"] = "1";
    reply["cur"] = "1";
    // Appending to a member that does not exist yet makes it a list. The entry is built anew for
    // each list, so the two end times come from separate clock readings.
    reply["snd_alba"].append(albaEntry());
    reply["rcv_alba"].append(albaEntry());
    return reply;
}

Json::Value Factory::create17ManitoList(engine::HttpRequest*) {
    Json::Value manito(Json::objectValue);
    manito["id"] = "id_0";
    manito["nick"] = "nick_0";
    manito["level"] = "1";
    manito["state"] = "0";
    Json::Value reply = testreply::updateBlock();
    reply["manito"].append(manito);
    return reply;
}

// The bare update block, whatever the request holds.
Json::Value Factory::create17ManitoRequest(engine::HttpRequest*) {
    return testreply::updateBlock();
}

// This and the next three ignore the request and look up their row by script name. The text must
// match the row's script exactly, or the failure reply comes back.
Json::Value Factory::create17AlbaRequest(engine::HttpRequest*) {
    return fixedReply("17_alba_request.php");
}
Json::Value Factory::create17AlbaCancel(engine::HttpRequest*) {
    return fixedReply("17_alba_cancel.php");
}
Json::Value Factory::create17AlbaAccept(engine::HttpRequest*) {
    return fixedReply("17_alba_accept.php");
}
Json::Value Factory::create17AlbaReject(engine::HttpRequest*) {
    return fixedReply("17_alba_reject.php");
}

// Charge and gift share one path: only "charge_no" is read, so a gift is answered just like an own
// purchase.
Json::Value Factory::create18ChargeInappData(engine::HttpRequest* request) {
    return purchase(request);
}
Json::Value Factory::create18GiftInappData(engine::HttpRequest* request) {
    return purchase(request);
}
