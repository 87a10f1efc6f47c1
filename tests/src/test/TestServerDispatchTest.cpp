// The test server's dispatch: the table of scripts, the reply framing, the failure reply for a URL
// without a row, the base read per request and the request JSON behind "data=".
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TestDriver.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "gamecenter/GCInfo.h"
#include "network/HttpClientHelper.h"
#include "test/TestHttpClient.h"
#include "test/TestHttpResponseDataFactory.h"
#include "test/TestServer.h"

namespace {

using Factory = TestHttpResponseDataFactory;

constexpr int64_t kNow = 1790000000;

// A request as the transport frames it in test mode.
class Request {
public:
    explicit Request(const std::string& url, const std::string& json = "{\"user_id\":\"u\"}") {
        _r = new engine::HttpRequest();
        _r->setUrl(url);
        _r->setRequestType(engine::HttpRequest::Type::POST);
        const std::string body = "tag=1&size=" + std::to_string(json.size()) + "&data=" + json;
        _r->setRequestData(body.data(), body.size());
    }
    ~Request() { _r->release(); }
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;
    engine::HttpRequest* get() const { return _r; }

private:
    engine::HttpRequest* _r;
};

std::string replyText(engine::HttpRequest* request) {
    std::vector<char>* bytes = Factory::create(request);
    std::string text(bytes->begin(), bytes->end());
    delete bytes;
    return text;
}

int countLines(const std::string& channel, const std::string& needle) {
    int n = 0;
    for (const auto& line : engine::TestDriver::journal(channel)) n += line.find(needle) != std::string::npos;
    return n;
}

// The scripts and builders in the order the server tries them.
struct Script {
    const char* script;
    Factory::Builder builder;
};
const Script kScripts[] = {
    {"chk_service.php", &Factory::createServerStateData},
    {"3_recharge.php", &Factory::create3RechargeData},
    {"4_before_login.php", &Factory::create4BeforeLoginData},
    {"4_game_login.php", &Factory::create4GameLoginData},
    {"4_set_option.php", &Factory::create4SetOptionData},
    {"4_factory_info.php", &Factory::create4FactoryInfoData},
    {"5_msg_alba.php", &Factory::create5MsgAlbaData},
    {"7_buddy_list.php", &Factory::create7BuddyList},
    {"7_buddy_add.php", &Factory::create7BuddyAdd},
    {"7_buddy_del.php", &Factory::create7BuddyDel},
    {"7_buddy_visit.php", &Factory::create7BuddyVisit},
    {"9_award.php", &Factory::create9AwardData},
    {"9_award_reward.php", &Factory::create9AwardRewardData},
    {"9_level_quest.php", &Factory::create9LevelQuestData},
    {"9_level_reward.php", &Factory::create9LevelRewardData},
    {"9_level_start.php", &Factory::create9LevelStartData},
    {"9_level_clear.php", &Factory::create9LevelClearData},
    {"9_daily_quest.php", &Factory::create9DailyQuestData},
    {"9_daily_reward.php", &Factory::create9DailyRewardData},
    {"9_daily_start.php", &Factory::create9DailyStartData},
    {"9_daily_sub_reward.php", &Factory::create9DailySubRewardData},
    {"9_event_quest.php", &Factory::create9EventQuestData},
    {"9_event_reward.php", &Factory::create9EventRewardData},
    {"9_event_start.php", &Factory::create9EventStartData},
    {"10_store.php", &Factory::create10StoreData},
    {"10_factory.php", &Factory::create10FactoryData},
    {"10_object.php", &Factory::create10ObjectData},
    {"10_stand.php", &Factory::create10StandData},
    {"10_wallobj.php", &Factory::create10WallObjectData},
    {"10_gate.php", &Factory::create10DoorData},
    {"10_tile.php", &Factory::create10TileData},
    {"10_wall.php", &Factory::create10WallData},
    {"10_tile_all.php", &Factory::create10TileAllData},
    {"10_wall_all.php", &Factory::create10WallAllData},
    {"10_complete.php", &Factory::create10CompleteData},
    {"11_edit.php", &Factory::create11EditData},
    {"12_inven_object.php", &Factory::create12InvenObjectData},
    {"12_inven_costume.php", &Factory::create12InvenCostumeData},
    {"12_inven_item.php", &Factory::create12InvenItemData},
    {"12_inven_ingredient.php", &Factory::create12InvenIngredientData},
    {"12_inven_gift.php", &Factory::create12InvenGiftData},
    {"12_inven_gift_rcv.php", &Factory::create12InvenGiftRcvData},
    {"12_inven_object_put.php", &Factory::create12InvenObjectPutData},
    {"13_product_buy.php", &Factory::create13ProductBuyData},
    {"13_costume_sell.php", &Factory::create13CostumeSellData},
    {"13_costume_equip.php", &Factory::create13CostumeEquipData},
    {"13_bgimg_buy.php", &Factory::create13BackgroundBuyData},
    {"13_bgimg_sell.php", &Factory::create13BackgroundSellData},
    {"13_bgimg_equip.php", &Factory::create13BackgroundEquipData},
    {"13_collection.php", &Factory::create13CollectionData},
    {"15_sell_object_inven.php", &Factory::create15SellObjectInvenData},
    {"15_sell_object_edit.php", &Factory::create15SellObjectEditData},
    {"15_sell_ingredient.php", &Factory::create15SellIngredientData},
    {"15_sell_food.php", &Factory::create15SellFoodData},
    {"15_sell_pickup.php", &Factory::create15SellPickupData},
    {"15_sell_save.php", &Factory::create15SellSaveData},
    {"15_touch_reward.php", &Factory::create15TouchRewardData},
    {"16_farm_complete.php", &Factory::create16FarmCompleteData},
    {"16_farm_harvest.php", &Factory::create16FarmHarvestData},
    {"16_help_request.php", &Factory::create16HelpRequestData},
    {"16_help_accept.php", &Factory::create16HelpAcceptData},
    {"17_cook_start.php", &Factory::create17CookStart},
    {"17_cook_complete.php", &Factory::create17CookComplete},
    {"17_cook_harvest.php", &Factory::create17CookHarvest},
    {"17_alba_request.php", &Factory::create17AlbaRequest},
    {"17_alba_cancel.php", &Factory::create17AlbaCancel},
    {"17_alba_accept.php", &Factory::create17AlbaAccept},
    {"17_alba_reject.php", &Factory::create17AlbaReject},
    {"17_alba_info.php", &Factory::create17AlbaInfo},
    {"18_charge_inapp.php", &Factory::create18ChargeInappData},
    {"18_gift_inapp.php", &Factory::create18GiftInappData},
};

class TestServerDispatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::setFixed(kNow);
        engine::TestDriver::clearJournal();
    }
};

