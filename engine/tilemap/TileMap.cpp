/*
 * Builds the node tree for an isometric map and draws its tiles. TileMap parses the file once,
 * keeps the result and adds one TileLayer child per parsed layer, with z rising in file order. A
 * layer copies its own data plus the map's sizes and tilesets, so drawing never goes back to the
 * map. Drawing takes a cell's masked GID to its tileset, then to a rectangle in that tileset's
 * image and a position in the layer. Images load on first need and stay retained until the layer
 * is destroyed.
 */
#include "engine/tilemap/TileMap.h"

#include <algorithm>

#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"
#include "engine/Log.h"
#include "engine/armature/FrameDraw.h"

namespace engine {

TileLayer* TileLayer::create(const TileLayerInfo& info, const TileMapInfo& map) {
    auto* layer = new TileLayer();
    if (layer->initWithInfo(info, map)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool TileLayer::initWithInfo(const TileLayerInfo& info, const TileMapInfo& map) {
    if (!Node::init()) return false;
    _info = info;
    _mapSize = map.mapSize;
    _tileSize = map.tileSize;
    _tilesets = map.tilesets;
    _textures.assign(_tilesets.size(), nullptr);
    setContentSize(Size(_mapSize.width * _tileSize.width, _mapSize.height * _tileSize.height));
    // Clamped before the conversion because a float outside 0..255 does not fit uint8_t. The
    // fraction is cut: 0.5 gives 127.5, stored as 127.
    setOpacity(static_cast<uint8_t>(std::min(1.f, std::max(0.f, info.opacity)) * 255));
    setVisible(info.visible);
    return true;
}

TileLayer::~TileLayer() {
    for (auto* t : _textures)
        if (t) t->release();
}

uint32_t TileLayer::getTileGIDAt(const Vec2& pos) const {
    int x = static_cast<int>(pos.x), y = static_cast<int>(pos.y);
    int w = static_cast<int>(_info.layerSize.width), h = static_cast<int>(_info.layerSize.height);
    // The sign is tested on the floats: -0.5 truncates to 0 and would otherwise pass as column 0.
    if (pos.x < 0 || pos.y < 0 || x >= w || y >= h) return 0;
    size_t index = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
    return index < _info.gids.size() ? (_info.gids[index] & kTileGidMask) : 0;
}

// Uses the map's size, not the layer's, so a smaller layer still lines up with the others. With a
// 4x4 map of 64x32 tiles, (0,0) gives (96, 96) and (1,0) gives (128, 80).
Vec2 TileLayer::getPositionAt(const Vec2& pos) const {
    float W = _mapSize.width, H = _mapSize.height;
    return Vec2(_tileSize.width / 2 * (W + pos.x - pos.y - 1),
                _tileSize.height / 2 * (2 * H - pos.x - pos.y - 2));
}

// Picks the highest firstGid not above the tile number: with sets starting at 1 and 101, tile 150
// belongs to the second. The pointer is into _tilesets, which textureFor relies on.
const TileSetInfo* TileLayer::getTileSetForGid(uint32_t gid) const {
    gid &= kTileGidMask;
    const TileSetInfo* found = nullptr;
    for (auto& set : _tilesets)
        if (set.firstGid <= gid && (!found || set.firstGid > found->firstGid)) found = &set;
    return found;
}

Texture2D* TileLayer::textureFor(const TileSetInfo& set) {
    // The index comes from pointer distance, so set must be an element of _tilesets, never a copy.
    size_t i = static_cast<size_t>(&set - _tilesets.data());
    if (!_texturesLoaded) {
        // Set before loading, so a missing image is tried and logged once rather than on each
        // draw.
        _texturesLoaded = true;
        for (size_t k = 0; k < _tilesets.size(); ++k) {
            if (_tilesets[k].imageSource.empty()) continue;
            Texture2D* t = TextureCache::getInstance()->addImage(_tilesets[k].imageSource);
            if (!t) {
                log("TileMap: tileset image %s cannot be loaded", _tilesets[k].imageSource.c_str());
                continue;
            }
            t->retain();
            _textures[k] = t;
            // columns() needs a width. Filling it here, in the element draw already points at,
            // makes the rectForGid call that follows see it.
            if (_tilesets[k].imageSize.width <= 0) _tilesets[k].imageSize = t->getContentSize();
        }
    }
    return i < _textures.size() ? _textures[i] : nullptr;
}

void TileLayer::draw(Renderer* renderer, const AffineTransform& transform, uint32_t) {
    int w = static_cast<int>(_info.layerSize.width), h = static_cast<int>(_info.layerSize.height);
    float opacity = getDisplayedOpacity() / 255.f;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint32_t gid =
                _info.gids[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] &
                kTileGidMask;
            if (!gid) continue;
            const TileSetInfo* set = getTileSetForGid(gid);
            if (!set) continue;
            Texture2D* texture = textureFor(*set);
            if (!texture) continue;
            Rect rect = set->rectForGid(gid);
            Vec2 p = getPositionAt(Vec2(static_cast<float>(x), static_cast<float>(y)));
            // The size is the tileset's tile size, so a tile taller than the map cell keeps its
            // lower-left corner and extends upwards.
            framedraw::drawTextureRect(renderer, transform, texture, rect, false, Rect(p, rect.size),
                                       getDisplayedColor(), opacity);
        }
    }
}

TileMap* TileMap::create(const std::string& tmxFile, int maxWidth, int maxHeight) {
    auto* map = new TileMap();
    if (map->initWithFile(tmxFile, maxWidth, maxHeight)) {
        map->autorelease();
        return map;
    }
    delete map;
    return nullptr;
}

bool TileMap::initWithFile(const std::string& tmxFile, int maxWidth, int maxHeight) {
    if (!Node::init()) return false;
    _info = parseTileMapFile(tmxFile, maxWidth, maxHeight);
    if (!_info) return false;
    setContentSize(
        Size(_info->mapSize.width * _info->tileSize.width, _info->mapSize.height * _info->tileSize.height));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    int z = 0;
    for (auto& layerInfo : _info->layers) {
        TileLayer* layer = TileLayer::create(layerInfo, *_info);
        if (!layer) return false;
        layer->setName(layerInfo.name);
        addChild(layer, z++);
    }
    return true;
}

TileLayer* TileMap::getLayer(const std::string& layerName) const {
    for (Node* child : getChildren())
        if (auto* layer = dynamic_cast<TileLayer*>(child))
            if (layer->getLayerName() == layerName) return layer;
    return nullptr;
}

}  // namespace engine
