// The process-wide registry of the static game data: the tables of "data_db.sqlite" turned into
// immutable records, kept in maps by number while the program runs. The registry owns every
// record; a pointer it hands out is valid until destroyInstance.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "db/AreaRecords.h"
#include "db/BackgroundData.h"
#include "db/CharacterRecords.h"
#include "db/CollectionData.h"
#include "db/DB.h"
#include "db/EnchantRecords.h"
#include "db/GachaRecords.h"
#include "db/GoodsRecords.h"
#include "db/InappData.h"
#include "db/InterfaceRecords.h"
#include "db/JpDinnerRecords.h"
#include "db/JpEventDinnerFoodsData.h"
#include "db/JpEventRecords.h"
#include "db/JpQuestRecords.h"
#include "db/MissionRecords.h"
#include "db/ObjectCookData.h"
#include "db/ObjectPropertyData.h"
#include "db/ObjectRecords.h"
#include "db/ProductData.h"
#include "db/ShopRecords.h"
#include "engine/Singleton.h"

namespace engine {
class Sprite;
}

template <class K, class R>
using RecordMap = std::map<K, std::unique_ptr<R>>;

class DataDB : public DB, public engine::Singleton<DataDB> {
    friend class engine::Singleton<DataDB>;
    // Reports a data file that could not be loaded.
    void initFailed();

public:
    // getInstance loads the data file for the running edition when it creates the registry. A file
    // that cannot be loaded is reported once and leaves an empty registry, whose lookups return
    // null. destroyInstance releases every record; the next getInstance reads the file anew.
    DataDB();
    ~DataDB() override;

    using DB::init;
    // Opens the data file and loads the tables of the current edition (edition::current()).
    bool init();
    // The same for the given edition (1 Korean, 2 Japanese, 3 global, 4 Korean stand-alone). A
    // downloaded data file that is corrupt or holds none of the tables of the list gives way to the
    // packaged one, and so does one that a loader cannot read (a table or column the packaged file
    // has and it lacks, a step that fails, values past their bound: see DB::stepEnded), every table
    // then read again from the packaged file. The values every loader of one file takes are counted
    // together (DB::valuesKept). False, with nothing loaded, when no data file can be opened.
    bool initForLocale(int localeType);

    // The plain lookups by number: one per LOG or SILENT row of DataTables.def. Null when there is
    // no such record; a LOG row's lookup first writes the location line of the engine's assertion.
#define DATADB_TABLE(Name, Record, Key, member, key, editions, lookup, width, sql) \
    DATADB_GETTER_##lookup(Name, Record)
#define DATADB_TABLE_ORDERED DATADB_TABLE
#define DATADB_MORE(...)
#define DATADB_TEXT(...)
#define DATADB_GETTER_LOG(Name, Record) Record* get##Name(int no);
#define DATADB_GETTER_SILENT(Name, Record) Record* get##Name(int no);
#define DATADB_GETTER_HAND(Name, Record)
#include "db/DataTables.def"
#undef DATADB_GETTER_LOG
#undef DATADB_GETTER_SILENT
#undef DATADB_GETTER_HAND

    // Lookups with rules of their own (asserting on a miss unless marked silent).
    AreaData* getAreaData(int no);  // 99 stands for area 2
    CharacterReactionData* getCharacterReactionDataRandByCharacter(int charNo, int state);  // silent
    ExpandData* getExpandDataByLevel(int areaNo, int level);
    // The highest in-app number whose Google product identifier equals pid; 0 when none.
    int getInappNoByPid(const std::string& pid);
    GameTipData* getGameTipDataRand();  // silent
    int getIngredientTotal();
    JpEventDinnerFoodsData* getJpEventDinnerFoodsData(int type, int index);
    JpEventDinnerGuestData* getJpEventDinnerGuestData(int eventNo, int guestDay, int guestIndex);
    JpEventDinnerRewardData* getJpEventDinnerRewardData(int eventNo, int point);
    JpEventGroupModeData* getJpEventGroupModeData(int eventNo, int mode);
    JpEventGroupRewardData* getJpEventGroupRewardData(int eventNo, int mode, int point);
    JpEventGroupStoryData* getJpEventGroupStoryData(int eventNo, int showOrder);
    JpEventQuestRewardData* getJpEventQuestRewardData(int eventNo, int point);
    JpEventStoryData* getJpEventStoryData(int eventNo, int showOrder);
    JpEventThemaRewardData* getJpEventThemaRewardData(int eventNo, int point);
    JpEventFranchiseNoFranData* getJpEventFranchiseNoFranData(int eventNo);
    JpEventFranchiseRewardData* getJpEventFranchiseRewardData(int eventNo, int point);
    LanguageData* getLanguageDataByCode(const std::string& code);  // silent
    bool isObjectEnchantExist();
    ObjectPropertyData* getObjectPropertyDataByObjectNo(int objectNo);
    PopularData* getPopularData(int popularity);                  // above 10000 reads as 10000
    UserCharacterPictureData* getUserCharacterPictureDataRand();  // silent

