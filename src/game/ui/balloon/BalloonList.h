// The balloons of one owner, kept by tag, highest first; only the first is on show. The progress
// gauge (tag 23) is kept in the same list but shown on the progress layer.
#pragma once

#include <vector>

#include "engine/Types.h"

namespace engine {
class Node;
}

// Puts a balloon over its owner: the given scale (the area's reverse scale, so the balloon keeps its
// size on screen), anchor middle-bottom, the owner's point taken through world space into the
// layer, added to the layer at z-order `z`.
void placeBalloon(engine::Node* balloon, engine::Node* owner, const engine::Vec2& ownerPoint,
                  engine::Node* layer, float scale, int z);

class BalloonList {
public:
    static constexpr int kProgressTag = 23;

    explicit BalloonList(engine::Node* owner) : owner(owner) {}
    ~BalloonList();
    BalloonList(const BalloonList&) = delete;
    BalloonList& operator=(const BalloonList&) = delete;

    // Where balloons go: the two layers, the owner's point they stand on and their scale.
    void setLayers(engine::Node* balloonLayer, engine::Node* progressLayer);
    void setBalloonPosition(const engine::Vec2& p) { balloonPosition = p; }
    void setScale(float s) { scale = s; }

    // Files the balloon under the tag (retained). When it sorts first, the one on show leaves its
    // parent (staying in the list) and this one is shown.
    void add(engine::Node* balloon, int tag);
    // Takes the balloon off at once; when it was on show, the next one comes forward.
    void remove(engine::Node* balloon);
    // Takes every balloon off.
    void clear();

    engine::Node* getCurrent() const { return current; }
    const std::vector<engine::Node*>& getBalloons() const { return balloons; }
    // The first balloon of that tag, or null.
    engine::Node* find(int tag) const;

private:
    void show(engine::Node* balloon);

    engine::Node* owner;
    engine::Node* balloonLayer = nullptr;
    engine::Node* progressLayer = nullptr;
    engine::Vec2 balloonPosition;
    float scale = 1;
    std::vector<engine::Node*> balloons;
    engine::Node* current = nullptr;
};
