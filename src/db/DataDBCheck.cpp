// The resource-file check of the registry and the developer checks.
#include <string>
#include <vector>

#include "base/ui/ArmatureEx.h"
#include "base/util/DownFileUtils.h"
#include "db/DataDB.h"
#include "engine/2d/Sprite.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/armature/ArmatureData.h"

using namespace engine;

namespace {

const char* const kPath = engine::sourcePath(__FILE__);

bool fileExists(const std::string& path) {
    return FileUtils::getInstance()->isFileExist(path);
}

// Points one resource at the placeholder when its file is missing. With `keepEmpty` an empty path
// (no resource named) is left alone.
template <class R>
void replaceMissing(R& record, const std::string& (R::*get)(), void (R::*set)(const std::string&),
                    const std::string& placeholder, bool keepEmpty = false) {
    // The getter returns a reference that may point into the record itself, so path must not be
    // used once the setter has run.
    const std::string& path = (record.*get)();
    // An optional resource that names nothing stays empty, so the record does not suddenly show a
    // placeholder where none is wanted.
    if (path.empty() && keepEmpty) return;
    // Without keepEmpty an empty path counts as missing and is replaced without asking the file
    // system. The placeholder is not tested, so its own file has to exist.
    if (path.empty() || !fileExists(path)) (record.*set)(placeholder);
}

// Logs "DataDB: no file : <what>, <no>, <path>" when the resource's file is missing; an empty path
// is tested unless `skipEmpty`.
class FileReport {
public:
    // The record type and the getter's class are deduced apart. A getter inherited from a base
    // class has a pointer type of the base, and a single template parameter would then get two
    // conflicting answers.
    template <class T, class R>
    void check(T& record, int no, const std::string& (R::*get)(), const char* what, bool skipEmpty) {
        const std::string& path = (record.*get)();
        // With skipEmpty an empty path means that no resource was named, which is fine for
        // optional columns. Without it the empty path falls through and is logged with nothing
        // after the last comma.
        if (path.empty() && skipEmpty) return;
        if (!path.empty() && fileExists(path)) return;
        log("DataDB: no file : %s, %d, %s", what, no, path.c_str());
        // Set and never reset here, so one report object can gather the result of many checks
        // before the caller looks at it.
        found = true;
    }
    template <class Map, class R>
    void checkAll(Map& map, const std::string& (R::*get)(), const char* what, bool skipEmpty) {
        // The number for the log comes from the record and not from the map key, because a key can
        // be a combined number or a text that does not fit the %d of the log line.
        for (auto& entry : map) check(*entry.second, firstValue(*entry.second), get, what, skipEmpty);
    }
    template <class R>
    static int firstValue(const R& record) {
        // Takes the first number the record type offers: its own, else the property number, else
        // the event number. The choice has to be made at compile time, since a call to a getter
        // the type lacks would not compile even in a branch that is not taken. A type with none of
        // the three is refused by the compiler.
        if constexpr (HasNo<R>::value)
            return record.getNo();
        else if constexpr (HasPropertyNo<R>::value)
            return record.getPropertyNo();
        else
            return record.getEventNo();
    }

    // Public so that checks outside this class, such as those on property flags, can report into
    // the same result.
    bool found = false;

private:
    // The fallback answer, used when the specialization below cannot be formed. Together they tell
    // at compile time whether a record has getNo.
    template <class R, class = void>
    struct HasNo : std::false_type {};
    // Chosen when calling getNo on a const record is a valid expression. A getNo that is not const
    // would not count, and firstValue would move on to the next kind of number.
    template <class R>
    struct HasNo<R, std::void_t<decltype(std::declval<const R&>().getNo())>> : std::true_type {};
    // The same test for getPropertyNo, asked just for types without getNo.
    template <class R, class = void>
    struct HasPropertyNo : std::false_type {};
    template <class R>
    struct HasPropertyNo<R, std::void_t<decltype(std::declval<const R&>().getPropertyNo())>>
        : std::true_type {};
};

// The bones an object's property type needs; "hole" is checked apart.
std::vector<const char*> requiredBones(int type, bool enchants) {
    // The enchant bone is required just when the data has enchant records: type 52 needs employee
    // and enchant with them, employee alone without them.
    if (type >= 51 && type <= 54) {
        if (enchants) return {"employee", "enchant"};
        return {"employee"};
    }
    if (type >= 61 && type <= 64) return {"food1"};
    if (type == 71) return {"employee"};
    if (type == 73) return {"guest"};
    // For other types the empty list makes the caller's bone loop do nothing; the separate check
    // of the hole bone still takes place.
    return {};
}

}  // namespace

