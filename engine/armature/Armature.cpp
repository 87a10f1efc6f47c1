/*
 * Turns the poses of an ArmatureAnimation into bone matrices and draws the bones' current
 * displays, mixed with child nodes by z-order. Setup looks up the shared data, makes one Bone per
 * BoneData and measures the setup pose. After that, each update runs the player and then
 * updateBones, which copies the poses over and chains them through the parents. Drawing only reads
 * those matrices. The order of _bones must match that of the poses, since the two are paired by
 * index.
 */
#include "engine/armature/Armature.h"

#include <algorithm>

#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/Log.h"
#include "engine/armature/FrameDraw.h"

namespace engine {

std::string Bone::getDisplayName() const {
    return _data->displays.empty() ? std::string() : _data->displays.front().displayName;
}

std::string Bone::getCurrentDisplayName() const {
    int i = _pose.displayIndex;
    if (i < 0 || i >= static_cast<int>(_data->displays.size())) return std::string();
    return _data->displays[static_cast<size_t>(i)].displayName;
}

// The node becomes an ordinary child of the armature; only the pair stored in _boneChildren makes
// visit draw it in this bone's space. A null node or a bone without an armature does nothing.
void Bone::addChildNode(Node* node, int zOrder) {
    if (!node || !_armature) return;
    _armature->addChild(node, zOrder);
    _armature->_boneChildren.emplace_back(node, this);
}

Armature* Armature::create(const std::string& name) {
    auto* a = new Armature();
    if (a->init(name)) {
        a->autorelease();
        return a;
    }
    delete a;
    return nullptr;
}

bool Armature::init(const std::string& name) {
    if (!Node::init()) return false;
    _data = ArmatureDataManager::getInstance()->getArmatureData(name);
    if (!_data) {
        logLevel(LogLevel::Error, "Armature: no armature named '%s' in the data cache", name.c_str());
        return false;
    }
    // Comes before the bounds are measured below, because frameFor can find only frames whose
    // sheets are in the frame cache.
    ArmatureDataManager::getInstance()->restoreSheetsOf(name);
    _name = name;
    auto animation = ArmatureDataManager::getInstance()->getAnimationData(name);
    if (!animation) animation = std::make_shared<AnimationData>();
    _animation = std::make_unique<ArmatureAnimation>(this, _data, animation);
    _bones.reserve(_data->bones.size());
    for (auto& boneData : _data->bones) {
        Bone* bone = new Bone();
        bone->_data = &boneData;
        bone->_armature = this;
        // Only bones already built are searched, so a parent stands before its children in _bones.
        // updateBones depends on that to finish in one pass.
        if (!boneData.parentName.empty()) {
            for (Bone* earlier : _bones)
                if (earlier->getName() == boneData.parentName) bone->_parent = earlier;
            if (!bone->_parent)
                log("Armature %s: bone %s names parent %s, which is not listed before it; kept at the root",
                    name.c_str(), boneData.name.c_str(), boneData.parentName.c_str());
        }
        _bones.push_back(bone);
    }
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    updateBones();
    updateOffsetPoint();
    scheduleUpdate();
    return true;
}

Armature::~Armature() {
    for (Bone* b : _bones) b->release();
    for (auto& shown : _shownFrames) shown.second->release();
}

Bone* Armature::getBone(const std::string& name) const {
    for (Bone* b : _bones)
        if (b->getName() == name) return b;
    return nullptr;
}

// One forward pass is enough because a parent's matrix is ready before its children need it. With
// a parent at (10, 0) scaled by 2 and a child at (5, 0), the child's origin lands at (20, 0) in
// armature space.
void Armature::updateBones() {
    const auto& poses = _animation->getPoses();
    for (size_t i = 0; i < _bones.size(); ++i) {
        Bone* b = _bones[i];
        if (i < poses.size()) b->_pose = poses[i];
        AffineTransform local = b->_pose.toAffine();
        b->_toArmature = b->_parent ? b->_parent->_toArmature * local : local;
    }
}

// Gives null when the display index is out of range (-1 hides a bone), the type is not 0, or the
// name is empty or not in the cache. The cache is asked on each call; _shownFrames, keyed by the
// display's address, takes a reference to a new result and gives up the one it replaces. Frames of
// displays shown earlier stay held too.
SpriteFrame* Armature::frameFor(const Bone* bone) const {
    int i = bone->_pose.displayIndex;
    if (i < 0 || i >= static_cast<int>(bone->_data->displays.size())) return nullptr;
    const DisplayData& d = bone->_data->displays[static_cast<size_t>(i)];
    if (d.displayType != 0 || d.displayName.empty()) return nullptr;
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(d.displayName);
    auto held = std::find_if(_shownFrames.begin(), _shownFrames.end(),
                             [&](const auto& shown) { return shown.first == &d; });
    if (held != _shownFrames.end()) {
        if (held->second == frame) return frame;
        held->second->release();
        if (frame) {
            frame->retain();
            held->second = frame;
        } else {
            _shownFrames.erase(held);
        }
    } else if (frame) {
        frame->retain();
        _shownFrames.emplace_back(&d, frame);
    }
    return frame;
}

// Without a frame the size comes from the texture data, by the full name and then without its
// extension: "arm.png" is tried before "arm". A zero size means nothing was found, and
// getDisplayBounds skips it.
Size Armature::displaySize(const std::string& displayName, SpriteFrame* frame) const {
    if (frame) return frame->getOriginalSize();
    auto* cache = ArmatureDataManager::getInstance();
    const TextureData* t = cache->getTextureData(displayName);
    if (!t) {
        size_t dot = displayName.find_last_of('.');
        if (dot != std::string::npos) t = cache->getTextureData(displayName.substr(0, dot));
    }
    return t ? Size(t->width, t->height) : Size();
}

Rect Armature::getDisplayBounds() const {
    bool any = false;
    Rect bounds;
    for (Bone* b : _bones) {
        int i = b->_pose.displayIndex;
        if (i < 0 || i >= static_cast<int>(b->_data->displays.size())) continue;
        const DisplayData& d = b->_data->displays[static_cast<size_t>(i)];
        Size s = displaySize(d.displayName, frameFor(b));
        if (s.width <= 0 || s.height <= 0) continue;
        // Displays are centred on their skin transform: a 40 by 20 frame covers (-20, -10) to (20,
        // 10) before the skin and the bone move it.
        Rect r = (b->_toArmature * d.skin.toAffine())
                     .applyToRect(Rect(-s.width / 2, -s.height / 2, s.width, s.height));
        // The first rectangle is taken as it is; a union with the empty start value could stretch
        // the bounds to the origin.
        bounds = any ? bounds.unionWithRect(r) : r;
        any = true;
    }
    return any ? bounds : Rect();
}

// Bounds starting at (-30, -10) with size 60 by 100 give an offset of (30, 10) and an anchor of
// (0.5, 0.1). Empty bounds leave the anchor as it was, which avoids a division by zero.
void Armature::updateOffsetPoint() {
    Rect r = getDisplayBounds();
    setContentSize(r.size);
    _offsetPoint = Vec2(-r.origin.x, -r.origin.y);
    if (r.size.width > 0 && r.size.height > 0)
        setAnchorPoint(Vec2(_offsetPoint.x / r.size.width, _offsetPoint.y / r.size.height));
}

AffineTransform Armature::getArmatureToParentTransform() const {
    return getNodeToParentTransform() * AffineTransform::translation(_offsetPoint.x, _offsetPoint.y);
}

AffineTransform Armature::getArmatureToWorldTransform() const {
    AffineTransform t = getArmatureToParentTransform();
    for (Node* p = getParent(); p; p = p->getParent()) t = p->getNodeToParentTransform() * t;
    return t;
}

void Armature::update(float dt) {
    retain();  // a movement event may take the armature off its parent
    _animation->update(dt);
    updateBones();
    release();
}

void Armature::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// Colour channels multiply on a 0 to 255 scale: 200 with a key colour of 128 gives 25600 / 255 =
// 100. Opacity goes out as a fraction of 1. A non-null frame also proves that the display index is
// in range.
void Armature::drawBone(Renderer* renderer, const AffineTransform& transform, Bone* b) const {
    SpriteFrame* frame = frameFor(b);
    if (!frame) return;
    const DisplayData& d = b->_data->displays[static_cast<size_t>(b->_pose.displayIndex)];
    const Color3B& c = getDisplayedColor();
    const Color4B& fc = b->_pose.color;
    Color3B tint(static_cast<uint8_t>(c.r * fc.r / 255), static_cast<uint8_t>(c.g * fc.g / 255),
                 static_cast<uint8_t>(c.b * fc.b / 255));
    framedraw::drawFrameCentred(renderer, transform * b->_toArmature * d.skin.toAffine(), frame, tint,
                                getDisplayedOpacity() / 255.f * fc.a / 255.f);
}

void Armature::draw(Renderer* renderer, const AffineTransform& transform, uint32_t) {
    // Sorts a copy, because _bones must keep the data order for updateBones.
    std::vector<Bone*> order(_bones);
    std::stable_sort(order.begin(), order.end(),
                     [](Bone* a, Bone* b) { return a->getZOrder() < b->getZOrder(); });
    for (Bone* b : order) drawBone(renderer, transform, b);
}

void Armature::visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t flags) {
    if (!isVisible()) return;
    AffineTransform t = parentTransform * getArmatureToParentTransform();
    // Bones and children together by z-order; on equal z a bone comes before the children.
    struct Item {
        int z;
        int kind;  // 0 bone, 1 child
        size_t order;
        Bone* bone;
        Node* child;
    };
    std::vector<Item> items;
    for (size_t i = 0; i < _bones.size(); ++i)
        items.push_back({_bones[i]->getZOrder(), 0, i, _bones[i], nullptr});
    const auto& children = getChildren().data();
    for (size_t i = 0; i < children.size(); ++i)
        items.push_back({children[i]->getLocalZOrder(), 1, i, nullptr, children[i]});
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.z != b.z) return a.z < b.z;
        if (a.kind != b.kind) return a.kind < b.kind;
        return a.order < b.order;
    });
    for (auto& item : items) {
        if (item.bone) {
            drawBone(renderer, t, item.bone);
        } else {
            Bone* on = nullptr;
            for (auto& bc : _boneChildren)
                if (bc.first == item.child) on = bc.second;
            item.child->visit(renderer, on ? t * on->_toArmature : t, flags);
        }
    }
}

// The pair goes first, as the base call may destroy the child. A pair left behind would put a
// later node at the same address in the old bone's space.
void Armature::removeChild(Node* child, bool cleanup) {
    _boneChildren.erase(
        std::remove_if(_boneChildren.begin(), _boneChildren.end(),
                       [child](const std::pair<Node*, Bone*>& p) { return p.first == child; }),
        _boneChildren.end());
    Node::removeChild(child, cleanup);
}

void Armature::removeAllChildrenWithCleanup(bool cleanup) {
    _boneChildren.clear();
    Node::removeAllChildrenWithCleanup(cleanup);
}

}  // namespace engine
