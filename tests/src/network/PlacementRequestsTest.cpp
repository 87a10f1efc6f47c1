// The object placement rows, each sent to the loopback game server, and the bodies built by rule:
// the replacing installs, the batch installs and the edit.
#include <map>
#include <utility>

#include "RowTable.h"
#include "network/requests/PlacementRequests.h"

namespace {

using namespace rowtable;

// An area whose searches a test answers.
class PlacementArea : public FakeArea {
public:
    using FakeArea::FakeArea;
    // Answers with whatever the test put in otherOfType and ignores the piece asked about. A null
    // field stands for an area holding no other object of that type.
    FixedObject* findAnotherObjectByType(FixedObject*) override { return otherOfType; }
    FixedObject* findUnderObject(FixedObject* piece) override {
        // Only the piece named in under.first gets an answer. A null first therefore means
        // "nothing beneath", even while second still points at an object, and the edit test relies
        // on that.
        return piece == under.first ? under.second : nullptr;
    }
    // The tile picks the entry, then type and direction must both match. An object of another type
    // or facing on that tile counts as no object, just like an empty tile.
    FixedObject* findUnderObject(int type, int x, int y, int direction) override {
        auto found = standing.find({x, y});
        if (found == standing.end() || found->second->getType() != type ||
            found->second->getDirection() != direction)
            return nullptr;
        return found->second;
    }
    // The same places are returned for any object. The list is empty until a test fills it, which
    // is why the two "_all" rows expect empty install and remove lists.
    std::vector<BatchInfo> findBatchInfoList(FixedObject*) override { return batch; }

    // The pointers in these fields are borrowed. The objects belong to the fixture's made list, so
    // the area must not release them.
    FixedObject* otherOfType = nullptr;
    std::pair<FixedObject*, FixedObject*> under{nullptr, nullptr};
    std::map<std::pair<int, int>, FixedObject*> standing;
    std::vector<BatchInfo> batch;
};

// The bodies do not carry this value as it stands: kTime, the obj_time expected on the wire, is
// 1700005000, which is 5000 more. The last table of purchase cases writes the same step as +
// kOffset.
constexpr int64_t kEndTime = 1700000000;

class PlacementRequestsTest : public RowTableTest {
protected:
    void SetUp() override {
        RowTableTest::SetUp();
        // The area comes first because makeObject copies the home pointer into each object it
        // builds. The number 6 is the area_no of the expected bodies, and the map is 20 x 20
        // tiles.
        home = new PlacementArea(6, 20, 20);
        // The x of 3.9 is deliberate input for the integer keys: the bodies must say "x_no":3, so
        // a handler that rounded would send 4 and fail.
        piece = makeObject(3601, 36, 1, engine::Vec2(3.9f, 7.0f), 2);
        piece->v.productNo = 77;
        piece->v.fromStorage = true;
        piece->v.endTime = kEndTime;
        old = makeObject(3602, 36, 1, engine::Vec2(3.0f, 7.0f), 2);
        // Both searches lead to the same old object, so a replacing install expects kRemoveOld
        // whichever of the two it asks. Tests that want nothing replaced have to clear both
        // fields.
        home->otherOfType = old;
        home->under = {piece, old};
    }
    void TearDown() override {
        RowTableTest::TearDown();
        // The objects go before the area, because each still points at home through v.area.
        // Releasing home first would leave them with a dangling pointer.
        for (FakeObject* o : made) o->release();
        home->release();
    }
    // Each object stays in made with the reference it got from new, and TearDown gives that
    // reference up. A test may call this at any time after SetUp but must not release the result
    // itself.
    FakeObject* makeObject(int no, int type, int fixedType, engine::Vec2 tile, int direction) {
        auto* o = new FakeObject();
        o->v.area = home;
        o->v.no = no;
        o->v.type = type;
        o->v.fixedType = fixedType;
        o->v.tile = tile;
        o->v.direction = direction;
        made.push_back(o);
        return o;
    }

