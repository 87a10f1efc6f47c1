// What the start-up scenes share: a scene around one layer, and the full-window armature of the
// intro and the fake video logo.
#pragma once

#include <string>

#include "engine/Layer.h"
#include "engine/armature/ArmatureAnimation.h"

namespace startup {

// A new scene holding `layer`; an empty scene when the layer could not be made.
engine::Scene* sceneWith(engine::Layer* layer);

// The uniform scale that makes an armature of `armature` size cover the window, with a margin cut
// off at the edges: the larger of the two ratios, times 1.23 (1 for an empty armature).
float coverScale(const engine::Size& window, const engine::Size& armature);

// Creates the loaded armature `name`, centres it in the window under `layer` at `zOrder`, scales it
// to cover the window and plays its first movement with the movement's own blend and loop, telling
// `onEvent` of its movement events. Null when no armature of that name is loaded.
engine::Armature* playCoverArmature(engine::Layer* layer, const std::string& name, int zOrder,
                                    const engine::MovementEventCallback& onEvent);

}  // namespace startup
