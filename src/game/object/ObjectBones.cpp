#include "game/object/ObjectBones.h"

#include "engine/armature/Armature.h"

namespace objbone {

const engine::BoneData* find(const engine::Armature* armature, const std::string& boneName) {
    if (!armature || boneName.empty()) return nullptr;
    const engine::Bone* bone = armature->getBone(boneName);
    return bone ? bone->getBoneData() : nullptr;
}

bool attach(engine::Armature* armature, const std::string& boneName, engine::Node* node) {
    const engine::BoneData* data = find(armature, boneName);
    if (!data || !node) return false;
    node->setPosition(engine::Vec2(data->x, data->y));
    armature->addChild(node, data->zOrder);
    return true;
}

}  // namespace objbone
