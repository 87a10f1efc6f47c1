// The widgets of a price: icon, icon with count, bar and menu item.
#include "common/CostInfoWidgets.h"

#include "base/util/DownFileUtils.h"
#include "common/InfoWidgets.h"
#include "db/DataDB.h"

using namespace engine;

namespace {
// The icon's full path by the price kind; empty when the kind or its record is unknown.
std::string costIconPath(const CostInfo& info) {
    DownFileUtils* tree = DownFileUtils::getInstance();
    switch (info.type) {
        case 2:
            return tree->getUiPath("ui_icon/icon_ui_gold.png");
        case 4:
            return tree->getUiPath("ui_icon/icon_ui_ruby.png");
        case 8: {
            IngredientData* d = DataDB::getInstance()->getIngredientData(info.no);
            return d ? d->getIconFullPath() : std::string();
        }
        case 10: {
            ItemData* d = DataDB::getInstance()->getItemData(info.no);
            return d ? d->getIconFullPath() : std::string();
        }
        case 13:
            return tree->getUiPath("ui_icon/icon_ui_cash.png");
        case 9999:
            return tree->getUiPath("ui_icon/icon_ui_inven.png");
        default:
            return std::string();
    }
}

// The count as shown for this price: hundredths with two decimals for a fractional real-money price.
std::string costText(const CostInfo& info, int value) {
    bool fractional = false;
    if (info.type == 13) {
        InappData* inapp = DataDB::getInstance()->getInappData(info.no);
        fractional = inapp && inapp->isFloatCost();
    }
    return infowidgets::priceText(value, fractional);
}
}  // namespace

template <>
struct InfoWidgetKind<CostInfo> {
    static constexpr const char* kErrorTitle = "Cost icon error";
    static constexpr float kBarIconHeight = 38;
    static constexpr float kBarAnchorY = 0;
    static std::string iconPath(const CostInfo& info) { return costIconPath(info); }
    static std::string spriteText(const CostInfo& info) { return costText(info, info.count); }
    static std::string barText(const CostInfo& info, int value) { return costText(info, value); }
};

#include "common/InfoWidgetSet.inl"

template class InfoIcon<CostInfo>;
template class InfoSprite<CostInfo>;
template class InfoBar<CostInfo, CostInfoBar>;
template class InfoMenuItem<CostInfo, CostInfoMenuItem>;