// Changes paths in the loaded records, not in the database, so tables read again later bring the
// original paths back. Calling it before test() hides missing files, as test() then sees the
// placeholder paths. Sounds are not touched here; test() merely reports them.
void DataDB::replaceErrorToImage() {
    DownFileUtils* tree = DownFileUtils::getInstance();
    // There are two placeholders because the paths are of two kinds: picture files and armature
    // descriptions. Giving a field the wrong one would hand its user a file of a format it does
    // not expect.
    const std::string image = tree->getQuestPath("quest_icon/lmsicon_0.png");
    const std::string armature = tree->getQuestPath("quest_anim/icon_quest_progress.ExportJson");

    for (auto& e : _backgroundData) {
        BackgroundData& r = *e.second;
        replaceMissing(r, &BackgroundData::getIconFullPath, &BackgroundData::setIconFullPath, image);
        // The top and bottom images of a background are armatures despite their names, so they get
        // the armature placeholder while the icon gets the picture.
        replaceMissing(r, &BackgroundData::getTopImageFullPath, &BackgroundData::setTopImageFullPath,
                       armature);
        replaceMissing(r, &BackgroundData::getBottomImageFullPath, &BackgroundData::setBottomImageFullPath,
                       armature);
    }
    for (auto& e : _characterData)
        replaceMissing(*e.second, &CharacterData::getImageFullPath, &CharacterData::setImageFullPath,
                       armature);
    for (auto& e : _collectionData)
        replaceMissing(*e.second, &CollectionData::getIconFullPath, &CollectionData::setIconFullPath, image);
    for (auto& e : _costumeData) {
        // The icon is a picture and the image an armature, the same split as for objects further
        // down.
        replaceMissing(*e.second, &CostumeData::getIconFullPath, &CostumeData::setIconFullPath, image);
        replaceMissing(*e.second, &CostumeData::getImageFullPath, &CostumeData::setImageFullPath, armature);
    }
    for (auto& e : _dailySubMissionData)
        replaceMissing(*e.second, &DailySubMissionData::getIconFullPath,
                       &DailySubMissionData::setIconFullPath, image);
    for (auto& e : _foodData) {
        FoodData& r = *e.second;
        // The three icons are tested one by one, so a food that lacks one variant keeps the other
        // two.
        replaceMissing(r, &FoodData::getIconFullPath, &FoodData::setIconFullPath, image);
        replaceMissing(r, &FoodData::getIconFullPathKeepStand, &FoodData::setIconFullPathKeepStand, image);
        replaceMissing(r, &FoodData::getIconFullPathKeepStandEmpty, &FoodData::setIconFullPathKeepStandEmpty,
                       image);
    }
    for (auto& e : _giftboxData)
        replaceMissing(*e.second, &GiftboxData::getIconFullPath, &GiftboxData::setIconFullPath, image);
    for (auto& e : _ingredientData)
        replaceMissing(*e.second, &IngredientData::getIconFullPath, &IngredientData::setIconFullPath, image);
    for (auto& e : _itemData)
        replaceMissing(*e.second, &ItemData::getIconFullPath, &ItemData::setIconFullPath, image);
    for (auto& e : _levelMissionData) {
        replaceMissing(*e.second, &LevelMissionData::getIconFullPath, &LevelMissionData::setIconFullPath,
                       image);
        // The reply icon is optional: an empty path is kept, while a path that is set but has no
        // file is replaced.
        replaceMissing(*e.second, &LevelMissionData::getIconReplyFullPath,
                       &LevelMissionData::setIconReplyFullPath, image, true);
    }
    for (auto& e : _levelSubMissionData)
        replaceMissing(*e.second, &LevelSubMissionData::getIconFullPath,
                       &LevelSubMissionData::setIconFullPath, image);
    for (auto& e : _questStoryData) {
        // A story step may come without a picture or without a speaker, so both fields stay empty
        // when nothing is named. The picture and the npc still need different placeholders.
        replaceMissing(*e.second, &QuestStoryData::getImageFullPath, &QuestStoryData::setImageFullPath, image,
                       true);
        replaceMissing(*e.second, &QuestStoryData::getNpcFullPath, &QuestStoryData::setNpcFullPath, armature,
                       true);
    }
    for (auto& e : _objectData) {
        replaceMissing(*e.second, &ObjectData::getIconFullPath, &ObjectData::setIconFullPath, image);
        replaceMissing(*e.second, &ObjectData::getImageFullPath, &ObjectData::setImageFullPath, armature);
    }
    for (auto& e : _packageData) {
        PackageData& r = *e.second;
        replaceMissing(r, &PackageData::getIconFullPath, &PackageData::setIconFullPath, image);
        replaceMissing(r, &PackageData::getFullIconFullPath, &PackageData::setFullIconFullPath, image);
        replaceMissing(r, &PackageData::getRewardFullPath, &PackageData::setRewardFullPath, image);
    }
    // Popups without an icon are valid and stay as they are.
    for (auto& e : _popupData)
        replaceMissing(*e.second, &PopupData::getIconFullPath, &PopupData::setIconFullPath, image, true);
    for (auto& e : _productData)
        replaceMissing(*e.second, &ProductData::getIconFullPath, &ProductData::setIconFullPath, image);
}

