#include "db/DataDB.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

#include "base/util/DownFileUtils.h"
#include "base/util/MyUtil.h"
#include "engine/Log.h"
#include "game/manager/GameManager.h"

using namespace engine;

namespace {
const char* const kPath = "jni/s/db/DataDB";

// Editions a loader runs in; a lazy table has none and loads on its first lookup.
enum : unsigned {
    kLazy = 0,
    kEd1 = 1u << 1,
    kEd2 = 1u << 2,
    kEd3 = 1u << 3,
    kEd4 = 1u << 4,
    kAll = ~0u,
};

const auto byNo = [](const auto& r) { return r.getNo(); };
const auto byPropertyNo = [](const auto& r) { return r.getPropertyNo(); };
const auto byEventNo = [](const auto& r) { return r.getEventNo(); };
const auto byLevel = [](const auto& r) { return r.getLevel(); };
const auto byAdNo = [](const auto& r) { return r.getAdNo(); };
const auto byEventAndPoint = [](const auto& r) { return DataDB::textKey(r.getEventNo(), r.getPoint()); };

}  // namespace

std::string DataDB::textKey(int a, int b) {
    char buf[32];
    snprintf(buf, sizeof buf, "%d_%d", a, b);
    return buf;
}

std::string DataDB::textKey(int a, int b, int c) {
    char buf[48];
    snprintf(buf, sizeof buf, "%d_%d_%d", a, b, c);
    return buf;
}

// One table loader of the list below: its name (for the logs), the editions it runs in, its body.
struct DataDB::Loader {
    const char* name;
    unsigned editions;
    void (*run)(DataDB& db, const char* name);
};

// ---- Life ------------------------------------------------------------------------------------

void DataDB::initFailed() {
    assertLog(false, "DataDB: the data file could not be loaded; every table is empty", kPath, "getInstance",
              __LINE__);
}

DataDB::DataDB() = default;

DataDB::~DataDB() {
    forgetInstance(this);
}

bool DataDB::init() {
    return initForLocale(GameManager::getInstance()->getLocaleType());
}

bool DataDB::initForLocale(int localeType) {
    _localeType = localeType;
    std::string path = DownFileUtils::getInstance()->getDataDbPath("data_db.sqlite");
    // A downloaded file that is refused gives way to the packaged one.
    std::string packaged = DownFileUtils::getInstance()->getPackagedPath("code_fix/data_db/data_db.sqlite");
    if (!DB::init(path, true, packaged)) return false;
    unsigned edition = localeType >= 1 && localeType <= 4 ? 1u << localeType : 0u;
    for (const Loader& loader : loaders())
        if ((loader.editions & edition) != 0 || loader.editions == kAll) loader.run(*this, loader.name);
    return true;
}

// ---- The generic table reader ------------------------------------------------------------------

bool DataDB::prepareForLoad(const char* sql, const char* loader) {
    if (_statement) sqlite3_reset(_statement);
    return prepareStatement(sql, kPath, loader, __LINE__);
}

void DataDB::checkStepEnd(int result, const char* loader) {
    if (result != SQLITE_DONE) assertLog(false, sqlite3_errmsg(_connection), kPath, loader, __LINE__);
}

// Fills `map` from one SELECT: each row becomes a record built from the column list Cols and is
// stored under key(record); a later row with the same key replaces the earlier record.
template <class Cols, class K, class R, class KeyFn>
void DataDB::readTable(RecordMap<K, R>& map, const char* loader, const char* sql, KeyFn key,
                       std::vector<int>* numbers) {
    if (!prepareForLoad(sql, loader)) return;
    dbcol::Row row{_statement, sqlite3_column_count(_statement)};
    int result;
    while ((result = sqlite3_step(_statement)) == SQLITE_ROW) {
        std::unique_ptr<R> record(dbcol::build<R, Cols>(row));
        K k = key(*record);
        if constexpr (std::is_same_v<K, int>)
            if (numbers) numbers->push_back(k);
        map[k] = std::move(record);
    }
    checkStepEnd(result, loader);
}

void DataDB::readTextPairs(std::map<std::string, std::string>& map, std::vector<std::string>* keys,
                           const char* loader, const char* sql) {
    if (!prepareForLoad(sql, loader)) return;
    dbcol::Row row{_statement, sqlite3_column_count(_statement)};
    int result;
    while ((result = sqlite3_step(_statement)) == SQLITE_ROW) {
        std::string name = row.text(0);
        map[name] = row.text(1);
        if (keys) keys->push_back(name);
    }
    checkStepEnd(result, loader);
}

// ---- The list of tables ----------------------------------------------------------------------

#define DATADB_TABLE(Record, map, sql, key) \
    [](DataDB& db, const char* name) { db.readTable<Record::Columns>(db.map, name, sql, key); }

