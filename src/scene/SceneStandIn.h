// Stand-in screens of scenes still to be built: a coloured full-screen layer named after the
// screen, so that a running program and the tests can tell which screen is showing.
#pragma once

#include <string>

#include "engine/Layer.h"

namespace scene_standin {

// A new scene holding `layer` (named `name`) over a coloured background.
inline engine::Scene* sceneWith(engine::Layer* layer, const std::string& name, const engine::Color4B& color) {
    engine::Scene* scene = engine::Scene::create();
    if (!scene || !layer) return scene;
    layer->setName(name);
    layer->addChild(engine::LayerColor::create(color), -1);
    scene->addChild(layer);
    return scene;
}

}  // namespace scene_standin
