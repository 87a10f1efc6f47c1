// The notice of a bought area expansion: the product's icon and name and what the expansion gives, the
// new size and, for a store area, the part-timer and cook-table limits. Sends and changes nothing.
#pragma once

#include "game/ui/popup/PopupLayer.h"

class AreaExpandPopupLayer : public PopupLayer {
public:
    static constexpr int kFarmArea = 1;

    // Null when the product or its expansion row is missing (the data file logs it) or the frame fails.
    static AreaExpandPopupLayer* create(int productNo);

    // Closes with the animation, without sound.
    virtual void menuOkCallback(engine::Ref* sender);
    using PopupLayer::init;
    virtual bool init(int productNo);
};
