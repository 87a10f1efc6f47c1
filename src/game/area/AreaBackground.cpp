/*
 * Shows an area's backdrop as two looping-capable armatures, one drawn over the other, and fits
 * both to a tile map. The background row supplies the image paths, animation names and scale; init
 * registers the files, builds the armatures and finishes in setMapSize. That last step can run
 * again for another map, since it derives everything from the map, the window and the stored
 * scale. The end time is only kept for callers.
 */
#include "game/area/AreaBackground.h"

#include <algorithm>

#include "db/DataDB.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureData.h"
#include "engine/tilemap/TileMap.h"

using engine::Size;
using engine::Vec2;

// A failed init is undone by release, whose destructor unregisters any files init had already
// added.
AreaBackground* AreaBackground::create(int no, long endTime, engine::TileMap* map) {
    auto* b = new AreaBackground();
    if (!b->init(no, endTime, map)) {
        b->release();
        return nullptr;
    }
    b->autorelease();
    return b;
}

// The paths stay empty when init stops before registering, so nothing is removed then.
AreaBackground::~AreaBackground() {
    auto* manager = engine::ArmatureDataManager::getInstance();
    if (!topImagePath.empty()) manager->removeArmatureFileInfo(topImagePath);
    if (!bottomImagePath.empty()) manager->removeArmatureFileInfo(bottomImagePath);
}

bool AreaBackground::init(int backgroundNo, long backgroundEndTime, engine::TileMap* map) {
    if (!Node::init()) return false;
    BackgroundData* data = DataDB::getInstance()->getBackgroundData(backgroundNo);
    if (!data) {
        engine::log("AreaBackground: no background row %d", backgroundNo);
        return false;
    }
    imageScale = static_cast<float>(data->getImageScale());
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Size());
    no = backgroundNo;
    endTime = backgroundEndTime;

    auto* manager = engine::ArmatureDataManager::getInstance();
    topImagePath = data->getTopImageFullPath();
    bottomImagePath = data->getBottomImageFullPath();
    manager->addArmatureFileInfo(topImagePath);
    manager->addArmatureFileInfo(bottomImagePath);

    bottomArmature = engine::Armature::create(data->getBottomAnimName());
    topArmature = engine::Armature::create(data->getTopAnimName());
    if (!bottomArmature || !topArmature) {
        engine::log("AreaBackground: background %d has no armature to show", backgroundNo);
        return false;
    }
    bottomArmature->setScale(imageScale);
    addChild(bottomArmature);
    topArmature->setScale(imageScale);
    addChild(topArmature);
    bottomArmature->getAnimation()->playWithIndex(0, -1, -1);
    topArmature->getAnimation()->playWithIndex(0, -1, -1);
    // Runs last because setMapSize moves both armatures without a null check.
    setMapSize(map);
    return true;
}

void AreaBackground::setMapSize(engine::TileMap* map) {
    if (!map) return;
    const float s = imageScale;
    const Size m = map->getContentSize();
    const Size t = map->getTileSize();
    const Size w = engine::Director::getInstance()->getWinSize();
    Size size(m.width + 504 * s - t.width * s, m.height + 669 * s - t.height * s);
    size.width = std::max(size.width, w.width);
    size.height = std::max(size.height, w.height);
    // Taken after the widening to the window, so x stays centred; y counts from the bottom edge
    // and ignores any extra height.
    tmpMapPosition = Vec2(size.width * 0.5f, 223 * s + m.height * 0.5f);
    setContentSize(size);
    // The map height cancels out, leaving y at 500 * s.
    Vec2 bottom(size.width / 2, tmpMapPosition.y + 827 * s - m.height / 2 - 550 * s);
    // Here y comes to the map height plus 211.5 * s: 711.5 for height 500 at scale 1.
    const Vec2 top(size.width / 2, tmpMapPosition.y - 545 * s + m.height / 2 + 533.5f * s);
    const Size tiles = map->getMapSize();
    if (tiles.width != tiles.height) {
        const float d = tiles.width - tiles.height;
        // With 12 x 10 tiles of 100 x 50, d is 2 and the plate shifts 100 right and 50 down.
        bottom = Vec2(bottom.x + t.width * d * 0.5f, bottom.y - d * t.height * 0.5f);
    }
    bottomArmature->setPosition(bottom);
    topArmature->setPosition(top);
}
