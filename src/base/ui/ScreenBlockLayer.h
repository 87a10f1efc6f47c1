// An opaque full-window colour layer that takes every touch and stands on the back-key stack while
// it is in the running scene: the base of the loading screens and the product-list frame until the
// shared window bases of the popups are in the tree.
#pragma once

#include "engine/Layer.h"

class ScreenBlockLayer : public engine::LayerColor {
public:
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void onEnter() override;
    void onExit() override;

protected:
    // Opaque black, touches taken.
    bool initBlack();
};
