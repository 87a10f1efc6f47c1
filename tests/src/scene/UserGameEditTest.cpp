// Moving, selling and storing placed objects of the own shop, store-all and the keep-duplicated chain.
#include <gtest/gtest.h>

#include "OwnShopActionFixture.h"
#include "db/ObjectPropertyData.h"
#include "game/character/Character.h"
#include "game/manager/InvenEmployeeManager.h"
#include "game/manager/InvenObjectManager.h"

using namespace engine;
using shoptest::OwnShopActionTest;

namespace {

// Drives the own shop's edit mode against scripted replies and checks three things together: the
// request body, what the shop holds afterwards, and which local notifications are pending. Each
// test logs in with enter(), takes a placed object from the farm (area 1) or the store (area 2),
// sends one action, then steps or advances the virtual clock so the reply is handled. Moves and
// store-all settle within one step, while selling or storing a single object waits for its gauge.
// The duplicated-object chain runs inside the login itself, so those tests examine what enter()
// already sent.
class UserGameEditTest : public OwnShopActionTest {
protected:
    // Picks the object up and puts it, still floating, on `tile`.
    static void moveTo(Area* a, FixedObject* o, const Vec2& tile) {
        // Picking up comes first, so the area holds the object as its edited one when the tile
        // changes. Both coordinates are then set: the tile is where the object ends up on the
        // area, the net point is what the request reports as new_x and new_y. The conversion needs
        // the fixed type as well as the tile.
        a->editObject(o);
        o->setTileCoord(tile);
        o->setTileCoordNet(a->convertToNetPoint(o->getFixedType(), tile));
    }
    // Storage is counted per object number and end time together, so a caller has to pass the end
    // time the object had when it was put away.
    static int stored(int no, int64_t endTime) {
        return InvenObjectManager::getInstance()->getNum(no, static_cast<long>(endTime));
    }
};

// ----- Move -----

TEST_F(UserGameEditTest, MovingACookingStationMovesItsNotificationToTheNewTile) {
    ASSERT_NE(enter(), nullptr);
    Area* store = area(2);
    auto* grill = dynamic_cast<FixedObjectCook*>(placed(store, 510010100));
    ASSERT_NE(grill, nullptr);
    // Gives the grill a running production, and with it a pending notification whose end time the
    // move has to preserve.
    cook(grill, 600);
    ASSERT_EQ(grill->getState(), 2);
    const int oldId = grill->getLocalPushId();
    ASSERT_TRUE(pushed(oldId));
    // Copied before moveTo() overwrites the net coordinates; the request must still report this
    // point as old_x and old_y.
    const Vec2 oldNet = grill->getTileCoordNet();
    game->setState(UserGame::kStateEdit);
    moveTo(store, grill, Vec2(6, 1));
    const Vec2 newNet = grill->getTileCoordNet();
    // Drops the login's requests, so the count below covers the move alone.
    sent.clear();

    game->sendDataEditObject(grill, nullptr);
    TestDriver::step();
    ASSERT_EQ(sentCount("11_edit.php"), 1);
    const Json::Value body = lastBody("11_edit.php");
    expectPlayerAndSession(body);
    EXPECT_EQ(body["area_no"].asInt(), 2);
    EXPECT_EQ(body["obj_no"].asInt(), 510010100);
    EXPECT_EQ(body["old_x"].asInt(), static_cast<int>(oldNet.x));
    EXPECT_EQ(body["old_y"].asInt(), static_cast<int>(oldNet.y));
    EXPECT_EQ(body["new_x"].asInt(), static_cast<int>(newNet.x));
    EXPECT_EQ(body["new_y"].asInt(), static_cast<int>(newNet.y));
    EXPECT_EQ(body["new_dir"].asInt(), grill->getDirection());
    // An absent field would also have size 0, so the array check is what proves that an empty list
    // was really sent.
    EXPECT_TRUE(body["remove"].isArray());
    EXPECT_EQ(body["remove"].size(), 0u);

    EXPECT_TRUE(store->isObjectExist(grill)) << "placed where it now stands";
    EXPECT_EQ(grill->getTileCoord(), Vec2(6, 1));
    EXPECT_EQ(store->getEditedObject(), nullptr);
    EXPECT_EQ(game->getState(), UserGame::kStateSelectMenu);
    const int newId = grill->getLocalPushId();
    // The id changes with the tile. If both ids were equal, the next two expectations would
    // contradict each other, so the test stops here instead.
    ASSERT_NE(newId, oldId);
    EXPECT_FALSE(pushed(oldId));
    EXPECT_TRUE(pushed(newId));
    EXPECT_EQ(pushTime(newId), grill->getProduceEndTime()) << "the same end time";
}

// On a failed reply nothing is committed: the grill remains the area's edited object, edit mode
// stays on and the notification keeps its old id. The player can therefore try another tile.
TEST_F(UserGameEditTest, AFailedMoveShowsTheCodeAndLeavesTheObjectPickedUp) {
    ASSERT_NE(enter(), nullptr);
    Area* store = area(2);
    FixedObject* grill = placed(store, 510010100);
    ASSERT_NE(grill, nullptr);
    const int oldId = grill->getLocalPushId();
    game->setState(UserGame::kStateEdit);
    moveTo(store, grill, Vec2(6, 1));
    replies["11_edit.php"] = parse(R"({"result":"3"})");
    game->sendDataEditObject(grill, nullptr);
    TestDriver::step();
    EXPECT_EQ(popupsShown(3), 1);
    EXPECT_EQ(store->getEditedObject(), grill);
    EXPECT_EQ(game->getState(), UserGame::kStateEdit);
    EXPECT_TRUE(pushed(oldId)) << "the notification stays where it was";
}

TEST_F(UserGameEditTest, AFloorTileMovedOntoAnotherStoresTheOneUnderAndTheNextObjectIsPickedUp) {
    ASSERT_NE(enter(), nullptr);
    Area* store = area(2);
    FixedObject* under = placed(store, 740010100);
    ASSERT_NE(under, nullptr);
    const Vec2 underTile = under->getTileCoord();
    const Vec2 underNet = under->getTileCoordNet();
    FixedObject* tile = game->createObject(740010100, false, 0);
    ASSERT_NE(tile, nullptr);
    // The second tile starts one step away diagonally, so both floor tiles stand on the area until
    // the move puts one over the other.
    store->placeObjectWithTileCoord(tile, underTile + Vec2(1, 1));
    FixedObject* next = placed(store, 610010100);
    ASSERT_NE(next, nullptr);
    // Read while the tile is still placed, because this end time is half of the key under which
    // storage will count it.
    const int64_t underEnd = under->getEndTime();
    const int before = stored(740010100, underEnd);
    game->setState(UserGame::kStateEdit);
    moveTo(store, tile, underTile);
    sent.clear();

    // The second argument is the object to pick up after a successful move. Passing null, as in
    // the first test, ends in the select menu; passing one keeps edit mode on.
    game->sendDataEditObject(tile, next);
    TestDriver::step();
    const Json::Value remove = lastBody("11_edit.php")["remove"];
    ASSERT_EQ(remove.size(), 1u);
    EXPECT_EQ(remove[0]["obj_no"].asInt(), 740010100);
    EXPECT_EQ(remove[0]["x_no"].asInt(), static_cast<int>(underNet.x));
    EXPECT_EQ(remove[0]["y_no"].asInt(), static_cast<int>(underNet.y));

    EXPECT_EQ(stored(740010100, underEnd), before + 1) << "the tile underneath went into storage";
    // Two tiles of this number stood here before the move. One left, together with the lookup
    // below, shows that the moved tile survived and the covered one went.
    EXPECT_EQ(store->getObjectListByNo(740010100).size(), 1u);
    EXPECT_EQ(store->findObject(740010100, underTile), tile);
    EXPECT_EQ(store->getEditedObject(), next);
    EXPECT_EQ(game->getState(), UserGame::kStateEdit);
}

// ----- Sell and store from edit mode -----

struct SellCase {
    const char* name;
    const char* reply;
    // Expected outcome: true means the stand goes, its price is paid and its seller is stored;
    // false means all three stay as they were.
    bool sold;
};

class SellStand : public UserGameEditTest, public ::testing::WithParamInterface<SellCase> {};

TEST_P(SellStand, PaysItsGoldAndSendsItsSellerToStorageOnlyOnSuccess) {
    const SellCase& c = GetParam();
    ASSERT_NE(enter(), nullptr);
    Area* store = area(2);
    FixedObject* stand = placed(store, 710010100);
    ASSERT_NE(stand, nullptr);
    Employee* seller = stand->getEmployee();
    ASSERT_NE(seller, nullptr);
    // The seller's number and end time are taken before the sale, since the stand and its seller
    // may be gone when storage is counted.
    const int sellerNo = seller->getNo();
    const long sellerEnd = seller->getEndTime();
    InvenEmployeeManager* employees = InvenEmployeeManager::getInstance();
    const int sellersBefore = employees->getNum(sellerNo, sellerEnd);
    ASSERT_NE(stand->getPropertyData(), nullptr);
    const int price = stand->getPropertyData()->getSellCostGold();
    ASSERT_GT(price, 0);
    PlayerUser::getInstance()->setGold(1000);
    replies["15_sell_object_edit.php"] = parse(c.reply);
    sent.clear();

    game->sendDataSellObjectEdit(stand);
    // The request goes out inside the call, before any frame runs; only the handling of its reply
    // waits for the gauge.
    const Json::Value body = lastBody("15_sell_object_edit.php");
    expectPlayerAndSession(body);
    EXPECT_EQ(body["area_no"].asInt(), 2);
    EXPECT_EQ(body["x_no"].asInt(), 3);
    EXPECT_EQ(body["y_no"].asInt(), 3);
    EXPECT_EQ(body["obj_dir"].asInt(), 1);
    EXPECT_EQ(body["obj_no"].asInt(), 710010100);
    EXPECT_TRUE(stand->isNetworking());
    TestDriver::advance(1.0f);
    EXPECT_TRUE(store->isObjectExist(stand)) << "nothing before the gauge is full";
    // Makes 3.2 s in all, just past the 3 s the gauge needs to fill, so a success has been carried
    // out by now. A failure needs about 3 s more to drain, which the next line covers at 6.4 s.
    TestDriver::advance(2.2f);
    if (!c.sold) TestDriver::advance(3.2f);  // the gauge runs back
    EXPECT_EQ(store->isObjectExist(stand), !c.sold);
    // For the reply without a result, this also shows that its gold of 5 is not credited: the
    // purse stays at 1000.
    EXPECT_EQ(PlayerUser::getInstance()->getGold(), 1000 + (c.sold ? price : 0));
    EXPECT_EQ(employees->getNum(sellerNo, sellerEnd), sellersBefore + (c.sold ? 1 : 0));
    EXPECT_EQ(popupsShown(3), 0) << "the gauge road shows no popup";
    if (!c.sold) {
        EXPECT_FALSE(stand->isNetworking());
    }
}

INSTANTIATE_TEST_SUITE_P(Replies, SellStand,
                         ::testing::Values(SellCase{"Success", R"({"result":"0"})", true},
                                           SellCase{"Failure", R"({"result":"3"})", false},
                                           SellCase{"NoResult", R"({"gold":"5"})", false}),
                         [](const ::testing::TestParamInfo<SellCase>& i) {
                             // The case name becomes part of the test's name, so it may hold no
                             // spaces or punctuation.
                             return std::string(i.param.name);
                         });

TEST_F(UserGameEditTest, StoringAFieldNeverMovedCancelsTheNotificationOfItsCurrentTile) {
    ASSERT_NE(enter(), nullptr);
    Area* farm = area(1);
    auto* wheat = dynamic_cast<FixedObjectMaterial*>(placed(farm, 110010100));
    ASSERT_NE(wheat, nullptr);
    grow(wheat, 300);
    const int id = wheat->getLocalPushId();
    ASSERT_TRUE(pushed(id));
    // Guards the point of the test: if both ids were the same, cancelling by the previous tile
    // would pass too.
    ASSERT_NE(wheat->getPrevLocalPushId(), id) << "no move began: the previous tile is not this one";
    const int before = stored(110010100, wheat->getEndTime());
    // Kept for the count after storing, when the field is off its area.
    const int64_t end = wheat->getEndTime();
    sent.clear();

    game->sendDataKeepObjectEdit(wheat);
    const Json::Value body = lastBody("12_inven_object_put.php");
    expectPlayerAndSession(body);
    EXPECT_EQ(body["area_no"].asInt(), 1);
    EXPECT_EQ(body["x_no"].asInt(), 2);
    EXPECT_EQ(body["y_no"].asInt(), 2);
    EXPECT_EQ(body["obj_no"].asInt(), 110010100);
    TestDriver::advance(3.2f);
    EXPECT_FALSE(farm->isObjectExist(wheat));
    EXPECT_EQ(stored(110010100, end), before + 1);
    EXPECT_FALSE(pushed(id));
}

// ----- Store all -----

TEST_F(UserGameEditTest, StoreAllStoresTheListedStandsAndSkipsAnEntryNamingNoObject) {
    ASSERT_NE(enter(), nullptr);
    Area* store = area(2);
    FixedObject* first = placed(store, 610010100);
    FixedObject* second = placed(store, 630010100);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const int fixedType = first->getFixedType();
    const int64_t firstEnd = first->getEndTime();
    const int64_t secondEnd = second->getEndTime();
    const int firstBefore = stored(610010100, firstEnd);
    const int secondBefore = stored(630010100, secondEnd);
    const size_t objects = store->getObjectList().size();

    // A failure first: the popup of the code, nothing stored.
    replies["12_inven_object_put_all.php"] = parse(R"({"result":"3","obj_list":[
        {"x_no":"0","y_no":"3","obj_no":"610010100","obj_dir":"1"}]})");
    // The failed reply lists a stand that does exist, so an unchanged object count proves the list
    // is ignored unless the result is 0.
    game->sendDataKeepObjectEditAll(2, fixedType);
    TestDriver::step();
    EXPECT_EQ(popupsShown(3), 1);
    EXPECT_EQ(store->getObjectList().size(), objects);

    replies["12_inven_object_put_all.php"] = parse(R"({"result":"0","obj_list":[
        {"x_no":"0","y_no":"3","obj_no":"610010100","obj_dir":"1"},
        {"x_no":"9","y_no":"9","obj_no":"610010100","obj_dir":"1"},
        {"x_no":"0","y_no":"4","obj_no":"630010100","obj_dir":"1"}]})");
    sent.clear();
    game->sendDataKeepObjectEditAll(2, fixedType);
    TestDriver::step();
    const Json::Value body = lastBody("12_inven_object_put_all.php");
    expectPlayerAndSession(body);
    EXPECT_EQ(body["area_no"].asInt(), 2);
    EXPECT_EQ(body["fixed_type"].asInt(), fixedType);
    // Three entries came back, but nothing stands at 9,9, so two objects leave. The bad entry sits
    // in the middle to show that the one after it is still handled.
    EXPECT_EQ(store->getObjectList().size(), objects - 2);
    EXPECT_EQ(placed(store, 610010100), nullptr);
    EXPECT_EQ(placed(store, 630010100), nullptr);
    EXPECT_EQ(stored(610010100, firstEnd), firstBefore + 1);
    EXPECT_EQ(stored(630010100, secondEnd), secondBefore + 1);
}

