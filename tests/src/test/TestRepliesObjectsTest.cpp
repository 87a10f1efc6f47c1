// The placement and editing replies: request -> reply over the sample data.
#include <gtest/gtest.h>

#include "TestRepliesFixture.h"
#include "base/util/StringUtil.h"

using replytest::call;
using replytest::withBlock;
using TRF = TestHttpResponseDataFactory;

namespace {

class TestRepliesObjectsTest : public TestRepliesFixture {};

TEST_F(TestRepliesObjectsTest, EachScriptAnswersItsReply) {
    // The clock is fixed at 1700000000: both readings of the production reply fall in one second.
    replytest::expectReplies({
        {"pizza oven installs first", TRF::create10FactoryData, R"({"obj_no":540010100,"buy_type":1})",
         R"({"obj_state":"0","obj_time":"0","start":"1700000000","end":"1700000060"})"},
        {"pizza oven of type 1", TRF::create10FactoryData, R"({"obj_no":540010100,"type":1})",
         R"({"obj_state":"1","obj_time":"0","start":"1700000000","end":"1700000060"})"},
        {"fryer needs no installing", TRF::create10FactoryData, R"({"obj_no":520010100,"type":0})",
         R"({"obj_state":"1","obj_time":"0","start":"1700000000","end":"1700000060"})"},
        {"object", TRF::create10ObjectData, R"({"obj_no":540010100})",
         R"({"obj_state":"0","obj_time":"0","touch_time":"0"})"},
        {"object of type 2", TRF::create10ObjectData, R"({"obj_no":540010100,"type":2})",
         R"({"obj_state":"1","obj_time":"0","touch_time":"0"})"},
        {"stand", TRF::create10StandData, R"({"obj_no":620010100})", R"({"obj_state":"1","obj_time":"0"})"},
        {"stand installing", TRF::create10StandData, R"({"obj_no":540010100})",
         R"({"obj_state":"0","obj_time":"0"})"},
        {"wall decoration", TRF::create10WallObjectData, R"({"obj_no":540010100})",
         R"({"obj_time":"0","touch_time":"0"})"},
        {"door", TRF::create10DoorData, R"({"obj_no":820010100})", R"({"obj_time":"0"})"},
        {"tile", TRF::create10TileData, R"({"obj_no":710040100})", "{}"},
        {"wall", TRF::create10WallData, R"({"obj_no":1})", "{}"},
        {"all tiles", TRF::create10TileAllData, R"({"obj_no":1})", "{}"},
        {"all walls", TRF::create10WallAllData, R"({})", "{}"},
        {"complete", TRF::create10CompleteData, R"({"x_no":3})", "{}"},
        {"edit", TRF::create11EditData, R"({"list":[1,2]})", "{}"},
    });
}

TEST_F(TestRepliesObjectsTest, TheStoreIsNumberedByTheAbilityValue) {
    testsupport::addSampleDataRows(
        "INSERT INTO t_object_property (no, name, type, ability_type, ability_value, fixed_type) VALUES "
        "(990010100, 'store', 99, 5, 3, 3);"
        "INSERT INTO t_object (no, property_no) VALUES (990010100, 990010100);");
    const char* arrays =
        R"("store_factory":[],"store_object":[],"store_stand":[],"store_wall":[],"store_tile":[],"store_wallobj":[])";
    Json::Value reply = call(TRF::create10StoreData, R"({"obj_no":990010100,"type":4})");
    EXPECT_EQ(reply,
              withBlock(fmtStr(R"({"store_info":[{"no":"3","level":"1","obj_no":"0","obj_date":"0"}],%s})",
                               arrays)))
        << replytest::text(reply);
    EXPECT_EQ(replytest::assertLines("create10StoreData"), 0);

    // Another ability type is logged and still answered with its value.
    const int warehouse = DataDB::getInstance()->getObjectPropertyData(310010100)->getAbilityValue();
    reply = call(TRF::create10StoreData, R"({"obj_no":310010100})");
    EXPECT_EQ(reply["store_info"][0]["no"].asString(), std::to_string(warehouse));
    EXPECT_EQ(reply["store_info"].size(), 1u);
    EXPECT_EQ(replytest::assertLines("create10StoreData"), 1);
}

TEST_F(TestRepliesObjectsTest, AnObjectWithoutRecordsGetsTheFailureReply) {
    testsupport::addSampleDataRows("INSERT INTO t_object (no, property_no) VALUES (990020100, 990020100);");
    const Json::Value failure = replytest::parse(R"({"result":"1"})");
    for (replytest::Builder build : {TRF::create10StoreData, TRF::create10FactoryData,
                                     TRF::create10ObjectData, TRF::create10StandData}) {
        engine::Journal::instance().clear("assert");
        EXPECT_EQ(call(build, R"({"obj_no":12345})"), failure) << "no object record";
        EXPECT_EQ(call(build, R"({"obj_no":990020100})"), failure) << "no property record";
        EXPECT_EQ(engine::Journal::instance().lines("assert").size(), 2u) << "one line per missing record";
    }
}

}  // namespace
