// Test replies of the cooking, part-timer, manito and purchase scripts.
#include "base/util/StringUtil.h"
#include "db/DataDB.h"
#include "engine/Random.h"
#include "game/area/Area.h"
#include "game/object/FixedObjectCook.h"
#include "test/TestHttpResponseDataFactory.h"
#include "test/TestRepliesKind.h"

using testreply::clockText;
using testreply::updateBlock;
using testreply::updateBlockWith;

namespace {

// The cook station the request names; null (after the lookup's assertion) when there is none or it
// is no cook station with a recipe.
FixedObjectCook* requestedCook(engine::HttpRequest* request, const char* op) {
    auto* cook =
        testreply::ofKind<FixedObjectCook>(testreply::placedObject(testreply::requestOf(request), op), op);
    return cook && cook->getCookData() ? cook : nullptr;
}

Json::Value albaEntry() {
    static const Json::Value fixed = testreply::parsedOnce(
        R"({"id":"recv_id","nick":"recv_nick","level":"1","obj_no":"110010100","costume":"11001"})");
    Json::Value entry = fixed;
    entry["end_time"] = clockText(3600);
    return entry;
}

// The product of the bought in-app item ("charge_no").
Json::Value purchase(engine::HttpRequest* request) {
    DataDB* db = DataDB::getInstance();
    const InappData* inapp = db->getInappData(testreply::requestOf(request)["charge_no"].asInt());
    const ProductData* product = inapp ? db->getProductData(inapp->getProductNo()) : nullptr;
    if (!product) return testreply::failure();
    Json::Value reply = updateBlock();
    reply["product"] = fmtStr("%d", product->getNo());
    return reply;
}

}  // namespace

Json::Value TestHttpResponseDataFactory::create17CookStart(engine::HttpRequest* request) {
    FixedObjectCook* cook = requestedCook(request, __func__);
    if (!cook) return testreply::failure();
    const ObjectCookData* recipe = cook->getCookData();
    const long long now = engine::Clock::now();
    Json::Value costs(Json::arrayValue);
    for (const CostInfo* cost : {&recipe->getCostInfo1(), &recipe->getCostInfo2(), &recipe->getCostInfo3(),
                                 &recipe->getCostInfo4(), &recipe->getCostInfo5()})
        costs.append(cost->craeteJson());
    Json::Value reply = updateBlock();
    reply["start_time"] = fmtStr("%lld", now);
    reply["end_time"] = fmtStr("%lld", now + recipe->getProduceTime());
    reply["ingredient"] = costs;
    return reply;
}

Json::Value TestHttpResponseDataFactory::create17CookComplete(engine::HttpRequest* request) {
    FixedObjectCook* cook = requestedCook(request, __func__);
    if (!cook) return testreply::failure();
    Json::Value reply = updateBlock();
    reply["cost_cash"] = fmtStr("%d", cook->getInstantlyCompleteCostRuby());
    return reply;
}

Json::Value TestHttpResponseDataFactory::create17CookHarvest(engine::HttpRequest* request) {
    FixedObjectCook* cook = requestedCook(request, __func__);
    if (!cook || !cook->getArea()) return testreply::failure();
    const int food = cook->getFoodNo();
    const int reward = cook->getCookData()->getAlbaRewardXp();
    FixedObject* keep = cook->getArea()->findKeepObjectForFoodInsert(food);
    if (!keep) {
        Json::Value full(Json::objectValue);
        full["result"] = "1701";
        return full;
    }
    Json::Value reply = updateBlock();
    if (!testreply::addLevelUpFields(reply, reward, __func__)) return testreply::failure();
    reply["food_no"] = fmtStr("%d", food);
    reply["food_qty"] = fmtStr("%d", cook->getOutputCount());
    reply["reward_exp"] = fmtStr("%d", reward);
    reply["stand_x"] = fmtStr("%d", static_cast<int>(keep->getTileCoord().x));
    reply["stand_y"] = fmtStr("%d", static_cast<int>(keep->getTileCoord().y));
    reply["stand_no"] = fmtStr("%d", keep->getNo());
    reply["drop_no"] = "0";
    reply["drop_qty"] = "0";
    return reply;
}

Json::Value TestHttpResponseDataFactory::create17AlbaRequest(engine::HttpRequest*) {
    return updateBlock();
}

Json::Value TestHttpResponseDataFactory::create17AlbaCancel(engine::HttpRequest*) {
    return updateBlock();
}

Json::Value TestHttpResponseDataFactory::create17AlbaAccept(engine::HttpRequest*) {
    Json::Value reply = updateBlock();
    reply["alba_start"] = clockText();
    reply["alba_end"] = clockText(360);
    return reply;
}

Json::Value TestHttpResponseDataFactory::create17AlbaReject(engine::HttpRequest*) {
    return updateBlock();
}

Json::Value TestHttpResponseDataFactory::create17AlbaInfo(engine::HttpRequest*) {
    Json::Value reply = updateBlock();
    reply["max"] = "1";
    reply["cur"] = "1";
    reply["snd_alba"].append(albaEntry());
    reply["rcv_alba"].append(albaEntry());
    return reply;
}

Json::Value TestHttpResponseDataFactory::create17ManitoList(engine::HttpRequest*) {
    static const Json::Value members =
        testreply::parsedOnce(R"({"manito":[{"id":"id_0","nick":"nick_0","level":"1","state":"0"}]})");
    return updateBlockWith(members);
}

Json::Value TestHttpResponseDataFactory::create17ManitoRequest(engine::HttpRequest*) {
    return updateBlock();
}

Json::Value TestHttpResponseDataFactory::create18ChargeInappData(engine::HttpRequest* request) {
    return purchase(request);
}

Json::Value TestHttpResponseDataFactory::create18GiftInappData(engine::HttpRequest* request) {
    return purchase(request);
}
