/*
 * Holds an owner's balloons retained and sorted by tag, and puts the front one on a layer. Adding
 * sorts first and swaps the shown balloon just when a different one reaches the front, while
 * removing the shown one brings the next forward through the same show step. Layers, position and
 * scale are read at the moment of showing, so they have to be set before add.
 */
#include "game/ui/balloon/BalloonList.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Node.h"
#include "game/ui/balloon/Balloon.h"

using namespace engine;

void placeBalloon(Node* balloon, Node* owner, const Vec2& ownerPoint, Node* layer, float scale, int z) {
    if (!balloon || !layer) return;
    balloon->setScale(scale);
    balloon->setAnchorPoint(Vec2(0.5f, 0));
    // Without an owner the point is taken as a world position already.
    balloon->setPosition(
        layer->convertToNodeSpace(owner ? owner->convertToWorldSpace(ownerPoint) : ownerPoint));
    layer->addChild(balloon, z);
}

BalloonList::~BalloonList() {
    clear();
}

void BalloonList::setLayers(Node* balloons_, Node* progress) {
    balloonLayer = balloons_;
    progressLayer = progress;
}

void BalloonList::add(Node* balloon, int tag) {
    if (!balloon) return;
    balloon->setTag(tag);
    balloon->retain();
    balloons.push_back(balloon);
    Balloon::sortWithTagHigh(balloons);
    Node* first = balloons.front();
    if (first == current) return;
    // The replaced balloon loses its parent but not the list's retain, so it can come back later.
    if (current && current->getParent()) current->removeFromParent();
    show(first);
}

void BalloonList::remove(Node* balloon) {
    if (!balloon) return;
    if (balloon->getParent()) balloon->removeFromParent();
    auto it = std::find(balloons.begin(), balloons.end(), balloon);
    if (it == balloons.end()) return;
    balloons.erase(it);
    // Compared before the release, which may free the balloon.
    const bool wasShown = balloon == current;
    balloon->release();
    if (balloons.empty()) {
        current = nullptr;
    } else if (wasShown) {
        Node* next = balloons.front();
        GAME_ASSERT(!next->getParent(), "the balloon coming forward is already shown");
        if (next->getParent()) next->removeFromParent();
        show(next);
    }
}

void BalloonList::clear() {
    for (Node* b : balloons) {
        if (b->getParent()) b->removeFromParent();
        b->release();
    }
    balloons.clear();
    current = nullptr;
}

Node* BalloonList::find(int tag) const {
    for (Node* b : balloons)
        if (b->getTag() == tag) return b;
    return nullptr;
}

void BalloonList::show(Node* balloon) {
    Node* layer = balloon->getTag() == kProgressTag ? progressLayer : balloonLayer;
    placeBalloon(balloon, owner, balloonPosition, layer, scale, owner ? owner->getLocalZOrder() : 0);
    current = balloon;
}
