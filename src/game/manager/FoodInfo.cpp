/*
 * Builds the pictures of a food: the icon is found through the food's record, the count label
 * becomes its child, and scaling is applied to the finished icon, so the label is scaled with it.
 * A null icon is passed back to the caller at each step.
 */
#include "game/manager/FoodInfo.h"

#include <algorithm>

#include "base/util/DownFileUtils.h"
#include "base/util/StringUtil.h"
#include "db/DataDB.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"

using namespace engine;

const FoodInfo FoodInfo::ZERO;

Sprite* FoodInfoIcon::create(const FoodInfo& info) {
    FoodData* data = DataDB::getInstance()->getFoodData(info.getNo());
    if (!data) return nullptr;
    return Sprite::create(data->getIconFullPath());
}

void FoodInfoIcon::fitToSize(Sprite* sprite, const Size& size) {
    // Null is accepted so that both createWithSize methods can hand on the result of create
    // unchecked.
    if (!sprite) return;
    const Size content = sprite->getContentSize();
    if (size.width > 0 && size.height > 0) {
        const float larger = std::max(content.width, content.height);
        // Content of 80x40 for a size of 100x60 gets 100 / 80 = 1.25 and is drawn 100x50. Empty
        // content keeps its scale, which avoids a division by zero.
        if (larger > 0) sprite->setScale(std::max(size.width, size.height) / larger);
    } else if (size.width > 0) {
        if (content.width > 0) sprite->setScale(size.width / content.width);
    } else if (size.height > 0) {
        if (content.height > 0) sprite->setScale(size.height / content.height);
    }
}

Sprite* FoodInfoIcon::createWithSize(const FoodInfo& info, const Size& size) {
    Sprite* sprite = create(info);
    fitToSize(sprite, size);
    return sprite;
}

Sprite* FoodInfoSprite::create(const FoodInfo& info) {
    Sprite* icon = FoodInfoIcon::create(info);
    if (!icon) return nullptr;
    const std::string text = "*" + commifyStr(info.getCount());
    Label* label = Label::createWithBMFont(DownFileUtils::getInstance()->getFontPath("bmfonticon_b43.fnt"),
                                           text, TextHAlignment::LEFT);
    // Without the font the icon is shown alone.
    if (label) {
        const Size size = icon->getContentSize();
        label->setAnchorPoint(Vec2(0.5f, 0.0f));
        // For an 80x80 icon this is (40, 8).
        label->setPosition(Vec2(size.width / 2, size.height / 2 - 32));
        icon->addChild(label);
    }
    return icon;
}

Sprite* FoodInfoSprite::createWithSize(const FoodInfo& info, const Size& size) {
    Sprite* sprite = create(info);
    FoodInfoIcon::fitToSize(sprite, size);
    return sprite;
}