const std::vector<DataDB::Loader>& DataDB::loaders() {
    static_assert(ObjectPropertyData::Columns::width == 46, "t_object_property has 46 columns");
    static_assert(ObjectCookData::Columns::width == 29, "t_object_food has 29 columns");
    static_assert(ProductData::BaseColumns::width == 24, "product tables share 24 columns");
    static_assert(LevelMissionData::Columns::width == 19, "t_level_quest has 19 columns");
    static_assert(DailyMissionData::Columns::width == 15, "t_daily_quest has 15 columns");
    static_assert(LevelSubMissionData::Columns::width == 11, "t_level_sub_quest has 11 columns");
    static_assert(DailySubMissionData::Columns::width == 11, "t_daily_sub_quest has 11 columns");
    static_assert(JpEventQuestMainData::Columns::width == 14, "t_jpevent_quest_main has 14 columns");
    static_assert(JpEventQuestSubData::Columns::width == 9, "t_jpevent_quest_sub has 9 columns");
    static_assert(JpEventDinnerGuestData::Columns::width == 13, "t_jpevent_dinner_guest has 13 columns");
    static_assert(JpEventDinnerFoodsData::Columns::width == 14, "t_jpevent_dinner_foods has 14 columns");
    static_assert(CostumeData::Columns::width == 14, "t_costume has 14 columns");
    static_assert(StaffUpgradeData::Columns::width == 11, "t_staff_upgrade has 11 columns");
    static_assert(TextStyleData::Columns::width == 13, "t_text_style has 13 columns");
    static_assert(PopupData::Columns::width == 10, "t_popup has 10 columns");
    static_assert(BackgroundData::Columns::width == 15, "t_background has 15 columns");
    static_assert(InappData::Columns::width == 12, "t_iap is read with 12 columns");
    static_assert(AwardStepData::Columns::width == 17, "t_award has 17 columns");
    static_assert(CollectionData::Columns::width == 16, "t_collection has 16 columns");
    static_assert(QuestStoryData::Columns::width == 13, "t_level_quest_story has 13 columns");
    static_assert(JpEventStoryData::Columns::width == 11, "t_jpevent_story has 11 columns");
    static_assert(ObjectEnchantData::Columns::width == 18, "t_object_enchant has 18 columns");
    static_assert(JpGachaData::Columns::width == 16, "t_jpgacha has 16 columns");
    static_assert(JpStepGachaStepData::Columns::width == 20, "t_jpstepgacha_step has 20 columns");

    // In load order: the tables of every edition, then those of some editions, then the lazy ones.
    static const std::vector<Loader> list = {
        {"loadAreaData", kAll, DATADB_TABLE(AreaData, _areaData, "SELECT * FROM t_area ORDER BY no", byNo)},
        {"loadAwardStepData", kAll,
         DATADB_TABLE(AwardStepData, _awardStepData, "SELECT * FROM t_award ORDER BY no", byNo)},
        {"loadBackgroundData", kAll,
         DATADB_TABLE(BackgroundData, _backgroundData, "SELECT * FROM t_background ORDER BY no", byNo)},
        {"loadCharacterData", kAll,
         DATADB_TABLE(CharacterData, _characterData, "SELECT * FROM t_character ORDER BY no", byNo)},
        {"loadCharacterReactionData", kAll,
         DATADB_TABLE(CharacterReactionData, _characterReactionData,
                      "SELECT * FROM t_character_reaction ORDER BY no", byNo)},
        {"loadCollectionData", kAll,
         DATADB_TABLE(CollectionData, _collectionData, "SELECT * FROM t_collection ORDER BY no", byNo)},
        {"loadCostumeData", kAll,
         DATADB_TABLE(CostumeData, _costumeData, "SELECT * FROM t_costume ORDER BY no", byNo)},
        {"loadExpandData", kAll,
         DATADB_TABLE(ExpandData, _expandData, "SELECT * FROM t_expand ORDER BY no", byNo)},
        {"loadFoodData", kAll, DATADB_TABLE(FoodData, _foodData, "SELECT * FROM t_food ORDER BY no", byNo)},
        {"loadGameTipData", kAll,
         [](DataDB& db, const char* name) {
             db.readTable<GameTipData::Columns>(db._gameTipData, name, "SELECT * FROM t_game_tip ORDER BY no",
                                                byNo, &db._gameTipNoList);
         }},
        {"loadGiftboxData", kAll,
         DATADB_TABLE(GiftboxData, _giftboxData, "SELECT * FROM t_giftbox ORDER BY no", byNo)},
        {"loadGoodsData", kAll,
         DATADB_TABLE(GoodsData, _goodsData, "SELECT * FROM t_goods ORDER BY no", byNo)},
        {"loadHelpData", kAll, DATADB_TABLE(HelpData, _helpData, "SELECT * FROM t_help ORDER BY no", byNo)},
        {"loadInappData", kAll,
         DATADB_TABLE(
             InappData, _inappData,
             "SELECT no, product_no, pid_google, pid_apple, cost_google, cost_apple, currency_google, "
             "currency_apple, currencyUnit_google, currencyUnit_apple, isFloatCost_google, "
             "isFloatCost_apple FROM t_iap ORDER BY no",
             byNo)},
        {"loadIngredientData", kAll,
         DATADB_TABLE(IngredientData, _ingredientData, "SELECT * FROM t_ingredient ORDER BY no", byNo)},
        {"loadInvenCategory2Data", kAll,
         DATADB_TABLE(InvenCategory2Data, _invenCategory2Data, "SELECT * FROM t_inven_category ORDER BY no",
                      byNo)},
        {"loadItemData", kAll, DATADB_TABLE(ItemData, _itemData, "SELECT * FROM t_item ORDER BY no", byNo)},
        {"loadJpCookFastMultiData", kAll,
         DATADB_TABLE(JpCookFastMultiData, _jpCookFastMultiData,
                      "SELECT * FROM t_jpcookfast_multi ORDER BY no", byNo)},
        {"loadJpEventDinnerFoodsData", kAll,
         DATADB_TABLE(JpEventDinnerFoodsData, _jpEventDinnerFoodsData, "SELECT * FROM t_jpevent_dinner_foods",
                      [](const JpEventDinnerFoodsData& r) { return eventKey(r.getType(), r.getIndex()); })},
        {"loadJpEventDinnerGuestData", kAll,
         DATADB_TABLE(JpEventDinnerGuestData, _jpEventDinnerGuestData, "SELECT * FROM t_jpevent_dinner_guest",
                      [](const JpEventDinnerGuestData& r) {
                          return guestKey(r.getEventNo(), r.getGuestDay(), r.getGuestIndex());
                      })},
        {"loadJpEventDinnerRewardData", kAll,
         DATADB_TABLE(JpEventDinnerRewardData, _jpEventDinnerRewardData,
                      "SELECT * FROM t_jpevent_dinner_reward", byEventAndPoint)},
        {"loadJpEventEndDinnerData", kAll,
         DATADB_TABLE(JpEventEndDinnerData, _jpEventEndDinnerData, "SELECT * FROM t_jpevent_end_dinner",
                      byEventNo)},
        {"loadJpEventEndNoPlayData", kAll,
         DATADB_TABLE(JpEventEndNoPlayData, _jpEventEndNoPlayData, "SELECT * FROM t_jpevent_end_noplay",
                      byEventNo)},
        {"loadJpEventInfoData", kAll,
         DATADB_TABLE(JpEventInfoData, _jpEventInfoData, "SELECT * FROM t_jpevent_info", byNo)},
        {"loadJpEventQuestMainData", kAll,
         DATADB_TABLE(JpEventQuestMainData, _jpEventQuestMainData, "SELECT * FROM t_jpevent_quest_main",
                      byNo)},
        {"loadJpEventQuestSubData", kAll,
         DATADB_TABLE(JpEventQuestSubData, _jpEventQuestSubData, "SELECT * FROM t_jpevent_quest_sub", byNo)},
        {"loadJpEventQuestRewardData", kAll,
         DATADB_TABLE(JpEventQuestRewardData, _jpEventQuestRewardData, "SELECT * FROM t_jpevent_quest_reward",
                      byEventAndPoint)},
        {"loadJpEventThemaRewardData", kAll,
         DATADB_TABLE(JpEventThemaRewardData, _jpEventThemaRewardData, "SELECT * FROM t_jpevent_thema_reward",
                      byEventAndPoint)},
        {"loadJpEventFranchiseNoFranData", kAll,
         DATADB_TABLE(
             JpEventFranchiseNoFranData, _jpEventFranchiseNoFranData, "SELECT * FROM t_jpevent_fran_nofran",
             [](const JpEventFranchiseNoFranData& r) { return static_cast<long long>(r.getEventNo()); })},
        {"loadJpEventFranchiseRewardData", kAll,
         DATADB_TABLE(JpEventFranchiseRewardData, _jpEventFranchiseRewardData,
                      "SELECT * FROM t_jpevent_fran_reward", byEventAndPoint)},
        {"loadJpGachaData", kAll,
         DATADB_TABLE(JpGachaData, _jpGachaData, "SELECT * FROM t_jpgacha ORDER BY no", byNo)},
        {"loadLevelData", kAll,
         DATADB_TABLE(LevelData, _levelData, "SELECT * FROM t_level ORDER BY no", byNo)},
        {"loadObjectData", kAll,
         DATADB_TABLE(ObjectData, _objectData, "SELECT * FROM t_object ORDER BY no", byNo)},
        {"loadObjectPropertyData", kAll,
         DATADB_TABLE(ObjectPropertyData, _objectPropertyData, "SELECT * FROM t_object_property ORDER BY no",
                      byNo)},
        {"loadObjectInstallRequireData", kAll,
         DATADB_TABLE(ObjectInstallRequireData, _objectInstallRequireData,
                      "SELECT * FROM t_object_install_requirement ORDER BY property_no", byPropertyNo)},
        {"loadObjectTouchRewardData", kAll,
         DATADB_TABLE(ObjectTouchRewardData, _objectTouchRewardData,
                      "SELECT property_no, delay_time, icon_resource FROM t_object_touch_reward",
                      byPropertyNo)},
        {"loadObjectIngredientData", kAll,
         DATADB_TABLE(ObjectIngredientData, _objectIngredientData,
                      "SELECT * FROM t_object_ingredient ORDER BY property_no", byPropertyNo)},
        {"loadObjectCookData", kAll,
         DATADB_TABLE(ObjectCookData, _objectCookData, "SELECT * FROM t_object_food ORDER BY property_no",
                      byPropertyNo)},
        {"loadPackageData", kAll,
         [](DataDB& db, const char* name) {
             db.readTable<PackageData::Columns>(db._packageData, name, "SELECT * FROM t_package ORDER BY no",
                                                byNo);
             db.readTable<PackageData::Columns>(db._packageData, name,
                                                "SELECT * FROM t_package_etcshop ORDER BY no", byNo);
         }},
        {"loadParticleDBData", kAll,
         DATADB_TABLE(ParticleDBData, _particleDBData, "SELECT * FROM t_particle ORDER BY no", byNo)},
        {"loadPopularData", kAll,
         DATADB_TABLE(PopularData, _popularData, "SELECT * FROM t_popularity ORDER BY popularity",
                      [](const PopularData& r) { return r.getPopular(); })},
        {"loadPopupData", kAll,
         DATADB_TABLE(PopupData, _popupData, "SELECT * FROM t_popup ORDER BY no", byNo)},
        {"loadProductData", kAll,
         [](DataDB& db, const char* name) {
             auto& map = db._productData;
             db.readTable<ProductData::Columns>(map, name,
                                                "SELECT * FROM t_product_adbrixofferwall ORDER BY no", byNo);
             db.readTable<ProductData::Columns>(map, name, "SELECT * FROM t_product_background ORDER BY no",
                                                byNo);
             db.readTable<ProductData::Columns>(map, name, "SELECT * FROM t_product_costume ORDER BY no",
                                                byNo);
             db.readTable<ProductData::Columns>(map, name, "SELECT * FROM t_product_expand ORDER BY no",
                                                byNo);
             db.readTable<ProductData::Columns>(map, name, "SELECT * FROM t_product_iap ORDER BY no", byNo);
             db.readTable<ProductData::Columns>(map, name, "SELECT * FROM t_product_item ORDER BY no", byNo);
             db.readTable<ProductData::ObjectColumns>(map, name, "SELECT * FROM t_product_object ORDER BY no",
                                                      byNo);
             db.readTable<ProductData::PackageColumns>(map, name,
                                                       "SELECT * FROM t_product_package ORDER BY no", byNo);
             db.readTable<ProductData::PackageColumns>(
                 map, name, "SELECT * FROM t_product_package_area ORDER BY no", byNo);
             db.readTable<ProductData::PackageColumns>(
                 map, name, "SELECT * FROM t_product_package_event ORDER BY no", byNo);
             db.readTable<ProductData::PackageColumns>(
                 map, name, "SELECT * FROM t_product_package_levelup ORDER BY no", byNo);
             db.readTable<ProductData::PackageColumns>(
                 map, name, "SELECT * FROM t_product_package_package_n_levelup ORDER BY no", byNo);
         }},
        {"loadShopCategory2Data", kAll,
         [](DataDB& db, const char* name) {
             db.readTable<ShopCategory2Data::Columns>(db._shopCategory2Data, name,
                                                      "SELECT * FROM t_shop_area_category ORDER BY no", byNo);
             db.readTable<ShopCategory2Data::Columns>(
                 db._shopCategory2Data, name, "SELECT * FROM t_shop_costume_category ORDER BY no", byNo);
         }},
        {"loadShopLevelUpKeepTimeData", kAll,
         DATADB_TABLE(ShopLevelUpKeepTimeData, _shopLevelUpKeepTimeData,
                      "SELECT * FROM t_shop_levelup_keeptime", byLevel)},
        {"loadShopPackageAndLevelUpKeepTimeData", kAll,
         DATADB_TABLE(ShopPackageAndLevelUpKeepTimeData, _shopPackageAndLevelUpKeepTimeData,
                      "SELECT * FROM t_shop_package_n_levelup_keeptime", byLevel)},
        {"loadSoundData", kAll,
         DATADB_TABLE(SoundData, _soundData, "SELECT * FROM t_sound ORDER BY no", byNo)},
        {"loadStaffUpgradeData", kAll,
         DATADB_TABLE(StaffUpgradeData, _staffUpgradeData, "SELECT * FROM t_staff_upgrade ORDER BY no",
                      byNo)},
        {"loadTextStyleData", kAll,
         DATADB_TABLE(TextStyleData, _textStyleData, "SELECT * FROM t_text_style ORDER BY no", byNo)},
        {"loadUserCharacterPictureData", kAll,
         [](DataDB& db, const char* name) {
             db.readTable<UserCharacterPictureData::Columns>(
                 db._userCharacterPictureData, name,
                 "SELECT * FROM t_user_character_picture WHERE is_show > 0 ORDER BY no", byNo,
                 &db._userCharacterPictureNoList);
         }},
        {"loadLevelMissionData", kAll,
         DATADB_TABLE(LevelMissionData, _levelMissionData, "SELECT * FROM t_level_quest ORDER BY no", byNo)},
        {"loadLevelSubMissionData", kAll,
         DATADB_TABLE(LevelSubMissionData, _levelSubMissionData,
                      "SELECT * FROM t_level_sub_quest ORDER BY no", byNo)},
        {"loadDailyMissionData", kAll,
         DATADB_TABLE(DailyMissionData, _dailyMissionData, "SELECT * FROM t_daily_quest ORDER BY no", byNo)},
        {"loadDailySubMissionData", kAll,
         DATADB_TABLE(DailySubMissionData, _dailySubMissionData,
                      "SELECT * FROM t_daily_sub_quest ORDER BY no", byNo)},

        {"loadAdjustSdkEventData", kEd1 | kEd2 | kEd4,
         [](DataDB& db, const char* name) {
             db.readTextPairs(db._adjustSdkEventData, &db._adjustSdkEventKeyList, name,
                              "SELECT * FROM t_adjust_sdk_event");
         }},
        {"loadCoolTimeAdCookItemRewardData", kEd4,
         DATADB_TABLE(CoolTimeAdCookItemRewardData, _coolTimeAdCookItemRewardData,
                      "SELECT * FROM t_cooltimead_cookitem_reward", byAdNo)},
        {"loadJpEventGroupEndNoPlayData", kEd2,
         DATADB_TABLE(JpEventEndNoPlayData, _jpEventEndNoPlayData, "SELECT * FROM t_jpevent_group_end_noplay",
                      byEventNo)},
        {"loadJpEventGroupInfoData", kEd2,
         DATADB_TABLE(JpEventInfoData, _jpEventInfoData, "SELECT * FROM t_jpevent_group_info", byNo)},
        {"loadJpEventGroupModeData", kEd2,
         DATADB_TABLE(JpEventGroupModeData, _jpEventGroupModeData, "SELECT * FROM t_jpevent_group_mode",
                      [](const JpEventGroupModeData& r) { return eventKey(r.getEventNo(), r.getMode()); })},
        {"loadJpEventGroupModeSelectedData", kEd2,
         DATADB_TABLE(JpEventGroupModeSelectedData, _jpEventGroupModeSelectedData,
                      "SELECT * FROM t_jpevent_group_mode_selected", byEventNo)},
        {"loadJpEventGroupRewardData", kEd2,
         DATADB_TABLE(JpEventGroupRewardData, _jpEventGroupRewardData, "SELECT * FROM t_jpevent_group_reward",
                      [](const JpEventGroupRewardData& r) {
                          return textKey(r.getEventNo(), r.getMode(), r.getPoint());
                      })},
        {"loadJpStepGachaStepData", kEd2,
         DATADB_TABLE(JpStepGachaStepData, _jpStepGachaStepData,
                      "SELECT * FROM t_jpstepgacha_step ORDER BY no", byNo)},
        {"loadLanguageData", kEd1 | kEd3 | kEd4,
         DATADB_TABLE(LanguageData, _languageData, "SELECT * FROM t_language ORDER BY no", byNo)},
        {"loadLevelMissionTutorialData", kEd3,
         DATADB_TABLE(LevelMissionTutorialData, _levelMissionTutorialData,
                      "SELECT * FROM t_level_quest_tutorial ORDER BY no", byNo)},
        {"loadObjectAdRewardData", kEd4,
         DATADB_TABLE(ObjectAdRewardData, _objectAdRewardData, "SELECT * FROM t_object_ad_reward", byAdNo)},
        {"loadObjectEnchantData", kEd1 | kEd2 | kEd4,
         DATADB_TABLE(ObjectEnchantData, _objectEnchantData, "SELECT * FROM t_object_enchant ORDER BY no",
                      byNo)},
        {"loadObjectEnchantGroupData", kEd1 | kEd2 | kEd4,
         DATADB_TABLE(ObjectEnchantGroupData, _objectEnchantGroupData,
                      "SELECT * FROM t_object_enchant_group ORDER BY no", byNo)},
        {"loadRakutenSdkActionData", kEd1 | kEd2 | kEd4,
         [](DataDB& db, const char* name) {
             // The rewards service exists only in the Japanese edition.
             if (db._localeType != 2) return;
             db.readTextPairs(db._rakutenSdkActionData, nullptr, name, "SELECT * FROM t_rakuten_sdk_action");
         }},

        {"loadQuestStoryData", kLazy,
         DATADB_TABLE(QuestStoryData, _questStoryData, "SELECT * FROM t_level_quest_story ORDER BY no",
                      byNo)},
        {"loadJpEventStoryData", kLazy,
         DATADB_TABLE(JpEventStoryData, _jpEventStoryData, "SELECT * FROM t_jpevent_story",
                      [](const JpEventStoryData& r) { return eventKey(r.getEventNo(), r.getShowOrder()); })},
        {"loadJpEventGroupStoryData", kLazy,
         DATADB_TABLE(
             JpEventGroupStoryData, _jpEventGroupStoryData, "SELECT * FROM t_jpevent_group_story",
             [](const JpEventGroupStoryData& r) { return eventKey(r.getEventNo(), r.getShowOrder()); })},
    };
    return list;
}

