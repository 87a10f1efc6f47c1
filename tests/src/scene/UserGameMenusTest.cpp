// The insert and edit bars of a held object, the buy-enable check, the buy windows' answers and the
// shop and inventory picks, on the own shop logged in from the fixture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TapsFixture.h"
#include "db/DataDB.h"
#include "engine/TestDriver.h"
#include "engine/text/Label.h"
#include "game/manager/InvenObjectManager.h"
#include "game/manager/InvenUnit.h"
#include "game/manager/ObjectManager.h"
#include "game/manager/ServerManager.h"
#include "game/ui/inven/ObjectInvenLayer.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/shop/ObjectBatchBuyLayer.h"
#include "game/ui/shop/ObjectBuyLayer.h"
#include "game/user/PlayerUser.h"
#include "src/support/SceneQuery.h"

using engine::Vec2;

namespace {

// Sample rows: a table (type 72), a scarecrow of the farm (purity 2), a grill (cook station), a
// burger keep stand; product numbers are the object numbers' products in the sample.
constexpr int kTable = 720010100;
constexpr int kGrill = 510010100;
constexpr int kKeep = 610010100;
constexpr int kFloorTile = 740010100;
constexpr int kScarecrow = 340010100;
constexpr int kStorehouse = 310010100;    // type 31, own limit 1
constexpr int kTimedBalloon = 760020100;  // a store promotion balloon kept for 7 days

class UserGameMenusTest : public TapsFixture {
protected:
    // A new object picked in the shop, held over the current area.
    FixedObject* pick(Area* area, int objectNo, int productNo = 0) {
        // The area is made current first because the shop pick holds its object over the current
        // area. The callback takes the product before the object, the other way round from this
        // helper. Null comes back when nothing is held.
        AreaManager::getInstance()->setCurrAreaByNo(area->getNo());
        game->shopObjectItemCallback(productNo, objectNo);
        return area->getInsertedObject();
    }
    // The sample's object products are numbered after their objects.
    static int productOf(int objectNo) { return objectNo / 100; }
    // Install requests sent, of any kind.
    int installsSent() const {
        // A search from position 0 that must match at 0 is a prefix test, so 10_object.php and
        // 10_tile_all.php both count.
        int n = 0;
        for (const std::string& s : scripts) n += s.rfind("10_", 0) == 0;
        return n;
    }
    BasePopupLayer* shownBox() const {
        return testsupport::findNode<BasePopupLayer>(engine::Director::getInstance()->getRunningScene());
    }
};

TEST_F(UserGameMenusTest, ShopPickHoldsANewObjectInInsertMode) {
    // 4242 is not the table's product, which would be 7200101, so finding it again shows that the
    // number was passed through and not worked out from the object.
    FixedObject* held = pick(store, kTable, 4242);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->getNo(), kTable);
    EXPECT_EQ(held->getProductNo(), 4242);
    EXPECT_FALSE(held->getIsFromStorage());
    EXPECT_EQ(game->getState(), UserGame::kStateInsert);
    EXPECT_EQ(held->getShownMenu(), 1);
}