// ----- The keep-duplicated chain -----

TEST_F(UserGameEditTest, TheLoginStoresItsThreeDuplicatedObjectsOneAfterTheOther) {
    ASSERT_NE(enter(), nullptr);
    // The sent list is deliberately not cleared after enter(), because the login's own requests
    // are the subject here.
    ASSERT_EQ(sentCount("12_inven_object_put.php"), 3);
    std::vector<int> numbers;
    for (const shoptest::Sent& s : sent) {
        if (s.script != "12_inven_object_put.php") continue;
        expectPlayerAndSession(s.body);
        numbers.push_back(s.body["obj_no"].asInt());
    }
    // Comparing whole vectors checks the order as well as the numbers.
    EXPECT_EQ(numbers, (std::vector<int>{120010100, 370010100, 710010100}));
    EXPECT_TRUE(game->getDuplicatedObjects().empty());
    EXPECT_EQ(popupsShown(3), 0);
}

TEST_F(UserGameEditTest, TheDuplicatedChainStopsAtTheFirstFailure) {
    int puts = 0;
    // Must be set before enter(), which starts the chain. The counter rises only for the storing
    // script, so the first put gets the normal reply and the second gets result 3.
    onSend = [this, &puts](const std::string& script) {
        if (script == "12_inven_object_put.php" && ++puts == 2) replies[script] = parse(R"({"result":"3"})");
    };
    ASSERT_NE(enter(), nullptr);
    TestDriver::step();
    EXPECT_EQ(sentCount("12_inven_object_put.php"), 2) << "the third is never sent";
    EXPECT_EQ(popupsShown(3), 1);
    const auto& left = game->getDuplicatedObjects();
    // An object leaves the list only once its put succeeded: 120010100 is gone, while the refused
    // one stays in front of the one never sent.
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left.at(0)->getNo(), 370010100);
    EXPECT_EQ(left.at(1)->getNo(), 710010100);
    // The stored field shared its tile with the placed one: the notification of that tile is gone.
    FixedObject* wheat = placed(area(1), 110010100);
    ASSERT_NE(wheat, nullptr);
    EXPECT_FALSE(pushed(wheat->getLocalPushId()));
}

}  // namespace