    PlacementArea* home = nullptr;
    FakeObject* piece = nullptr;
    FakeObject* old = nullptr;
    std::vector<FakeObject*> made;
};

const std::string kPieceKeys = R"("area_no":6,"x_no":3,"y_no":7,"obj_no":3601)";
// The buy_type of 1 follows from fromStorage being true in SetUp; a bought piece sends 0.
const std::string kPurchase = R"("product":77,"buy_type":1)";
const std::string kTime = R"("obj_time":1700005000)";
const std::string kInstall = R"("install":[{"x_no":3,"y_no":7,"obj_no":3601,"obj_dir":2}])";
// Same tile and direction as kInstall, with only obj_no differing: the old object 3602 leaves the
// place that 3601 takes.
const std::string kRemoveOld = R"("remove":[{"x_no":3,"y_no":7,"obj_no":3602,"obj_dir":2}])";

// Each row pairs a script with a way to build its handler, the keys expected in the body, and what
// the callback reads back. The edit row needs its own lambda because create takes the next object
// after the callback. That row expects old_x, old_y and old_dir of 0 since SetUp sets no previous
// place. The two "_all" installs carry "product" but no "buy_type".
TEST_F(PlacementRequestsTest, EachRowSendsItsScriptAndExactBody) {
    FakeObject* p = piece;
    const std::string installKeys = kPieceKeys + R"(,"obj_dir":2,)" + kPurchase;
    // In the replacing form the tile and direction are not top-level keys. They move into the
    // install list, and the old object gets a remove list of the same shape.
    const std::string replacing = R"("area_no":6,)" + kPurchase + "," + kInstall + "," + kRemoveOld;
    const Read nextObject = reads<&EditObjectHandler::getNextObject>();
    runRows({
        {"10_store.php", make<InstallObjectStoreHandler>(p), installKeys, none(), "", p},
        {"10_factory.php", make<InstallObjectProduceHandler>(p), installKeys + "," + kTime, none(), "", p},
        {"10_stand.php", make<InstallObjectKeepHandler>(p), installKeys + "," + kTime, none(), "", p},
        {"10_wallobj.php", make<InstallObjectWallDecoHandler>(p), installKeys + "," + kTime, none(), "", p},
        {"10_object.php", make<InstallObjectNormalHandler>(p), installKeys + "," + kTime, none(), "", p},
        {"10_gate.php", make<InstallObjectDoorHandler>(p), replacing, none(), "", p},
        {"10_tile.php", make<InstallObjectBottomTileHandler>(p), replacing, none(), "", p},
        {"10_wall.php", make<InstallObjectWallTileHandler>(p), replacing, none(), "", p},
        {"10_tile_all.php", make<InstallObjectBottomTileAllHandler>(p),
         R"("area_no":6,"product":77,"install":[],"remove":[])", none(), "", p},
        {"10_wall_all.php", make<InstallObjectWallTileAllHandler>(p),
         R"("area_no":6,"product":77,"install":[],"remove":[])", none(), "", p},
        {"10_complete.php", make<CompletObjecteHandler>(p), kPieceKeys, none(), "", p},
        {"11_edit.php", [p, o = old](auto cb) { return EditObjectHandler::create(p, cb, o); },
         R"("area_no":6,"obj_no":3601,"old_x":0,"old_y":0,"old_dir":0,"new_x":3,"new_y":7,"new_dir":2,)" +
             kRemoveOld,
         nextObject, values(static_cast<const void*>(old)), p},
        {"12_inven_object_put.php", make<InvenObjectPutHandler>(p), kPieceKeys + R"(,"obj_dir":2)", none(),
         "", p},
        {"12_inven_object_put_all.php", make<InvenObjectPutAllHandler>(6, 9), R"("area_no":6,"fixed_type":9)",
         reads<&InvenObjectPutAllHandler::getAreaNo, &InvenObjectPutAllHandler::getFixedType>(),
         values(6, 9)},
        {"15_sell_object_edit.php", make<SellObjectEditHandler>(p), kPieceKeys + R"(,"obj_dir":2)", none(),
         "", p},
    });
}

TEST_F(PlacementRequestsTest, AReplacingInstallWithNothingToReplaceSendsAnEmptyRemove) {
    // Both answers are cleared so that neither search can find something to replace. The standing
    // map is empty already.
    home->otherOfType = nullptr;
    home->under = {nullptr, nullptr};
    struct Case {
        const char* script;
        Make make;
    } cases[] = {
        {"10_gate.php", make<InstallObjectDoorHandler>(piece)},
        {"10_tile.php", make<InstallObjectBottomTileHandler>(piece)},
        {"10_wall.php", make<InstallObjectWallTileHandler>(piece)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        RequestHandler* r = c.make([](RequestHandler*) {});
        ASSERT_NE(r, nullptr);
        r->request();
        pump();
        EXPECT_EQ(server->last().path, std::string("/gs/") + c.script);
        // A missing key would read as a JSON null, which does not equal an empty list. The check
        // therefore demands that "remove" is present even when there is nothing in it.
        EXPECT_EQ(lastBody()["remove"], Json::Value(Json::arrayValue));
        EXPECT_EQ(lastBody()["install"].size(), 1u);
    }
}

TEST_F(PlacementRequestsTest, ABatchInstallSendsEveryPlaceInTheServersFrameAndThePiecesStandingThere) {
    // A 20 x 20 tile map; places (2, 5) facing 0 and (6, 1) facing 1; a piece stands only on the second.
    FakeObject* standing = makeObject(3601, 36, 9, engine::Vec2(13.0f, 18.0f), 1);
    // The key is the place as the batch lists it, (6, 1), while the object's own tile is (13, 18),
    // the same spot seen from the other corner. The search has to use the batch's coordinates and
    // facing 1 to find it; the place (2, 5) finds nothing.
    home->standing[{6, 1}] = standing;
    home->batch = {{2, 5, 0}, {6, 1, 1}};
    struct Case {
        const char* name;
        int fixedType;
        const char* install;
    } cases[] = {
        {"mirrored fixed type 9", 9,
         R"([{"x_no":17.0,"y_no":14.0,"obj_dir":0,"obj_no":3601},{"x_no":13.0,"y_no":18.0,"obj_dir":1,"obj_no":3601}])"},
        {"mirrored fixed type 12", 12,
         R"([{"x_no":17.0,"y_no":14.0,"obj_dir":0,"obj_no":3601},{"x_no":13.0,"y_no":18.0,"obj_dir":1,"obj_no":3601}])"},
        {"unmirrored fixed type 3", 3,
         R"([{"x_no":2.0,"y_no":5.0,"obj_dir":0,"obj_no":3601},{"x_no":6.0,"y_no":1.0,"obj_dir":1,"obj_no":3601}])"},
    };
    // Fixed types 9 and 12 count tiles from the opposite corner of the 20 x 20 map: 19 - 2 = 17
    // and 19 - 5 = 14, then 19 - 6 = 13 and 19 - 1 = 18. Fixed type 3 sends 2, 5 and 6, 1
    // unchanged. Directions are not mirrored.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        piece->v.fixedType = c.fixedType;
        InstallObjectBottomTileAllHandler::create(piece, [](RequestHandler*) {})->request();
        pump();
        Json::Value install;
        ASSERT_TRUE(Json::Reader().parse(c.install, install));
        EXPECT_EQ(lastBody()["install"], install);
        Json::Value remove(Json::arrayValue);
        // One entry for two installs: a place without a standing piece adds nothing to the list,
        // so the two lists cannot be matched up by index.
        remove.append(request::pieceEntry(standing));
        EXPECT_EQ(lastBody()["remove"], remove) << "fewer removes than installs";
        EXPECT_NE(server->last().json.find(R"("x_no":)" + std::string(c.fixedType == 3 ? "2.0" : "17.0")),
                  std::string::npos)
            << "doubles keep their decimal point on the wire: " << server->last().json;
        // The piece has both a storage flag and an end time from SetUp, so these keys are absent
        // because the batch body leaves them out, not for want of values.
        EXPECT_FALSE(lastBody().isMember("buy_type"));
        EXPECT_FALSE(lastBody().isMember("obj_time"));
    }
}

TEST_F(PlacementRequestsTest, TheEditSendsThePlaceBeforeAndAfterAndTheCallbackSeesTheNextObject) {
    struct Case {
        const char* name;
        // The old place is cut toward zero: -0.5 must give 0, where rounding down would give -1,
        // and 12.999 must give 12.
        engine::Vec2 prevTile;
        int prevDirection;
        bool movedOntoAnother;
        FixedObject* next;
        const char* moveKeys;
    } cases[] = {
        {"only turned", engine::Vec2(3.9f, 7.0f), 0, false, nullptr,
         R"("old_x":3,"old_y":7,"old_dir":0,"new_x":3,"new_y":7,"new_dir":2,"remove":[])"},
        {"moved onto another tile", engine::Vec2(-0.5f, 12.999f), 2, true, old,
         R"("old_x":0,"old_y":12,"old_dir":2,"new_x":3,"new_y":7,"new_dir":2,"remove":[{"x_no":3,"y_no":7,"obj_no":3602,"obj_dir":2}])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        piece->v.prevTile = c.prevTile;
        piece->v.prevDirection = c.prevDirection;
        // This alone decides the remove list here. The otherOfType answer stays set to old in both
        // cases, yet the turned piece must send an empty list.
        home->under = {c.movedOntoAnother ? piece : nullptr, old};
        FixedObject* seenObject = nullptr;
        // A non-null start value that is never dereferenced. If the callback did not run, seenNext
        // could not pass for the null expected in the first case.
        FixedObject* seenNext = reinterpret_cast<FixedObject*>(1);
        EditObjectHandler* edit = EditObjectHandler::create(
            piece,
            [&](RequestHandler* h) {
                seenObject = static_cast<EditObjectHandler*>(h)->getObject();
                seenNext = static_cast<EditObjectHandler*>(h)->getNextObject();
            },
            c.next);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->getNextObject(), c.next);
        edit->requestWithBlock();
        pump();
        Json::Value expected;
        ASSERT_TRUE(Json::Reader().parse(
            std::string(R"({"area_no":6,"obj_no":3601,"session":"sess-7f3a","user_id":"player-1",)") +
                c.moveKeys + "}",
            expected));
        // The whole body is compared, so an extra key such as buy_type or obj_time would fail as
        // surely as a missing one.
        EXPECT_EQ(lastBody(), expected);
        EXPECT_EQ(seenObject, piece);
        EXPECT_EQ(seenNext, c.next);
    }
}

TEST_F(PlacementRequestsTest, PurchaseKeysAndEndTimeFollowTheObject) {
    struct Case {
        const char* name;
        bool fromStorage;
        int64_t endTime;
        int buyType;
        int64_t sent;
    } cases[] = {
        {"bought, no end time", false, 0, 0, 0},
        {"from the storage, no end time", true, 0, 1, 0},
        {"bought, end time t", false, kEndTime, 0, kEndTime + kOffset},
        {"end time past 2038", false, 4102444800LL, 0, 4102444800LL + kOffset},
    };
    // An end time of 0 means none and goes out as 0, without the offset. Any other is shifted:
    // 1700000000 becomes 1700005000. The value 4102444800 is above 2147483647, so it passes only
    // if the time stays 64-bit from the object to the wire.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        piece->v.fromStorage = c.fromStorage;
        piece->v.endTime = c.endTime;
        InstallObjectProduceHandler::create(piece, [](RequestHandler*) {})->request();
        pump();
        EXPECT_EQ(lastBody()["buy_type"], c.buyType);
        EXPECT_EQ(lastBody()["obj_time"].asInt64(), c.sent);
    }
}

