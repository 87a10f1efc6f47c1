// The test server's login, option, factory-info, message and buddy replies, and "save.json".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/util/FileManager.h"
#include "engine/FileUtils.h"
#include "engine/Json.h"
#include "engine/Random.h"
#include "engine/TestDriver.h"
#include "engine/network/HttpRequest.h"
#include "game/user/PlayerUser.h"
#include "src/network/FakeObjects.h"
#include "support/FileSizeLimit.h"
#include "test/TestHttpResponseDataFactory.h"

namespace {

using Factory = TestHttpResponseDataFactory;

// Not the value the other reply tests use: this suite stands on plain testing::Test, without the
// live areas, and has its own clock, parser and request helper.
constexpr int64_t kNow = 1790000000;

// A text that does not parse is recorded as a failure and the value is returned anyway, so the
// comparison that follows usually fails too and shows what was expected.
Json::Value parse(const std::string& text) {
    Json::Value v;
    EXPECT_TRUE(engine::parseJson(text, &v)) << text;
    return v;
}

// A builder's reply to a request whose JSON is `json`.
Json::Value replyTo(Factory::Builder builder, const std::string& json) {
    // Frames the JSON as a form body whose size is counted in bytes, so an empty text still gives
    // "tag=1&size=0&data=". The request is released once the reply has been taken by value.
    auto* request = new engine::HttpRequest();
    const std::string body = "tag=1&size=" + std::to_string(json.size()) + "&data=" + json;
    request->setRequestData(body.data(), body.size());
    Json::Value reply = builder(request);
    request->release();
    return reply;
}

// The names come sorted from JsonCpp and each is followed by a space, the last one too. Expected
// lists must therefore be in alphabetical order and end with a space.
std::string keysOf(const Json::Value& v) {
    std::string keys;
    for (const std::string& k : v.getMemberNames()) keys += k + " ";
    return keys;
}

class TestRepliesLoginTest : public ::testing::Test {
protected:
    // The clock is fixed before each test, so a test that moves it does not affect the next one.
    void SetUp() override { engine::Clock::setFixed(kNow); }
    // The text of the starting time. It does not follow the clock, so a test that moves the clock
    // has to work out the new value itself.
    const std::string now = std::to_string(kNow);
};

TEST_F(TestRepliesLoginTest, FixedRepliesAreTheirDocuments) {
    // The update block's members without the braces, so that a row can add its own members after a
    // comma. Both sides are compared as parsed JSON, so the order of the members does not matter.
    const std::string block =
        R"("award":"0","award_list":[],"daily_quest":[],"event_quest":[],"jp_quest":[],"level_quest":[],"result":"0")";
    const std::string buddy =
        R"({"alba":"1","help":"1","id":"buddy_1","level":"38","nick":"민준네","point":"1","type":"1","visit":"1"})";
    struct Case {
        const char* name;
        Factory::Builder builder;
        // Owns its text, unlike the tables of plain literals, because most rows are joined from
        // several parts at run time.
        std::string reply;
    } cases[] = {
        {"state check", &Factory::createServerStateData, R"({"result":"0"})"},
        {"recharge", &Factory::create3RechargeData, R"({"result":"0"})"},
        {"set option", &Factory::create4SetOptionData, "{" + block + "}"},
        {"buddy list", &Factory::create7BuddyList, "{" + block + R"(,"buddy_list":[)" + buddy + "]}"},
        {"buddy add", &Factory::create7BuddyAdd, "{" + block + R"(,"buddy":[)" + buddy + "]}"},
        {"buddy del", &Factory::create7BuddyDel, "{" + block + "}"},
        {"rebuy object", &Factory::create5RebuyObjectData, "{" + block + "}"},
        {"rebuy costume", &Factory::create5RebuyCostumeData, "{" + block + "}"},
        {"rebuy background", &Factory::create5RebuyBgImgData, "{" + block + "}"},
        {"rebuy inventory object", &Factory::create5RebuyObjectInvenData, "{" + block + "}"},
        {"rebuy inventory costume", &Factory::create5RebuyCostumeInvenData, "{" + block + "}"},
        {"rebuy inventory background", &Factory::create5RebuyBgImgInvenData, "{" + block + "}"},
        {"remove all limited", &Factory::create5RemoveLimitedAllData, "{" + block + "}"},
        {"remove limited", &Factory::create5RemoveLimitedData, "{" + block + "}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each builder gets a filled request and an empty body. The request names buddy "b9" while
        // the expected replies carry "buddy_1", which shows that the reply does not depend on it.
        for (const char* json : {"{\"user_id\":\"u\",\"buddy_id\":\"b9\"}", ""})
            EXPECT_EQ(replyTo(c.builder, json), parse(c.reply));
    }
}

TEST_F(TestRepliesLoginTest, BeforeLoginHasNinePushesNineEmptyListsAndTheClock) {
    const Json::Value reply = replyTo(&Factory::create4BeforeLoginData, "{}");
    // Comparing the full list of names catches an extra member as well as a missing one, which
    // checks on single members would not.
    EXPECT_EQ(keysOf(reply),
              "award_list bgimg bgimg_date costume costume_date dbtime ingredient item object object_date "
              "promotion push result ");
    EXPECT_EQ(reply["result"], "0");
    EXPECT_EQ(reply["dbtime"], now);
    ASSERT_EQ(reply["push"].size(), 9u);
    // The entries are numbered from 0 to 8 in order, each switched on with state "1", and both
    // values are text.
    for (Json::ArrayIndex i = 0; i < 9; ++i) {
        EXPECT_EQ(reply["push"][i], parse("{\"no\":\"" + std::to_string(i) + "\",\"state\":\"1\"}"));
    }
    for (const char* list : {"promotion", "item", "ingredient", "costume", "costume_date", "bgimg",
                             "bgimg_date", "object", "object_date"}) {
        // The type is checked along with the emptiness, because a null value also counts as empty
        // in JsonCpp.
        EXPECT_TRUE(reply[list].isArray() && reply[list].empty()) << list;
    }
    // The awards the shops' cook stations look up, the cooking award among them.
    std::string awards;
    for (const Json::Value& award : reply["award_list"]) awards += award["no"].asString() + " ";
    EXPECT_EQ(awards, "1 2 3 11 12 13 14 ");
    // Five seconds later the same builder must give 1790000005, so the time is read at each call
    // and not kept from the first.
    engine::Clock::setFixed(kNow + 5);
    EXPECT_EQ(replyTo(&Factory::create4BeforeLoginData, "{}")["dbtime"], std::to_string(kNow + 5));
}

// The stand-in login stores these through GCInfo, as the framework's app login would.
TEST_F(TestRepliesLoginTest, AppLoginGivesOneShopOfferAndOneBonusEventRunningFromAnHourAgo) {
    // This builder takes no request, so it is called directly and not through replyTo().
    const Json::Value reply = Factory::createAppLoginData();
    const std::string hourAgo = std::to_string(kNow - 3600);
    // Both offers start at 1790000000 - 3600 = 1789996400, so they are already running at the
    // fixed time. This one ends after seven days, at 1790000000 + 604800 = 1790604800.
    EXPECT_EQ(reply["cfg_date"], parse(R"([{"type":"25","value":"1","start":")" + hourAgo + R"(","end":")" +
                                       std::to_string(kNow + 7 * 86400) + R"("}])"));
    // The bonus event ends after three days, at 1790000000 + 259200 = 1790259200.
    EXPECT_EQ(reply["cfg_svr_date"],
              parse(R"([{"type":"91","value":"20","url":"https://content.example.com/bonus/91","start":")" +
                    hourAgo + R"(","end":")" + std::to_string(kNow + 3 * 86400) + R"("}])"));
}