TEST_F(TestServerDispatchTest, SetOptionIsTheUpdateBlockFramed) {
    GCInfo::getInstance()->setLoginServer("http://gs.test/api/");
    Request request("http://gs.test/api/4_set_option.php", "{\"user_id\":\"u\",\"opt\":[1,0]}");
    const std::string json =
        "{\"award\":\"0\",\"award_list\":[],\"daily_quest\":[],\"event_quest\":[],\"jp_quest\":[],"
        "\"level_quest\":[],\"result\":\"0\"}\n";
    EXPECT_EQ(replyText(request.get()), "ret=1,size=108,data=" + json);
    EXPECT_EQ(json.size(), 108u);
}

TEST_F(TestServerDispatchTest, SizeCountsBytes) {
    Json::Value reply(Json::objectValue);
    reply["nick"] = "caf\xc3\xa9";  // four characters, five bytes
    EXPECT_EQ(testreply::frame(reply), "ret=1,size=17,data={\"nick\":\"caf\xc3\xa9\"}\n");
}

TEST_F(TestServerDispatchTest, RowsAreTheScriptsInOrderOnceEach) {
    ASSERT_EQ(Factory::rowCount(), sizeof kScripts / sizeof kScripts[0]);
    ASSERT_EQ(Factory::rowCount(), 71u);
    std::set<std::string> seen;
    for (size_t i = 0; i < Factory::rowCount(); ++i) {
        SCOPED_TRACE(kScripts[i].script);
        EXPECT_EQ(std::string(Factory::rows()[i].script), kScripts[i].script);
        EXPECT_TRUE(seen.insert(Factory::rows()[i].script).second) << "twice";
    }
}