Sprite* DataDB::createErrorImage() {
    // The same file that replaceErrorToImage uses for missing pictures; the two paths have to be
    // changed together.
    return Sprite::create(DownFileUtils::getInstance()->getQuestPath("quest_icon/lmsicon_0.png"));
}

// Covers the records that are in the maps at the time of the call, after which it runs the
// armature checks and two rules on property flags. Nothing is changed in the records.
void DataDB::test() {
    FileReport r;
    // Names for the last argument of check: skip accepts an empty path, tested reports it. The
    // columns that replaceErrorToImage keeps empty are the ones passed with skip here too, so keep
    // both methods in step.
    const bool skip = true, tested = false;
    r.checkAll(_areaData, &AreaData::getSoundFullPath, "t_area, sound_resource", skip);
    for (auto& e : _backgroundData) {
        BackgroundData& b = *e.second;
        r.check(b, b.getNo(), &BackgroundData::getIconFullPath, "t_background, icon_resource", tested);
        r.check(b, b.getNo(), &BackgroundData::getTopImageFullPath, "t_background, image_resource_top",
                tested);
        r.check(b, b.getNo(), &BackgroundData::getBottomImageFullPath, "t_background, image_resource_bottom",
                tested);
    }
    r.checkAll(_characterData, &CharacterData::getImageFullPath, "t_character, image_resource", tested);
    r.checkAll(_characterReactionData, &CharacterReactionData::getSoundFullPath,
               "t_character, sound_resource", skip);
    r.checkAll(_collectionData, &CollectionData::getIconFullPath, "t_collection, icon_resource", tested);
    for (auto& e : _costumeData) {
        // The map key serves as the logged number here, which needs a map keyed by a plain number.
        r.check(*e.second, e.first, &CostumeData::getIconFullPath, "t_costume, icon_resource", tested);
        r.check(*e.second, e.first, &CostumeData::getImageFullPath, "t_costume, image_resource", tested);
    }
    r.checkAll(_dailySubMissionData, &DailySubMissionData::getIconFullPath,
               "t_daily_sub_quest, icon_resource", tested);
    for (auto& e : _foodData) {
        r.check(*e.second, e.first, &FoodData::getIconFullPath, "t_food, icon_resource", tested);
        r.check(*e.second, e.first, &FoodData::getIconFullPathKeepStand, "t_food, icon_resource_keepstand",
                tested);
        r.check(*e.second, e.first, &FoodData::getIconFullPathKeepStandEmpty,
                "t_food, icon_resource_keepstand_empty", tested);
    }
    r.checkAll(_giftboxData, &GiftboxData::getIconFullPath, "t_giftbox, icon_resource", tested);
    r.checkAll(_ingredientData, &IngredientData::getIconFullPath, "t_ingredient, icon_resource", tested);
    r.checkAll(_itemData, &ItemData::getIconFullPath, "t_item, icon_resource", tested);
    r.checkAll(_levelMissionData, &LevelMissionData::getIconFullPath, "t_level_quest, icon_resource", tested);
    // The reply icon is checked on its own pass over the same map, since it may be empty while the
    // main icon may not.
    r.checkAll(_levelMissionData, &LevelMissionData::getIconReplyFullPath,
               "t_level_quest, icon_replay_resource", skip);
    r.checkAll(_levelSubMissionData, &LevelSubMissionData::getIconFullPath,
               "t_level_sub_quest, icon_resource", tested);
    for (auto& e : _questStoryData) {
        r.check(*e.second, e.first, &QuestStoryData::getImageFullPath, "t_level_quest_story, image_resource",
                skip);
        // Sounds are optional, so an empty path passes; a named sound without a file is reported.
        r.check(*e.second, e.first, &QuestStoryData::getSoundFullPath, "t_level_quest_story, sound_resource",
                skip);
        r.check(*e.second, e.first, &QuestStoryData::getNpcFullPath, "t_level_quest_story, npc_resource",
                skip);
    }
    for (auto& e : _objectData) {
        r.check(*e.second, e.first, &ObjectData::getIconFullPath, "t_object, icon_resource", tested);
        r.check(*e.second, e.first, &ObjectData::getImageFullPath, "t_object, image_resource", tested);
        r.check(*e.second, e.first, &ObjectData::getSoundFullPath, "t_object, sound_resource", skip);
    }
    r.checkAll(_objectEnchantData, &ObjectEnchantData::getIconFullPath, "t_object_enchant, icon_resource",
               tested);
    // Passing the flag by reference lets the armature findings lead to the same closing assertion
    // as the missing files.
    checkObjectArmatures(r.found);
    for (auto& e : _objectPropertyData) {
        ObjectPropertyData& p = *e.second;
        // Reports a type 73 property that has collision switched on. This concerns the data and
        // not a file, so it is logged as a warning, yet it still sets found.
        if (p.getType() == 73 && p.getIsCollision()) {
            log("DataDB: warning : t_object_property, is_collision, %d, %d", p.getNo(), 1);
            r.found = true;
        }
        // Likewise for type 82 with selling enabled. The 1 at the end of the log line is the value
        // of the flag, which is known to be set at this point.
        if (p.getType() == 82 && p.getIsSellEnable()) {
            log("DataDB: warning : t_object_property, is_sell, %d, %d", p.getNo(), 1);
            r.found = true;
        }
    }
    r.checkAll(_objectTouchRewardData, &ObjectTouchRewardData::getIconFullPath,
               "t_object_touch_reward, icon_resource", tested);
    for (auto& e : _packageData) {
        r.check(*e.second, e.first, &PackageData::getIconFullPath, "t_package, icon_resource", tested);
        r.check(*e.second, e.first, &PackageData::getFullIconFullPath, "t_package, fullicon_resource",
                tested);
        r.check(*e.second, e.first, &PackageData::getRewardFullPath, "t_package, reward_resource", tested);
    }
    r.checkAll(_particleDBData, &ParticleDBData::getFullPath, "t_particle, resource", tested);
    r.checkAll(_popupData, &PopupData::getIconFullPath, "t_popup, icon_resource", skip);
    // The table name in the label is fixed text; use the logged number to find the product.
    r.checkAll(_productData, &ProductData::getIconFullPath, "t_product_0000, icon_resource", tested);
    r.checkAll(_soundData, &SoundData::getFullPath, "t_sound, resource", tested);
    r.checkAll(_textStyleData, &TextStyleData::getFontFullPath, "t_text_style, font_path", tested);
    r.checkAll(_userCharacterPictureData, &UserCharacterPictureData::getImageFullPath,
               "t_user_character_picture, image_resource", tested);
    // Placed after the last check, so that the log holds the complete list of findings and not
    // just the first one.
    if (r.found) assertLog(false, "", kPath, "test", __LINE__);
}

