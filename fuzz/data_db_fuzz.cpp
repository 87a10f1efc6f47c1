// The static data file as the registry reads a downloaded copy: the copy into memory, the structure
// check, the test for a data table, the loaders of one edition, then every lookup (the lazy tables
// load on theirs), the product orderings and the resource checks. Checks: a refused file with
// nothing to fall back on leaves an empty registry whose lookups all return null; with a sound
// packaged file beside it, the registry always loads, and a refused file gives way to the packaged
// data.
//
// Input: a database file. The low byte of its header's user version (byte 63) picks bit 0: a
// packaged file to fall back on; bits 1-2: the edition (1 to 4).
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzDatabase.h"
#include "FuzzSupport.h"
#include "base/util/DownFileUtils.h"
#include "base/util/FileManager.h"
#include "db/DataDB.h"
#include "engine/FileUtils.h"
#include "engine/Random.h"

namespace {

const char* const kPackagedName = "packaged-area";

// A small sound data file: one area, one tip; made once in memory.
const std::string& packagedBytes() {
    static const std::string bytes = fuzzsupport::databaseBytes(
        "CREATE TABLE t_area(no, name, type, max_width, max_height, base_bg_no, is_opened, sound,"
        " view_rate, real_rate);"
        "INSERT INTO t_area VALUES(1, 'packaged-area', 1, 20, 20, 1, 1, '', 0, 0);");
    return bytes;
}

// Every plain lookup at a few numbers; true when all of them were null.
bool lookUpAll(DataDB& db) {
    bool allNull = true;
    for (int no : {0, 1, 2, 10001}) {
#define DATADB_TABLE(Name, Record, Key, member, key, editions, lookup, width, sql) FUZZ_GET_##lookup(Name)
#define DATADB_TABLE_ORDERED DATADB_TABLE
#define DATADB_MORE(...)
#define DATADB_TEXT(...)
#define FUZZ_GET_LOG(Name) allNull = db.get##Name(no) == nullptr && allNull;
#define FUZZ_GET_SILENT FUZZ_GET_LOG
#define FUZZ_GET_HAND(Name)
#include "db/DataTables.def"
#undef FUZZ_GET_LOG
#undef FUZZ_GET_SILENT
#undef FUZZ_GET_HAND
        allNull = db.getAreaData(no) == nullptr && allNull;
        allNull = db.getCharacterReactionDataRandByCharacter(no, 1) == nullptr && allNull;
        allNull = db.getExpandDataByLevel(1, no) == nullptr && allNull;
        allNull = db.getJpEventDinnerFoodsData(no, 1) == nullptr && allNull;
        allNull = db.getJpEventDinnerGuestData(no, 1, 1) == nullptr && allNull;
        allNull = db.getJpEventDinnerRewardData(no, 1) == nullptr && allNull;
        allNull = db.getJpEventGroupModeData(no, 1) == nullptr && allNull;
        allNull = db.getJpEventGroupRewardData(no, 1, 1) == nullptr && allNull;
        allNull = db.getJpEventGroupStoryData(no, 1) == nullptr && allNull;
        allNull = db.getJpEventQuestRewardData(no, 1) == nullptr && allNull;
        allNull = db.getJpEventStoryData(no, 1) == nullptr && allNull;
        allNull = db.getJpEventThemaRewardData(no, 1) == nullptr && allNull;
        allNull = db.getJpEventFranchiseNoFranData(no) == nullptr && allNull;
        allNull = db.getJpEventFranchiseRewardData(no, 1) == nullptr && allNull;
        allNull = db.getObjectPropertyDataByObjectNo(no) == nullptr && allNull;
        allNull = db.getPopularData(no) == nullptr && allNull;
    }
    allNull = db.getGameTipDataRand() == nullptr && allNull;
    allNull = db.getUserCharacterPictureDataRand() == nullptr && allNull;
    allNull = db.getLanguageDataByCode("ko") == nullptr && allNull;
    allNull = db.getInappNoByPid("item1") == 0 && allNull;
    allNull = db.getIngredientTotal() == 0 && !db.isObjectEnchantExist() && allNull;
    allNull = db.getAdjustSdkEventKeyList().empty() && db.getAdjustSdkEventToken("install").empty() &&
              db.getRakutenSdkActionToken("install").empty() && allNull;
    return allNull;
}

void sortProducts(DataDB& db) {
    std::vector<int> list = db.getDataNoList("SELECT no FROM t_product_object ORDER BY no LIMIT 16");
    list.insert(list.end(), {0, 1, -1});
    for (auto sort :
         {&DataDB::productSortNew, &DataDB::productSortOld, &DataDB::productSortLevelHigh,
          &DataDB::productSortLevelLow, &DataDB::productSortPriceHigh, &DataDB::productSortPriceLow}) {
        std::vector<int> sorted = list;
        (db.*sort)(sorted);
        if (sorted.size() != list.size()) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string writable = fuzzsupport::setUp();
    const unsigned mode = size >= 100 ? data[63] : 0;
    const bool fallBack = (mode & 1) != 0;
    const int edition = static_cast<int>((mode >> 1) & 3) + 1;

    // The downloaded copy under the download root, the packaged one under a search path of its own.
    auto* fu = engine::FileUtils::getInstance();
    const std::vector<std::string> searchPaths = fu->getSearchPaths();
    const std::string packageRoot = writable + "fuzz_package/";
    fu->setSearchPaths({packageRoot});
    DownFileUtils* tree = DownFileUtils::getInstance();
    const std::string downloaded = writable + "files/gm/code_fix/data_db/data_db.sqlite";
    const std::string packaged = packageRoot + tree->getPackagedPath("code_fix/data_db/data_db.sqlite");
    fuzzsupport::writeFile(downloaded, data, size);
    if (fallBack) {
        fuzzsupport::writeFile(packaged, packagedBytes().data(), packagedBytes().size());
    }
    if (tree->getDataDbPath("data_db.sqlite") != downloaded) __builtin_trap();

    engine::seedRandom(1);
    srand48(1);
    engine::TestDriver::clearJournal();
    auto* db = new DataDB();
    const bool loaded = db->initForLocale(edition);
    const bool refused =
        engine::TestDriver::journalContains("assert", "data file " + downloaded + " refused");
    const bool allNull = lookUpAll(*db);
    if (fallBack) {
        if (!loaded) __builtin_trap();  // the packaged file is sound
        if (refused) {
            AreaData* area = db->getAreaData(1);
            if (!area || area->getName() != kPackagedName) __builtin_trap();
        }
    } else if (!loaded && !allNull) {
        __builtin_trap();  // a refused file left records behind
    }
    sortProducts(*db);
    db->replaceErrorToImage();
    db->test();
    db->testJpEvent();
    db->release();

    fu->removeFile(downloaded);
    fu->removeDirectory(packageRoot);
    fu->removeFile(FileManager::getInstance()->getWritablePath() + "data_db.sqlite");
    fu->setSearchPaths(searchPaths);
    fuzzsupport::tidy();
    return 0;
}
