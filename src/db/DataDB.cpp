#include "db/DataDB.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {

DataDB* s_instance = nullptr;

std::string text(sqlite3_stmt* st, int col) {
    const unsigned char* t = sqlite3_column_text(st, col);
    return t ? reinterpret_cast<const char*>(t) : "";
}

template <class Map, class Make>
void load(sqlite3* db, const char* sql, Map& map, Make make) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
        ENGINE_ASSERT(false, "");
        return;
    }
    while (sqlite3_step(st) == SQLITE_ROW) {
        int key = sqlite3_column_int(st, 0);
        auto it = map.find(key);
        if (it != map.end()) delete it->second;
        map[key] = make(st);
    }
    sqlite3_finalize(st);
}

template <class Map>
void releaseAll(Map& map) {
    for (auto& kv : map) delete kv.second;
    map.clear();
}

template <class Map>
typename Map::mapped_type find(Map& map, int no, bool assert) {
    auto it = map.find(no);
    if (it != map.end()) return it->second;
    if (assert) ENGINE_ASSERT(false, "");
    return nullptr;
}

}  // namespace

std::string SoundData::getFullPath() { return _resource; }
std::string FoodData::getIconFullPath() { return _icon; }

DataDB* DataDB::getInstance() {
    if (!s_instance) {
        s_instance = new DataDB();
        s_instance->init();
    }
    return s_instance;
}

void DataDB::destroyInstance() {
    if (s_instance) {
        s_instance->release();
        s_instance = nullptr;
    }
}

DataDB::~DataDB() {
    releaseAll(_levelData);
    releaseAll(_keepTimeData);
    releaseAll(_soundData);
    releaseAll(_objectData);
    releaseAll(_objectPropertyData);
    releaseAll(_foodData);
}

bool DataDB::init() {
    auto* fu = engine::FileUtils::getInstance();
    std::string path = fu->getWritablePath() + "files/gm/code_fix/data_db/data_db.sqlite";
    if (!fu->isFileExist(path)) path = fu->fullPathForFilename("download/files/gm/code_fix/data_db/data_db.sqlite");
    DB::init(path, true);
    if (!_db) return true;
    load(_db, "SELECT * FROM t_level ORDER BY no", _levelData, [](sqlite3_stmt* st) {
        return new LevelData(sqlite3_column_int(st, 0), sqlite3_column_int64(st, 1), sqlite3_column_int(st, 2),
                             sqlite3_column_int(st, 3), sqlite3_column_int(st, 4));
    });
    load(_db, "SELECT * FROM t_shop_package_n_levelup_keeptime", _keepTimeData, [](sqlite3_stmt* st) {
        return new ShopPackageAndLevelUpKeepTimeData(sqlite3_column_int(st, 0), sqlite3_column_int(st, 1));
    });
    load(_db, "SELECT * FROM t_sound ORDER BY no", _soundData,
         [](sqlite3_stmt* st) { return new SoundData(sqlite3_column_int(st, 0), text(st, 1)); });
    load(_db, "SELECT * FROM t_object ORDER BY no", _objectData, [](sqlite3_stmt* st) {
        return new ObjectData(sqlite3_column_int(st, 0), sqlite3_column_int(st, 1));
    });
    load(_db, "SELECT * FROM t_object_property ORDER BY no", _objectPropertyData, [](sqlite3_stmt* st) {
        return new ObjectPropertyData(sqlite3_column_int(st, 0), sqlite3_column_int(st, 44));
    });
    load(_db, "SELECT * FROM t_food ORDER BY no", _foodData,
         [](sqlite3_stmt* st) { return new FoodData(sqlite3_column_int(st, 0), text(st, 5)); });
    return true;
}

LevelData* DataDB::getLevelData(int no) { return find(_levelData, no, true); }
ShopPackageAndLevelUpKeepTimeData* DataDB::getShopPackageAndLevelUpKeepTimeData(int no) {
    return find(_keepTimeData, no, false);
}
SoundData* DataDB::getSoundData(int no) { return find(_soundData, no, true); }
ObjectData* DataDB::getObjectData(int no) { return find(_objectData, no, true); }
ObjectPropertyData* DataDB::getObjectPropertyData(int no) { return find(_objectPropertyData, no, true); }
FoodData* DataDB::getFoodData(int no) { return find(_foodData, no, true); }