#undef DATADB_TABLE

void DataDB::runLoader(const char* name) {
    for (const Loader& loader : loaders())
        if (std::string(loader.name) == name) loader.run(*this, loader.name);
}

// ---- Lookups ---------------------------------------------------------------------------------

template <class K, class R>
R* DataDB::find(const RecordMap<K, R>& map, const K& key, const char* lookup, int line, bool logMiss) {
    auto it = map.find(key);
    if (it != map.end()) return it->second.get();
    if (logMiss) assertLog(false, "", kPath, lookup, line);
    return nullptr;
}

#define DATADB_FIND(map, key) find(map, key, __func__, __LINE__)
#define DATADB_FIND_SILENT(map, key) find(map, key, __func__, __LINE__, false)

AreaData* DataDB::getAreaData(int no) {
    return DATADB_FIND(_areaData, no == 99 ? 2 : no);
}
AwardStepData* DataDB::getAwardStepData(int no) {
    return DATADB_FIND_SILENT(_awardStepData, no);
}
BackgroundData* DataDB::getBackgroundData(int no) {
    return DATADB_FIND(_backgroundData, no);
}
CharacterData* DataDB::getCharacterData(int no) {
    return DATADB_FIND(_characterData, no);
}
CharacterReactionData* DataDB::getCharacterReactionData(int no) {
    return DATADB_FIND(_characterReactionData, no);
}

