// The sale and production rows, each sent to the loopback game server.
#include <set>

#include "FakeObjects.h"
#include "NetTestSupport.h"
#include "network/requests/SaleRequests.h"

namespace {

class SaleRequestsTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        area = new FakeArea(4);
        keep = new FakeKeep();
        keep->v = FakeObjectValues::of(area, 6101, 61, 1, 0);
        keep->v.tile = engine::Vec2(3.9f, 7.0f);
        keep->foodNo = 501;
        keep->foodCount = 8;
        keep->sellFood = 5;
        keep->sellTip = 2;
        grower = new FakeGrower();
        grower->v = FakeObjectValues::of(area, 1101, 11, 2, 0);
        grower->v.tile = engine::Vec2(-0.5f, 12.2f);
        grower->output = 3;
    }
    void TearDown() override {
        NetTest::TearDown();
        keep->release();
        grower->release();
        area->release();
    }
    FakeArea* area = nullptr;
    FakeKeep* keep = nullptr;
    FakeGrower* grower = nullptr;
};

Json::Value parse(const std::string& text) {
    Json::Value v;
    EXPECT_TRUE(Json::Reader().parse(text, v)) << text;
    return v;
}

const std::string kCommon = R"("session":"sess-7f3a","user_id":"player-1")";
const std::string kKeepKeys = R"("area_no":4,"x_no":3,"y_no":7,"obj_no":6101)";
const std::string kGrowerKeys = R"("area_no":4,"x_no":0,"y_no":12,"obj_no":1101)";

TEST_F(SaleRequestsTest, EachRowSendsItsScriptAndExactBody) {
    using Make = std::function<RequestHandler*(const RequestHandler::Callback&)>;
    FakeKeep* k = keep;
    FakeGrower* g = grower;
    struct Case {
        Make make;
        const char* script;
        std::string keys;
        FixedObject* object;
    } cases[] = {
        {[k](auto cb) { return SellPickupHandler::create(k, cb); }, "15_sell_pickup.php",
         kKeepKeys + R"(,"food":501,"sales":5,"tip":2,"count":8)", k},
        {[k](auto cb) { return TouchRewardHandler::create(k, cb); }, "15_touch_reward.php", kKeepKeys, k},
        {[g](auto cb) { return InstantlyCompleteGrowHandler::create(g, cb); }, "16_farm_complete.php",
         kGrowerKeys, g},
        {[g](auto cb) { return InstantlyCompleteGrowByAdHandler::create(g, cb); }, "16_farm_complete_ad.php",
         kGrowerKeys, g},
        {[g](auto cb) { return HarvestMaterialHandler::create(g, cb); }, "16_farm_harvest.php",
         kGrowerKeys + R"(,"count":3)", g},
        {[k](auto cb) { return CookStartHandler::create(k, cb); }, "17_cook_start.php", kKeepKeys, k},
        {[k](auto cb) { return CookItemHandler::create(k, 4001, cb); }, "17_cook_item.php",
         kKeepKeys + R"(,"item_no":4001)", k},
        {[k](auto cb) { return InstantlyCompleteCookHandler::create(k, cb); }, "17_cook_complete.php",
         kKeepKeys, k},
        {[k](auto cb) { return InstantlyCompleteCookByAdHandler::create(k, cb); }, "17_cook_complete_ad.php",
         kKeepKeys, k},
        {[k](auto cb) { return CookHarvestHandler::create(k, cb); }, "17_cook_harvest.php", kKeepKeys, k},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        CallbackSpy spy;
        FixedObject* afterReply = nullptr;
        spy.inspect = [&](RequestHandler* h) { afterReply = static_cast<ObjectHandler*>(h)->getObject(); };
        RequestHandler* r = c.make(spy.callback());
        ASSERT_NE(r, nullptr);
        auto* object = dynamic_cast<ObjectHandler*>(r);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->getObject(), c.object);
        r->request();
        pump();
        EXPECT_EQ(server->last().path, std::string("/gs/") + c.script);
        EXPECT_EQ(server->last().body, parse("{" + kCommon + "," + c.keys + "}"));
        ASSERT_EQ(spy.count(), 1u);
        EXPECT_EQ(afterReply, c.object);
    }
}

