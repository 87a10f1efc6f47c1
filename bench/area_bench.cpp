// The play area on the 52 x 52 store map with 300 placed objects of mixed kinds: path searches (a
// capped one and a reached door-to-chair route), one store step with 60 guests, the recount, the
// batch placement search, tile look-ups, and drawing the running scene at a 1280 x 720 frame at
// scale 2 (the zoom a level opens at) and at the minimum zoom. The bare tile map drawn in the same
// frame is the reference of the drawing ratio.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "base/util/AStar.h"
#include "base/util/DownFileUtils.h"
#include "base/util/FileManager.h"
#include "db/DataDB.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/TestDriver.h"
#include "engine/tilemap/TileMap.h"
#include "game/area/StoreArea.h"
#include "game/character/Guest.h"
#include "game/object/FixedObject.h"
#include "support/TestPaths.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

const std::string kBenchMap = std::string(AREA_BENCH_DIR) + "/area_field_bench_52.tmx";

// A guest that only carries what the store gives it: the step's cost is the store's own.
class BenchGuest : public Guest {
public:
    static BenchGuest* create() {
        auto* g = new BenchGuest();
        g->TouchObject::init(TouchObject::kCharacter);
        g->autorelease();
        return g;
    }
    bool containsTouch(Touch*) override { return false; }
    void refreshAnim() override {}
    void touchReaction() override {}
    void setArea(Area*) override {}
    Vec2 getTileCoord() const override { return tile; }
    void setTileCoord(const Vec2& t) override { tile = t; }
    int getState() const override { return state; }
    void setState(int s) override { state = s; }
    int getDirection() const override { return direction; }
    void setDirection(int d) override { direction = d; }
    void move(const std::vector<Vec2>& path) override {
        if (!path.empty()) setPosition(Vec2(path.back().x * 64, path.back().y * 32));
    }
    FixedObject* getTargetSellStand() const override { return stand; }
    void setTargetSellStand(FixedObject* s) override { stand = s; }
    FixedObject* getTargetChair() const override { return chair; }
    void setTargetChair(FixedObject* c) override { chair = c; }
    void addFood(int foodNo) override { foods.push_back(foodNo); }
    const std::vector<int>& getFoodNoList() const override { return foods; }
    void ignoreAnimFlip(bool) override {}
    void order() override {}
    void orderGood() override {}
    void orderBad() override {}
    void eat() override {}
    void eatTip() override {}

private:
    Vec2 tile;
    int state = 0, direction = 0;
    FixedObject* stand = nullptr;
    FixedObject* chair = nullptr;
    std::vector<int> foods;
};

class BenchStore : public StoreArea {
public:
    static BenchStore* create() {
        auto* area = new BenchStore();
        if (!area->init(nullptr, 2, 1, 0, 0)) {
            area->release();
            return nullptr;
        }
        area->autorelease();
        return area;
    }

protected:
    Guest* createGuest(int) override { return BenchGuest::create(); }
};

// One store on the bench map (as the downloaded copy of the store's first level), 300 objects.
struct Fixture {
    BenchStore* area = nullptr;
    Scene* scene = nullptr;
    Vec2 door{49, 20};    // the way in, on the front edge of the inner floor
    Vec2 chair{3, 45};    // a chair behind the tables
    Vec2 walled{30, 10};  // a free cell closed in by collision objects

    Fixture() {
        TestDriver::reset();
        setLogToStdout(false);
        TestDriver::setFrameSize(1280, 720);
        auto* fu = FileUtils::getInstance();
        fu->setSearchPaths({std::string(GAME_RES_DIR) + "/"});
        FileManager::getInstance()->init();
        DownFileUtils::getInstance()->init();
        const std::string dir = fu->getWritablePath() + "files/gm/code_fix/tilemap/tilemap_map/";
        fs::create_directories(dir);
        fs::copy_file(kBenchMap, dir + "area_field_2_1.tmx", fs::copy_options::overwrite_existing);
        fs::copy_file(std::string(AREA_BENCH_DIR) + "/area_tiles.png", dir + "area_tiles.png",
                      fs::copy_options::overwrite_existing);
        area = BenchStore::create();
        if (!area) return;
        area->retain();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        scene->addChild(area);
        place();
        area->refreshArea();
        // 60 guests on the map, spread over the floor; no more come while measuring.
        for (int i = 0; i < 60; ++i) area->insertGuest();
        area->setIsGuestInsertEnable(false);
    }
    ~Fixture() {
        if (area) area->release();
        AutoreleasePool::instance().clear();
    }
    void put(int no, int type, int fixedType, int w, int h, bool collision, const Vec2& tile,
             int direction = 0) {
        FixedObject* o = FixedObject::create(no, type, fixedType, w, h, collision);
        o->setDirection(direction);
        area->placeObjectWithTileCoord(o, tile);
    }
    // 300 objects: floor and wall tiles, stations, keeps, stands, tables and chairs, decorations,
    // and the collision ring around `walled`.
    void place() {
        int n = 0;
        for (int x = 0; x < 50 && n < 60; x += 1, ++n) put(74, 74, 7, 1, 1, false, {float(x), float(x % 50)});
        for (int y = 0; y < 30; ++y, ++n) put(75, 75, 5, 1, 1, false, {0, float(y)});
        for (int x = 0; x < 30; ++x, ++n) put(75, 75, 5, 1, 1, false, {float(x), 0});
        for (int x = 0; x < 20; ++x, ++n) put(79, 79, 9, 1, 1, false, {float(x), 49});
        for (int i = 0; i < 20; ++i, ++n) put(51, 51, 8, 2, 1, true, {float(4 + 2 * i), 4});
        for (int i = 0; i < 20; ++i, ++n) put(61 + i % 4, 61 + i % 4, 8, 1, 1, true, {float(4 + 2 * i), 8});
        for (int i = 0; i < 4; ++i, ++n) {
            put(71, 71, 8, 2, 1, true, {float(10 + 6 * i), 14});
            area->getObjectList().back()->setGuestTileCoord({float(10 + 6 * i), 15});
        }
        for (int i = 0; i < 20; ++i, ++n) put(72, 72, 8, 1, 1, true, {float(4 + 2 * i), 40});
        for (int i = 0; i < 40; ++i, ++n) put(73, 73, 8, 1, 1, false, {float(3 + i), 45});
        for (int i = 0; i < 20; ++i, ++n) put(76, 76, 8, 1, 1, false, {float(4 + 2 * i), 30});
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (dx || dy) put(72, 72, 8, 1, 1, true, {walled.x + dx, walled.y + dy}), ++n;
        FixedObject* entrance = FixedObject::create(82, 82, 10, 1, 1, false);
        entrance->setDirection(1);
        entrance->setTileCoord(door);
        area->placeObject(entrance);
        ++n;
        for (; n < 300; ++n) put(80, 80, 12, 1, 1, true, {float(50 + n % 2), float(n % 50)});
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_PathCapped(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.area) return state.SkipWithError("area not built");
    for (auto _ : state) {
        AStarNode* node =
            f.area->getAStar()->findPath(int(f.door.x), int(f.door.y), int(f.walled.x), int(f.walled.y));
        benchmark::DoNotOptimize(node);
    }
}
BENCHMARK(BM_PathCapped)->Unit(benchmark::kMicrosecond);

void BM_PathDoorToChair(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.area) return state.SkipWithError("area not built");
    for (auto _ : state) {
        AStarNode* node =
            f.area->getAStar()->findPath(int(f.door.x), int(f.door.y), int(f.chair.x), int(f.chair.y));
        if (!node || node->x != int(f.chair.x) || node->y != int(f.chair.y))
            state.SkipWithError("chair not reached");
        benchmark::DoNotOptimize(node);
    }
}
BENCHMARK(BM_PathDoorToChair)->Unit(benchmark::kMicrosecond);