// Works in two passes over the objects: first whether each file yields animation data, then
// whether the armature built from it has the bones its type needs. Files are loaded as needed and
// stay loaded between the passes.
void DataDB::checkObjectArmatures(bool& found) {
    ArmatureDataManager* cache = ArmatureDataManager::getInstance();
    // Files the check loads itself are unloaded at the end.
    std::vector<std::string> loadedHere;
    auto load = [&](const std::string& file) {
        // A file that was in the cache before the check is not recorded, so it is not unloaded at
        // the end while others may still use it. It also keeps a file shared by several objects
        // from being listed twice.
        if (cache->isArmatureFileLoaded(file)) return;
        // Recorded just on success, so the cleanup does not try to remove a file that was never
        // added.
        if (cache->addArmatureFileInfo(file)) loadedHere.push_back(file);
    };
    for (auto& e : _objectData) {
        const std::string& file = e.second->getImageFullPath();
        load(file);
        const std::string name = armatureNameOf(file);
        // Animation data is stored by armature name, not by file path, hence the conversion
        // through armatureNameOf. A file that failed to load shows up here as missing data.
        if (cache->getAnimationData(name)) continue;
        log("DataDB: no anim data : %s", name.c_str());
        found = true;
    }
    // Read once before the loop, as it depends on the whole enchant table and not on the single
    // object.
    const bool enchants = isObjectEnchantExist();
    for (auto& e : _objectData) {
        ObjectData& object = *e.second;
        // Returns at once for files the first pass has loaded; a file that failed then is tried a
        // second time.
        load(object.getImageFullPath());
        // Without an armature there are no bones to check.
        ArmatureEx* armature = ArmatureEx::create(armatureNameOf(object.getImageFullPath()));
        if (!armature) continue;
        ObjectPropertyData* property = getObjectPropertyData(object.getPropertyNo());
        // The type decides which bones are needed, so an object without a property record cannot
        // be judged. It is passed over without setting found.
        if (!property) continue;
        const int type = property->getType();
        for (const char* bone : requiredBones(type, enchants)) {
            // Each missing bone gets its own log line, so an object that lacks both employee and
            // enchant appears twice.
            if (armature->getBone(bone)) continue;
            log("DataDB: no anim bone : %d, %s", object.getNo(), bone);
            found = true;
        }
        // Just types 77, 81 and 82 have their hole bone examined; the others are done at this
        // point.
        if (type != 77 && type != 81 && type != 82) continue;
        Bone* hole = armature->getBone("hole");
        // A missing hole bone is accepted without a message. If the bone is there, its display has
        // to be right.
        if (!hole) continue;
        const std::vector<DisplayData>& displays = hole->getBoneData()->displays;
        // Exactly one display is expected, so both none and several are reported. The test also
        // guards the access to displays[0] in the branch below, which runs just when the size is
        // 1.
        if (displays.size() != 1) {
            log("DataDB: hole image count is not 1 : %d, %d", object.getNo(),
                static_cast<int>(displays.size()));
            found = true;
        } else if (!Sprite::createWithSpriteFrameName(displays[0].displayName)) {
            // Reached when no sprite could be made from the frame name of the single display;
            // creating the sprite is the test, and it is not used further.
            log("DataDB: no hole image : %d, %s", object.getNo(), displays[0].displayName.c_str());
            found = true;
        }
    }
    // Unloading waits until both passes are over, because the second one builds its armatures from
    // the files the first one loaded.
    for (const std::string& file : loadedHere) cache->removeArmatureFileInfo(file);
}

