// The franchise data file ("fran_db.sqlite"): a downloaded copy (taken only whole, the packaged one
// read in its place otherwise) or the packaged copy, read into memory and loaded, then every getter
// and the readers of a caller's query and by number. Checks: a downloaded copy in memory always
// passes SQLite's quick check; with a sound packaged copy beside it there is always a database, and
// a refused download serves the packaged parts; no emblem part has a picture path that leaves the
// resource folder, and each part is found again by its type and number.
//
// Input: a database file. The low byte of its header's user version (byte 63) picks, in its low two
// bits: 0 the downloaded copy alone, 1 the downloaded copy beside a sound packaged one, 2 and 3 the
// packaged copy.
#include <string>
#include <vector>

#include "FuzzDatabase.h"
#include "FuzzSupport.h"
#include "base/util/DownFileUtils.h"
#include "base/util/FileManager.h"
#include "base/util/SqliteFile.h"
#include "engine/FileUtils.h"
#include "gamecenter/franchise/GCFranChiseDb.h"

namespace {

const char* const kPackagedMark = "packaged/mark.png";

// A small sound franchise file: one top part; made once in memory.
const std::string& packagedBytes() {
    static const std::string bytes = fuzzsupport::databaseBytes(
        "CREATE TABLE t_mark_info (order_no INTEGER, type INTEGER, path TEXT);"
        "INSERT INTO t_mark_info VALUES (1, 1, 'packaged/mark.png');");
    return bytes;
}

void readAll(GCFranChiseDb& db) {
    for (int type = 0; type <= 4; ++type) {
        for (const FranChiseMarkDBData& mark : db.getFranChiseMarkList(type)) {
            if (!isSafeRelativePath(mark.path)) __builtin_trap();
            FranChiseMarkDBData found(-1, -1, "");
            db.getFranChiseMark(found, type, mark.orderNo);
            if (found.orderNo != mark.orderNo) __builtin_trap();
        }
    }
    for (const FranChiseQuest& quest : db.getFranChiseQuestList()) {
        FranChiseQuest found;
        found.no = quest.no + 1;
        db.getFranChiseQuest(found, quest.no);
        if (found.no != quest.no) __builtin_trap();
        (void)db.getFranChiseSubQuest(quest.no).foodNo;
    }
    for (int no = -1; no < 4; ++no) {
        (void)db.getFranChiseSubQuest(no).foodNo;
        FranChiseIngredient ingredient;
        db.setFranChiseIngredient(ingredient, no);
        FranChiseMapInfo map;
        db.setFranChiseMapInfo(map, no);
    }
    std::vector<FranChiseQuestMainShop> shops;
    db.setFranChiseQuestMainShop(shops, "SELECT * FROM t_quest");
    FranChiseQuestMainShop shop;
    db.setFranChiseQuestMainShop(shop, "SELECT * FROM t_quest");
    std::vector<FranChiseQuestSubCooker> cookers;
    db.setFranChiseQuestSubCooker(cookers, "SELECT * FROM t_ingredient");
    FranChiseQuestSubCooker cooker;
    db.setFranChiseQuestSubCooker(cooker, "SELECT * FROM t_ingredient");
    std::vector<FranChiseQuestSubIngredient> ingredients;
    db.setFranChiseQuestSubIngredient(ingredients, "SELECT * FROM t_subquest");
    FranChiseQuestSubIngredient ingredient;
    db.setFranChiseQuestSubIngredient(ingredient, "SELECT * FROM t_subquest");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string writable = fuzzsupport::setUp();
    const unsigned mode = (size >= 100 ? data[63] : 0) & 3;

    auto* fu = engine::FileUtils::getInstance();
    const std::vector<std::string> searchPaths = fu->getSearchPaths();
    const std::string packageRoot = writable + "fuzz_package/";
    fu->setSearchPaths({packageRoot});
    DownFileUtils* tree = DownFileUtils::getInstance();
    const std::string downloaded = writable + "files/gm/code_fix/fran_db/fran_db.sqlite";
    const std::string packaged = packageRoot + tree->getPackagedPath("code_fix/fran_db/fran_db.sqlite");
    fu->createDirectory(packageRoot);
    if (mode >= 2) {
        fuzzsupport::writeFile(packaged, data, size);
    } else {
        fuzzsupport::writeFile(downloaded, data, size);
        if (mode == 1) fuzzsupport::writeFile(packaged, packagedBytes().data(), packagedBytes().size());
        if (tree->getFranchiseDbPath("fran_db.sqlite") != downloaded) __builtin_trap();
    }
    engine::TestDriver::clearJournal();

    auto* db = new GCFranChiseDb();
    readAll(*db);
    if (mode < 2 && db->database() && !sqliteQuickCheck(db->database()))
        __builtin_trap();  // a copy that is not whole was taken
    if (mode == 1) {
        if (!db->database()) __builtin_trap();  // the packaged copy is sound
        if (engine::TestDriver::journalContains("log", "downloaded file unreadable")) {
            const auto& top = db->getFranChiseMarkList(1);
            if (top.size() != 1 || top[0].path != kPackagedMark) __builtin_trap();
        }
    }
    db->release();

    fu->removeDirectory(writable + "files/gm/code_fix/fran_db");
    fu->removeFile(FileManager::getInstance()->getWritablePath() + "gc_fran_db.sqlite");
    fu->removeDirectory(packageRoot);
    fu->setSearchPaths(searchPaths);
    fuzzsupport::tidy();
    return 0;
}