// A stored unit picked by its text id is held from storage with its end time, then placed: the install
// takes exactly that unit out of storage and the placed object keeps the end time.
TEST_F(UserGameMenusTest, InventoryPickHoldsTheStoredUnitAndPlacesIt) {
    struct Case {
        const char* name;
        int objectNo;
        long endTime;  // 0 for an untimed object
    } cases[] = {{"timed balloon", kTimedBalloon, logintest::kNow + 86400}, {"untimed table", kTable, 0}};
    InvenObjectManager* storage = InvenObjectManager::getInstance();
    ServerManager* server = ServerManager::getInstance();
    AreaManager::getInstance()->setCurrAreaByNo(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before may have left an object held and the insert state on; both are undone so
        // that each case starts alike.
        store->uninsertObject();
        game->setState(UserGame::kStateNormal);
        // Two units are stored so that taking one leaves a countable 1, and a pick that already
        // spends one is noticed.
        storage->setNum(c.objectNo, c.endTime, 2);
        if (c.endTime > 0) storage->setNum(c.objectNo, c.endTime + 3600, 1);  // same number, other unit
        InvenUnit* unit = storage->get(c.objectNo, c.endTime);
        ASSERT_NE(unit, nullptr);

        game->invenObjectItemCallback(unit->getId());
        FixedObject* held = store->getInsertedObject();
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(held->getNo(), c.objectNo);
        EXPECT_TRUE(held->getIsFromStorage());
        EXPECT_EQ(static_cast<long>(held->getEndTime()), c.endTime);
        EXPECT_EQ(game->getState(), UserGame::kStateInsert);
        EXPECT_EQ(storage->getNum(c.objectNo, c.endTime), 2) << "the pick itself spends nothing";

        // The reply gives back the end time in the server's clock, converted just as the request
        // must carry it, so that the placed object can end up with the same local end time.
        replies["10_object.php"]["result"] = "0";
        replies["10_object.php"]["obj_state"] = "1";
        replies["10_object.php"]["obj_time"] = std::to_string(server->getTimeForServer(c.endTime));
        replies["10_object.php"]["touch_time"] = "0";
        clearRecords();
        // Set by hand so the test does not depend on whether the spot under the held object is
        // free.
        held->setPlaceEnabled(true);
        game->areaFixedObjectMenuCallback(store, held, 0);
        ASSERT_EQ(sentCount("10_object.php"), 1);
        expectObjectBody(body("10_object.php"), held);
        EXPECT_EQ(body("10_object.php")["obj_time"].asInt64(), server->getTimeForServer(c.endTime));
        EXPECT_EQ(storage->getNum(c.objectNo, c.endTime), 1) << "that unit taken out";
        if (c.endTime > 0) {
            EXPECT_EQ(storage->getNum(c.objectNo, c.endTime + 3600), 1) << "the other kept";
        }
        // Lets the installation run out. The stored count is read again afterwards because
        // finishing must not take a second unit.
        engine::TestDriver::advance(3.2f);
        EXPECT_EQ(held->getArea(), store);
        EXPECT_FALSE(held->isNetworking());
        EXPECT_FALSE(held->getIsFromStorage());
        EXPECT_EQ(static_cast<long>(held->getEndTime()), c.endTime);
        EXPECT_EQ(storage->getNum(c.objectNo, c.endTime), 1);
    }
}

TEST_F(UserGameMenusTest, InventoryPickOfAnUnknownIdHoldsNothing) {
    AreaManager::getInstance()->setCurrAreaByNo(2);
    store->uninsertObject();
    // From nothing at all to a number without a suffix, a number with a suffix that matches no
    // unit, and a text that does not start with a number.
    for (const std::string id : {"", "720010100", "720010100:5", "x:0"}) {
        game->invenObjectItemCallback(id);
        EXPECT_EQ(store->getInsertedObject(), nullptr) << id;
    }
}

TEST_F(UserGameMenusTest, ShopAndInventoryButtonsOpenEachOther) {
    AreaManager::getInstance()->setCurrAreaByNo(2);
    // The storage of the area's kind: the store's first tab is 121, the farm's 101.
    for (const auto& c : {std::make_pair(2, 121), std::make_pair(1, 101)}) {
        AreaManager::getInstance()->setCurrAreaByNo(c.first);
        game->shopInvenCallback();
        auto* inven = testsupport::findInRunningScene<ObjectInvenLayer>();
        ASSERT_NE(inven, nullptr);
        ASSERT_NE(inven->tabs().currentLayer(), nullptr);
        EXPECT_EQ(inven->tabs().currentLayer()->getTag(), c.second);
        // Removed so that the search in the next round cannot find this window again.
        inven->removeFromParent();
    }
}

// ----- The buy-enable check -----

