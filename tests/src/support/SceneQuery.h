// Helpers of the game tests: finding nodes of a kind under the running scene.
#pragma once

#include <string>

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/text/Label.h"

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

// The first label showing exactly this text at or below the node, depth first, or null.
inline engine::Label* findLabel(engine::Node* node, const std::string& text) {
    if (!node) return nullptr;
    if (auto* label = dynamic_cast<engine::Label*>(node))
        if (label->getString() == text) return label;
    for (engine::Node* child : node->getChildren())
        if (engine::Label* found = findLabel(child, text)) return found;
    return nullptr;
}

}  // namespace testsupport
