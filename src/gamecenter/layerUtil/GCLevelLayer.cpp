/*
 * Pairs an icon with a number label and keeps the layer's content width matched to what is shown.
 * create builds both children through setImage, with the number still empty; setLevel then fills
 * in the number and resizes the layer, so it needs setImage to have run first.
 */
#include "gamecenter/layerUtil/GCLevelLayer.h"

#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/util/GCCommonUtil.h"

GCLevelLayer* GCLevelLayer::create() {
    auto* badge = new GCLevelLayer();
    if (!badge->init()) {
        delete badge;
        return nullptr;
    }
    badge->setIgnoreAnchorPointForPosition(false);
    badge->setImage();
    badge->autorelease();
    return badge;
}

void GCLevelLayer::setImage() {
    engine::Sprite* icon =
        engine::Sprite::createOrPlaceholder(GCCommonUtil::gcImageFilePath(11, "ico_level.png"));
    addChild(icon);
    levelLabel = engine::Label::createWithTTF("", "fonts/GodoB.ttf", 48);
    levelLabel->setHorizontalAlignment(engine::TextHAlignment::LEFT);
    levelLabel->setAnchorPoint(engine::Vec2(0, 0.5f));
    GCCommonUtil::setLabelFontDefinition(levelLabel, LabelTypeManager::getInstance()->preset(32));
    addChild(levelLabel);
    const engine::Size iconSize = icon->getContentSize();
    setContentSize(engine::Size(iconSize.width + kGap + levelLabel->getContentSize().width, iconSize.height));
    icon->setPosition(iconSize.width / 2, getContentSize().height / 2);
    levelLabel->setPosition(icon->getPositionX() + iconSize.width / 2 + kGap, getContentSize().height / 2);
}

void GCLevelLayer::setLevel(int level) {
    levelLabel->setString(GCCommonUtil::fmtStr("%d", level));
    // The label is anchored at its left edge, so a longer number grows rightwards and the icon
    // stays put. A number 30 wide gives 30 + 62 = 92.
    setContentSize(engine::Size(levelLabel->getContentSize().width + kLevelExtra, getContentSize().height));
}
