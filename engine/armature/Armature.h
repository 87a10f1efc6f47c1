// A skeletal armature node: bones with sprite-frame displays posed by an ArmatureAnimation.
//
// Children of an armature, and the bones, live in armature space: a node added at a bone's data
// position sits on that bone. The content size, anchor and offset come from the bounds of the
// displays in the setup pose, so by default the armature's origin is at the node's position; with
// another anchor the same point of the bounds is. Colour and opacity cascade to the displays and the
// children. Mirroring is a negative scale.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/2d/SpriteFrame.h"
#include "engine/Node.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureData.h"

namespace engine {

class Armature;

class Bone : public Ref {
public:
    const std::string& getName() const { return _data->name; }
    const BoneData* getBoneData() const { return _data; }
    Bone* getParentBone() const { return _parent; }
    Armature* getArmature() const { return _armature; }

    // The current pose (parent-bone space; armature space for a root bone).
    Vec2 getPosition() const { return Vec2(_pose.x, _pose.y); }
    float getPositionX() const { return _pose.x; }
    float getPositionY() const { return _pose.y; }
    int getZOrder() const { return _pose.zOrder; }
    int getLocalZOrder() const { return _pose.zOrder; }
    // Name of the first display's frame (empty when the bone has none).
    std::string getDisplayName() const;
    // Name of the display shown now (empty when hidden).
    std::string getCurrentDisplayName() const;
    int getDisplayIndex() const { return _pose.displayIndex; }
    // Bone space to armature space.
    const AffineTransform& getNodeToArmatureTransform() const { return _toArmature; }

    // Adds a node to the armature drawn in this bone's space, at a z-order among the bones.
    void addChildNode(Node* node, int zOrder);

private:
    friend class Armature;
    Bone() = default;
    const BoneData* _data = nullptr;
    Bone* _parent = nullptr;
    Armature* _armature = nullptr;
    BonePose _pose;
    AffineTransform _toArmature;
};

class Armature : public Node {
public:
    // Null (and a log line) when no armature of that name is in the data cache.
    static Armature* create(const std::string& name);
    virtual bool init(const std::string& name);
    bool init() override { return false; }
    ~Armature() override;

    const std::string& getArmatureName() const { return _name; }
    ArmatureAnimation* getAnimation() const { return _animation.get(); }
    ArmatureData* getArmatureData() const { return _data.get(); }

    Bone* getBone(const std::string& name) const;
    const std::vector<Bone*>& getBones() const { return _bones; }

    // Bounds of the displays in armature space, for the current pose.
    Rect getDisplayBounds() const;
    // Content size, anchor and offset from the current display bounds.
    void updateOffsetPoint();
    const Vec2& getOffsetPoints() const { return _offsetPoint; }

    // The node transform followed by the offset: armature space to the parent's space.
    AffineTransform getArmatureToParentTransform() const;
    // Armature space to world space, and a world point in armature space. (Node's own conversions
    // work in content space, which is armature space moved by the offset.)
    AffineTransform getArmatureToWorldTransform() const;
    Vec2 convertToArmatureSpace(const Vec2& worldPoint) const {
        return getArmatureToWorldTransform().inverse().apply(worldPoint);
    }

    void update(float dt) override;
    // Schedules the movement clock again: a removal with cleanup takes it off the scheduler.
    void onEnter() override;
    void visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags) override;
    void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;

    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

protected:
    Armature() = default;

private:
    friend class Bone;
    void updateBones();
    SpriteFrame* frameFor(const Bone* bone) const;
    void drawBone(Renderer* renderer, const AffineTransform& transform, Bone* bone) const;
    Size displaySize(const std::string& displayName, SpriteFrame* frame) const;

    std::string _name;
    std::shared_ptr<ArmatureData> _data;
    std::unique_ptr<ArmatureAnimation> _animation;
    std::vector<Bone*> _bones;  // data order, parents first when the file lists them so
    Vec2 _offsetPoint;
    std::vector<std::pair<Node*, Bone*>> _boneChildren;
    // The frames last found for the displays (by display), held so that their sheet pages stay
    // loaded while the armature shows them.
    mutable std::vector<std::pair<const DisplayData*, SpriteFrame*>> _shownFrames;
};

}  // namespace engine
