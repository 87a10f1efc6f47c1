// The widgets of a price: icon, icon with count, bar and menu item.
#include "base/util/DownFileUtils.h"
#include "base/util/NodeHelper.h"
#include "common/CostInfoWidgets.h"
#include "common/InfoWidgets.h"
#include "db/DataDB.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {
constexpr float kBarIconHeight = 38;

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

Sprite* CostInfoIcon::create(const CostInfo& info) {
    return infowidgets::iconOrPlaceholder(costIconPath(info), "Cost icon error", info.type, info.no);
}

Sprite* CostInfoIcon::createWithSize(const CostInfo& info, const Size& size) {
    Sprite* icon = create(info);
    infowidgets::applyScaleForSize(icon, size);
    return icon;
}

Sprite* CostInfoSprite::create(const CostInfo& info) {
    Sprite* icon = CostInfoIcon::create(info);
    infowidgets::attachSpriteLabel(icon, infowidgets::numberLabel(costText(info, info.count)));
    return icon;
}

Sprite* CostInfoSprite::createWithSize(const CostInfo& info, const Size& size) {
    Sprite* sprite = create(info);
    infowidgets::applyScaleForSize(sprite, size);
    return sprite;
}

CostInfoBar* CostInfoBar::create(const CostInfo& info) {
    return createWithInit<CostInfoBar>(info);
}

bool CostInfoBar::init(const CostInfo& costInfo) {
    if (!Node::init()) return false;
    info = costInfo;
    icon = CostInfoIcon::create(info);
    label = infowidgets::numberLabel("0");
    if (!icon || !label) return false;
    FitNodeByHeight(icon, kBarIconHeight);
    icon->setAnchorPoint(Vec2(0, 0));
    addChild(icon);
    label->setAnchorPoint(Vec2(0, 0));
    addChild(label);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setNum(info.count);
    return true;
}

void CostInfoBar::setNum(int value) {
    if (label) label->setString(costText(info, value));
    layoutDirty = true;
}

Size CostInfoBar::layoutSize() const {
    return infowidgets::barSize(icon, label);
}

void CostInfoBar::layout() {
    Size size = layoutSize();
    if (icon) icon->setPosition(Vec2(0, 0));
    if (label) label->setPosition(Vec2(size.width - label->getContentSize().width, 0));
    Node::setContentSize(size);
}

const Size& CostInfoBar::getContentSize() const {
    // Measured before the first draw, the bar already reports its laid-out size.
    const_cast<CostInfoBar*>(this)->_contentSize = layoutSize();
    return _contentSize;
}

void CostInfoBar::visit(Renderer* renderer, const AffineTransform& transform, uint32_t flags) {
    if (layoutDirty) {
        layout();
        layoutDirty = false;
    }
    Node::visit(renderer, transform, flags);
}

CostInfoMenuItem* CostInfoMenuItem::create(const CostInfo& info, const ccMenuCallback& callback) {
    return createWithInit<CostInfoMenuItem>(info, callback);
}

bool CostInfoMenuItem::init(const CostInfo& costInfo, const ccMenuCallback& callback) {
    if (!initWithNormalSprite(CostInfoSprite::create(costInfo), nullptr, nullptr, callback)) return false;
    info = costInfo;
    return true;
}
