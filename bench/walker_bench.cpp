// Walkers on a 20 x 20 store: 60 guests walking back and forth, each with a head balloon. One frame
// of their timed actions (walks, balloon fades), drawing the running scene with them (their balloons
// follow inside visit) against the same scene without walkers, and the animation refresh on an
// unchanged name against one that restarts the movement every call.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/util/DownFileUtils.h"
#include "base/util/FileManager.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/TestDriver.h"
#include "game/area/GuestDelegate.h"
#include "game/area/StoreArea.h"
#include "game/character/Guest.h"
#include "support/TestPaths.h"
#include "tests/src/support/Pictures.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Used only to create the guests; the benchmarks loop over the fixture's list instead.
constexpr int kWalkers = 60;

// Creates the target's folders first, because copy_file does not, and overwrites so that a second
// run can write over the files of the first. A failure throws, since no error code is passed.
void copy(const std::string& from, const std::string& to) {
    fs::create_directories(fs::path(to).parent_path());
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

// The guest armature of character row 101 (one body, every guest movement) and the store's map.
void writeContent(const std::string& root) {
    const std::string sheet = std::string(BENCH_DATA_DIR) + "/armature/";
    const std::string dir = root + "character_anim/";
    // The plist is renamed while the picture keeps its name; both targets must match the names in
    // config_file_path and config_png_path at the end of the JSON.
    copy(sheet + "hero_sheet.plist", dir + "bench_sheet.plist");
    copy(sheet + "hero_sheet.png", dir + "hero_sheet.png");
    std::ostringstream o;
    o << R"({"armature_data": [{"name": "char_guest_01", "bone_data": [{"name": "body", "x": 0, "y": 30, "z": 0,
        "display_data": [{"name": "hero_body.png", "displayType": 0}]}]}],
        "animation_data": [{"name": "char_guest_01", "mov_data": [)";
    const char* names[] = {"ready", "move", "move_table", "move_angry", "move_takeout", "table_eat"};
    // JSON allows no trailing comma, so the separator goes before each movement except the first.
    // Six names with two suffixes give 12 movements.
    bool first = true;
    for (const char* n : names) {
        for (const char* suffix : {"", "_rb"}) {
            // Each movement loops over two keys, at frames 0 and 29, that show the same picture
            // (dI 0) and differ only in y, 0 against 4.
            o << (first ? "" : ",") << R"({"name": ")" << n << suffix
              << R"(", "dr": 30, "lp": true, "to": 0, "mov_bone_data": [{"name": "body", "frame_data": [
                 {"fi": 0, "x": 0, "y": 0, "dI": 0}, {"fi": 29, "x": 0, "y": 4, "dI": 0}]}]})";
            first = false;
        }
    }
    o << R"(]}], "config_file_path": ["bench_sheet.plist"], "config_png_path": ["hero_sheet.png"]})";
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before anything loads it.
    std::ofstream(dir + "char_guest_01.ExportJson") << o.str();

    const std::string maps = root + "code_fix/tilemap/tilemap_map/";
    fs::create_directories(maps);
    std::ostringstream m;
    m << "<?xml version=\"1.0\"?>\n<map version=\"1.8\" orientation=\"isometric\" renderorder=\"right-down\" "
         "width=\"20\" height=\"20\" tilewidth=\"128\" tileheight=\"64\" infinite=\"0\">\n <tileset "
         "firstgid=\"1\" "
         "name=\"t\" tilewidth=\"128\" tileheight=\"64\" tilecount=\"1\" columns=\"1\">\n  <image "
         "source=\"area_tiles.png\" width=\"128\" height=\"64\"/>\n </tileset>\n <layer id=\"1\" name=\"Tile "
         "Layer "
         "1\" width=\"20\" height=\"20\">\n  <data encoding=\"csv\">\n";
    // 20 x 20 = 400 cells, all tile 1. Commas stand between cells only: i = 398 still writes one,
    // i = 399 ends the line.
    for (int i = 0; i < 400; ++i) m << 1 << (i + 1 < 400 ? "," : "\n");
    m << "</data>\n </layer>\n</map>\n";
    // The 2 and 1 in the file name are the area and level that the fixture passes to
    // StoreArea::create.
    std::ofstream(maps + "area_field_2_1.tmx") << m.str();
}

// Sends every guest back along its path when it arrives.
class Pacer : public GuestDelegate {
public:
    void guestStateEnded(Guest* guest) override {
        // The reversed path is copied into its own vector before move() gives the guest a new one.
        // A path of x 2, 8, 16 becomes 16, 8, 2, and the next arrival turns it round again, so the
        // guests keep walking however many iterations run.
        std::vector<Vec2> back(guest->getPath().rbegin(), guest->getPath().rend());
        guest->move(back);
    }
};

struct Fixture {
    StoreArea* area = nullptr;
    Scene* scene = nullptr;
    // The guests are given a pointer to this delegate, so it has to outlive them.
    Pacer pacer;
    std::vector<Guest*> guests;