struct BuyCase {
    const char* name;
    int objectNo;
    int areaNo;
    bool fromStorage;
    bool placeable;
    bool costLack;   // the player has no gold or ruby
    int stored;      // in the object inventory
    int areaPurify;  // farm only, -100 leaves it
    bool cookFull, keepFull;
    int expected;
};

class BuyEnable : public UserGameMenusTest, public ::testing::WithParamInterface<BuyCase> {};

// Builds the state a row describes around one held object and asks for the verdict once. Some rows
// put several obstacles in place at the same time, which fixes the order in which the check looks
// at them.
TEST_P(BuyEnable, DecidesInOrder) {
    const BuyCase& c = GetParam();
    Area* area = AreaManager::getInstance()->getArea(c.areaNo);
    FixedObject* held = game->createObject(c.objectNo, c.fromStorage, 0);
    ASSERT_NE(held, nullptr);
    held->setProductNo(productOf(c.objectNo));
    AreaManager::getInstance()->setCurrAreaByNo(c.areaNo);
    area->insertObject(held, false, false);
    held->setPlaceEnabled(c.placeable);
    if (c.costLack) {
        PlayerUser::getInstance()->setGold(0);
        PlayerUser::getInstance()->setRuby(0);
    } else {
        PlayerUser::getInstance()->setGold(100000000);
        PlayerUser::getInstance()->setRuby(100000);
    }
    InvenObjectManager::getInstance()->setNum(c.objectNo, 0, c.stored);
    if (c.areaPurify != -100) {
        // The held object is made to cost 3 purity in place of its own value, so the limit lies at
        // an area purity of 3.
        FixedObject::Values v = held->getValues();
        v.purify = -3;
        held->setValues(v);
        FixedObject* dirt = placeBare(area, 0, 1, 3);
        FixedObject::Values d;
        // The dirt makes up the difference to the wanted total: with the area at 10 and 2 wanted
        // it gets -8. The total is worked out again by refreshArea(), and the assertion proves
        // that it was met.
        d.purify = c.areaPurify - area->getPurify();
        dirt->setValues(d);
        area->refreshArea();
        ASSERT_EQ(area->getPurify(), c.areaPurify);
    }
    if (c.cookFull || c.keepFull) {
        for (int i = 0; i < 12; ++i) placeRow(area, c.cookFull ? kGrill : kKeep);
        area->refreshArea();
        ASSERT_TRUE(c.cookFull ? area->getIsCookStandFull() : area->getIsKeepStandFull());
    }
    EXPECT_EQ(game->checkFixedObjectBuyEnable(held), c.expected);
}

// NotPlaceable also lacks the money and still gives 1, so the place is judged before the price.
// NoneStored and Stored lack it too and give 3 and 0, so an object from storage is asked for its
// stock and not for its price. With a need of 3, an area purity of 2 gives 4 and a purity of 3
// passes.
INSTANTIATE_TEST_SUITE_P(
    Cases, BuyEnable,
    ::testing::Values(BuyCase{"Fine", kTable, 2, false, true, false, 0, -100, false, false, 0},
                      BuyCase{"NotPlaceable", kTable, 2, false, false, true, 0, -100, false, false, 1},
                      BuyCase{"PriceLacking", kTable, 2, false, true, true, 0, -100, false, false, 2},
                      BuyCase{"NoneStored", kTable, 2, true, true, true, 0, -100, false, false, 3},
                      BuyCase{"Stored", kTable, 2, true, true, true, 1, -100, false, false, 0},
                      BuyCase{"PurityTooLow", kScarecrow, 1, false, true, false, 0, 2, false, false, 4},
                      BuyCase{"PurityEnough", kScarecrow, 1, false, true, false, 0, 3, false, false, 0},
                      BuyCase{"CookStandsFull", kGrill, 2, false, true, false, 0, -100, true, false, 5},
                      BuyCase{"KeepStandsFull", kKeep, 2, false, true, false, 0, -100, false, true, 6}),
    [](const ::testing::TestParamInfo<BuyCase>& i) { return std::string(i.param.name); });

