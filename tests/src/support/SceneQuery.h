// Helpers of the game tests: finding nodes of a kind under the running scene.
#pragma once

#include "engine/Director.h"
#include "engine/Layer.h"

namespace testsupport {

// The first node of type T among the children of `parent`, depth first, or null.
template <typename T>
T* findNode(engine::Node* parent) {
    if (!parent) return nullptr;
    for (engine::Node* child : parent->getChildren()) {
        if (auto* hit = dynamic_cast<T*>(child)) return hit;
        if (auto* deeper = findNode<T>(child)) return deeper;
    }
    return nullptr;
}

template <typename T>
T* findInRunningScene() {
    return findNode<T>(engine::Director::getInstance()->getRunningScene());
}

}  // namespace testsupport
