// The process-wide registry of the static game data: the tables of "data_db.sqlite" turned into
// immutable records, kept in maps by number while the program runs. The registry owns every
// record; a pointer it hands out is valid until destroyInstance.
#pragma once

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
    // Opens the data file and loads the tables of GameManager's edition.
    bool init();
    // The same for the given edition (1 Korean, 2 Japanese, 3 global, 4 Korean stand-alone).
    // False, with nothing loaded, when the data file cannot be opened.
    bool initForLocale(int localeType);

    // Lookups. Null when there is no such record; the asserting ones (all but those marked silent)
    // first write the location line of the engine's assertion.
    AreaData* getAreaData(int no);            // 99 stands for area 2
    AwardStepData* getAwardStepData(int no);  // silent
    BackgroundData* getBackgroundData(int no);
    CharacterData* getCharacterData(int no);
    CharacterReactionData* getCharacterReactionData(int no);
    CharacterReactionData* getCharacterReactionDataRandByCharacter(int charNo, int state);  // silent
    CollectionData* getCollectionData(int no);
    CoolTimeAdCookItemRewardData* getCoolTimeAdCookItemRewardData(int adNo);
    CostumeData* getCostumeData(int no);
    ExpandData* getExpandData(int no);
    ExpandData* getExpandDataByLevel(int areaNo, int level);
    FoodData* getFoodData(int no);
    InappData* getInappData(int no);
    // The highest in-app number whose Google product identifier equals pid; 0 when none.
    int getInappNoByPid(const std::string& pid);
    GameTipData* getGameTipData(int no);
    GameTipData* getGameTipDataRand();  // silent
    GiftboxData* getGiftboxData(int no);
    GoodsData* getGoodsData(int no);
    HelpData* getHelpData(int no);
    IngredientData* getIngredientData(int no);
    int getIngredientTotal();
    InvenCategory2Data* getInvenCategory2Data(int no);
    ItemData* getItemData(int no);
    JpCookFastMultiData* getJpCookFastMultiData(int no);
    JpEventDinnerFoodsData* getJpEventDinnerFoodsData(int type, int index);
    JpEventDinnerGuestData* getJpEventDinnerGuestData(int eventNo, int guestDay, int guestIndex);
    JpEventDinnerRewardData* getJpEventDinnerRewardData(int eventNo, int point);
    JpEventEndDinnerData* getJpEventEndDinnerData(int eventNo);
    JpEventEndNoPlayData* getJpEventEndNoPlayData(int eventNo);
    JpEventGroupModeData* getJpEventGroupModeData(int eventNo, int mode);
    JpEventGroupModeSelectedData* getJpEventGroupModeSelectedData(int eventNo);
    JpEventGroupRewardData* getJpEventGroupRewardData(int eventNo, int mode, int point);
    JpEventGroupStoryData* getJpEventGroupStoryData(int eventNo, int showOrder);
    JpEventInfoData* getJpEventInfoData(int eventNo);
    JpEventQuestMainData* getJpEventQuestMainData(int no);
    JpEventQuestSubData* getJpEventQuestSubData(int no);
    JpEventQuestRewardData* getJpEventQuestRewardData(int eventNo, int point);
    JpEventStoryData* getJpEventStoryData(int eventNo, int showOrder);
    JpEventThemaRewardData* getJpEventThemaRewardData(int eventNo, int point);
    JpEventFranchiseNoFranData* getJpEventFranchiseNoFranData(int eventNo);
    JpEventFranchiseRewardData* getJpEventFranchiseRewardData(int eventNo, int point);
    JpGachaData* getJpGachaData(int no);
    JpStepGachaStepData* getJpStepGachaStepData(int no);
    LevelData* getLevelData(int no);
    LanguageData* getLanguageData(int no);
    LanguageData* getLanguageDataByCode(const std::string& code);  // silent
    ObjectData* getObjectData(int no);
    ObjectEnchantData* getObjectEnchantData(int objectNo);  // silent
    bool isObjectEnchantExist();
    ObjectEnchantGroupData* getObjectEnchantGroupData(int no);
    ObjectPropertyData* getObjectPropertyData(int propertyNo);
    ObjectPropertyData* getObjectPropertyDataByObjectNo(int objectNo);
    ObjectInstallRequireData* getObjectInstallRequireData(int propertyNo);
    ObjectAdRewardData* getObjectAdRewardData(int adNo);
    ObjectTouchRewardData* getObjectTouchRewardData(int propertyNo);
    ObjectIngredientData* getObjectIngredientData(int propertyNo);
    ObjectCookData* getObjectCookData(int propertyNo);
    PackageData* getPackageData(int no);
    ParticleDBData* getParticleDBData(int no);
    PopularData* getPopularData(int popularity);  // above 10000 reads as 10000
    PopupData* getPopupData(int no);              // silent
    ProductData* getProductData(int no);
    QuestStoryData* getQuestStoryData(int no);
    ShopCategory2Data* getShopCategory2Data(int no);
    ShopLevelUpKeepTimeData* getShopLevelUpKeepTimeData(int level);                      // silent
    ShopPackageAndLevelUpKeepTimeData* getShopPackageAndLevelUpKeepTimeData(int level);  // silent
    SoundData* getSoundData(int no);
    StaffUpgradeData* getStaffUpgradeData(int no);
    TextStyleData* getTextStyleData(int no);
    UserCharacterPictureData* getUserCharacterPictureData(int no);
    UserCharacterPictureData* getUserCharacterPictureDataRand();  // silent
    LevelMissionData* getLevelMissionData(int no);
    LevelSubMissionData* getLevelSubMissionData(int no);
    LevelMissionTutorialData* getLevelMissionTutorialData(int no);  // silent
    DailyMissionData* getDailyMissionData(int no);
    DailySubMissionData* getDailySubMissionData(int no);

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
    static long long eventKey(int eventNo, int k) { return static_cast<long long>(eventNo) * 100 + k; }
    static long long guestKey(int eventNo, int day, int index) {
        return static_cast<long long>(eventNo) * 100000 + static_cast<long long>(day) * 1000 + index;
    }
    static std::string textKey(int a, int b);
    static std::string textKey(int a, int b, int c);