TEST_F(TestRepliesLoginTest, GameLoginIsTheDemoPlayerWithTheRequestsUserId) {
    struct Case {
        const char* json;
        // A Json::Value and not a string, because the id is expected back with the type it was
        // sent in.
        Json::Value userId;
    } cases[] = {
        {R"({"user_id":"player-7","session":"s"})", Json::Value("player-7")},
        {R"({"user_id":42,"session":"s"})", Json::Value(42)},
        {R"({"session":"s"})", Json::Value()},
        {"", Json::Value()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const Json::Value reply = replyTo(&Factory::create4GameLoginData, c.json);
        EXPECT_EQ(reply["user_id"], c.userId);
        // A number must stay a number: 42 returned as "42" would fail here. On a const value a
        // missing member reads as null, so the last two rows accept a null id as well as none.
        EXPECT_EQ(reply["user_id"].type(), c.userId.type());
    }

    const Json::Value reply = replyTo(&Factory::create4GameLoginData, R"({"user_id":"p"})");
    const char* texts[][2] = {{"result", "0"}, {"user_type", "1"}, {"nickname", "nickname_0"},
                              {"level", "88"}, {"exp", "888"},     {"gold", "888888"},
                              {"cash", "888"}, {"alba", "0"},      {"work_costume", "0"},
                              {"inapp", "0"},  {"gift", "0"},      {"award", "0"},
                              {"msg", "0"}};
    // These are all strings in the reply, numbers included, so they are compared with texts.
    for (const auto& t : texts) EXPECT_EQ(reply[t[0]], t[1]) << t[0];
    EXPECT_EQ(reply["dbtime"], now);
    EXPECT_EQ(reply["costume"], parse(R"([{"obj_type":"1","obj_no":"11001","count":"1"}])"));
    EXPECT_EQ(reply["item"], parse(R"([{"obj_no":"5004","count":"5"}])")) << "five ribbons";
    ASSERT_EQ(reply["ingredient"].size(), 12u);
    // Number and quantity rise together: the first entry is ingredient 1 with 1001 and the last is
    // ingredient 12 with 1012. Each entry gives both values twice, as no and obj_no and as qty and
    // count.
    for (Json::ArrayIndex i = 0; i < 12; ++i) {
        const std::string n = std::to_string(i + 1), qty = std::to_string(1001 + i);
        EXPECT_EQ(reply["ingredient"][i], parse(R"({"no":")" + n + R"(","qty":")" + qty + R"(","obj_no":")" +
                                                n + R"(","count":")" + qty + "\"}"));
    }
    EXPECT_EQ(reply["farm_info"], parse(R"([{"level":"3","obj_no":"102","obj_date":"0","purify":"88"}])"));
    EXPECT_EQ(
        reply["store_info"],
        parse(
            R"([{"no":"2","level":"3","obj_no":"202","obj_date":"0","popular":"88","cooker":"8","stand":"8"},)"
            R"({"no":"3","level":"3","obj_no":"301","obj_date":"0","popular":"88","cooker":"8","stand":"8"}])"));
    EXPECT_EQ(reply["level_quest"], parse(R"([{"quest_no":"110001","rate_no":"30","state":"0"}])"));
    EXPECT_EQ(reply["daily_quest"], parse(R"([{"quest_no":"310001","rate_no":"10","state":"0"}])"));
    // These must be present as empty arrays; a null or a missing member does not pass.
    for (const char* list : {"costume_date", "award_list", "event_quest", "jp_event", "jp_quest",
                             "farm_factory", "farm_object", "farm_tile", "store_factory", "store_object",
                             "store_stand", "store_wall", "store_tile", "store_wallobj"}) {
        EXPECT_TRUE(reply[list].isArray() && reply[list].empty()) << list;
    }
    // Closes the check against extra members: 13 texts, user_id, dbtime, the 7 filled lists and
    // the 14 empty ones make 36. A member added to the reply has to be counted here and checked
    // above.
    EXPECT_EQ(reply.size(), 36u) << keysOf(reply);
}

