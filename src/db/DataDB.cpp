/*
 * Reads the tables of one SQLite data file into maps of owned records and answers lookups by key,
 * scan or random pick. One list of loaders, expanded from DataTables.def, drives the work:
 * initForLocale opens the file, empties the maps and runs the loaders whose edition mask fits. The
 * loaders share one prepared statement and one count of values read, so they must run one after
 * another. A lookup rebuilds the key its loader stored the record under and returns a pointer the
 * map still owns; a lazy table is read by the lookup that finds it empty. Product sorting and
 * comparison rest on the same maps and count a missing product as INT_MIN.
 */
#include "db/DataDB.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

#include "base/util/DownFileUtils.h"
#include "base/util/Edition.h"
#include "base/util/MyUtil.h"
#include "base/util/SqliteFile.h"
#include "engine/Log.h"

using namespace engine;

namespace {
const char* const kPath = engine::sourcePath(__FILE__);

// Key rules of the table list: the key a record is stored under.
const auto byNo = [](const auto& r) { return r.getNo(); };
const auto byPropertyNo = [](const auto& r) { return r.getPropertyNo(); };
const auto byEventNo = [](const auto& r) { return r.getEventNo(); };
// Widened for a map keyed by long long. find deduces one key type from both the map and the key,
// so the lookup side has to cast its event number in the same way or it does not compile.
const auto byEventNoWide = [](const auto& r) { return static_cast<long long>(r.getEventNo()); };
const auto byLevel = [](const auto& r) { return r.getLevel(); };
const auto byAdNo = [](const auto& r) { return r.getAdNo(); };
const auto byPopular = [](const auto& r) { return r.getPopular(); };
// Two numbers fold into one, type * 100 + index: type 3 with index 7 gives 307. Pairs stay
// distinct while the second number lies in 0 to 99; type 2 with index 100 would give 300, the key
// of type 3 with index 0.
const auto byTypeAndIndex = [](const auto& r) { return DataDB::eventKey(r.getType(), r.getIndex()); };
const auto byEventAndMode = [](const auto& r) { return DataDB::eventKey(r.getEventNo(), r.getMode()); };
const auto byEventAndShowOrder = [](const auto& r) {
    return DataDB::eventKey(r.getEventNo(), r.getShowOrder());
};
// Event 3, day 2, index 5 gives 3 * 100000 + 2 * 1000 + 5 = 302005. Keys stay distinct while the
// day lies in 0 to 99 and the index in 0 to 999.
const auto byGuest = [](const auto& r) {
    return DataDB::guestKey(r.getEventNo(), r.getGuestDay(), r.getGuestIndex());
};
// The underscore keeps the parts apart, so a point value of any size cannot run into the event
// number: event 12 with 500 points is stored under 12_500.
const auto byEventAndPoint = [](const auto& r) { return DataDB::textKey(r.getEventNo(), r.getPoint()); };
const auto byEventModeAndPoint = [](const auto& r) {
    return DataDB::textKey(r.getEventNo(), r.getMode(), r.getPoint());
};

}  // namespace

std::string DataDB::textKey(int a, int b) {
    // A signed 32-bit number takes at most 11 characters, so two of them, the underscore and the
    // terminator need 24 bytes.
    char buf[32];
    snprintf(buf, sizeof buf, "%d_%d", a, b);
    return buf;
}

std::string DataDB::textKey(int a, int b, int c) {
    // Three numbers of up to 11 characters, two underscores and the terminator need 36 bytes.
    char buf[48];
    snprintf(buf, sizeof buf, "%d_%d_%d", a, b, c);
    return buf;
}

// ---- Life ------------------------------------------------------------------------------------

void DataDB::initFailed() {
    // The log line carries the name getInstance, not the name of this method; look for that when
    // tracing a registry that stayed empty.
    assertLog(false, "DataDB: the data file could not be loaded; every table is empty", kPath, "getInstance",
              __LINE__);
}

DataDB::DataDB() = default;

DataDB::~DataDB() {
    forgetInstance(this);
}

bool DataDB::init() {
    return initForLocale(edition::current());
}

