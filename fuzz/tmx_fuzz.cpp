// TMX maps: the map reader at the game's largest map size, then each layer built and every tile's
// gid and tileset rectangle looked up.
#include "FuzzSupport.h"
#include "engine/tilemap/TileMap.h"
#include "engine/tilemap/TileMapInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::setUp();
    auto info = engine::parseTileMapXml(fuzzsupport::text(data, size), "/nonexistent/", 52, 52, "fuzz.tmx");
    if (info) {
        for (const auto& tileset : info->tilesets) (void)tileset.columns();
        for (const auto& layerInfo : info->layers) {
            engine::TileLayer* layer = engine::TileLayer::create(layerInfo, *info);
            if (!layer) continue;
            const int w = static_cast<int>(layerInfo.layerSize.width);
            const int h = static_cast<int>(layerInfo.layerSize.height);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    uint32_t gid = layer->getTileGIDAt(engine::Vec2(float(x), float(y)));
                    (void)layer->getPositionAt(engine::Vec2(float(x), float(y)));
                    for (const auto& tileset : info->tilesets)
                        if (gid >= tileset.firstGid) (void)tileset.rectForGid(gid);
                }
        }
    }
    fuzzsupport::tidy();
    return 0;
}