CharacterReactionData* DataDB::getCharacterReactionDataRandByCharacter(int charNo, int state) {
    char sql[128];
    snprintf(sql, sizeof sql, "SELECT no FROM t_character_reaction WHERE char_no=%d AND state=%d ORDER BY no",
             charNo, state);
    std::vector<int> list = getDataNoList(sql);
    if (list.empty()) return nullptr;
    unsigned long pick = static_cast<unsigned long>(lrand48()) % list.size();
    return getCharacterReactionData(list[pick]);
}

CollectionData* DataDB::getCollectionData(int no) {
    return DATADB_FIND(_collectionData, no);
}
CoolTimeAdCookItemRewardData* DataDB::getCoolTimeAdCookItemRewardData(int adNo) {
    return DATADB_FIND(_coolTimeAdCookItemRewardData, adNo);
}
CostumeData* DataDB::getCostumeData(int no) {
    return DATADB_FIND(_costumeData, no);
}
ExpandData* DataDB::getExpandData(int no) {
    return DATADB_FIND(_expandData, no);
}

ExpandData* DataDB::getExpandDataByLevel(int areaNo, int level) {
    for (auto& entry : _expandData)
        if (entry.second->getAreaNo() == areaNo && entry.second->getLevel() == level)
            return entry.second.get();
    assertLog(false, "", kPath, __func__, __LINE__);
    return nullptr;
}