bool DataDB::initForLocale(int localeType) {
    std::string path = DownFileUtils::getInstance()->getDataDbPath("data_db.sqlite");
    // A downloaded file that is refused gives way to the packaged one.
    std::string packaged = DownFileUtils::getInstance()->getPackagedPath("code_fix/data_db/data_db.sqlite");
    // The callback lets DB::init judge the content as well as the opening of a file. A failure
    // returns before the clear and load loops below, so no loader runs without an open file.
    if (!DB::init(path, true, packaged, [this](std::string& why) { return holdsATable(why); })) return false;
    // Locale 2 gives 1 << 2 = 4, which is kEd2, so a loader marked kEd2 | kEd3 (12) matches since
    // 12 & 4 is not zero. A locale outside 1 to 4 gives 0, and just the kAll tables load.
    unsigned edition = localeType >= 1 && localeType <= 4 ? 1u << localeType : 0u;
    // A file found damaged by a loader gives way as a whole: every table is read again from the
    // fallback.
    sqliteReadAgainOnFallback(fallbacks(), [&] {
        // Taken inside the lambda, so that a repeated pass compares with its own starting count
        // and is not stopped by the switch that caused it.
        const unsigned before = fallbacks();
        // Clearing is a loop of its own, finished before the first load. A DATADB_MORE row adds
        // records to a map that another row declares, and its clear empties that whole map;
        // clearing just before each run would wipe what the earlier row had read.
        for (const Loader& loader : loaders()) loader.clear(*this);
        for (const Loader& loader : loaders()) {
            // The comparison with kAll is needed because edition may be 0, where the mask test
            // fails even for kAll. A kLazy loader has mask 0 and fails both tests, so its map
            // stays empty until a lookup asks for it.
            if ((loader.editions & edition) != 0 || loader.editions == kAll) loader.run(*this, loader);
            // After a switch of files the maps hold rows of the old one. Going on would be wasted
            // work, as the repeated pass starts by clearing them.
            if (fallbacks() != before) break;
        }
    });
    // True means that a data file was opened. A loader that failed has logged its error but does
    // not change this result.
    return true;
}

bool DataDB::holdsATable(std::string& why) {
    // A sound database that is not a data file (every table renamed, say) holds none of them.
    for (const Loader& loader : loaders()) {
        sqlite3_stmt* statement = nullptr;
        // Preparing compiles the SELECT without reading a row, so an empty table counts as found,
        // while a missing table or column does not. The local statement leaves the shared
        // _statement untouched.
        bool found = sqlite3_prepare_v2(_connection, loader.sql, -1, &statement, nullptr) == SQLITE_OK;
        // Finalizing a null pointer does nothing in SQLite, so the failed case needs no test of
        // its own.
        sqlite3_finalize(statement);
        if (found) return true;
    }
    why = "none of the data tables found";
    return false;
}

// ---- The generic table reader ------------------------------------------------------------------

bool DataDB::prepareForLoad(const Loader& loader) {
    // All loaders use the one _statement, and what the previous read left in it is released here.
    // A second load started from inside a row loop would therefore take the statement away from
    // the first.
    if (_statement) sqlite3_reset(_statement);
    finalizeStatement();
    if (_connection && sqlite3_prepare_v2(_connection, loader.sql, -1, &_statement, nullptr) == SQLITE_OK)
        return true;
    finalizeStatement();
    // The message is put together before notPrepared is called, so it describes the connection on
    // which the prepare failed. Without a connection there is no SQLite error to ask for, hence
    // the fixed text.
    std::string message =
        std::string(loader.sql) + ": " + (_connection ? sqlite3_errmsg(_connection) : "no data file");
    assertLog(false, message.c_str(), kPath, loader.name, __LINE__);
    notPrepared(loader.sql);
    // On false the caller must not step: both readers return at once and leave their map as it
    // was.
    return false;
}

