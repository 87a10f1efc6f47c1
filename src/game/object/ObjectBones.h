// Nodes that hang on a named bone of an object's armature: workers, seated guests and food pictures.
#pragma once

#include <string>

namespace engine {
class Armature;
class Node;
struct BoneData;
}  // namespace engine

namespace objbone {

// The data of the armature's bone of that name; null without armature or bone.
const engine::BoneData* find(const engine::Armature* armature, const std::string& boneName);
// Places the node at the bone data's position and adds it to the armature with the bone's z-order;
// false (and nothing added) without the bone or the node.
bool attach(engine::Armature* armature, const std::string& boneName, engine::Node* node);
// Takes the node off its parent when it has one; the pointer is cleared.
template <typename T>
void detach(T*& node);

}  // namespace objbone

#include "engine/Node.h"

template <typename T>
void objbone::detach(T*& node) {
    if (node && node->getParent()) node->removeFromParent();
    node = nullptr;
}
