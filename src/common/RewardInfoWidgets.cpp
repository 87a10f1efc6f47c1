// The widgets of a reward: icon, icon with count, bar and menu item.
#include "base/util/DownFileUtils.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/InfoWidgets.h"
#include "common/RewardInfoWidgets.h"
#include "db/DataDB.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {
constexpr float kBarIconHeight = 46;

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
    db = DataDB::getInstance();
    switch (info.type) {
        case 7: {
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
}  // namespace

Sprite* RewardInfoIcon::create(const RewardInfo& info) {
    return infowidgets::iconOrPlaceholder(rewardIconPath(info), "Reward icon error", info.type, info.no);
}

Sprite* RewardInfoIcon::createWithSize(const RewardInfo& info, const Size& size) {
    Sprite* icon = create(info);
    infowidgets::applyScaleForSize(icon, size);
    return icon;
}

Sprite* RewardInfoSprite::create(const RewardInfo& info) {
    Sprite* icon = RewardInfoIcon::create(info);
    infowidgets::attachSpriteLabel(icon,
                                   infowidgets::numberLabel(fmtStr("*%s", commifyStr(info.count).c_str())));
    return icon;
}

Sprite* RewardInfoSprite::createWithSize(const RewardInfo& info, const Size& size) {
    Sprite* sprite = create(info);
    infowidgets::applyScaleForSize(sprite, size);
    return sprite;
}

RewardInfoBar* RewardInfoBar::create(const RewardInfo& info) {
    return createWithInit<RewardInfoBar>(info);
}

bool RewardInfoBar::init(const RewardInfo& info) {
    if (!Node::init()) return false;
    icon = RewardInfoIcon::create(info);
    label = infowidgets::numberLabel(fmtStr("%s", commifyStr(info.count).c_str()));
    if (!icon || !label) return false;
    FitNodeByHeight(icon, kBarIconHeight);
    icon->setAnchorPoint(Vec2(0, 0.5f));
    addChild(icon);
    label->setAnchorPoint(Vec2(0, 0.5f));
    addChild(label);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    layoutDirty = true;
    return true;
}

void RewardInfoBar::setNum(int value) {
    if (label) label->setString(fmtStr("%s", commifyStr(value).c_str()));
    layoutDirty = true;
}

Size RewardInfoBar::layoutSize() const {
    return infowidgets::barSize(icon, label);
}

void RewardInfoBar::layout() {
    Size size = layoutSize();
    const float middle = size.height / 2;
    if (icon) icon->setPosition(Vec2(0, middle));
    if (label) label->setPosition(Vec2(size.width - label->getContentSize().width, middle));
    Node::setContentSize(size);
}

const Size& RewardInfoBar::getContentSize() const {
    const_cast<RewardInfoBar*>(this)->_contentSize = layoutSize();
    return _contentSize;
}

void RewardInfoBar::visit(Renderer* renderer, const AffineTransform& transform, uint32_t flags) {
    if (layoutDirty) {
        layout();
        layoutDirty = false;
    }
    Node::visit(renderer, transform, flags);
}

RewardInfoMenuItem* RewardInfoMenuItem::create(const RewardInfo& info, const ccMenuCallback& callback) {
    return createWithInit<RewardInfoMenuItem>(info, callback);
}

bool RewardInfoMenuItem::init(const RewardInfo& rewardInfo, const ccMenuCallback& callback) {
    if (!initWithNormalSprite(RewardInfoSprite::create(rewardInfo), nullptr, nullptr, callback)) return false;
    info = rewardInfo;
    return true;
}