void DataDB::checkStepEnd(int result, const Loader& loader) {
    // The normal end: the rows ran out and the value count is within its bound. SQLITE_DONE with
    // the bound passed means that the count was used up before this table's first row, so nothing
    // was read.
    if (result == SQLITE_DONE && !valuesKept().passed()) return;
    // SQLITE_ROW here is no SQLite error: the row loop stopped itself because the value count
    // passed its bound. It gets no error text but is still handed to stepEnded.
    if (result != SQLITE_DONE && result != SQLITE_ROW) {
        std::string message = std::string(loader.sql) + ": " + sqlite3_errmsg(_connection);
        assertLog(false, message.c_str(), kPath, loader.name, __LINE__);
    }
    stepEnded(result, loader.sql, valuesKept());
}

// Fills `map` from the loader's SELECT: each row becomes a record built from the column list Cols
// and is stored under key(record); a later row with the same key replaces the earlier record.
template <class Cols, class K, class R, class KeyFn>
void DataDB::readTable(RecordMap<K, R>& map, const Loader& loader, KeyFn key, std::vector<int>* numbers) {
    if (!prepareForLoad(loader)) return;
    // The value count is the one shared by the loaders, not a fresh one, so a small table can be
    // cut short by what the tables before it took.
    dbcol::Row row{_statement, sqlite3_column_count(_statement), &valuesKept()};
    // Starts as SQLITE_DONE because the loop may end without a single step, when the bound was
    // already passed; checkStepEnd then still gets a defined result.
    int result = SQLITE_DONE;
    while (!row.values->passed() && (result = sqlite3_step(_statement)) == SQLITE_ROW) {
        std::unique_ptr<R> record(dbcol::build<R, Cols>(row));
        // The key is computed before the move into the map, since the record pointer is null
        // afterwards.
        K k = key(*record);
        // Decided at compile time, as a text key could not be appended to a list of int. The
        // numbers follow row order, and a key that occurs in two rows is listed twice although the
        // map keeps one record.
        if constexpr (std::is_same_v<K, int>)
            if (numbers) numbers->push_back(k);
        map[k] = std::move(record);
    }
    checkStepEnd(result, loader);
}

void DataDB::readTextPairs(TextPairs& pairs, const Loader& loader) {
    if (!prepareForLoad(loader)) return;
    dbcol::Row row{_statement, sqlite3_column_count(_statement), &valuesKept()};
    int result = SQLITE_DONE;
    while (!row.values->passed() && (result = sqlite3_step(_statement)) == SQLITE_ROW) {
        // Column 0 is the name and column 1 the value. A repeated name overwrites the value but is
        // appended to names again, so names can be longer than values.
        std::string name = row.text(0);
        pairs.values[name] = row.text(1);
        pairs.names.push_back(name);
    }
    checkStepEnd(result, loader);
}

// ---- The list of tables ----------------------------------------------------------------------

