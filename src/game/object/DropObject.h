// A node carrying a picture away from an object (a reward jumping off it, for example).
#pragma once

#include "common/RewardInfo.h"
#include "engine/Node.h"

class DropObject : public engine::Node {
public:
    using engine::Node::init;
    // Initialises the node with `content` as its child; false for a null content.
    virtual bool init(engine::Node* content);
};

// A reward's icon with its count, 128 points wide.
class DropObjectReward : public DropObject {
public:
    // Null when the reward has no icon.
    static DropObjectReward* create(const RewardInfo& reward);
    using DropObject::init;
    virtual bool init(const RewardInfo& reward);
};
