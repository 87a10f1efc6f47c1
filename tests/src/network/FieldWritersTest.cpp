// The field writers through a probe row made by the same template as the catalogue, and the
// play-area conversion the batch installs use.
#include "FakeObjects.h"
#include "NetTestSupport.h"
#include "base/util/Edition.h"
#include "engine/Random.h"
#include "game/manager/GameManager.h"
#include "game/manager/ServerManager.h"
#include "network/RequestTemplate.h"

REQUEST_KEY(t)
REQUEST_KEY(f)
REQUEST_KEY(big)
REQUEST_KEY(market)
REQUEST_KEY(platform_type)
REQUEST_KEY(platform_id)
REQUEST_KEY(uuid)

REQUEST_CLASS(ProbeHandler, ObjectHandler, "99_probe.php", (FixedObject*, int64_t, bool, int64_t),
              (UserId, Session, ObjectKeys<0>, Direction<0>, PurchaseKeys<0>, ObjectTime<0>,
               ServerTime<key::t, 1>, Flag<key::f, 2>, Int64<key::big, 3>, MarketId<key::market>,
               PlatformType<key::platform_type>, PlatformId<key::platform_id>, DeviceUuid<key::uuid>),
              (REQUEST_ACCESSOR(getTime, 1) REQUEST_ACCESSOR(getFlag, 2)))

namespace {

class FieldWritersTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        area = new FakeArea(2, 20, 20);
        object = new FakeObject();
        object->v.area = area;
        object->v.no = 3601;
        object->v.direction = 1;
        object->v.productNo = 88;
        object->v.tile = engine::Vec2(3.9f, 7.0f);
    }
    void TearDown() override {
        NetTest::TearDown();
        edition::set(edition::Korea);
        object->release();
        area->release();
    }
    Json::Value bodyOf(int64_t time, bool flag, int64_t big) {
        ProbeHandler* p = ProbeHandler::create(object, time, flag, big, [](RequestHandler*) {});
        EXPECT_NE(p, nullptr);
        if (!p) return Json::Value();
        EXPECT_EQ(p->getTime(), time) << "the accessor keeps the unconverted value";
        EXPECT_EQ(p->getFlag(), flag);
        return p->getData();
    }
    FakeArea* area = nullptr;
    FakeObject* object = nullptr;
};

TEST_F(FieldWritersTest, WritesEachKeyWithItsJsonType) {
    host::ScriptedHost::deviceText("getUUID", "uuid-55");
    GCInfo::getInstance()->setPlatformId("pf-3");
    const Json::Value b = bodyOf(0, true, 5000000000LL);
    EXPECT_EQ(b["user_id"], kPlayer);
    EXPECT_EQ(b["session"], kSession);
    EXPECT_EQ(b["area_no"], 2);
    EXPECT_EQ(b["x_no"], 3) << "truncated toward zero";
    EXPECT_EQ(b["y_no"], 7);
    EXPECT_EQ(b["obj_no"], 3601);
    EXPECT_EQ(b["obj_dir"], 1);
    EXPECT_EQ(b["product"], 88);
    EXPECT_EQ(b["buy_type"], 0);
    EXPECT_EQ(b["obj_time"], 0);
    EXPECT_EQ(b["t"], 0) << "0 stays 0 whatever the offset";
    EXPECT_TRUE(b["f"].isInt()) << "flags go as integers";
    EXPECT_EQ(b["f"], 1);
    EXPECT_EQ(b["big"].asInt64(), 5000000000LL);
    EXPECT_EQ(b["market"], 1);
    EXPECT_EQ(b["platform_id"], "pf-3");
    EXPECT_EQ(b["uuid"], "uuid-55");
    EXPECT_EQ(b.size(), 17u);
}

TEST_F(FieldWritersTest, TimesGoAsServerTimeAndStorageObjectsAsBuyType1) {
    const int64_t now = engine::Clock::now();
    ServerManager::getInstance()->setServerTime(static_cast<long>(now + 3600));
    object->v.endTime = now + 60;
    object->v.fromStorage = true;
    const int64_t past2038 = 4102444800LL;  // end times are not narrowed to 32 bits
    struct Case {
        int64_t t;
        int64_t sent;
    } cases[] = {{0, 0}, {now, now + 3600}, {past2038, past2038 + 3600}};
    for (const auto& c : cases) {
        const Json::Value b = bodyOf(c.t, false, 0);
        EXPECT_EQ(b["t"].asInt64(), c.sent) << c.t;
        EXPECT_EQ(b["obj_time"].asInt64(), now + 60 + 3600);
        EXPECT_EQ(b["buy_type"], 1);
        EXPECT_EQ(b["f"], 0);
    }
}

TEST_F(FieldWritersTest, PlatformTypeIs6InTheGlobalAndKoreanFreeEditions) {
    struct Case {
        int edition;
        int type;
    } cases[] = {{edition::Korea, 0}, {edition::Japan, 0}, {edition::Global, 6}, {edition::KoreaFree, 6}};
    for (const auto& c : cases) {
        edition::set(c.edition);
        GameManager::getInstance()->setLocaleType(c.edition);
        EXPECT_EQ(bodyOf(0, false, 0)["platform_type"], c.type) << "edition " << c.edition;
    }
}

TEST_F(FieldWritersTest, TilesTruncateTowardZeroAndMirrorForFixedTypes9To12) {
    struct Tile {
        float in;
        int out;
    } tiles[] = {{3.9f, 3}, {7.0f, 7}, {-0.5f, 0}, {-1.5f, -1}, {0.0f, 0}};
    for (const auto& t : tiles) EXPECT_EQ(request::tileNo(t.in), t.out) << t.in;

    struct Net {
        int fixedType;
        engine::Vec2 out;
    } nets[] = {{9, {17, 14}}, {12, {17, 14}}, {8, {2, 5}}, {13, {2, 5}}, {1, {2, 5}}};
    for (const auto& n : nets) {
        const engine::Vec2 p = area->convertToNetPoint(n.fixedType, engine::Vec2(2, 5));
        EXPECT_EQ(p.x, n.out.x) << "fixed type " << n.fixedType;
        EXPECT_EQ(p.y, n.out.y) << "fixed type " << n.fixedType;
    }
    const engine::Vec2 m = area->convertToNetPoint(9, engine::Vec2(2, 5));
    EXPECT_EQ(GameServerStub::compact(request::batchEntry(m.x, m.y, 1, 3601)),
              "{\"obj_dir\":1,\"obj_no\":3601,\"x_no\":17.0,\"y_no\":14.0}\n");
    EXPECT_EQ(GameServerStub::compact(request::pieceEntry(object)),
              "{\"obj_dir\":1,\"obj_no\":3601,\"x_no\":3,\"y_no\":7}\n");
}

TEST_F(FieldWritersTest, TheProbeRowGoesOverTheWire) {
    CallbackSpy spy;
    ProbeHandler::create(object, 0, true, 1, spy.callback())->request();
    pump();
    ASSERT_EQ(spy.count(), 1u);
    EXPECT_EQ(server->last().path, "/gs/99_probe.php");
    EXPECT_EQ(server->last().body["x_no"], 3);
}

}  // namespace
