// Stand-in: BasePopupLayer of the game popups, with only what the landed code calls.
#pragma once

#include "engine/Layer.h"
#include "engine/Log.h"

class BasePopupLayer : public engine::Layer {
public:
    static BasePopupLayer* createWithDB(int number) { return engine::createWithInit<BasePopupLayer>(number); }
    bool init(int number) {
        engine::log("BasePopupLayer: popup row %d", number);
        return engine::Layer::init();
    }
};
