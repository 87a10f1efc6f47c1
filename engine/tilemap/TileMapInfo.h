// Reading isometric TMX maps: map and tile size, tilesets with their images, and tile layers whose
// data is CSV, base64, base64+zlib or base64+gzip. No drawing here (see TileMap.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Types.h"

namespace engine {

struct TileSetInfo {
    std::string name;
    uint32_t firstGid = 1;
    Size tileSize;
    int spacing = 0;
    int margin = 0;
    std::string imageSource;  // full path: resolved against the map's folder
    Size imageSize;           // as the file states it (0 when absent)
    // Rectangle of a tile in the tileset image, image pixels with the origin top-left.
    Rect rectForGid(uint32_t gid) const;
    int columns() const;
};

struct TileLayerInfo {
    std::string name;
    Size layerSize;  // tiles
    bool visible = true;
    float opacity = 1.0f;
    std::vector<uint32_t> gids;  // row-major, W*H, flip flags kept
};

struct TileMapInfo {
    Size mapSize;   // tiles
    Size tileSize;  // points
    std::vector<TileSetInfo> tilesets;
    std::vector<TileLayerInfo> layers;
};

// Bits of a GID that flip the tile; the tile number is gid & kTileGidMask.
constexpr uint32_t kTileFlipMask = 0xE0000000u;
constexpr uint32_t kTileGidMask = 0x1FFFFFFFu;

// Reads a map; null (and a log line naming the file and the fault) when the file is missing, is not
// an isometric map, is larger than maxWidth x maxHeight tiles, or any layer's data is malformed.
std::unique_ptr<TileMapInfo> parseTileMapFile(const std::string& path, int maxWidth, int maxHeight);
std::unique_ptr<TileMapInfo> parseTileMapXml(const std::string& xml, const std::string& folder, int maxWidth,
                                             int maxHeight, const std::string& nameForLog);

// Decoding helpers (exposed for tests). False when the input is malformed or decodes to a length
// other than expectedBytes.
bool decodeBase64(const std::string& text, std::vector<unsigned char>& out);
bool inflateBounded(const std::vector<unsigned char>& in, size_t expectedBytes,
                    std::vector<unsigned char>& out);

}  // namespace engine
