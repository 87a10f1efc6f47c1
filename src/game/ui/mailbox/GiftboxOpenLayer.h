// The opening of a received gift box: the box fades out over its content for a second; two seconds
// after it starts the content is granted (toast and level-up popup included) and the layer goes.
#pragma once

#include "base/ui/TouchBlockLayer.h"
#include "common/RewardInfo.h"
#include "game/ui/FullScreenFrame.h"

namespace engine {
class Sprite;
}  // namespace engine

class GiftboxOpenLayer : public TouchBlockLayer {
public:
    static constexpr float kScale = 4;
    static constexpr float kFadeTime = 1;
    static constexpr float kOpenTime = 2;
    static constexpr int kSoundOpen = 48;
    static constexpr int kSoundReward = 37;

    GiftboxOpenLayer();
    static GiftboxOpenLayer* create(const RewardInfo& box, const RewardInfo& content, long time);
    virtual bool init(const RewardInfo& box, const RewardInfo& content, long time);
    using TouchBlockLayer::init;
    void onAnimationFinished();

    const RewardInfo& getContent() const { return _content; }
    long getContentTime() const { return _contentTime; }
    // Null when the reward has no picture.
    engine::Sprite* getBoxSprite() const { return _boxSprite; }
    engine::Sprite* getContentSprite() const { return _contentSprite; }

private:
    fullscreen::Sheets _sheets;
    RewardInfo _content;
    long _contentTime = 0;
    engine::Sprite* _boxSprite = nullptr;
    engine::Sprite* _contentSprite = nullptr;
};
