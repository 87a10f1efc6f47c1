// Installing objects on the own shop: the dispatcher by property type and the bodies it sends, the
// spending and its refund, award 2026, the replies of each kind (a door or tile replaced into
// storage), the store opening and install all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UserGameExchangeSupport.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "game/area/StoreArea.h"
#include "game/manager/AreaManager.h"
#include "game/manager/ClientAwardManager.h"
#include "game/manager/InvenObjectManager.h"
#include "game/manager/ServerManager.h"
#include "game/object/FixedObject.h"
#include "game/ui/popup/StoreOpenPopupLayer.h"
#include "scene/UserGame.h"
#include "support/TestPaths.h"

using namespace engine;

namespace {

using exchtest::kFrame;

// In these pairs the product number is the object number without its last two digits, as in
// 720010100 and 7200101, and the first two digits are the property type given in installRows().
// The two kOther tiles have no product because the tests place them directly and never buy them.
constexpr int kTable = 720010100, kTableProduct = 7200101;
constexpr int kDeco = 340010100, kDecoProduct = 3400101;
constexpr int kTile = 360010100, kTileProduct = 3600101, kOtherTile = 360020100;
constexpr int kWallTile = 750010100, kWallTileProduct = 7500101, kOtherWallTile = 750020100;
constexpr int kWallDeco = 770010100, kWallDecoProduct = 7700101;
constexpr int kKeep = 610010100, kKeepProduct = 6100101;
constexpr int kDoor = 820010100, kDoorProduct = 8200101;
constexpr int kRubyDoor = 820020100, kRubyDoorProduct = 8200201;
constexpr int kBuilding = 320010100, kBuildingProduct = 3200101;
// The area number the building opens. The constructor's SQL and the map written in SetUp must use
// the same number, or the opening finds no matching data.
constexpr int kStoreNo = 3;

// Fills one property row, leaving the remaining fields at their defaults. The function type is
// given just for the wall decoration.
objecttest::Row row(int no, int type, int fixedType, int functionType = 0) {
    objecttest::Row r;
    r.limitDays = 7;  // timed, so storage units keep their end times
    r.no = no;
    r.type = type;
    r.fixedType = fixedType;
    r.functionType = functionType;
    return r;
}

std::vector<objecttest::Row> installRows() {
    return {row(kTable, 72, 8),       row(kDeco, 34, 3),     row(kTile, 36, 1),
            row(kOtherTile, 36, 1),   row(kWallTile, 75, 5), row(kOtherWallTile, 75, 5),
            row(kWallDeco, 77, 6, 3), row(kKeep, 61, 8),     row(kDoor, 82, 10),
            row(kRubyDoor, 82, 10),   row(kBuilding, 32, 4)};
}

// The second value is 2 for the products paid in gold and 4 for the ruby door, and the third is
// the price. Tests repeat some prices as plain numbers (table 200, tile 100, building 500), so a
// change here must be made there too.
std::vector<exchtest::Product> installProducts() {
    return {{kTableProduct, 2, 200, kTable},       {kDecoProduct, 2, 120, kDeco},
            {kTileProduct, 2, 100, kTile},         {kWallTileProduct, 2, 100, kWallTile},
            {kWallDecoProduct, 2, 120, kWallDeco}, {kKeepProduct, 2, 320, kKeep},
            {kDoorProduct, 2, 100, kDoor},         {kRubyDoorProduct, 4, 22, kRubyDoor},
            {kBuildingProduct, 2, 500, kBuilding}};
}

// Tests put an object into the shop with insert(), script a reply by script name, send the install
// and then advance the virtual clock. Single installs take the gauge road, where the reply is
// applied at 3 s and a failure drains until 6 s. Store opening and install all take the blocking
// road, where one step is enough.
class UserGameInstallTest : public exchtest::ShopTest {
protected:
    // The added SQL gives the building store 3 as its ability value and creates the area and
    // expansion rows of that store. takeStoreOpenNotices() checks limits taken from this expansion
    // row, so the two must be changed together.
    UserGameInstallTest()
        : ShopTest(installRows(), installProducts(),
                   "UPDATE t_object_property SET ability_value = " + std::to_string(kStoreNo) +
                       " WHERE no = " + std::to_string(kBuilding) +
                       ";\nINSERT INTO t_area VALUES (3, 'store 2', 2, 24, 24, 201, 1, 'null', 20, 15);\n"
                       "INSERT INTO t_expand VALUES (90, 'e', 3, 1, 20, 20, 2, 1, 3, 4);\n") {}
    // The base must be set up first. Award 2026 is put back to incomplete because the manager is a
    // singleton, and the journal is cleared last so that asserts() counts only lines logged by the
    // test itself.
    void SetUp() override {
        ShopTest::SetUp();
        areatest::writeMap(kStoreNo, 1, 20, 20);
        ClientAwardManager::getInstance()->setCompletedForInit(2026, false);
        engine::Journal::instance().clear("assert");
    }
    // The store-opening notices on the running scene, each checked for the limits of store 3's expansion
    // row (1 part-timer, 3 cook tables), then removed.
    static int takeStoreOpenNotices() {
        // The popups are collected first and removed in a second loop, since removing a child
        // while walking the scene's child list would change the list under the loop.
        std::vector<StoreOpenPopupLayer*> found;
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* p = dynamic_cast<StoreOpenPopupLayer*>(child)) found.push_back(p);
        for (StoreOpenPopupLayer* p : found) {
            engine::Node* list = p->getChildByName("list_table");
            // Missing nodes become null pointers here, so a changed layout fails the expectations
            // below instead of crashing the test.
            auto* alba = list ? dynamic_cast<engine::Label*>(list->getChildByName("alba_value")) : nullptr;
            auto* cook =
                list ? dynamic_cast<engine::Label*>(list->getChildByName("cooktable_value")) : nullptr;
            EXPECT_TRUE(alba && alba->getString() == "+1") << "the part-timer limit of store 3";
            EXPECT_TRUE(cook && cook->getString() == "+3") << "the cook-table limit of store 3";
            // Removal lets a test with several cases expect exactly one notice per case; otherwise
            // the second case would count the first one's popup again.
            p->removeFromParent();
        }
        return static_cast<int>(found.size());
    }
    // Counts the journal lines that contain the text, adding 1 for each match, so a test can tell
    // one report from a repeated one.
    static int asserts(const std::string& what) {
        int n = 0;
        for (const std::string& line : engine::Journal::instance().lines("assert"))
            n += line.find(what) != std::string::npos;
        return n;
    }
    // Sends the install and lets its reply (answered at once) be handled at 3 s.
    void installAndWait(FixedObject* o) {
        // The start is taken before sending, so the 3 s are measured from the request. The three
        // extra frames leave room for the frame in which the gauge completes.
        const double start = now();
        game->sendDataInstallObject(o);
        runUntil(start, 3.0 + 3 * kFrame);
    }
    const Json::Value* lastBody(const std::string& script) const {
        // Searches from the newest request backwards. The result points into `sent`, so it must
        // not be used after that list is cleared.
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
            if (it->script == script) return &it->body;
        return nullptr;
    }
    // The expected form of one entry in the install and remove lists: tile, number and direction
    // as integers. It reads the object's present position, so call it while the object still
    // stands where the request saw it.
    static Json::Value piece(FixedObject* o) {
        Json::Value e(Json::objectValue);
        e["x_no"] = static_cast<int>(o->getTileCoordNet().x);
        e["y_no"] = static_cast<int>(o->getTileCoordNet().y);
        e["obj_no"] = o->getNo();
        e["obj_dir"] = o->getDirection();
        return e;
    }
    // A placed object of the shop, kept by the test.
    FixedObject* placeAt(Area* area, int objectNo, const Vec2& tile, long endTime = 0) {
        // A null result is passed on, so callers have to assert on it before use.
        FixedObject* o = game->createObject(objectNo, false, endTime);
        if (!o) return nullptr;
        // The extra reference keeps the pointer valid after the shop takes the object off the
        // area, which the replacement tests need in order to ask whether it is gone.
        o->retain();
        held.push_back(o);
        o->setEndTime(endTime);
        area->placeObjectWithTileCoord(o, tile);
        return o;
    }
};