TEST_F(TestServerDispatchTest, EachScriptIsAnsweredByItsOwnBuilderUnderAnyBase) {
    for (const char* base : {"http://gs.test/api/", ""}) {
        SCOPED_TRACE(base);
        GCInfo::getInstance()->setLoginServer(base);
        for (const Script& s : kScripts) {
            SCOPED_TRACE(s.script);
            Request request(std::string(base) + s.script);
            const Json::Value own = s.builder(request.get());
            EXPECT_TRUE(own.isObject());
            EXPECT_EQ(replyText(request.get()), testreply::frame(own));
        }
        GCInfo::destroyInstance();
    }
    EXPECT_EQ(countLines("log", "no reply for"), 0);
}

TEST_F(TestServerDispatchTest, UnknownUrlsGetTheFailureReplyAndOneLogLine) {
    GCInfo::getInstance()->setLoginServer("http://gs.test/api/");
    const char* urls[] = {
        "http://gs.test/api/12_inven_object_put_all.php",
        "http://gs.test/api/17_manito_list.php",
        "http://gs.test/api/4_set_option.php?a=1",
        "http://gs.test/api/4_set_option.php/",
        "http://gs.test/api/4_SET_OPTION.php",
        "http://other.test/api/4_set_option.php",
        "4_set_option.php",
    };
    for (const char* url : urls) {
        SCOPED_TRACE(url);
        engine::TestDriver::clearJournal();
        Request request(url);
        EXPECT_EQ(replyText(request.get()), "ret=1,size=15,data={\"result\":\"1\"}\n");
        EXPECT_EQ(countLines("log", std::string("no reply for ") + url), 1);
        EXPECT_EQ(countLines("log", "no reply for"), 1);
        EXPECT_EQ(countLines("assert", "src/test/TestHttpResponseDataFactory.cpp function:createValue"), 1);
        EXPECT_EQ(countLines("testserver", std::string("unanswered ") + url), 1);
    }
}

TEST_F(TestServerDispatchTest, AChangedBaseHoldsFromTheNextRequest) {
    const std::string block = testreply::frame(testreply::updateBlock());
    GCInfo::getInstance()->setLoginServer("http://a.test/");
    Request first("http://a.test/7_buddy_del.php");
    EXPECT_EQ(replyText(first.get()), block);
    GCInfo::getInstance()->setLoginServer("http://b.test/");
    EXPECT_EQ(replyText(first.get()), testreply::frame(testreply::failureReply()));
    Request second("http://b.test/7_buddy_del.php");
    EXPECT_EQ(replyText(second.get()), block);
}

TEST_F(TestServerDispatchTest, RequestJsonIsWhatFollowsData) {
    EXPECT_EQ(getRequestJson("tag=1&size=13&data={\"a\":[1,\"x\"]}"), [] {
        Json::Value v;
        v["a"].append(1);
        v["a"].append("x");
        return v;
    }());
    EXPECT_TRUE(engine::TestDriver::journal("assert").empty());

    const Json::Value cut = getRequestJson("tag=1&size=20&data={\"user_id\":\"pl");
    EXPECT_FALSE(cut.isObject() && cut.isMember("user_id"));
    EXPECT_EQ(countLines("assert", "src/test/TestHttpResponseDataFactory.cpp function:getRequestJson line:"),
              1);
}