    // Attribution event tokens and rewards-service action tokens by name; empty when unknown.
    std::string getAdjustSdkEventToken(const std::string& name);
    const std::vector<std::string>& getAdjustSdkEventKeyList();
    std::string getRakutenSdkActionToken(const std::string& name);

    // Reorder a list of product numbers in place: by update order (new: descending, old:
    // ascending), unlock level or cost order. A number without a product sorts as the lowest value.
    void productSortNew(std::vector<int>& list);
    void productSortOld(std::vector<int>& list);
    void productSortLevelHigh(std::vector<int>& list);
    void productSortLevelLow(std::vector<int>& list);
    void productSortPriceHigh(std::vector<int>& list);
    void productSortPriceLow(std::vector<int>& list);

    // Resource check: every listed resource of the loaded records whose file is missing is pointed
    // at the quest icon (pictures) or the quest-progress armature (armatures).
    void replaceErrorToImage();
    // A sprite of the image placeholder (null when it cannot be made).
    engine::Sprite* createErrorImage();
    // Developer checks: log missing files and data warnings, then one assertion when any was found.
    void test();
    void testJpEvent();

    // Composite keys, shared by the loaders and the lookups (computed in 64 bits).
    static long long eventKey(int eventNo, int k) {
        return static_cast<long long>(eventNo) * 100 + k;
    }
    static long long guestKey(int eventNo, int day, int index) {
        return static_cast<long long>(eventNo) * 100000 + static_cast<long long>(day) * 1000 + index;
    }
    static std::string textKey(int a, int b);
    static std::string textKey(int a, int b, int c);

    // Editions a table loads in (bit n for edition n); a lazy table has none and loads on its
    // first lookup.
    enum : unsigned {
        kLazy = 0,
        kEd1 = 1u << 1,
        kEd2 = 1u << 2,
        kEd3 = 1u << 3,
        kEd4 = 1u << 4,
        kAll = ~0u,
    };
    // The handle of each table with a map of its own (the DATADB_TABLE rows).
    enum class Table : int {
#define DATADB_TABLE(Name, ...) Name,
#define DATADB_TABLE_ORDERED DATADB_TABLE
#define DATADB_MORE(...)
#define DATADB_TEXT(...)
#include "db/DataTables.def"
        None
    };
    // One loader of the list, in load order: a row of DataTables.def.
    struct Loader {
        const char* name;  // "load" + the row's name, as the log lines show it
        Table table;       // Table::None for a DATADB_MORE or DATADB_TEXT row
        unsigned editions;
        int width;  // columns read by position: the column count of the SELECT
        const char* sql;
        void (*run)(DataDB& db, const Loader& loader);
        void (*clear)(DataDB& db);  // empties what run fills
    };
    static const std::vector<Loader>& loaders();
    // The records of a table (a lazy one is read first); 0 for Table::None.
    std::size_t getRowCount(Table table);

    // Name/value text pairs, with the names in row order.
    struct TextPairs {
        std::map<std::string, std::string> values;
        std::vector<std::string> names;
    };

private:
    void runLoader(Table table);

    template <class Cols, class K, class R, class KeyFn>
    void readTable(RecordMap<K, R>& map, const Loader& loader, KeyFn key,
                   std::vector<int>* numbers = nullptr);
    void readTextPairs(TextPairs& pairs, const Loader& loader);
    bool prepareForLoad(const Loader& loader);
    // True when the loaded file holds at least one table of the list (a SELECT of it prepares);
    // otherwise false with the reason in `why`.
    bool holdsATable(std::string& why);
    void checkStepEnd(int result, const Loader& loader);
    // The armature part of test(): every object's animation data, then the bones its type needs.
    void checkObjectArmatures(bool& found);

    template <class K, class R>
    R* find(const RecordMap<K, R>& map, const K& key, const char* lookup, int line, bool logMiss = true);
    template <class Field>
    void sortProducts(std::vector<int>& list, Field field, bool descending);

    // The tables, one member per row of DataTables.def.
#define DATADB_TABLE(Name, Record, Key, member, ...) RecordMap<Key, Record> member;
#define DATADB_TABLE_ORDERED(Name, Record, Key, member, ...) \
    RecordMap<Key, Record> member;                           \
    std::vector<int> member##Nos;
#define DATADB_MORE(...)
#define DATADB_TEXT(Name, member, ...) TextPairs member;
#include "db/DataTables.def"
};

// Product comparisons on the registry singleton: true when the first number goes first.
bool compareProductNew(int a, int b);
bool compareProductOld(int a, int b);
bool compareProductLevelHigh(int a, int b);
bool compareProductLevelLow(int a, int b);
bool compareProductPriceHigh(int a, int b);
bool compareProductPriceLow(int a, int b);