TEST_F(UserGameInstallTest, TheDispatcherPicksTheRequestByPropertyType) {
    struct Case {
        int objectNo, productNo;
        bool farm;
        const char* script;
        std::vector<std::string> keys;
    };
    // getMemberNames() returns the keys in sorted order, so these lists must stay alphabetical to
    // compare equal.
    const std::vector<std::string> objectKeys = {"area_no", "buy_type", "obj_dir", "obj_no", "obj_time",
                                                 "product", "session",  "user_id", "x_no",   "y_no"};
    // Types that can replace something send their tile and number inside the install and remove
    // lists, so those keys are absent from the top level.
    const std::vector<std::string> pieceKeys = {"area_no", "buy_type", "install", "product",
                                                "remove",  "session",  "user_id"};
    // Floor tile 36, wall tile 75 and door 82 use the list form; the others describe a single
    // object. The farm row shows that type 34 takes the ordinary object script there.
    const Case cases[] = {
        {kTable, kTableProduct, false, "10_object.php", objectKeys},
        {kDeco, kDecoProduct, true, "10_object.php", objectKeys},  // 34 is no floor tile
        {kTile, kTileProduct, false, "10_tile.php", pieceKeys},
        {kKeep, kKeepProduct, false, "10_stand.php", objectKeys},
        {kWallDeco, kWallDecoProduct, false, "10_wallobj.php", objectKeys},
        {kWallTile, kWallTileProduct, false, "10_wall.php", pieceKeys},
        {kDoor, kDoorProduct, false, "10_gate.php", pieceKeys},
    };
    // Moves two tiles on for each case, from 2 up to 14, so that no object lands on the one before
    // it.
    int x = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objectNo);
        // Emptied for each case, so that exactly one request is expected and it sits at index 0.
        sent.clear();
        FixedObject* o = insert(c.farm ? static_cast<Area*>(farm) : store, c.objectNo, c.productNo,
                                Vec2(static_cast<float>(x), 4));
        x += 2;
        ASSERT_NE(o, nullptr);
        game->sendDataInstallObject(o);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].script, c.script);
        EXPECT_EQ(sent[0].body.getMemberNames(), c.keys);
        EXPECT_EQ(sent[0].body["product"].asInt(), c.productNo);
        // Nothing here comes from storage, so buy_type is 0; the next test expects 1 for a stored
        // object.
        EXPECT_EQ(sent[0].body["buy_type"].asInt(), 0);
        EXPECT_EQ(sent[0].body["area_no"].asInt(), c.farm ? 1 : 2);
        EXPECT_TRUE(o->isNetworking());
        // The object must be free again just after 3 s. A failed install would still be draining
        // its gauge at this point.
        runUntil(now(), 3.0 + 3 * kFrame);
        EXPECT_FALSE(o->isNetworking());
    }
}

