// The area shop of the store type on a generated data file with 2,000 object products spread over the
// store's object sub-tabs: every sub-tab shown once, so that its cells exist (the build), then one
// filter change and one sort change, which refill every built list from its cells (the refills).
// Both are timed in the same iteration; the goal is refills at most a tenth of the build.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "WindowBenchSetup.h"
#include "base/util/DownFileUtils.h"
#include "db/DataDB.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TestDriver.h"
#include "game/area/StoreArea.h"
#include "game/manager/AreaManager.h"
#include "game/manager/ShopFilterManager.h"
#include "game/manager/ShopSortManager.h"
#include "game/ui/shop/AreaShop.h"
#include "game/ui/shop/AreaShopSubTabLayer.h"
#include "game/ui/shop/AreaShopTabLayer.h"
#include "game/user/PlayerUser.h"

using namespace engine;

namespace {

// Sets the number of rows generated and also the least number of cells the lists must hold at the
// end of the run, so the two cannot drift apart.
constexpr int kProducts = 2000;
// The position in this array is the remainder that picks the sub-tab in the generated SQL. The
// length 7 is written out there, in the modulus and in the loop, so a change in the number of
// entries has to be made in all three places.
const int kSubTabs[] = {12101, 12102, 12201, 12301, 12302, 12305, 12401};

// 2,000 object products copied from the store's own with new numbers, prices, badges and orders,
// spread evenly over the object sub-tabs of the store's main tabs.
std::string generatedRows() {
    // The base table is filled before any insert, so generated rows never become templates
    // themselves. Its k counts from 0, which lets n.i modulo the row count cycle through the
    // templates. Since 7919 and 104729 share no factor with 2000, each order column takes every
    // value from 0 to 1999 once, in scattered sequence: i = 1 gives 1919 and 729. Another product
    // count needs this checked again.
    std::string sql =
        "CREATE TEMP TABLE base AS SELECT p.*, ROW_NUMBER() OVER (ORDER BY p.no) - 1 AS k FROM "
        "t_product_object p "
        "JOIN t_object_property o ON o.no = p.reward_no WHERE o.area_no = 2;"
        "CREATE TEMP TABLE n(i INTEGER);"
        "WITH RECURSIVE c(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM c WHERE i + 1 < " +
        std::to_string(kProducts) +
        ") INSERT INTO n SELECT i FROM c;"
        "INSERT INTO t_product_object SELECT 90000000 + n.i, b.name, b.type, b.product_purpose, "
        "b.is_purchase, "
        "b.area_no, b.own_limit, CASE n.i % 3 WHEN 0 THEN 4 ELSE 2 END, b.cost_no, 10 + n.i % 997, "
        "b.reward_type, "
        "b.reward_no, b.reward_count, 1 + n.i % 40, b.unlock_extra_type, b.info_desc, b.info_num_1, "
        "b.info_num_2, "
        "b.info_num_3, b.icon_resource, n.i % 6, b.badge_desc, (n.i * 7919) % 2000, (n.i * 104729) % 2000, "
        "b.thema_no FROM n JOIN base b ON b.k = n.i % (SELECT COUNT(*) FROM base);";
    // Row i goes to entry i % 7, so 2000 rows put 286 in each of the first five sub-tabs and 285
    // in each of the last two.
    std::string subTabs = "CASE n.i % 7";
    for (int i = 0; i < 7; ++i)
        subTabs += " WHEN " + std::to_string(i) + " THEN " + std::to_string(kSubTabs[i]);
    subTabs += " END";
    // Integer division derives the main tab from the sub-tab, as 12305 / 100 = 123. The product
    // number repeats the 90000000 + n.i used above, which ties each shop row to its product.
    sql += "INSERT INTO t_shop_area SELECT (" + subTabs + ") / 100, " + subTabs +
           ", n.i, 0, 7, 90000000 + n.i, 0, 2 FROM n;";
    return sql;
}

bool prepareData() {
    FileUtils* fu = FileUtils::getInstance();
    // mkdtemp writes the final name into this buffer, so it has to be a modifiable array and not a
    // pointer to a literal.
    char folder[] = "/tmp/shoplist_bench_XXXXXX";
    if (!mkdtemp(folder)) return false;
    fu->setWritablePath(std::string(folder) + "/");
    const std::string copy = fu->getWritablePath() + "files/gm/code_fix/data_db/data_db.sqlite";
    const std::string packaged = fu->fullPathForFilename(
        DownFileUtils::getInstance()->getPackagedPath("code_fix/data_db/data_db.sqlite"));
    fu->createDirectory(copy.substr(0, copy.rfind('/')));
    if (!fu->writeDataToFile(fu->getDataFromFile(packaged), copy)) return false;
    sqlite3* db = nullptr;
    if (sqlite3_open(copy.c_str(), &db) != SQLITE_OK) return false;
    // One call runs all the statements in order and stops at the first that fails. The result is
    // kept until after the close, which also drops the temporary tables.
    const int rc = sqlite3_exec(db, generatedRows().c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    // Dropping the instance here means that a DataDB made before the rows were added is not used
    // afterwards.
    DataDB::destroyInstance();
    return rc == SQLITE_OK;
}

Scene* setUpOnce() {
    static Scene* scene = nullptr;
    if (scene) return scene;
    scene = benchwindow::runEmptyScene(
        {"ui_image/ui_shop.plist", "ui_image/ui_shop_lang.plist", "ui_image/ui_main.plist",
         "ui_image/ui_popup.plist", "ui_image/ui_share.plist"},
        prepareData);
    if (!scene) return nullptr;
    StoreArea* store = StoreArea::create(nullptr, 2, 2, 201, 0);
    if (!store) return nullptr;
    scene->addChild(store);
    AreaManager::getInstance()->addArea(store);
    AreaManager::getInstance()->setCurrArea(store);
    PlayerUser::getInstance()->setLevel(20);
    PlayerUser::getInstance()->setGold(500);
    PlayerUser::getInstance()->setRuby(400);
    return scene;
}

using Clock_ = std::chrono::steady_clock;
double secondsSince(Clock_::time_point start) {
    return std::chrono::duration<double>(Clock_::now() - start).count();
}

void BM_AreaShopListBuildAndRefill(benchmark::State& state) {
    Scene* scene = setUpOnce();
    if (!scene) {
        state.SkipWithError("the generated data file could not be made");
        return;
    }
    double build = 0, refill = 0;
    size_t entries = 0;
    for (auto _ : state) {
        // The managers are shared and keep the last iteration's settings, so both go back to their
        // starting values before the clock starts. Otherwise the later calls would set what is
        // already set.
        ShopFilterManager::getInstance()->set(false, false, false, false, false, false, false, false);
        ShopSortManager::getInstance()->setType(0);
        AreaShop* shop = AreaShop::create(nullptr, 2);
        if (!shop) {
            state.SkipWithError("no area shop");
            return;
        }
        // This reference keeps the shop valid after it leaves the scene, until the matching
        // release below.
        shop->retain();

        auto start = Clock_::now();
        scene->addChild(shop);
        for (int subTab : kSubTabs) shop->focusCategory(subTab);
        build += secondsSince(start);

        start = Clock_::now();
        ShopFilterManager::getInstance()->set(false, true, true, false, false, false, false, false);
        ShopSortManager::getInstance()->setType(5);
        refill += secondsSince(start);

        // Starting from zero each time makes the reported count that of the last iteration, not a
        // sum. It is taken outside both timed spans.
        entries = 0;
        for (Layer* layer : shop->getTabLayers())
            for (Layer* list : static_cast<AreaShopTabLayer*>(layer)->getSubTabs().getLists())
                entries += static_cast<AreaShopSubTabLayer*>(list)->getList().getProductEntries().size();
        shop->removeFromParent();
        shop->release();
        TestDriver::step();
    }
    const double n = static_cast<double>(state.iterations());
    // Seconds summed over the iterations become mean milliseconds: 0.5 s over 5 iterations gives
    // 100.
    state.counters["build_ms"] = build / n * 1e3;
    state.counters["refills_ms"] = refill / n * 1e3;
    state.counters["ratio"] = build > 0 ? refill / build : 0;
    state.counters["cells"] = static_cast<double>(entries);
    if (entries < kProducts) state.SkipWithError("the lists hold fewer cells than the generated products");
}
BENCHMARK(BM_AreaShopListBuildAndRefill)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