// ----- The insert bar -----

TEST_F(UserGameMenusTest, RotateAndCancel) {
    FixedObject* held = pick(store, kTable);
    ASSERT_NE(held, nullptr);
    const int direction = held->getDirection();
    // Menu id 2 turns the held object and id 1 gives it up; cancelling leads back to the select
    // menu and not to the normal state.
    game->areaFixedObjectMenuCallback(store, held, 2);
    EXPECT_NE(held->getDirection(), direction);
    EXPECT_EQ(sounds(60), 1);
    game->areaFixedObjectMenuCallback(store, held, 1);
    EXPECT_EQ(store->getInsertedObject(), nullptr);
    EXPECT_EQ(game->getState(), UserGame::kStateSelectMenu);
}

TEST_F(UserGameMenusTest, PlaceNotPlaceableDoesNothing) {
    FixedObject* held = pick(store, kTable);
    ASSERT_NE(held, nullptr);
    held->setPlaceEnabled(false);
    game->areaFixedObjectMenuCallback(store, held, 0);
    // Not a single call was logged, so the refusal comes before a request goes out, and the object
    // stays in hand for another try.
    EXPECT_TRUE(SeamLog::getInstance()->calls().empty());
    EXPECT_EQ(store->getInsertedObject(), held);
}

TEST_F(UserGameMenusTest, PlaceOffersAnotherOfTheSameProduct) {
    PlayerUser::getInstance()->setGold(100000000);
    FixedObject* held = pick(store, kTable, productOf(kTable));
    ASSERT_NE(held, nullptr);
    held->setPlaceEnabled(true);
    game->areaFixedObjectMenuCallback(store, held, 0);
    EXPECT_EQ(sentCount("10_object.php"), 1);
    FixedObject* next = store->getInsertedObject();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, held);
    EXPECT_EQ(next->getNo(), kTable);
    EXPECT_EQ(next->getProductNo(), held->getProductNo());
    EXPECT_EQ(next->getDirection(), held->getDirection());
    EXPECT_EQ(game->getState(), UserGame::kStateInsert);
}

struct LimitCase {
    const char* name;
    int objectNo;
    bool fromStorage;
    bool continued;  // a next object is held for another placement
    int state;
};

class OwnLimit : public UserGameMenusTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(OwnLimit, EndsOrGoesOnPlacing) {
    const LimitCase& c = GetParam();
    PlayerUser::getInstance()->setGold(100000000);
    PlayerUser::getInstance()->setRuby(100000);
    // One stored unit covers the single placement of the storage case, which still expects a next
    // object afterwards, with the stock used up.
    InvenObjectManager::getInstance()->setNum(c.objectNo, 0, 1);
    AreaManager::getInstance()->setCurrAreaByNo(1);
    FixedObject* held = game->createObject(c.objectNo, c.fromStorage, 0);
    ASSERT_NE(held, nullptr);
    held->setProductNo(productOf(c.objectNo));
    // The object is created and inserted here without the shop pick, so the insert state that the
    // pick would set has to be set by hand.
    game->setState(UserGame::kStateInsert);
    farm->insertObject(held, false, false);
    held->setPlaceEnabled(true);
    const int owned = ObjectManager::getInstance()->getObjectNumByGroupNo(held->getGroupNo());
    game->areaFixedObjectMenuCallback(farm, held, 0);
    EXPECT_EQ(installsSent(), 1);
    FixedObject* next = farm->getInsertedObject();
    EXPECT_EQ(next != nullptr && next != held, c.continued) << "owned before: " << owned;
    EXPECT_EQ(game->getState(), c.state);
}

