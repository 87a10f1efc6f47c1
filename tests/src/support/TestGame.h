// A bare game scene for tests that need a current game but no shop: the scene base with the six
// subclass operations answering nothing.
#pragma once

#include "base/ui/PreLoadingLayer.h"
#include "scene/MyGame.h"

class TestGame : public MyGame {
public:
    LoadingLayer* createLoadingLayer() override { return LoadingLayer::create(0); }
    void menuRefreshCallback(engine::Ref*) override {}
    void updateFactoryInfo() override {}
    void startObjectStateBar(FixedObject*) override {}
    void endObjectStateBar() override {}
    FixedObject* createObject(int, bool, long) override { return nullptr; }
};