TEST_F(TestRepliesLoginTest, FactoryInfoEchoesTheAreaAsText) {
    // The rows cover the forms the area can arrive in: a whole number, a fraction that is cut to 3
    // and not rounded to 4, a text, and no area at all, which gives "0".
    struct Case {
        const char* json;
        const char* area;
    } cases[] = {
        {R"({"area_no":2})", "2"},
        {R"({"area_no":3.9})", "3"},
        {R"({"area_no":"4"})", "4"},
        {R"({"user_id":"u"})", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // The whole reply is compared, so the two factory lists must be there and empty in each
        // case.
        EXPECT_EQ(replyTo(&Factory::create4FactoryInfoData, c.json),
                  parse(std::string(R"({"result":"0","area_no":")") + c.area +
                        R"(","farm_factory":[],"store_factory":[]})"));
    }
}

TEST_F(TestRepliesLoginTest, PartTimerMessageCarriesOneMessageDatedNow) {
    Json::Value expected = parse(
        R"({"award":"0","award_list":[],"daily_quest":[],"event_quest":[],"jp_quest":[],"level_quest":[],"result":"0",)"
        R"("alba":[{"type":"1","msg":"message","id":"buddy_id","nick":"1","level":"1","obj_no":"0","gold":"0","exp":"0"}]})");
    // The date is the only part that depends on the clock, so it is put in after the fixed text
    // has been parsed.
    expected["alba"][0]["date"] = now;
    EXPECT_EQ(replyTo(&Factory::create5MsgAlbaData, "{}"), expected);
}

TEST_F(TestRepliesLoginTest, BuddyVisitIsTheDemoShopWithoutTheUpdateBlock) {
    const Json::Value reply = replyTo(&Factory::create7BuddyVisit, R"({"buddy_id":"x"})");
    for (const char* absent :
         {"award", "award_list", "level_quest", "daily_quest", "event_quest", "jp_quest"}) {
        // Uses isMember() because reading a missing member gives null, which could not be told
        // from a member that is there with a null value.
        EXPECT_FALSE(reply.isMember(absent)) << absent;
    }
    EXPECT_EQ(reply["result"], "0");
    EXPECT_EQ(reply["buddy_nick"], "민준네");
    EXPECT_EQ(reply["mention"], "반가워요");
    ASSERT_EQ(reply["store_info"].size(), 2u);
    EXPECT_EQ(reply["store_info"][1]["obj_no"], "301");
    // The two farm objects differ in obj_state, so both states reach the code that reads a visit.
    ASSERT_EQ(reply["farm_object"].size(), 2u);
    EXPECT_EQ(reply["farm_object"][0]["obj_state"], "1");
    EXPECT_EQ(reply["farm_object"][1]["obj_state"], "0");
    EXPECT_EQ(reply["farm_object"][1]["obj_no"], "310010100");
    ASSERT_EQ(reply["store_tile"].size(), 4u);
    // The last tile is turned the other way from the first three; that one is compared in full
    // below.
    const char* dirs[] = {"1", "1", "1", "0"};
    for (Json::ArrayIndex i = 0; i < 4; ++i) {
        EXPECT_EQ(reply["store_tile"][i]["obj_dir"], dirs[i]) << i;
        // Tiles carry no state, unlike the farm objects above.
        EXPECT_FALSE(reply["store_tile"][i].isMember("obj_state"));
    }
    EXPECT_EQ(reply["store_tile"][3], parse(R"({"store_no":"2","x_no":"5","y_no":"4","obj_no":"730040100",)"
                                            R"("obj_dir":"0","obj_time":"0"})"));
    for (const char* list : {"farm_factory", "farm_tile", "store_factory", "store_object", "store_stand",
                             "store_wall", "store_wallobj"}) {
        EXPECT_TRUE(reply[list].isArray() && reply[list].empty()) << list;
    }
}

// "save.json": placed objects on typed areas.
class TypedArea : public FakeArea {
public:
    // The number and the type are given separately, so a test can have an area whose type is
    // neither the farm's 1 nor the store's 2.
    TypedArea(int no, int type) : FakeArea(no), _type(type) {}
    int getType() override { return _type; }

private:
    int _type;
};

// Reports a tile set directly by the test, so a fraction such as 1.9 reaches the writer unchanged
// and no real area has to accept the object.
class PlacedObject : public FakeObject {
public:
    engine::Vec2 held;
    // The caller gets a reference, so the tile has to be a member and not a value made up in the
    // call.
    const engine::Vec2& getTileCoord() const override { return held; }
};

// Saves a list of fake objects and reads the written file back. The areas and objects are created
// with new and belong to the fixture; the lists passed to saveGameLoginData() only borrow them.
class SaveGameLoginDataTest : public TestRepliesLoginTest {
protected:
    void SetUp() override {
        // The base fixes the clock, which the saved document's dbtime is compared with.
        TestRepliesLoginTest::SetUp();
        // The document takes its user_id from the signed-in player, where the game login reply
        // takes it from the request.
        PlayerUser::getInstance()->setID("player-3");
        // Area numbers and types match for the farm and the store. The third area has type 3, so
        // that objects on it belong to neither.
        farm = new TypedArea(1, 1);
        store = new TypedArea(2, 2);
        other = new TypedArea(7, 3);
    }
    void TearDown() override {
        // The objects go first, as each still points at its area.
        for (PlacedObject* o : made) o->release();
        farm->release();
        store->release();
        other->release();
    }
    // Builds an object on the area without registering it there: it is known only to the list the
    // test passes on. The fixture keeps it in made and releases it, so the caller must not.
    FixedObject* place(Area* area, int no, int type, engine::Vec2 tile, int dir = 1) {
        auto* o = new PlacedObject();
        o->v.area = area;
        o->v.no = no;
        o->v.type = type;
        o->v.direction = dir;
        o->held = tile;
        made.push_back(o);
        return o;
    }
    std::string path() const { return FileManager::getInstance()->getWritablePath() + "save.json"; }
    // Read from the disk on each call, so a comparison after a second save sees the new content.
    Json::Value saved() const { return parse(engine::FileUtils::getInstance()->getStringFromFile(path())); }
    // The document's head: the demo player under the signed-in id.
    Json::Value head() const {
        // Close to the game login reply but not the same: the quest lists are empty here, and
        // alba, work_costume and costume_date are missing. The object categories are left out as
        // well, because a save without objects has none; tests that need them add them.
        Json::Value h = parse(
            R"({"result":"0","user_id":"player-3","user_type":"1","nickname":"nickname_0","level":"88","exp":"888",)"
            R"("gold":"888888","cash":"888","costume":[{"obj_type":"1","obj_no":"11001","count":"1"}],)"
            R"("item":[{"obj_no":"5004","count":"5"}],)"
            R"("inapp":"0","gift":"0","award":"0","award_list":[],"msg":"0",)"
            R"("farm_info":[{"level":"3","obj_no":"102","obj_date":"0","purify":"88"}],)"
            R"("store_info":[{"no":"2","level":"3","obj_no":"202","obj_date":"0","popular":"88","cooker":"8","stand":"8"},)"
            R"({"no":"3","level":"3","obj_no":"301","obj_date":"0","popular":"88","cooker":"8","stand":"8"}],)"
            R"("level_quest":[],"daily_quest":[],"event_quest":[],"jp_event":[],"jp_quest":[]})");
        h["dbtime"] = now;
        // Taken from the login builder instead of writing out twelve rows; another test checks
        // those rows one by one.
        h["ingredient"] = replyTo(&Factory::create4GameLoginData, "{}")["ingredient"];
        return h;
    }

    TypedArea* farm = nullptr;
    TypedArea* store = nullptr;
    TypedArea* other = nullptr;
    std::vector<PlacedObject*> made;
};

TEST_F(SaveGameLoginDataTest, EveryCategoryRoundTrips) {
    // Each row is one object and the record it should become. Neighbouring rows often use two
    // types that share a category, such as 11 and 22 for farm_factory or 51 and 54 for
    // store_factory.
    struct Case {
        // Decides more than the parent: a store object's record begins with store_no, and the same
        // object of type 72 is written for the store but not for the third area.
        Area* area;
        // The type is set on the fake by hand, as nothing here derives it from the number.
        int no, type;
        engine::Vec2 tile;
        const char* category;  // null: not written
        const char* record;    // after the common members
    } cases[] = {
        {farm,
         110010100,
         11,
         {4.0f, 7.0f},
         "farm_factory",
         R"("obj_time":"0","obj_state":"1","grow_start":"0","grow_end":"0","help_state":"0","helper_id":"",)"
         R"("helper_nick":"","help_start":"0","help_end":"0")"},
        {farm,
         220010100,
         22,
         {1.9f, 2.5f},
         "farm_factory",
         R"("obj_time":"0","obj_state":"1","grow_start":"0","grow_end":"0","help_state":"0","helper_id":"",)"
         R"("helper_nick":"","help_start":"0","help_end":"0")"},
        {farm, 360010100, 36, {3, 3}, "farm_tile", ""},
        {farm, 370010100, 37, {3, 4}, "farm_tile", ""},
        {farm, 310010100, 31, {5, 6}, "farm_object", R"("obj_time":"0","obj_state":"1","touch_time":"0")"},
        {store,
         510010100,
         51,
         {2, 2},
         "store_factory",
         R"("obj_time":"0","obj_state":"1","cook_start":"0","cook_end":"0","alba_kind":"0","alba_type":"0",)"
         R"("alba_buddy":"","alba_state":"0","alba_id":"","alba_nick":"")"},
        {store,
         540010100,
         54,
         {2, 3},
         "store_factory",
         R"("obj_time":"0","obj_state":"1","cook_start":"0","cook_end":"0","alba_kind":"0","alba_type":"0",)"
         R"("alba_buddy":"","alba_state":"0","alba_id":"","alba_nick":"")"},
        {store,
         610010100,
         61,
         {3, 2},
         "store_stand",
         R"("obj_time":"0","obj_state":"1","food_no":"0","food_count":"0","sales_count":"0","tip_count":"0")"},
        {store,
         640010100,
         64,
         {3, 3},
         "store_stand",
         R"("obj_time":"0","obj_state":"1","food_no":"0","food_count":"0","sales_count":"0","tip_count":"0")"},
        {store, 740010100, 74, {0, 0}, "store_tile", ""},
        {store, 780010100, 78, {0, 1}, "store_tile", ""},
        {store, 750010100, 75, {0, 2}, "store_wall", ""},
        {store, 790010100, 79, {0, 3}, "store_wall", ""},
        {store, 770010100, 77, {1, 0}, "store_wallobj", R"("obj_time":"0","touch_time":"0")"},
        {store, 810010100, 81, {1, 1}, "store_wallobj", R"("obj_time":"0","touch_time":"0")"},
        {store, 820010100, 82, {1, 2}, "store_wallobj", R"("obj_time":"0","touch_time":"0")"},
        {store, 1001, 1001, {4, 4}, nullptr, ""},
        {store, 1002, 1002, {4, 5}, nullptr, ""},
        {store, 720010100, 72, {6, 6}, "store_object", R"("obj_time":"0","obj_state":"1","touch_time":"0")"},
        {other, 720010100, 72, {6, 6}, nullptr, ""},
        // Same number twice: two records in list order.
        {store, 720010100, 72, {7, 6}, "store_object", R"("obj_time":"0","obj_state":"1","touch_time":"0")"},
    };
    std::vector<FixedObject*> objects;
    Json::Value expected = head();
    // Once the list has an object, each category is present and starts as null, not as an empty
    // array. Appending a record turns the null into an array.
    for (const char* category : {"farm_factory", "farm_object", "farm_tile", "store_factory", "store_object",
                                 "store_stand", "store_wall", "store_tile", "store_wallobj"})
        expected[category] = Json::Value();
    for (const Case& c : cases) {
        // The object is placed before the check for a category, so unwritten ones are in the saved
        // list too and must be skipped by the writer. The direction is the type's parity, 1 for
        // type 11 and 0 for type 22, which gets both values into the file.
        objects.push_back(place(c.area, c.no, c.type, c.tile, c.type % 2));
        if (!c.category) continue;
        std::string record = "{";
        // Only records of the store name their area; farm records have no such member.
        if (c.area == store) record += R"("store_no":"2",)";
        // The cast cuts the fraction off: the tile (1.9, 2.5) is expected as "1" and "2".
        record += R"("x_no":")" + std::to_string(static_cast<int>(c.tile.x)) + R"(","y_no":")" +
                  std::to_string(static_cast<int>(c.tile.y)) + R"(","obj_no":")" + std::to_string(c.no) +
                  R"(","obj_dir":")" + std::to_string(c.type % 2) + "\"";
        // Tiles and walls have nothing beyond the common members, and a comma with nothing after
        // it would make the text invalid JSON.
        if (*c.record) record += std::string(",") + c.record;
        // Appended in table order, so the comparison also requires the writer to keep the order of
        // the list within each category.
        expected[c.category].append(parse(record + "}"));
    }
    ASSERT_TRUE(Factory::saveGameLoginData(objects));
    EXPECT_EQ(saved(), expected);
    // Repeats one value from the comparison above on its own, because rounding would give "2"
    // here.
    EXPECT_EQ(saved()["farm_factory"][1]["x_no"], "1") << "the fraction is cut off";
}

