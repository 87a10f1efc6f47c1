// Puts a popup on the running scene when there is one to put.
#pragma once

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Node.h"

inline void gcShowPopUp(engine::Node* popup) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (popup && scene) scene->addChild(popup);
}