// The column count of each row, checked against its record's column list.
static_assert(ProductData::BaseColumns::width == 24, "product tables share 24 columns");
// Records take their columns by position, so a SELECT that gains or loses a column must change
// together with its column list. This turns a mismatch between the stated width and the list into
// a build error.
#define DATADB_WIDTH(Name, Cols, columns) \
    static_assert(Cols::width == (columns), "load" #Name ": the column list has another width");
#define DATADB_TABLE(Name, Record, Key, member, key, editions, lookup, width, sql) \
    DATADB_WIDTH(Name, Record::Columns, width)
#define DATADB_TABLE_ORDERED DATADB_TABLE
#define DATADB_MORE(Name, Cols, member, key, editions, width, sql) DATADB_WIDTH(Name, Cols, width)
// Text rows have no column list to compare; readTextPairs takes columns 0 and 1 directly.
#define DATADB_TEXT(...)
#include "db/DataTables.def"
#undef DATADB_WIDTH

// Built once, on the first call, in the order of the rows in DataTables.def, which is also the
// load order. The lambdas capture nothing and so fit the plain function pointers of Loader; the
// registry to work on comes in as an argument.
const std::vector<DataDB::Loader>& DataDB::loaders() {
    static const std::vector<Loader> list = {
#define DATADB_TABLE(Name, Record, Key, member, key, editions, lookup, width, sql)                    \
    {"load" #Name,                                                                                    \
     Table::Name,                                                                                     \
     editions,                                                                                        \
     width,                                                                                           \
     sql,                                                                                             \
     [](DataDB& db, const Loader& loader) { db.readTable<Record::Columns>(db.member, loader, key); }, \
     [](DataDB& db) { db.member.clear(); }},
#define DATADB_TABLE_ORDERED(Name, Record, Key, member, key, editions, lookup, width, sql) \
    {"load" #Name,                                                                         \
     Table::Name,                                                                          \
     editions,                                                                             \
     width,                                                                                \
     sql,                                                                                  \
     [](DataDB& db, const Loader& loader) {                                                \
         db.readTable<Record::Columns>(db.member, loader, key, &db.member##Nos);           \
     },                                                                                    \
     [](DataDB& db) {                                                                      \
         db.member.clear();                                                                \
         db.member##Nos.clear();                                                           \
     }},
// clang-format off
#define DATADB_MORE(Name, Cols, member, key, editions, width, sql)                            \
    {"load" #Name, Table::None, editions, width, sql, [](DataDB& db, const Loader& loader) { \
         db.readTable<Cols>(db.member, loader, key);                                         \
     }, [](DataDB& db) { db.member.clear(); }},
#define DATADB_TEXT(Name, member, editions, sql)                                         \
    {"load" #Name, Table::None, editions, 2, sql, [](DataDB& db, const Loader& loader) { \
         db.readTextPairs(db.member, loader);                                            \
     }, [](DataDB& db) { db.member = TextPairs(); }},
// clang-format on
#include "db/DataTables.def"
    };
    return list;
}

void DataDB::runLoader(Table table) {
    // On a fallback the tables read before stay; this one is read from the fallback.
    for (const Loader& loader : loaders()) {
        // The edition mask is not consulted here, which is what lets a lazy table with mask 0 be
        // read at all.
        if (loader.table != table) continue;
        sqliteReadAgainOnFallback(fallbacks(), [&] {
            // Part of the repeated block, so that rows from a first, broken-off read do not mix
            // with those of the fallback.
            loader.clear(*this);
            loader.run(*this, loader);
        });
    }
}

// ---- Lookups ---------------------------------------------------------------------------------

template <class K, class R>
R* DataDB::find(const RecordMap<K, R>& map, const K& key, const char* lookup, int line, bool logMiss) {
    // Uses find and not the index operator, which would add an empty entry for an unknown key and
    // make a lazy table look loaded.
    auto it = map.find(key);
    if (it != map.end()) return it->second.get();
    if (logMiss) assertLog(false, "", kPath, lookup, line);
    return nullptr;
}

// A macro, so that __func__ and __LINE__ name the lookup that missed and not a shared helper.
#define DATADB_FIND(map, key) find(map, key, __func__, __LINE__)
#define DATADB_FIND_SILENT(map, key) find(map, key, __func__, __LINE__, false)

// The plain lookups of the table list; a lazy table is read on the lookup that finds it empty.
#define DATADB_GETTER(Name, Record, member, editions, logMiss)             \
    Record* DataDB::get##Name(int no) {                                    \
        if ((editions) == kLazy && member.empty()) runLoader(Table::Name); \
        return find(member, no, __func__, __LINE__, logMiss);              \
    }
// The lookup column of a row is pasted onto DATADB_GETTER_, so LOG, SILENT or HAND picks one of
// these three macros. HAND expands to nothing because that lookup is written out further down.
#define DATADB_GETTER_LOG(Name, Record, member, editions) DATADB_GETTER(Name, Record, member, editions, true)
#define DATADB_GETTER_SILENT(Name, Record, member, editions) \
    DATADB_GETTER(Name, Record, member, editions, false)
#define DATADB_GETTER_HAND(...)
#define DATADB_TABLE(Name, Record, Key, member, key, editions, lookup, width, sql) \
    DATADB_GETTER_##lookup(Name, Record, member, editions)