TEST_F(UserGameInstallTest, TheNormalInstallSendsItsBodyAndAppliesItsReply) {
    // The device clock stands at 1700000000, so every time crossing the wire is shifted by 100:
    // the end time 1700005000 is sent as 1700005100, and the replied 1700009100 is stored as
    // 1700009000.
    ServerManager::getInstance()->setServerTime(1700000000 + 100);  // server 100 s ahead
    const long endTime = 1700000000 + 5000;
    // Storage is counted per object number and end time, so the units must be filed under the same
    // end time the inserted object carries.
    InvenObjectManager::getInstance()->setNum(kTable, endTime, 2);
    FixedObject* o = insert(store, kTable, kTableProduct, Vec2(5, 6), true, endTime);
    ASSERT_NE(o, nullptr);
    replies["10_object.php"] =
        parse(R"({"result":"0","obj_state":"1","obj_time":"1700009100","touch_time":"0"})");
    const int gold = PlayerUser::getInstance()->getGold();
    game->sendDataInstallObject(o);
    const Json::Value* body = lastBody("10_object.php");
    ASSERT_NE(body, nullptr);
    Json::Value expected(Json::objectValue);
    expected["user_id"] = "player-1";
    expected["session"] = "sess-1";
    expected["area_no"] = 2;
    expected["x_no"] = static_cast<int>(o->getTileCoordNet().x);
    expected["y_no"] = static_cast<int>(o->getTileCoordNet().y);
    expected["obj_no"] = kTable;
    expected["obj_dir"] = o->getDirection();
    expected["product"] = kTableProduct;
    expected["buy_type"] = 1;
    // The cast names the integer type Json::Value accepts; a plain long need not match one of its
    // constructors on every platform.
    expected["obj_time"] = Json::Int64(endTime + 100);
    EXPECT_EQ(*body, expected);
    // The unit leaves storage at the moment of sending, before the reply: 2 becomes 1.
    EXPECT_EQ(InvenObjectManager::getInstance()->getNum(kTable, endTime), 1);
    EXPECT_EQ(PlayerUser::getInstance()->getGold(), gold) << "from storage: nothing paid";
    runUntil(now(), 3.0 + 3 * kFrame);
    // Once installed, the object no longer counts as a stored one, and its state and end time are
    // those of the reply.
    EXPECT_FALSE(o->getIsFromStorage());
    EXPECT_EQ(o->getState(), 1);
    EXPECT_EQ(o->getEndTime(), 1700009000);
}

