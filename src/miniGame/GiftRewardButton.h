// One gift-box button of the lottery window: the box picture over a button that cycles through the
// box's prize catalogue, one prize every 1.5 s; a tap is told to the owner with the box as tag.
#pragma once

#include "engine/Layer.h"
#include "engine/ui/Control.h"

namespace engine {
class Sprite;
}

class GiftRewardButton : public engine::LayerColor {
public:
    using Handler = engine::extension::Control::Handler;
    static constexpr float kCycleSeconds = 1.5f;

    static GiftRewardButton* create(int giftboxType, engine::Ref* target, Handler selector);
    void setImage(int giftboxType, engine::Ref* target, Handler selector);
    // Shows the next prize and schedules itself again; an empty catalogue schedules nothing.
    void changeObject();

    int getGiftboxType() const { return _giftboxType; }
    engine::Sprite* getObjectIcon() const { return _objectIcon; }

private:
    int _objectIndex = 0;
    int _giftboxType = 0;
    engine::Sprite* _objectIcon = nullptr;
};