#define DATADB_TABLE_ORDERED DATADB_TABLE
#define DATADB_MORE(...)
#define DATADB_TEXT(...)
#include "db/DataTables.def"
#undef DATADB_GETTER
#undef DATADB_GETTER_LOG
#undef DATADB_GETTER_SILENT
#undef DATADB_GETTER_HAND

// Counting can trigger a read: an empty lazy table is loaded first. If it has no rows it stays
// empty and is read again on the next count or lookup.
std::size_t DataDB::getRowCount(Table table) {
    switch (table) {
#define DATADB_TABLE(Name, Record, Key, member, key, editions, lookup, width, sql) \
    case Table::Name:                                                              \
        if ((editions) == kLazy && member.empty()) runLoader(Table::Name);         \
        return member.size();
#define DATADB_TABLE_ORDERED DATADB_TABLE
#define DATADB_MORE(...)
#define DATADB_TEXT(...)
#include "db/DataTables.def"
        case Table::None:
            break;
    }
    return 0;
}

// The lookups with rules of their own.

AreaData* DataDB::getAreaData(int no) {
    // The replacement comes before the search, so a record stored under 99 could not be reached
    // through this lookup.
    return DATADB_FIND(_areaData, no == 99 ? 2 : no);
}

CharacterReactionData* DataDB::getCharacterReactionDataRandByCharacter(int charNo, int state) {
    char sql[128];
    // Asks the database at call time instead of scanning the map, so it needs the connection to be
    // open. With two numbers of 11 characters the text takes 96 bytes, within the 128 reserved.
    snprintf(sql, sizeof sql, "SELECT no FROM t_character_reaction WHERE char_no=%d AND state=%d ORDER BY no",
             charNo, state);
    std::vector<int> list = getDataNoList(sql);
    if (list.empty()) return nullptr;
    // lrand48 is never negative, and the empty list was ruled out above, so the remainder is a
    // valid index: a draw of 7 over 3 numbers picks index 1.
    unsigned long pick = static_cast<unsigned long>(lrand48()) % list.size();
    return getCharacterReactionData(list[pick]);
}

ExpandData* DataDB::getExpandDataByLevel(int areaNo, int level) {
    // The map is keyed by number, not by area and level, so this is a linear scan; if two records
    // match, the one with the lowest key is returned.
    for (auto& entry : _expandData)
        if (entry.second->getAreaNo() == areaNo && entry.second->getLevel() == level)
            return entry.second.get();
    assertLog(false, "", kPath, __func__, __LINE__);
    return nullptr;
}

int DataDB::getInappNoByPid(const std::string& pid) {
    int result = 0;
    // There is no early exit: the map runs in ascending order and a later match overwrites the
    // earlier one, which leaves the highest number. With matches at 4 and 9 the result is 9.
    for (auto& entry : _inappData)
        if (entry.second->getPidGoogle() == pid) result = entry.first;
    return result;
}

GameTipData* DataDB::getGameTipDataRand() {
    if (_gameTipDataNos.empty()) return nullptr;
    // The map cannot be indexed by position, hence the separate list of numbers. The cast to
    // unsigned keeps a negative random value from giving a negative remainder.
    size_t pick = static_cast<unsigned int>(MyUtil::Rand()) % _gameTipDataNos.size();
    return getGameTipData(_gameTipDataNos[pick]);
}

int DataDB::getIngredientTotal() {
    return static_cast<int>(_ingredientData.size());
}

