// The background of an area: a bottom ground plate and a top band, both armatures of the
// background row, sized around the area's tile map.
#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {
class Armature;
class TileMap;
}  // namespace engine

class AreaBackground : public engine::Node {
public:
    // Null when the background has no row or its armatures cannot be made.
    static AreaBackground* create(int no, long endTime, engine::TileMap* map);
    ~AreaBackground() override;

    using engine::Node::init;
    virtual bool init(int no, long endTime, engine::TileMap* map);
    virtual int getNo() const { return no; }
    virtual long getEndTime() const { return endTime; }
    virtual engine::Vec2 getTmpMapPosition() const { return tmpMapPosition; }
    // Sizes the background around the map; nothing for no map.
    void setMapSize(engine::TileMap* map);

    engine::Armature* getTopArmature() const { return topArmature; }
    engine::Armature* getBottomArmature() const { return bottomArmature; }

protected:
    AreaBackground() = default;

    int no = 0;
    long endTime = 0;
    float imageScale = 1;
    std::string topImagePath;
    std::string bottomImagePath;
    engine::Armature* bottomArmature = nullptr;
    engine::Armature* topArmature = nullptr;
    engine::Vec2 tmpMapPosition;
};