void DataDB::testJpEvent() {
    FileReport r;
    const bool skip = true, tested = false;
    for (auto& e : _jpEventDinnerGuestData) {
        JpEventDinnerGuestData& g = *e.second;
        // Pairs each getter with the column name to log, so that one loop can handle the three
        // guest icons.
        const std::pair<const std::string& (JpEventDinnerGuestData::*)(), const char*> icons[] = {
            {&JpEventDinnerGuestData::getBaseIconFullPath, "base_icon_path"},
            {&JpEventDinnerGuestData::getSuccIconFullPath, "succ_icon_path"},
            {&JpEventDinnerGuestData::getFailIconFullPath, "fail_icon_path"},
        };
        for (auto& icon : icons) {
            const std::string& path = (g.*icon.first)();
            // Done by hand and not through FileReport::check because the log line shows two
            // numbers, event and guest day, where check prints one. Empty paths pass, as with
            // skip.
            if (path.empty() || fileExists(path)) continue;
            log("DataDB: no file : t_jpevent_dinner_guest, %s, %d %d, %s", icon.second, g.getEventNo(),
                g.getGuestDay(), path.c_str());
            r.found = true;
        }
    }
    // The event icons, banners and story resources in this method are optional and pass when
    // empty; the gacha icons further down must be named.
    r.checkAll(_jpEventEndDinnerData, &JpEventEndDinnerData::getIconFullPath,
               "t_jpevent_end_dinner, icon_path", skip);
    r.checkAll(_jpEventEndNoPlayData, &JpEventEndNoPlayData::getIconFullPath,
               "t_jpevent_end_noplay, icon_path", skip);
    r.checkAll(_jpEventGroupModeData, &JpEventGroupModeData::getFullIconFullPath,
               "t_jpevent_group_mode, fullicon_path", skip);
    r.checkAll(_jpEventGroupModeSelectedData, &JpEventGroupModeSelectedData::getIconFullPath,
               "t_jpevent_group_mode_selected, icon_path", skip);
    for (auto& e : _jpEventInfoData) {
        JpEventInfoData& i = *e.second;
        // The five pictures of an event are checked separately, so one line per missing file tells
        // which column to correct.
        r.check(i, i.getNo(), &JpEventInfoData::getNewMainIconFullPath, "t_jpevent_info, new_main_icon_path",
                skip);
        r.check(i, i.getNo(), &JpEventInfoData::getRunMainIconFullPath, "t_jpevent_info, run_main_icon_path",
                skip);
        r.check(i, i.getNo(), &JpEventInfoData::getEventIconFullPath, "t_jpevent_info, event_main_icon_path",
                skip);
        r.check(i, i.getNo(), &JpEventInfoData::getStartBannerFullPath, "t_jpevent_info, start_banner_path",
                skip);
        r.check(i, i.getNo(), &JpEventInfoData::getEndBannerFullPath, "t_jpevent_info, end_banner_path",
                skip);
    }
    r.checkAll(_jpEventQuestMainData, &JpEventQuestMainData::getIconFullPath,
               "t_jpevent_quest_main, icon_path", skip);
    r.checkAll(_jpEventQuestSubData, &JpEventQuestSubData::getIconFullPath, "t_jpevent_quest_sub, icon_path",
               skip);
    // Walks the map directly and so does not start the read that getJpEventStoryData makes on an
    // empty map. Story records that are not loaded yet are not checked; the same goes for the
    // group stories below.
    for (auto& e : _jpEventStoryData) {
        JpEventStoryData& s = *e.second;
        r.check(s, s.getEventNo(), &JpEventStoryData::getNpcFullPath, "t_jpevent_story, npc_resource", skip);
        r.check(s, s.getEventNo(), &JpEventStoryData::getImageFullPath, "t_jpevent_story, image_resource",
                skip);
        r.check(s, s.getEventNo(), &JpEventStoryData::getSoundFullPath, "t_jpevent_story, sound_resource",
                skip);
    }
    for (auto& e : _jpEventGroupStoryData) {
        // A group story record is handled through a JpEventStoryData reference, so the getters of
        // that type serve both tables; just the labels differ.
        JpEventStoryData& s = *e.second;
        r.check(s, s.getEventNo(), &JpEventStoryData::getNpcFullPath, "t_jpevent_group_story, npc_resource",
                skip);
        r.check(s, s.getEventNo(), &JpEventStoryData::getImageFullPath,
                "t_jpevent_group_story, image_resource", skip);
        r.check(s, s.getEventNo(), &JpEventStoryData::getSoundFullPath,
                "t_jpevent_group_story, sound_resource", skip);
    }
    for (auto& e : _jpGachaData) {
        // An empty path is reported as well, as both the preview and the running banner are
        // required.
        r.check(*e.second, e.first, &JpGachaData::getPrevIconFullPath, "t_jpgacha, fullicon_resource_prev",
                tested);
        r.check(*e.second, e.first, &JpGachaData::getRunIconFullPath, "t_jpgacha, fullicon_resource_run",
                tested);
    }
    for (auto& e : _jpStepGachaStepData) {
        JpStepGachaStepData& s = *e.second;
        r.check(s, e.first, &JpStepGachaStepData::getPrevIconFullPath,
                "t_jpstepgacha_step, fullicon_resource_prev", tested);
        r.check(s, e.first, &JpStepGachaStepData::getRunIconFullPath,
                "t_jpstepgacha_step, fullicon_resource_run", tested);
        // Each step must name an existing next step, the last one included: a step whose next
        // number is 5 needs a record 5. A broken link is asserted on the spot, once per step, and
        // does not set found, so it is independent of the assertion at the end.
        if (!getJpStepGachaStepData(s.getNextNo())) assertLog(false, "", kPath, "testJpEvent", __LINE__);
    }
    r.checkAll(_jpEventFranchiseNoFranData, &JpEventFranchiseNoFranData::getIconFullPath,
               "t_jpevent_fran_nofran, icon_path", skip);
    // Speaks for the missing files alone and comes after the last table, so the log above it is
    // complete.
    if (r.found) assertLog(false, "", kPath, "testJpEvent", __LINE__);
}
