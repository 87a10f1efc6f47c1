// Test replies of the inventory, shop and collection scripts: one-entry demo lists, the dated ones
// with clock readings of their own.
#include "test/TestHttpResponseDataFactory.h"

using testreply::clockText;
using testreply::updateBlock;
using testreply::updateBlockWith;

namespace {

// A one-entry list of {"obj_no": no, key: value}.
Json::Value oneEntry(const char* no, const char* key, const std::string& value) {
    Json::Value entry(Json::objectValue);
    entry["obj_no"] = no;
    entry[key] = value;
    Json::Value list(Json::arrayValue);
    list.append(entry);
    return list;
}

}  // namespace

Json::Value TestHttpResponseDataFactory::create12InvenObjectData(engine::HttpRequest*) {
    Json::Value reply = updateBlock();
    reply["bgimg_date"] = oneEntry("101", "date", clockText(60));
    reply["bgimg"] = oneEntry("101", "count", "1");
    reply["obj_date"] = oneEntry("110010100", "date", clockText(60));
    reply["obj"] = oneEntry("110010100", "count", "1");
    return reply;
}

Json::Value TestHttpResponseDataFactory::create12InvenCostumeData(engine::HttpRequest*) {
    Json::Value reply = updateBlock();
    reply["date"] = oneEntry("11001", "date", clockText(60));
    reply["list"] = oneEntry("11001", "count", "1");
    return reply;
}

Json::Value TestHttpResponseDataFactory::create12InvenItemData(engine::HttpRequest*) {
    Json::Value reply = updateBlock();
    reply["list"] = oneEntry("1001", "count", "1");
    return reply;
}

Json::Value TestHttpResponseDataFactory::create12InvenIngredientData(engine::HttpRequest*) {
    Json::Value reply = updateBlock();
    reply["list"] = oneEntry("1", "count", "1");
    return reply;
}

Json::Value TestHttpResponseDataFactory::create12InvenGiftData(engine::HttpRequest*) {
    static const Json::Value members = testreply::parsedOnce(
        R"({"gift":[{"msg_no":"1","buddy_id":"buddy_Id","nickname":"buddy_nick","gift_type":"2",
            "gift_no":"0","gift_qty":"1","msg_data":"message..."}]})");
    Json::Value reply = updateBlockWith(members);
    reply["gift"][0]["limit_date"] = clockText(60);
    reply["gift"][0]["date_time"] = clockText(-60);
    return reply;
}

Json::Value TestHttpResponseDataFactory::create12InvenGiftRcvData(engine::HttpRequest*) {
    static const Json::Value members =
        testreply::parsedOnce(R"({"reward":[{"item_type":"2","item_no":"0","item_qty":"1"}]})");
    return updateBlockWith(members);
}

Json::Value TestHttpResponseDataFactory::create12InvenObjectPutData(engine::HttpRequest*) {
    return updateBlock();
}

Json::Value TestHttpResponseDataFactory::create13ProductBuyData(engine::HttpRequest*) {
    return updateBlock();
}

Json::Value TestHttpResponseDataFactory::create13CostumeSellData(engine::HttpRequest*) {
    return updateBlock();
}

Json::Value TestHttpResponseDataFactory::create13CostumeEquipData(engine::HttpRequest*) {
    return updateBlock();
}

Json::Value TestHttpResponseDataFactory::create13BackgroundBuyData(engine::HttpRequest*) {
    return updateBlock();
}

Json::Value TestHttpResponseDataFactory::create13BackgroundSellData(engine::HttpRequest*) {
    return updateBlock();
}

Json::Value TestHttpResponseDataFactory::create13BackgroundEquipData(engine::HttpRequest*) {
    return updateBlock();
}

Json::Value TestHttpResponseDataFactory::create13CollectionData(engine::HttpRequest*) {
    return updateBlock();
}
