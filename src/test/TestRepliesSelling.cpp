// Test replies of the selling, farm and help scripts.
#include "base/util/StringUtil.h"
#include "db/DataDB.h"
#include "engine/Random.h"
#include "game/object/FixedObjectKeep.h"
#include "game/object/FixedObjectMaterial.h"
#include "test/TestHttpResponseDataFactory.h"
#include "test/TestRepliesKind.h"

using testreply::clockText;
using testreply::updateBlock;
using testreply::updateBlockWith;

Json::Value TestHttpResponseDataFactory::create15SellObjectInvenData(engine::HttpRequest*) {
    return updateBlock();
}

Json::Value TestHttpResponseDataFactory::create15SellObjectEditData(engine::HttpRequest*) {
    return updateBlock();
}

Json::Value TestHttpResponseDataFactory::create15SellIngredientData(engine::HttpRequest*) {
    return updateBlock();
}

Json::Value TestHttpResponseDataFactory::create15SellFoodData(engine::HttpRequest* request) {
    auto* keep = testreply::ofKind<FixedObjectKeep>(
        testreply::placedObject(testreply::requestOf(request), __func__), __func__);
    if (!keep) return testreply::failure();
    Json::Value reply = updateBlock();
    reply["cost_cash"] = fmtStr("%d", keep->getInstantlySellFoodCostRuby());
    return reply;
}

Json::Value TestHttpResponseDataFactory::create15SellPickupData(engine::HttpRequest* request) {
    FixedObject* stand = testreply::placedObject(testreply::requestOf(request), __func__);
    if (!stand) return testreply::failure();
    Json::Value reply = updateBlock();
    reply["food_no"] = fmtStr("%d", stand->getFoodNo());
    reply["food_count"] = "0";
    return reply;
}

Json::Value TestHttpResponseDataFactory::create15SellSaveData(engine::HttpRequest*) {
    return updateBlock();
}

Json::Value TestHttpResponseDataFactory::create15TouchRewardData(engine::HttpRequest*) {
    static const Json::Value members =
        testreply::parsedOnce(R"({"reward_type":"2","reward_no":"0","reward_qty":"1"})");
    Json::Value reply = updateBlockWith(members);
    reply["touch_time"] = clockText(10);
    return reply;
}

Json::Value TestHttpResponseDataFactory::create16FarmCompleteData(engine::HttpRequest* request) {
    auto* field = testreply::ofKind<FixedObjectMaterial>(
        testreply::farmObject(testreply::requestOf(request), __func__), __func__);
    if (!field) return testreply::failure();
    Json::Value reply = updateBlock();
    reply["cost_cash"] = fmtStr("%d", field->getInstantlyCompleteCostRuby());
    return reply;
}

Json::Value TestHttpResponseDataFactory::create16FarmHarvestData(engine::HttpRequest* request) {
    auto* field = testreply::ofKind<FixedObjectMaterial>(
        testreply::farmObject(testreply::requestOf(request), __func__), __func__);
    const ObjectIngredientData* ingredient = field ? field->getIngredientData() : nullptr;
    if (!ingredient) return testreply::failure();
    const int count = field->getOutputCount();
    const long long now = engine::Clock::now();
    const long long end =
        now + static_cast<long long>(ingredient->getMaxOutput()) * ingredient->getUnitProduceTime();
    const long long reward = static_cast<long long>(ingredient->getUnitXp()) * count;
    Json::Value reply = updateBlock();
    if (!testreply::addLevelUpFields(reply, reward, __func__)) return testreply::failure();
    reply["obj_no"] = fmtStr("%d", ingredient->getIngredientNo());
    reply["count"] = fmtStr("%d", count);
    reply["start_time"] = fmtStr("%lld", now);
    reply["end_time"] = fmtStr("%lld", end);
    reply["help_state"] = "0";
    reply["reward_exp"] = fmtStr("%lld", reward);
    return reply;
}

Json::Value TestHttpResponseDataFactory::create16HelpRequestData(engine::HttpRequest*) {
    static const Json::Value members =
        testreply::parsedOnce(R"({"drop_type":"2","drop_no":"0","drop_qty":"1"})");
    return updateBlockWith(members);
}

Json::Value TestHttpResponseDataFactory::create16HelpAcceptData(engine::HttpRequest*) {
    Json::Value reply = updateBlock();
    reply["help_start"] = clockText();
    reply["help_end"] = clockText(60);
    return reply;
}