JpEventDinnerFoodsData* DataDB::getJpEventDinnerFoodsData(int type, int index) {
    return DATADB_FIND(_jpEventDinnerFoodsData, eventKey(type, index));
}
JpEventDinnerGuestData* DataDB::getJpEventDinnerGuestData(int eventNo, int guestDay, int guestIndex) {
    return DATADB_FIND(_jpEventDinnerGuestData, guestKey(eventNo, guestDay, guestIndex));
}
JpEventDinnerRewardData* DataDB::getJpEventDinnerRewardData(int eventNo, int point) {
    return DATADB_FIND(_jpEventDinnerRewardData, textKey(eventNo, point));
}
JpEventGroupModeData* DataDB::getJpEventGroupModeData(int eventNo, int mode) {
    return DATADB_FIND(_jpEventGroupModeData, eventKey(eventNo, mode));
}
JpEventGroupRewardData* DataDB::getJpEventGroupRewardData(int eventNo, int mode, int point) {
    return DATADB_FIND(_jpEventGroupRewardData, textKey(eventNo, mode, point));
}
JpEventGroupStoryData* DataDB::getJpEventGroupStoryData(int eventNo, int showOrder) {
    // Filled on first use. The test is for an empty map, so a table without rows is read again on
    // each call.
    if (_jpEventGroupStoryData.empty()) runLoader(Table::JpEventGroupStoryData);
    return DATADB_FIND(_jpEventGroupStoryData, eventKey(eventNo, showOrder));
}
JpEventQuestRewardData* DataDB::getJpEventQuestRewardData(int eventNo, int point) {
    return DATADB_FIND(_jpEventQuestRewardData, textKey(eventNo, point));
}
JpEventStoryData* DataDB::getJpEventStoryData(int eventNo, int showOrder) {
    if (_jpEventStoryData.empty()) runLoader(Table::JpEventStoryData);
    return DATADB_FIND(_jpEventStoryData, eventKey(eventNo, showOrder));
}
JpEventThemaRewardData* DataDB::getJpEventThemaRewardData(int eventNo, int point) {
    return DATADB_FIND(_jpEventThemaRewardData, textKey(eventNo, point));
}
JpEventFranchiseNoFranData* DataDB::getJpEventFranchiseNoFranData(int eventNo) {
    // The cast gives find the same key type as the map; see byEventNoWide.
    return DATADB_FIND(_jpEventFranchiseNoFranData, static_cast<long long>(eventNo));
}
JpEventFranchiseRewardData* DataDB::getJpEventFranchiseRewardData(int eventNo, int point) {
    return DATADB_FIND(_jpEventFranchiseRewardData, textKey(eventNo, point));
}

LanguageData* DataDB::getLanguageDataByCode(const std::string& code) {
    for (auto& entry : _languageData)
        if (entry.second->getCode() == code) return entry.second.get();
    return nullptr;
}

bool DataDB::isObjectEnchantExist() {
    return !_objectEnchantData.empty();
}

ObjectPropertyData* DataDB::getObjectPropertyDataByObjectNo(int objectNo) {
    ObjectData* object = getObjectData(objectNo);
    // Two lookups in a row: object number to object, then its property number to the property. An
    // unknown object ends the chain with null before the second one.
    return object ? getObjectPropertyData(object->getPropertyNo()) : nullptr;
}

PopularData* DataDB::getPopularData(int popularity) {
    // Just the upper end is clamped: 12000 is looked up as 10000, while a negative value is
    // searched for unchanged. The match is exact, with no rounding to a nearby record.
    return DATADB_FIND(_popularData, popularity > 10000 ? 10000 : popularity);
}

UserCharacterPictureData* DataDB::getUserCharacterPictureDataRand() {
    if (_userCharacterPictureDataNos.empty()) return nullptr;
    unsigned long pick = static_cast<unsigned long>(lrand48()) % _userCharacterPictureDataNos.size();
    return getUserCharacterPictureData(_userCharacterPictureDataNos[pick]);
}

#undef DATADB_FIND
#undef DATADB_FIND_SILENT

std::string DataDB::getAdjustSdkEventToken(const std::string& name) {
    auto it = _adjustSdkEventData.values.find(name);
    // An unknown name is not inserted, so asking for one leaves the pairs unchanged.
    return it == _adjustSdkEventData.values.end() ? std::string() : it->second;
}

const std::vector<std::string>& DataDB::getAdjustSdkEventKeyList() {
    return _adjustSdkEventData.names;
}

std::string DataDB::getRakutenSdkActionToken(const std::string& name) {
    auto it = _rakutenSdkActionData.values.find(name);
    return it == _rakutenSdkActionData.values.end() ? std::string() : it->second;
}

// ---- Product orderings -----------------------------------------------------------------------