private:
    struct Loader;
    static const std::vector<Loader>& loaders();
    void runLoader(const char* name);

    template <class Cols, class K, class R, class KeyFn>
    void readTable(RecordMap<K, R>& map, const char* loader, const char* sql, KeyFn key,
                   std::vector<int>* numbers = nullptr);
    void readTextPairs(std::map<std::string, std::string>& map, std::vector<std::string>* keys,
                       const char* loader, const char* sql);
    bool prepareForLoad(const char* sql, const char* loader);
    void checkStepEnd(int result, const char* loader);

    template <class K, class R>
    R* find(const RecordMap<K, R>& map, const K& key, const char* lookup, int line, bool logMiss = true);
    template <class Field>
    void sortProducts(std::vector<int>& list, Field field, bool descending);

    int _localeType = 0;

    RecordMap<int, AreaData> _areaData;
    RecordMap<int, AwardStepData> _awardStepData;
    RecordMap<int, BackgroundData> _backgroundData;
    RecordMap<int, CharacterData> _characterData;
    RecordMap<int, CharacterReactionData> _characterReactionData;
    RecordMap<int, CollectionData> _collectionData;
    RecordMap<int, CoolTimeAdCookItemRewardData> _coolTimeAdCookItemRewardData;
    RecordMap<int, CostumeData> _costumeData;
    RecordMap<int, ExpandData> _expandData;
    RecordMap<int, FoodData> _foodData;
    RecordMap<int, InappData> _inappData;
    RecordMap<int, GameTipData> _gameTipData;
    std::vector<int> _gameTipNoList;
    RecordMap<int, GiftboxData> _giftboxData;
    RecordMap<int, GoodsData> _goodsData;
    RecordMap<int, HelpData> _helpData;
    RecordMap<int, IngredientData> _ingredientData;
    RecordMap<int, InvenCategory2Data> _invenCategory2Data;
    RecordMap<int, ItemData> _itemData;
    RecordMap<int, JpCookFastMultiData> _jpCookFastMultiData;
    RecordMap<long long, JpEventDinnerFoodsData> _jpEventDinnerFoodsData;
    RecordMap<long long, JpEventDinnerGuestData> _jpEventDinnerGuestData;
    RecordMap<std::string, JpEventDinnerRewardData> _jpEventDinnerRewardData;
    RecordMap<int, JpEventEndDinnerData> _jpEventEndDinnerData;
    RecordMap<int, JpEventEndNoPlayData> _jpEventEndNoPlayData;
    RecordMap<long long, JpEventGroupModeData> _jpEventGroupModeData;
    RecordMap<int, JpEventGroupModeSelectedData> _jpEventGroupModeSelectedData;
    RecordMap<std::string, JpEventGroupRewardData> _jpEventGroupRewardData;
    RecordMap<long long, JpEventGroupStoryData> _jpEventGroupStoryData;
    RecordMap<int, JpEventInfoData> _jpEventInfoData;
    RecordMap<int, JpEventQuestMainData> _jpEventQuestMainData;
    RecordMap<int, JpEventQuestSubData> _jpEventQuestSubData;
    RecordMap<std::string, JpEventQuestRewardData> _jpEventQuestRewardData;
    RecordMap<long long, JpEventStoryData> _jpEventStoryData;
    RecordMap<std::string, JpEventThemaRewardData> _jpEventThemaRewardData;
    RecordMap<long long, JpEventFranchiseNoFranData> _jpEventFranchiseNoFranData;
    RecordMap<std::string, JpEventFranchiseRewardData> _jpEventFranchiseRewardData;
    RecordMap<int, JpGachaData> _jpGachaData;
    RecordMap<int, JpStepGachaStepData> _jpStepGachaStepData;
    RecordMap<int, LevelData> _levelData;
    RecordMap<int, LanguageData> _languageData;
    RecordMap<int, ObjectData> _objectData;
    RecordMap<int, ObjectEnchantData> _objectEnchantData;
    RecordMap<int, ObjectEnchantGroupData> _objectEnchantGroupData;
    RecordMap<int, ObjectPropertyData> _objectPropertyData;
    RecordMap<int, ObjectInstallRequireData> _objectInstallRequireData;
    RecordMap<int, ObjectAdRewardData> _objectAdRewardData;
    RecordMap<int, ObjectTouchRewardData> _objectTouchRewardData;
    RecordMap<int, ObjectIngredientData> _objectIngredientData;
    RecordMap<int, ObjectCookData> _objectCookData;
    RecordMap<int, PackageData> _packageData;
    RecordMap<int, ParticleDBData> _particleDBData;
    RecordMap<int, PopularData> _popularData;
    RecordMap<int, PopupData> _popupData;
    RecordMap<int, ProductData> _productData;
    RecordMap<int, QuestStoryData> _questStoryData;
    RecordMap<int, ShopData> _shopData;
    RecordMap<int, ShopCategory2Data> _shopCategory2Data;
    RecordMap<int, ShopLevelUpKeepTimeData> _shopLevelUpKeepTimeData;
    RecordMap<int, ShopPackageAndLevelUpKeepTimeData> _shopPackageAndLevelUpKeepTimeData;
    RecordMap<int, SoundData> _soundData;
    RecordMap<int, StaffUpgradeData> _staffUpgradeData;
    RecordMap<int, TextStyleData> _textStyleData;
    RecordMap<int, UserCharacterPictureData> _userCharacterPictureData;
    std::vector<int> _userCharacterPictureNoList;
    RecordMap<int, LevelMissionData> _levelMissionData;
    RecordMap<int, LevelSubMissionData> _levelSubMissionData;
    RecordMap<int, LevelMissionTutorialData> _levelMissionTutorialData;
    RecordMap<int, EventMissionData> _eventMissionData;
    RecordMap<int, EventSubMissionData> _eventSubMissionData;
    RecordMap<int, DailyMissionData> _dailyMissionData;
    RecordMap<int, DailySubMissionData> _dailySubMissionData;
    std::map<std::string, std::string> _adjustSdkEventData;
    std::vector<std::string> _adjustSdkEventKeyList;
    std::map<std::string, std::string> _rakutenSdkActionData;
};

// Product comparisons on the registry singleton: true when the first number goes first.
bool compareProductNew(int a, int b);
bool compareProductOld(int a, int b);
bool compareProductLevelHigh(int a, int b);
bool compareProductLevelLow(int a, int b);
bool compareProductPriceHigh(int a, int b);
bool compareProductPriceLow(int a, int b);