// The storehouse may be owned once, so its first placement ends the round, while the same object
// out of storage goes on. The scarecrow has no limit to stop it.
INSTANTIATE_TEST_SUITE_P(
    Cases, OwnLimit,
    ::testing::Values(LimitCase{"NoLimit", kScarecrow, false, true, 1},
                      LimitCase{"LimitReached", kStorehouse, false, false, 2},
                      LimitCase{"FromStorageIgnoresTheLimit", kStorehouse, true, true, 1}),
    [](const ::testing::TestParamInfo<LimitCase>& i) { return std::string(i.param.name); });

TEST(OwnLimitRule, CountsThePlacementBeingMade) {
    struct Case {
        bool fromStorage;
        int limit, owned;
        bool reached;
    };
    // The placement in progress counts as owned: with a limit of 5, four owned make 4 + 1 = 5 and
    // reach it, three make 4 and do not. A limit of 1 is reached with none owned. Limits of 0 and
    // -1 mean no limit, and an object from storage is exempt even with four owned of 5.
    for (const Case& c : {Case{false, 5, 4, true}, Case{false, 5, 3, false}, Case{false, 5, 7, true},
                          Case{false, 0, 100, false}, Case{false, -1, 3, false}, Case{true, 5, 4, false},
                          Case{false, 1, 0, true}}) {
        EXPECT_EQ(UserGame::isOwnLimitReached(c.fromStorage, c.limit, c.owned), c.reached)
            << c.fromStorage << " " << c.limit << " " << c.owned;
    }
}

TEST_F(UserGameMenusTest, PriceLackingShowsTheCostBox) {
    PlayerUser::getInstance()->setGold(0);
    PlayerUser::getInstance()->setRuby(0);
    FixedObject* held = pick(store, kTable, productOf(kTable));
    ASSERT_NE(held, nullptr);
    held->setPlaceEnabled(true);
    game->areaFixedObjectMenuCallback(store, held, 0);
    EXPECT_EQ(installsSent(), 0);
    EXPECT_EQ(anyPopups(), 1);
}

TEST_F(UserGameMenusTest, NoneStoredFormatsRow5501WithTheNameAndOffersTheBuyWindow) {
    // With nothing stored there is no unit to pick in the inventory, so the from-storage object is
    // created directly and inserted.
    InvenObjectManager::getInstance()->setNum(kTable, 0, 0);
    AreaManager::getInstance()->setCurrAreaByNo(2);
    FixedObject* held = game->createObject(kTable, true, 0);
    ASSERT_NE(held, nullptr);
    store->insertObject(held, false, false);
    held->setPlaceEnabled(true);
    game->areaFixedObjectMenuCallback(store, held, 0);
    BasePopupLayer* box = shownBox();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->getMsgLabel(), nullptr);
    const std::string name = held->getPropertyData()->getName();
    EXPECT_NE(box->getMsgLabel()->getString().find(name), std::string::npos)
        << box->getMsgLabel()->getString();
    EXPECT_EQ(box->getMsgLabel()->getString().find("%s"), std::string::npos);
    // Called directly, in place of a tap on the box, with no sender.
    game->popupInvenObjectLackBuyCallback(nullptr);
    auto* window = testsupport::findInRunningScene<ObjectBuyLayer>();
    ASSERT_NE(window, nullptr) << "the buy window of the object kind";
    ASSERT_NE(window->getSelectedListNode(), nullptr);
    // The window opens with the lacking object's product selected, 7200101 for object 720010100.
    EXPECT_EQ(window->getSelectedListNode()->getTag(), productOf(kTable));
}

// A stored count of -1 asks for exactly as many units as the batch search finds spots, and of
// buyWindowBuy the test reads only whether it is negative.
struct PlaceAllCase {
    const char* name;
    int stored;
    bool sameUnder;
    int buyWindowBuy;  // -1 no window
    bool installAll;
};

class PlaceAll : public UserGameMenusTest, public ::testing::WithParamInterface<PlaceAllCase> {};