namespace {
// A missing product sorts as the lowest value.
template <class Field>
int productKey(DataDB* db, int no, Field field) {
    // With no registry both sides of a comparison become INT_MIN, so the comparisons below return
    // false and treat the numbers as equal.
    ProductData* product = db ? db->getProductData(no) : nullptr;
    return product ? (product->*field)() : INT_MIN;
}

}  // namespace

template <class Field>
void DataDB::sortProducts(std::vector<int>& list, Field field, bool descending) {
    // Pairs each number with its sort value first, so a product is looked up once and not again
    // for every comparison. Searching the map directly also means that an unknown number is not
    // logged as a miss.
    std::vector<std::pair<int, int>> keyed;
    keyed.reserve(list.size());
    for (int no : list) {
        auto it = _productData.find(no);
        keyed.emplace_back(it == _productData.end() ? INT_MIN : (it->second.get()->*field)(), no);
    }
    std::sort(keyed.begin(), keyed.end(),
              [descending](const std::pair<int, int>& a, const std::pair<int, int>& b) {
                  // Must stay a strict comparison, as std::sort requires; with >= equal values
                  // would break its rules. Numbers with equal values may come out in any order,
                  // since std::sort is not stable.
                  return descending ? a.first > b.first : a.first < b.first;
              });
    // keyed has one entry per element of list, duplicates and unknown numbers included, so the
    // list keeps its length and content and changes just its order.
    for (size_t i = 0; i < list.size(); ++i) list[i] = keyed[i].second;
}

// For levels 3 and 1 of products 5 and 8 and an unknown 9, a descending sort gives 5, 8, 9 and an
// ascending one 9, 8, 5. The three descending variants thus put unknown numbers last, the three
// ascending ones first.
void DataDB::productSortNew(std::vector<int>& list) {
    sortProducts(list, &ProductData::getUpdateOrder, true);
}
void DataDB::productSortOld(std::vector<int>& list) {
    sortProducts(list, &ProductData::getUpdateOrder, false);
}
void DataDB::productSortLevelHigh(std::vector<int>& list) {
    sortProducts(list, &ProductData::getUnlockLevel, true);
}
void DataDB::productSortLevelLow(std::vector<int>& list) {
    sortProducts(list, &ProductData::getUnlockLevel, false);
}
void DataDB::productSortPriceHigh(std::vector<int>& list) {
    sortProducts(list, &ProductData::getCostOrder, true);
}
void DataDB::productSortPriceLow(std::vector<int>& list) {
    sortProducts(list, &ProductData::getCostOrder, false);
}

// The comparisons from here on fetch the registry and look up both products on each call, so for a
// whole list the productSort methods do less work. Being strict, they can serve as a std::sort
// predicate.
bool compareProductNew(int a, int b) {
    DataDB* db = DataDB::getInstance();
    return productKey(db, a, &ProductData::getUpdateOrder) > productKey(db, b, &ProductData::getUpdateOrder);
}
bool compareProductOld(int a, int b) {
    DataDB* db = DataDB::getInstance();
    return productKey(db, a, &ProductData::getUpdateOrder) < productKey(db, b, &ProductData::getUpdateOrder);
}
bool compareProductLevelHigh(int a, int b) {
    DataDB* db = DataDB::getInstance();
    return productKey(db, a, &ProductData::getUnlockLevel) > productKey(db, b, &ProductData::getUnlockLevel);
}
bool compareProductLevelLow(int a, int b) {
    DataDB* db = DataDB::getInstance();
    return productKey(db, a, &ProductData::getUnlockLevel) < productKey(db, b, &ProductData::getUnlockLevel);
}
bool compareProductPriceHigh(int a, int b) {
    DataDB* db = DataDB::getInstance();
    return productKey(db, a, &ProductData::getCostOrder) > productKey(db, b, &ProductData::getCostOrder);
}
bool compareProductPriceLow(int a, int b) {
    DataDB* db = DataDB::getInstance();
    return productKey(db, a, &ProductData::getCostOrder) < productKey(db, b, &ProductData::getCostOrder);
}
