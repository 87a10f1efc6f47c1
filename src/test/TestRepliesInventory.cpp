// Test replies of the inventory, shop and collection scripts whose one-entry lists carry clock
// values (each a reading of its own). The item, ingredient, gift receipt and the eight update-block
// replies are fixed rows.
#include "test/DemoServerSocial.h"
#include "test/TestHttpResponseDataFactory.h"

using Factory = TestHttpResponseDataFactory;
using testreply::clockText;

namespace {

// A one-entry list of {"obj_no": no, key: value}.
Json::Value oneEntry(const char* no, const char* key, const std::string& value) {
    // Values go in as text, counts included: ("101", "count", "1") gives
    // [{"obj_no":"101","count":"1"}].
    Json::Value entry(Json::objectValue);
    entry["obj_no"] = no;
    entry[key] = value;
    Json::Value list(Json::arrayValue);
    list.append(entry);
    return list;
}

}  // namespace

Json::Value Factory::create12InvenObjectData(engine::HttpRequest*) {
    Json::Value reply = testreply::updateBlock();
    // The dated and the counted list name the same number, 101 here and 110010100 below, so an
    // entry in one has its partner in the other; keep them equal when changing either. Dates lie a
    // minute ahead: at clock 1000 the text is "1060".
    reply["bgimg_date"] = oneEntry("101", "date", clockText(60));
    reply["bgimg"] = oneEntry("101", "count", "1");
    // Reads the clock again, so this date can be a second later than the one above.
    reply["obj_date"] = oneEntry("110010100", "date", clockText(60));
    reply["obj"] = oneEntry("110010100", "count", "1");
    return reply;
}

Json::Value Factory::create12InvenCostumeData(engine::HttpRequest*) {
    Json::Value reply = testreply::updateBlock();
    // The same pairing for costume 11001, under the plain keys "date" and "list".
    reply["date"] = oneEntry("11001", "date", clockText(60));
    reply["list"] = oneEntry("11001", "count", "1");
    return reply;
}

Json::Value Factory::create12InvenGiftData(engine::HttpRequest*) {
    Json::Value gift(Json::objectValue);
    gift["msg_no"] = "1";
    gift["buddy_id"] = "buddy_Id";
    gift["nickname"] = demoserver::demoNickname(1);
    gift["gift_type"] = "2";
    gift["gift_no"] = "0";
    gift["gift_qty"] = "1";
    gift["msg_data"] = "작은 선물이에요";
    // The limit lies a minute ahead and the sending time a minute back: at clock 1000 they are
    // "1060" and "940". The gift is therefore unexpired whenever the reply is built.
    gift["limit_date"] = clockText(60);
    gift["date_time"] = clockText(-60);
    Json::Value reply = testreply::updateBlock();
    // The first append turns the missing member into a list of one.
    reply["gift"].append(gift);
    return reply;
}

// From here to the end the request is ignored and the answer is the row found by script name; a
// name without a fixed row gives the failure reply.
Json::Value Factory::create12InvenItemData(engine::HttpRequest*) {
    return fixedReply("12_inven_item.php");
}
Json::Value Factory::create12InvenIngredientData(engine::HttpRequest*) {
    return fixedReply("12_inven_ingredient.php");
}
Json::Value Factory::create12InvenGiftRcvData(engine::HttpRequest*) {
    return fixedReply("12_inven_gift_rcv.php");
}
Json::Value Factory::create12InvenObjectPutData(engine::HttpRequest*) {
    return fixedReply("12_inven_object_put.php");
}
Json::Value Factory::create13ProductBuyData(engine::HttpRequest*) {
    return fixedReply("13_product_buy.php");
}
Json::Value Factory::create13CostumeSellData(engine::HttpRequest*) {
    return fixedReply("13_costume_sell.php");
}
Json::Value Factory::create13CostumeEquipData(engine::HttpRequest*) {
    return fixedReply("13_costume_equip.php");
}
// The row key spells it "bgimg" where the method says Background; the lookup goes by the key.
Json::Value Factory::create13BackgroundBuyData(engine::HttpRequest*) {
    return fixedReply("13_bgimg_buy.php");
}
Json::Value Factory::create13BackgroundSellData(engine::HttpRequest*) {
    return fixedReply("13_bgimg_sell.php");
}
Json::Value Factory::create13BackgroundEquipData(engine::HttpRequest*) {
    return fixedReply("13_bgimg_equip.php");
}
Json::Value Factory::create13CollectionData(engine::HttpRequest*) {
    return fixedReply("13_collection.php");
}
