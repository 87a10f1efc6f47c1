/*
 * Loads TMX fixtures from the test data directory through TileMap::create and checks what comes
 * out: tiles, positions, tileset data, refusals and drawn pixels. The small fixtures hold one 5 by
 * 4 pattern, which expectedGid recomputes, so the encodings can be compared with a formula instead
 * of with one another. Refusals show as a null map plus a line in the journal, which is cleared
 * first where its text is checked. The base64 and inflate helpers are also called directly, and
 * drawing is checked by rendering a map into an offscreen Renderer and reading single pixels.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/TestDriver.h"
#include "engine/tilemap/TileMap.h"
#include "support/TestPaths.h"

using namespace engine;

namespace {
const std::string kDir = std::string(TEST_DATA_DIR) + "/tmx/";

// The tiles every small fixture holds (as make_fixtures.py writes them).
uint32_t expectedGid(int x, int y) {
    // A tile is empty where x + y is a multiple of 5, as at (0,0) and (4,1). Elsewhere the GID
    // runs from 1 to 4: (1,0) gives 1 % 4 + 1 = 2 and (0,1) gives 2 % 4 + 1 = 3.
    return (x + y) % 5 ? static_cast<uint32_t>((x + 2 * y) % 4 + 1) : 0;
}

class TileMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestDriver::reset();
        setLogToStdout(false);
    }
    // The tests never release the maps they create, so clearing the pool here keeps one test's
    // autoreleased objects from living on into the next.
    void TearDown() override {
        setLogToStdout(true);
        AutoreleasePool::instance().clear();
    }
};
}  // namespace

TEST_F(TileMapTest, EveryEncodingReadsTheSameTiles) {
    // The four files differ in how the layer data is stored, so a mismatch in just one of them
    // points at that decoder.
    for (const char* name : {"small_csv.tmx", "small_base64.tmx", "small_zlib.tmx", "small_gzip.tmx"}) {
        SCOPED_TRACE(name);
        TileMap* map = TileMap::create(kDir + name);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->getMapSize(), Size(5, 4));
        EXPECT_EQ(map->getTileSize(), Size(64, 32));
        EXPECT_EQ(map->getContentSize(), Size(5 * 64, 4 * 32));
        TileLayer* layer = map->getLayer("Tile Layer 1");
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getLayerSize(), Size(5, 4));
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 5; ++x)
                EXPECT_EQ(layer->getTileGIDAt(Vec2(x, y)), expectedGid(x, y)) << x << "," << y;
        ASSERT_EQ(map->getTileSets().size(), 1u);
        const TileSetInfo& set = map->getTileSets()[0];
        EXPECT_EQ(set.spacing, 2);
        EXPECT_EQ(set.margin, 1);
        // The image path comes back joined to the directory of the map file, not as the bare name.
        EXPECT_EQ(set.imageSource, kDir + "floor_tiles.png");
    }
}

TEST_F(TileMapTest, TilePositionsFollowTheIsometricFormula) {
    TileMap* map = TileMap::create(kDir + "small_csv.tmx");
    ASSERT_NE(map, nullptr);
    TileLayer* layer = map->getLayer("Tile Layer 1");
    ASSERT_NE(layer, nullptr);
    // (tw/2 * (W + x - y - 1), th/2 * (2H - x - y - 2)) with W=5, H=4, tw=64, th=32.
    struct Case {
        // For (2,1) the formula gives 32 × (5 + 2 - 1 - 1) = 160 and 16 × (8 - 2 - 1 - 2) = 48.
        // The far corner (4,3) lands at y = 16 × (8 - 4 - 3 - 2) = -16, below the map's origin,
        // because the map is wider than it is high.
        float x, y, px, py;
    } cases[] = {{0, 0, 128, 96}, {4, 0, 256, 32}, {0, 3, 32, 48}, {4, 3, 160, -16}, {2, 1, 160, 48}};
    for (auto& c : cases)
        EXPECT_EQ(layer->getPositionAt(Vec2(c.x, c.y)), Vec2(c.px, c.py)) << c.x << "," << c.y;
}

TEST_F(TileMapTest, LookupsOutsideTheLayerAreEmpty) {
    TileMap* map = TileMap::create(kDir + "small_zlib.tmx");
    ASSERT_NE(map, nullptr);
    TileLayer* layer = map->getLayer("Tile Layer 1");
    // Columns run 0 to 4 and rows 0 to 3. Without a check on x, (5,0) would run on into the next
    // row and return the GID of (0,1), which is 3, so each axis has to be checked by itself.
    EXPECT_EQ(layer->getTileGIDAt(Vec2(5, 0)), 0u);
    EXPECT_EQ(layer->getTileGIDAt(Vec2(0, 4)), 0u);
    EXPECT_EQ(layer->getTileGIDAt(Vec2(-1, 0)), 0u);
    EXPECT_EQ(map->getLayer("No Such Layer"), nullptr);
}

TEST_F(TileMapTest, MapsLargerThanAllowedAreRefused) {
    // The limit is inclusive: 52 passes and 53 does not.
    EXPECT_NE(TileMap::create(kDir + "big_52.tmx"), nullptr);
    Journal::instance().clear("log");
    EXPECT_EQ(TileMap::create(kDir + "too_wide_53.tmx"), nullptr);
    EXPECT_TRUE(Journal::instance().contains("log", "larger than the 52x52 allowed"));
    // The caller's own limit.
    EXPECT_EQ(TileMap::create(kDir + "small_csv.tmx", 4, 4), nullptr);
    // A limit equal to the map's own 5 by 4 is enough, while 4 by 4 above fails on the width
    // alone.
    EXPECT_NE(TileMap::create(kDir + "small_csv.tmx", 5, 4), nullptr);
}

TEST_F(TileMapTest, BrokenMapsAreRefusedWithALogLine) {
    // The 5 by 4 layer has 20 tiles of 4 bytes, which gives the 80 in the messages. The 92 bytes
    // of the long file are three tiles too many.
    struct Case {
        const char* file;
        const char* why;
    } cases[] = {
        {"short_data.tmx", "does not inflate to 80 bytes"},
        {"long_data.tmx", "data holds 92 bytes, the layer 80"},
        {"short_csv.tmx", "CSV holds 18 tiles, the layer 20"},
        {"bad_base64.tmx", "bad base64"},
        {"not_xml.tmx", "not XML"},
        {"orthogonal.tmx", "is not isometric"},
        {"missing.tmx", "file not found"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.file);
        Journal::instance().clear("log");
        EXPECT_EQ(TileMap::create(kDir + c.file), nullptr);
        EXPECT_TRUE(Journal::instance().contains("log", c.why));
        // The reason alone is not enough; the log must also name the file, so that a broken map
        // can be found among many.
        EXPECT_TRUE(Journal::instance().contains("log", c.file));
    }
}

TEST_F(TileMapTest, DecodingRejectsWrongLengths) {
    std::vector<unsigned char> out;
    EXPECT_TRUE(decodeBase64("AQIDBA==", out));
    EXPECT_EQ(out, (std::vector<unsigned char>{1, 2, 3, 4}));
    // Padding may only end the text, so characters after "==" are refused. The next input is
    // refused for a character outside the base64 alphabet.
    EXPECT_FALSE(decodeBase64("AQ==AQ", out));
    EXPECT_FALSE(decodeBase64("A*B", out));
    // A zlib stream of 8 bytes does not fit an expected 4, nor an expected 12.
    const unsigned char plain[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    // compressBound gives only an upper bound for the buffer. compress then overwrites packedSize
    // with the length really used, and the resize below cuts the unused tail so that it is not fed
    // to the inflater.
    uLongf packedSize = compressBound(sizeof plain);
    std::vector<unsigned char> packed(packedSize);
    ASSERT_EQ(compress(packed.data(), &packedSize, plain, sizeof plain), Z_OK);
    packed.resize(packedSize);
    EXPECT_TRUE(inflateBounded(packed, 8, out));
    EXPECT_EQ(out.size(), 8u);
    // The expected size must match exactly. Output that would exceed it fails just as output that
    // falls short of it does.
    EXPECT_FALSE(inflateBounded(packed, 4, out));
    EXPECT_FALSE(inflateBounded(packed, 12, out));
}

TEST_F(TileMapTest, TheMapDrawsItsTiles) {
    TileMap* map = TileMap::create(kDir + "small_csv.tmx");
    ASSERT_NE(map, nullptr);
    // The transform flips the y axis, y' = 160 - y, because the nodes count upwards and the
    // picture rows downwards. The canvas is as wide as the map, 5 × 64 = 320.
    Renderer r(320, 160, AffineTransform{1, 0, 0, -1, 0, 160});
    r.drawNode(map, AffineTransform::IDENTITY);
    // Tile (1,0) holds GID 2 (green); its rectangle's lower-left corner is (160, 80).
    EXPECT_EQ(r.pixelAtPoint(Vec2(192, 96)), Color4B(60, 200, 60, 255));
    // Tile (2,0) holds GID 3 (blue) at (192, 64).
    EXPECT_EQ(r.pixelAtPoint(Vec2(224, 80)), Color4B(60, 60, 200, 255));
    // Tile (0,0) is empty: only the corners of its neighbours reach its centre's row, not the centre.
    EXPECT_EQ(r.pixelAtPoint(Vec2(160, 112)).a, 0);

    // Opacity and colour set on the map reach its layers.
    map->setColor(Color3B(255, 0, 0));
    // A fresh renderer is used for each drawing, so that pixels of the earlier one can't show
    // through.
    Renderer tinted(320, 160, AffineTransform{1, 0, 0, -1, 0, 160});
    tinted.drawNode(map, AffineTransform::IDENTITY);
    // The tint multiplies channel by channel: green (60, 200, 60) times (255, 0, 0) / 255 leaves
    // (60, 0, 0).
    EXPECT_EQ(tinted.pixelAtPoint(Vec2(192, 96)), Color4B(60, 0, 0, 255));
    map->setOpacity(0);
    Renderer faded(320, 160, AffineTransform{1, 0, 0, -1, 0, 160});
    faded.drawNode(map, AffineTransform::IDENTITY);
    EXPECT_EQ(faded.pixelAtPoint(Vec2(192, 96)).a, 0);
}
