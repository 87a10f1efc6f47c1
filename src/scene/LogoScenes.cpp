/*
 * Wraps a start-up layer in a scene and lays an armature over the whole window, with coverScale()
 * giving playCoverArmature() its size.
 */
#include "scene/LogoScenes.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/armature/Armature.h"

using namespace engine;

namespace startup {

namespace {
constexpr float kCoverMargin = 1.23f;
}

Scene* sceneWith(Layer* layer) {
    Scene* scene = Scene::create();
    if (layer) scene->addChild(layer);
    return scene;
}

float coverScale(const Size& window, const Size& armature) {
    if (armature.width <= 0 || armature.height <= 0) return 1;
    // A 1280x720 window and a 1000x1000 armature give ratios 1.28 and 0.72, so the scale is 1.28 *
    // 1.23 = 1.5744 and both axes overfill.
    return std::max(window.width / armature.width, window.height / armature.height) * kCoverMargin;
}

Armature* playCoverArmature(Layer* layer, const std::string& name, int zOrder,
                            const MovementEventCallback& onEvent) {
    Armature* armature = Armature::create(name);
    // Returns before `layer` is touched, so a failed call leaves it as it was.
    if (!armature) return nullptr;
    const Size window = Director::getInstance()->getWinSize();
    armature->setPosition(Vec2(window.width / 2, window.height / 2));
    layer->addChild(armature, zOrder);
    armature->setScale(coverScale(window, armature->getContentSize()));
    armature->getAnimation()->playWithIndex(0, -1, -1);
    armature->getAnimation()->setMovementEventCallFunc(onEvent);
    return armature;
}

}  // namespace startup
