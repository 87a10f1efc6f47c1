// Stand-in: what the two visit scenes share until the visits are built: a game scene with the
// visit's loading layer (kind 1) and objects of its game type, no object panel yet.
#pragma once

#include "base/ui/PreLoadingLayer.h"
#include "scene/MyGame.h"

template <int GameType>
class VisitGameStandIn : public MyGame {
public:
    LoadingLayer* createLoadingLayer() override { return LoadingLayer::create(1); }
    void startObjectStateBar(FixedObject*) override { endObjectStateBar(); }
    void endObjectStateBar() override {
        if (!_objectStateBar) return;
        _objectStateBar->removeFromParent();
        _objectStateBar = nullptr;
        _objectStateBarObject = nullptr;
    }
    FixedObject* createObject(int objectNo, bool fromStorage, long endTime) override {
        return createObjectWithUser(objectNo, GameType, fromStorage, endTime);
    }
};