    Fixture() {
        TestDriver::reset();
        setLogToStdout(false);
        TestDriver::setFrameSize(1280, 720);
        auto* fu = FileUtils::getInstance();
        fu->setSearchPaths({std::string(GAME_RES_DIR) + "/"});
        FileManager::getInstance()->init();
        DownFileUtils::getInstance()->init();
        // The files have to be in place before the store and the first guest are created below.
        writeContent(fu->getWritablePath() + "files/gm/");
        auto* frames = SpriteFrameCache::getInstance();
        // Plain 30 x 30 textures registered under the balloon's frame names, so the frame cache
        // can supply them without a sheet.
        for (const char* name : {"share_balloontable9_1.png", "share_balloontable9_1_tail_b.png"}) {
            Texture2D* t = testsupport::makeTexture(30, 30, Color4B(250, 250, 240, 255));
            frames->addSpriteFrame(SpriteFrame::createWithTexture(t, Rect(0, 0, 30, 30)), name);
        }
        area = StoreArea::create(nullptr, 2, 1, 0, 0);
        // On failure scene stays null too, so each benchmark tests area before it uses the
        // fixture.
        if (!area) return;
        // The fixture's own reference, independent of the scene's; the destructor gives it back.
        area->retain();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        scene->addChild(area);
        TestDriver::step();
    }
    ~Fixture() {
        if (area) area->release();
        AutoreleasePool::instance().clear();
    }
    // 60 guests on the row y = 2 + i % 16, walking across the floor, each showing a balloon.
    bool addWalkers() {
        for (int i = 0; i < kWalkers; ++i) {
            Guest* g = Guest::create(&pacer, 101);
            if (!g) return false;
            // Rows run from 2 to 17 and repeat after 16 guests: guests 0, 16, 32 and 48 share row
            // 2, while rows 14 to 17 get three guests each.
            const float row = float(2 + i % 16);
            g->setArea(area);
            g->setTileCoord(Vec2(2, row));
            // Tile coordinate and position are set separately and must name the same tile, which
            // is also the first point of the path.
            g->setPosition(area->findTileCenterPosition(Vec2(2, row)));
            area->getPasserbyLayer()->addChild(g);
            g->setState(1);
            g->move({Vec2(2, row), Vec2(8, row), Vec2(16, row)});
            g->startBalloon(TextBalloon::create(1, 50, "Hello", Size(0, 0), Size(24, 8), Balloon::kTailBottom,
                                                0.5f, TextHAlignment::CENTER, TextVAlignment::CENTER));
            guests.push_back(g);
        }
        // Lets the new walks and balloons run for three frames before the caller starts its timed
        // loop.
        TestDriver::step(3);
        return true;
    }
    // Leaves the shared store empty for the next benchmark; the drawing without walkers depends on
    // this. The list is cleared as well, because its raw pointers must not be used after the
    // guests leave their parent.
    void removeWalkers() {
        for (Guest* g : guests) g->removeFromParent();
        guests.clear();
    }
};

Fixture& fixture() {
    // Built on the first call and shared by all benchmarks of the process, so the store is set up
    // once and outside the timed loops.
    static Fixture f;
    return f;
}

// One frame of the walkers' own actions: 60 walks and 60 balloon fades.
void BM_WalkersStep(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.area || !f.addWalkers()) return state.SkipWithError("store or guests not built");
    // The fixed step of 1/60 s moves the actions equally far in each iteration, whatever the
    // machine's speed.
    for (auto _ : state) Director::getInstance()->mainLoop(1.0f / 60);
    f.removeWalkers();
}
BENCHMARK(BM_WalkersStep)->Unit(benchmark::kMicrosecond);

void drawLoop(benchmark::State& state) {
    for (auto _ : state) {
        // The renderer is made and destroyed inside the loop, so both count towards the measured
        // time.
        std::unique_ptr<Renderer> r(Director::getInstance()->renderScene());
        // Reads the centre of the 1280 x 720 frame, so that the drawn result is used.
        benchmark::DoNotOptimize(r->pixelAtPoint(Vec2(640, 360)));
    }
}

// The running scene drawn with 60 walkers and their following balloons.
void BM_DrawWithWalkers(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.area || !f.addWalkers()) return state.SkipWithError("store or guests not built");
    drawLoop(state);
    f.removeWalkers();
}
BENCHMARK(BM_DrawWithWalkers)->Unit(benchmark::kMillisecond);

// Reference: the same store drawn without walkers.
void BM_DrawWithoutWalkersReference(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.area) return state.SkipWithError("store not built");
    drawLoop(state);
}
BENCHMARK(BM_DrawWithoutWalkersReference)->Unit(benchmark::kMillisecond);

// 60 turns that keep the animation name (0 and 2 both show the back) against 60 that change it.
void refreshLoop(benchmark::State& state, int a, int b) {
    Fixture& f = fixture();
    if (!f.area || !f.addWalkers()) return state.SkipWithError("store or guests not built");
    bool flip = false;
    for (auto _ : state) {
        // The first iteration passes a, the second b, and so on. One iteration is a setDirection
        // call on each guest, with no frame stepped in between, so the time covers the calls
        // alone.
        flip = !flip;
        for (Guest* g : f.guests) g->setDirection(flip ? a : b);
    }
    f.removeWalkers();
}
void BM_RefreshAnimSameName(benchmark::State& state) {
    refreshLoop(state, 0, 2);
}
BENCHMARK(BM_RefreshAnimSameName)->Unit(benchmark::kMicrosecond);
void BM_RefreshAnimNewNameReference(benchmark::State& state) {
    refreshLoop(state, 0, 1);
}
BENCHMARK(BM_RefreshAnimNewNameReference)->Unit(benchmark::kMicrosecond);

}  // namespace

// Defines main, so it has to stay outside the unnamed namespace.
BENCHMARK_MAIN();