TEST_F(UserGameInstallTest, AFailedInstallGivesBackExactlyWhatItSpent) {
    struct Case {
        const char* name;
        bool fromStorage;
    } cases[] = {{"bought", false}, {"from storage", true}};
    const long endTime = 1700000000 + 777;
    int x = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset for each case, so both start from 3 stored units whatever the previous case did.
        InvenObjectManager::getInstance()->setNum(kTable, endTime, 3);
        const int gold = PlayerUser::getInstance()->getGold();
        replies["10_object.php"] = parse(R"({"result":"4"})");
        FixedObject* o = insert(store, kTable, kTableProduct, Vec2(static_cast<float>(x), 8), c.fromStorage,
                                c.fromStorage ? endTime : 0);
        x += 2;
        ASSERT_NE(o, nullptr);
        const double start = now();
        game->sendDataInstallObject(o);
        // The cost is taken when the request is sent. A purchase takes 200 gold and leaves 3 units
        // stored; a stored object takes one unit, leaving 2, and no gold.
        EXPECT_EQ(PlayerUser::getInstance()->getGold(), c.fromStorage ? gold : gold - 200);
        EXPECT_EQ(InvenObjectManager::getInstance()->getNum(kTable, endTime), c.fromStorage ? 2 : 3);
        // At 3 s the failure is known but the object remains on the area, still locked, while the
        // gauge drains.
        runUntil(start, 3.0 + 3 * kFrame);
        EXPECT_TRUE(o->isNetworking()) << "the gauge drains for 3 s";
        EXPECT_TRUE(store->isObjectExist(o));
        // After the second 3 s the object is gone and both balances are back at their starting
        // values, so the purchase was not refunded as a unit nor the unit as gold.
        runUntil(start, 6.0 + 4 * kFrame);
        EXPECT_FALSE(o->isNetworking());
        EXPECT_FALSE(store->isObjectExist(o));
        EXPECT_EQ(PlayerUser::getInstance()->getGold(), gold);
        EXPECT_EQ(InvenObjectManager::getInstance()->getNum(kTable, endTime), 3);
        EXPECT_EQ(popupsShown(4), 0) << "no message on the gauge road";
    }
}

