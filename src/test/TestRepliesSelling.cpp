// Test replies of the selling and farm scripts that answer from the placed object the request
// names: the keep's instant-sale cost and food, the field's instant-growth cost and the harvest.
// The other selling and help replies are fixed rows.
#include "db/DataDB.h"
#include "engine/Random.h"
#include "game/object/FixedObjectKeep.h"
#include "game/object/FixedObjectMaterial.h"
#include "game/user/PlayerUser.h"
#include "test/TestHttpResponseDataFactory.h"
#include "test/TestRepliesKind.h"

using Factory = TestHttpResponseDataFactory;
using testreply::intText;

Json::Value Factory::create15SellFoodData(engine::HttpRequest* request) {
    // __func__ is passed from here so that a logged assertion names this builder, not the helper.
    // A miss and an object of another kind both come back null.
    auto* keep = testreply::ofKind<FixedObjectKeep>(testreply::findPlacedObject(request, __func__), __func__);
    if (!keep) return testreply::failureReply();
    Json::Value reply = testreply::updateBlock();
    reply["cost_cash"] = intText(keep->getInstantlySellFoodCostRuby());
    return reply;
}

// Any placed object is accepted, as no kind is checked. The count "0" is only reported; the stand
// itself is not changed here.
Json::Value Factory::create15SellPickupData(engine::HttpRequest* request) {
    FixedObject* stand = testreply::findPlacedObject(request, __func__);
    if (!stand) return testreply::failureReply();
    Json::Value reply = testreply::updateBlock();
    reply["food_no"] = intText(stand->getFoodNo());
    reply["food_count"] = "0";
    return reply;
}

// Follows the same steps as the food sale, but searches the farm and asks for a material object.
Json::Value Factory::create16FarmCompleteData(engine::HttpRequest* request) {
    auto* field =
        testreply::ofKind<FixedObjectMaterial>(testreply::findFarmObject(request, __func__), __func__);
    if (!field) return testreply::failureReply();
    Json::Value reply = testreply::updateBlock();
    reply["cost_cash"] = intText(field->getInstantlyCompleteCostRuby());
    return reply;
}

Json::Value Factory::create16FarmHarvestData(engine::HttpRequest* request) {
    auto* field =
        testreply::ofKind<FixedObjectMaterial>(testreply::findFarmObject(request, __func__), __func__);
    // One test below covers both a missing field and a field without ingredient data.
    const ObjectIngredientData* ingredient = field ? field->getIngredientData() : nullptr;
    if (!ingredient) return testreply::failureReply();
    const int count = field->getOutputCount();
    // The clock is read once, so start and end are measured from the same instant.
    const int64_t now = engine::Clock::now();
    // Widened before multiplying so that a large product does not overflow int. Unit experience 5
    // with 12 pieces gives 60.
    const int64_t reward = static_cast<int64_t>(ingredient->getUnitXp()) * count;
    Json::Value reply = testreply::updateBlock();
    const PlayerUser* player = PlayerUser::getInstance();
    // The level fields can fail too, and then the partly filled reply is dropped for the failure
    // reply.
    if (!testreply::addLevelUpFields(reply, player->getLevel(), player->getXp(), reward))
        return testreply::failureReply();
    reply["obj_no"] = intText(ingredient->getIngredientNo());
    reply["count"] = intText(count);
    reply["start_time"] = intText(now);
    // The end is the time a full field takes: a maximum of 10 at 30 seconds each ends 300 after
    // the start. The count just harvested plays no part.
    reply["end_time"] =
        intText(now + static_cast<int64_t>(ingredient->getMaxOutput()) * ingredient->getUnitProduceTime());
    reply["help_state"] = "0";
    reply["reward_exp"] = intText(reward);
    return reply;
}

// From here on the reply depends on the script name alone, so the request goes unread and a wrong
// name would pick the wrong row.
Json::Value Factory::create15SellObjectInvenData(engine::HttpRequest*) {
    return fixedReply("15_sell_object_inven.php");
}
Json::Value Factory::create15SellObjectEditData(engine::HttpRequest*) {
    return fixedReply("15_sell_object_edit.php");
}
Json::Value Factory::create15SellIngredientData(engine::HttpRequest*) {
    return fixedReply("15_sell_ingredient.php");
}
Json::Value Factory::create15SellSaveData(engine::HttpRequest*) {
    return fixedReply("15_sell_save.php");
}
Json::Value Factory::create15TouchRewardData(engine::HttpRequest*) {
    return fixedReply("15_touch_reward.php");
}
Json::Value Factory::create16HelpRequestData(engine::HttpRequest*) {
    return fixedReply("16_help_request.php");
}
Json::Value Factory::create16HelpAcceptData(engine::HttpRequest*) {
    return fixedReply("16_help_accept.php");
}
