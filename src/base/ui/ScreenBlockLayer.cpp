/*
 * Fills the layer with opaque black and keeps it on the back-key stack between entering and
 * leaving, coming off before the base class exits.
 */
#include "base/ui/ScreenBlockLayer.h"

#include "game/manager/GMKeyBackManager.h"

using namespace engine;

bool ScreenBlockLayer::initBlack() {
    if (!initWithColor(Color4B(0, 0, 0, 255))) return false;
    setTouchEnabled(true);
    return true;
}

void ScreenBlockLayer::onEnter() {
    LayerColor::onEnter();
    GMKeyBackManager::getInstance()->addKeyBackLayer(this);
}

void ScreenBlockLayer::onExit() {
    GMKeyBackManager::getInstance()->popKeyBackLayer(this);
    LayerColor::onExit();
}