TEST_F(UserGameInstallTest, AwardTwentyTwentySixOnlyForARubyPurchase) {
    // The cases vary one condition at a time around the first: where the door comes from, what
    // currency it costs, and whether the award is already complete.
    struct Case {
        const char* name;
        int objectNo, productNo;
        bool fromStorage, completed;
        int reported;
    } cases[] = {
        {"bought with ruby", kRubyDoor, kRubyDoorProduct, false, false, 1},
        {"ruby door from storage", kRubyDoor, kRubyDoorProduct, true, false, 0},
        {"bought with gold", kDoor, kDoorProduct, false, false, 0},
        {"already complete", kRubyDoor, kRubyDoorProduct, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each case, because the first one reports the award and could otherwise
        // leave it complete for the rest.
        ClientAwardManager::getInstance()->setCompletedForInit(2026, c.completed);
        if (c.fromStorage) InvenObjectManager::getInstance()->setNum(c.objectNo, 0, 1);
        FixedObject* o = insert(store, c.objectNo, c.productNo, Vec2(2, 0), c.fromStorage);
        ASSERT_NE(o, nullptr);
        // Cleared after insert() so that the count covers the install alone.
        sent.clear();
        installAndWait(o);
        EXPECT_EQ(sentCount("9_award_complete.php"), c.reported);
        EXPECT_FALSE(o->getIsFromStorage());
        // A door replaces another one anywhere on the area, so leaving this one would turn the
        // next case into a replacement.
        store->unplaceObject(o);
    }
}

TEST_F(UserGameInstallTest, ADoorOrTileReplacedGoesIntoStorage) {
    // The old door stands at (2, 0) and the new one goes to (8, 0), so position does not matter
    // for doors. A tile is replaced only by one on the same spot, here (4, 4).
    struct Case {
        const char* name;
        int oldNo, newNo, newProduct;
        Vec2 oldTile, newTile;
        const char* script;
    } cases[] = {
        {"door anywhere on the area", kDoor, kRubyDoor, kRubyDoorProduct, Vec2(2, 0), Vec2(8, 0),
         "10_gate.php"},
        {"tile under the new one", kOtherTile, kTile, kTileProduct, Vec2(4, 4), Vec2(4, 4), "10_tile.php"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const long oldEnd = 1700000000 + 4242;
        FixedObject* old = placeAt(store, c.oldNo, c.oldTile, oldEnd);
        ASSERT_NE(old, nullptr);
        ASSERT_TRUE(store->isObjectExist(old));
        // Starts the old object's own entry at zero, so the 1 expected at the end can only be the
        // replaced piece.
        InvenObjectManager::getInstance()->setNum(c.oldNo, oldEnd, 0);
        FixedObject* o = insert(store, c.newNo, c.newProduct, c.newTile);
        ASSERT_NE(o, nullptr);
        sent.clear();
        replies[c.script] = parse(R"({"result":"0","obj_time":"0"})");
        game->sendDataInstallObject(o);
        const Json::Value* body = lastBody(c.script);
        ASSERT_NE(body, nullptr);
        ASSERT_EQ((*body)["remove"].size(), 1u);
        // Compared while the old object is still placed, as piece() reads its tile and direction
        // from the object.
        EXPECT_EQ((*body)["remove"][0], piece(old));
        ASSERT_EQ((*body)["install"].size(), 1u);
        EXPECT_EQ((*body)["install"][0], piece(o));
        EXPECT_TRUE(store->isObjectExist(old)) << "stays until the reply";
        runUntil(now(), 3.0 + 3 * kFrame);
        EXPECT_FALSE(store->isObjectExist(old));
        EXPECT_TRUE(store->isObjectExist(o));
        // The replaced piece is filed under its own end time, 1700004242, so a timed object keeps
        // its remaining life in storage.
        EXPECT_EQ(InvenObjectManager::getInstance()->getNum(c.oldNo, oldEnd), 1);
        // Takes the new piece off again so the next case starts without it.
        store->unplaceObject(o);
    }
}

TEST_F(UserGameInstallTest, ATileOnAFreeTileRemovesNothing) {
    FixedObject* o = insert(store, kTile, kTileProduct, Vec2(9, 9));
    ASSERT_NE(o, nullptr);
    installAndWait(o);
    const Json::Value* body = lastBody("10_tile.php");
    ASSERT_NE(body, nullptr);
    // Checked as well as the size because a missing member reads as null, whose size is also 0.
    // The request must carry an empty list.
    EXPECT_TRUE((*body)["remove"].isArray());
    EXPECT_EQ((*body)["remove"].size(), 0u);
    EXPECT_TRUE(store->isObjectExist(o));
    EXPECT_FALSE(o->getIsFromStorage());
}

TEST_F(UserGameInstallTest, TheWallDecorationTakesItsTouchTime) {
    // Server and device time are made equal, so the replied touch time is expected unchanged as
    // the produce end time.
    ServerManager::getInstance()->setServerTime(1700000000);
    replies["10_wallobj.php"] = parse(R"({"result":"0","obj_time":"0","touch_time":"1700003600"})");
    FixedObject* o = insert(store, kWallDeco, kWallDecoProduct, Vec2(3, 0));
    ASSERT_NE(o, nullptr);
    installAndWait(o);
    EXPECT_FALSE(o->isNetworking());
    EXPECT_EQ(o->getProduceEndTime(), 1700003600);
}

// ----- Store opening -----

Json::Value storeReply(int infoNo, int background) {
    // Builds a successful opening reply with the store's info and four records. Three of them name
    // the store in infoNo and one names store 9, so the built area must end up with 3 objects.
    Json::Value reply(Json::objectValue);
    reply["result"] = "0";
    Json::Value info(Json::objectValue);
    info["no"] = std::to_string(infoNo);
    info["level"] = "1";
    info["obj_no"] = std::to_string(background);
    info["obj_date"] = "0";
    reply["store_info"].append(info);
    // One placed object as the reply lists it, with numbers as text. The same form serves objects,
    // stands and tiles; the list it is put in tells the kind.
    auto record = [](int store, int no, int x, int y, int state) {
        Json::Value r(Json::objectValue);
        r["store_no"] = std::to_string(store);
        r["obj_no"] = std::to_string(no);
        r["x_no"] = std::to_string(x);
        r["y_no"] = std::to_string(y);
        r["obj_dir"] = "1";
        r["obj_state"] = std::to_string(state);
        r["obj_time"] = "0";
        return r;
    };
    reply["store_object"].append(record(infoNo, kTable, 3, 3, 0));
    reply["store_object"].append(record(9, kTable, 5, 5, 0));  // no such store: skipped
    reply["store_stand"].append(record(infoNo, kKeep, 6, 6, 0));
    reply["store_tile"].append(record(infoNo, kTile, 1, 1, 0));
    return reply;
}

TEST_F(UserGameInstallTest, TheStoreOpeningBuildsTheNewStore) {
    // The two cases differ only in the background number of the reply: 0 for none given, and 202.
    // Neither may log a mismatch, since the info names the store the building opens.
    struct Case {
        const char* name;
        int infoNo, background, asserted;
    } cases[] = {
        {"background 0", kStoreNo, 0, 0},
        {"own background", kStoreNo, 202, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeamLog::getInstance()->clear();
        engine::Journal::instance().clear("assert");
        // The area opened by the previous case is removed, so the one found later was built by
        // this case's reply.
        if (Area* old = AreaManager::getInstance()->getArea(kStoreNo))
            AreaManager::getInstance()->removeArea(old);
        engine::FileUtils::getInstance()->setSearchPaths(
            {std::string(GAME_RES_DIR) + "/"});  // the sample art
        replies["10_store.php"] = storeReply(c.infoNo, c.background);
        FixedObject* building = insert(farm, kBuilding, kBuildingProduct, Vec2(8, 8));
        ASSERT_NE(building, nullptr);
        // Starts in the insert state so that the normal state expected after the opening proves a
        // change.
        game->setState(UserGame::kStateInsert);
        const int gold = PlayerUser::getInstance()->getGold();
        sent.clear();
        game->sendDataInstallObject(building);
        ASSERT_EQ(sentCount("10_store.php"), 1);
        // Compared with an ordinary object there is no obj_time here.
        EXPECT_EQ(sent[0].body.getMemberNames(),
                  (std::vector<std::string>{"area_no", "buy_type", "obj_dir", "obj_no", "product", "session",
                                            "user_id", "x_no", "y_no"}));
        EXPECT_FALSE(building->isNetworking()) << "the blocking road shows no gauge";
        // The blocking request has its reply handled in the next step, without the 3 s wait.
        TestDriver::step();
        Area* opened = AreaManager::getInstance()->getArea(kStoreNo);
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(farm->isObjectExist(building));
        EXPECT_FALSE(building->getIsFromStorage());
        // Gold is read before the send, so this is the building's price of 500 and nothing else.
        EXPECT_EQ(PlayerUser::getInstance()->getGold(), gold - 500);
        EXPECT_EQ(opened->getObjectList().size(), 3u) << "the record of store 9 is skipped";
        EXPECT_EQ(game->getState(), UserGame::kStateNormal);
        // Opening also moves the player into the new store, so it is now the current area.
        EXPECT_EQ(AreaManager::getInstance()->getCurrArea(), opened);
        EXPECT_EQ(takeStoreOpenNotices(), 1);
        EXPECT_EQ(asserts("store_info names another store"), c.asserted);
    }
}

TEST_F(UserGameInstallTest, AMismatchedStoreInfoIsLoggedAndApplied) {
    // The building opens store 3; the reply builds store 2 all the same.
    AreaManager::getInstance()->removeArea(store);
    // The info and three of the records name store 2, whose area was removed above. An area 2
    // found afterwards must therefore come from this reply.
    replies["10_store.php"] = storeReply(2, 0);
    FixedObject* building = insert(farm, kBuilding, kBuildingProduct, Vec2(8, 8));
    ASSERT_NE(building, nullptr);
    game->sendDataInstallObject(building);
    TestDriver::step();
    Area* built = AreaManager::getInstance()->getArea(2);
    ASSERT_NE(built, nullptr);
    EXPECT_NE(built, store);
    // The records are matched against the store in the reply's info, not the one the building
    // opens, so the three for store 2 are placed and the one for store 9 is dropped.
    EXPECT_EQ(built->getObjectList().size(), 3u);
    EXPECT_EQ(asserts("store_info names another store"), 1);
    EXPECT_EQ(takeStoreOpenNotices(), 1);
}

TEST_F(UserGameInstallTest, AFailedStoreOpeningShowsItsCodeAndSpendsNothing) {
    replies["10_store.php"] = parse(R"({"result":"3"})");
    FixedObject* building = insert(farm, kBuilding, kBuildingProduct, Vec2(8, 8));
    ASSERT_NE(building, nullptr);
    const int gold = PlayerUser::getInstance()->getGold();
    game->sendDataInstallObject(building);
    TestDriver::step();
    // Unlike the gauge road, the blocking road reports the failure in a popup with the reply's
    // code.
    EXPECT_EQ(popupsShown(3), 1);
    EXPECT_EQ(PlayerUser::getInstance()->getGold(), gold);
    // The building does not stay on the farm, and store 3 must not exist after a refused opening.
    EXPECT_FALSE(farm->isObjectExist(building));
    EXPECT_EQ(AreaManager::getInstance()->getArea(kStoreNo), nullptr);
}

// ----- Install all -----

TEST_F(UserGameInstallTest, InstallAllUsesStorageFirstAndBuysTheRest) {
    // Five spots are filled in both cases. With 7 stored, 5 are used and 2 remain at no cost; with
    // 3 stored, all 3 are used and the other 2 are bought at 100 each, 200 gold.
    struct Case {
        const char* name;
        int stored, left, paid;
    } cases[] = {
        {"7 stored for 5 spots", 7, 2, 0},
        {"3 stored for 5 spots", 3, 0, 100 * 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Five tiles of another pattern; the new tile goes over one of them, so every one is replaced.
        std::vector<FixedObject*> pattern;
        // Puts the tiles side by side at x 2 to 6 on row 12, so they form the pattern that install
        // all replaces as one.
        for (int i = 0; i < 5; ++i)
            pattern.push_back(placeAt(store, kOtherTile, Vec2(static_cast<float>(2 + i), 12)));
        for (FixedObject* p : pattern) ASSERT_NE(p, nullptr);
        InvenObjectManager::getInstance()->setNum(kTile, 0, c.stored);
        // The replaced pattern starts with nothing stored, so the 5 units expected later are
        // exactly the tiles taken up.
        InvenObjectManager::getInstance()->setNum(kOtherTile, 0, 0);
        FixedObject* o = insert(store, kTile, kTileProduct, Vec2(2, 12), true);
        ASSERT_NE(o, nullptr);
        // Set so that the change to the menu state after a successful install all can be seen.
        game->setState(UserGame::kStateInsert);
        const int gold = PlayerUser::getInstance()->getGold();
        sent.clear();
        game->sendDataInstallObjectAll(o);
        const Json::Value* body = lastBody("10_tile_all.php");
        ASSERT_NE(body, nullptr);
        EXPECT_EQ((*body)["product"].asInt(), kTileProduct);
        // Both lists have five entries: the spot under the new tile counts as replaced too.
        EXPECT_EQ((*body)["install"].size(), 5u);
        EXPECT_EQ((*body)["remove"].size(), 5u);
        TestDriver::step();
        // Stock and gold are checked after the reply, together with the five old tiles that moved
        // into storage.
        EXPECT_EQ(InvenObjectManager::getInstance()->getNum(kTile, 0), c.left);
        EXPECT_EQ(InvenObjectManager::getInstance()->getNum(kOtherTile, 0), 5);
        EXPECT_EQ(PlayerUser::getInstance()->getGold(), gold - c.paid);
        for (FixedObject* p : pattern) EXPECT_FALSE(store->isObjectExist(p));
        // Looks up the tile of type 36 on each of the five spots and counts those of the new
        // pattern, so a spot left empty or with the old tile lowers the sum.
        int placed = 0;
        for (int i = 0; i < 5; ++i) {
            FixedObject* under = store->findUnderObject(36, 2 + i, 12, o->getDirection());
            placed += under && under->getNo() == kTile;
        }
        EXPECT_EQ(placed, 5);
        EXPECT_EQ(game->getState(), UserGame::kStateSelectMenu);
        // Clears the row for the second case, which lays the old pattern on the same spots.
        for (int i = 0; i < 5; ++i)
            if (FixedObject* t = store->findUnderObject(36, 2 + i, 12, o->getDirection()))
                store->unplaceObject(t);
    }
}

TEST_F(UserGameInstallTest, WallInstallAllSendsRealCoordinatesAndIntegerRemovals) {
    std::vector<FixedObject*> pattern;
    for (int i = 0; i < 3; ++i)
        pattern.push_back(placeAt(store, kOtherWallTile, Vec2(static_cast<float>(3 + i), 0)));
    for (FixedObject* p : pattern) ASSERT_NE(p, nullptr);
    // Three units for three spots, so storage ends at 0 and nothing has to be bought.
    InvenObjectManager::getInstance()->setNum(kWallTile, 0, 3);
    FixedObject* o = insert(store, kWallTile, kWallTileProduct, Vec2(3, 0), true);
    ASSERT_NE(o, nullptr);
    // The spots are taken before the request is sent, while the old pattern still stands. They are
    // the reference for the request's entries, which must come in the same order.
    const std::vector<BatchInfo> spots = store->findBatchInfoList(o);
    ASSERT_EQ(spots.size(), 3u);
    game->sendDataInstallObjectAll(o);
    const Json::Value* body = lastBody("10_wall_all.php");
    ASSERT_NE(body, nullptr);
    ASSERT_EQ((*body)["install"].size(), 3u);
    ASSERT_EQ((*body)["remove"].size(), 3u);
    for (Json::ArrayIndex i = 0; i < 3; ++i) {
        const Json::Value& e = (*body)["install"][i];
        // Converts the spot to the coordinates used in requests. The 5 is the fixed type both wall
        // tiles have in installRows().
        const Vec2 net = store->convertToNetPoint(
            5, Vec2(static_cast<float>(spots[i].tileX), static_cast<float>(spots[i].tileY)));
        EXPECT_TRUE(e["x_no"].isDouble());
        EXPECT_TRUE(e["y_no"].isDouble());
        // The sent value must be the float coordinate widened to double. A value rounded to a few
        // decimals on the way would not compare equal.
        EXPECT_DOUBLE_EQ(e["x_no"].asDouble(), net.x);
        EXPECT_DOUBLE_EQ(e["y_no"].asDouble(), net.y);
        EXPECT_EQ(e["obj_no"].asInt(), kWallTile);
        // The removed pieces come in their own list and carry the number of the old pattern, not
        // that of the new tile.
        const Json::Value& r = (*body)["remove"][i];
        EXPECT_TRUE(r["x_no"].isInt());
        EXPECT_EQ(r["obj_no"].asInt(), kOtherWallTile);
    }
    TestDriver::step();
    // The three stored tiles are used up and the three old ones take their place in storage.
    EXPECT_EQ(InvenObjectManager::getInstance()->getNum(kWallTile, 0), 0);
    EXPECT_EQ(InvenObjectManager::getInstance()->getNum(kOtherWallTile, 0), 3);
}

// A table is neither a floor tile nor a wall tile, so the call ends with one journal line and no
// request.
TEST_F(UserGameInstallTest, InstallAllOfAnotherKindSendsNothing) {
    FixedObject* o = insert(store, kTable, kTableProduct, Vec2(3, 3));
    ASSERT_NE(o, nullptr);
    sent.clear();
    game->sendDataInstallObjectAll(o);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(asserts("install all of an object"), 1);
}

TEST_F(UserGameInstallTest, AFailedInstallAllShowsItsCodeAndChangesNothing) {
    // An empty object has no result, which is handled as failure code 1, the same as for the batch
    // harvest.
    replies["10_tile_all.php"] = parse("{}");
    InvenObjectManager::getInstance()->setNum(kTile, 0, 4);
    FixedObject* o = insert(store, kTile, kTileProduct, Vec2(3, 3), true);
    ASSERT_NE(o, nullptr);
    game->setState(UserGame::kStateInsert);
    game->sendDataInstallObjectAll(o);
    TestDriver::step();
    EXPECT_EQ(popupsShown(1), 1);
    // The four stored tiles are still there and the scene remains in the insert state, so the
    // player is not thrown out of placing the tile.
    EXPECT_EQ(InvenObjectManager::getInstance()->getNum(kTile, 0), 4);
    EXPECT_EQ(game->getState(), UserGame::kStateInsert);
}

}  // namespace