FoodData* DataDB::getFoodData(int no) {
    return DATADB_FIND(_foodData, no);
}
InappData* DataDB::getInappData(int no) {
    return DATADB_FIND(_inappData, no);
}

int DataDB::getInappNoByPid(const std::string& pid) {
    int result = 0;
    for (auto& entry : _inappData)
        if (entry.second->getPidGoogle() == pid) result = entry.first;
    return result;
}

GameTipData* DataDB::getGameTipData(int no) {
    return DATADB_FIND(_gameTipData, no);
}

GameTipData* DataDB::getGameTipDataRand() {
    if (_gameTipNoList.empty()) return nullptr;
    size_t pick = static_cast<unsigned int>(MyUtil::Rand()) % _gameTipNoList.size();
    return getGameTipData(_gameTipNoList[pick]);
}

GiftboxData* DataDB::getGiftboxData(int no) {
    return DATADB_FIND(_giftboxData, no);
}
GoodsData* DataDB::getGoodsData(int no) {
    return DATADB_FIND(_goodsData, no);
}
HelpData* DataDB::getHelpData(int no) {
    return DATADB_FIND(_helpData, no);
}
IngredientData* DataDB::getIngredientData(int no) {
    return DATADB_FIND(_ingredientData, no);
}
int DataDB::getIngredientTotal() {
    return static_cast<int>(_ingredientData.size());
}
InvenCategory2Data* DataDB::getInvenCategory2Data(int no) {
    return DATADB_FIND(_invenCategory2Data, no);
}
ItemData* DataDB::getItemData(int no) {
    return DATADB_FIND(_itemData, no);
}
JpCookFastMultiData* DataDB::getJpCookFastMultiData(int no) {
    return DATADB_FIND(_jpCookFastMultiData, no);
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
JpEventEndDinnerData* DataDB::getJpEventEndDinnerData(int eventNo) {
    return DATADB_FIND(_jpEventEndDinnerData, eventNo);
}
JpEventEndNoPlayData* DataDB::getJpEventEndNoPlayData(int eventNo) {
    return DATADB_FIND(_jpEventEndNoPlayData, eventNo);
}
JpEventGroupModeData* DataDB::getJpEventGroupModeData(int eventNo, int mode) {
    return DATADB_FIND(_jpEventGroupModeData, eventKey(eventNo, mode));
}
JpEventGroupModeSelectedData* DataDB::getJpEventGroupModeSelectedData(int eventNo) {
    return DATADB_FIND(_jpEventGroupModeSelectedData, eventNo);
}
JpEventGroupRewardData* DataDB::getJpEventGroupRewardData(int eventNo, int mode, int point) {
    return DATADB_FIND(_jpEventGroupRewardData, textKey(eventNo, mode, point));
}
JpEventGroupStoryData* DataDB::getJpEventGroupStoryData(int eventNo, int showOrder) {
    if (_jpEventGroupStoryData.empty()) runLoader("loadJpEventGroupStoryData");
    return DATADB_FIND(_jpEventGroupStoryData, eventKey(eventNo, showOrder));
}
JpEventInfoData* DataDB::getJpEventInfoData(int eventNo) {
    return DATADB_FIND(_jpEventInfoData, eventNo);
}
JpEventQuestMainData* DataDB::getJpEventQuestMainData(int no) {
    return DATADB_FIND(_jpEventQuestMainData, no);
}
JpEventQuestSubData* DataDB::getJpEventQuestSubData(int no) {
    return DATADB_FIND(_jpEventQuestSubData, no);
}
JpEventQuestRewardData* DataDB::getJpEventQuestRewardData(int eventNo, int point) {
    return DATADB_FIND(_jpEventQuestRewardData, textKey(eventNo, point));
}
JpEventStoryData* DataDB::getJpEventStoryData(int eventNo, int showOrder) {
    if (_jpEventStoryData.empty()) runLoader("loadJpEventStoryData");
    return DATADB_FIND(_jpEventStoryData, eventKey(eventNo, showOrder));
}
JpEventThemaRewardData* DataDB::getJpEventThemaRewardData(int eventNo, int point) {
    return DATADB_FIND(_jpEventThemaRewardData, textKey(eventNo, point));
}
JpEventFranchiseNoFranData* DataDB::getJpEventFranchiseNoFranData(int eventNo) {
    return DATADB_FIND(_jpEventFranchiseNoFranData, static_cast<long long>(eventNo));
}
JpEventFranchiseRewardData* DataDB::getJpEventFranchiseRewardData(int eventNo, int point) {
    return DATADB_FIND(_jpEventFranchiseRewardData, textKey(eventNo, point));
}
JpGachaData* DataDB::getJpGachaData(int no) {
    return DATADB_FIND(_jpGachaData, no);
}
JpStepGachaStepData* DataDB::getJpStepGachaStepData(int no) {
    return DATADB_FIND(_jpStepGachaStepData, no);
}
LevelData* DataDB::getLevelData(int no) {
    return DATADB_FIND(_levelData, no);
}
LanguageData* DataDB::getLanguageData(int no) {
    return DATADB_FIND(_languageData, no);
}

LanguageData* DataDB::getLanguageDataByCode(const std::string& code) {
    for (auto& entry : _languageData)
        if (entry.second->getCode() == code) return entry.second.get();
    return nullptr;
}

ObjectData* DataDB::getObjectData(int no) {
    return DATADB_FIND(_objectData, no);
}
ObjectEnchantData* DataDB::getObjectEnchantData(int objectNo) {
    return DATADB_FIND_SILENT(_objectEnchantData, objectNo);
}
bool DataDB::isObjectEnchantExist() {
    return !_objectEnchantData.empty();
}
ObjectEnchantGroupData* DataDB::getObjectEnchantGroupData(int no) {
    return DATADB_FIND(_objectEnchantGroupData, no);
}
ObjectPropertyData* DataDB::getObjectPropertyData(int propertyNo) {
    return DATADB_FIND(_objectPropertyData, propertyNo);
}

ObjectPropertyData* DataDB::getObjectPropertyDataByObjectNo(int objectNo) {
    ObjectData* object = getObjectData(objectNo);
    return object ? getObjectPropertyData(object->getPropertyNo()) : nullptr;
}

ObjectInstallRequireData* DataDB::getObjectInstallRequireData(int propertyNo) {
    return DATADB_FIND(_objectInstallRequireData, propertyNo);
}
ObjectAdRewardData* DataDB::getObjectAdRewardData(int adNo) {
    return DATADB_FIND(_objectAdRewardData, adNo);
}
ObjectTouchRewardData* DataDB::getObjectTouchRewardData(int propertyNo) {
    return DATADB_FIND(_objectTouchRewardData, propertyNo);
}
ObjectIngredientData* DataDB::getObjectIngredientData(int propertyNo) {
    return DATADB_FIND(_objectIngredientData, propertyNo);
}
ObjectCookData* DataDB::getObjectCookData(int propertyNo) {
    return DATADB_FIND(_objectCookData, propertyNo);
}
PackageData* DataDB::getPackageData(int no) {
    return DATADB_FIND(_packageData, no);
}
ParticleDBData* DataDB::getParticleDBData(int no) {
    return DATADB_FIND(_particleDBData, no);
}
PopularData* DataDB::getPopularData(int popularity) {
    return DATADB_FIND(_popularData, popularity > 10000 ? 10000 : popularity);
}
PopupData* DataDB::getPopupData(int no) {
    return DATADB_FIND_SILENT(_popupData, no);
}
ProductData* DataDB::getProductData(int no) {
    return DATADB_FIND(_productData, no);
}

QuestStoryData* DataDB::getQuestStoryData(int no) {
    if (_questStoryData.empty()) runLoader("loadQuestStoryData");
    return DATADB_FIND(_questStoryData, no);
}

ShopCategory2Data* DataDB::getShopCategory2Data(int no) {
    return DATADB_FIND(_shopCategory2Data, no);
}
ShopLevelUpKeepTimeData* DataDB::getShopLevelUpKeepTimeData(int level) {
    return DATADB_FIND_SILENT(_shopLevelUpKeepTimeData, level);
}
ShopPackageAndLevelUpKeepTimeData* DataDB::getShopPackageAndLevelUpKeepTimeData(int level) {
    return DATADB_FIND_SILENT(_shopPackageAndLevelUpKeepTimeData, level);
}
SoundData* DataDB::getSoundData(int no) {
    return DATADB_FIND(_soundData, no);
}
StaffUpgradeData* DataDB::getStaffUpgradeData(int no) {
    return DATADB_FIND(_staffUpgradeData, no);
}
TextStyleData* DataDB::getTextStyleData(int no) {
    return DATADB_FIND(_textStyleData, no);
}
UserCharacterPictureData* DataDB::getUserCharacterPictureData(int no) {
    return DATADB_FIND(_userCharacterPictureData, no);
}

UserCharacterPictureData* DataDB::getUserCharacterPictureDataRand() {
    if (_userCharacterPictureNoList.empty()) return nullptr;
    unsigned long pick = static_cast<unsigned long>(lrand48()) % _userCharacterPictureNoList.size();
    return getUserCharacterPictureData(_userCharacterPictureNoList[pick]);
}

LevelMissionData* DataDB::getLevelMissionData(int no) {
    return DATADB_FIND(_levelMissionData, no);
}
LevelSubMissionData* DataDB::getLevelSubMissionData(int no) {
    return DATADB_FIND(_levelSubMissionData, no);
}
LevelMissionTutorialData* DataDB::getLevelMissionTutorialData(int no) {
    return DATADB_FIND_SILENT(_levelMissionTutorialData, no);
}
DailyMissionData* DataDB::getDailyMissionData(int no) {
    return DATADB_FIND(_dailyMissionData, no);
}
DailySubMissionData* DataDB::getDailySubMissionData(int no) {
    return DATADB_FIND(_dailySubMissionData, no);
}

#undef DATADB_FIND
#undef DATADB_FIND_SILENT

std::string DataDB::getAdjustSdkEventToken(const std::string& name) {
    auto it = _adjustSdkEventData.find(name);
    return it == _adjustSdkEventData.end() ? std::string() : it->second;
}

const std::vector<std::string>& DataDB::getAdjustSdkEventKeyList() {
    return _adjustSdkEventKeyList;
}

std::string DataDB::getRakutenSdkActionToken(const std::string& name) {
    auto it = _rakutenSdkActionData.find(name);
    return it == _rakutenSdkActionData.end() ? std::string() : it->second;
}

// ---- Product orderings -----------------------------------------------------------------------

namespace {
// A missing product sorts as the lowest value.
template <class Field>
int productKey(DataDB* db, int no, Field field) {
    ProductData* product = db ? db->getProductData(no) : nullptr;
    return product ? (product->*field)() : INT_MIN;
}

}  // namespace

template <class Field>
void DataDB::sortProducts(std::vector<int>& list, Field field, bool descending) {
    std::vector<std::pair<int, int>> keyed;
    keyed.reserve(list.size());
    for (int no : list) {
        auto it = _productData.find(no);
        keyed.emplace_back(it == _productData.end() ? INT_MIN : (it->second.get()->*field)(), no);
    }
    std::sort(keyed.begin(), keyed.end(),
              [descending](const std::pair<int, int>& a, const std::pair<int, int>& b) {
                  return descending ? a.first > b.first : a.first < b.first;
              });
    for (size_t i = 0; i < list.size(); ++i) list[i] = keyed[i].second;
}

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
