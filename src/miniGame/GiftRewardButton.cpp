/*
 * Builds a gift-box button and keeps its prize icon changing. create makes the layer and setImage
 * fills it with an inner button, the box picture and one icon sprite. changeObject then swaps the
 * frame of that same sprite and schedules its own next call through an action on this node,
 * reading the prizes from GCTextDb at each step.
 */
#include "miniGame/GiftRewardButton.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/2d/Sprite.h"
#include "engine/Actions.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"
#include "miniGame/LotteryPictures.h"

using engine::Size;
using engine::Vec2;

namespace {
const Size kIconBox(190, 190);
}  // namespace

GiftRewardButton* GiftRewardButton::create(int giftboxType, engine::Ref* target, Handler selector) {
    auto* button = new (std::nothrow) GiftRewardButton();
    if (!button || !button->engine::LayerColor::init()) {
        delete button;
        return nullptr;
    }
    // Makes setPosition refer to the anchor point and not to the lower-left corner.
    button->setIgnoreAnchorPointForPosition(false);
    button->setImage(giftboxType, target, selector);
    button->autorelease();
    return button;
}

void GiftRewardButton::setImage(int giftboxType, engine::Ref* target, Handler selector) {
    _giftboxType = giftboxType;
    engine::extension::ControlButton* inner = GCCommonUtil::makeControlButtonLabelSprite(
        lottery::picture("reward_bg_normal.png"), "", lottery::preset(0), target, selector);
    // Without the inner button there is nothing to hang pictures on, so the layer stays empty and
    // no cycle starts.
    if (!inner) return;
    const Size size = inner->getContentSize();
    setContentSize(size);
    inner->setTag(giftboxType);
    inner->setPosition(size.width / 2, size.height / 2);
    addChild(inner);

    const std::string box = "gift_" + std::to_string(giftboxType) + ".png";
    if (engine::Sprite* picture = engine::Sprite::create(lottery::picture(box))) {
        // The picture's centre lies 60 short of half its width but not left of the button's edge:
        // a width of 200 gives x = 40, a width of 100 gives 0 instead of -10.
        picture->setPosition(std::max(0.0f, picture->getContentSize().width / 2 - 60), size.height);
        inner->addChild(picture);
    }
    // A first icon supplies the sprite that changeObject redraws; with an empty catalogue it is
    // what stays on the button.
    _objectIcon = GCCommonUtil::getRewardIcon(7, 110010101, kIconBox);
    _objectIcon->setPosition(size.width / 2, size.height / 2);
    inner->addChild(_objectIcon);
    changeObject();
}

void GiftRewardButton::changeObject() {
    const std::vector<LotteryDBData> list = GCTextDb::getInstance()->getLotteryList(_giftboxType);
    if (list.empty()) return;
    // The list is fetched anew at each step and may have become shorter since the index was
    // advanced, so the index is checked before use.
    if (_objectIndex >= static_cast<int>(list.size())) _objectIndex = 0;
    const LotteryDBData& entry = list[static_cast<size_t>(_objectIndex)];
    engine::Sprite* icon = GCCommonUtil::getRewardIcon(entry.reward_type, entry.reward_no, kIconBox);
    // A kind without an icon leaves the picture as it is for this step.
    if (_objectIcon && icon->getTexture()) {
        _objectIcon->setSpriteFrame(icon->getSpriteFrame());
        _objectIcon->setScale(icon->getScaleX(), icon->getScaleY());
    }
    runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(kCycleSeconds),
                                                     engine::CallFunc::create([this] { changeObject(); })));
    // With three prizes the index runs 0, 1, 2, 0, so a full round takes 4.5 s.
    if (++_objectIndex >= static_cast<int>(list.size())) _objectIndex = 0;
}