// Installed, the server answers the game transport's requests through the engine client: inside
// the send it fills the response, and the client hands it to the callback at the next frame.
TEST_F(TestServerDispatchTest, TheServersAnswerReachesTheCallbackAtTheNextFrameOrNothing) {
    GCInfo::getInstance()->setLoginServer("http://gs.test/");
    TestServer::install();
    Request request("http://gs.test/7_buddy_del.php");
    int calls = 0;
    std::string body;
    request.get()->setResponseCallback([&](engine::HttpClient* client, engine::HttpResponse* response) {
        ++calls;
        EXPECT_EQ(client, engine::HttpClient::getInstance());
        EXPECT_TRUE(response->isSucceed());
        body = response->getResponseDataString();
    });
    engine::HttpClient* http = engine::HttpClient::getInstance();
    http->sendTo(HttpClientHelper::kTestServer, request.get());
    EXPECT_EQ(calls, 0) << "never inside the send";
    EXPECT_EQ(countLines("testserver", "7_buddy_del.php"), 1) << "answered inside it";
    engine::TestDriver::step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(body, testreply::frame(testreply::updateBlock()));

    request.get()->setResponseCallback(nullptr);
    http->sendTo(HttpClientHelper::kTestServer, request.get());
    engine::TestDriver::step();
    EXPECT_EQ(calls, 1) << "no callback, nothing called";
    EXPECT_EQ(countLines("testserver", "7_buddy_del.php"), 2) << "answered all the same";
    EXPECT_EQ(http->getPendingCount(), 0u);

    TestHttpClient::getInstance()->send(request.get());
    EXPECT_EQ(countLines("testserver", "7_buddy_del.php"), 2) << "the second entry point does nothing";
}

// Not installed (the engine client's reset forgets it), a request to it fails at the next frame and
// never reaches the network.
TEST_F(TestServerDispatchTest, WithoutTheServerInstalledARequestFailsWithoutTheNetwork) {
    GCInfo::getInstance()->setLoginServer("http://gs.test/");
    TestServer::install();
    engine::HttpClient::getInstance()->reset();
    Request request("http://gs.test/7_buddy_del.php");
    std::string error;
    int calls = 0;
    request.get()->setResponseCallback([&](engine::HttpClient*, engine::HttpResponse* response) {
        ++calls;
        EXPECT_FALSE(response->isSucceed());
        error = response->getErrorBuffer();
    });
    engine::HttpClient::getInstance()->sendTo(HttpClientHelper::kTestServer, request.get());
    engine::TestDriver::step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(error, "no test answer for http://gs.test/7_buddy_del.php");
    EXPECT_TRUE(engine::TestDriver::journal("testserver").empty());
}

TEST_F(TestServerDispatchTest, AnInstalledAnswerTakesPrecedenceUntilCleared) {
    GCInfo::getInstance()->setLoginServer("http://gs.test/");
    Request request("http://gs.test/7_buddy_del.php", "{\"k\":1}");
    const auto answer = [&request] {
        engine::HttpResponse* response = new engine::HttpResponse(request.get());
        TestServer::getInstance()->response(request.get(), response);
        EXPECT_TRUE(response->isSucceed());
        const std::string body = response->getResponseDataString();
        response->release();
        return body;
    };
    std::string seen;
    TestServer::getInstance()->setAnswer([&](const std::string& url, const std::string& json) {
        seen = url + " " + json;
        return std::string("{\"result\":\"0\",\"n\":\"5\"}");
    });
    EXPECT_EQ(answer(), "ret=1,size=22,data={\"result\":\"0\",\"n\":\"5\"}");
    EXPECT_EQ(seen, "http://gs.test/7_buddy_del.php {\"k\":1}");
    EXPECT_TRUE(engine::TestDriver::journal("testserver").empty());

    TestServer::getInstance()->setAnswer(nullptr);
    EXPECT_EQ(answer(), testreply::frame(testreply::updateBlock()));
}

}  // namespace