TEST_F(SaleRequestsTest, BatchHarvestKeepsItsOwnObjectAndCookItemItsItem) {
    CallbackSpy spy;
    std::vector<std::string> seen;
    spy.inspect = [&](RequestHandler* h) {
        if (auto* a = dynamic_cast<HarvestMaterialAllHandler*>(h))
            seen.push_back(a->getObject() == grower ? "grower" : "?");
        if (auto* i = dynamic_cast<CookItemHandler*>(h))
            seen.push_back("item " + std::to_string(i->getItemNo()));
    };
    HarvestMaterialAllHandler* all = HarvestMaterialAllHandler::create(grower, spy.callback());
    CookItemHandler* item = CookItemHandler::create(keep, 4002, spy.callback());
    all->request();
    item->request();
    pump();
    ASSERT_EQ(spy.count(), 2u);
    EXPECT_EQ(seen, (std::vector<std::string>{"grower", "item 4002"}));
    for (const auto& got : server->received())
        if (got.path == "/gs/16_batch_harvest.php") {
            EXPECT_EQ(got.body, parse("{" + kCommon + "," + kGrowerKeys + "}"));
        }
}

TEST_F(SaleRequestsTest, SaleSaveListsEveryKeepAndCarriesTheSession) {
    Owned<FakeKeep> empty(new FakeKeep());
    empty->v = keep->v;
    empty->v.tile = engine::Vec2(5, 7);
    struct Case {
        const char* name;
        std::vector<FixedObject*> keeps;
        std::string list;
    } cases[] = {
        {"no keeps", {}, "[]"},
        {"two keeps of one kind",
         {keep, empty.get()},
         R"([{"area_no":4,"x_no":3,"y_no":7,"obj_no":6101,"food_no":501,"food_count":8,"sell_count":5,"tip_count":2},
             {"area_no":4,"x_no":5,"y_no":7,"obj_no":6101,"food_no":0,"food_count":0,"sell_count":0,"tip_count":0}])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SellSaveHandler::create(c.keeps, [](RequestHandler*) {})->request();
        pump();
        EXPECT_EQ(server->last().path, "/gs/15_sell_save.php");
        EXPECT_EQ(server->last().body, parse("{" + kCommon + R"(,"stand_list":)" + c.list + "}"));
    }
}

TEST_F(SaleRequestsTest, RequestsForMissingObjectsAreRefusedWithOneLine) {
    Owned<FakeKeep> homeless(new FakeKeep());
    struct Case {
        const char* name;
        std::function<RequestHandler*()> make;
        const char* line;
    } cases[] = {
        {"null object", [] { return CookStartHandler::create(nullptr, [](RequestHandler*) {}); },
         "Request refused: 17_cook_start.php, the object is null"},
        {"in no area", [&] { return TouchRewardHandler::create(homeless.get(), [](RequestHandler*) {}); },
         "Request refused: 15_touch_reward.php, the object is in no area"},
        {"not a keep", [&] { return SellPickupHandler::create(grower, [](RequestHandler*) {}); },
         "Request refused: 15_sell_pickup.php, the object is not a keep"},
        {"not a grower", [&] { return HarvestMaterialHandler::create(keep, [](RequestHandler*) {}); },
         "Request refused: 16_farm_harvest.php, the object is not a grower"},
        {"keep in no area in the sale save",
         [&] {
             return SellSaveHandler::create({keep, homeless.get()}, [](RequestHandler*) {});
         },
         "Request refused: 15_sell_save.php, the object is in no area"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::TestDriver::clearJournal();
        EXPECT_EQ(c.make(), nullptr);
        EXPECT_EQ(countLog("Request refused: "), 1);
        EXPECT_EQ(countLog(c.line), 1);
    }
    EXPECT_TRUE(server->received().empty());
}

TEST_F(SaleRequestsTest, RowTableMarksTheObjectRequests) {
    std::set<std::string> names;
    int objectRows = 0;
    for (const auto& row : kSaleRequestRows) {
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        objectRows += row.objectBase;
    }
    EXPECT_EQ(names.size(), 12u);
    EXPECT_EQ(objectRows, 10) << "all but the sale save and the batch harvest";
}

}  // namespace
