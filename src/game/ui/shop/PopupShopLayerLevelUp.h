// The level-up offers of one level, closed after a buy, with the time left until the offer's end time
// counted down once a second (hidden when the offer has no end time).
#pragma once

#include <string>

#include "game/ui/shop/PopupShopLayer.h"

namespace engine {
class Label;
}

class PopupShopLayerLevelUp final : public PopupShopLayer {
public:
    // endTime: device seconds; 0 for none.
    static PopupShopLayerLevelUp* create(int level, long endTime) {
        return controlrow::create<PopupShopLayerLevelUp>(level, endTime);
    }
    using PopupShopLayer::init;
    virtual bool init(int level, long endTime);
    void remainTimeStep(float dt);
    // "remain_time : " and the duration in its largest units.
    std::string getRemainTimeString(int seconds);

    engine::Label* getTimeLabel() const { return _timeLabel; }
    float getRemainTime() const { return _remainTime; }

private:
    float _remainTime = 0;
    engine::Label* _timeLabel = nullptr;
};