TEST_P(PlaceAll, FromStorageOrThroughTheBatchBuyWindow) {
    const PlaceAllCase& c = GetParam();
    FixedObject* held = pick(store, kFloorTile, productOf(kFloorTile));
    ASSERT_NE(held, nullptr);
    const int spots = static_cast<int>(store->findBatchInfoList(held).size());
    ASSERT_GT(spots, 0);
    const int have = c.stored < 0 ? spots : c.stored;
    InvenObjectManager::getInstance()->setNum(kFloorTile, 0, have);
    FixedObject* under = store->findUnderObject(held);
    // Brings about the situation the row wants: a tile of the same number is laid under the held
    // one if none is there.
    if (c.sameUnder && !(under && under->getNo() == kFloorTile)) {
        FixedObject* tile = game->createObject(kFloorTile, false, 0);
        store->placeObjectWithTileCoord(tile, held->getTileCoord());
    } else if (!c.sameUnder && under && under->getNo() == kFloorTile) {
        // A floor of the same number cannot serve for the rows that want something else below, so
        // they are skipped and do not fail.
        GTEST_SKIP() << "the fixture's floor lies under the insert place";
    }
    clearRecords();
    game->areaFixedObjectMenuCallback(store, held, 3);
    auto* window = testsupport::findInRunningScene<ObjectBatchBuyLayer>();
    EXPECT_EQ(window != nullptr, c.buyWindowBuy >= 0);
    if (window) {
        EXPECT_EQ(window->getObject(), held);
        // The window asks for the shortfall: with 20 spots and 3 tiles stored, 17 are missing.
        EXPECT_EQ(window->getMissing(), spots - have);
    }
    EXPECT_EQ(sentCount("10_tile_all.php"), c.installAll ? 1 : 0);
}

// OverTheSameNumber has enough in stock and still expects neither a window nor a request, because
// the same floor already lies under the held tile.
INSTANTIATE_TEST_SUITE_P(Cases, PlaceAll,
                         ::testing::Values(PlaceAllCase{"ThreeStored", 3, false, 1, false},
                                           PlaceAllCase{"EnoughStored", -1, false, -1, true},
                                           PlaceAllCase{"OverTheSameNumber", -1, true, -1, false}),
                         [](const ::testing::TestParamInfo<PlaceAllCase>& i) {
                             return std::string(i.param.name);
                         });

// ----- The edit bar -----

class EditBar : public UserGameMenusTest {
protected:
    // Two tables are set down so that a is the edited one and b can take its place. The records
    // are cleared last, so each test counts its own requests from zero.
    void SetUp() override {
        UserGameMenusTest::SetUp();
        AreaManager::getInstance()->setCurrAreaByNo(2);
        a = placeRow(store, kTable);
        b = placeRow(store, kTable);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        game->setState(UserGame::kStateEdit);
        store->editObject(a);
        clearRecords();
    }
    FixedObject* a = nullptr;
    FixedObject* b = nullptr;
};

TEST_F(EditBar, SellMovesOnToTheNearestOther) {
    game->areaFixedObjectMenuCallback(store, a, 7);
    ASSERT_EQ(sentCount("15_sell_object_edit.php"), 1);
    expectObjectBody(body("15_sell_object_edit.php"), a);
    EXPECT_EQ(body("15_sell_object_edit.php")["obj_dir"].asInt(), a->getDirection());
    EXPECT_TRUE(a->isNetworking()) << "sold on its gauge";
    EXPECT_EQ(sounds(56), 1);
    // The edit moves to b in the same call, while a is still being sold; no frame is run in
    // between.
    EXPECT_EQ(store->getEditedObject(), b);
    EXPECT_EQ(game->getState(), UserGame::kStateEdit);
}