TEST_F(SaveGameLoginDataTest, OnlyUnwrittenObjectsGiveNullCategoriesAndNoneGivesTheHeadAlone) {
    // The list is not empty but holds nothing that is written, so the categories are there with
    // null values.
    ASSERT_TRUE(Factory::saveGameLoginData({place(store, 1001, 1001, {1, 1})}));
    Json::Value expected = head();
    for (const char* category : {"farm_factory", "farm_object", "farm_tile", "store_factory", "store_object",
                                 "store_stand", "store_wall", "store_tile", "store_wallobj"})
        expected[category] = Json::Value();
    EXPECT_EQ(saved(), expected);

    // An empty list gives no categories at all, and JsonCpp's comparison tells a missing member
    // from a null one. The second save also has to replace the first completely, or the nulls
    // would still be in the file.
    ASSERT_TRUE(Factory::saveGameLoginData({}));
    EXPECT_EQ(saved(), head());
}

TEST_F(SaveGameLoginDataTest, AFileThatCannotBeWrittenGivesFalseAndLeavesTheOldOne) {
    // Puts a complete document on the disk first, so there is an old file to lose.
    ASSERT_TRUE(Factory::saveGameLoginData({}));
    const std::string before = engine::FileUtils::getInstance()->getStringFromFile(path());
    // The file cannot be written whole, as on a full disk.
    FileSizeLimit full(64);
    // The head alone is longer than 64 bytes, so this document cannot be written in full and the
    // save must report it.
    EXPECT_FALSE(Factory::saveGameLoginData({place(farm, 310010100, 31, {1, 1})}));
    // Writing straight over the old file would leave it cut short. To pass, the new content may
    // take the file's place only once it is complete.
    EXPECT_EQ(engine::FileUtils::getInstance()->getStringFromFile(path()), before);
}

}  // namespace
