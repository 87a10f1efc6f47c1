// Stand-in: helpers of the stand-in scenes below until the game scenes land.
// Stand-in screens of scenes still to be built: a coloured full-screen layer named after the
// screen, so that a running program and the tests can tell which screen is showing.
#pragma once

#include <string>

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/text/Label.h"

namespace scene_standin {

// A new scene holding `layer` (named `name`) over a coloured background.
inline engine::Scene* sceneWith(engine::Layer* layer, const std::string& name, const engine::Color4B& color) {
    engine::Scene* scene = engine::Scene::create();
    if (!scene || !layer) return scene;
    layer->setName(name);
    layer->addChild(engine::LayerColor::create(color), -1);
    if (engine::Label* title = engine::Label::createWithTTF(name, "fonts/NanumGothic.ttf", 72)) {
        engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        title->setPosition(engine::Vec2(visible.width / 2, visible.height / 2));
        title->setTextColor(engine::Color4B(40, 40, 40, 255));
        layer->addChild(title);
    }
    scene->addChild(layer);
    return scene;
}

}  // namespace scene_standin