TEST_F(PlacementRequestsTest, ObjectsThatAreNullOrInNoAreaAreRefusedWithOneLine) {
    // Built without makeObject, which would give it home as its area and enter it in made for
    // TearDown to release.
    Owned<FakeObject> homeless(new FakeObject());
    expectRefusals({
        {"Request refused: 10_store.php, the object is null",
         [] { return InstallObjectStoreHandler::create(nullptr, [](RequestHandler*) {}); }},
        {"Request refused: 10_gate.php, the object is in no area",
         [&] { return InstallObjectDoorHandler::create(homeless.get(), [](RequestHandler*) {}); }},
        {"Request refused: 10_tile_all.php, the object is in no area",
         [&] { return InstallObjectBottomTileAllHandler::create(homeless.get(), [](RequestHandler*) {}); }},
        {"Request refused: 11_edit.php, the object is null",
         [&] {
             // The third argument is a valid piece, so the refusal must come from the first one
             // alone.
             return EditObjectHandler::create(
                 nullptr, [](RequestHandler*) {}, piece);
         }},
        {"Request refused: 12_inven_object_put.php, the object is in no area",
         [&] { return InvenObjectPutHandler::create(homeless.get(), [](RequestHandler*) {}); }},
    });
}

TEST_F(PlacementRequestsTest, RowTableNamesFifteenClassesOnce) {
    // The 15 classes are the fifteen rows of the first test. A class added to the table needs this
    // count raised and a row of its own there.
    expectRowTable(kPlacementRequestRows, 15, 14);
}

}  // namespace
