/*
 * Wraps one content node as a child, which for a reward is its icon, and hands the reward node out
 * autoreleased.
 */
#include "game/object/DropObject.h"

#include "common/RewardInfoWidgets.h"
#include "engine/2d/Sprite.h"

bool DropObject::init(engine::Node* content) {
    if (!content || !engine::Node::init()) return false;
    addChild(content);
    return true;
}

DropObjectReward* DropObjectReward::create(const RewardInfo& reward) {
    auto* drop = new DropObjectReward();
    if (!drop->init(reward)) {
        delete drop;
        return nullptr;
    }
    drop->autorelease();
    return drop;
}

bool DropObjectReward::init(const RewardInfo& reward) {
    // A null icon makes the base init fail, and create then deletes the node.
    return DropObject::init(RewardInfoIcon::createWithSize(reward, engine::Size(128, 0)));
}
