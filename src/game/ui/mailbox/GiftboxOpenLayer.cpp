/*
 * Plays the opening of a gift box and then grants what was inside. init copies the content and its
 * end time, lays out the pictures and starts two timelines: the one-second fades on the sprites
 * and the two-second wait on the layer itself, which ends in onAnimationFinished. The box sprite
 * drops out after its fade, and its pointer is cleared just before the sprite is removed.
 */
#include "game/ui/mailbox/GiftboxOpenLayer.h"

#include "common/RewardInfoWidgets.h"
#include "engine/2d/Sprite.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "game/manager/SoundManager.h"
#include "game/ui/control/ControlRows.h"
#include "game/ui/mailbox/GiftMailboxLayer.h"

using namespace engine;

namespace {

// The reward's picture with its count at scale 4 on the centre; null (the place left empty) when
// the reward has no icon.
Sprite* pictureOf(Node* host, const RewardInfo& reward, const Vec2& centre) {
    const std::string path = rewardIconPath(reward);
    if (path.empty() || !FileUtils::getInstance()->isFileExist(path)) {
        log("[GiftboxOpenLayer] no picture for reward %d:%d", reward.type, reward.no);
        return nullptr;
    }
    Sprite* sprite = RewardInfoSprite::create(reward);
    if (!sprite) return nullptr;
    sprite->setScale(GiftboxOpenLayer::kScale);
    sprite->setPosition(centre);
    host->addChild(sprite);
    return sprite;
}

}  // namespace

GiftboxOpenLayer::GiftboxOpenLayer() : _sheets("ui_giftbox", false) {}

GiftboxOpenLayer* GiftboxOpenLayer::create(const RewardInfo& box, const RewardInfo& content, long time) {
    return controlrow::create<GiftboxOpenLayer>(box, content, time);
}

bool GiftboxOpenLayer::init(const RewardInfo& box, const RewardInfo& content, long time) {
    if (!initWithColor(Color4B(0, 0, 0, 255))) return false;
    // Kept by value because the grant comes two seconds later, when the caller's references may be
    // gone.
    _content = content;
    _contentTime = time;
    const Size win = Director::getInstance()->getVisibleSize();
    const Vec2 centre(win.width / 2, win.height / 2);

    if (Sprite* bg = Sprite::createWithSpriteFrameName("giftbox_open_bg.png")) {
        bg->setScale(kScale);
        bg->setPosition(centre);
        addChild(bg);
    }
    if ((_contentSprite = pictureOf(this, content, centre))) {
        // FadeIn climbs from the current opacity, so without this 0 the content would be fully
        // visible from the start.
        _contentSprite->setOpacity(0);
        _contentSprite->runAction(FadeIn::create(kFadeTime));
    }
    // The box above its content, so the content shows as the box fades.
    if ((_boxSprite = pictureOf(this, box, centre)))
        _boxSprite->runAction(Sequence::create(FadeOut::create(kFadeTime),
                                               CallFunc::create([this] { _boxSprite = nullptr; }),
                                               RemoveSelf::create(), nullptr));

    SoundManager::getInstance()->playSoundByNo(kSoundOpen, false);
    // The wait runs on the layer, not on a picture, so a reward without an icon is granted all the
    // same.
    runAction(Sequence::create(DelayTime::create(kOpenTime),
                               CallFunc::create([this] { onAnimationFinished(); }), nullptr));
    return true;
}

void GiftboxOpenLayer::onAnimationFinished() {
    SoundManager::getInstance()->playSoundByNo(kSoundReward, false);
    // Grant before leaving: removeFromParent can destroy this layer together with _content, so no
    // member may be touched after it.
    giftmailbox::grant(_content, _contentTime, true);
    removeFromParent();
}