void BM_BatchFloorTiles(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.area) return state.SkipWithError("area not built");
    FixedObject* tile = FixedObject::create(77, 74, 7, 1, 1, false);
    tile->retain();
    tile->setTileCoord({25, 26});  // no floor tile under it: the free-spot scan
    for (auto _ : state) benchmark::DoNotOptimize(f.area->findBatchInfoList(tile));
    tile->release();
}
BENCHMARK(BM_BatchFloorTiles)->Unit(benchmark::kMicrosecond);

void BM_TileUnderPoint(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.area) return state.SkipWithError("area not built");
    for (auto _ : state)
        benchmark::DoNotOptimize(f.area->findTileCoordByPoint(Vec2(640, 360), 3, Size(2, 2)));
}
BENCHMARK(BM_TileUnderPoint);

// One frame of the store: 300 objects' timers and the re-sort of 60 walking guests.
void BM_StoreStep(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.area) return state.SkipWithError("area not built");
    if (f.area->getGuestList().size() != 60) return state.SkipWithError("guests not inserted");
    for (auto _ : state) f.area->step(1.0f / 60);
}
BENCHMARK(BM_StoreStep)->Unit(benchmark::kMicrosecond);

// The recount: one path search from the door per sell stand (4) and chair (40).
void BM_RefreshArea(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.area) return state.SkipWithError("area not built");
    for (auto _ : state) f.area->refreshArea();
    if (!f.area->getDoor() || f.area->getSellStandNumNonBlocked() != 4)
        state.SkipWithError("stands not reached");
}
BENCHMARK(BM_RefreshArea)->Unit(benchmark::kMicrosecond);

// The running scene drawn at the given area scale (0: the minimum zoom).
void BM_DrawArea(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.area) return state.SkipWithError("area not built");
    const float scale = state.range(0) ? float(state.range(0)) : f.area->getMinScale();
    f.area->setScale(scale);
    // The map's centre at the window's centre.
    const Size win = Director::getInstance()->getWinSize();
    const Vec2 centre = f.area->convertToWorldSpace(
        Vec2(f.area->getContentSize().width / 2, f.area->getContentSize().height / 2));
    f.area->setPosition(f.area->getPosition() + Vec2(win.width / 2 - centre.x, win.height / 2 - centre.y));
    Color4B probe;
    for (auto _ : state) {
        std::unique_ptr<Renderer> r(Director::getInstance()->renderScene());
        probe = r->pixelAtPoint(Vec2(win.width / 2, win.height / 2));
        benchmark::DoNotOptimize(probe);
    }
    if (probe.a != 255) state.SkipWithError("nothing drawn at the window centre");
    f.area->setScale(1);
    f.area->setPosition(Vec2());
}
BENCHMARK(BM_DrawArea)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond);

// Reference: the bare map alone on the running scene, in the same 1280 x 720 frame at scale 2.
void BM_DrawBareMapReference(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.area) return state.SkipWithError("area not built");
    TileMap* map = TileMap::create(kBenchMap, 52, 52);
    map->retain();
    f.area->setVisible(false);
    map->setScale(2);
    f.scene->addChild(map);
    for (auto _ : state) {
        std::unique_ptr<Renderer> r(Director::getInstance()->renderScene());
        benchmark::DoNotOptimize(r->pixelAtPoint(Vec2(640, 360)));
    }
    map->removeFromParent();
    map->release();
    f.area->setVisible(true);
}
BENCHMARK(BM_DrawBareMapReference)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
