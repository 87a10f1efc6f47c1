// An isometric tile map as a node: layers by name, tile GIDs and tile positions, drawn through the
// renderer. Content size is (W * tw, H * th) for a map of W x H tiles of tw x th points.
#pragma once

#include <memory>
#include <string>

#include "engine/Node.h"
#include "engine/tilemap/TileMapInfo.h"

namespace engine {

class Texture2D;

class TileLayer : public Node {
public:
    static TileLayer* create(const TileLayerInfo& info, const TileMapInfo& map);
    bool initWithInfo(const TileLayerInfo& info, const TileMapInfo& map);

    const std::string& getLayerName() const { return _info.name; }
    const Size& getLayerSize() const { return _info.layerSize; }
    const Size& getMapTileSize() const { return _tileSize; }
    // The tile number at (x, y) (flip bits removed); 0 for an empty cell or outside the layer.
    uint32_t getTileGIDAt(const Vec2& tileCoordinate) const;
    // Lower-left corner of the rectangle of tile (x, y) in layer coordinates, (0,0) at the top
    // corner: (tw/2 * (W + x - y - 1), th/2 * (2H - x - y - 2)).
    Vec2 getPositionAt(const Vec2& tileCoordinate) const;
    const TileSetInfo* getTileSetForGid(uint32_t gid) const;

    void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;

    ~TileLayer() override;

private:
    Texture2D* textureFor(const TileSetInfo& set);
    TileLayerInfo _info;
    Size _mapSize, _tileSize;
    std::vector<TileSetInfo> _tilesets;
    std::vector<Texture2D*> _textures;  // per tileset, retained (null when the image is missing)
    bool _texturesLoaded = false;
};

class TileMap : public Node {
public:
    // Null (and a log line) when the file cannot be read or the map is larger than
    // maxWidth x maxHeight tiles.
    static TileMap* create(const std::string& tmxFile, int maxWidth = 52, int maxHeight = 52);
    bool initWithFile(const std::string& tmxFile, int maxWidth, int maxHeight);

    const Size& getMapSize() const { return _info->mapSize; }
    const Size& getTileSize() const { return _info->tileSize; }
    TileLayer* getLayer(const std::string& layerName) const;
    const std::vector<TileSetInfo>& getTileSets() const { return _info->tilesets; }
    const TileMapInfo& getMapInfo() const { return *_info; }

private:
    std::unique_ptr<TileMapInfo> _info;
};

}  // namespace engine
