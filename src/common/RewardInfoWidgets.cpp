// The widgets of a reward: icon, icon with count, bar and menu item.
#include "common/RewardInfoWidgets.h"

#include "base/util/DownFileUtils.h"
#include "base/util/StringUtil.h"
#include "common/InfoWidgets.h"
#include "db/DataDB.h"

using namespace engine;

// Works in two passes: experience and currencies have fixed pictures and return from the first
// switch, while the other kinds need a record from the static data. An unknown kind falls through
// both and gives an empty path.
std::string rewardIconPath(const RewardInfo& info) {
    DownFileUtils* tree = DownFileUtils::getInstance();
    DataDB* db = nullptr;
    switch (info.type) {
        case 1:
            return tree->getUiPath("ui_icon/icon_ui_xp.png");
        case 2:
        case 3:
            return tree->getUiPath("ui_icon/icon_ui_gold.png");
        case 4:
        case 5:
            return tree->getUiPath("ui_icon/icon_ui_ruby.png");
        default:
            break;
    }
    // Fetched only here, so the fixed pictures never touch the static data.
    db = DataDB::getInstance();
    switch (info.type) {
        case 7: {
            // An empty path for a missing record is what iconOrPlaceholder() takes as having no
            // picture to load.
            ObjectData* d = db->getObjectData(info.no);
            return d ? d->getIconFullPath() : std::string();
        }
        case 8: {
            IngredientData* d = db->getIngredientData(info.no);
            return d ? d->getIconFullPath() : std::string();
        }
        case 10: {
            ItemData* d = db->getItemData(info.no);
            return d ? d->getIconFullPath() : std::string();
        }
        case 11: {
            BackgroundData* d = db->getBackgroundData(info.no);
            return d ? d->getIconFullPath() : std::string();
        }
        case 12: {
            CostumeData* d = db->getCostumeData(info.no);
            return d ? d->getIconFullPath() : std::string();
        }
        case 14: {
            GiftboxData* d = db->getGiftboxData(info.no);
            return d ? d->getIconFullPath() : std::string();
        }
        default:
            return std::string();
    }
}

// Must stand before the include of InfoWidgetSet.inl and the instantiations below, since the
// header only declares the primary template and leaves it without a definition.
template <>
struct InfoWidgetKind<RewardInfo> {
    static constexpr const char* kErrorTitle = "Reward icon error";
    static constexpr float kBarIconHeight = 46;
    static constexpr float kBarAnchorY = 0.5f;
    static std::string iconPath(const RewardInfo& info) { return rewardIconPath(info); }
    // A count of 1500 reads "*1,500".
    static std::string spriteText(const RewardInfo& info) {
        return fmtStr("*%s", commifyStr(info.count).c_str());
    }
    // The number comes from the argument, not from the record's count, because a bar can be given
    // a new one through setNum().
    static std::string barText(const RewardInfo&, int value) { return commifyStr(value); }
};

#include "common/InfoWidgetSet.inl"

// These lines generate the widget code for rewards in this one place. Users of the header see only
// declarations, so dropping a line leaves its widget unresolved at link time.
template class InfoIcon<RewardInfo>;
template class InfoSprite<RewardInfo>;
template class InfoBar<RewardInfo, RewardInfoBar>;
template class InfoMenuItem<RewardInfo, RewardInfoMenuItem>;
