// The inventory, shop and collection replies: the same whatever the request, clock values from the
// fixed clock.
#include <gtest/gtest.h>

#include "TestRepliesFixture.h"

using replytest::call;
using replytest::withBlock;
using TRF = TestHttpResponseDataFactory;

namespace {

// Needs nothing beyond the base fixture, whose fixed clock supplies the expected dates; the
// separate class gives these tests a suite name of their own.
class TestRepliesInventoryTest : public TestRepliesFixture {};

TEST_F(TestRepliesInventoryTest, EachScriptAnswersItsReplyWhateverTheRequest) {
    // The request column is null because the loop below supplies the requests, so these rows must
    // not be handed to expectReplies(), which would build a string from that null. Dates in the
    // future are kNow + 60, as 1700000060, and the gift's date_time is kNow - 60, as 1699999940.
    const replytest::Case cases[] = {
        {"objects and backgrounds", TRF::create12InvenObjectData, nullptr,
         R"({"bgimg_date":[{"obj_no":"101","date":"1700000060"}],"bgimg":[{"obj_no":"101","count":"1"}],
             "obj_date":[{"obj_no":"110010100","date":"1700000060"}],
             "obj":[{"obj_no":"110010100","count":"1"}]})"},
        {"costumes", TRF::create12InvenCostumeData, nullptr,
         R"({"date":[{"obj_no":"11001","date":"1700000060"}],"list":[{"obj_no":"11001","count":"1"}]})"},
        {"items", TRF::create12InvenItemData, nullptr, R"({"list":[{"obj_no":"1001","count":"1"}]})"},
        {"ingredients", TRF::create12InvenIngredientData, nullptr,
         R"({"list":[{"obj_no":"1","count":"1"}]})"},
        {"gifts", TRF::create12InvenGiftData, nullptr,
         R"({"gift":[{"msg_no":"1","buddy_id":"buddy_Id","nickname":"민준네","gift_type":"2","gift_no":"0",
                      "gift_qty":"1","msg_data":"작은 선물이에요","limit_date":"1700000060",
                      "date_time":"1699999940"}]})"},
        {"gift receipt", TRF::create12InvenGiftRcvData, nullptr,
         R"({"reward":[{"item_type":"2","item_no":"0","item_qty":"1"}]})"},
        {"object put", TRF::create12InvenObjectPutData, nullptr, "{}"},
        {"product buy", TRF::create13ProductBuyData, nullptr, "{}"},
        {"costume sell", TRF::create13CostumeSellData, nullptr, "{}"},
        {"costume equip", TRF::create13CostumeEquipData, nullptr, "{}"},
        {"background buy", TRF::create13BackgroundBuyData, nullptr, "{}"},
        {"background sell", TRF::create13BackgroundSellData, nullptr, "{}"},
        {"background equip", TRF::create13BackgroundEquipData, nullptr, "{}"},
        {"collection", TRF::create13CollectionData, nullptr, "{}"},
    };
    for (const replytest::Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Json::Value expected = withBlock(c.beyondBlock);
        // One request is empty and the other carries an object number, a count and a message
        // number that appear in none of the expected replies. Equal answers show that nothing is
        // echoed and that no field is required.
        for (const char* request : {R"({})", R"({"obj_no":510010100,"count":3,"msg_no":9})"}) {
            const Json::Value reply = call(c.build, request);
            EXPECT_EQ(reply, expected) << request << " -> " << replytest::text(reply);
        }
    }
}

TEST_F(TestRepliesInventoryTest, ClockValuesFollowTheClock) {
    // The test above would also pass with dates written out as constants. Moving the clock by 1000
    // s tells the two apart: the limit becomes 1700001000 + 60 = 1700001060 and the sending time
    // 1700001000 - 60 = 1700000940.
    engine::Clock::setFixed(replytest::kNow + 1000);
    const Json::Value gift = call(TRF::create12InvenGiftData, "{}")["gift"][0];
    EXPECT_EQ(gift["limit_date"].asString(), "1700001060");
    EXPECT_EQ(gift["date_time"].asString(), "1700000940");
    // The costume date is checked as well, since it comes from a different builder than the gift.
    EXPECT_EQ(call(TRF::create12InvenCostumeData, "{}")["date"][0]["date"].asString(), "1700001060");
}

}  // namespace