TEST_F(EditBar, StoreWithNoOtherReturnsToTheSelectMenu) {
    // The other tables, b among them, are marked as networking so that none can take over the
    // edit. They are collected first so that the same ones can be reset at the end.
    std::vector<FixedObject*> busy;
    for (FixedObject* o : store->getObjectList())
        if (o != a && o->getNo() == kTable) busy.push_back(o);
    for (FixedObject* o : busy) o->setNetworking(true);
    game->areaFixedObjectMenuCallback(store, a, 8);
    ASSERT_EQ(sentCount("12_inven_object_put.php"), 1);
    expectObjectBody(body("12_inven_object_put.php"), a);
    EXPECT_TRUE(a->isNetworking()) << "stored on its gauge";
    EXPECT_EQ(sounds(59), 1);
    EXPECT_EQ(store->getEditedObject(), nullptr);
    EXPECT_EQ(game->getState(), UserGame::kStateSelectMenu);
    for (FixedObject* o : busy) o->setNetworking(false);
}

TEST_F(EditBar, StoreAllNamesTheAreaAndFixedType) {
    game->areaFixedObjectMenuCallback(store, a, 9);
    // One request covers the whole kind: it carries the area and the fixed type of the edited
    // object, and no further table is picked for editing afterwards.
    ASSERT_EQ(sentCount("12_inven_object_put_all.php"), 1);
    EXPECT_EQ(body("12_inven_object_put_all.php")["area_no"].asInt(), 2);
    EXPECT_EQ(body("12_inven_object_put_all.php")["fixed_type"].asInt(), a->getFixedType());
    EXPECT_EQ(game->getState(), UserGame::kStateSelectMenu);
}

TEST_F(EditBar, CommitAndCancel) {
    // Nothing was changed, so the object is put down without an edit request; the count of one
    // after the next commit confirms it.
    game->areaFixedObjectMenuCallback(store, a, 4);
    EXPECT_EQ(store->getEditedObject(), nullptr) << "unchanged: put down";
    EXPECT_EQ(game->getState(), UserGame::kStateSelectMenu);

    store->editObject(a);
    // Switches between 1 and 3, so the direction differs from the old one whatever it was.
    a->setDirection(a->getDirection() == 1 ? 3 : 1);
    a->setPlaceEnabled(true);
    game->areaFixedObjectMenuCallback(store, a, 4);
    ASSERT_EQ(sentCount("11_edit.php"), 1);
    EXPECT_EQ(body("11_edit.php")["obj_no"].asInt(), kTable);
    EXPECT_EQ(body("11_edit.php")["new_dir"].asInt(), a->getDirection());
    engine::TestDriver::step();
    EXPECT_EQ(store->getEditedObject(), nullptr) << "moved: put down";
    EXPECT_EQ(game->getState(), UserGame::kStateSelectMenu);

    store->editObject(a);
    a->setDirection(a->getDirection() == 1 ? 3 : 1);
    // The direction has changed again, so there is something to commit and the missing place alone
    // holds it back. Id 5 below then ends the edit.
    a->setPlaceEnabled(false);
    game->areaFixedObjectMenuCallback(store, a, 4);
    EXPECT_EQ(sentCount("11_edit.php"), 1) << "not placeable: nothing";

    game->areaFixedObjectMenuCallback(store, a, 5);
    EXPECT_EQ(store->getEditedObject(), nullptr);
    EXPECT_EQ(game->getState(), UserGame::kStateSelectMenu);
}

TEST_F(EditBar, BuyOpensTheBuyWindow) {
    game->areaFixedObjectMenuCallback(store, a, 10);
    auto* window = testsupport::findInRunningScene<ObjectBuyLayer>();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->getSelectedListNode(), nullptr);
    EXPECT_EQ(window->getSelectedListNode()->getTag(), productOf(kTable))
        << "the products of the edited kind";
    // Taken away so that the search after id 11 can find a window only if that id opened one.
    window->removeFromParent();
    game->areaFixedObjectMenuCallback(store, a, 11);
    EXPECT_EQ(testsupport::findInRunningScene<ObjectBuyLayer>(), nullptr) << "an unknown id does nothing";
}

}  // namespace
